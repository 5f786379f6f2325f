#!/usr/bin/env bash
# vpnlab.sh: a private two-namespace network with real VPN servers, for end-to-end tests.
#
#   vpnlab.sh up NAME [--credentials DIR] [--default-route] [--owner PID]
#   vpnlab.sh down NAME
#
# NAME: 1 to 12 characters [a-z0-9], unique on this machine (an area prefix plus the pid).
# "up" creates the namespaces NAME-srv and NAME-cli joined by a veth pair and starts in
# NAME-srv: openvpn over UDP and over TCP on port 1194 (user name and password checked by
# a script; pushes "dhcp-option DNS" and "DNS6", with --default-route also
# "redirect-gateway def1"), stunnel on 443 in front of the TCP server, and wireguard-go on
# UDP 55888 with one peer. The servers use the development credential set in DIR (default
# $VARNEL_DEV_CREDENTIALS): ca.crt, server.crt, server.key, tls-crypt.key, wg-server.key.
# NAME-cli gets a default route through the server and a private resolv.conf (seen by
# programs started with "ip netns exec NAME-cli"; file /etc/netns/NAME-cli/resolv.conf).
# On success it prints KEY=VALUE lines (value up to the end of the line) and exits 0:
#   SERVER_NS CLIENT_NS SERVER_IP GATEWAY_IP SILENT_IP CLIENT_IP OUTSIDE_IP STATE_DIR VPN_USER VPN_PASSWORD
#   OVPN_PORT UDP_SERVER_TUNNEL_IP TCP_SERVER_TUNNEL_IP STEALTH_PORT PUSHED_DNS PUSHED_DNS6
#   WG_PORT WG_SERVER_TUNNEL_IP WG_CLIENT_IP WG_CLIENT_PRIVATE_KEY WG_SERVER_PUBLIC_KEY
# SERVER_IP (where every server listens) is an address of the server namespace that the
# client reaches through its default route via GATEWAY_IP, the server's end of the veth.
# PUSHED_DNS is also an address of the server namespace (no DNS server runs there).
# OUTSIDE_IP is an address of the server namespace that is not a VPN server (a stand-in
# for "the internet", reachable from the client over the veth or through the tunnel).
# With --owner PID a watcher tears the lab down as soon as PID is gone (a crashed test).
# "down" ends every process in both namespaces (except the owner), deletes them and the
# state directory; it is safe to call twice or on a half-built lab. A failed "up" cleans
# up after itself. Logs of the servers are in STATE_DIR while the lab lives.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The servers and the namespace clean-up are shared with the demo network.
source "$here/../../tools/demo/vpn-servers.sh"
cmd=${1:-}
name=${2:-}
shift 2 2>/dev/null || true

if [[ ! "$name" =~ ^[a-z0-9]{1,12}$ ]]; then
    echo "vpnlab: NAME must be 1-12 characters [a-z0-9]" >&2
    exit 2
fi
srv=$name-srv
cli=$name-cli
state=${VPNLAB_STATE_ROOT:-/tmp}/vpnlab-$name
wgif=${name}w

down() {
    local owner=""
    [[ -f $state/owner ]] && owner=$(cat "$state/owner")
    if [[ -f $state/watcher.pid && "${VPNLAB_FROM_WATCHER:-}" != 1 ]]; then
        kill "$(cat "$state/watcher.pid")" 2>/dev/null
    fi
    vpnsrv_stop_namespaces "$owner" "$cli" "$srv"
    rm -f "/var/run/wireguard/$wgif.sock"
    rm -rf "$state"
    return 0
}

fail() {
    echo "vpnlab: $*" >&2
    local f
    for f in "$state"/*.log; do
        [[ -f $f ]] || continue
        echo "--- ${f##*/}" >&2
        tail -n 20 "$f" >&2
    done
    down
    exit 1
}

