#!/usr/bin/env bash
# Sets up, builds and runs all tests: optimised, then under the sanitizers, then the fuzzers on their known
# inputs. Needs no display.
# Name presets (release, asan, tsan, fuzz) to run only those.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$ROOT"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
scripts/format.sh --check

(($#)) || set -- release asan tsan fuzz
for preset in "$@"; do
    build "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
