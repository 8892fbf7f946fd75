#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Makes a wine prefix for the Windows build's programs, where there is none
# yet, and sets the variables named in its registry environment
# (HKCU\Environment), which every program started in it has: wine hands a
# Windows program none of the caller's QT_ variables, which are taken to be
# the Linux Qt's. With --dpi, the screen's density that Windows' display
# scale gives (120 for 125 %, 144 for 150 %, 192 for 200 %).
#
#     scripts/wine-prefix.sh PREFIX [--dpi DPI] [NAME=VALUE...]
set -eu
WINEPREFIX="$1"
shift
dpi=""
if [ "${1:-}" = "--dpi" ]; then
    dpi="$2"
    shift 2
fi
WINEDEBUG=-all
# As wine-run.sh has them (cmake/wine-run.sh.in).
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
wine=/usr/lib/wine/wine64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
fi
if [ -n "$dpi" ]; then
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
fi
for setting in "$@"; do
    "$wine" reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null 2>&1
done
# The registry is written once the prefix's server has stopped.
/usr/lib/wine/wineserver64 -w
