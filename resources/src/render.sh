#!/bin/sh
# Renders the pictures of the program from their SVG sources. Run it after changing an SVG and commit
# both the SVG and the PNGs; the build uses the committed PNGs only.
# Needs rsvg-convert (Debian package librsvg2-bin); ImageMagick's own SVG reader draws no gradients.
set -eu
cd "$(dirname "$0")/.."
render() { rsvg-convert -w "$2" -h "$3" "src/$1.svg" -o "$4"; }
render product 300 88 product.png
render pointer 32 32 pointer.png
render velorim 64 64 velorim.png
render velorim 256 256 velorim-256.png
for picture in preview-left preview-right preview-left-grey preview-right-grey preview-setup preview-close \
               preview-print; do
    render "$picture" 16 16 "$picture.png"
done
render preview-zoom 15 17 preview-zoom.png
render orientation-portrait 27 32 orientation-portrait.png
render orientation-landscape 33 26 orientation-landscape.png
