#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Checks the Windows release that make windows made in BUILD_DIR:
# - a second build of the same source, in another folder, makes the same
#   bytes of the zip and of the installer;
# - traven.exe, under wine, answers --version and --help, in Greek under a
#   Greek display language, and refuses an option without its value;
# - the installer installs silently for the user, without administrator
#   rights, with its Start-menu entry and its Apps entry, and the game starts
#   from there; its uninstaller then leaves no file and no registry key of
#   the game (but NSIS's copy of itself in %TEMP%, which Windows deletes at
#   the next start).
#
#     scripts/test-windows-release.sh BUILD_DIR
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
release="$build/release"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "test-windows-release: $*" >&2
    exit 1
}

make -s -C "$source_dir" windows WINDOWS_DIR="$scratch/again" >/dev/null
for file in "$release"/*.zip "$release"/*-setup.exe; do
    cmp "$file" "$scratch/again/release/$(basename "$file")" ||
        fail "a second build makes another $(basename "$file")"
done
rm -rf "$scratch/again"
echo "two builds: the same bytes"

WINEPREFIX="$scratch/wine"
export WINEPREFIX
"$source_dir/scripts/wine-prefix.sh" "$WINEPREFIX"
run() {
    "$build/wine-run.sh" "$@"
}
version=$(cmake -P "$source_dir/cmake/Version.cmake" | cut -d' ' -f1)
[ "$(run "$build/traven.exe" --version | tr -d '\r')" = "traven $version" ] ||
    fail "--version"
run "$build/traven.exe" --help | grep -q '^Usage: traven' || fail "--help"
LANG=el_GR.UTF-8 run "$build/traven.exe" --help | grep -q '^Χρήση: traven' ||
    fail "--help under a Greek display language"
status=0
run "$build/traven.exe" -style 2>"$scratch/usage" || status=$?
[ "$status" = 2 ] && grep -q "option '-style' needs a value" "$scratch/usage" ||
    fail "an option without its value: status $status, $(cat "$scratch/usage")"
echo "the command line: answered"

/usr/lib/wine/wineserver64 -w
find "$WINEPREFIX" -type f | LC_ALL=C sort >"$scratch/before"
run "$release"/*-setup.exe /S
/usr/lib/wine/wineserver64 -w
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public)
installed="$user_dir/AppData/Local/Programs/TRAVEN"
[ -f "$installed/traven.exe" ] && [ -f "$installed/uninstall.exe" ] ||
    fail "nothing installed in $installed"
[ -f "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/TRAVEN.lnk" ] ||
    fail "no Start-menu entry"
grep -q 'CurrentVersion\\\\Uninstall\\\\TRAVEN\]' "$WINEPREFIX/user.reg" || fail "no Apps entry"
[ "$(run "$installed/traven.exe" --version | tr -d '\r')" = "traven $version" ] ||
    fail "the installed game does not start"
echo "the installer: installed for the user"

run "$installed/uninstall.exe" /S
/usr/lib/wine/wineserver64 -w
find "$WINEPREFIX" -type f | LC_ALL=C sort | grep -v '/Temp/~nsu[^/]*/Un[^/]*\.exe$' >"$scratch/after"
comm -13 "$scratch/before" "$scratch/after" >"$scratch/left"
[ ! -s "$scratch/left" ] || fail "files left behind: $(cat "$scratch/left")"
[ ! -e "$installed" ] || fail "$installed left behind"
! grep -qi 'traven' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" ||
    fail "registry keys left behind: $(grep -i traven "$WINEPREFIX"/*.reg)"
echo "the uninstaller: nothing left"
