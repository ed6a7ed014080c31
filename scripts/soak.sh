#!/usr/bin/env bash
# Sets up, builds and runs the long versions of the tests in tests/soak under the sanitizers, and prints the totals.
# Usage: soak.sh [jobs [seed]]. Each run leaves a log in build/soak, whose first line repeats it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$ROOT"

JOBS=${1:-$(nproc)}
SEED=${2:-1}
LOGS=build/soak
# Each kind of test is split into this many runs, with seeds far enough apart that no two share a soup.
SHARES=10
SEED_STEP=1000

# run <name> <command>...
run() {
    local log=$LOGS/$1.log
    shift
    echo "$*" >"$log"
    if env "$@" >>"$log" 2>&1; then
        echo "passed: $log"
    else
        echo "FAILED: $log"
        return 1
    fi
}
export -f run
export LOGS

list_runs() {
    local share seed
    for ((share = 0; share < SHARES; share++)); do
        seed=$((SEED + share * SEED_STEP))
        echo "soup-$seed QUORVA_SOAK_SEED=$seed QUORVA_SOAK_FRAMES=$((20000 / SHARES))" \
            "build/asan/bin/test_soak --gtest_filter=Soak.*"
        echo "input-$seed QUORVA_SOAK_SEED=$seed QUORVA_SOAK_EVENTS=$((200000 / SHARES))" \
            "build/asan/bin/test_soak --gtest_filter=InputSoak.*"
        echo "threads-$seed QUORVA_SOAK_SEED=$seed QUORVA_SOAK_ROUNDS=$((40 / SHARES))" \
            "build/tsan/bin/test_soak_threads"
    done
}

print_totals() {
    awk '$1 == "tally" { count = $2; sub(/^tally +[0-9]+ /, ""); total[$0] += count }
         END { for (what in total) printf "%-48s %10d\n", what, total[what] }' "$LOGS"/*.log | sort
}

install_packages "${BUILD_PACKAGES[@]}"
export CMAKE_BUILD_PARALLEL_LEVEL=$JOBS
build asan test_soak
build tsan test_soak_threads

rm -rf "$LOGS"
mkdir -p "$LOGS"
status=0
list_runs | xargs -L 1 -P "$JOBS" bash -c 'run "$@"' run || status=1
print_totals
exit $status
