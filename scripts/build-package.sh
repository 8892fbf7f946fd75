#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package traven_<version>_<arch>.deb in the given build
# folder, from the source tree as it stands (committed or not), again only
# what changed where the folder holds an earlier build: Debian's
# layout for games and Debian's hardened build flags, as a Debian build of
# the package would use. The version carries the suffix of the Debian
# release it is built on (scripts/release-suffix.sh).
#
#     scripts/build-package.sh BUILD_DIR [TOOLCHAIN_FILE]
#
# For another architecture, DEB_HOST_ARCH names it as dpkg does, and the
# CMake toolchain file that builds for it comes second: the flags, the
# libraries the package depends on and its architecture are then that
# architecture's.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$1"
toolchain="${2:-}"

host_arch=$(dpkg-architecture -qDEB_HOST_ARCH 2>/dev/null)
cross=""
if [ -n "$toolchain" ]; then
    cross="-DCMAKE_TOOLCHAIN_FILE=$toolchain -DCPACK_DEBIAN_PACKAGE_ARCHITECTURE=$host_arch"
elif [ "$host_arch" != "$(dpkg-architecture -qDEB_BUILD_ARCH 2>/dev/null)" ]; then
    echo "build-package: a package for $host_arch needs the CMake toolchain file that" \
        "builds for it" >&2
    exit 1
fi

DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The package's program is stripped, and CPack makes no debug package:
# debug information would be compiled only to be thrown away.
DEB_CFLAGS_MAINT_STRIP=-g
DEB_CXXFLAGS_MAINT_STRIP=-g
export DEB_BUILD_MAINT_OPTIONS DEB_CFLAGS_MAINT_STRIP DEB_CXXFLAGS_MAINT_STRIP
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags go with the compilers'.
CFLAGS="$CFLAGS $CPPFLAGS"
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
export CFLAGS CXXFLAGS

# shellcheck disable=SC2086 # no option, or two
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF $cross \
    -DTRAVEN_PACKAGE_VERSION_SUFFIX="$("$source_dir/scripts/release-suffix.sh")"
cmake --build "$build_dir"
cd "$build_dir"
cpack -G DEB
