#!/usr/bin/env bash
# Starts the real vexa3 under Xvfb against the simulated dumper (demo cartridge), identifies the
# cartridge with Info, and saves a PNG of each tab.
#   scripts/screenshots.sh [OUTPUT_DIR]    (default: $VEXA_BUILD_DIR/artefacts/screenshots)
# Needs Xvfb, xdotool, imagemagick (import) and FUSE; builds vexa3 and the simulator if missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}
out=${1:-$build/artefacts/screenshots}
bin=$build/bin

for tool in Xvfb xdotool import fusermount3; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is not installed" >&2; exit 2; }
done
if [ ! -x "$bin/vexa3" ] || [ ! -x "$bin/vexa-dumper-sim" ]; then
    [ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -G Ninja
    cmake --build "$build" --target vexa3 vexa-dumper-sim mapper_scripts
fi
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid='' sim_pid='' app_pid=''
cleanup() {
    set +e
    if [ -n "$app_pid" ]; then kill "$app_pid"; wait "$app_pid"; fi
    if [ -n "$sim_pid" ]; then
        fusermount3 -u "$work/volume" || kill "$sim_pid"
        wait "$sim_pid"
    fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid"; wait "$xvfb_pid"; fi
    rm -rf "$work"
} 2>/dev/null
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/volume"
"$bin/vexa-dumper-sim" mount "$work/volume" --demo &
sim_pid=$!
for _ in $(seq 200); do grep -q " $work/volume " /proc/self/mountinfo && break; sleep 0.05; done
grep -q " $work/volume " /proc/self/mountinfo || { echo "screenshots: the simulator did not mount" >&2; exit 1; }

(cd "$work" && LANG=${SCREENSHOT_LANG:-C} exec "$bin/vexa3") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexa ' | head -n1)
[ -n "$window" ] || { echo "screenshots: the window did not appear" >&2; exit 1; }
sleep 0.5

# Info is the top button of the column at the right of the settings panel.
xdotool windowfocus --sync "$window" 2>/dev/null || true
info_x=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, g, "x"); print g[1] - 180}')
xdotool mousemove --window "$window" "$info_x" 73 click 1
sleep 1

shot() { import -window "$window" "$out/$1.png"; echo "$out/$1.png"; }
shot 1-operations
xdotool key --window "$window" ctrl+Tab
sleep 0.3
shot 2-update
xdotool key --window "$window" ctrl+Tab
sleep 0.3
shot 3-about
