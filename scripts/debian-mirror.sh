#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints the Debian mirror that makes the tests' roots: TRAVEN_DEBIAN_MIRROR
# where set, otherwise the one this machine's apt takes its release from, in
# deb822 .sources files or in one-line sources.list entries. A user behind a
# mirror or proxy of their own then gets the roots from there too.
#
#     scripts/debian-mirror.sh
set -eu
if [ -n "${TRAVEN_DEBIAN_MIRROR:-}" ]; then
    echo "$TRAVEN_DEBIAN_MIRROR"
    exit 0
fi
release=$("$(dirname "$0")/os-release.sh" VERSION_CODENAME)
# The first enabled entry for the release itself, of the machine's sources
# as scripts/debian-sources.sh reads them.
found=$("$(dirname "$0")/debian-sources.sh" |
    awk -v release="$release" '$3 == release { print $2; exit }')
if [ -n "$found" ]; then
    echo "$found"
    exit 0
fi
echo "debian-mirror: apt's sources name no mirror for $release; set TRAVEN_DEBIAN_MIRROR" >&2
exit 1
