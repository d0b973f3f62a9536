#!/usr/bin/env bash
# Builds the platform layer's Win32 half and its tests (tests/platform) for
# Windows with mingw-w64 and GoogleTest from Debian's sources, then runs each
# test program under Wine in a private prefix under build/. Usage:
# scripts/wine-tests.sh [BUILD_DIR]   (default build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/win32}

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S tests/win32 -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/tests/win32/mingw-w64-x86_64.cmake" >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"

export WINEPREFIX="$PWD/$build_dir/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing may be fetched, and the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Every wine run is bounded: a hung wineserver must not hang the suite.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 600 wine wineboot -i >/dev/null 2>&1
fi

status=0
for program in "$build_dir"/test_*.exe; do
    echo "== $(basename "$program") under $(wine --version)"
    if ! timeout 300 wine "$program" --gtest_brief=1; then
        echo "FAILED: $(basename "$program") under Wine"
        status=1
    fi
done
timeout 60 wineserver -k || true
exit $status
