#!/usr/bin/env bash
# demo-network.sh: the local demo network of the run command (scripts/run.sh), as root.
#
#   demo-network.sh up BUILD_DIR [--owner PID]
#   demo-network.sh down
#
# "up" first removes whatever an earlier run left, then builds, in network namespaces of
# their own (nothing of the machine's network, firewall or resolver is touched):
#   vdemo-net  "the internet": a router joining everything, the development backend
#              (tools/backend/devbackend.py) on API_IP:18443 with the server feed of the
#              demo servers and a GeoIP answer by caller address, and a web page on WEB_IP:80
#              (index.html and a file for traffic, traffic.bin);
#   vdemo-sN   one VPN server each (tools/demo/vpn-servers.sh: OpenVPN UDP and TCP, Stealth
#              on TCP 443, WireGuard on UDP 55888, the development credentials of BUILD_DIR
#              and the demo account of BUILD_DIR/dev-backend/users.json), reached at its
#              public address 203.0.113.N; it answers ping after its round-trip time
#              (tools/demo/delayed-ping.py: this kernel has no netem queueing discipline,
#              so the delay is that of ping, which is what the latency measurement, the
#              recommended servers and the best server of a country use); the OpenVPN
#              ports the client may choose are all forwarded to 1194; what the tunnel carries leaves with the server's public
#              address, so the backend's GeoIP answer through a tunnel names that server's
#              country. Two servers are special: London never answers ping, Paris refuses
#              every port but TCP 8080;
#   vdemo-cli  the client: home address 192.0.2.2 behind the router, its own resolv.conf
#              (/etc/netns/vdemo-cli/resolv.conf, seen through "ip netns exec"), and on its
#              loopback 127.0.0.1:18443 a relay to the backend (where the default build's API
#              and internet-check addresses point), so API requests take the client's route:
#              through the tunnel when there is one.
# It prints KEY=VALUE lines: CLIENT_NS STATE_DIR API_IP WEB_IP HOME_IP SERVERS (the public
# addresses, fastest first) SILENT_SERVER ONE_PORT_SERVER ONE_PORT and one line
# SERVER_N=ADDRESS|COUNTRY|CITY|DELAY_MS per server.
# With --owner PID a watcher removes the network as soon as PID is gone.
# "down" ends every process in the demo namespaces and deletes them and the state folder
# (/run/varnel-demo); safe to call at any time.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/vpn-servers.sh"
root=$(cd "$here/../.." && pwd)

state=/run/varnel-demo
net=vdemo-net
cli=vdemo-cli
api_ip=198.51.100.10
web_ip=198.51.100.80
pushed_dns=198.51.100.53
home_ip=192.0.2.2
router_ip=192.0.2.1
one_port=8080

# The servers: number|country|city|round-trip time of ping in ms|kind
# (kind: normal, no-ping = never answers ping, one-port = every port closed but TCP 8080).
servers=(
    "1|DE|Berlin|12|normal"
    "2|DE|Frankfurt|22|normal"
    "3|NL|Amsterdam|32|normal"
    "4|GB|London|40|no-ping"
    "5|FR|Paris|48|one-port"
    "6|US|New York|90|normal"
    "7|US|Chicago|110|normal"
    "8|JP|Tokyo|180|normal"
)
# Where the client's own (home) address is placed by GeoIP.
home_country=PL
home_city=Warsaw

server_ip() { echo "203.0.113.$((10 + $1))"; }

# Start-up phases with their times, in STATE/startup.log.
phase() { echo "$(date +%s.%N) $*" >>"$state/startup.log"; }

demo_namespaces() {
    local ns
    for ns in /run/netns/vdemo-*; do
        [[ -e $ns ]] && echo "${ns##*/}"
    done
}

