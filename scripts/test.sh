#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build/test -DVELORIM_TESTS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
