#!/usr/bin/env bash
# Renders the pages of tools/screenshots/pages.txt (each in its widths and modes) into
# PNG files under build/screenshots/, on a virtual display (Xvfb).
# Usage: scripts/screenshots.sh [PAGE...]   (no page: all of them)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${VARNEL_BUILD_DIR:-$root/build}

CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} \
    bash "$root/scripts/build.sh" "$build_dir" -- varnel-screenshots >/dev/null

out=$build_dir/screenshots
mkdir -p "$out"
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# grabWindow needs a real OpenGL surface: the offscreen platform draws nothing.
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$build_dir/tools/varnel-screenshots" --pages "$root/tools/screenshots/pages.txt" \
    --out "$out" "$@"
