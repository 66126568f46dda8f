#!/usr/bin/env bash
# Checks the Debian package as a fresh Debian 12 machine would meet it, without touching this
# machine's installation.
# Default (quick, run by CI):
#  1. its files are where the system expects them;
#  2. apt, with nothing installed and only this machine's Debian 12 sources, can satisfy its
#     dependencies (so `apt-get install ./vexa3_*.deb` works there);
#  3. unpacked into a throw-away root, every library the programs need resolves inside that root
#     (Squirrel, through their RUNPATH) or to a library of a package in that dependency set;
#  4. from the unpacked files: `vexa3-cli --version`, a Japanese `--help` (the installed
#     catalogue), the window starting offscreen, and a dump on the packaged simulator that
#     matches the cartridge byte for byte.
# --debootstrap (as root, several minutes, downloads a base system): 1, then a minimal Debian 12
#  made with debootstrap from this machine's Debian archive, `apt-get install ./vexa3_*.deb`
#  in it, and 4 run inside it.
# Usage: scripts/check-package.sh [--debootstrap] [vexa3_VERSION_amd64.deb]
#   (default: the package scripts/package.sh built)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}

fresh_debian=0
deb=
for a in "$@"; do
    case "$a" in
    --debootstrap) fresh_debian=1 ;;
    -*)
        echo "check-package: unknown option $a" >&2
        exit 2
        ;;
    *) deb=$a ;;
    esac
