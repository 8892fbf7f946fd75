# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Space held down on a real X server whose keyboard repeats, as every
desktop's does: one press is one click, however long the key is held and
however busy the machine is."""

import os
import subprocess
import time
import unittest

from Xlib import X, XK

from harness import enter_desktop

# A quick repeat, quicker than the X server's own default of 660 ms and 25 a
# second, which desktops' keyboard settings offer.
REPEAT_DELAY_MS, REPEAT_PER_SECOND = 250, 30
HOLD_SECONDS = 2
HOLDS = 3
# What the game may still be handling when the key comes up.
SETTLE_SECONDS = 0.5


def processors_to_load():
    """The processors this test may load: those it may run on and, in a
    package build, no more than the build was given (DEB_BUILD_OPTIONS'
    parallel=N), as a build machine shared with other builds expects."""
    processors = len(os.sched_getaffinity(0))
    for option in os.environ.get("DEB_BUILD_OPTIONS", "").split():
        name, _, value = option.partition("=")
        if name == "parallel" and value.isdigit() and int(value) > 0:
            processors = min(processors, int(value))
    return processors


class HeldSpace(unittest.TestCase):
    def setUp(self):
        self.desktop = enter_desktop(self, accessibility=True)
        self.desktop.session.run_tool(["xset", "r", "rate", str(REPEAT_DELAY_MS),
                                       str(REPEAT_PER_SECOND)])
        keyboard = self.desktop.session.x.get_keyboard_control()
        self.assertEqual(keyboard.global_auto_repeat, X.AutoRepeatModeOn)
        # The game's clock runs ten times slower: no game ends meanwhile.
        self.game = self.desktop.start_game(faketime="+0 x0.1")

    def counts_per_hold(self):
        counts = []
        for _ in range(HOLDS):
            before = self.game.count()
            self.desktop.input.hold_key(XK.XK_space, HOLD_SECONDS)
            self.game.wait_for_count(before + 1)
            time.sleep(SETTLE_SECONDS)
            counts.append(self.game.count() - before)
        return counts

    def test_a_held_space_counts_once(self):
        self.assertEqual(self.counts_per_hold(), [1] * HOLDS)
        self.assertEqual(self.game.output(), "")

    # Runs alone: it loads every core that it may use.
    def test_a_held_space_counts_once_with_every_core_busy_under_load(self):
        load = self.desktop.session.spawn(
            ["stress-ng", "--cpu", str(processors_to_load()), "--timeout", "600", "--quiet"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)  # every worker running
        self.assertIsNone(load.poll(), "stress-ng did not start")
        self.assertEqual(self.counts_per_hold(), [1] * HOLDS)


if __name__ == "__main__":
    unittest.main()
