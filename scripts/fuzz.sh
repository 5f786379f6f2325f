#!/usr/bin/env bash
# Long fuzzing campaign over the libFuzzer harnesses of tests/fuzz (clang build in build-fuzz).
#   scripts/fuzz.sh [--runs N | --time SECONDS] [--jobs J] [--no-build] [HARNESS...]
# Each harness runs N executions (default 1000000) or SECONDS seconds, at the lowest CPU
# priority, J harnesses at a time (default 1). The corpus grows in build-fuzz/campaign/NAME
# (the checked-in seeds stay untouched); a finding is saved there as crash-*, leak-*,
# timeout-* or oom-* and fails the campaign. Prints executions and time per harness.
# The time-out of one input is generous: it counts wall time, and at the lowest priority
# on a busy machine a harness may wait many seconds for a processor.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$root/build-fuzz
limit=(-runs=1000000)
jobs=1
build=1
harnesses=()
while (($#)); do
    case "$1" in
    --runs) limit=("-runs=$2"); shift 2 ;;
    --time) limit=("-max_total_time=$2"); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    -h | --help) sed -n '2,7p' "$0"; exit 0 ;;
    *) harnesses+=("$1"); shift ;;
    esac
done

if ((build)); then
    bash "$root/scripts/build.sh" "$build_dir" -DVARNEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if ((${#harnesses[@]} == 0)); then
    for program in "$build_dir"/fuzz/fuzz_*; do
        harnesses+=("$(basename "$program" | sed 's/^fuzz_//')")
    done
fi

campaign=$build_dir/campaign
mkdir -p "$campaign"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=minimal LC_ALL=C.UTF-8

run_one() {
    local name=$1 work=$campaign/$1
    mkdir -p "$work/corpus" "$work/home"
    local started=$SECONDS
    HOME=$work/home XDG_CONFIG_HOME=$work/home nice -n 19 "$build_dir/fuzz/fuzz_$name" \
        "${limit[@]}" -max_len=4096 -timeout=1200 -report_slow_units=1200 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/corpus" "$root/tests/fuzz/corpus/$name" \
        >"$work/log" 2>&1 || true
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    local findings
    findings=$(find "$work" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l)
    printf '%-22s %10s executions %6ss %3s findings\n' "$name" "${runs:-?}" \
        "$((SECONDS - started))" "$findings" | tee "$work/summary"
}
export -f run_one
export build_dir campaign root
export limit_text="${limit[*]}"

printf '%s\n' "${harnesses[@]}" |
    xargs -P "$jobs" -I{} bash -c 'limit=($limit_text); run_one "$@"' _ {}

status=0
for name in "${harnesses[@]}"; do
    if ! grep -q ' 0 findings$' "$campaign/$name/summary" ||
        grep -q ' ? executions' "$campaign/$name/summary"; then
        echo "fuzz: $name has a finding or did not finish, see $campaign/$name/log" >&2
        status=1
    fi
done
exit $status
