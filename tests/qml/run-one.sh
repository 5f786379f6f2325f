#!/usr/bin/env bash
# Runs one Qt Quick Test program of this folder by hand, as CTest does (for debugging).
# Usage: tests/qml/run-one.sh BUILD_DIR NAME [test arguments...]
set -euo pipefail
build=$(realpath "$1") name=$2
shift 2
home=$build/test-home/$name
cd "$build/tests"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "./tst_$name" "$@"
