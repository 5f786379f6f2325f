# vpn-servers.sh: VPN servers inside network namespaces, with the development credentials.
# Sourced (not run) by the test network (tests/e2e/vpnlab.sh) and the demo network
# (tools/demo/demo-network.sh); needs bash, iproute2, openvpn, stunnel4, wireguard-go, wg.
#
#   vpnsrv_wait_for SECONDS COMMAND...   runs COMMAND every 0.1 s until it succeeds
#   vpnsrv_start OPTIONS...              starts the servers of one namespace (below)
#   vpnsrv_stop_namespaces OWNER NS...   ends every process in the namespaces (except the
#                                        pid OWNER, may be empty), deletes them and their
#                                        /etc/netns folders; safe on missing namespaces
#
# vpnsrv_start options (all required unless marked):
#   --ns NS --state DIR       the namespace and a folder holding ca.crt, server.crt,
#                             server.key, tls-crypt.key and wg-server.key; the servers'
#                             configurations, pid files and logs are written there
#   --ip ADDRESS              an address of NS where every server listens
#   --user NAME --password P  the one account the OpenVPN servers accept
#   --dns A --dns6 B          the name servers the OpenVPN servers push
#   --default-route           (optional) also push "redirect-gateway def1"
#   --ident NAME              syslog name prefix of the openvpn servers
#   --wg-if IF                WireGuard interface name (unique on the machine: wireguard-go's
#                             control socket /var/run/wireguard/IF.sock is shared)
#   --wg-address CIDR         the WireGuard server's address on IF (e.g. 10.10.0.1/24)
#   --wg-peer KEY --wg-peer-ip CIDR   the one peer's public key and allowed address
# It starts openvpn over UDP (bound to ADDRESS) and over TCP (all addresses) on port 1194
# (tunnel networks 10.8.0.0/24 and 10.9.0.0/24), stunnel on ADDRESS:443 in front of the
# TCP server, and wireguard-go on UDP 55888. Returns non-zero with a message on failure
# (the caller cleans up; logs are STATE/*.log).

vpnsrv_wait_for() {
    local limit=$(($1 * 10)) i
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

vpnsrv_start() {
    local ns="" state="" ip="" user="" password="" dns="" dns6="" default_route=0 ident=""
    local wgif="" wg_address="" wg_peer="" wg_peer_ip=""
    while (($#)); do
        case $1 in
        --ns) ns=$2; shift ;;
        --state) state=$2; shift ;;
        --ip) ip=$2; shift ;;
        --user) user=$2; shift ;;
        --password) password=$2; shift ;;
        --dns) dns=$2; shift ;;
        --dns6) dns6=$2; shift ;;
        --default-route) default_route=1 ;;
        --ident) ident=$2; shift ;;
        --wg-if) wgif=$2; shift ;;
        --wg-address) wg_address=$2; shift ;;
        --wg-peer) wg_peer=$2; shift ;;
        --wg-peer-ip) wg_peer_ip=$2; shift ;;
        *) echo "vpnsrv_start: unknown option $1" >&2; return 2 ;;
        esac
        shift
    done

    printf '%s\n%s\n' "$user" "$password" >"$state/userpass"
    cat >"$state/check-user.sh" <<CHECK
#!/bin/sh
# openvpn passes a file with the user name and the password on two lines.
head -n 2 "\$1" | cmp -s - "$state/userpass"
CHECK
    chmod 0755 "$state/check-user.sh"

    local proto subnet
    for proto in udp tcp; do
        if [[ $proto == udp ]]; then subnet=10.8.0.0; else subnet=10.9.0.0; fi
        cat >"$state/$proto.conf" <<CONF
mode server
tls-server
proto $([[ $proto == udp ]] && echo udp || echo tcp-server)
$([[ $proto == udp ]] && echo "local $ip")
port 1194
dev tun
topology subnet
server $subnet 255.255.255.0
ca $state/ca.crt
cert $state/server.crt
key $state/server.key
dh none
tls-crypt $state/tls-crypt.key
auth SHA256
data-ciphers AES-256-GCM
verify-client-cert none
username-as-common-name
duplicate-cn
script-security 2
auth-user-pass-verify $state/check-user.sh via-file
keepalive 2 10
push "dhcp-option DNS $dns"
push "dhcp-option DNS6 $dns6"
$( ((default_route)) && echo 'push "redirect-gateway def1"')
verb 3
daemon $ident-$proto
writepid $state/openvpn-$proto.pid
log $state/openvpn-$proto.log
CONF
        ip netns exec "$ns" openvpn --config "$state/$proto.conf" \
            || { echo "openvpn $proto did not start in $ns" >&2; return 1; }
    done

    cat >"$state/stunnel.conf" <<CONF
foreground = no
pid = $state/stunnel.pid
output = $state/stunnel.log
[openvpn]
accept = $ip:443
connect = 127.0.0.1:1194
cert = $state/server.crt
key = $state/server.key
CONF
    ip netns exec "$ns" stunnel "$state/stunnel.conf" \
        || { echo "stunnel did not start in $ns" >&2; return 1; }

    local wg_server_pub
    wg_server_pub=$(wg pubkey <"$state/wg-server.key") || { echo "bad wg-server.key" >&2; return 1; }
    echo "$wg_server_pub" >"$state/wg-server.pub"
    (ip netns exec "$ns" setsid wireguard-go -f "$wgif" >"$state/wireguard-go.log" 2>&1 &)

    for proto in udp tcp; do
        vpnsrv_wait_for 10 grep -q "Initialization Sequence Completed" "$state/openvpn-$proto.log" \
            || { echo "openvpn $proto not ready in $ns" >&2; return 1; }
    done
    vpnsrv_wait_for 10 test -s "$state/stunnel.pid" || { echo "stunnel not ready in $ns" >&2; return 1; }
    vpnsrv_wait_for 10 test -S "/var/run/wireguard/$wgif.sock" \
        || { echo "wireguard-go not ready in $ns" >&2; return 1; }
    ip netns exec "$ns" wg set "$wgif" listen-port 55888 private-key "$state/wg-server.key" \
        peer "$wg_peer" allowed-ips "$wg_peer_ip" || { echo "wg set failed in $ns" >&2; return 1; }
    ip -n "$ns" addr add "$wg_address" dev "$wgif" && ip -n "$ns" link set "$wgif" up \
        || { echo "wg address failed in $ns" >&2; return 1; }
}

vpnsrv_stop_namespaces() {
    local owner=$1 ns pid round left
    shift
    for round in TERM KILL; do
        for ns in "$@"; do
            [[ -e /run/netns/$ns ]] || continue
            for pid in $(ip netns pids "$ns" 2>/dev/null); do
                [[ -n "$owner" && "$pid" == "$owner" ]] && continue
                kill -s "$round" "$pid" 2>/dev/null
            done
        done
        # Give the programs a moment to remove their routes, sockets and files.
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            left=0
            for ns in "$@"; do
                [[ -e /run/netns/$ns ]] || continue
                for pid in $(ip netns pids "$ns" 2>/dev/null); do
                    [[ -n "$owner" && "$pid" == "$owner" ]] && continue
                    left=1
                done
            done
            ((left)) || break
            sleep 0.2
        done
    done
    for ns in "$@"; do
        [[ -e /run/netns/$ns ]] && ip netns del "$ns" 2>/dev/null
        rm -rf "/etc/netns/$ns"
    done
    return 0
}
