#!/usr/bin/env bash
# Long run: connect and disconnect CYCLES times (default 200) across UDP, TCP, Stealth and
# WireGuard in the test network with the real programs, sampling the client's and the
# service's open files, threads and resident memory (the CTest test Soak runs 20).
#   scripts/soak.sh [--cycles N] [--no-build] [BUILD_DIR]
# Needs root. Runs under the shared test lock; the full log goes to BUILD_DIR/soak.log and
# the figures ("soak: ..." lines) are printed at the end.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cycles=200
build=1
build_dir=$root/build
while (($#)); do
    case "$1" in
    --cycles) cycles=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    -h | --help) sed -n '2,7p' "$0"; exit 0 ;;
    *) build_dir=$1; shift ;;
    esac
done
if ((EUID != 0)); then
    echo "soak: needs root (network namespaces, firewall, resolver)" >&2
    exit 2
fi
if ((build)); then
    bash "$root/scripts/build.sh" "$build_dir" -- tst_Soak
fi

home=$(mktemp -d /tmp/varnel-soak-XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home"/{config,data,cache,runtime}
chmod 0700 "$home/runtime"
log=$build_dir/soak.log
status=0
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=minimal LC_ALL=C.UTF-8 \
    VARNEL_SOAK_CYCLES=$cycles QTEST_FUNCTION_TIMEOUT=86400000 \
    flock /tmp/varnel-ctest.lock "$build_dir/tests/tst_Soak" -maxwarnings 0 >"$log" 2>&1 || status=$?
grep -o 'soak: .*' "$log" | grep -v ' cycle [0-9]* ' || true
grep -E '^(PASS|FAIL|SKIP)|^Totals' "$log" || true
echo "soak: full log in $log"
exit $status
