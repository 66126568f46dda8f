#!/bin/sh
# The command line of vexa-dumper-sim: exit statuses, one-line errors, nothing left mounted,
# the .sav never harmed by a failed mount, mount/unmount from outside and on signals.
# usage: command_line.sh VEXA_DUMPER_SIM CLIENT WORKDIR
set -u
sim=$1 work=$3
. "$(dirname "$0")/mount_guard.sh"

# Exit status 2 with exactly one line on stderr.
expect_error() {
    "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 2 ] || fail "status $status, not 2: $*"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line of error: $* -> $(cat "$work/err")"
}
wait_for_mount() {
    for _ in $(seq 100); do
        [ -n "$(sim_mounts)" ] && return 0
        sleep 0.1
    done
    fail "the volume did not appear"
}

"$sim" make-cart --mapper 0 --prg 32K --chr 8K --battery -o "$work/nrom.nes" || fail "make-cart"
printf 'keep me' >"$work/short.sav"
head -c 8192 /dev/zero | tr '\0' '\132' >"$work/keep.sav"

expect_error "$sim" make-cart --mapper 8 --prg 32K --chr 8K -o "$work/x.nes"
expect_error "$sim" make-cart --mapper 0 --prg 24K --chr 8K -o "$work/x.nes"
expect_error "$sim" make-cart --mapper 0 --prg 32K -o "$work/x.nes"
expect_error "$sim" make-cart --mapper 0 --prg 32K --chr 8K --id-crc xyz -o "$work/x.nes"
expect_error "$sim" make-cart --mapper 34 --prg 32K --chr 8K --variant nina3 -o "$work/x.nes"
expect_error "$sim" make-cart --mapper 0 --prg 32K --chr 8K --save 3000 -o "$work/x.nes"
[ ! -e "$work/x.nes" ] || fail "a failed make-cart left a file"
expect_error "$sim" mount "$work/nrom.nes" --cart "$work/nrom.nes"
expect_error "$sim" mount "$work/nowhere" --demo
expect_error "$sim" mount "$work" --demo --cart "$work/nrom.nes"
expect_error "$sim" run --demo --unstable 2 -- true
expect_error "$sim" run --demo --open-bus zero -- true
for bad in 8=1 3=2 3 cpu:3 apu:3=1 =1; do
    expect_error "$sim" run --demo --stuck-data-line "$bad" -- true
done
expect_error "$sim" run --demo --stuck-address-line 15 -- true
expect_error "$sim" run --demo
expect_error "$sim" run --cart "$work/missing.nes" -- true
head -c 100 "$work/nrom.nes" >"$work/cut.nes"
expect_error "$sim" run --cart "$work/cut.nes" -- true
expect_error "$sim" run --cart "$work/nrom.nes" --sram "$work/short.sav" -- true
[ "$(cat "$work/short.sav")" = "keep me" ] || fail "a refused .sav was changed"
mkdir "$work/busy"
expect_error "$sim" run --cart "$work/nrom.nes" --sram "$work/keep.sav" --trace "$work/busy" -- true
[ "$(tr -d 'Z' <"$work/keep.sav" | wc -c)" = 0 ] || fail "a failed mount touched the .sav"
no_mount_left

# The command is pointed at this mount and no other dumper.
run_sim --demo -- sh -c '[ -n "$VEXA_DUMPER" ] && [ "$VEXA_DUMPER" = "$VEXA_SIM_MOUNT" ]' ||
    fail "run does not set VEXA_DUMPER to its own mount"
# The command's status comes back; a killed command is 128 + its signal.
run_sim --demo -- sh -c 'exit 3'
[ $? = 3 ] || fail "run did not pass on the command's status"
run_sim --demo -- sh -c 'kill -KILL $$'
[ $? = 137 ] || fail "run did not report the killed command"
# Killed while writing a command: its file's release may come after the volume stops.
run_sim --demo -- sh -c 'exec 3>"$VEXA_SIM_MOUNT/CMD.CMD"; kill -KILL $$'
[ $? = 137 ] || fail "run did not end cleanly after a command died with CMD.CMD open"
# No cartridge given, or --empty (the cartridge pulled out): the buses read 0xFF.
for slot in --empty "--cart $work/nrom.nes --empty" "--erase-ms 100"; do
    # shellcheck disable=SC2086
    run_sim $slot -- sh -c 'od -An -tx1 -j 57344 -N 4 "$VEXA_SIM_MOUNT/DUMP.ROM"' >"$work/empty.txt"
    [ "$(tr -d ' \n' <"$work/empty.txt")" = ffffffff ] || fail "an empty slot ($slot) does not read 0xFF"
done
no_mount_left

