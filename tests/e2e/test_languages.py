# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game under each locale its players have: its captions are Greek
whatever the desktop's language, and it tells the accessibility bus that it
speaks Greek, so that a screen reader that picks its voice by the
application's locale reads them in Greek. The texts around the game follow
the locale: the command line's in test_command_line, the run-time error
report's in test_failure."""

import unittest

from harness import enter_desktop, texts

LOCALES = ("en_US.UTF-8", "el_GR.UTF-8", "C.UTF-8")


class Languages(unittest.TestCase):
    def test_the_captions_are_greek_and_the_bus_says_so_under_every_locale(self):
        desktop = enter_desktop(self, accessibility=True)
        for locale in LOCALES:
            with self.subTest(LANG=locale):
                # Ten times faster: a game ends within seconds.
                game = desktop.start_game(env={"LANG": locale}, faketime="+0 x10")
                reported = game.wait_for(lambda: desktop.reader.locale(game.proc.pid, texts.FORM1),
                                         what="the main window on the accessibility bus")
                self.assertEqual(reported, "el_GR")
                self.assertEqual(game.form1_texts(), texts.FORM1_AT_START)
                clicks = 0
                while True:
                    game.click_button()
                    clicks += 1
                    if game.count() == 0:
                        break
                game.wait_for_result(clicks)
                self.assertEqual(game.result_texts(),
                                 (texts.RESULT_HEADING, str(clicks), texts.RESULT_UNIT))
                self.assertEqual(desktop.reader.locale(game.proc.pid, texts.FORM2), "el_GR")
                desktop.windows.close(game.window(texts.FORM2))
                desktop.windows.close(game.form1)
                self.assertEqual(game.wait_exit(), 0)
                self.assertEqual(game.output(), "")


if __name__ == "__main__":
    unittest.main()
