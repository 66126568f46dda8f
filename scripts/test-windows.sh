#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for 64-bit Windows with MinGW-w64 and runs
# them under Wine, headless, in a fresh prefix inside the build tree. D: (fixed) and E:
# (removable) are mapped to folders there for the end-to-end drive tests.
# Extra arguments go to ctest. Build folder: $VEXA_WIN_BUILD_DIR or build-win.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_WIN_BUILD_DIR:-$here/build-win}

if [ "$(id -u)" -eq 0 ]; then
    "$here/scripts/install-deps.sh" --windows
fi
for tool in x86_64-w64-mingw32-g++-posix wine wineserver; do
    command -v "$tool" >/dev/null || { echo "test-windows: $tool missing (scripts/install-deps.sh --windows)" >&2; exit 1; }
done

drives=$build/wine-drives
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# The server of this prefix is ours; stop it however the run ends.
stop_wine() { wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DVEXA_WINE_DRIVES="$drives"
cmake --build "$build" -j "$(nproc)"

echo "test-windows: preparing a fresh Wine prefix in $WINEPREFIX"
stop_wine
rm -rf "$WINEPREFIX" "$drives"
mkdir -p "$drives/d" "$drives/e"
wine wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log" >&2; exit 1; }
ln -sfn "$drives/d" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$drives/e" "$WINEPREFIX/dosdevices/e:"
wine reg add 'HKLM\Software\Wine\Drives' /v d: /t REG_SZ /d hd /f >/dev/null
wine reg add 'HKLM\Software\Wine\Drives' /v e: /t REG_SZ /d floppy /f >/dev/null
# Wine reads drive types only when its server starts: let this one end, then keep a fresh
# one running for the whole suite so each test does not pay for a new server.
wineserver -w
wineserver -p
# The first client starts Wine's background services; start them here, detached from the
# output pipes that ctest waits on.
wine reg query 'HKLM\Software\Wine\Drives' >/dev/null 2>&1 </dev/null

ctest --test-dir "$build" --output-on-failure "$@"
