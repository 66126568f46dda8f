#!/usr/bin/env bash
# Checks the Debian package as a fresh Debian 12 machine would meet it, without installing it:
#  1. its files are where the system expects them;
#  2. apt, with nothing installed and only this machine's Debian 12 sources, can satisfy its
#     dependencies (so `apt-get install ./vexa3_*.deb` works there);
#  3. unpacked into a throw-away root, every library the programs need resolves inside that root
#     (Squirrel, through their RUNPATH) or to a library of a package in that dependency set;
#  4. from the unpacked files: `vexa3-cli --version`, a Japanese `--help` (the installed
#     catalogue), the window starting offscreen, and a dump on the installed simulator that
#     matches the cartridge byte for byte.
# Usage: scripts/check-package.sh [vexa3_VERSION_amd64.deb]   (default: the one package.sh built)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_BUILD_DIR:-$here/build}

deb=${1:-}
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
trap 'rm -rf "$work"' EXIT
root=$work/root

step "contents of $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/vexa3 /usr/bin/vexa3-cli /usr/bin/vexa-dumper-sim \
    /usr/lib/vexa3/libsquirrel3.so.0 /usr/lib/vexa3/libsqstdlib3.so.0 \
    /usr/share/vexa3/vexa3_chs.qm /usr/share/vexa3/vexa3_jpn.qm /usr/share/vexa3/vexa3_en.qm \
    /usr/share/vexa3/mapper/0.nut /usr/share/vexa3/mapper/4.nut \
    /usr/share/applications/vexa3.desktop /usr/share/icons/hicolor/scalable/apps/vexa3.svg \
    /usr/share/doc/vexa3/README.md; do
    grep -qx "$path" "$work/contents" || fail "$path is missing from the package"
done
if grep -E '^/usr/local/|^/usr/bin/(mapper|.*\.qm)' "$work/contents"; then
    fail "files outside the system layout (above)"
fi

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
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/:.*//; s/[[:space:]]//g' | grep -v '^$')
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
[[ "$runpath" == *'RUNPATH'*'$ORIGIN/../lib/vexa3'* ]] ||
    fail "vexa3-cli has no RUNPATH to its own lib/vexa3"

step "running the unpacked programs"
export LD_LIBRARY_PATH=
version=$("$root/usr/bin/vexa3-cli" --version) || fail "vexa3-cli --version: status $?"
echo "  $version"
[[ "$version" == "vexa3-cli "* ]] || fail "vexa3-cli --version printed \"$version\""
help_ja=$(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE= "$root/usr/bin/vexa3-cli" --help) ||
    fail "vexa3-cli --help: status $?"
help_en=$(LANG=C LC_ALL=C "$root/usr/bin/vexa3-cli" --help)
[ "$help_ja" != "$help_en" ] ||
    fail "vexa3-cli did not take its Japanese catalogue from /usr/share/vexa3"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/vexa3" >"$work/window.txt" 2>&1 || status=$?
# 124: still running when the timeout ended it, as a window should be.
[ "$status" -eq 124 ] || { cat "$work/window.txt" >&2; fail "vexa3 ended with status $status"; }
echo "  vexa3 starts (offscreen)"

[ -c /dev/fuse ] || fail "/dev/fuse is missing: the dump on the simulator needs FUSE"
sim=$root/usr/bin/vexa-dumper-sim
"$sim" make-cart --mapper 4 --prg 256K --chr 128K --battery -o "$work/cart.nes" >/dev/null ||
    fail "make-cart: status $?"
status=0
(cd "$work" && TMPDIR=$work "$sim" run --cart "$work/cart.nes" -- "$root/usr/bin/vexa3-cli" \
    dump "$work/dump.nes" --mapper 4 --prg 256K --chr 128K --ram 8K) >"$work/dump.txt" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/dump.txt" >&2
    fail "the dump with the installed vexa3-cli ended with status $status"
fi
cmp <(tail -c +17 "$work/cart.nes") <(tail -c +17 "$work/dump.nes") ||
    fail "the dump differs from the cartridge"
echo "  dump of a 256 KiB + 128 KiB MMC3 cartridge matches it"
step "passed: $(basename "$deb")"
