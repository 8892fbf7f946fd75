#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Builds and tests the game for another of Debian's architectures on this
# machine, in a root that this script makes with mmdebstrap from this
# machine's Debian mirror (scripts/debian-mirror.sh), with ARCH added as a
# foreign architecture:
# - the Debian package, cross-built as Debian builds it
#   (dpkg-buildpackage -a ARCH -Pcross,nocheck), for ARCH's processor and
#   checked by lintian;
# - a cross build of the tree with every test, run through qemu-user: CTest
#   runs the unit tests through the build's emulator
#   (CMAKE_CROSSCOMPILING_EMULATOR), and the harness the game under it, on
#   Xvfb with openbox and, where the release has it, on labwc, the Raspberry
#   Pi's desktop; the package checks build the package of the cross tree.
# Run as root, on amd64.
#
#     scripts/test-architecture.sh [--lean] ARCH [RELEASE]    (trixie unless named)
#
# --lean, CI's: the unit and end-to-end tests and labwc's default theme only.
# The install tree's and the licences' checks, which are the same on every
# architecture but for the package's, and labwc with a taller theme, which
# CI's other lanes run natively, are left out: under emulation they would
# cost minutes of processor time.
#
# ARCH: arm64 (the Raspberry Pi), armhf, i386, s390x (big-endian; Debian 12,
# bookworm, where a mirror lacks Debian 13's), or another that Debian and
# qemu-user both have. TRAVEN_APT_OPTIONS is apt configuration for the root,
# as for scripts/test-other-release.sh.
#
# qemu-user comes from Debian's package, unpacked into the root, and runs
# each foreign program by being named before it. It is never registered with
# the kernel's binfmt_misc table: that table is the machine's, shared by
# every process on it, and not this script's to change.
set -eu
lean=false
if [ "${1:-}" = "--lean" ]; then
    lean=true
    shift
fi
arch="$1"
release="${2:-trixie}"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-roots.sh
. "$source_dir/scripts/debian-roots.sh"

# qemu-user's name for the architecture's processor.
case "$arch" in
arm64) cpu=aarch64 ;;
armhf | armel) cpu=arm ;;
amd64) cpu=x86_64 ;;
ppc64el) cpu=ppc64le ;;
*) cpu="$arch" ;;
esac
triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)

make_scratch
root="$scratch/root"

# The tests' tools run natively; the game's libraries and the libfaketime
# that its tests preload are the architecture's. labwc where the release
# has it, and lrc for the licences' checks.
needs=print-cross-test-packages
$lean && needs=print-cross-e2e-packages
packages="$(make -s -C "$source_dir" "$needs" | tr ' ' ','),crossbuild-essential-$arch"
packages="$packages,libfaketime:$arch$(release_packages labwc "$release")"
$lean || packages="$packages$(release_packages lrc "$release")"

echo "Making a $release root for $arch"
# The package lists stay: a test plans an install from them.
make_root "$release" "$root" --variant=apt --architectures="amd64,$arch" \
    --skip=cleanup/apt/lists --include="$packages"
step_done "the root"

read -r version _date <<EOF_VERSION
$(cmake -P "$source_dir/cmake/Version.cmake")
EOF_VERSION
tree="traven-$version"
copy_source "$root/src"
copy_source "$root/package" "$tree"
"$source_dir/scripts/packager-debian.sh" "$root/package/$tree" "$root/etc/os-release"

# With network: the build dependencies for the architecture, as Debian's
# cross builds take them, and qemu-user. From Debian 13 on, qemu-user itself
# is built static (qemu-user-static is a transitional package); Debian 12's
# static build is qemu-user-static. A static emulator matters: the tests
# preload libfaketime by a path that each loader reads as its own
# architecture's, and a dynamically linked qemu would take this machine's
# into itself and fake the game's clocks twice.
echo "Installing the build dependencies for $arch and qemu-user"
"$source_dir/scripts/in-root.sh" "$root" sh -c '
    set -e
    cd "/package/$1"
    apt-get -y -q -a "$2" -P cross,nocheck build-dep ./ >/tmp/build-dep.log 2>&1 ||
        { cat /tmp/build-dep.log; exit 1; }
    cd /tmp
    if apt-cache show qemu-user-static | grep -q "^Description:.*transitional"; then
        apt-get download -q qemu-user >/dev/null
    else
        apt-get download -q qemu-user-static >/dev/null
    fi
    dpkg -x qemu-user*.deb /opt/qemu
