# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A player's hands: pointer clicks and key presses sent through XTest."""

import time

from Xlib import X
from Xlib.ext import xtest


class Input:
    def __init__(self, x):
        self.x = x

    def click_at(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def press_key(self, keysym):
        code = self.x.keysym_to_keycode(keysym)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def hold_key(self, keysym, seconds):
        """Holds a key down for that long, as a player's finger does; the
        server's auto-repeat, when on, repeats it meanwhile."""
        code = self.x.keysym_to_keycode(keysym)
        xtest.fake_input(self.x, X.KeyPress, code)
        self.x.sync()
        time.sleep(seconds)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()
