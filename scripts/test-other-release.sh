#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs the tests on the other supported Debian release, in a root that this
# script makes with mmdebstrap from the Debian mirror: Debian 13 (trixie)
# on a Debian 12 machine, Debian 12 (bookworm) on a Debian 13 one. There it
# builds with warnings as errors and runs make test, then the screen reader's
# stage and the openbox desktop of the matrix. Run as root.
#
#     scripts/test-other-release.sh [RELEASE]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mirror="${TRAVEN_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
# shellcheck disable=SC1091 # the machine's own
here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -n "${1:-}" ]; then
    other="$1"
elif [ "$here" = bookworm ]; then
    other=trixie
else
    other=bookworm
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
packages=$(make -s -C "$source_dir" print-test-packages | tr ' ' ',')

echo "Making a $other root for the tests"
# The package lists stay: a test plans an install from them.
mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists --include="$packages" \
    "$other" "$root" "$mirror"
mkdir "$root/src"
(cd "$source_dir" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$root/src"

# In PID and mount namespaces of its own, with its own /proc, /dev/shm (whose
# libfaketime files are named after process ids) and /tmp.
echo "Testing on $other"
unshare --mount --pid --fork --propagation private sh -c '
    root="$1"
    # A mount point of its own, so that namespaces made in it (the screen
    # reader stage makes one) can set their mounts private.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
        LANG=C.UTF-8 sh -c "
            set -e
            cd /src
            make test CMAKE_FLAGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
            scripts/run-ctest.sh --no-skips build -L desktops -R \"^desktop[.]openbox[.]\"
        "
' sh "$root"
echo "test-other-release: passed on $other"
