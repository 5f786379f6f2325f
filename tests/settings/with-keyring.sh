#!/bin/sh
# Runs a test program in a private D-Bus session with an unlocked gnome-keyring-daemon as
# the Secret Service. The keyring starts empty; the daemon is stopped (by its pid) when
# the program has ended.
# Usage: with-keyring.sh PROGRAM [ARGS...]
set -eu
: "${XDG_DATA_HOME:?}" "${XDG_RUNTIME_DIR:?}"
rm -rf "$XDG_DATA_HOME/keyrings"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- sh -c '
    printf varnel-test-keyring |
        gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    daemon=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
            grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "with-keyring: the Secret Service did not start" >&2
            kill "$daemon" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    status=0
    "$@" || status=$?
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
    exit "$status"' with-keyring "$@"
