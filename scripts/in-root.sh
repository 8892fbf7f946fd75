#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs a command as root in a Debian root that mmdebstrap made, in PID and
# mount namespaces of its own, with its own /proc, /sys, /dev/shm (for the
# reason that tests/e2e/own-pid-namespace.sh gives) and /tmp; with
# --no-network, in a network namespace without any network too. Run as root.
#
#     scripts/in-root.sh [--no-network] ROOT COMMAND [ARGUMENT...]
set -eu
network=""
if [ "$1" = "--no-network" ]; then
    network="--net"
    shift
fi
# shellcheck disable=SC2086 # no option, or one
exec unshare $network --mount --pid --fork --propagation private sh -c '
    root="$1"
    shift
    # A mount point of its own, so that namespaces made in it (the screen
    # reader stage makes one) can set their mounts private.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
        LANG=C.UTF-8 "$@"
' sh "$@"
