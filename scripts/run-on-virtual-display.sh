#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Starts the game on a private virtual X display with a window manager, for
# machines without a desktop, and says how to look at it.
set -eu
game="$1"

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &

echo "No display found: the game runs on the virtual display $DISPLAY."
echo "Look at it:  import -display $DISPLAY -window root screenshot.png   (ImageMagick)"
echo "Click it:    DISPLAY=$DISPLAY xdotool mousemove X Y click 1"
echo "Stop it with Ctrl+C."
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
"$game"
