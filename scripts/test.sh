#!/usr/bin/env bash
# Builds everything and runs the whole test suite. On a fresh Debian 12 machine as root it
# installs the dependencies first. Extra arguments go to ctest (e.g. -R sim).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}

if [ "$(id -u)" -eq 0 ]; then
    "$here/scripts/install-deps.sh"
fi

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
