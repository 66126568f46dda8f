#!/usr/bin/env bash
# The Windows build, proven under Wine, headless: cross-builds the whole program for 64-bit
# Windows with MinGW-w64 against the static Qt and Squirrel of scripts/build-windows-deps.sh,
# makes the zip (scripts/package-windows.sh), and runs in a fresh Wine prefix inside the build
# tree: the Qt-free core's tests and the Qt tests that need no simulator, then the zip's
# vexa3-cli.exe and vexa3.exe end to end against the Linux build's simulated dumper.
# Drives: D: fixed and E: removable (folders, for the drive tests), F: removable in front of the
# folder the simulator mounts on. An Xvfb gives Wine a display for the window test.
# Extra arguments go to ctest. Folders: $VEXA_WIN_BUILD_DIR (build-win), $VEXA_BUILD_DIR (build,
# the Linux build whose simulator and vexa3-cli the tests use; built when missing).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_WIN_BUILD_DIR:-$here/build-win}
native=${VEXA_BUILD_DIR:-$here/build}

if [ "$(id -u)" -eq 0 ]; then
    "$here/scripts/install-deps.sh" --windows
fi
for tool in x86_64-w64-mingw32-g++-posix wine wineserver Xvfb xdotool import fusermount3 script; do
    command -v "$tool" >/dev/null || { echo "test-windows: $tool missing (scripts/install-deps.sh --windows)" >&2; exit 1; }
done

# The Linux simulator and vexa3-cli the end-to-end tests run against.
if [ ! -x "$native/bin/vexa-dumper-sim" ] || [ ! -x "$native/bin/vexa3-cli" ]; then
    generator=()
    if [ ! -f "$native/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake -S "$here" -B "$native" "${generator[@]}"
    cmake --build "$native" -j "$(nproc)" --target vexa-dumper-sim vexa3-cli mapper_scripts vexa3_translations
fi

drives=$build/wine-drives
VEXA_WIN_BUILD_DIR=$build "$here/scripts/package-windows.sh" \
    -DVEXA_WINE_DRIVES="$drives" -DVEXA_NATIVE_BIN="$native/bin"
cmake --build "$build" -j "$(nproc)"

export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY

work=$(mktemp -d)
xvfb_pid=''
# The server of this prefix and the display are ours; stop them however the run ends.
stop() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "test-windows: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

echo "test-windows: preparing a fresh Wine prefix in $WINEPREFIX"
wineserver -k 2>/dev/null || true
for d in "$drives"/f; do
    # A simulator left mounted by an interrupted run.
    if grep -q " $d " /proc/self/mountinfo; then fusermount3 -u -z "$d" || true; fi
done
rm -rf "$WINEPREFIX" "$drives"
mkdir -p "$drives/d" "$drives/e" "$drives/f"
wine wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log" >&2; exit 1; }
for letter in d e f; do
    ln -sfn "$drives/$letter" "$WINEPREFIX/dosdevices/$letter:"
done
wine reg add 'HKLM\Software\Wine\Drives' /v d: /t REG_SZ /d hd /f >/dev/null
wine reg add 'HKLM\Software\Wine\Drives' /v e: /t REG_SZ /d floppy /f >/dev/null
wine reg add 'HKLM\Software\Wine\Drives' /v f: /t REG_SZ /d floppy /f >/dev/null
# Wine reads drive types only when its server starts: let this one end, then keep a fresh
# one running for the whole suite so each test does not pay for a new server.
wineserver -w
wineserver -p
# The first client starts Wine's background services; start them here, detached from the
# output pipes that ctest waits on.
wine reg query 'HKLM\Software\Wine\Drives' >/dev/null 2>&1 </dev/null

ctest --test-dir "$build" --output-on-failure "$@"
