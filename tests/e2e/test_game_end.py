# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Whole games on a real X server, with the game's wall clock running ten
times faster than real time: the end at 30 seconds, the result window, and
when the program ends, which the desktop matrix runs under every window
manager (GameEnd); and the end whatever the clock does, over many games,
which no window manager changes (GameEndRules)."""

import datetime
import os
import tempfile
import time
import unittest

from harness import enter_desktop, texts

FASTER = "+0 x10"


class Play:
    """Starting a game and playing it to its end, for the test classes below."""

    def start(self, faketime=FASTER, faketime_file=None):
        self.desktop = enter_desktop(self, accessibility=True)
        self.game = self.desktop.start_game(faketime=faketime, faketime_file=faketime_file)

    def play_until_the_end(self, interval=0.05):
        """Clicks until a game ends; returns the clicks and the elapsed
        seconds that the main window showed after each."""
        elapsed = []
        while True:
            self.game.click_button()
            elapsed.append(self.game.elapsed())
            if self.game.count() == 0:
                return len(elapsed), elapsed
            self.assertLess(elapsed[-1], 30, "the game went on past 30 seconds")
            time.sleep(interval)

    def assert_result_shows(self, clicks):
        self.game.wait_for_result(clicks)
        self.assertEqual(self.game.result_texts(),
                         (texts.RESULT_HEADING, str(clicks), texts.RESULT_UNIT))
        # A screen reader's flat review reads the labels in the order the
        # window gives them: the sentence in order.
        controls = self.desktop.reader.controls(self.game.proc.pid, texts.FORM2)
        self.assertEqual([(c["name"], c["showing"], c["visible"]) for c in controls],
                         [(texts.RESULT_HEADING, True, True), (str(clicks), True, True),
                          (texts.RESULT_UNIT, True, True)])
        geometry = self.game.window(texts.FORM2).get_geometry()
        size = (geometry.width, geometry.height)
        self.assertEqual(size, self.desktop.device(*texts.FORM2_CLIENT_SIZE))
        if self.desktop.sets_qt_scale:
            self.assertEqual(size, self.desktop.plain_window_size(*texts.FORM2_CLIENT_TWIPS))


class GameEnd(Play, unittest.TestCase):
    def test_game_ends_at_30_seconds_and_the_result_window_comes_back(self):
        self.start()
        clicks, elapsed = self.play_until_the_end()
        self.assertGreaterEqual(elapsed[-1], 30)
        self.assertEqual(elapsed, sorted(elapsed))
        self.assert_result_shows(clicks)

        self.game.close_and_wait(texts.FORM2)
        self.assertIsNone(self.game.proc.poll())
        clicks, _ = self.play_until_the_end()
        self.assert_result_shows(clicks)
        self.assertEqual(self.game.output(), "")

    def test_the_end_of_a_game_brings_the_open_result_window_to_the_front(self):
        self.start()
        self.play_until_the_end()
        windows = self.desktop.windows
        form2 = self.game.window(texts.FORM2)
        windows.raise_window(self.game.form1)
        self.assertEqual(windows.stacking()[-1], self.game.form1.id)
        clicks, _ = self.play_until_the_end()
        self.game.wait_for_result(clicks)
        self.game.wait_for(lambda: windows.stacking()[-1:] == [form2.id],
                           what="the result window in front")
        self.assertEqual(self.game.window(texts.FORM2).id, form2.id)  # the same window

    def test_closing_the_main_window_first_keeps_the_result_window(self):
        self.start()
        self.play_until_the_end()
        self.game.close_and_wait(texts.FORM1)
        time.sleep(0.5)
        self.assertIsNone(self.game.proc.poll(), "the program ended with a window open")
        self.assertIn(texts.FORM2, self.game.windows())
        self.desktop.windows.close(self.game.window(texts.FORM2))
        self.assertEqual(self.game.wait_exit(), 0)

    def test_closing_the_main_window_before_any_end_quits_at_once(self):
        self.start()
        for _ in range(3):
            self.game.click_button()
        self.desktop.windows.close(self.game.form1)
        self.assertEqual(self.game.wait_exit(timeout=3), 0)
        self.assertEqual(self.game.output(), "")


class GameEndRules(Play, unittest.TestCase):
    def test_long_play_counts_every_game_right(self):
        self.start()
        for game in range(5):
            clicks, _ = self.play_until_the_end()
            self.assert_result_shows(clicks)
            if game % 2 == 0:  # closed after some games, left open after others
                self.game.close_and_wait(texts.FORM2)
        self.assertIsNone(self.game.proc.poll())
        self.assertEqual(self.game.output(), "")

    def test_a_wall_clock_set_back_an_hour_leaves_a_game_of_30_real_seconds(self):
        offset = os.path.join(self.enterContext(tempfile.TemporaryDirectory()), "offset")
        with open(offset, "w") as file:
            file.write("+0\n")
        self.start(faketime=None, faketime_file=offset)
        self.game.click_button()
        started = time.monotonic()
        # The end of summer time, or a clock set back by hand, mid-game.
        with open(offset, "w") as file:
            file.write("-3600\n")
        clicks, elapsed = self.play_until_the_end(interval=0.5)
        lasted = time.monotonic() - started
        self.assertTrue(all(0 <= seconds for seconds in elapsed), elapsed)
        self.assertEqual(elapsed, sorted(elapsed))
        self.assertIn(elapsed[-1], (30, 31))
        self.assertGreater(lasted, 29)
        self.assertLess(lasted, 40)
        self.assert_result_shows(clicks + 1)

    def test_a_game_across_midnight_shows_the_true_seconds_and_ends_at_30(self):
        # The game's clock starts at 23:58:30 and runs five times faster; the
        # first click waits for that clock to read 23:59:50, so that it falls
        # before midnight however long the game took to start, up to 16 s.
        pace, lead, first_click = 5, 90, 86400 - 10
        today = datetime.date.today().isoformat()
        self.desktop = enter_desktop(self, accessibility=True)
        started = time.monotonic()
        self.game = self.desktop.start_game(faketime=f"@{today} 23:58:30 x{pace}")
        self.game.wait_for_window(texts.FORM1)

        def game_second():  # at most what the game's clock reads
            return 86400 - lead + pace * (time.monotonic() - started)
        self.assertLess(game_second(), first_click, "the game took too long to start")
        time.sleep((first_click - game_second()) / pace)
        clicks, elapsed = self.play_until_the_end()
        self.assertGreater(self.game.start_second(), 86400 - 30,
                           "the game started after midnight")
        self.assertTrue(all(seconds >= 0 for seconds in elapsed), elapsed)
        self.assertGreaterEqual(elapsed[-1], 30)
        self.assert_result_shows(clicks)


if __name__ == "__main__":
    unittest.main()
