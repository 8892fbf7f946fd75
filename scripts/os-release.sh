#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints a field of an os-release file (/etc/os-release unless given), such
# as VERSION_CODENAME, without its quotes; nothing where the file lacks it.
# The file is read, not sourced: it may come from another root.
#
#     scripts/os-release.sh FIELD [OS_RELEASE_FILE]
set -eu
sed -n "s/^$1=//p" "${2:-/etc/os-release}" | tr -d "\"'"
