#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Makes the source release, twice from two clones to check that the bytes
# are the same, unpacks it in a scratch folder outside any git
# checkout, and builds it there with its unit and widget tests, its install
# tree, changelog and licence checks (the parts that a tree without git can
# change). The end-to-end tests run on the checkout itself, and the release's
# Debian package is built and checked by scripts/test-distribution-build.sh.
set -eu
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
scripts/make-dist.sh "$scratch"
# The same commit makes the same bytes: a second clone, in another folder,
# with another umask and a second later, into a folder not made yet.
(umask 077 && git clone --quiet --no-hardlinks . "$scratch/clone")
sleep 1
(umask 077 && "$scratch/clone/scripts/make-dist.sh" "$scratch/again/release") >/dev/null
if ! cmp "$scratch"/traven-*.tar.gz "$scratch"/again/release/traven-*.tar.gz; then
    echo "check-dist: two clones of one commit made two different releases" >&2
    exit 1
fi
sha256sum "$scratch"/traven-*.tar.gz "$scratch"/again/release/traven-*.tar.gz
tar -xzf "$scratch"/traven-*.tar.gz -C "$scratch"
cd "$scratch"/traven-*/
if [ -e .git ] || git rev-parse --git-dir >/dev/null 2>&1; then
    echo "check-dist: the unpacked release is inside a git checkout" >&2
    exit 1
fi
make check test-install CTEST_ARGS='-E DebianPackage'