down() {
    if [[ -f $state/watcher.pid && "${DEMO_FROM_WATCHER:-}" != 1 ]]; then
        kill "$(cat "$state/watcher.pid")" 2>/dev/null
    fi
    # shellcheck disable=SC2046
    vpnsrv_stop_namespaces "" $(demo_namespaces)
    rm -f /var/run/wireguard/vdemo-w*.sock
    # The program data folder, when the demo's client made it (tools/demo/demo-client.sh).
    [[ -f $state/created-program-data ]] && rmdir "/var/log/Varnel VPN" 2>/dev/null
    rm -rf "$state"
    return 0
}

fail() {
    echo "demo-network: $*" >&2
    local f
    for f in "$state"/*.log "$state"/s*/*.log; do
        [[ -f $f ]] || continue
        echo "--- ${f#"$state"/}" >&2
        tail -n 10 "$f" >&2
    done
    down
    exit 1
}

# Firewall and address translation of server N (inside its namespace).
server_rules() {
    local ip=$1 kind=$2 rules
    rules="table ip demo_nat {
    chain prerouting { type nat hook prerouting priority dstnat;"
    if [[ $kind == one-port ]]; then
        rules+="
        ip daddr $ip tcp dport $one_port dnat to $ip:1194"
    else
        rules+="
        ip daddr $ip udp dport { 88, 123, 443, 1289 } dnat to $ip:1194
        ip daddr $ip tcp dport { 20, 21, 23, 25, 110, 143, 1239, 1289, 3389, 8080 } dnat to $ip:1194"
    fi
    rules+="
    }
    chain postrouting { type nat hook postrouting priority srcnat;
        oifname \"eth0\" ip saddr { 10.8.0.0/24, 10.9.0.0/24, 10.66.66.0/24 } snat to $ip
    }
}
table inet demo_filter {
    chain input { type filter hook input priority filter;"
    [[ $kind == one-port ]] && rules+="
        ip daddr $ip ct status dnat accept
        ip daddr $ip meta l4proto tcp reject with tcp reset
        ip daddr $ip meta l4proto udp reject"
    rules+="
    }
}"
    echo "$rules"
}

# The namespaces and links of the whole network: one "ip -batch" run a namespace, since
# starting programs is what takes the time on a busy machine.
network_up() {
    local entry n country city delay kind ip
    {
        echo "netns add $net"
        echo "netns add $cli"
        echo "link add vdemo-c netns $net type veth peer name eth0 netns $cli"
        for entry in "${servers[@]}"; do
            IFS='|' read -r n country city delay kind <<<"$entry"
            echo "netns add vdemo-s$n"
            echo "link add vdemo-s$n netns $net type veth peer name eth0 netns vdemo-s$n"
        done
    } | ip -batch - || return 1
    {
        echo "link set lo up"
        for ip in $api_ip $web_ip $pushed_dns; do
            echo "addr add $ip/32 dev lo"
        done
        echo "addr add $router_ip/24 dev vdemo-c"
        echo "link set vdemo-c up"
        for entry in "${servers[@]}"; do
            IFS='|' read -r n country city delay kind <<<"$entry"
            echo "addr add 10.255.$n.1/30 dev vdemo-s$n"
            echo "link set vdemo-s$n up"
            echo "route add $(server_ip "$n")/32 via 10.255.$n.2"
        done
    } | ip -n "$net" -batch - || return 1
    printf '%s\n' "link set lo up" "addr add $home_ip/24 dev eth0" "link set eth0 up" \
        "route add default via $router_ip" | ip -n "$cli" -batch - || return 1
    ip netns exec "$net" sysctl -qw net.ipv4.ip_forward=1
}

