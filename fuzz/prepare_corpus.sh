#!/usr/bin/env bash
# Prepares the fuzzers' seed corpora from the files in tests/data: one folder per
# worksheet kind (cm1, cm2, cm3), each seed being the kind's byte (0, 1, 2)
# followed by the file, and one folder (json) of the JSON sheets as they are.
# Usage: fuzz/prepare_corpus.sh OUT_DIR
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
mkdir -p "$out/json"
for file in tests/data/*.json; do
    [ -e "$file" ] || continue
    cp "$file" "$out/json/seed-$(basename "$file")"
done
