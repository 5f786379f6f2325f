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

# The sources are globbed: when configuring changed a target's list of headers, make its
# moc step run again (Ninja would otherwise keep the old list and miss new QObject headers).
while IFS= read -r info; do
    target_dir=${info%/CMakeFiles/*}
    target=$(basename "$(dirname "$info")" .dir)
    stamp=$target_dir/$target/timestamp
    if [[ -f "$stamp" && "$info" -nt "$stamp" ]]; then
        rm -f "$stamp"
    fi
done < <(find "$build_dir" -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' 2>/dev/null)
if ((${#targets[@]})); then
    cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"
else
    cmake --build "$build_dir" -j"$(nproc)"
fi
