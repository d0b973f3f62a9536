#!/usr/bin/env bash
# Builds build/asan with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the tests of what arrives from outside the window while it is busy: files
# handed over by other starts and hostile peers of the window's socket. CI runs
# it before the whole suite.
# Usage: scripts/sanitize.sh [ctest regex (default: the hand-over tests)]
set -euo pipefail
cd "$(dirname "$0")/.."
tests=${1:-'^gui/test_(handed_files|single_instance)$'}
build=build/asan
VELORIM_BUILD_TARGETS="gui_test_handed_files gui_test_single_instance" \
    scripts/setup.sh "$build" -DVELORIM_SANITIZE=ON -DVELORIM_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Qt keeps a few allocations until the process ends: leaks are not what this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -R "$tests"
