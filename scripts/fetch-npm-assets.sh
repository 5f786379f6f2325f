#!/usr/bin/env bash
# Fetches the pinned picture sets of scripts/npm-assets.txt from the npm registry with
# `npm pack` into a cache folder and checks each tarball against its pinned SHA-512.
# Nothing from the tarballs is run: the build only reads their SVG and licence files.
# Usage: scripts/fetch-npm-assets.sh [cache-folder]   (default: .cache/npm-assets)
# Idempotent: a tarball already there with the right checksum is kept.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${1:-$root/.cache/npm-assets}
mkdir -p "$cache"

# The tarball name npm gives a package: "@scope/name" becomes "scope-name".
tarball_name() {
    local name=${1#@}
    echo "${name//\//-}-$2.tgz"
}

status=0
while read -r name version sha512 rest; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    file=$cache/$(tarball_name "$name" "$version")
    if [[ -f "$file" ]] && [[ $(sha512sum "$file" | cut -d' ' -f1) == "$sha512" ]]; then
        continue
    fi
    if ! command -v npm >/dev/null; then
        echo "fetch-npm-assets: npm is missing (install the packages of scripts/packages.txt)" >&2
        exit 1
    fi
    rm -f "$file"
    echo "fetch-npm-assets: fetching $name@$version"
    (cd "$cache" && npm pack --silent --ignore-scripts "$name@$version" >/dev/null)
    if [[ ! -f "$file" ]]; then
        echo "fetch-npm-assets: npm pack gave no $file" >&2
        status=1
        continue
    fi
    actual=$(sha512sum "$file" | cut -d' ' -f1)
    if [[ "$actual" != "$sha512" ]]; then
        echo "fetch-npm-assets: $name@$version does not match its pinned checksum; removed" >&2
        rm -f "$file"
        status=1
    fi
done < "$root/scripts/npm-assets.txt"
exit $status
