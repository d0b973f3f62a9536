#!/usr/bin/env bash
# Sets up, builds in Release and starts Velorim.
set -euo pipefail
cd "$(dirname "$0")/.."
VELORIM_PACKAGES=run scripts/setup.sh build/release -DVELORIM_TESTS=OFF
exec build/release/app/velorim
