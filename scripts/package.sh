#!/usr/bin/env bash
# Builds the Debian package varnelvpn_VERSION_ARCH.deb.
#   scripts/package.sh [-DNAME=VALUE...]
#                                   configures and builds a release build in build-deb/
#                                   (no tests, no benchmarks; the edition's values as -D
#                                   options, see cmake/Edition.cmake) and packages it
#   scripts/package.sh BUILD_DIR    packages an already configured build directory,
#                                   building only what the package contains
# Prints the path of the package as its last line. The version is the project's
# (CMakeLists.txt); the package's files come from "cmake --install BUILD --prefix /usr".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if (($# == 0)) || [[ "$1" == -D* ]]; then
    bash "$root/scripts/setup.sh"
    build_dir=$root/build-deb
    # Debian's compiler and linker flags with every hardening feature (read when
    # build-deb/ is configured the first time).
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
    export CXXFLAGS LDFLAGS
    bash "$root/scripts/build.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF "$@"
else
    build_dir=$(cd "$1" && pwd)
    # Built as configured (no new configure run, which would stamp a new build date).
    cmake --build "$build_dir" --target varnelvpn vpn-service killswitch dns wireguard-service \
        openvpn-launcher stunnel-launcher varnel_app_folder varnel_icons >/dev/null
fi

# shellcheck disable=SC1091
source "$build_dir/packaging/package.env"
stage=$build_dir/deb/varnelvpn-$VERSION
rm -rf "$build_dir/deb"
mkdir -p "$stage"
cp -a "$root/debian" "$stage/debian"
maintainer=$(sed -n 's/^Maintainer: //p' "$root/debian/control")
cat >"$stage/debian/changelog" <<CHANGELOG
varnelvpn ($VERSION) unstable; urgency=medium

  * Release $VERSION, built from revision $REVISION.

 -- $maintainer  $(date -R)
CHANGELOG

(cd "$stage" && VARNEL_BUILD_DIR=$build_dir dpkg-buildpackage -b -us -uc >../build.log 2>&1) || {
    tail -n 40 "$build_dir/deb/build.log" >&2
    exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
echo "$build_dir/deb/varnelvpn_${VERSION}_${arch}.deb"
