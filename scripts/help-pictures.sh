#!/usr/bin/env bash
# Draws the help's pictures of printed pages and charts again with velorim-cli and
# pdftoppm (poppler-utils), from the example sheets in tests/data/, into help/ and
# docs/. Usage: scripts/help-pictures.sh [BUILD_FOLDER] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cli="$build/cli/velorim-cli"
[ -x "$cli" ] || { echo "no $cli: build first (scripts/setup.sh $build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pictures at 96 dpi: Letter is 816 x 1056 pixels.
page() { # PDF PAGE X Y WIDTH HEIGHT OUT.png
    pdftoppm -png -r 96 -f "$2" -l "$2" -x "$3" -y "$4" -W "$5" -H "$6" -singlefile "$1" "${7%.png}"
}

# The top of a calculated length sheet.
"$cli" print --calculate tests/data/length_example.json "$work/irons.pdf" --paper letter >/dev/null
page "$work/irons.pdf" 1 0 0 760 250 help/printed-page.png

# A long description wrapped inside the margins, and a table split across two pages
# with the Club No. column on both.
"$cli" print --calculate tests/data/printed_set.json "$work/set.pdf" --paper letter >/dev/null
page "$work/set.pdf" 1 0 0 816 300 help/printed-header.png
"$cli" print --calculate tests/data/printed_set.json "$work/split.pdf" --paper letter \
    --margins 1.5,1.5,0.5,0.5 >/dev/null
page "$work/split.pdf" 2 130 36 216 270 help/printed-split.png

# The chart as on screen, and its printed page.
"$cli" plot tests/data/plot_set.json help/chart.png --lines --values
"$cli" plot tests/data/plot_set.json "$work/chart.pdf" --lines --values --paper letter
pdftoppm -png -r 64 -singlefile "$work/chart.pdf" help/chart-page

cp help/printed-page.png help/chart.png docs/
