#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Starts the game on the user's desktop, or, on a machine without one, on a
# private virtual X display with a window manager. The game stopped by
# SIGTERM (kill) is an ordinary end here, not a failure. Ctrl+C in a terminal
# reaches make as well as this script: the script still stops its processes
# and removes its folder, and make reports the stop as "Interrupt".
set -u
game="$1"

# The exit status of a program ended by SIGINT or SIGTERM is 130 or 143.
ended() {
    case "$1" in
    130 | 143) exit 0 ;;
    *) exit "$1" ;;
    esac
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$game"
    ended $?
fi

scratch=$(mktemp -d)
pids=""
cleanup() {
    # shellcheck disable=SC2086 # one word per process id
    [ -n "$pids" ] && kill $pids 2>/dev/null
    wait
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 0' INT TERM

# Xvfb writes the number of the display it chose to the pipe.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
    3>"$scratch/display" >/dev/null 2>&1 &
pids="$!"
read -r number <"$scratch/display" || true
if [ -z "${number:-}" ]; then
    echo "make run: the virtual display (Xvfb) did not start" >&2
    exit 1
fi
export DISPLAY=":$number"
export XDG_RUNTIME_DIR="$scratch"
openbox --sm-disable >/dev/null 2>&1 &
pids="$pids $!"

echo "No display found: the game runs on the virtual display $DISPLAY, which"
echo "nothing shows here. To play it, run make run in a desktop session."
"$game" &
game_pid=$!
pids="$pids $game_pid"
if [ -t 0 ]; then
    echo "Press Enter to stop it."
    read -r _ || true
    kill "$game_pid" 2>/dev/null
fi
wait "$game_pid"
ended $?
