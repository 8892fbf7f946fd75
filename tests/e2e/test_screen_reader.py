# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game played with Space as a blind player plays it, with the Orca
screen reader running: what Orca says."""

import os
import time
import unittest

from Xlib import XK

from harness import enter_desktop, texts
from harness.screenreader import Orca

PRESSES = 3
# Game ends in a row, each of which must be read in the same order.
GAME_ENDS = 3


def plain(utterance):
    """An utterance without the closing full stop that some Orcas add."""
    return utterance.rstrip(".")


def count_said(count, utterances, alone=True):
    """Whether Orca said the button's count: with the role, "0 push button."
    (Orca 43), "0 button." (Orca 48), "0 button" (Orca 51), or, where alone,
    with nothing else, "1", as Orca 51 says it after a press."""
    said = (f"{count} push button", f"{count} button") + ((str(count),) if alone else ())
    return any(plain(line) in said for line in utterances)


def said_in_full(text, utterances):
    """Where Orca said the text, as one utterance or as one run of
    consecutive ones (with or without a closing full stop); None if not."""
    for start in range(len(utterances)):
        run = ""
        for line in utterances[start:]:
            run = f"{run} {plain(line)}".strip()
            if run == text:
                return start
            if not text.startswith(run):
                break
    return None


def expected_failure_before_qt(major, minor):
    """An expected failure where the game is built with a Qt older than
    major.minor, as CTest says in TRAVEN_QT_VERSION."""
    found = tuple(int(part) for part in os.environ.get("TRAVEN_QT_VERSION", "0").split(".")[:2])
    return unittest.expectedFailure if found < (major, minor) else (lambda test: test)


class ScreenReader(unittest.TestCase):
    def setUp(self):
        # Orca's output is closed after the desktop has stopped, and Orca
        # with it.
        self.orca = None
        self.addCleanup(lambda: self.orca and self.orca.close())
        self.desktop = enter_desktop(self, accessibility=True)
        self.orca = Orca(self.desktop.session)

    def tearDown(self):
        # What Orca said, in the test's output: its wording differs from one
        # version to the next.
        print(f"Orca said: {self.said()}")

    def said(self):
        return self.orca.said()

    def said_since(self, count):
        return self.said()[count:]

    def wait_to_hear(self, heard, since, timeout, what):
        """Waits until heard(what Orca said since utterance `since`) is true;
        a timeout quotes what Orca said meanwhile."""
        try:
            self.game.wait_for(lambda: heard(self.said_since(since)), timeout=timeout,
                               interval=0.2, what=what)
        except TimeoutError as late:
            raise TimeoutError(f"{late}; Orca said {self.said_since(since)}") from None

    def start_game(self):
        self.game = self.desktop.start_game(faketime="+0 x10")
        self.wait_to_hear(lambda said: count_said(0, said, alone=False), 0, timeout=30,
                          what="Orca to read the button")

    def play_to_the_end_with_space(self):
        """Presses Space until the game ends; returns the presses."""
        presses = 0
        while self.game.count() != 0 or presses == 0:
            self.desktop.input.press_key(XK.XK_space)
            presses += 1
            self.game.wait_for(lambda: self.game.count() in (presses, 0),
                               what=f"press {presses} counted")
            time.sleep(0.3)
        return presses

    def test_the_result_window_is_read_out_in_reading_order(self):
        self.start_game()
        for game_end in range(1, GAME_ENDS + 1):
            before = len(self.said())
            presses = self.play_to_the_end_with_space()
            expected = f"{texts.RESULT_HEADING} {presses} {texts.RESULT_UNIT}"
            self.wait_to_hear(lambda said: said_in_full(expected, said) is not None, before,
                              timeout=20, what=f"Orca to say {expected!r}")
            spoken = [plain(line) for line in self.said_since(before)]
            with self.subTest(game_end=game_end, spoken=spoken):
                # The window first, then its texts from top to bottom.
                self.assertIn("alert Form2", spoken)
                self.assertLess(spoken.index("alert Form2"), said_in_full(expected, spoken))
            self.game.close_and_wait(texts.FORM2)
            self.desktop.windows.raise_window(self.game.form1)
        # The start second kept out of sight is never read out.
        start_second = str(self.game.start_second())
        self.assertFalse([line for line in self.said() if start_second in line.split()])

    # Qt before 6.8 (Debian 12's 6.4) reports a caption change with the
    # object rather than the new name, and Orca cannot speak that; see
    # docs/screen-reader.md. Qt 6.8 sends the name.
    @expected_failure_before_qt(6, 8)
    def test_each_press_is_followed_by_the_new_count(self):
        self.start_game()
        for count in range(1, PRESSES + 1):
            before = len(self.said())
            self.desktop.input.press_key(XK.XK_space)
            self.game.wait_for_count(count)
            self.wait_to_hear(lambda said: count_said(count, said), before, timeout=5,
                              what=f"Orca to say the count {count}")


if __name__ == "__main__":
    unittest.main()
