#!/usr/bin/env bash
# The Debian package end to end, as root: build it from the test build directory, check
# it with lintian, install it with dpkg -i, check the installed files' owners and modes,
# run the probe from the installed application folder (start checks; one connection
# through the test network with the installed vpn-service started as its unit starts
# it), purge it and check that nothing of it is left but the system group.
# Whatever happens, the trap puts the machine back as it was.
#   package-test.sh BUILD_DIR PROBE
# Exit code 77 (skipped) when not root, except under CI=true.
set -euo pipefail
build_dir=$1
probe=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
pkg=varnelvpn
appdir=/usr/lib/$pkg
datadir="/var/log/Varnel VPN"
unit=/lib/systemd/system/$pkg.service

if [[ $(id -u) -ne 0 ]]; then
    if [[ "${CI:-}" == "true" ]]; then
        echo "FAIL: this test needs root, and CI=true runs as root"
        exit 1
    fi
    echo "SKIP: needs root (installs and purges the package); run as root"
    exit 77
fi
# The package ships release programs. A sanitizer build's programs need the sanitizer
# runtime, and its leak checker ends the probe with an error for what the X, GL and font
# libraries keep until exit: what this test would judge is not the package users get.
# The plain test command (scripts/test.sh) runs it on the release build.
if grep -q '^VARNEL_SANITIZE:BOOL=ON$' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    echo "SKIP: $build_dir is a sanitizer build (VARNEL_SANITIZE=ON); the package is tested from the release build"
    exit 77
fi
# What the machine had before, kept in the build directory so that a run that was killed
# (where no trap runs) is undone by the next one.
state=$build_dir/package-test.state
saved=$build_dir/package-test-saved
is_installed() {
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'installed\|config-files\|half'
}
restore() {
    rm -f "$appdir/package-probe"
    if is_installed; then
        echo "restore: purging $pkg"
        dpkg --purge "$pkg" >/dev/null 2>&1 || true
    fi
    rm -rf "$datadir"
    if [[ -e "$saved/data" ]]; then
        mv "$saved/data" "$datadir"
    fi
    if [[ "${group_existed:-true}" == false ]] && getent group "$pkg" >/dev/null; then
        delgroup --system --quiet "$pkg" >/dev/null 2>&1 || groupdel "$pkg" || true
    fi
    rm -rf "$saved" "$state"
}
if [[ -f "$state" ]]; then
    echo "undoing an interrupted earlier run"
    # shellcheck disable=SC1090
    source "$state"
    restore
fi
if is_installed; then
    echo "FAIL: $pkg is already installed on this machine; the test would replace it"
    exit 1
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d /tmp/varnel-package-test.XXXXXX)
group_existed=false
getent group "$pkg" >/dev/null && group_existed=true
echo "group_existed=$group_existed" >"$state"
mkdir -p "$saved"
if [[ -e "$datadir" ]]; then
    mv "$datadir" "$saved/data"
fi

