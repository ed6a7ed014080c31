#!/usr/bin/env bash
# Sets up, builds and runs all tests: optimised, then under the sanitizers. Needs no display.
# Name presets (release, asan, tsan) to run only those.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$ROOT"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/format.sh --check

(($#)) || set -- release asan tsan
for preset in "$@"; do
    build "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
