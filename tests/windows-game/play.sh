#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Plays the Windows build under wine with game_driver.exe, on a virtual
# desktop of wine's own (explorer /desktop), which draws the windows' frames
# and has a work area, as Windows does; passes when the driver's last step
# did. The X display is the caller's.
#
#     tests/windows-game/play.sh RUNNER GAME_DRIVER.EXE TRAVEN.EXE CLICKS
set -eu
runner="$1"
windows_path() {
    printf 'Z:%s' "$1" | sed 's|/|\\|g'
}
output=$("$runner" explorer /desktop=traven-tests,1280x1024 "$(windows_path "$2")" \
    "$(windows_path "$3")" "$4" 2>/dev/null | tr -d '\r')
echo "$output"
[ "$(echo "$output" | tail -n 1)" = "the game ended with its last window, status 0" ]
