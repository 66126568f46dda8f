#!/bin/sh
# Mounts the simulator with `vexa-dumper-sim run` and drives it through the device link.
# usage: end_to_end.sh VEXA_DUMPER_SIM CLIENT WORKDIR
set -u
sim=$1 client=$2 work=$3
. "$(dirname "$0")/mount_guard.sh"

"$sim" make-cart --mapper 4 --prg 256K --chr 128K --battery --flash --id-crc 1234ABCD \
    -o "$work/flash.nes" || fail "make-cart failed"

run_sim --cart "$work/flash.nes" --sram "$work/save.sav" --erase-ms 100 --trace "$work/trace.txt" \
    -- "$client" session 1234ABCD || fail "device link session failed"
[ "$(stat -c %s "$work/save.sav")" = 8192 ] || fail "save.sav is not 8192 bytes after unmount"
grep -Eq '^block 0: PRG_FLASH \$8000 count 480: ok \(pid [0-9]+\)$' "$work/trace.txt" || fail "trace lacks the flash block"
grep -Eq '^read DUMP.ROM offset \$E000 length 8192 \(pid [0-9]+\)$' "$work/trace.txt" || fail "trace lacks the reads"

run_sim --cart "$work/flash.nes" --sram "$work/save.sav" -- "$client" saved-ram ||
    fail "the save RAM did not come back from save.sav"
no_mount_left
echo "end-to-end: passed"
