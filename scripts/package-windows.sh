#!/usr/bin/env bash
# Builds the Windows zip: vexa3.exe and vexa3-cli.exe (Qt and Squirrel linked in statically, no
# DLLs), mapper/, the catalogues (the program's and Qt's), README, the script authors' guide,
# LICENSE and the licences of Qt and Squirrel, in one folder vexa3-VERSION-windows-x64/.
# Prints the zip's path. Cross-builds in $VEXA_WIN_BUILD_DIR (default build-win) with the
# prefix of scripts/build-windows-deps.sh (built there first when missing: about 50 minutes).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_WIN_BUILD_DIR:-$here/build-win}

prefix=$("$here/scripts/build-windows-deps.sh" | tail -n1)

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DVEXA_WIN_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" >&2
cmake --build "$build" -j "$(nproc)" --target vexa3 vexa3-cli >&2
[ -f "$build/bin/vexa3.exe" ] && [ -f "$build/bin/vexa3-cli.exe" ] \
    || { echo "package-windows: the window or vexa3-cli was not built (Qt or Squirrel not found in $prefix)" >&2; exit 1; }

version=$(sed -n 's/^project(vexa3 VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
name=vexa3-$version-windows-x64
out=$build/package
stage=$out/stage
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage"
cmake --install "$build" --prefix "$stage" --strip >&2
mv "$stage/bin" "$stage/$name"
# Only what the programs need: nothing but bin/ is installed for Windows.
leftover=$(find "$stage" -mindepth 1 -maxdepth 1 ! -name "$name")
[ -z "$leftover" ] || { echo "package-windows: unexpected files outside bin/: $leftover" >&2; exit 1; }

python3 - "$stage" "$name" "$out/$name.zip" <<'PY'
import os, sys, zipfile
stage, name, target = sys.argv[1:]
with zipfile.ZipFile(target + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, dirs, files in os.walk(os.path.join(stage, name)):
        dirs.sort()
        for f in sorted(files):
            path = os.path.join(folder, f)
            z.write(path, os.path.relpath(path, stage))
os.replace(target + ".part", target)
PY
rm -rf "$stage"
echo "$out/$name.zip"
