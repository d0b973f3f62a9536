#!/usr/bin/env bash
# Builds Velorim in Release and packs it as a Debian package:
# build/package/velorim_<version>_<arch>.deb. Install it with
#   sudo apt install ./build/package/velorim_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package
scripts/setup.sh "$build" -DVELORIM_TESTS=OFF -DVELORIM_BENCH=OFF
rm -f "$build"/velorim_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build"
ls "$build"/velorim_*.deb
