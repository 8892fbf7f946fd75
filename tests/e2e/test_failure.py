# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The run-time error report on the real program: a click whose caption does
not read as a number shows the failure to the player, then the program ends
with a non-zero exit status."""

import os
import unittest

from Xlib import XK

from desktop import Desktop, wait_for

BAD_CAPTION_GAME = os.environ["TRAVEN_BAD_CAPTION_BINARY"]


class RunTimeErrorReport(unittest.TestCase):
    def test_failure_is_shown_then_the_program_ends_with_an_error_status(self):
        desktop = self.enterContext(Desktop(accessibility=True))
        game = desktop.start_game(binary=BAD_CAPTION_GAME)
        before = desktop.client_origin(game.form1)
        desktop.click_at(*desktop.button_centre(before))

        # The report is a second window titled "TRAVEN", over the main one.
        wait_for(lambda: game.count_windows("TRAVEN") == 2, what="the error report")
        texts = wait_for(lambda: [t for t in game.desktop.read_all_windows(game.proc.pid, "TRAVEN")
                                  if any("Type mismatch" in text for text in t)],
                         what="the error report on the accessibility bus")
        self.assertTrue(any('"x" is not a number' in text for text in texts[0]), texts)
        # The click stopped where it failed: the window did not jump.
        self.assertEqual(desktop.client_origin(game.form1), before)
        self.assertIsNone(game.proc.poll())

        desktop.press_key(XK.XK_Return)  # the report's OK button has the focus
        self.assertEqual(game.wait_exit(), 1)
        self.assertEqual(game.output(), "")


if __name__ == "__main__":
    unittest.main()
