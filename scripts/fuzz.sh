#!/usr/bin/env bash
# Builds the fuzzers, runs each for some time and prints how many inputs it tried. Fails if any has a finding.
#
#     scripts/fuzz.sh [seconds each: 60] [fuzzers at a time: one per core] [name]...
#
# What a run has learnt stays in build/fuzz/corpus/ for the next. To see a finding again, give its file to
# build/fuzz/bin/fuzz_<name>. Once it is mended, keep it as tests/fuzz/fixtures/<name>/<what it shows>.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$ROOT"

seconds=${1:-60}
jobs=${2:-$(nproc)}
names=("${@:3}")

install_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build fuzz >&2
cd build/fuzz
((${#names[@]})) || mapfile -t names < <(basename -s .dict seeds/*.dict)

# run_fuzzer <seconds> <name>
run_fuzzer() {
    local name=$2 log=logs/$2.log verdict="nothing found" status=0
    mkdir -p "corpus/$name" findings logs
    "bin/fuzz_$name" -max_total_time="$1" -timeout=30 -max_len=8192 -close_fd_mask=3 -print_final_stats=1 \
        -dict="seeds/$name.dict" -artifact_prefix="findings/$name-" "corpus/$name" "seeds/$name" >"$log" 2>&1 ||
        status=1 verdict="FINDING: see build/fuzz/$log"
    printf '%-16s %12s inputs   %s\n' "$name" "$(awk '/^stat::number_of_executed_units/ { print $2 }' "$log")" "$verdict"
    return $status
}
export -f run_fuzzer

printf '%s\n' "${names[@]}" | xargs -P "$jobs" -n 1 bash -c 'run_fuzzer "$@"' run_fuzzer "$seconds"
