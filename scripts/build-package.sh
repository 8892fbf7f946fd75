#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package traven_<version>_<arch>.deb in the given build
# folder, from the source tree as it stands (committed or not): Debian's
# layout for games and Debian's hardened build flags, as a Debian build of
# the package would use.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$1"

DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags go with the compilers'.
CFLAGS="$CFLAGS $CPPFLAGS"
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
export CFLAGS CXXFLAGS

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF
cmake --build "$build_dir"
cd "$build_dir"
cpack -G DEB
