#!/usr/bin/env bash
# Renders the pages of tools/screenshots/pages.txt (each in its widths and modes) into
# PNG files under build/screenshots/, on a virtual display (Xvfb). The modern look's pages
# run against the development backend (tools/backend/devbackend.py) on loopback, with
# throw-away settings.
# Usage: scripts/screenshots.sh [PAGE...]   (no page: all of them)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${VARNEL_BUILD_DIR:-$root/build}

CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} \
    bash "$root/scripts/build.sh" "$build_dir" -- varnel-screenshots translations >/dev/null

out=$build_dir/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/config" "$scratch/data" "$scratch/cache"
chmod 700 "$scratch/runtime"

# grabWindow needs a real OpenGL surface: the offscreen platform draws nothing. No
# session bus: the credentials fall back to the settings file at once.
HOME=$scratch XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
    XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1600x1024x24 -nolisten tcp" \
    "$build_dir/tools/varnel-screenshots" --pages "$root/tools/screenshots/pages.txt" \
    --out "$out" "$@"
