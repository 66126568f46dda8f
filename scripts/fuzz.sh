#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, VEXA_FUZZ=ON) and runs each in turn for
# SECONDS (default 60), then the Python loop over the database table generator.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Each target starts from its seeds in tests/fuzz/corpus/<target>/ and keeps what it learns in
# build-fuzz/corpus/<target>/; a crash leaves its input in build-fuzz/findings/ and the
# script exits 1. A crash, once fixed, goes into the seed corpus.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXA_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${1:-60}
shift || true

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" -DVEXA_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in "$build"/bin/fuzz_*; do
        targets+=("$(basename "$t")")
    done
    targets+=(fuzz_gen_tables)
fi

mkdir -p "$build/findings"
failed=0
for t in "${targets[@]}"; do
    echo "fuzz: $t for ${seconds}s"
    if [ "$t" = fuzz_gen_tables ]; then
        (cd "$build/findings" && python3 "$here/tests/fuzz/fuzz_gen_tables.py" "$seconds") || failed=1
        continue
    fi
    mkdir -p "$build/corpus/$t"
    # Leaks are findings too; the seeds stay read-only, new inputs land in build-fuzz/corpus.
    if ! "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        "$build/corpus/$t" "$here/tests/fuzz/corpus/$t" >"$build/findings/$t.log" 2>&1; then
        failed=1
        echo "fuzz: $t FAILED; see $build/findings/$t.log" >&2
        grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' \
            "$build/findings/$t.log" >&2 || tail -20 "$build/findings/$t.log" >&2
    else
        grep -E '^stat::number_of_executed_units|^Done' "$build/findings/$t.log" || true
    fi
done
exit $failed
