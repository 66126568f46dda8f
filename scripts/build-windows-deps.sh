#!/usr/bin/env bash
# Builds Qt 5.15 (qtbase: Core, Gui, Widgets, Test, the windows platform plugin) and Squirrel 3.1
# (64-bit integers) for 64-bit Windows with Debian's MinGW-w64 (posix threads), from Debian's own
# source packages, into a prefix outside the checkout. Prints the prefix on its last line.
#
# Each of the two is reused as it is when its stamp in the prefix names the same source version,
# compiler and options, so a second run costs the few seconds of asking the archive for its
# versions. A cold build takes about 50 minutes on a 2-core machine, nearly all of it Qt.
#
#   VEXA_WIN_DEPS   where sources, build trees and the prefix live (default /var/cache/vexa3-windows)
#   --offline       reuse whatever prefix is there without asking the archive
#
# Qt is built static, and so is everything linked against it: the zip then holds two .exe
# files and data, with no DLL or plugin folder that could be found in the wrong place or miss.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${VEXA_WIN_DEPS:-/var/cache/vexa3-windows}
prefix=$cache/prefix
jobs=$(nproc)

offline=0
for a in "$@"; do
    case "$a" in
        --offline) offline=1 ;;
        *) echo "build-windows-deps: unknown option $a" >&2; exit 2 ;;
    esac
done

log() { echo "build-windows-deps: $*" >&2; }

# Bump when the way a part is built changes, so every cache rebuilds that part once.
qt_recipe=1
squirrel_recipe=2
qt_options=(
    -xplatform win32-g++ -opensource -confirm-license -release -static -static-runtime
    -nomake examples -nomake tests -no-pch
    -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql -no-feature-xml
    -no-feature-concurrent -no-feature-printer -no-feature-tabletevent -no-vulkan
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
)
squirrel_flags=(-O2 -D_SQ64 -fno-exceptions -fno-strict-aliasing -fno-rtti -std=c++11)

if [ "$offline" = 1 ]; then
    [ -f "$prefix/stamp-qt" ] && [ -f "$prefix/stamp-squirrel" ] || { log "no prefix in $prefix to reuse"; exit 1; }
    echo "$prefix"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    "$here/scripts/install-deps.sh" --windows >&2
fi
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix dpkg-source make; do
    command -v "$tool" >/dev/null || { log "$tool missing (scripts/install-deps.sh --windows)"; exit 1; }
done

# Ask Debian's archive, at the address this machine's apt already uses, for the source
# packages: Debian 12's qtbase and Debian 11's squirrel3. A throw-away apt configuration
# leaves the machine's own sources alone; apt checks every file against the signed index.
uri=$("$here/scripts/debian-archive.sh")
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$cache/src"
printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bullseye\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" >"$apt_dir/src.sources"
apt_o=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists"
       -o Debug::NoDropPrivs=true -o APT::Sandbox::User=root)
apt-get -qq "${apt_o[@]}" update >&2

newest_source() {  # package -> the newest version the index offers
    apt-cache "${apt_o[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}
qt_version=$(newest_source qtbase-opensource-src)
sq_version=$(newest_source squirrel3)
[ -n "$qt_version" ] && [ -n "$sq_version" ] || { log "the archive at $uri offers no qtbase or squirrel3 source"; exit 1; }
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || x86_64-w64-mingw32-g++-posix -dumpversion)

qt_stamp="recipe $qt_recipe
qtbase-opensource-src $qt_version
x86_64-w64-mingw32-g++-posix $compiler
${qt_options[*]}"
sq_stamp="recipe $squirrel_recipe
squirrel3 $sq_version
x86_64-w64-mingw32-g++-posix $compiler
${squirrel_flags[*]}"
is_built() { [ -f "$prefix/stamp-$1" ] && [ "$(cat "$prefix/stamp-$1")" = "$2" ]; }

if is_built qt "$qt_stamp" && is_built squirrel "$sq_stamp"; then
    log "reusing $prefix (qtbase $qt_version, squirrel3 $sq_version)"
fi

