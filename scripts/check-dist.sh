#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Makes the source release, unpacks it in a scratch folder outside any git
# checkout, and builds it there with its unit and widget tests, its install
# tree, changelog and licence checks (the parts that a tree without git can
# change). The end-to-end tests run on the checkout itself, and the release's
# Debian package is built and checked by scripts/test-distribution-build.sh.
set -eu
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
scripts/make-dist.sh "$scratch"
tar -xzf "$scratch"/traven-*.tar.gz -C "$scratch"
cd "$scratch"/traven-*/
if [ -e .git ] || git rev-parse --git-dir >/dev/null 2>&1; then
    echo "check-dist: the unpacked release is inside a git checkout" >&2
    exit 1
fi
make check test-install CTEST_ARGS='-E DebianPackage'
