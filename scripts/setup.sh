#!/usr/bin/env bash
# Installs the Debian packages Velorim needs that are missing, then configures
# and builds (everything, or the targets named in $VELORIM_BUILD_TARGETS).
# Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running the program needs.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools qt6-translations-l10n
          fonts-dejavu-core fonts-noto-cjk)
# What the tests, benchmarks, fuzzing, packaging and the Windows half's tests
# need besides: left out when VELORIM_PACKAGES=run (scripts/run.sh), so that
# starting the program installs no test tools.
if [ "${VELORIM_PACKAGES:-all}" != "run" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb xauth clang libclang-rt-14-dev
               desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev
               at-spi2-core python3-pyatspi dbus dbus-daemon
               mmdebstrap cups g++-mingw-w64-x86-64 googletest wine wine64)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build_dir=$1
shift
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELORIM_WERROR=$werror "$@"
else
    cmake "$build_dir" -DVELORIM_WERROR=$werror "$@" >/dev/null
fi
targets=()
for target in ${VELORIM_BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