cleanup() {
    local rc=$?
    restore
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

snapshot() {
    find /etc /usr /lib /var /opt -xdev -iname "*$pkg*" -not -path '/var/lib/dpkg/*' \
        -not -path '/var/cache/*' 2>/dev/null | sort
}

# 1. Build and lint.
started=$SECONDS
# The detached debug symbols are not part of what is tested here.
deb=$(DEB_BUILD_OPTIONS=noddebs bash "$root/scripts/package.sh" "$build_dir" | tail -n 1)
[[ -f "$deb" ]] || { echo "FAIL: no package built"; exit 1; }
echo "built $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB in $((SECONDS - started)) s"
dpkg-deb -f "$deb" Depends | sed 's/^/  Depends: /'
started=$SECONDS
lintian_ok=true
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || lintian_ok=false
echo "lintian ($((SECONDS - started)) s):"
grep -v 'running with root privileges' "$work/lintian" | sed 's/^/  /' || true
$lintian_ok || fail "lintian reports errors or warnings"

# 2. Install (dependencies come from scripts/packages.txt; no network).
snapshot >"$work/before"
if ! dpkg -i "$deb" >"$work/dpkg-install" 2>&1; then
    cat "$work/dpkg-install"
    echo "FAIL: dpkg -i failed (are the packages of scripts/packages.txt installed?)"
    exit 1
fi

# 3. Owners and modes.
expect() { # path type owner:group mode
    local path=$1 type=$2 owner=${3:-} mode=${4:-} actual
    if [[ "$type" == link ]]; then
        [[ -L "$path" ]] || { fail "$path is not a symbolic link"; return; }
        return
    fi
    if [[ -L "$path" ]]; then fail "$path is a symbolic link"; return; fi
    [[ "$type" == dir && -d "$path" || "$type" == file && -f "$path" ]] ||
        { fail "$path is not a $type"; return; }
    actual=$(stat -c '%U:%G %a' "$path")
    [[ "$actual" == "$owner $mode" ]] || fail "$path is $actual, expected $owner $mode"
}
expect "$appdir" dir root:root 755
for program in "$pkg" vpn-service killswitch dns openvpn/bin/openvpn stunnel/bin/stunnel \
    wireguard/bin/wireguard-service; do
    expect "$appdir/$program" file root:root 755
done
for dir in openvpn openvpn/bin stunnel stunnel/bin wireguard wireguard/bin; do
    expect "$appdir/$dir" dir root:root 755
done
expect "$appdir/libvarnelcore.so" file root:root 644
expect "$appdir/$pkg.desktop" file root:root 644
expect "$appdir/components.xml" file root:root 644
for mode in lightmode darkmode; do
    for picture in horizontal-logo menu-horizontal-logo background welcome threat-logo \
        threat-background login about; do
        expect "$appdir/theme/resources/icons/n/$mode/$picture.png" file root:root 644
    done
done
expect "/usr/bin/$pkg" link
[[ "$(readlink -f "/usr/bin/$pkg")" == "$appdir/$pkg" ]] || fail "/usr/bin/$pkg does not lead to $appdir/$pkg"
expect "/etc/$pkg" dir root:root 755
expect "/etc/$pkg/vpn-service.conf" file root:root 644
grep -qx "/etc/$pkg/vpn-service.conf" /var/lib/dpkg/info/$pkg.conffiles ||
    fail "the service configuration is not a conffile"
expect "$unit" file root:root 644
expect "$datadir" dir root:root 755
expect "/usr/share/applications/$pkg.desktop" file root:root 644
expect "/usr/share/icons/hicolor/scalable/apps/$pkg.svg" file root:root 644
for size in 16 22 24 32 48 64 128 256 512; do
    expect "/usr/share/icons/hicolor/${size}x${size}/apps/$pkg.png" file root:root 644
done
metainfo=$(ls /usr/share/metainfo/*.metainfo.xml 2>/dev/null | xargs -r grep -l "$pkg.desktop" || true)
[[ -n "$metainfo" ]] || fail "no AppStream metadata names $pkg.desktop"
# Nothing the package installed may be writable by anyone but root.
while IFS= read -r path; do
    [[ -e "$path" && ! -L "$path" ]] || continue
    read -r owner perm < <(stat -c '%U %a' "$path")
    [[ "$owner" == root ]] || fail "$path belongs to $owner"
    ((8#$perm & 8#022)) && fail "$path is writable by group or others ($perm)"
done < <(dpkg -L "$pkg")
gid=$(getent group "$pkg" | cut -d: -f3)
[[ -n "$gid" && "$gid" -lt 1000 ]] || fail "no system group $pkg (gid '${gid}')"
wants=/etc/systemd/system/multi-user.target.wants/$pkg.service
[[ "$(readlink "$wants" || true)" == "$unit" ]] || fail "the unit is not enabled ($wants)"
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[[ "$exec_start" == "$appdir/vpn-service --config /etc/$pkg/vpn-service.conf" ]] ||
    fail "unexpected ExecStart: $exec_start"
command -v desktop-file-validate >/dev/null &&
    { desktop-file-validate "/usr/share/applications/$pkg.desktop" || fail "desktop entry invalid"; }
command -v appstreamcli >/dev/null && [[ -n "$metainfo" ]] &&
    { appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream" 2>&1 ||
        { cat "$work/appstream"; fail "AppStream metadata invalid"; }; }

# 4. The launchers run the system's programs.
openvpn_version=$("$appdir/openvpn/bin/openvpn" --version 2>&1 || true)
[[ "$openvpn_version" == "OpenVPN 2."* ]] || fail "the openvpn launcher does not run openvpn"
stunnel_version=$("$appdir/stunnel/bin/stunnel" -version 2>&1 || true)
[[ "$stunnel_version" == *"stunnel 5."* ]] || fail "the stunnel launcher does not run stunnel"

# 5. The probe, from the installed application folder, on a virtual display with a tray.
install -m 0755 "$probe" "$appdir/package-probe"
install -d -m 0700 "$work/runtime" "$work/home"
version=$(dpkg-query -W -f='${Version}' "$pkg")
# A home of its own: nothing the probe writes stays on the machine.
if ! VARNEL_SERVICE_COMMAND=$exec_start VARNEL_PACKAGE_VERSION=$version HOME=$work/home \
    XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
        trayer --edge top --align right --widthtype request --height 32 --SetDockType true &
        tray=$!
        QT_QPA_PLATFORM=xcb "$@"
        rc=$?
        kill "$tray" 2>/dev/null
        exit $rc' probe "$appdir/package-probe"; then
    fail "the probe failed"
fi
rm -f "$appdir/package-probe"

# 6. Purge: only the system group stays.
dpkg -L "$pkg" >"$work/files"
dpkg --purge "$pkg" >"$work/dpkg-purge" 2>&1 || { cat "$work/dpkg-purge"; fail "dpkg --purge failed"; }
while IFS= read -r path; do
    [[ -d "$path" ]] && continue # folders shared with other packages (also /lib -> usr/lib)
    [[ -e "$path" || -L "$path" ]] && fail "left after purge: $path"
done <"$work/files"
for path in "$appdir" "/etc/$pkg" "$datadir" "$wants" \
    "/var/lib/systemd/deb-systemd-helper-enabled/$pkg.service.dsh-also"; do
    [[ -e "$path" || -L "$path" ]] && fail "left after purge: $path"
done
snapshot >"$work/after"
if ! diff "$work/before" "$work/after"; then
    fail "the file system differs from before the installation (above)"
fi
getent group "$pkg" >/dev/null || fail "the system group $pkg went with the purge"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package installed, connected and purged cleanly"
