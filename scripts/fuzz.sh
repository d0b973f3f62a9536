#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz and runs them in turn: the
# worksheet file reader on each kind (.cm1, .cm2, .cm3), then the JSON sheet
# reader. Exits non-zero on any finding; the input that found it is left in
# fuzz-artifacts/.
# Usage: scripts/fuzz.sh [SECONDS_PER_RUN (default 15)] [libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift $(($# > 0 ? 1 : 0))

build=build/fuzz
CC=clang CXX=clang++ scripts/setup.sh "$build" -DVELORIM_FUZZ=ON -DVELORIM_TESTS=OFF -DVELORIM_GUI=OFF \
    -DVELORIM_BENCH=OFF
fuzz/prepare_corpus.sh "$build/corpus"
mkdir -p fuzz-artifacts

# One allocation above the limit is a finding: no input of a few kilobytes needs
# a megabyte (the JSON parser's own tables take a few).
status=0
for kind in cm1 cm2 cm3; do
    echo "== $kind: $seconds s"
    VELORIM_FUZZ_KIND=$kind "$build/fuzz/fuzz_load_sheet_file" \
        -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=1 -print_final_stats=1 \
        -artifact_prefix="fuzz-artifacts/$kind-" "$@" "$build/corpus/$kind" || status=1
done
echo "== json: $seconds s"
"$build/fuzz/fuzz_sheet_json" \
    -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=16 -print_final_stats=1 \
    -artifact_prefix="fuzz-artifacts/json-" "$@" "$build/corpus/json" || status=1
exit $status
