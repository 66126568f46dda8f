#!/usr/bin/env bash
# Program against floor: each operation of vexa3-cli set against a bare replay of its own volume
# traffic, at an unlimited link and at 1 MB/s, plus peak memory. Builds build/ first.
#   scripts/bench.sh [--rounds N] [--case NAME]... [--no-window]
# Holds the machine-wide simulator lock while it runs, since the program takes the first
# simulated dumper it finds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
exec flock /tmp/vexa-dumper-mount.lock python3 "$here/bench/floor/bench_volume.py" "$build/bin" "$@"
