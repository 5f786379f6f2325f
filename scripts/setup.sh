#!/usr/bin/env bash
# Installs every Debian package of scripts/packages.txt that is not installed yet, then
# fetches the pinned picture sets of scripts/npm-assets.txt (scripts/fetch-npm-assets.sh).
# Idempotent: when everything is there it only checks and returns.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A line "PACKAGE if-no-command COMMAND" wants the package only where COMMAND is missing.
missing=()
while read -r pkg condition command rest; do
    [[ -z "$pkg" ]] && continue
    if [[ "$condition" == "if-no-command" ]] && command -v "$command" >/dev/null; then
        continue
    fi
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < <(sed -e 's/#.*//' "$here/packages.txt")

if ((${#missing[@]} == 0)); then
    exec bash "$here/fetch-npm-assets.sh"
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run this command as root to install them" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
exec bash "$here/fetch-npm-assets.sh"
