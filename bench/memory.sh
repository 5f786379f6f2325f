#!/usr/bin/env bash
# Idle resident memory of the whole program: the real build/app program with its main window
# shown, a server list of 1,000 servers loaded from the development backend, then 30 s idle.
# Goal: at most 125 MB. Prints the resident memory (VmRSS) at the end of the idle time and
# its highest value during it.
#
# Runs as root in a private network namespace with only the loopback interface, so that
# nothing leaves the machine and the backend can take the program's configured port: the
# backend (a copy of the build's development CA), vpn-service on a free port, and the
# program on a virtual display (Xvfb) with trayer as its tray. The 1,000 servers have
# loopback addresses (127.1.x.y), so the latency measurement gets answers.
#
# On Xvfb, Qt Quick draws through Mesa's software OpenGL (llvmpipe), whose code and buffers
# count in the figure; QT_QUICK_BACKEND=software (inherited by the program) measures the
# program with Qt Quick's own software renderer instead. About 90 MB of the OpenGL figure is
# Mesa's: "gl-libs" (about 66 MB, file pages of libLLVM and the driver; loading libLLVM alone
# makes 42 MB resident, and Debian 12's GPU drivers are the same file, linked to libLLVM)
# and about 20 MB of heap (llvmpipe's compiled shaders, its copies of textures such as the
# text's glyph caches, the context). Most of "qt-libs" and "other-libs" are clean file pages
# that every Qt program on the machine shares.
#
# Several runs (a fresh program and settings each) give the median and the spread, and each
# run's memory is split by kind (bench/memory_breakdown.py: heap, malloc arenas, thread
# stacks, Mesa/LLVM libraries, Qt libraries, fonts, shared memory...). Variants compare
# settings in one session, run in alternating order: each is "NAME:VAR=VALUE VAR=VALUE"
# (environment of the program; VARNEL_MEMORY_PROGRAM=PATH runs another binary of the same
# application folder; VARNEL_MEMORY_WRAPPER=heaptrack runs it under heaptrack, whose file
# lands in the current folder). The first variant's median decides the exit code.
#
# Usage: bench/memory.sh [build-dir] [idle-seconds] [runs] [variant...]
#   e.g. bench/memory.sh build 30 5 default: basic:QSG_RENDER_LOOP=basic
# Needs the targets: varnelvpn varnel_app_folder killswitch dns vpn-service openvpn-launcher
# stunnel-launcher (the whole application folder)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
idle=${2:-30}
runs=${3:-5}
shift $(($# < 3 ? $# : 3))
variants=("$@")
((${#variants[@]})) || variants=("default:")
goal_kb=$((125 * 1024))

if [[ "${VARNEL_MEMORY_NAMESPACE:-}" != 1 ]]; then
    if [[ $(id -u) != 0 ]]; then
        echo "memory: needs root (private network namespace)" >&2
        exit 2
    fi
    exec unshare --net env VARNEL_MEMORY_NAMESPACE=1 bash "${BASH_SOURCE[0]}" "$build" "$idle" \
        "$runs" "${variants[@]}"
fi
ip link set lo up

program=$build/app/varnelvpn
for file in "$program" "$build/app/vpn-service" "$build/app/killswitch" "$build/app/dns" \
    "$build/app/wireguard/bin/wireguard-service" "$build/app/openvpn/bin/openvpn" \
    "$build/app/stunnel/bin/stunnel" "$build/dev-backend/dev-ca.pem"; do
    [[ -e "$file" ]] || { echo "memory: $file is missing (build it first)" >&2; exit 2; }
done

work=$(mktemp -d /tmp/varnel-memory.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The feed: 1,000 visible servers in 50 countries.
python3 - "$work/feed.xml" <<'PY'
import sys
countries = ["DE", "NL", "US", "JP", "FR", "GB", "SE", "NO", "FI", "DK", "PL", "CZ", "AT",
             "CH", "IT", "ES", "PT", "IE", "BE", "LU", "CA", "MX", "BR", "AR", "CL", "AU",
             "NZ", "SG", "HK", "TW", "KR", "IN", "TH", "MY", "ID", "PH", "VN", "TR", "IL",
             "AE", "ZA", "EG", "RO", "BG", "HU", "SK", "SI", "HR", "GR", "UA"]
lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<serverinfo>"]
for i in range(1000):
    country = countries[i % len(countries)]
    lines.append('  <server visible="1" status="1" cpu="%.2f" capacity="100" ip="127.1.%d.%d" '
                 'name="%s%d.bench.varnel.example" city="City %d" country="%s"/>'
                 % (1 + (i * 7) % 90, i // 250, i % 250 + 1, country.lower(), i, i % 97, country))
lines.append("</serverinfo>")
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY

mkdir -p "$work/backend" "$work/home/.config" "$work/data"
mkdir -m 700 "$work/runtime"
cp "$build"/dev-backend/dev-ca.* "$build"/dev-backend/server.* "$work/backend/"
python3 "$root/tools/backend/devbackend.py" --dir "$work/backend" --port 18443 \
    --feed "$work/feed.xml" >"$work/backend.out" 2>&1 &
pids+=($!)

service_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
printf '# benchmark configuration: everything comes from the command line\n' >"$work/service.conf"
"$build/app/vpn-service" --config "$work/service.conf" --app-dir "$build/app" \
    --data-dir "$work/data" --port "$service_port" >"$work/service.out" 2>&1 &
pids+=($!)

for _ in $(seq 100); do
    grep -q "listening on" "$work/backend.out" 2>/dev/null && break
    sleep 0.1
done
grep -q "listening on 127.0.0.1:18443" "$work/backend.out" ||
    { echo "memory: the backend did not start" >&2; cat "$work/backend.out" >&2; exit 1; }

# The program itself, measured from inside the virtual display's session.
cat >"$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 idle=$2 log=$3
# VARNEL_MEMORY_WRAPPER (e.g. heaptrack) runs the program under a tool; pid is the program's.
if [[ -n "${VARNEL_MEMORY_WRAPPER:-}" ]]; then
    $VARNEL_MEMORY_WRAPPER "$program" >"$log.stdout" 2>&1 &
    wrapper=$!
    pid=
    for _ in $(seq 100); do
        for candidate in $(cat /proc/"$wrapper"/task/*/children 2>/dev/null); do
            [[ "$(cat "/proc/$candidate/comm" 2>/dev/null)" == "$(basename "$program")" ]] &&
                pid=$candidate
        done
        [[ -n "$pid" ]] && break
        sleep 0.1
    done
    [[ -n "$pid" ]] || { echo "the program did not start under the wrapper" >&2; exit 1; }
else
    "$program" >"$log.stdout" 2>&1 &
    pid=$!
    wrapper=$pid
fi
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
logfile() { find "$HOME/.local/share" -name '*-app.log' 2>/dev/null | head -1 || true; }
# Started: the server list has arrived; the latency measurement of it follows.
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
    f=$(logfile)
    if [[ -n "$f" ]] && grep -q "Application: Server list: " "$f"; then break; fi
    sleep 0.1
done
sleep 5
max=0
for _ in $(seq "$idle"); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
    value=$(rss)
    ((value > max)) && max=$value
    sleep 1
done
last=$(rss)
echo "$last $max" >"$log"
cp "/proc/$pid/smaps" "$log.smaps"
# VARNEL_MEMORY_TRIM_PROBE=1: what glibc's malloc_trim() would give back now (through gdb).
if [[ "${VARNEL_MEMORY_TRIM_PROBE:-}" == 1 ]]; then
    gdb -p "$pid" -batch -ex 'call (int) malloc_trim(0)' >/dev/null 2>&1 || true
    sleep 1
    rss >"$log.trimmed"
fi
ls "/proc/$pid/task" | wc -l >"$log.threads"
kill -TERM "$pid"
wait "$wrapper" || true
INNER

# One run: a fresh home (settings, log) and display; writes $work/run.N (memory_breakdown.py).
run_once() { # NUMBER VARIANT
    local number=$1 name=${2%%:*} assignments=${2#*:} status=0 home=$work/home.$1
    local -a extra=()
    read -r -a extra <<<"$assignments"
    local program_path=$program
    for assignment in "${extra[@]}"; do
        [[ "$assignment" == VARNEL_MEMORY_PROGRAM=* ]] && program_path=${assignment#*=}
    done
    mkdir -p "$home/.config"
    local attempt
    for attempt in 1 2 3; do # a busy machine sometimes starts the virtual display's tray late
        status=0
        env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
            VARNEL_SERVICE_PORT="$service_port" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
            DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "${extra[@]}" \
            xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
            "$root/scripts/with-tray.sh" bash "$work/measure.sh" "$program_path" "$idle" \
            "$work/result.$number" || status=$?
        ((status == 0)) && break
        echo "memory: run $number ($name), attempt $attempt failed ($status)" >&2
        rm -rf "$home" && mkdir -p "$home/.config"
    done
    local applog
    applog=$(find "$home/.local/share" -name '*-app.log' 2>/dev/null | head -1 || true)
    if ((status != 0)) || [[ ! -s "$work/result.$number" ]]; then
        echo "memory: run $number ($name) failed ($status)" >&2
        cat "$work/result.$number.stdout" >&2 2>/dev/null || true
        [[ -n "$applog" ]] && tail -20 "$applog" >&2
        exit 1
    fi
    if ((number == 0)); then
        echo "memory: $(grep -c "bench.varnel.example" "$work/feed.xml") servers in the feed;" \
            "program log: $(grep -c . "$applog") lines"
        grep -E "critical" "$applog" | head -5 || true
        grep -E "Application: (Server list|Recommended servers)" "$applog" || true
        if grep -q "No main QML file" "$applog"; then
            echo "memory: NOTE: this build has no main QML file, the figure is without the window"
        fi
    fi
    local last max
    read -r last max <"$work/result.$number"
    {
        echo "variant $name"
        echo "rss $last"
        echo "max $max"
        echo "threads $(cat "$work/result.$number.threads")"
        [[ -s "$work/result.$number.trimmed" ]] && echo "trimmed $(cat "$work/result.$number.trimmed")"
        python3 "$root/bench/memory_breakdown.py" split "$work/result.$number.smaps" \
            "$program_path"
    } >"$work/run.$number"
    awk -v n="$number" -v name="$name" -v kb="$last" \
        'BEGIN { printf "memory: run %d %-12s %.1f MB\n", n, name, kb / 1024 }'
    if [[ -n "${VARNEL_MEMORY_KEEP:-}" ]]; then
        mkdir -p "$VARNEL_MEMORY_KEEP"
        cp "$work/result.$number.smaps" "$VARNEL_MEMORY_KEEP/smaps.$number.$name"
    fi
    rm -rf "$home"
}

# Alternating order: variant i of round r runs at position (i + r) modulo the count.
number=0
count=${#variants[@]}
for ((round = 0; round < runs; round++)); do
    for ((i = 0; i < count; i++)); do
        run_once "$number" "${variants[$(((i + round) % count))]}"
        number=$((number + 1))
    done
done

python3 "$root/bench/memory_breakdown.py" summary "$work"/run.*
first=${variants[0]%%:*}
median=$(python3 "$root/bench/memory_breakdown.py" median "$first" "$work"/run.*)
awk -v idle="$idle" -v median="$median" -v goal=$((goal_kb / 1024)) -v name="$first" 'BEGIN {
    printf "memory: idle resident memory after %d s (%s, median): %.1f MB, goal %d MB\n",
        idle, name, median / 1024, goal }'
((median <= goal_kb))
