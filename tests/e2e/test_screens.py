# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Where the main window goes on screens other than one large monitor: two
monitors side by side with the right one primary, and screens of 640x480
and 320x240."""

import unittest

from Xlib import X

from harness import enter_desktop, texts

CLICKS = 150
# The moves' range at 96 dpi: 8000 and 6000 twips, rounded down.
RANGE = (533, 399)


def frames_after_clicks(desktop, game, always_jumps=True):
    """Clicks the button CLICKS times; the frame's rectangle after each click.
    Where the screen is so small that a jump may end where the last one did,
    each click is followed by its count rather than by a jump."""
    frames = []
    for click in range(1, CLICKS + 1):
        if always_jumps:
            game.click_button()
        else:
            desktop.input.click_at(*game.button_centre())
            game.wait_for_count(click)
            game.wait_until_still()
        frames.append(desktop.windows.frame_rect(game.form1))
    return frames


class Screens(unittest.TestCase):
    def test_the_game_opens_and_jumps_on_the_primary_monitor(self):
        desktop = enter_desktop(self, accessibility=True, size=(2048, 768))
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

    def assert_the_frame_stays_on_a_small_screen(self, size, desktop=None):
        desktop = enter_desktop(self, accessibility=True, size=size, desktop=desktop)
        game = desktop.start_game(faketime="+0 x0.1")
        width, height = size
        # It opens with its client area on the screen, and once the window
        # manager has framed it, the whole frame.
        x, y = desktop.windows.client_origin(game.form1)
        client_width, client_height = texts.FORM1_CLIENT_SIZE
        self.assertTrue(0 <= x and x + client_width <= width and y + client_height <= height,
                        (x, y))
        game.wait_until_still(0.3)
        x, y, frame_width, frame_height = desktop.windows.frame_rect(game.form1)
        self.assertTrue(0 <= x and x + frame_width <= width and 0 <= y
                        and y + frame_height <= height, (x, y, frame_width, frame_height))
        # On 320x240 half the jumps stop at the screen's far corner, where the
        # last one may have stopped too.
        frames = frames_after_clicks(desktop, game, always_jumps=width >= 640)
        self.assertEqual(game.output(), "")
        for x, y, frame_width, frame_height in frames:
            self.assertTrue(0 <= x and x + frame_width <= width and 0 <= y
                            and y + frame_height <= height, (x, y, frame_width, frame_height))
        # Jumps that would have crossed the bottom edge end on it instead.
        self.assertIn(height, [y + frame_height for _, y, _, frame_height in frames])
        self.assertEqual(game.count(), CLICKS)

    def test_a_small_screen_keeps_the_whole_frame_on_it(self):
        self.assert_the_frame_stays_on_a_small_screen((640, 480))

    # i3 reports no frame, and takes the point asked as the client's: the
    # frame that the game adds to place it also keeps it inside.
    def test_a_small_screen_keeps_i3s_frame_on_it(self):
        self.assert_the_frame_stays_on_a_small_screen((640, 480), desktop="i3")

    # The game's first place, (317, 270), lies off a screen this small.
    def test_a_screen_smaller_than_the_first_place_shows_the_game_on_it(self):
        self.assert_the_frame_stays_on_a_small_screen((320, 240))

    def test_the_frame_is_inside_a_small_screen_from_its_first_map(self):
        # What a root window's watcher sees of the frame from the moment the
        # window manager maps it: it asks the window manager for the frame
        # before it shows, and so is never seen past an edge, not even for
        # the moment before a move inside.
        width, height = 320, 240
        desktop = enter_desktop(self, accessibility=True, size=(width, height))
        watcher = desktop.session.connect()
        self.addCleanup(watcher.close)
        watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        watcher.sync()
        game = desktop.start_game(faketime="+0 x0.1")
        for click in range(1, 4):
            desktop.input.click_at(*game.button_centre())
            game.wait_for_count(click)
            game.wait_until_still()
        frame = desktop.windows.frame_window(game.form1).id
        watcher.sync()
        geometry, seen = None, []
        while watcher.pending_events():
            event = watcher.next_event()
            if getattr(event, "window", None) is None or event.window.id != frame:
                continue
            if event.type in (X.CreateNotify, X.ConfigureNotify):
                geometry = (event.x, event.y, event.width + 2 * event.border_width,
                            event.height + 2 * event.border_width)
            if event.type == X.MapNotify or (event.type == X.ConfigureNotify and seen):
                seen.append(geometry)
        self.assertTrue(seen, "the frame was never seen mapped")
        for x, y, frame_width, frame_height in seen:
            self.assertTrue(0 <= x and x + frame_width <= width and 0 <= y
                            and y + frame_height <= height, seen)


if __name__ == "__main__":
    unittest.main()
