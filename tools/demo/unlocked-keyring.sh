#!/usr/bin/env bash
# Runs a program with an unlocked Secret Service of its own, so that no "choose a password
# for the new keyring" prompt covers the window. Must run inside a D-Bus session
# (dbus-run-session). The demo's keyring lives in DATA_DIR, so remembered credentials
# survive the next start.
# Usage: unlocked-keyring.sh DATA_DIR PROGRAM [ARGUMENT...]
set -euo pipefail
data=$1
shift
mkdir -p "$data"
chmod 700 "$data"
printf 'demo' | XDG_DATA_HOME=$data gnome-keyring-daemon --unlock --components=secrets \
    --daemonize >/dev/null
exec "$@"