# Starts server N in its namespace; run in the background, leaves STATE/sN/ready or fails.
server_up() {
    local n=$1 country=$2 city=$3 delay=$4 kind=$5 build=$6 wg_peer=$7 wg_ip=$8
    local ns=vdemo-s$n ip dir=$state/s$n
    ip=$(server_ip "$n")
    mkdir -m 0700 "$dir" || return 1
    cp "$build"/dev-credentials/{ca.crt,server.crt,server.key,tls-crypt.key,wg-server.key} "$dir/" || return 1
    printf '%s\n' "link set lo up" "link set eth0 up" "addr add 10.255.$n.2/30 dev eth0" \
        "addr add $ip/32 dev lo" "route add default via 10.255.$n.1" | ip -n "$ns" -batch - || return 1
    # Ping is answered by delayed-ping.py, after the server's delay (or never).
    ip netns exec "$ns" sysctl -qw net.ipv4.ip_forward=1 net.ipv4.icmp_echo_ignore_all=1 || return 1
    server_rules "$ip" "$kind" | ip netns exec "$ns" nft -f - || return 1
    local user password
    user=$(sed -n 1p "$state/account") password=$(sed -n 2p "$state/account")
    phase "server $n network"
    vpnsrv_start --ns "$ns" --state "$dir" --ip "$ip" --user "$user" --password "$password" \
        --dns $pushed_dns --dns6 fd00:53::53 --default-route --ident "varnel-demo-s$n" \
        --wg-if "vdemo-w$n" --wg-address "${wg_ip%.*}.1/24" --wg-peer "$wg_peer" \
        --wg-peer-ip "$wg_ip/32" >"$dir/start.log" 2>&1 || return 1
    touch "$dir/ready"
    phase "server $n"
}

# The demo account of the backend: user name, password, WireGuard public key and address.
read_account() {
    python3 - "$1/dev-backend/users.json" <<'PY'
import json, sys
users = json.load(open(sys.argv[1]))
user = users["demo"]
print("demo")
print(user["password"])
print(user["wg_private_key"])
print(user["wg_ip"])
PY
}

write_feed_and_geoip() {
    local entry n country city delay kind ip cpu
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<!-- The demo network'"'"'s servers (tools/demo/demo-network.sh). -->'
        echo '<serverinfo>'
        for entry in "${servers[@]}"; do
            IFS='|' read -r n country city delay kind <<<"$entry"
            ip=$(server_ip "$n")
            cpu=$(((n * 37) % 60 + 5))
            printf '  <server visible="1" status="1" cpu="%d.00" capacity="100" ip="%s" name="%s%d.demo.varnel.example" city="%s" country="%s"/>\n' \
                "$cpu" "$ip" "${country,,}" "$n" "$city" "$country"
        done
        echo '</serverinfo>'
    } >"$state/serverinfo.xml"
    {
        printf '{\n  "%s": {"iso_code": "%s", "city": "%s", "name": "home"}' "$home_ip" "$home_country" "$home_city"
        for entry in "${servers[@]}"; do
            IFS='|' read -r n country city delay kind <<<"$entry"
            printf ',\n  "%s": {"iso_code": "%s", "city": "%s", "name": "demo server %d"}' \
                "$(server_ip "$n")" "$country" "$city" "$n"
        done
        printf '\n}\n'
    } >"$state/geoip-map.json"
}

