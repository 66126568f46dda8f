#!/usr/bin/env bash
# Starts the real vexa3 under Xvfb against the simulated dumper (a cartridge that poses as Rad
# Racer II), identifies it with Info, saves a PNG of each tab, then dumps it under the suggested
# name and saves the tab during and after the dump and the question a close during the dump
# asks, then backs the cartridge up in a session and saves its summary; in English, Japanese
# and Simplified Chinese (en-1-operations.png ... zh-10-backup-summary.png;
# SCREENSHOT_LANGS="ja" for fewer). The buttons are pressed by their Alt keys, which every
# language has, so no position on the window is assumed.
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

# Helpers for the window of the language under way ($window, $lang).
press() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; }
# Runs the command given and prints the first window that appears after it.
opened_by() {
    local before found=''
    before=$(xdotool search --onlyvisible --name . | sort)
    "$@"
    for _ in $(seq 100); do
        found=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name . | sort) | head -n1)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
# What the window manager's close button sends; Xvfb has no window manager.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
PY
}
shot() { import -window "$window" "$out/$lang-$1.png"; echo "$out/$lang-$1.png"; }
# Saves the dialog or question `$1` as `$2`, then answers it with the key `$3`.
answer() {
    [ -n "$1" ] || { echo "screenshots: no window appeared for $2" >&2; exit 1; }
    sleep 0.5
    import -window "$1" "$out/$lang-$2.png"
    echo "$out/$lang-$2.png"
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key "$3"
}

# Each language in a fresh process; folders the dialogs remember stay in the throw-away home.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
# This simulator, even when other dumpers are attached.
export VEXA_DUMPER="$work/volume"
# English as an English user sees it: the English catalogue, not the C locale's source texts.
declare -A locales=([en]=en_US.UTF-8 [ja]=ja_JP.UTF-8 [zh]=zh_CN.UTF-8)
for lang in ${SCREENSHOT_LANGS:-en ja zh}; do
    locale=${locales[$lang]:-}
    [ -n "$locale" ] || { echo "screenshots: unknown language $lang" >&2; exit 2; }
    (cd "$work" && LANG=$locale LC_ALL=$locale LANGUAGE= exec "$bin/vexa3") &
    app_pid=$!
    # By class: the title is translated.
    window=$(timeout 20 xdotool search --sync --onlyvisible --class '^vexa3$' | head -n1)
    [ -n "$window" ] || { echo "screenshots: the window did not appear" >&2; exit 1; }
    sleep 0.5

    xdotool windowfocus --sync "$window" 2>/dev/null || true
    press alt+i
    sleep 2.5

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
    # The name the dialog suggests, from the identified title; Qt's own texts in the language.
    answer "$(opened_by press alt+d)" 4-dump-dialog Return
    sleep 1.5
    shot 5-dumping
    # Closing while the dump runs asks; Escape keeps the window open and the dump going.
    answer "$(opened_by close_window "$window")" 7-close-question Escape
    for _ in $(seq 100); do [ -s "$work/Rad Racer II (USA).nes" ] && break; sleep 0.1; done
    sleep 0.5
    shot 6-dumped
    rm -f "$work/Rad Racer II (USA).nes"

    # A backup session into the working folder (the folder dialog opens there): the cartridge
    # is dumped, the session waits for the next one, and ending it shows the summary.
    answer "$(opened_by press alt+b)" 8-backup-folder Return
    for _ in $(seq 100); do [ -s "$work/Rad Racer II (USA).nes" ] && break; sleep 0.1; done
    sleep 1
    shot 9-backup-waiting
    answer "$(opened_by press alt+b)" 10-backup-summary Escape
    rm -f "$work/Rad Racer II (USA).nes"
    # Nothing runs: closing ends the program at once.
    close_window "$window"
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && { echo "screenshots: the program outlived its window" >&2; exit 1; }
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
done
