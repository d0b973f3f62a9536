#!/usr/bin/env bash
# Draws the help's pictures of printed pages and charts again with pdftoppm (poppler-utils),
# from the example sheets in tests/data/: the English ones with velorim-cli into help/ and
# docs/, then each language's with velorim-screenshots --help-pictures (the same sheets, paper
# and settings, through the program's own print path in that language) into help/<language>/.
# Usage: scripts/help-pictures.sh [BUILD_FOLDER] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cli="$build/cli/velorim-cli"
screenshots="$build/app/velorim-screenshots"
for tool in "$cli" "$screenshots"; do
    [ -x "$tool" ] || { echo "no $tool: build first (scripts/setup.sh $build)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pictures at 96 dpi: Letter is 816 x 1056 pixels.
page() { # PDF PAGE X Y WIDTH HEIGHT OUT.png
    pdftoppm -png -r 96 -f "$2" -l "$2" -x "$3" -y "$4" -W "$5" -H "$6" -singlefile "$1" "${7%.png}"
}

# The pictures out of the drawings in FOLDER (irons.pdf, set.pdf, split.pdf, chart.pdf, chart.png).
cut() { # FOLDER OUT_FOLDER
    # The top of a calculated length sheet: its header, headless club values included,
    # and its two rows.
    page "$1/irons.pdf" 1 0 0 760 330 "$2/printed-page.png"
    # A long description wrapped inside the margins, and a table split across two pages
    # with the Club No. column on both.
    page "$1/set.pdf" 1 0 0 816 380 "$2/printed-header.png"
    page "$1/split.pdf" 2 130 36 216 270 "$2/printed-split.png"
    # The chart as on screen, and its printed page.
    cp "$1/chart.png" "$2/chart.png"
    pdftoppm -png -r 64 -singlefile "$1/chart.pdf" "$2/chart-page"
}

mkdir -p "$work/en"
"$cli" print --calculate tests/data/length_example.json "$work/en/irons.pdf" --paper letter >/dev/null
"$cli" print --calculate tests/data/printed_set.json "$work/en/set.pdf" --paper letter >/dev/null
"$cli" print --calculate tests/data/printed_set.json "$work/en/split.pdf" --paper letter \
    --margins 1.5,1.5,0.5,0.5 >/dev/null
"$cli" plot tests/data/plot_set.json "$work/en/chart.png" --lines --values
"$cli" plot tests/data/plot_set.json "$work/en/chart.pdf" --lines --values --paper letter
cut "$work/en" help
cp help/printed-page.png help/chart.png docs/

# Every language the windows speak.
for ts in translations/velorim_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#velorim_}
    "$screenshots" --language "$language" --help-pictures tests/data "$work/$language"
    mkdir -p "help/$language"
    cut "$work/$language" "help/$language"
done
