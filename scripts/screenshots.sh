#!/usr/bin/env bash
# Starts the real vexa3 under Xvfb against the simulated dumper (a cartridge that poses as Rad
# Racer II), identifies it with Info, saves a PNG of each tab, then dumps it under the suggested
# name and saves the tab during and after the dump; in English, Japanese and Simplified Chinese
# (en-1-operations.png ... zh-6-dumped.png; SCREENSHOT_LANGS="ja" for fewer).
#   scripts/screenshots.sh [OUTPUT_DIR]    (default: $VEXA_BUILD_DIR/artefacts/screenshots)
# Needs Xvfb, xdotool, imagemagick (import), FUSE and a CJK font (fonts-wqy-microhei); builds
# vexa3 and the simulator if missing.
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
# A database row (MMC3, 64 KiB PRG and CHR), slow enough that a dump can be seen under way.
"$bin/vexa-dumper-sim" make-cart --mapper 4 --prg 65536 --chr 65536 --id-crc 7410338E \
    -o "$work/cart.nes" >/dev/null
# Down to its PRG and CHR checksums, or the dump would be refused as unlike the row.
python3 "$here/tests/pose_as_row.py" "$work/cart.nes" "Rad Racer II (USA)"
"$bin/vexa-dumper-sim" mount "$work/volume" --cart "$work/cart.nes" --throughput 32768 &
sim_pid=$!
for _ in $(seq 200); do grep -q " $work/volume " /proc/self/mountinfo && break; sleep 0.05; done
grep -q " $work/volume " /proc/self/mountinfo || { echo "screenshots: the simulator did not mount" >&2; exit 1; }

# Each language in a fresh process; folders the dialogs remember stay in the throw-away home.
export XDG_CONFIG_HOME="$work/config"
declare -A locales=([en]=C [ja]=ja_JP.UTF-8 [zh]=zh_CN.UTF-8)
for lang in ${SCREENSHOT_LANGS:-en ja zh}; do
    locale=${locales[$lang]:-}
    [ -n "$locale" ] || { echo "screenshots: unknown language $lang" >&2; exit 2; }
    (cd "$work" && LANG=$locale LC_ALL=$locale exec "$bin/vexa3") &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexa ' | head -n1)
    [ -n "$window" ] || { echo "screenshots: the window did not appear" >&2; exit 1; }
    sleep 0.5

    # Info is the top button of the column at the right of the settings panel, Dump the next.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    info_x=$(( ${geometry%x*} - 90 ))
    xdotool mousemove --window "$window" "$info_x" 73 click 1
    sleep 2.5

    shot() { import -window "$window" "$out/$lang-$1.png"; echo "$out/$lang-$1.png"; }
    shot 1-operations
    xdotool key --window "$window" ctrl+Tab
    sleep 0.3
    shot 2-update
    xdotool key --window "$window" ctrl+Tab
    sleep 0.3
    shot 3-about

    # A dump under way (phase, rate, time left), then its end (the bar stays full).
    xdotool key --window "$window" ctrl+Tab
    sleep 0.3
    before=$(xdotool search --onlyvisible --name . | sort)
    xdotool mousemove --window "$window" "$info_x" 116 click 1
    dialog=''
    for _ in $(seq 100); do
        dialog=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name . | sort) | head -n1)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || { echo "screenshots: the Dump dialog did not appear" >&2; exit 1; }
    sleep 0.5
    # The name the dialog suggests, from the identified title; Qt's own texts in the language.
    import -window "$dialog" "$out/$lang-4-dump-dialog.png"
    echo "$out/$lang-4-dump-dialog.png"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return
    sleep 2
    shot 5-dumping
    for _ in $(seq 100); do [ -s "$work/Rad Racer II (USA).nes" ] && break; sleep 0.1; done
    sleep 0.5
    shot 6-dumped
    rm -f "$work/Rad Racer II (USA).nes"
    # Nothing runs: closing ends the program at once.
    xdotool key --window "$window" alt+F4 2>/dev/null || true
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
done
