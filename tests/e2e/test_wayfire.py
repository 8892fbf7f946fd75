# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game under wayfire 0.10, started headless (scripts/test-wayfire.sh):
wayfire does not move an X11 window that asks to move, and shifts it by
its decoration's frame instead; the game asks wayfire's socket where its
ipc-rules plugin is on, and otherwise leaves the window where wayfire put
it."""

import json
import socket
import struct
import unittest

from harness import enter_desktop, texts

CLICKS = 50
# What Qt 6.11 says on a Wayland desktop whose portal took the game's
# connection for an application before Qt registered it: Qt's own notice,
# which no setting of the game's changes.
QT_PORTAL_NOTICE = "qt.qpa.services: Failed to register with host portal"


def printed_beyond_qt(game):
    """What the game printed, but for Qt's notice of the portal."""
    return "".join(line for line in game.output().splitlines(keepends=True)
                   if not line.startswith(QT_PORTAL_NOTICE))


def wayfire_views(session):
    """wayfire's list of views, from its socket (WAYFIRE_SOCKET)."""
    with socket.socket(socket.AF_UNIX) as peer:
        peer.connect(session.env["WAYFIRE_SOCKET"])
        text = json.dumps({"method": "window-rules/list-views", "data": {}}).encode()
        peer.sendall(struct.pack("<I", len(text)) + text)
        length = struct.unpack("<I", peer.recv(4, socket.MSG_WAITALL))[0]
        return json.loads(peer.recv(length, socket.MSG_WAITALL))


class Wayfire(unittest.TestCase):
    def start(self, desktop):
        self.desktop = enter_desktop(self, accessibility=True, desktop=desktop)
        # Under wayfire's XWayland the first click of a session reaches no
        # client: one on the empty screen first.
        self.desktop.input.click_at(5, 5)
        self.game = self.desktop.start_game(faketime="+0 x0.1")

    def click(self, click):
        self.desktop.input.click_at(*self.game.button_centre())
        self.game.wait_for_count(click)
        self.game.wait_until_still(0.1)

    def test_with_its_socket_every_jump_puts_the_frame_where_the_game_chose(self):
        self.start("wayfire-socket")
        pid, right, bottom = self.game.proc.pid, *self.desktop.farthest_jump()
        corners = []
        for click in range(1, CLICKS + 1):
            self.click(click)
            (view,) = [view for view in wayfire_views(self.desktop.session)
                       if view["pid"] == pid and view["title"] == texts.FORM1]
            frame, client = view["geometry"], view["base-geometry"]
            corners.append((frame["x"], frame["y"]))
            # The frame's corner inside the area of the jumps, and the client
            # where that frame holds it.
            self.assertTrue(0 <= frame["x"] <= right and 0 <= frame["y"] <= bottom, frame)
            self.assertEqual(self.desktop.windows.client_origin(self.game.form1),
                             (client["x"], client["y"]))
        # Spread over the area, not crept into a corner: both halves of
        # each side.
        self.assertTrue({x * 2 // (right + 1) for x, _ in corners} == {0, 1}, corners)
        self.assertTrue({y * 2 // (bottom + 1) for _, y in corners} == {0, 1}, corners)
        self.assertEqual(self.game.count(), CLICKS)
        self.assertEqual(printed_beyond_qt(self.game), "")

    def test_without_its_socket_the_window_stays_where_wayfire_put_it(self):
        self.start("wayfire")
        place = self.desktop.windows.client_origin(self.game.form1)
        for click in range(1, CLICKS + 1):
            self.click(click)
            self.assertEqual(self.desktop.windows.client_origin(self.game.form1), place)
        self.assertEqual(self.game.count(), CLICKS)
        self.assertEqual(printed_beyond_qt(self.game), "")


if __name__ == "__main__":
    unittest.main()
