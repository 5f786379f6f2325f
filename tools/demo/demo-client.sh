#!/usr/bin/env bash
# demo-client.sh: the client side of the demo, run as root inside the demo's client
# namespace through "ip netns exec vdemo-cli", whose mount namespace belongs to this one
# invocation (there /etc/resolv.conf is the demo's own).
#
#   demo-client.sh BUILD_DIR STATE_DIR COMMAND [ARGS...]
#
# It puts a private folder (STATE_DIR/program-data) over the program data folder
# "/var/log/Varnel VPN" (tunnel configurations, the service's log, the dns tool's saved
# resolver state stay apart from the machine's), starts BUILD_DIR/app/vpn-service on
# 127.0.0.1:57555 of the client namespace, and runs COMMAND (the program, or a session
# that starts it) with HOME and the XDG folders below STATE_DIR/home. The service ends
# with COMMAND; the exit code is COMMAND's.
set -euo pipefail
build=${1:?build directory}
state=${2:?state directory}
shift 2

data="/var/log/Varnel VPN"
mkdir -m 0755 -p "$state/program-data"
if [[ ! -d $data ]]; then
    # Created for the demo only: demo-network.sh down removes it again when empty.
    mkdir -p "$data"
    touch "$state/created-program-data"
fi
mount --bind "$state/program-data" "$data"

printf '# the demo: everything comes from the command line\n' >"$state/vpn-service.conf"
chmod 0600 "$state/vpn-service.conf"
"$build/app/vpn-service" --config "$state/vpn-service.conf" --app-dir "$build/app" \
    --data-dir "$data" --port 57555 >"$state/vpn-service.out" 2>&1 &
service=$!
stop_service() { kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; }
trap stop_service EXIT
for _ in $(seq 100); do
    (exec 3<>/dev/tcp/127.0.0.1/57555) 2>/dev/null && break
    kill -0 "$service" 2>/dev/null || { echo "demo-client: vpn-service did not start" >&2; exit 1; }
    sleep 0.1
done

home=$state/home
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 0700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
status=0
"$@" || status=$?
exit "$status"
