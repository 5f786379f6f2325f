#!/usr/bin/env bash
# Runs a command on the current X display with trayer as the system tray host: for a
# virtual display (Xvfb), which has no desktop and so no tray. trayer is stopped (by its
# pid) when the command has ended; the command's exit code is returned.
# Usage: with-tray.sh COMMAND [ARGS...]
set -euo pipefail
: "${DISPLAY:?with-tray: no X display}"

trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    >/dev/null 2>&1 &
tray=$!
stop_tray() { kill "$tray" 2>/dev/null || true; wait "$tray" 2>/dev/null || true; }
trap stop_tray EXIT

# The tray is ready once its panel window exists (it owns the tray selection by then).
for _ in $(seq 50); do
    if xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")'; then
        break
    fi
    if ! kill -0 "$tray" 2>/dev/null; then
        echo "with-tray: trayer did not start" >&2
        exit 1
    fi
    sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
