#!/usr/bin/env bash
# Prepares the fuzzer's seed corpus from the worksheet files in tests/data: one
# folder per kind (cm1, cm2, cm3), each seed being the kind's byte (0, 1, 2)
# followed by the file. Usage: fuzz/prepare_corpus.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: fuzz/prepare_corpus.sh OUT_DIR}
for index in 0 1 2; do
    kind=cm$((index + 1))
    mkdir -p "$out/$kind"
    for file in tests/data/*."$kind"; do
        [ -e "$file" ] || continue
        { printf "\\x0$index"; cat "$file"; } >"$out/$kind/seed-$(basename "$file")"
    done
done
