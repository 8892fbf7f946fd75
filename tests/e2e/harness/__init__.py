# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The end-to-end harness: the game on a private desktop, played through
XTest and read through the accessibility bus. Nothing is read from the
environment until a desktop starts.

    desktop.py        Desktop: a test's desktop, made of the pieces below
    session.py        the X server, window manager, session bus, processes
    desktops.py       the desktops by name, and the one TRAVEN_DESKTOP chooses
    windows.py        what the window manager says of windows; close, raise
    xinput.py         clicks and key presses through XTest
    accessibility.py  the screen reader's view, through atspi_reader.py
    game.py           Game: named reads, waits and clicks of the running game
    texts.py          the game's titles, texts and control places
    waiting.py        wait_for, with a deadline
    __main__.py       runs test modules for CTest: python3 -m harness MODULE"""

from . import texts
from .desktop import Desktop, enter_desktop, game_binary
from .desktops import DESKTOPS
from .game import Game
from .session import DesktopUnavailable
from .waiting import wait_for

__all__ = ["DESKTOPS", "Desktop", "DesktopUnavailable", "Game", "enter_desktop",
           "game_binary", "texts", "wait_for"]
