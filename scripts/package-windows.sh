#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Makes the Windows release from a cross build (make windows):
#
#     OUT/traven-<version>-windows-x86_64.zip        the portable folder
#     OUT/traven-<version>-windows-x86_64-setup.exe  its installer (NSIS)
#
# The folder holds traven.exe, Qt's DLLs and the plugins that the game loads
# (the windows platform, the windowsvista style), the mingw-w64 runtime, the
# licences, a README and where the sources are. Each file's time is the
# release date, and the zip lists them sorted, so that two builds of the same
# source make the same bytes.
#
#     scripts/package-windows.sh BUILD_DIR OUT_DIR
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
version=$(cmake -P "$source_dir/cmake/Version.cmake" | cut -d' ' -f1)
release_date=$(cmake -P "$source_dir/cmake/Version.cmake" | cut -d' ' -f2)
qt=$(cache_value TRAVEN_QT_WINDOWS_PREFIX)
runtime=$(cache_value TRAVEN_WINDOWS_RUNTIME_DLLS | tr ';' ' ')
name="traven-$version-windows-x86_64"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stage="$scratch/$name"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences/qt6-base" "$stage/licences/mingw-w64"
cp "$build/traven.exe" "$stage/"
for module in Core Gui Widgets; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# shellcheck disable=SC2086 # one path a word
cp $runtime "$stage/"
cp "$source_dir/windows/icons/traven.ico" "$stage/"
# Without the debugging information that the compiler's and Qt's DLLs carry:
# a third of the size. strip writes the release date as the time of each.
SOURCE_DATE_EPOCH=$(date -u -d "$release_date" +%s)
export SOURCE_DATE_EPOCH
find "$stage" -name '*.dll' -o -name '*.exe' | while read -r binary; do
    x86_64-w64-mingw32-strip --strip-unneeded "$binary"
done

cp "$source_dir/LICENSES/MIT.txt" "$stage/licences/TRAVEN-MIT.txt"
cp "$qt/share/doc/qt6-base/copyright" "$qt/share/doc/qt6-base/BUILD.txt" \
    "$stage/licences/qt6-base/"
cp -r "$qt/share/doc/qt6-base/LICENSES" "$stage/licences/qt6-base/"
for package in gcc-mingw-w64-base mingw-w64-common; do
    cp "/usr/share/doc/$package/copyright" "$stage/licences/mingw-w64/$package.copyright"
done
sed "s/@TRAVEN_DISPLAY_VERSION@/$version/" "$source_dir/packaging/windows/README.txt" \
    >"$stage/README.txt"
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
mingw_version=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
cat >"$stage/SOURCES.txt" <<SOURCES
Where the source of each part of this folder is

traven.exe: TRAVEN $version, the source release traven-$version.tar.gz, from
the TRAVEN repository where you got this folder.

Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,
styles\\qwindowsvistastyle.dll: Debian's qt6-base source package, version
$qt_version ("apt-get source qt6-base=$qt_version" on Debian), built as
licences\\qt6-base\\BUILD.txt says, with TRAVEN's scripts/build-qt-windows.sh.
Under the GNU LGPL version 3 you may replace these DLLs with your own build.

libstdc++-6.dll, libgcc_s_seh-1.dll: Debian's gcc-mingw-w64 source package,
for g++-mingw-w64-x86-64-posix $gcc_version. libwinpthread-1.dll: Debian's
mingw-w64 source package, version $mingw_version.
SOURCES

# Windows' own line ends for the texts a player opens with Notepad.
for text in "$stage/README.txt" "$stage/SOURCES.txt"; do
    sed -i 's/$/\r/' "$text"
done

# The release date as every file's time; zip writes it in the local time.
export TZ=UTC
stamp="${release_date}T00:00:00Z"
find "$stage" -exec touch -h -d "$stamp" {} +
rm -f "$out/$name.zip"
(cd "$scratch" && find "$name" | LC_ALL=C sort | zip -q -X -D -9 "$out/$name.zip" -@)

# The installer, from the same folder, each file named in its lists (printf:
# dash's echo would read the backslashes of Windows' paths as escapes).
files=$(cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||')
windows_path() {
    printf '%s' "$1" | sed 's|/|\\|g'
}
{
    current=""
    for file in $files; do
        folder=$(dirname "$file" | sed 's|^\.$||')
        if [ "$folder" != "$current" ]; then
            printf 'SetOutPath "$INSTDIR%s"\n' "${folder:+\\$(windows_path "$folder")}"
            current="$folder"
        fi
        printf 'File "%s"\n' "$stage/$file"
    done
} >"$stage.install.nsh"
{
    for file in $files; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
    done
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||') |
        while read -r folder; do
            printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$folder")"
        done
} >"$stage.uninstall.nsh"
version4=$(sed -n 's/^set(TRAVEN_VERSION \(.*\))$/\1/p' "$source_dir/cmake/Version.cmake")
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" \
    -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
    "$source_dir/packaging/windows/traven.nsi" >"$scratch/makensis.log" ||
    { cat "$scratch/makensis.log" >&2; exit 1; }
echo "$out/$name.zip"
echo "$out/$name-setup.exe"
