# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The main window on a real X server with a window manager, played with real
pointer clicks and key presses, and read back through the accessibility bus."""

import time
import unittest

from Xlib import X, XK

from desktop import Desktop

FORM1_AT_START = ["0", "SEC", "        0", "ΠΑΤΗΣΕ ΤΟ ΚΟΥΜΠΙ"]


class MainWindowOnTheDesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop(accessibility=True))
        # The game's clock runs ten times slower, so that no game ends while
        # a slow machine plays these clicks.
        self.game = self.desktop.start_game(faketime="+0 x0.1")

    def tearDown(self):
        self.assertEqual(self.game.output(), "", "the game printed something")

    def test_starts_with_only_the_main_window_where_it_belongs(self):
        desktop, form1 = self.desktop, self.game.form1
        self.assertEqual(list(self.game.windows()), ["TRAVEN"])
        self.assertEqual(desktop.client_origin(form1), (317, 270))
        geometry = form1.get_geometry()
        self.assertEqual((geometry.width, geometry.height), (123, 112))
        hints = form1.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), (123, 112))
        self.assertEqual((hints.max_width, hints.max_height), (123, 112))
        icon = form1.get_full_property(desktop.atom("_NET_WM_ICON"), X.AnyPropertyType)
        self.assertEqual(list(icon.value[:2]), [32, 32])
        self.assertEqual(self.game.read("TRAVEN"), FORM1_AT_START)
        # What the X server shows: green window, orange button, red prompt.
        image = form1.get_image(0, 0, 123, 112, X.ZPixmap, 0xFFFFFFFF)
        def pixel(x, y):
            offset = (y * 123 + x) * 4
            blue, green, red = image.data[offset:offset + 3]
            return (red, green, blue)
        self.assertEqual(pixel(2, 100), (0, 255, 0))
        self.assertEqual(pixel(14, 20), (255, 192, 128))
        self.assertEqual(pixel(19, 43), (255, 0, 0))

    def test_every_click_jumps_inside_the_area_and_counts(self):
        desktop, form1 = self.desktop, self.game.form1
        left, _, top, _ = desktop.frame_extents(form1)
        self.assertGreater(top, left, "the window manager draws a title bar")
        clicks = 200
        cells = set()
        for _ in range(clicks):
            x, y = self.game.click_button()
            self.assertTrue(0 <= x <= 533 and 0 <= y <= 400, (x, y))
            self.assertEqual(desktop.client_origin(form1), (x + left, y + top))
            cells.add((x * 4 // 534, y * 4 // 401))
        # The places spread over the whole area: every one of 4 x 4 cells.
        self.assertEqual(len(cells), 16, sorted(cells))
        names = self.game.read("TRAVEN")
        self.assertEqual(names[0], str(clicks))
        self.assertIn(int(names[3]), range(0, 30))  # the game still runs
        self.assertEqual(list(self.game.windows()), ["TRAVEN"])

    def test_a_burst_of_space_presses_counts_and_moves_at_every_one(self):
        desktop = self.desktop
        frame = desktop.frame_window(self.game.form1)
        frame.change_attributes(event_mask=X.StructureNotifyMask)
        desktop.x.sync()
        presses = 200
        for _ in range(presses):
            desktop.press_key(XK.XK_space)
            # A release and a press in the same millisecond read as the
            # keyboard's auto-repeat, which no player's two presses are.
            time.sleep(0.003)
        self.game.wait_for_caption("TRAVEN", 0, str(presses))
        moves = 0
        while desktop.x.pending_events():
            if desktop.x.next_event().type == X.ConfigureNotify:
                moves += 1
        # Each press sets the left edge, then the top edge.
        self.assertGreaterEqual(moves, presses)


if __name__ == "__main__":
    unittest.main()
