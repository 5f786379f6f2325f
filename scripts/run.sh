#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it, as root, in the local demo
# network (tools/demo/demo-network.sh): demo VPN servers in several countries, the
# development backend behind them, and vpn-service with the program in a client namespace
# of their own, so the machine's own network, firewall and name resolution stay untouched.
# Sign in with demo / demo. Ctrl+C, SIGTERM or closing the program removes the demo
# network; what a killed run left is removed by the next start.
# The window shows on the current display; without one (or when it cannot be reached as
# root) the program runs on a virtual display (Xvfb) with trayer as its tray, and Enter
# (or SIGUSR1 to this script) writes a screenshot into build/demo/.
# Arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

if [[ $(id -u) -ne 0 ]]; then
    echo "run: the demo network needs root (network namespaces): sudo bash scripts/run.sh" >&2
    exit 1
fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- varnelvpn \
    vpn-service killswitch dns varnel_app_folder openvpn-launcher stunnel-launcher

started=$(date +%s.%N)
demo=$root/tools/demo
state=/run/varnel-demo
stop_demo() {
    trap - EXIT INT TERM
    echo "run: removing the demo network"
    bash "$demo/demo-network.sh" down
}
trap stop_demo EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "run: starting the demo network"
bash "$demo/demo-network.sh" up "$build" --owner $$ >"$build/demo-network.txt"
network_up=$(date +%s.%N)

# The user's display, when the client namespace can reach it (root needs its cookie).
virtual=1
if [[ -n "${DISPLAY:-}" ]]; then
    if [[ -z "${XAUTHORITY:-}" && -n "${SUDO_USER:-}" ]]; then
        user_home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
        [[ -r $user_home/.Xauthority ]] && export XAUTHORITY=$user_home/.Xauthority
    fi
    if ip netns exec vdemo-cli xdpyinfo >/dev/null 2>&1; then
        virtual=0
    else
        echo "run: the display $DISPLAY cannot be reached as root; using a virtual display"
    fi
fi

program=("$build/app/varnelvpn" "$@")
keyring=(bash "$demo/unlocked-keyring.sh" "$state/keyring")
if ((virtual)); then
    # The virtual display's name and cookie go to STATE/display for the screenshots.
    ip netns exec vdemo-cli bash "$demo/demo-client.sh" "$build" "$state" \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        bash -c 'printf "%s\n%s\n" "$DISPLAY" "$XAUTHORITY" >"$0/display"; exec "$@"' "$state" \
        "$root/scripts/with-tray.sh" dbus-run-session -- "${keyring[@]}" "${program[@]}" &
else
    printf '%s\n%s\n' "$DISPLAY" "${XAUTHORITY:-}" >"$state/display"
    ip netns exec vdemo-cli bash "$demo/demo-client.sh" "$build" "$state" \
        dbus-run-session -- "${keyring[@]}" "${program[@]}" &
fi
client=$!

display_of() { sed -n "${1}p" "$state/display" 2>/dev/null; }
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
    if [[ -s $state/display ]] && DISPLAY=$(display_of 1) XAUTHORITY=$(display_of 2) \
        xdotool search --onlyvisible --name '^Varnel VPN$' >/dev/null 2>&1; then
        break
    fi
    kill -0 "$client" 2>/dev/null || break
    sleep 0.2
done
window_up=$(date +%s.%N)
awk -v s="$started" -v n="$network_up" -v w="$window_up" 'BEGIN {
    printf "run: demo network up in %.1f s, window shown %.1f s after the start\n", n - s, w - s }'
echo "run: servers, addresses and countries: $build/demo-network.txt"
echo "run: sign in with user demo, password demo; Ctrl+C ends the demo"

shots=0
screenshot() {
    mkdir -p "$build/demo"
    local file
    file=$build/demo/screenshot-$((++shots)).png
    if DISPLAY=$(display_of 1) XAUTHORITY=$(display_of 2) import -window root "$file"; then
        echo "run: screenshot written to $file"
    fi
}
if ((virtual)); then
    trap screenshot USR1
    echo "run: virtual display $(display_of 1): press Enter (or kill -USR1 $$) for a screenshot in $build/demo/"
fi
while kill -0 "$client" 2>/dev/null; do
    if ((virtual)) && [[ -t 0 ]]; then
        if read -r -t 1 _; then
            screenshot
        fi
    else
        sleep 1
    fi
done
wait "$client" || true