# A cartridge without contact: its buses read 0xFF and its battery keeps the save untouched.
run_sim --cart "$work/nrom.nes" --sram "$work/keep.sav" --no-contact -- \
    sh -c 'od -An -tx1 -j 24576 -N 4 "$VEXA_SIM_MOUNT/DUMP.ROM"' >"$work/nocontact.txt"
[ $? = 0 ] || fail "run --no-contact with a battery file did not exit 0"
[ "$(tr -d ' \n' <"$work/nocontact.txt")" = ffffffff ] || fail "no contact does not read 0xFF"
[ "$(tr -d 'Z' <"$work/keep.sav" | wc -c)" = 0 ] || fail "no contact changed the .sav"
# --corrupt-every N inverts the middle byte of every Nth read of DUMP.ROM, and only that.
run_sim --cart "$work/nrom.nes" --corrupt-every 2 -- sh -c 'for i in 1 2 3 4; do
    dd if="$VEXA_SIM_MOUNT/DUMP.ROM" bs=4 skip=8192 count=1 status=none | od -An -tx1
done' >"$work/periodic.txt"
[ "$(sed -n 1p "$work/periodic.txt")" = "$(sed -n 3p "$work/periodic.txt")" ] &&
    [ "$(sed -n 2p "$work/periodic.txt")" = "$(sed -n 4p "$work/periodic.txt")" ] &&
    [ "$(sed -n 1p "$work/periodic.txt")" != "$(sed -n 2p "$work/periodic.txt")" ] ||
    fail "--corrupt-every 2 does not fault every second read: $(cat "$work/periodic.txt")"
# A stuck data line sets (or clears) its bit in every byte of its own bus only.
run_sim --demo --stuck-data-line 7=1 -- sh -c '
    od -An -tx1 -v -j 57344 -N 256 "$VEXA_SIM_MOUNT/DUMP.ROM" | tr " " "\n" | grep . | sort -u
' >"$work/stuck.txt"
grep -qv '^[89a-f]' "$work/stuck.txt" && fail "--stuck-data-line 7=1 left bit 7 clear: $(cat "$work/stuck.txt")"
run_sim --demo --stuck-data-line 7=1 -- sh -c '
    od -An -tx1 -v -j 0 -N 256 "$VEXA_SIM_MOUNT/DUMP.ROM" | tr " " "\n" | grep . | sort -u
' >"$work/stuck-ppu.txt"
grep -q '^[0-7]' "$work/stuck-ppu.txt" || fail "--stuck-data-line 7=1 reached the PPU bus"
no_mount_left

# Ctrl-C and Ctrl-\ typed on a terminal reach the command once each, and run still unmounts.
timeout -s KILL 60 python3 "$(dirname "$0")/terminal_keys.py" "$sim" || fail "terminal keys"
no_mount_left

# Starts the simulator in the background, sends SIGNAL once the volume is up and expects STATUS
# with nothing left mounted.
# usage: signal_ends SIGNAL STATUS ARGS...
signal_ends() {
    sig=$1 expected=$2
    shift 2
    "$sim" "$@" &
    pid=$!
    wait_for_mount
    kill -"$sig" $pid
    wait $pid
    status=$?
    [ $status = "$expected" ] || fail "status $status, not $expected, after SIG$sig: $*"
    no_mount_left
}

# SIGTERM, SIGHUP and a SIGINT sent to run alone go to the command; the volume comes down after
# it.
signal_ends TERM 143 run --demo -- sleep 30
signal_ends HUP 129 run --demo -- sleep 30
# (A background job of this shell starts with SIGINT ignored: the command takes it back, then
# says so through a file.)
"$sim" run --demo -- python3 -c 'import signal, sys, time
signal.signal(signal.SIGINT, signal.SIG_DFL)
open(sys.argv[1], "w").close()
time.sleep(30)' "$work/int-ready" &
pid=$!
for _ in $(seq 100); do [ -e "$work/int-ready" ] && break; sleep 0.1; done
kill -INT $pid
wait $pid
status=$?
[ $status = 130 ] || fail "status $status, not 130, after SIGINT to run"
no_mount_left

# mount stays until unmounted from outside, then saves the battery RAM.
mkdir "$work/mnt"
"$sim" mount "$work/mnt" --cart "$work/nrom.nes" --sram "$work/new.sav" &
pid=$!
wait_for_mount
[ "$(ls "$work/mnt" | tr '\n' ' ')" = "CMD.CMD DUMP.ROM K-DRIVER.DMP " ] || fail "volume files: $(ls "$work/mnt")"
fusermount3 -u "$work/mnt" || fail "fusermount3 -u"
wait $pid
[ $? = 0 ] || fail "mount did not exit 0 after fusermount3 -u"
[ "$(stat -c %s "$work/new.sav")" = 8192 ] || fail "no 8 KiB .sav after unmount"

signal_ends INT 0 mount "$work/mnt" --demo
echo "command line: passed"
