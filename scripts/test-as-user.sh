#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs a make target of this tree as an ordinary user, with a user's search
# path (no sbin folders) and a copy of the tree that the user owns, the way a
# player or a contributor without root runs it. Run as root; the user is
# made if missing.
#
#     scripts/test-as-user.sh [TARGET] [USER]
set -eu
target="${1:-test-install}"
user="${2:-traven-tester}"
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "test-as-user: run this as root; it makes and uses the user $user" >&2
    exit 1
fi
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/sh "$user"
fi
home=$(getent passwd "$user" | cut -d: -f6)
copy=$(runuser -u "$user" -- mktemp -d "$home/traven.XXXXXX")
trap 'rm -rf "$copy"' EXIT
scripts/source-tree.sh | runuser -u "$user" -- tar -xf - -C "$copy"

echo "Running make $target as $user in $copy"
runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin make -C "$copy" "$target"
