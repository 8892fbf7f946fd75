#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints the packages of GROUP where RELEASE has them: the one place that
# says which of the packages the tests use come from which Debian release.
# Both groups are packaged from Debian 13 (trixie) on:
# - labwc: labwc, Raspberry Pi OS's desktop, and wlr-randr, which sets its
#   output's size;
# - lrc: licenserecon, Debian's licence cross-check.
# RELEASE is the codename of the Debian release of a root to be made; without
# it, this machine's apt is asked, which answers for a derivative too.
#
#     scripts/release-packages.sh labwc|lrc [RELEASE]
set -eu
case "${1:-}" in
labwc) packages="labwc wlr-randr" ;;
lrc) packages="licenserecon" ;;
*)
    echo "usage: scripts/release-packages.sh labwc|lrc [RELEASE]" >&2
    exit 2
    ;;
esac
case "${2:-}" in
"") if apt-cache show "${packages%% *}" >/dev/null 2>&1; then echo "$packages"; fi ;;
bookworm) ;;
*) echo "$packages" ;;
esac
