# Sourced by the mounting tests: skip without FUSE, keep every mount inside $work, and take
# down whatever is still mounted there when the test ends, however it ends.
if ! { [ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ]; } ; then
    echo "SKIP: /dev/fuse is missing or not usable by this user"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work" || exit 1
export TMPDIR="$work" # `run` makes its mount folder here

sim_mounts() {
    awk -v w="$work/" '$0 ~ / - fuse\.vexa-dumper-sim / && index($5, w) == 1 { print $5 }' \
        /proc/self/mountinfo
}
cleanup() {
    for m in $(sim_mounts); do fusermount3 -u -z "$m" 2>/dev/null || umount -l "$m"; done
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAILED: $*"
    exit 1
}
no_mount_left() {
    [ -z "$(sim_mounts)" ] || fail "a mount was left behind: $(sim_mounts)"
}
run_sim() {
    timeout -s TERM 60 "$sim" run "$@"
}
