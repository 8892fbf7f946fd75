# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Where the main window goes on screens other than one large monitor: two
monitors side by side with the right one primary, and a 640x480 screen."""

import unittest

from harness import enter_desktop, texts

CLICKS = 150
# The moves' range at 96 dpi: 8000 and 6000 twips, rounded down.
RANGE = (533, 399)


def frames_after_clicks(desktop, game):
    """Clicks the button CLICKS times; the frame's rectangle after each click."""
    frames = []
    for _ in range(CLICKS):
        game.click_button()
        frames.append(desktop.windows.frame_rect(game.form1))
    return frames


class Screens(unittest.TestCase):
    def test_the_game_opens_and_jumps_on_the_primary_monitor(self):
        desktop = enter_desktop(self, size=(2048, 768))
        # Two monitors of 1024x768 side by side, the right one primary (the
        # asterisk), as a desktop's display settings make them.
        for name, left in (("left", 0), ("*right", 1024)):
            desktop.session.run_tool(["xrandr", "--setmonitor", name,
                                      f"1024/271x768/203+{left}+0", "none"])
        game = desktop.start_game(faketime="+0 x0.1")
        origin = texts.FORM1_CLIENT_ORIGIN
        self.assertEqual(desktop.windows.client_origin(game.form1),
                         (1024 + origin[0], origin[1]))
        frames = frames_after_clicks(desktop, game)
        xs, ys = [x for x, _, _, _ in frames], [y for _, y, _, _ in frames]
        self.assertGreaterEqual(min(xs), 1024)
        self.assertLessEqual(max(xs), 1024 + RANGE[0])
        self.assertGreater(max(xs) - min(xs), RANGE[0] // 2)  # spread over the range
        self.assertGreaterEqual(min(ys), 0)
        self.assertLessEqual(max(ys), RANGE[1])

    def test_a_small_screen_keeps_the_whole_frame_on_it(self):
        desktop = enter_desktop(self, size=(640, 480))
        game = desktop.start_game(faketime="+0 x0.1")
        frames = frames_after_clicks(desktop, game)
        self.assertEqual(game.output(), "")
        for x, y, width, height in frames:
            self.assertTrue(0 <= x and x + width <= 640 and 0 <= y and y + height <= 480,
                            (x, y, width, height))
        # Jumps that would have crossed the bottom edge end on it instead.
        self.assertIn(480, [y + height for _, y, _, height in frames])


if __name__ == "__main__":
    unittest.main()
