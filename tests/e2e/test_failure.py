# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The run-time error report on the real program: a click whose caption does
not read as a number shows the failure to the player, then the program ends
with a non-zero exit status."""

import os
import unittest

from Xlib import XK

from harness import enter_desktop, texts


class RunTimeErrorReport(unittest.TestCase):
    def setUp(self):
        # A test build whose count starts as a caption that is not a number.
        self.bad_caption_game = os.environ.get("TRAVEN_BAD_CAPTION_BINARY")
        if not self.bad_caption_game:
            self.fail("TRAVEN_BAD_CAPTION_BINARY names no program; CTest sets it")

    def test_failure_is_shown_then_the_program_ends_with_an_error_status(self):
        desktop = enter_desktop(self, accessibility=True)
        rows = [
            # The caption as it is, its Greek letters in the quotes of the
            # report's language.
            ("C.UTF-8", "Run-time error:", 'Type mismatch: the caption "ΔΕΚΑ" is not a number',
             "OK"),
            ("el_GR.UTF-8", "Σφάλμα κατά την εκτέλεση:",
             "Ασυμφωνία τύπου: η λεζάντα «ΔΕΚΑ» δεν είναι αριθμός", "Εντάξει"),
        ]
        for locale, heading, failure, button in rows:
            with self.subTest(LANG=locale):
                game = desktop.start_game(binary=self.bad_caption_game, env={"LANG": locale})
                before = desktop.windows.client_origin(game.form1)
                desktop.input.click_at(*game.button_centre())

                # The report is a second window titled "TRAVEN", over the main one.
                game.wait_for(lambda: game.count_windows(texts.FORM1) == 2,
                              what="the error report")
                report = game.wait_for(lambda: [t for t in game.all_texts(texts.FORM1)
                                                if button in t],
                                       what="the error report on the accessibility bus")
                self.assertIn(f"{heading}\n{failure}", report[0])
                # The click stopped where it failed: the window did not jump.
                self.assertEqual(desktop.windows.client_origin(game.form1), before)
                self.assertIsNone(game.proc.poll())

                desktop.input.press_key(XK.XK_Return)  # the report's button has the focus
                self.assertEqual(game.wait_exit(), 1)
                self.assertEqual(game.output(), "")


if __name__ == "__main__":
    unittest.main()
