#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless through ctest, after
# the platform layer's Win32 half under Wine (scripts/wine-tests.sh). In CI
# (CI=true) the worksheet file reader and the JSON sheet reader are also fuzzed
# first, for about a minute in all, the tests of what reaches the window's
# socket run once more under the sanitizers, and after the suite the package is
# installed with apt on a clean Debian root (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build/test -DVELORIM_TESTS=ON
if [ "${CI:-}" = "true" ]; then
    scripts/fuzz.sh 15
    scripts/sanitize.sh
fi
scripts/wine-tests.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
if [ "${CI:-}" = "true" ]; then
    scripts/check-package.sh
fi
