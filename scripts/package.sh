#!/usr/bin/env bash
# Builds the Debian package vexa3_<version>_amd64.deb (programs in /usr/bin, data in
# /usr/share/vexa3, Squirrel 3.1 carried in /usr/lib/vexa3) and prints its path.
# As root on a fresh Debian 12 machine it installs the build dependencies first.
#   VEXA_BUILD_DIR    build tree to use (default build/)
#   VEXA_PACKAGE_DIR  where the .deb goes (default <build>/package)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}
out=${VEXA_PACKAGE_DIR:-$build/package}

if [ "$(id -u)" -eq 0 ]; then
    "$here/scripts/install-deps.sh" >&2
fi

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" >&2
cmake --build "$build" -j "$(nproc)" >&2

mkdir -p "$out"
rm -f "$out"/vexa3_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >&2
shopt -s nullglob
debs=("$out"/vexa3_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "package: expected one vexa3_*_amd64.deb in $out, found ${#debs[@]}" >&2
    exit 1
fi
echo "${debs[0]}"