# Download into a folder per version; apt verifies each file's hash against the signed index.
fetch() {  # package version -> folder holding its files
    local dir=$cache/src/$1_$2
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir"; mkdir -p "$dir"
        # Some mirrors no longer carry every file of an old source package (seen: squirrel3's
        # .dsc); what did arrive is still checked below against the signed index.
        (cd "$dir" && apt-get -qq "${apt_o[@]}" source --download-only "$1=$2" >&2) || true
        check_files "$1" "$2" "$dir"
        touch "$dir/.complete"
    fi
    echo "$dir"
}
check_files() {  # package version dir: every file present must match the index's SHA-256
    local sum name found=0
    while read -r sum _ name; do
        [ -f "$3/$name" ] || continue
        echo "$sum  $3/$name" | sha256sum --quiet -c - >&2 || { log "$name does not match the archive's index"; exit 1; }
        found=1
    done < <(apt-cache "${apt_o[@]}" showsrc "$1" | awk -v want="$2" '
        /^Package:/ { v = "" } /^Version:/ { v = $2 }
        /^Checksums-Sha256:/ { s = 1; next } /^[^ ]/ { s = 0 }
        s && NF == 3 && v == want { print }')
    [ "$found" = 1 ] || { log "could not download $1 $2 from $uri"; exit 1; }
}

mkdir -p "$prefix"

# The mkspec calls $(CROSS_COMPILE)gcc and friends; point it at the posix-thread compilers.
tools=$cache/toolchain
rm -rf "$tools"; mkdir -p "$tools"
for t in gcc g++; do ln -s "$(command -v x86_64-w64-mingw32-$t-posix)" "$tools/x86_64-w64-mingw32-$t"; done
for t in ar ranlib nm strip objcopy objdump windres dlltool ld as; do
    ln -s "$(command -v x86_64-w64-mingw32-$t)" "$tools/x86_64-w64-mingw32-$t"
done

build_squirrel() {
    log "building Squirrel $sq_version"
    rm -f "$prefix/stamp-squirrel"
    sq_src=$(fetch squirrel3 "$sq_version")
    sq_build=$cache/build/squirrel
    rm -rf "$sq_build"; mkdir -p "$sq_build"
    tar xzf "$sq_src"/squirrel3_*.orig.tar.gz -C "$sq_build"
    sq_tree=$(find "$sq_build" -mindepth 1 -maxdepth 1 -type d | head -1)
    # Debian's build of this version spells the error banner "OCCURRED"; the mirrors no longer
    # carry that package's patch set, so make the same one-word correction: the log then reads
    # the same on both platforms.
    sed -i 's/AN ERROR HAS OCCURED/AN ERROR HAS OCCURRED/' "$sq_tree/sqstdlib/sqstdaux.cpp"
    for lib in squirrel sqstdlib; do
        objs=()
        for f in "$sq_tree/$lib"/*.cpp; do
            o=$sq_build/$lib-$(basename "$f" .cpp).o
            "$tools/x86_64-w64-mingw32-g++" "${squirrel_flags[@]}" -I"$sq_tree/include" -c "$f" -o "$o"
            objs+=("$o")
        done
        name=$lib; [ "$lib" = squirrel ] && name=squirrel3; [ "$lib" = sqstdlib ] && name=sqstdlib3
        mkdir -p "$prefix/lib"
        "$tools/x86_64-w64-mingw32-ar" rcs "$prefix/lib/lib$name.a" "${objs[@]}"
    done
    mkdir -p "$prefix/include/squirrel3" "$prefix/lib/pkgconfig" "$prefix/share/doc/squirrel3"
    cp "$sq_tree"/include/*.h "$prefix/include/squirrel3/"
    cp "$sq_tree/COPYRIGHT" "$prefix/share/doc/squirrel3/COPYRIGHT"
    cat >"$prefix/lib/pkgconfig/squirrel3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: Squirrel
Description: Squirrel programming language (static, 64-bit integers, for MinGW-w64)
Version: 3.1
Libs: -L\${libdir} -lsquirrel3 -lsqstdlib3
Cflags: -I\${includedir}/squirrel3 -D_SQ64
EOF
    rm -rf "$sq_build"
    printf '%s\n' "$sq_stamp" >"$prefix/stamp-squirrel"
    log "Squirrel built"
}

build_qt() {
    log "building Qt $qt_version"
    rm -f "$prefix/stamp-qt"
    qt_src=$(fetch qtbase-opensource-src "$qt_version")
    qt_tree=$cache/build/qtbase-src
    qt_build=$cache/build/qtbase
    rm -rf "$qt_tree" "$qt_build"
    # dpkg-source checks the tarballs against the .dsc (itself checked against the signed index)
    # and applies Debian's patches, security fixes among them.
    dpkg-source -x "$qt_src"/qtbase-opensource-src_*.dsc "$qt_tree" >&2
    mkdir -p "$qt_build"
    start=$(date +%s)
    (cd "$qt_build" && "$qt_tree/configure" "${qt_options[@]}" -prefix "$prefix" \
        -device-option CROSS_COMPILE="$tools/x86_64-w64-mingw32-") >"$cache/build/qt-configure.log" 2>&1 \
        || { tail -40 "$cache/build/qt-configure.log" >&2; log "Qt configure failed (log: $cache/build/qt-configure.log)"; exit 1; }
    log "Qt configured in $(( $(date +%s) - start )) s"
    make -C "$qt_build" -j"$jobs" >"$cache/build/qt-make.log" 2>&1 \
        || { grep -m20 -B2 -A5 'error' "$cache/build/qt-make.log" >&2 || tail -40 "$cache/build/qt-make.log" >&2
             log "Qt build failed (log: $cache/build/qt-make.log)"; exit 1; }
    log "Qt built in $(( $(date +%s) - start )) s"
    make -C "$qt_build" -j"$jobs" install >"$cache/build/qt-install.log" 2>&1 \
        || { tail -40 "$cache/build/qt-install.log" >&2; log "Qt install failed"; exit 1; }
    log "Qt installed in $(( $(date +%s) - start )) s"

    # Qt is linked into the programs: its licences travel with them.
    mkdir -p "$prefix/share/doc/qt5"
    cp "$qt_tree"/LICENSE.LGPL3 "$qt_tree"/LICENSE.GPL2 "$qt_tree"/LICENSE.GPL3 "$qt_tree"/LICENSE.GPL3-EXCEPT \
       "$prefix/share/doc/qt5/" 2>/dev/null || cp "$qt_tree"/LICENSE.* "$prefix/share/doc/qt5/"
    cp "$qt_tree/debian/copyright" "$prefix/share/doc/qt5/copyright.debian"

    # The build trees are only needed again for a rebuild, which starts from scratch.
    rm -rf "$qt_tree" "$qt_build" "$cache"/build/*.orig.tar.*
    printf '%s\n' "$qt_stamp" >"$prefix/stamp-qt"
}

is_built squirrel "$sq_stamp" || build_squirrel
is_built qt "$qt_stamp" || build_qt

# Qt's own catalogues are the same on every platform: take them from Debian's package. qt_XX.qm
# only names the catalogues it loads, and fails to load when one of them is missing.
mkdir -p "$prefix/translations"
for lang in ja zh_CN; do
    for part in qt qtbase qtscript qtmultimedia qtxmlpatterns; do
        cp /usr/share/qt5/translations/${part}_$lang.qm "$prefix/translations/"
    done
done

log "done: $prefix"
echo "$prefix"