up() {
    local build=${1:-} owner=""
    shift
    while (($#)); do
        case $1 in
        --owner) owner=$2; shift ;;
        *) echo "demo-network: unknown option $1" >&2; exit 2 ;;
        esac
        shift
    done
    local f
    for f in dev-credentials/ca.crt dev-credentials/wg-server.key dev-backend/users.json dev-backend/dev-ca.pem; do
        [[ -r $build/$f ]] || { echo "demo-network: missing $build/$f (build first)" >&2; exit 2; }
    done
    down
    mkdir -m 0700 -p "$state" || fail "cannot create $state"
    phase start

    local account wg_private wg_peer wg_ip
    account=$(read_account "$build") || fail "cannot read the demo account"
    head -n 2 <<<"$account" >"$state/account"
    wg_private=$(sed -n 3p <<<"$account") wg_ip=$(sed -n 4p <<<"$account")
    wg_peer=$(wg pubkey <<<"$wg_private") || fail "the demo account's WireGuard key is not valid"

    network_up || fail "the network's namespaces and links"
    phase network
    mkdir -p "/etc/netns/$cli" && echo "nameserver $router_ip" >"/etc/netns/$cli/resolv.conf" || fail "resolv.conf"

    local entry n country city delay kind pids=()
    local answering=()
    for entry in "${servers[@]}"; do
        IFS='|' read -r n country city delay kind <<<"$entry"
        [[ $kind == no-ping ]] || answering+=("vdemo-s$n=$(server_ip "$n")=$delay")
    done
    (ip netns exec "$net" setsid python3 "$here/delayed-ping.py" "${answering[@]}" \
        >"$state/ping.log" 2>&1 &)
    for entry in "${servers[@]}"; do
        IFS='|' read -r n country city delay kind <<<"$entry"
        server_up "$n" "$country" "$city" "$delay" "$kind" "$build" "$wg_peer" "$wg_ip" &
        pids+=($!)
    done

    write_feed_and_geoip
    mkdir -p "$state/www"
    cat >"$state/www/index.html" <<'HTML'
<!DOCTYPE html>
<html><head><title>Varnel VPN demo</title></head>
<body><h1>Varnel VPN demo network</h1><p>This page is served inside the demo network.</p></body></html>
HTML
    head -c 4M /dev/urandom >"$state/www/traffic.bin"
    (ip netns exec "$net" setsid python3 "$root/tools/backend/devbackend.py" --dir "$build/dev-backend" \
        --listen $api_ip --port 18443 --feed "$state/serverinfo.xml" \
        --geoip-map "$state/geoip-map.json" >"$state/backend.out" 2>"$state/backend.log" &)
    (ip netns exec "$net" setsid python3 -m http.server --bind $web_ip --directory "$state/www" 80 \
        >"$state/web.log" 2>&1 &)
    (ip netns exec "$cli" setsid socat TCP-LISTEN:18443,bind=127.0.0.1,reuseaddr,fork \
        TCP:$api_ip:18443 >"$state/relay.log" 2>&1 &)

    local pid status=0
    for pid in "${pids[@]}"; do
        wait "$pid" || status=1
    done
    ((status == 0)) || fail "a demo server did not start"
    phase servers
    vpnsrv_wait_for 10 grep -q "^listening on" "$state/backend.out" || fail "the backend did not start"
    phase backend
    vpnsrv_wait_for 10 ip netns exec "$cli" curl -sf --cacert "$build/dev-backend/dev-ca.pem" \
        https://127.0.0.1:18443/ || fail "the backend is not reachable from the client"
    vpnsrv_wait_for 10 ip netns exec "$cli" curl -sf "http://$web_ip/" || fail "the web page is not reachable"
    vpnsrv_wait_for 10 ip netns exec "$cli" ping -c1 -W1 "$(server_ip 1)" || fail "no answer to ping"
    phase ready

    if [[ -n "$owner" ]]; then
        (DEMO_FROM_WATCHER=1 setsid bash -c \
            "while kill -0 $owner 2>/dev/null && [[ -d '$state' ]]; do sleep 1; done; [[ -d '$state' ]] && exec '$here/demo-network.sh' down" \
            </dev/null >/dev/null 2>&1 & echo $! >"$state/watcher.pid")
    fi

    local fastest=()
    for entry in "${servers[@]}"; do
        IFS='|' read -r n country city delay kind <<<"$entry"
        [[ $kind == normal ]] && fastest+=("$(server_ip "$n")")
    done
    cat <<OUT
CLIENT_NS=$cli
STATE_DIR=$state
API_IP=$api_ip
WEB_IP=$web_ip
HOME_IP=$home_ip
HOME_COUNTRY=$home_country
SERVERS=${fastest[*]}
SILENT_SERVER=$(server_ip 4)
ONE_PORT_SERVER=$(server_ip 5)
ONE_PORT=$one_port
OUT
    for entry in "${servers[@]}"; do
        IFS='|' read -r n country city delay kind <<<"$entry"
        echo "SERVER_$n=$(server_ip "$n")|$country|$city|$delay"
    done
}

case ${1:-} in
up) shift; up "$@" ;;
down) down ;;
*) echo "usage: demo-network.sh up BUILD_DIR [--owner PID] | down" >&2; exit 2 ;;
esac
