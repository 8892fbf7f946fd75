#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Puts a packager's debian/ into an unpacked source release, as the
# distribution builds of scripts/ take it: tests/packaging/debian with the
# copyright file of packaging/, without the licence files beside them that
# REUSE reads and Debian's tools would not, and with the entry of the build
# for a numbered Debian release (scripts/backport-changelog.sh).
#
#     scripts/packager-debian.sh TREE [OS_RELEASE_FILE]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
debian="$1/debian"
cp -r "$source_dir/tests/packaging/debian" "$debian"
cp "$source_dir/packaging/copyright" "$debian/copyright"
find "$debian" -name '*.license' -delete
"$source_dir/scripts/backport-changelog.sh" "$debian" "${2:-/etc/os-release}"