' sh "$tree" "$arch"
emulator="/opt/qemu/usr/bin/qemu-$cpu"
step_done "the build dependencies and qemu-user"
[ -x "$root$emulator" ] || emulator="$emulator-static"
[ -x "$root$emulator" ] || {
    echo "test-architecture: qemu-user has no emulator for $cpu" >&2
    exit 1
}

# The toolchain of the cross build, as debhelper configures CMake for one.
# -L /: the foreign programs' loader and libraries are the root's own,
# installed for the architecture beside the native ones.
mkdir "$root/cross"
cat >"$root/cross/toolchain-$arch.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR $cpu)
set(CMAKE_C_COMPILER $triplet-gcc)
set(CMAKE_CXX_COMPILER $triplet-g++)
set(PKG_CONFIG_EXECUTABLE /usr/bin/$triplet-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR $emulator -L /)
EOF

# What the tests of another byte order need: an X server without MIT-SHM.
# Qt draws into memory that it shares with the X server, and qemu-user
# cannot share memory between a guest of one byte order and an X server of
# the other; without the extension Qt sends its pictures over the socket.
x_options=""
[ "$(dpkg-architecture -a "$arch" -qDEB_HOST_ARCH_ENDIAN 2>/dev/null)" = big ] &&
    x_options="-extension MIT-SHM"

# The desktops of the matrix beside openbox, which the end-to-end tests use:
# labwc with its default theme and with a taller title bar.
desktops=""
if [ -n "$(release_packages labwc "$release")" ]; then
    desktops="labwc labwc-tall"
    $lean && desktops="labwc"
fi
labels="desktops"
$lean && labels="desktops|install"

echo "Building and testing for $arch on $release"
# Without network, as for scripts/test-other-release.sh.
"$source_dir/scripts/in-root.sh" --no-network "$root" env DEB_HOST_ARCH="$arch" \
    TRAVEN_X_SERVER_OPTIONS="$x_options" sh -c '
    set -e
    tree="$1" arch="$2" desktops="$3" labels="$4"
    source_dir=/src
    . /src/scripts/debian-roots.sh
    echo "The package, as Debian cross-builds it"
    cd "/package/$tree"
    DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -a "$arch" -Pcross,nocheck -us -uc -b \
        -J"$(nproc)" >/tmp/package.log 2>&1 || { cat /tmp/package.log; exit 1; }
    deb=$(ls /package/traven_*_"$arch".deb)
    dpkg-deb -x "$deb" /tmp/unpacked
    described=$(file -b /tmp/unpacked/usr/games/traven)
    echo "$described"
    case "$described" in
    *x86-64*)
        echo "test-architecture: the package holds a program for this machine" >&2
        exit 1
        ;;
    esac
    # An upload to Debian closes the bug that announced the package (its
    # ITP), and none has been filed for this one yet: the one tag that is
    # the archive'"'"'s to answer, not the package'"'"'s.
    lintian --pedantic --info --suppress-tags initial-upload-closes-no-bugs "$deb" \
        >/tmp/lintian.log 2>&1 || true
    if grep -E "^(E|W):" /tmp/lintian.log; then
        echo "test-architecture: lintian flags the package" >&2
        exit 1
    fi
    step_done "the package and lintian"

    echo "The tree built for $arch, its tests run under qemu-user"
    cd /src
    # Optimised as the plain build is (-O2), without the debug information
    # that a third of the compiler'"'"'s time goes on and that nothing reads
    # here.
    cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="/cross/toolchain-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        >/tmp/configure.log 2>&1 ||
        { cat /tmp/configure.log; exit 1; }
    cmake --build build >/tmp/build.log 2>&1 || { cat /tmp/build.log; exit 1; }
    file -b build/app/traven
    step_done "the cross build"
    if [ -n "$desktops" ]; then
        pattern="^desktop[.]($(echo "$desktops" | tr " " "|"))[.]"
        scripts/run-ctest.sh --no-skips build -L desktops -R "$pattern" -j "$(nproc)"
    fi
    scripts/run-ctest.sh --no-skips build -LE "$labels" -j "$(nproc)"
    step_done "the tests"
' sh "$tree" "$arch" "$desktops" "$labels"
echo "test-architecture: passed for $arch on $release"
