#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Plays the game under wayfire, Raspberry Pi OS's desktop before labwc, in a
# Debian unstable root: wayfire 0.10 runs headless there (pixman, no DRM
# device), as a user without root, with its default plugins and with its
# socket's (tests/e2e/test_wayfire.py). Debian 12's and 13's wayfire need a
# DRM device. Not part of CI. Run as root.
#
#     scripts/test-wayfire.sh
#
# TRAVEN_APT_OPTIONS is apt configuration for the root
# (scripts/debian-roots.sh).
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-roots.sh
. "$source_dir/scripts/debian-roots.sh"
make_scratch
root="$scratch/root"
# The portal answers Qt's registration on a Wayland desktop, as a real
# session's does.
packages="$(make -s -C "$source_dir" print-test-packages | tr ' ' ','),wayfire,xwayland"
packages="$packages,xdg-desktop-portal$(release_packages lrc unstable)"

echo "Making an unstable root with wayfire"
make_root unstable "$root" --variant=apt --include="$packages"
copy_source "$root/src"

"$source_dir/scripts/in-root.sh" --no-network "$root" sh -c '
    set -e
    cd /src
    make build
    scripts/run-ctest.sh --no-skips build -R "^desktop[.]wayfire[.]"
'
echo "test-wayfire: passed"
