#!/usr/bin/env bash
# Builds Velorim and saves pictures of its windows, with the worked example sets
# filled in and calculated, to docs/ (or the folder given), and each language's
# gallery (its tabs and a printed page) to docs/gallery/<language>/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
scripts/setup.sh build/release -DVELORIM_TESTS=OFF
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/velorim-screenshots "$out"
for ts in translations/velorim_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#velorim_}
    xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/velorim-screenshots --language "$language" \
        "$out/gallery/$language"
done
