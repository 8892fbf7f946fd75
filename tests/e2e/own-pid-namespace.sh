#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs a command in a PID namespace of its own, with its own /proc and
# /dev/shm. There it sees no other process: Orca, which refuses to start
# while any process of its name runs, neither waits for nor touches another
# Orca on the machine. libfaketime names files in /dev/shm after process
# ids, which repeat from one PID namespace to another, so it gets a /dev/shm
# of its own too. A user without root maps themselves to root in a user
# namespace for it.
#
# What the command writes to its temporary folder goes with the namespace:
# TMPDIR is a folder in that /dev/shm. When the command ends, the kernel
# ends every other process of the namespace, so none of them is left to
# remove what the run wrote, as the test harness's sweeper does elsewhere.
#
#     tests/e2e/own-pid-namespace.sh COMMAND [ARGUMENT...]
set -eu
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="--user --map-root-user"
fi
# shellcheck disable=SC2086 # no option, or two
if ! unshare $as_root --pid --fork --mount-proc --mount true 2>/dev/null; then
    echo "skipped: this machine lets no PID namespace be made (unshare --pid)"
    exit 77
fi
# shellcheck disable=SC2086
exec unshare $as_root --pid --fork --mount-proc --mount \
    sh -c 'mount -t tmpfs -o mode=1777 tmpfs /dev/shm &&
        mkdir -m 1777 /dev/shm/tmp && TMPDIR=/dev/shm/tmp exec "$@"' sh "$@"
