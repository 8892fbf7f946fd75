#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Plays the Windows build under wine with game_driver.exe, on a virtual
# desktop of wine's own (explorer /desktop), which draws the windows' frames
# and has a work area, as Windows does; passes when the driver's last step
# did. With FORM2_SHOWS.EXE, the result window's picture must then show the
# count, CLICKS and the click that ended the game. The X display is the
# caller's.
#
#     tests/windows-game/play.sh RUNNER GAME_DRIVER.EXE TRAVEN.EXE CLICKS [FORM2_SHOWS.EXE]
set -eu
runner="$1"
windows_path() {
    printf 'Z:%s' "$1" | sed 's|/|\\|g'
}
picture=""
if [ $# -ge 5 ]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    picture="$folder/form2.bmp"
fi
output=$("$runner" explorer /desktop=traven-tests,1280x1024 "$(windows_path "$2")" \
    "$(windows_path "$3")" "$4" ${picture:+"$(windows_path "$picture")"} 2>/dev/null |
    tr -d '\r')
echo "$output"
[ "$(echo "$output" | tail -n 1)" = "the game ended with its last window, status 0" ]
if [ -n "$picture" ]; then
    "$runner" "$5" "$(windows_path "$picture")" $(($4 + 1)) 2>/dev/null | tr -d '\r' |
        tee "$folder/shows"
    [ "$(tail -n 1 "$folder/shows")" = "the result window shows its captions and the count $(($4 + 1))" ]
fi
