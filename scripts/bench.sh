#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks, then measures the whole program.
# To run only some of the benchmarks: --benchmark_filter=<regular expression>
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}" xvfb xdotool
build release quorva-bench quorva >&2
"$ROOT/build/release/quorva-bench" "$@"
if (($# == 0)); then
    echo
    QUORVA_PROGRAM=$ROOT/build/release/quorva python3 -B "$ROOT/bench/program.py"
fi