up() {
    local creds=${VARNEL_DEV_CREDENTIALS:-} default_route=0 owner=""
    while (($#)); do
        case $1 in
        --credentials) creds=$2; shift ;;
        --default-route) default_route=1 ;;
        --owner) owner=$2; shift ;;
        *) echo "vpnlab: unknown option $1" >&2; exit 2 ;;
        esac
        shift
    done
    local f
    for f in ca.crt server.crt server.key tls-crypt.key wg-server.key; do
        [[ -r $creds/$f ]] || { echo "vpnlab: missing credential $creds/$f" >&2; exit 2; }
    done
    if [[ -e /run/netns/$srv || -e /run/netns/$cli || -d $state ]]; then
        echo "vpnlab: a lab named $name exists already" >&2
        exit 2
    fi

    mkdir -p "$state" && chmod 0700 "$state" || fail "cannot create $state"
    [[ -n "$owner" ]] && echo "$owner" >"$state/owner"
    cp "$creds"/{ca.crt,server.crt,server.key,tls-crypt.key,wg-server.key} "$state/" || fail "copy"

    # The servers listen on an address of the server namespace that the client reaches
    # through its default route (like a server on the internet), not on the veth link.
    local gateway_ip=10.77.0.1 server_ip=10.79.0.1 client_ip=10.77.0.2 outside_ip=10.78.0.1
    local pushed_dns=10.78.0.53 pushed_dns6=fd00:78::53
    ip netns add "$srv" || fail "netns add $srv"
    ip netns add "$cli" || fail "netns add $cli"
    ip link add "${name}s" netns "$srv" type veth peer name "${name}c" netns "$cli" || fail "veth"
    ip -n "$srv" link set lo up && ip -n "$cli" link set lo up || fail "lo"
    ip -n "$srv" addr add $gateway_ip/24 dev "${name}s" && ip -n "$srv" link set "${name}s" up || fail "srv addr"
    ip -n "$srv" addr add $server_ip/32 dev lo && ip -n "$srv" addr add $outside_ip/32 dev lo \
        && ip -n "$srv" addr add $pushed_dns/32 dev lo || fail "server addresses"
    # Every other address of that range swallows packets without an answer (a server that
    # is down or filtered): SILENT_IP.
    ip -n "$srv" route add blackhole 10.79.0.0/24 || fail "silent range"
    ip -n "$cli" addr add $client_ip/24 dev "${name}c" && ip -n "$cli" link set "${name}c" up || fail "cli addr"
    ip -n "$cli" route add default via $gateway_ip || fail "cli default route"
    ip netns exec "$srv" sysctl -qw net.ipv4.ip_forward=1 || fail "forwarding"
    mkdir -p "/etc/netns/$cli" && echo "nameserver $gateway_ip" >"/etc/netns/$cli/resolv.conf" || fail "resolv.conf"

    # Credentials of the test user; the password has a blank, a quote and a backslash.
    # WireGuard: one peer whose key pair the lab makes for the client.
    local user="lab$name" password="pw $RANDOM\"q\\x" wg_client_key wg_client_pub wg_server_pub
    wg_client_key=$(wg genkey) && wg_client_pub=$(wg pubkey <<<"$wg_client_key") || fail "wg keys"
    vpnsrv_start --ns "$srv" --state "$state" --ip $server_ip --user "$user" \
        --password "$password" --dns $pushed_dns --dns6 $pushed_dns6 \
        $( ((default_route)) && echo --default-route) --ident "vpnlab-$name" --wg-if "$wgif" \
        --wg-address 10.10.0.1/24 --wg-peer "$wg_client_pub" --wg-peer-ip 10.10.0.2/32 \
        || fail "servers did not start"
    wg_server_pub=$(cat "$state/wg-server.pub")

    if [[ -n "$owner" ]]; then
        (VPNLAB_FROM_WATCHER=1 setsid bash -c \
            "while kill -0 $owner 2>/dev/null && [[ -d '$state' ]]; do sleep 1; done; [[ -d '$state' ]] && exec '$here/vpnlab.sh' down '$name'" \
            </dev/null >/dev/null 2>&1 & echo $! >"$state/watcher.pid")
    fi

    cat <<OUT
SERVER_NS=$srv
CLIENT_NS=$cli
SERVER_IP=$server_ip
GATEWAY_IP=$gateway_ip
SILENT_IP=10.79.0.99
CLIENT_IP=$client_ip
OUTSIDE_IP=$outside_ip
STATE_DIR=$state
VPN_USER=$user
VPN_PASSWORD=$password
OVPN_PORT=1194
UDP_SERVER_TUNNEL_IP=10.8.0.1
TCP_SERVER_TUNNEL_IP=10.9.0.1
STEALTH_PORT=443
PUSHED_DNS=$pushed_dns
PUSHED_DNS6=$pushed_dns6
WG_PORT=55888
WG_SERVER_TUNNEL_IP=10.10.0.1
WG_CLIENT_IP=10.10.0.2
WG_CLIENT_PRIVATE_KEY=$wg_client_key
WG_SERVER_PUBLIC_KEY=$wg_server_pub
OUT
}

case $cmd in
up) up "$@" ;;
down) down ;;
*) echo "usage: vpnlab.sh up|down NAME [options]" >&2; exit 2 ;;
esac
