#!/usr/bin/env bash
# Builds Velorim and saves pictures of its windows, with the worked example sets
# filled in and calculated, to docs/ (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
scripts/setup.sh build/release -DVELORIM_TESTS=OFF
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/velorim-screenshots "$out"
