# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game played with Space as a blind player plays it, with the Orca
screen reader running: what Orca says, read from its debug output, where it
writes every utterance also when no speech synthesizer is installed."""

import os
import re
import subprocess
import threading
import time
import tty
import unittest

from Xlib import XK

from harness import enter_desktop, texts, wait_for

PRESSES = 3


def button_said(count, utterances):
    """Whether Orca said the button with that count: "0 push button." (Orca
    43) or "0 button." (Orca 48)."""
    return any(line in (f"{count} push button.", f"{count} button.") for line in utterances)


def said_in_full(text, utterances):
    """Where Orca said the text, as one utterance or as one run of
    consecutive ones (with or without a closing full stop); None if not."""
    for start in range(len(utterances)):
        run = ""
        for line in utterances[start:]:
            run = f"{run} {line.rstrip('.')}".strip()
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
        # Orca's debug output goes to a terminal, which Python writes line by
        # line: a plain file would hold the last utterances in its buffer.
        # The test keeps the terminal open too, so that its reading end sees
        # no hang-up before Orca has opened it; both close after the desktop
        # has stopped.
        self._output, self._terminal = os.openpty()
        tty.setraw(self._terminal)
        self.addCleanup(os.close, self._output)
        self.addCleanup(os.close, self._terminal)
        self.desktop = enter_desktop(self, accessibility=True)
        session = self.desktop.session
        preferences = os.path.join(session.runtime_dir, "orca")
        os.makedirs(preferences)
        # Orca refuses to start while another process of its name runs.
        self.assertEqual(subprocess.run(["pgrep", "-x", "orca"],
                                        stdout=subprocess.DEVNULL).returncode, 1,
                         "another Orca is running")
        self._lines = []
        threading.Thread(target=self._read_output, daemon=True).start()
        session.spawn(["orca", "--debug-file", os.ttyname(self._terminal), "-u", preferences],
                      env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Screen reader on." in self.said(), timeout=60, interval=0.2,
                 what="Orca to start")

    def _read_output(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._output, 65536)
            except OSError:  # Orca has gone
                return
            if not chunk:
                return
            *lines, pending = (pending + chunk).split(b"\n")
            self._lines += [line.decode(errors="replace") for line in lines]

    def said(self):
        """Everything Orca has spoken so far, one utterance an item."""
        return [match.group(1) for line in list(self._lines)
                if (match := re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established", line))]

    def said_since(self, count):
        return self.said()[count:]

    def start_game(self):
        self.game = self.desktop.start_game(faketime="+0 x10")
        self.game.wait_for(lambda: button_said(0, self.said()), timeout=30, interval=0.2,
                           what="Orca to read the button")

    def test_the_result_window_is_read_out_in_reading_order(self):
        self.start_game()
        presses = 0
        before = len(self.said())
        while self.game.count() != 0 or presses == 0:
            self.desktop.input.press_key(XK.XK_space)
            presses += 1
            self.game.wait_for(lambda: self.game.count() in (presses, 0),
                               what=f"press {presses} counted")
            time.sleep(0.3)
        expected = f"{texts.RESULT_HEADING} {presses} {texts.RESULT_UNIT}"
        self.game.wait_for(lambda: said_in_full(expected, self.said_since(before)) is not None,
                           timeout=20, interval=0.2, what=f"Orca to say {expected!r}")
        spoken = self.said_since(before)
        self.assertIn("alert Form2.", spoken)
        self.assertLess(spoken.index("alert Form2."), said_in_full(expected, spoken))
        # The start second kept out of sight is never read out.
        start_second = str(self.game.start_second())
        self.assertFalse([line for line in self.said() if start_second in line.split()])

    # Qt before 6.8 (Debian 12's 6.4) reports a caption change with the
    # object rather than the new name, and Orca cannot speak that; see the
    # README. Qt 6.8 sends the name.
    @expected_failure_before_qt(6, 8)
    def test_each_press_is_followed_by_the_new_count(self):
        self.start_game()
        for count in range(1, PRESSES + 1):
            before = len(self.said())
            self.desktop.input.press_key(XK.XK_space)
            self.game.wait_for_count(count)
            self.game.wait_for(lambda: button_said(count, self.said_since(before)), timeout=5,
                               interval=0.2, what=f"Orca to say the count {count}")


if __name__ == "__main__":
    unittest.main()
