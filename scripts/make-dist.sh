#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Writes traven-<version>.tar.gz into the given folder (the source tree if
# none) from the committed tree: no build output, no version-control data. A
# tree with uncommitted changes is refused, since the tarball would not hold
# them. The version comes from cmake/Version.cmake, as the build's does.
set -eu
mkdir -p "${1:-$(dirname "$0")/..}"
out_dir=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "make dist: this is not a git checkout; the tarball is made from its commits" >&2
    exit 1
fi
if [ -n "$(git status --porcelain)" ]; then
    echo "make dist: the work tree has uncommitted changes; commit or stash them first:" >&2
    git status --short >&2
    exit 1
fi

read -r version _date <<EOF_VERSION
$(cmake -P cmake/Version.cmake)
EOF_VERSION
name="traven-$version"
# The same bytes from any clone of the commit, whatever the clone's path,
# time, umask or user: the names sorted, the commit's time as every file's,
# owner and group 0 by number, the modes as git keeps them (644, and 755 for
# a program), and gzip's header without name or time.
TAR_OPTIONS="--sort=name --mtime=@$(git log -1 --format=%ct) --owner=0 --group=0 \
--numeric-owner --mode=u+w,go-w,a+rX --format=gnu"
export TAR_OPTIONS
scripts/source-tree.sh "$name" | gzip -n -9 >"$out_dir/$name.tar.gz"
echo "Wrote $out_dir/$name.tar.gz"
