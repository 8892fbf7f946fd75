#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs the tests on the other supported Debian release, in a root that this
# script makes with mmdebstrap from this machine's Debian mirror
# (scripts/debian-mirror.sh): Debian 13 (trixie)
# on a Debian 12 machine, Debian 12 (bookworm) on a Debian 13 one. There it
# builds with warnings as errors, runs the screen reader's stage and the
# desktops of the matrix named, side by side as make test-desktops runs
# them, then make test on the same build. The desktops come first: their
# tests mostly wait, on X servers, desktops and the screen reader, and they
# wait best while CI's other stages keep the processors busy, not alone at
# the end. The desktops: by default openbox, and on
# Debian 13 also its default desktops, GNOME and KDE Plasma on Wayland and
# Xfce, labwc, with its default theme, a taller one and one made for
# openbox, which Debian 12 does not have, and KDE Plasma 6 on X11 at 150 %.
# Run as root.
#
#     scripts/test-other-release.sh [RELEASE [DESKTOP...]]
#
# TRAVEN_APT_OPTIONS is apt configuration for the root
# (scripts/debian-roots.sh).
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-roots.sh
. "$source_dir/scripts/debian-roots.sh"
here=$("$source_dir/scripts/os-release.sh" VERSION_CODENAME)
if [ -n "${1:-}" ]; then
    other="$1"
    shift
elif [ "$here" = bookworm ]; then
    other=trixie
else
    other=bookworm
fi

if [ "$#" -gt 0 ]; then
    desktops="$*"
elif [ "$other" = trixie ]; then
    desktops="openbox gnome-wayland kde-wayland xfwm4 labwc labwc-tall labwc-openbox-theme plasma150"
else
    desktops="openbox"
fi
# CTest's pattern for those desktops' tests and the screen reader's stage.
pattern="^desktop[.]($(echo "$desktops" | tr ' ' '|'))[.]"

make_scratch
root="$scratch/root"
packages=$(make -s -C "$source_dir" print-test-packages | tr ' ' ',')
case " $desktops " in
*" labwc"*) packages="$packages$(release_packages labwc "$other")" ;;
esac
case " $desktops " in
*" plasma150 "*) packages="$packages,kwin-x11" ;;
esac
# What this machine's release may not package, and the make targets there
# would install.
packages="$packages$(release_packages lrc "$other")"

echo "Making a $other root for the tests"
# The package lists stay: a test plans an install from them.
make_root "$other" "$root" --variant=apt --skip=cleanup/apt/lists --include="$packages"
copy_source "$root/src"

echo "Testing on $other"
# Without network, which the root, made with every package, does not need:
# its own network namespace also gives its X servers abstract sockets of
# their own. In this machine's namespace, an X server of the root, which
# locks its display number in the root's own /tmp, could take the number
# of one of this machine's, and a client on either side reach the other's.
"$source_dir/scripts/in-root.sh" --no-network "$root" sh -c '
    set -e
    cd /src
    make build CMAKE_FLAGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    scripts/run-ctest.sh --no-skips build -L desktops -R "$1" -j "$(nproc)"
    make test CMAKE_FLAGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
' sh "$pattern"
echo "test-other-release: passed on $other ($desktops)"
