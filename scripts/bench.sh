#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks. To run some of them: --benchmark_filter=<regular expression>
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}"
build release quorva-bench >&2
exec "$ROOT/build/release/quorva-bench" "$@"
