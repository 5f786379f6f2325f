#!/usr/bin/env bash
# Configures and builds the project in build/ (warnings are errors in our code).
# Usage: scripts/build.sh [build-dir] [extra cmake -D options...] [-- targets...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build}
shift || true
cmake_args=()
targets=()
while (($#)); do
    if [[ "$1" == "--" ]]; then
        shift
        targets=("$@")
        break
    fi
    cmake_args+=("$1")
    shift
done

cmake -S "$root" -B "$build_dir" -G Ninja -DVARNEL_WERROR=ON "${cmake_args[@]}" >/dev/null

if ((${#targets[@]})); then
    cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"
else
    cmake --build "$build_dir" -j"$(nproc)"
fi
