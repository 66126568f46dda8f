#!/usr/bin/env bash
# Installs everything vexa3 needs on a fresh Debian 12 machine (run as root).
# Quick when all is present: only missing packages are fetched.
#   scripts/install-deps.sh            build + test dependencies
#   scripts/install-deps.sh --windows  also the MinGW-w64 toolchain and Wine
set -euo pipefail

want_windows=0
for a in "$@"; do
    case "$a" in
        --windows) want_windows=1 ;;
        *) echo "install-deps: unknown option $a" >&2; exit 2 ;;
    esac
done

if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi

export DEBIAN_FRONTEND=noninteractive

debian_packages=(
    build-essential cmake ninja-build pkg-config python3
    qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
    fuse3 libfuse3-dev
    xvfb xauth xdotool imagemagick
    librsvg2-bin icoutils
    fonts-wqy-microhei
)
# The fuzz targets (scripts/fuzz.sh, .ci/run): clang and its libFuzzer runtime.
debian_packages+=(clang libclang-rt-14-dev)
# Wine takes its code page from the C library's locale: the tests run it in Japanese and Chinese.
windows_packages=(g++-mingw-w64-x86-64-posix wine64 wine locales)

missing() {
    local out=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || out+=("$p")
    done
    echo "${out[@]:-}"
}

need=$(missing "${debian_packages[@]}")
if [ "$want_windows" = 1 ]; then
    need="$need $(missing "${windows_packages[@]}")"
fi
need=$(echo $need)
if [ -n "$need" ]; then
    echo "install-deps: installing $need"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $need
fi

if [ "$want_windows" = 1 ]; then
    for l in ja_JP zh_CN; do
        locale -a | grep -qix "$l.utf8" || $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
    done
fi

# Squirrel 3.1 is not in Debian 12; take Debian 11's packages from the machine's own Debian
# archive through a throw-away apt configuration so the machine's sources stay untouched.
squirrel=(libsquirrel3-0 libsquirrel-dev squirrel3)
need=$(missing "${squirrel[@]}")
if [ -n "$need" ]; then
    uri=$("$(dirname "$0")/debian-archive.sh")
    echo "install-deps: installing Squirrel 3.1 from bullseye at $uri ($need)"
    d=$(mktemp -d)
    trap 'rm -rf "$d"' EXIT
    mkdir -p "$d/lists/partial" "$d/debs"
    printf 'Types: deb\nURIs: %s\nSuites: bullseye\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uri" >"$d/bullseye.sources"
    o=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$d" -o "Dir::State::Lists=$d/lists")
    $SUDO apt-get -qq "${o[@]}" update
    (cd "$d/debs" && apt-get -qq "${o[@]}" download "${squirrel[@]}")
    $SUDO dpkg -i "$d"/debs/*.deb
fi

pkg-config --exists squirrel3 || { echo "install-deps: squirrel3 not found by pkg-config" >&2; exit 1; }
echo "install-deps: all dependencies present"
