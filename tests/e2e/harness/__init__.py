# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The end-to-end harness: the game on a private desktop, played through
XTest and read through the accessibility bus. Nothing is read from the
environment until a desktop starts.

    desktop.py        Desktop: a test's desktop, made of the pieces below
    session.py        the X server, window manager, session bus, processes
    compositors.py    the Wayland compositors with XWayland: mutter, sway, kwin
    errors.py         DesktopUnavailable: a desktop that cannot start here
    desktops.py       the desktops by name, and the one TRAVEN_DESKTOP chooses
    windows.py        what the window manager says of windows; close, raise
    xinput.py         clicks and key presses through XTest
    accessibility.py  the screen reader's view, through atspi_reader.py
    screenreader.py   Orca, started on a session, and what it says
    game.py           Game: named reads, waits and clicks of the running game
    texts.py          the game's titles, texts and control places
    waiting.py        wait_for, with a deadline
    runfolder.py      the run's temporary folder, removed however the run ends
    processes.py      what /proc tells of processes
    locales.py        the locales a test runs the game under, built for it
    __main__.py       runs test modules for CTest: python3 -m harness MODULE"""

import importlib

# What the package offers, loaded on first use, so that its runner
# (__main__.py) can say which Python module is missing before anything
# imports it.
_EXPORTS = {
    "DESKTOPS": "desktops",
    "Desktop": "desktop",
    "DesktopUnavailable": "errors",
    "Game": "game",
    "enter_desktop": "desktop",
    "faked_clocks": "desktop",
    "game_binary": "desktop",
    "is_big_endian": "desktop",
    "locale_environment": "locales",
    "program_command": "desktop",
    "wait_for": "waiting",
}
__all__ = sorted([*_EXPORTS, "texts"])


def __getattr__(name):
    if name not in _EXPORTS:
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
    return getattr(importlib.import_module(f".{_EXPORTS[name]}", __name__), name)
