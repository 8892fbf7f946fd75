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
        wait_for(lambda: "0 push button." in self.said(), timeout=30, interval=0.2,
                 what="Orca to read the button")

    def test_the_result_window_is_read_out_in_reading_order(self):
        self.start_game()
        presses = 0
        before = len(self.said())
        while self.game.count() != 0 or presses == 0:
            self.desktop.input.press_key(XK.XK_space)
            presses += 1
            wait_for(lambda: self.game.count() in (presses, 0), what=f"press {presses} counted")
            time.sleep(0.3)
        expected = f"{texts.RESULT_HEADING} {presses} {texts.RESULT_UNIT}."
        wait_for(lambda: expected in self.said_since(before), timeout=20, interval=0.2,
                 what=f"Orca to say {expected!r}: it said {self.said_since(before)}")
        spoken = self.said_since(before)
        self.assertIn("alert Form2.", spoken)
        self.assertLess(spoken.index("alert Form2."), spoken.index(expected))
        # The start second kept out of sight is never read out.
        start_second = str(self.game.start_second())
        self.assertFalse([line for line in self.said() if start_second in line.split()])

    # Qt 6.4 reports a caption change with the object rather than the new
    # name, and Orca 43 cannot speak that; see the README.
    @unittest.expectedFailure
    def test_each_press_is_followed_by_the_new_count(self):
        self.start_game()
        before = len(self.said())
        self.desktop.input.press_key(XK.XK_space)
        self.game.wait_for_count(1)
        wait_for(lambda: any(re.fullmatch(r"1\b.*", line) for line in self.said_since(before)),
                 timeout=5, interval=0.2, what="Orca to say the count")


if __name__ == "__main__":
    unittest.main()