done
if [ -z "$deb" ]; then
    shopt -s nullglob
    found=("${VEXA_PACKAGE_DIR:-$build/package}"/vexa3_*_amd64.deb)
    shopt -u nullglob
    if [ ${#found[@]} -ne 1 ]; then
        echo "check-package: no single package found; run scripts/package.sh or name one" >&2
        exit 2
    fi
    deb=${found[0]}
fi
deb=$(realpath "$deb")

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}
step() { echo "check-package: $*"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vexa3-check-package.XXXXXX")
root=$work/root
fresh=
# Mounted under $work: nothing may be, or the removal would reach into it.
mounts_below() { awk -v w="$work/" 'index($5, w) == 1 {print $5}' /proc/self/mountinfo; }
cleanup() {
    if [ -n "$fresh" ] && mountpoint -q "$fresh/proc"; then
        umount "$fresh/proc" || umount -l "$fresh/proc" || true
    fi
    if [ -n "$(mounts_below)" ]; then
        echo "check-package: still mounted, $work left in place: $(mounts_below)" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

step "contents of $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/vexa3 /usr/bin/vexa3-cli /usr/bin/vexa-dumper-sim \
    /usr/lib/vexa3/libsquirrel3.so.0 /usr/lib/vexa3/libsqstdlib3.so.0 \
    /usr/share/vexa3/vexa3_chs.qm /usr/share/vexa3/vexa3_jpn.qm /usr/share/vexa3/vexa3_en.qm \
    /usr/share/vexa3/mapper/0.nut /usr/share/vexa3/mapper/4.nut \
    /usr/share/vexa3/mapper/vrc2_4.nut /usr/share/vexa3/mapper/vrc6.nut \
    /usr/share/vexa3/mapper/mmc3.nut /usr/share/vexa3/mapper/namco108.nut \
    /usr/share/vexa3/mapper/taito_tc0190.nut /usr/share/vexa3/mapper/taito_x1005.nut \
    /usr/share/applications/vexa3.desktop /usr/share/icons/hicolor/scalable/apps/vexa3.svg \
    /usr/share/doc/vexa3/README.md /usr/share/doc/vexa3/LICENSE \
    /usr/share/doc/vexa3/script-authors-guide.md; do
    grep -qx "$path" "$work/contents" || fail "$path is missing from the package"
done
if grep -E '^/usr/local/|^/usr/bin/(mapper|.*\.qm)' "$work/contents"; then
    fail "files outside the system layout (above)"
fi

if [ "$fresh_debian" = 0 ]; then
    step "dependencies on a machine with nothing installed, from this machine's apt sources"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "  Depends: $depends"
    : >"$work/empty-status"
    if ! apt-get -s -o Dir::State::status="$work/empty-status" -o Debug::NoLocking=1 \
        install "$deb" >"$work/apt.txt" 2>&1; then
        cat "$work/apt.txt" >&2
        fail "apt cannot satisfy the dependencies from this machine's sources"
    fi
    # Every package apt would bring must come from Debian 12 (bookworm), not from another release.
    if grep '^Inst ' "$work/apt.txt" | grep -vE '\((\S+) (Debian(-Security)?:12[./]|local-deb)'; then
        fail "the packages above come from outside Debian 12"
    fi
    grep -q '^Inst vexa3 ' "$work/apt.txt" || fail "apt would not install vexa3"

    step "libraries of the unpacked programs"
    dpkg-deb -x "$deb" "$root"
    # The packages apt would bring for the Depends line, and what they depend on in turn.
    names=$(echo "$depends" | tr ',|' '\n' | sed 's/(.*)//; s/:.*//; s/[[:space:]]//g' | grep -v '^$')
    # shellcheck disable=SC2086
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $names 2>/dev/null | grep -v '^ ' | sed 's/^<\(.*\)>$/\1/' |
        sort -u >"$work/closure"
    : >"$work/outside"
    for program in vexa3 vexa3-cli vexa-dumper-sim; do
        env -u LD_LIBRARY_PATH ldd "$root/usr/bin/$program" >"$work/ldd.txt" ||
            fail "ldd cannot read $program"
        if grep -q 'not found' "$work/ldd.txt"; then
            cat "$work/ldd.txt" >&2
            fail "$program needs a library that is nowhere"
        fi
        while read -r soname path; do
            case "$path" in
            "$root"/*) continue ;;
            esac
            case "$soname" in
            libsquirrel3.so* | libsqstdlib3.so*)
                fail "$program takes $soname from $path, not its own copy"
                ;;
            esac
            echo "$program $path" >>"$work/outside"
        done < <(awk '$2 == "=>" {print $1, $3}' "$work/ldd.txt")
    done
    # One dpkg -S for all: a library may be registered under /lib or /usr/lib (merged /usr).
    candidates() { echo "$1"; realpath "$1"; echo "${1#/usr}"; echo "/usr${1}"; }
    while read -r _ path; do candidates "$path"; done <"$work/outside" | sort -u >"$work/candidates"
    xargs dpkg -S <"$work/candidates" 2>/dev/null | sed 's/^\([^:,]*\)[^ ]* \(.*\)$/\2 \1/' \
        >"$work/owners" || true
    while read -r program path; do
        owner=
        while read -r candidate; do
            owner=$(awk -v p="$candidate" '$1 == p {print $2; exit}' "$work/owners")
            [ -z "$owner" ] || break
        done < <(candidates "$path")
        [ -n "$owner" ] || fail "$program: no package owns $path"
        grep -qx "$owner" "$work/closure" ||
            fail "$program: $path belongs to $owner, which the package does not depend on"
    done <"$work/outside"
    step "  every library inside the root or from a package it depends on ($(wc -l <"$work/outside") checked)"
    runpath=$(objdump -p "$root/usr/bin/vexa3-cli")
    # shellcheck disable=SC2016
    [[ "$runpath" == *'RUNPATH'*'$ORIGIN/../lib/vexa3'* ]] ||
        fail "vexa3-cli has no RUNPATH to its own lib/vexa3"
    bindir=$root/usr/bin
    files=$work/files
    files_inside=$files
else
    [ "$(id -u)" -eq 0 ] || fail "--debootstrap needs root (debootstrap, chroot, mount)"
    if ! command -v debootstrap >/dev/null; then
        step "installing debootstrap"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
            >/dev/null || fail "cannot install debootstrap"
    fi
    archive=$("$here/scripts/debian-archive.sh")
    fresh=$work/fresh
    step "a minimal Debian 12 from $archive (debootstrap)"
    debootstrap --variant=minbase bookworm "$fresh" "$archive" >"$work/debootstrap.txt" 2>&1 ||
        { tail -20 "$work/debootstrap.txt" >&2; fail "debootstrap: status $?"; }
    mount -t proc proc "$fresh/proc"
    # The simulator's FUSE volume needs the device; a copy of its node, not a bind of /dev.
    cp -a /dev/fuse "$fresh/dev/fuse"
    cp "$deb" "$fresh/tmp/"
    step "apt-get install ./$(basename "$deb") with only Debian 12's sources"
    if ! chroot "$fresh" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq /tmp/$(basename "$deb")" >"$work/install.txt" 2>&1; then
        tail -30 "$work/install.txt" >&2
        fail "apt-get install of the package failed in a fresh Debian 12"
    fi
    # shellcheck disable=SC2016
    installed=$(chroot "$fresh" dpkg-query -W -f='${Status}' vexa3 || true)
    [ "$installed" = "install ok installed" ] ||
        fail "vexa3 is not installed after apt-get install (\"$installed\")"
    bindir=/usr/bin
    files=$fresh/tmp/vexa3-check
    files_inside=/tmp/vexa3-check
fi
mkdir -p "$files"

# run [VAR=value...] PROGRAM [ARGS...]: a packaged program (vexa*), from the unpacked or
# installed files, or a tool of that system.
run() {
    local vars=(LD_LIBRARY_PATH=)
    while [[ "${1:-}" == *=* ]]; do
        vars+=("$1")
        shift
    done
    local program=$1
    shift
    case "$program" in
    vexa*) program=$bindir/$program ;;
    esac
    if [ -n "$fresh" ]; then
        chroot "$fresh" env "${vars[@]}" "$program" "$@"
    else
        env "${vars[@]}" "$program" "$@"
    fi
}

step "running the packaged programs"
version=$(run vexa3-cli --version) || fail "vexa3-cli --version: status $?"
echo "  $version"
[[ "$version" == "vexa3-cli "* ]] || fail "vexa3-cli --version printed \"$version\""
help_ja=$(run LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE= vexa3-cli --help) ||
    fail "vexa3-cli --help: status $?"
help_en=$(run LANG=C LC_ALL=C vexa3-cli --help)
[ "$help_ja" != "$help_en" ] ||
    fail "vexa3-cli did not take its Japanese catalogue from /usr/share/vexa3"
status=0
run QT_QPA_PLATFORM=offscreen timeout 3 "$bindir/vexa3" >"$files/window.txt" 2>&1 || status=$?
# 124: still running when the timeout ended it, as a window should be.
[ "$status" -eq 124 ] || { cat "$files/window.txt" >&2; fail "vexa3 ended with status $status"; }
echo "  vexa3 starts (offscreen)"

[ -c /dev/fuse ] || fail "/dev/fuse is missing: the dump on the simulator needs FUSE"
run vexa-dumper-sim make-cart --mapper 4 --prg 256K --chr 128K --battery \
    -o "$files_inside/cart.nes" >/dev/null || fail "make-cart: status $?"
status=0
run TMPDIR="$files_inside" vexa-dumper-sim run --cart "$files_inside/cart.nes" -- \
    "$bindir/vexa3-cli" dump "$files_inside/dump.nes" --mapper 4 --prg 256K --chr 128K --ram 8K \
    >"$files/dump.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat "$files/dump.txt" >&2
    fail "the dump with the packaged vexa3-cli ended with status $status"
fi
cmp <(tail -c +17 "$files/cart.nes") <(tail -c +17 "$files/dump.nes") ||
    fail "the dump differs from the cartridge"
echo "  dump of a 256 KiB + 128 KiB MMC3 cartridge matches it"
step "passed: $(basename "$deb")"
