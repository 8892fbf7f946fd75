# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The main window on a real X server with a window manager, played with real
pointer clicks and key presses, and read back through the accessibility bus."""

import re
import time
import unittest

from Xlib import X, XK

from harness import enter_desktop, texts

# Motif window-manager hints: what the window lets the window manager offer.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 8, 16, 32
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64


class MainWindowOnTheDesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = enter_desktop(self, accessibility=True)
        # The game's clock runs ten times slower, so that no game ends while
        # a slow machine plays these clicks.
        self.game = self.desktop.start_game(faketime="+0 x0.1")

    def tearDown(self):
        self.assertEqual(self.game.output(), "", "the game printed something")

    def test_starts_with_only_the_main_window_where_it_belongs(self):
        windows, form1 = self.desktop.windows, self.game.form1
        self.assertEqual(list(self.game.windows()), [texts.FORM1])
        origin = self.desktop.device(*texts.FORM1_CLIENT_ORIGIN)
        first_place = self.desktop.kind.first_place
        if first_place == "client":
            self.assertEqual(windows.client_origin(form1), origin)
        elif first_place == "frame":  # i3 puts its frame there, not the client
            self.assertEqual(windows.frame_origin(form1), origin)
        elif first_place == "client or frame":
            self.assertIn(origin, (windows.client_origin(form1), windows.frame_origin(form1)))
        else:  # the desktop places new windows itself
            x, y, width, height = windows.frame_rect(form1)
            screen = self.desktop.session.size
            self.assertTrue(0 <= x and x + width <= screen[0] and 0 <= y
                            and y + height <= screen[1], (x, y, width, height))
        geometry = form1.get_geometry()
        size = self.desktop.device(*texts.FORM1_CLIENT_SIZE)
        self.assertEqual((geometry.width, geometry.height), size)
        hints = form1.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), size)
        self.assertEqual((hints.max_width, hints.max_height), size)
        if self.desktop.sets_qt_scale:  # as large as any Qt program's of its twips
            self.assertEqual(size, self.desktop.plain_window_size(*texts.FORM1_CLIENT_TWIPS))
        icon = form1.get_full_property(windows.atom("_NET_WM_ICON"), X.AnyPropertyType).value
        sizes, at = [], 0
        while at < len(icon):  # width, height, then width x height pixels, for each
            sizes.append((icon[at], icon[at + 1]))
            at += 2 + icon[at] * icon[at + 1]
        # Qt offers each size of the icon at the screen's scale, as big as the
        # icon has it: 32, 64 and 128 pixels, and 64, 128 and 128 at 192 dpi.
        scale = self.desktop.scale
        self.assertEqual(sizes, [(min(side * scale, 128),) * 2 for side in (32, 64, 128)])
        self.assertEqual(self.game.form1_texts(), texts.FORM1_AT_START)
        # What the X server shows: green window, orange button, red prompt.
        image = None

        def device_pixel(x, y):
            offset = (y * size[0] + x) * 4
            blue, green, red = image.data[offset:offset + 3]
            return (red, green, blue)

        def pixel(x, y):
            return device_pixel(*self.desktop.device(x, y))

        # Painted, and the same picture twice in a row: a busy machine's X
        # server may show a first paint before all of it has come.
        def painted():
            nonlocal image
            before = image
            image = form1.get_image(0, 0, size[0], size[1], X.ZPixmap, 0xFFFFFFFF)
            return (pixel(2, 100) == (0, 255, 0) and before is not None
                    and before.data == image.data)
        self.game.wait_for(painted, interval=0.1, what="the main window painted")
        self.assertEqual(pixel(14, 20), (255, 192, 128))
        self.assertEqual(pixel(19, 43), (255, 0, 0))
        # Each control ends where its own place and size end, each rounded
        # as the rule rounds them: its first and last pixels across its
        # middle are its own, the next ones out the window's green.
        green = (0, 255, 0)
        for name, bounds in texts.FORM1_CONTROLS.items():
            left, top, width, height = self.desktop.device(*bounds)
            middle = (left + width // 2, top + height // 2)
            edges = {"left": (left, middle[1], -1, 0), "right": (left + width - 1, middle[1], 1, 0),
                     "top": (middle[0], top, 0, -1), "bottom": (middle[0], top + height - 1, 0, 1)}
            for edge, (x, y, dx, dy) in edges.items():
                self.assertNotEqual(device_pixel(x, y), green, f"{name}'s {edge} edge")
                self.assertEqual(device_pixel(x + dx, y + dy), green, f"beyond {name}'s {edge} edge")

    def test_keeps_the_start_second_out_of_sight_when_shown_fullscreen(self):
        windows, form1 = self.desktop.windows, self.game.form1
        self.game.click_button()  # a game runs: the hidden label holds its start second
        designed = self.desktop.device(*texts.FORM1_CLIENT_SIZE)

        def size():
            geometry = form1.get_geometry()
            return (geometry.width, geometry.height)
        windows.make_fullscreen(form1)
        if self.desktop.kind.fullscreens_fixed_size:
            self.game.wait_for(lambda: size() != designed, what="the window shown fullscreen")
            self.game.wait_until_still(0.3)
        else:  # the window manager keeps the size that the window fixes
            windows.wait_until_requests_are_handled(form1)
            self.assertEqual(size(), designed, f"{self.desktop.name} resized the window")
        width, height = size()
        # Nothing below the designed client area but the window's green: the
        # label's orange would show there.
        if height > designed[1]:
            image = form1.get_image(0, designed[1], width, height - designed[1], X.ZPixmap,
                                    0xFFFFFFFF).data
            blue_green_red = {bytes(image[i:i + 3]) for i in range(0, len(image), 4)}
            self.assertEqual(blue_green_red, {bytes((0, 255, 0))})
        # Nor does a screen reader find the label within the window: below
        # its height, both in the units that Qt gives the accessibility bus
        # (its device-independent pixels, not the screen's, at 192 dpi).
        reader, pid = self.desktop.reader, self.game.proc.pid
        controls = reader.controls(pid, texts.FORM1)
        lowest = max((c for c in controls if c["role"] == "label"), key=lambda c: c["y"])
        self.assertGreaterEqual(lowest["y"], reader.window_size(pid, texts.FORM1)[1])
        # Nor is it showing or visible to it, and it comes last in reading order.
        self.assertEqual((lowest["showing"], lowest["visible"]), (False, False))
        self.assertEqual(controls[-1], lowest)
        self.assertTrue(all(c["showing"] for c in controls[:-1]), controls)

    def test_offers_minimize_and_close_but_no_maximize(self):
        windows = self.desktop.windows
        for window in self.game.windows().values():
            hints = window.get_full_property(windows.atom("_MOTIF_WM_HINTS"),
                                             X.AnyPropertyType).value
            flags, functions, decorations = hints[0], hints[1], hints[2]
            self.assertTrue(flags & MWM_HINTS_FUNCTIONS and flags & MWM_HINTS_DECORATIONS)
            self.assertFalse(functions & MWM_FUNC_MAXIMIZE)
            self.assertTrue(functions & MWM_FUNC_MINIMIZE and functions & MWM_FUNC_CLOSE)
            self.assertFalse(decorations & MWM_DECOR_MAXIMIZE)
            self.assertTrue(decorations & MWM_DECOR_MINIMIZE)

    def test_every_click_jumps_inside_the_area_and_counts(self):
        desktop = self.desktop
        right, bottom = desktop.farthest_jump()
        clicks = 200
        cells = set()
        for _ in range(clicks):
            x, y = self.game.click_button()
            # The frame's outer corner, frame included, within the area, and
            # on a whole pixel of the game's own 96 dpi (at 192 dpi, an even
            # device pixel, whatever the width of the frame's border).
            self.assertTrue(0 <= x <= right and 0 <= y <= bottom, (x, y))
            self.assertTrue(desktop.on_whole_pixel(x) and desktop.on_whole_pixel(y), (x, y))
            cells.add((x * 4 // (right + 1), y * 4 // (bottom + 1)))
        # The places spread over the whole area: every one of 4 x 4 cells.
        self.assertEqual(len(cells), 16, sorted(cells))
        self.assertEqual(self.game.count(), clicks)
        self.assertIn(self.game.elapsed(), range(0, 30))  # the game still runs
        self.assertEqual(list(self.game.windows()), [texts.FORM1])

    def test_a_burst_of_space_presses_counts_and_moves_at_every_one(self):
        desktop = self.desktop
        frame = desktop.windows.frame_window(self.game.form1)
        frame.change_attributes(event_mask=X.StructureNotifyMask)
        x = desktop.session.x
        x.sync()
        # Keys go to the active window: a busy Enlightenment makes a new one
        # active late.
        desktop.windows.wait_until_active(self.game.form1)
        presses = 200
        for _ in range(presses):
            desktop.input.press_key(XK.XK_space)
            # A release and a press in the same millisecond read as the
            # keyboard's auto-repeat, which no player's two presses are.
            time.sleep(0.003)
        self.game.wait_for_count(presses)
        moves = 0
        place = desktop.windows.frame_window(self.game.form1).get_geometry()
        place = (place.x, place.y)

        def count_moves():
            # A restack tells of the frame too, at the same place.
            nonlocal moves, place
            while x.pending_events():
                event = x.next_event()
                if event.type == X.ConfigureNotify and event.window.id == frame.id \
                        and (event.x, event.y) != place:
                    moves, place = moves + 1, (event.x, event.y)
            return moves >= presses
        if desktop.kind.merges_quick_moves:
            # sway and Enlightenment apply the jumps asked while they still
            # apply one as one: the window moves fewer times, but more than
            # once, and is still where the jumps end.
            self.game.wait_for(lambda: count_moves() or moves > 1, what="the window to move")
            self.game.wait_until_still(0.3)
            count_moves()
            self.assertLessEqual(moves, presses)
            right, bottom = desktop.farthest_jump()
            left, top = self.game.click_button()  # and the game goes on jumping
            self.assertTrue(0 <= left <= right and 0 <= top <= bottom, (left, top))
            return
        # Each press makes one jump, so the frame moves once a press, and
        # no more once the window manager has caught up, which on two busy
        # cores can take a while. A jump that chance draws to the place the
        # window stands on (a press in 200 000) does not move it.
        self.game.wait_for(lambda: count_moves() or moves >= presses - 1, timeout=60,
                           what=f"{presses} moves")
        desktop.windows.wait_until_requests_are_handled(self.game.form1)
        count_moves()
        self.assertIn(moves, (presses - 1, presses))


if __name__ == "__main__":
    unittest.main()


class DiagnosticsWhenAsked(unittest.TestCase):
    """What the game tells of the desktop and of its jumps when a player
    turns its logging categories on, for a bug report."""

    def test_tells_the_desktop_the_way_it_moves_each_jump_and_the_frame(self):
        # With the screen reader's view, as a click that a busy desktop did
        # not pass on is clicked again once the count shows it missed.
        desktop = enter_desktop(self, accessibility=True)
        game = desktop.start_game(faketime="+0 x0.1", env={"QT_LOGGING_RULES": "traven.*=true"})
        clicks = 3
        for _ in range(clicks):
            game.click_button()
        lines = game.output().splitlines()
        self.assertEqual([line for line in lines if not line.startswith("traven.")], [],
                         "only the game's categories speak")

        def told(pattern):
            return [line for line in lines if re.match(pattern, line)]
        self.assertTrue(told(r'traven\.windowsystem: desktop: Qt\'s platform "xcb", '
                             r'the X11 window manager "[^"]+", XDG_CURRENT_DESKTOP'), lines)
        recognised = {"openbox": "a window manager that places the frame as the window's "
                                 "gravity asks",
                      "i3": "a window manager that places the client where a window asks",
                      "labwc": "labwc, whose frame its theme sets"}
        kind = "labwc" if desktop.kind.compositor == "labwc" else desktop.name
        if kind in recognised:
            self.assertTrue(told(r"traven\.windowsystem: recognised: "
                                 + re.escape(recognised[kind])), lines)
        else:
            self.assertTrue(told(r"traven\.windowsystem: recognised: \w"), lines)
        self.assertTrue(told(r"traven\.windowsystem: moves: \w"), lines)
        frames = told(r"traven\.windowsystem: frame \d+, \d+, \d+, \d+ "
                      r"\(left, top, right, bottom\) from \w")
        self.assertTrue(frames, lines)
        # Each told as it changes, not at every jump.
        self.assertTrue(all(a != b for a, b in zip(frames, frames[1:])), frames)
        jumps = told(r"traven\.game: jump: asked -?\d+, -?\d+ from the corner of the primary "
                     r"screen .*; frame \d+, \d+, \d+, \d+ .*; the frame's corner to "
                     r"-?\d+, -?\d+")
        self.assertEqual(len(jumps), clicks, lines)
        compositor = desktop.kind.compositor
        if compositor == "labwc":
            self.assertTrue(told(r"traven\.windowsystem: labwc's theme .*: border\.width \d+"),
                            lines)
            self.assertTrue(told(r"traven\.windowsystem: frame .* from what the desktop draws "
                                 r"without telling X"), lines)
            for name, _ in desktop.kind.home_files:  # the user's own files, read
                self.assertTrue(told(r"traven\.windowsystem: labwc's file read: .*"
                                     + re.escape(name)), lines)
        if compositor == "sway":
            self.assertTrue(told(r"traven\.windowsystem: moves: sway's socket"), lines)
            self.assertTrue(told(r"traven\.windowsystem: sway moved the window"), lines)
