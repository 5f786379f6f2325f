#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  the AddressSanitizer/UBSan build in build-asan/
# Both also build the fuzz harnesses (clang) in build-fuzz/ and run each briefly.
# Tests that need root run when this runs as root (CI does); otherwise they skip with a
# message, except when CI=true, where they fail.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/setup.sh"

build_dir=$root/build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
    build_dir=$root/build-asan
    cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVARNEL_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
fi

# The fuzz harnesses build with clang in a folder of their own; the tests below run each
# of them briefly (scripts/fuzz.sh runs the long campaign).
bash "$root/scripts/build.sh" "$root/build-fuzz" -DVARNEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake_args+=(-DVARNEL_FUZZ_BUILD_DIR="$root/build-fuzz")

bash "$root/scripts/build.sh" "$build_dir" "${cmake_args[@]}"
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
