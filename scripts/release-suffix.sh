#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints what the version of a package that this project builds for a
# numbered Debian release carries after the source's version, as Debian's
# backports do: "~bpo12+1" on Debian 12, "~bpo13+1" on Debian 13, and
# nothing on testing and unstable, which have no number. Each release's build
# is then below the next release's and below the plain version, so that
# upgrading Debian upgrades the game too. The release is the one that the
# os-release file names (/etc/os-release unless given).
#
#     scripts/release-suffix.sh [OS_RELEASE_FILE]
set -eu
os_release="${1:-/etc/os-release}"
id=$("$(dirname "$0")/os-release.sh" ID "$os_release")
number=$("$(dirname "$0")/os-release.sh" VERSION_ID "$os_release")
case "$id:$number" in
debian:[0-9]*) echo "~bpo$number+1" ;;
*) ;;
esac
