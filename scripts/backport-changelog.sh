#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Adds to the changelog of a packager's debian/ the entry of this project's
# build of it for a numbered Debian release, as a backport is written: the
# version with scripts/release-suffix.sh's suffix, the release's
# backports as its distribution, the maintainer of the entry before it, and
# a date one second after that entry's, so that the same source gives the
# same package. Testing and unstable take the changelog as it is.
#
#     scripts/backport-changelog.sh DEBIAN_DIR [OS_RELEASE_FILE]
set -eu
changelog="$1/changelog"
os_release="${2:-/etc/os-release}"
suffix=$("$(dirname "$0")/release-suffix.sh" "$os_release")
[ -n "$suffix" ] || exit 0
codename=$("$(dirname "$0")/os-release.sh" VERSION_CODENAME "$os_release")
number=$("$(dirname "$0")/os-release.sh" VERSION_ID "$os_release")
first=$(head -n 1 "$changelog")
source_name=${first%% *}
version=$(echo "$first" | sed -n 's/^[^ ]* (\([^)]*\)).*/\1/p')
trailer=$(grep -m 1 '^ -- ' "$changelog")
maintainer=$(echo "$trailer" | sed 's/^ -- \(.*>\)  .*/\1/')
signed=$(echo "$trailer" | sed 's/^ -- .*>  //')
date=$(LC_ALL=C date -u -R -d "@$(($(date -d "$signed" +%s) + 1))")

entry=$(mktemp)
cat >"$entry" <<EOF_ENTRY
$source_name ($version$suffix) $codename-backports; urgency=medium

  * Built for Debian $number ($codename).

 -- $maintainer  $date

EOF_ENTRY
cat "$changelog" >>"$entry"
cat "$entry" >"$changelog"
rm -f "$entry"
