#!/usr/bin/env bash
# Opens the vexa3 window on the dumper. With no dumper attached it mounts the simulated one with
# its demo cartridge (MMC3, 256 KiB PRG, 128 KiB CHR, battery) for as long as the window is open.
# Without a display it dumps the cartridge with vexa3-cli instead and says where the file went.
# Builds first when needed; as root on a fresh machine it also installs the dependencies.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}
bin=$build/bin

if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        "$here/scripts/install-deps.sh"
    fi
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$here" -B "$build" "${generator[@]}"
fi
targets=(vexa3 vexa-dumper-sim mapper_scripts)
if cmake --build "$build" --target help | grep "^vexa3-cli:" >/dev/null; then
    targets+=(vexa3-cli)
fi
cmake --build "$build" --target "${targets[@]}"

# A dumper is a mounted volume with the dumper's answer file at its root (the simulated one too).
dumper_present() {
    local point
    while read -r _ point _; do
        point=$(printf '%b' "${point//\\/\\0}") # mount points escape blanks as \040
        [ -f "$point/K-DRIVER.DMP" ] && [ -f "$point/DUMP.ROM" ] && return 0
    done </proc/self/mounts
    return 1
}

simulate=()
if ! dumper_present; then
    echo "No dumper found: using the simulated dumper with its demo cartridge."
    simulate=("$bin/vexa-dumper-sim" run --demo --)
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "${simulate[@]}" "$bin/vexa3" "$@"
fi

echo "No display: the window cannot open here."
if [ ! -x "$bin/vexa3-cli" ]; then
    echo "vexa3-cli is not built either; run this on a desktop, or use scripts/screenshots.sh" >&2
    exit 1
fi
out=${VEXA_DUMP_FILE:-$build/artefacts/demo.nes}
mkdir -p "$(dirname "$out")"
if [ ${#simulate[@]} -gt 0 ]; then
    # The demo cartridge is not in the database: give its board.
    board=(--mapper 4 --prg 256K --chr 128K --mirroring auto --ram 8K)
else
    board=() # identified from the database
fi
echo "Dumping the cartridge headless with vexa3-cli into $out"
"${simulate[@]}" "$bin/vexa3-cli" dump "$out" "${board[@]}"
echo "Dump written to $out"
