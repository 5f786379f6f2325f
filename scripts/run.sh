#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Without a display the program runs on a virtual one (Xvfb), with trayer as its tray.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- varnelvpn

program=$root/build/app/varnelvpn
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        "$root/scripts/with-tray.sh" "$program" "$@"
fi
exec "$program" "$@"
