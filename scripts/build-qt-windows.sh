#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Cross-builds Qt for Windows (x86_64) from Debian's own qt6-base source,
# once: the source version of this machine's qt6-base-dev-tools, fetched with
# apt from this machine's Debian mirror, with the patches of
# packaging/windows/qt-patches/ applied, built with the mingw-w64 cross
# compilers and Debian's Qt host tools, and installed under
#
#     CACHE/qt6-base-<version>-<hash of the patches and the options>
#
# which it prints. A run that finds that folder complete reuses it. It
# builds what the game and its tests need: Core, Gui, Widgets and Test, the
# windows platform plugin and the windowsvista style. CACHE is
# $TRAVEN_QT_WINDOWS_CACHE, or ~/.cache/traven.
#
#     scripts/build-qt-windows.sh
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cache="${TRAVEN_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/traven}"
patches="$source_dir/packaging/windows/qt-patches"
toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"

# Debian's source drops Wacom's wintab (its licence), which tablet events
# and the Direct2D plugin need; Qt 6.4's windows plugin asks for the
# DirectWrite font database whenever directwrite3 is on, which Gui builds only
# with Direct2D, so both go (Qt 6.4 draws with GDI by default). The rest is
# what the game does not use, and what Windows has no library for: Qt's own
# copies of zlib, PCRE, libpng, libjpeg, FreeType and HarfBuzz stand in.
options="-release -shared -xplatform win32-g++ -qt-host-path /usr
-nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -no-openssl
-qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
-no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
-no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
-no-feature-concurrent"

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
key=$({
    echo "$options"
    cat "$toolchain"
    for patch in "$patches"/*.patch; do
        [ -f "$patch" ] && cat "$patch"
    done
} | sha256sum | cut -c1-12)
prefix="$cache/qt6-base-$version-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

started=$(date +%s)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt with state of its own: the machine's source lists, as deb-src lines.
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
"$source_dir/scripts/debian-sources.sh" >"$work/apt/sources.list"
apt_own() {
    apt-get -q -o Dir::Etc::SourceList="$work/apt/sources.list" \
        -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$work/apt/lists" \
        -o Dir::Cache="$work/apt/cache" "$@"
}
apt_own update >&2
(cd "$work" && apt_own source --download-only "qt6-base=$version") >&2
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >&2
for patch in "$patches"/*.patch; do
    [ -f "$patch" ] || continue
    echo "Applying $(basename "$patch")" >&2
    patch -d "$work/src" -p1 --quiet <"$patch"
done
echo "(the source in $(($(date +%s) - started)) s)" >&2

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
mkdir -p "$work/build"
# shellcheck disable=SC2086 # one word per option
(cd "$work/build" && "$work/src/configure" -prefix "$prefix" $options -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake") >"$work/configure.log" 2>&1 ||
    { tail -n 80 "$work/configure.log" >&2; exit 1; }
echo "(configured in $(($(date +%s) - started)) s)" >&2
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 ||
    { grep -B5 -A20 -m3 'error' "$work/build.log" >&2 || tail -n 80 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
# What a copy of these DLLs must carry: the licences, and where the source is.
doc="$prefix/share/doc/qt6-base"
mkdir -p "$doc"
cp "$work/src/debian/copyright" "$doc/copyright"
cp -r "$work/src/LICENSES" "$doc/LICENSES"
{
    echo "Qt $version, from Debian's qt6-base source package of that version,"
    echo "built for Windows by TRAVEN's scripts/build-qt-windows.sh with the options"
    echo "$options" | tr '\n' ' ' | fold -s -w 76
    echo
    echo "and these patches of TRAVEN's packaging/windows/qt-patches/ applied:"
    applied=0
    for patch in "$patches"/*.patch; do
        [ -f "$patch" ] || continue
        echo "    $(basename "$patch")"
        applied=1
    done
    [ "$applied" = 1 ] || echo "    none"
} >"$doc/BUILD.txt"
touch "$prefix/.complete"
echo "(Qt for Windows built in $(($(date +%s) - started)) s, $(du -sh "$prefix" | cut -f1) installed)" >&2
echo "$prefix"
