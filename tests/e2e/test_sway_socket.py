# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A SWAYSOCK that names no working sway for this game: left over from a sway
session in a terminal or tmux, or a sway that misbehaves. The game goes on
jumping the X11 way, idle between clicks, and closes at once."""

import os
import socket
import struct
import threading
import time
import unittest

from harness import enter_desktop, texts
from harness.processes import cpu_seconds

CLICKS = 20
REFUSAL = b'[{"success": false, "error": "No matching node."}]'


def reply(payload):
    return b"i3-ipc" + struct.pack("=II", len(payload), 0) + payload


class FakeSway:
    """A listener on a UNIX socket that does to each connection what its
    behaviour says, on a thread of its own."""

    def __init__(self, folder, behaviour):
        self.path = os.path.join(folder, "sway-ipc.sock")
        self._behaviour = behaviour
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(self.path)
        self._held = []
        if behaviour == "full backlog":
            self._listener.listen(0)
            self._fill_backlog()
            return
        self._listener.listen(4)
        threading.Thread(target=self._serve, daemon=True).start()

    def _fill_backlog(self):
        while True:
            client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            client.setblocking(False)
            try:
                client.connect(self.path)
            except BlockingIOError:
                client.close()
                return
            self._held.append(client)

    def _serve(self):
        try:
            connection, _ = self._listener.accept()
        except OSError:  # closed
            return
        self._held.append(connection)
        if self._behaviour == "hangs up":
            connection.close()
        elif self._behaviour == "refuses":
            # The reply of a sway that does not manage the window, to every
            # command it reads.
            while connection.recv(4096):
                connection.sendall(reply(REFUSAL))
        elif self._behaviour == "answers garbage":
            connection.recv(4096)
            connection.sendall(b"HTTP/1.1 400 Bad Request\r\n\r\n")
        # "never reads": the connection stays open, unread.

    def close(self):
        self._listener.close()
        for connection in self._held:
            connection.close()


class StaleSwaySocket(unittest.TestCase):
    def play_beside(self, behaviour):
        desktop = enter_desktop(self, accessibility=True)
        sway = FakeSway(desktop.session.private_dir(), behaviour)
        self.addCleanup(sway.close)
        desktop.session.env["SWAYSOCK"] = sway.path
        # At the real pace: a slowed clock would slow the game's wait for an
        # answer from sway as well. These clicks take seconds, not thirty.
        game = desktop.start_game()
        places = {game.click_button() for _ in range(CLICKS)}
        self.assertEqual(game.count(), CLICKS)
        self.assertGreater(len(places), CLICKS // 2)
        # Idle between clicks: no notifier left awake on a closed socket.
        before = cpu_seconds(game.proc.pid)
        time.sleep(1)
        self.assertLess(cpu_seconds(game.proc.pid) - before, 0.2)
        game.close_and_wait(texts.FORM1)
        game.wait_exit(timeout=5)
        self.assertEqual(game.output(), "")

    def test_a_sway_that_does_not_manage_the_window(self):
        self.play_beside("refuses")

    def test_a_sway_that_hangs_up(self):
        self.play_beside("hangs up")

    def test_a_sway_that_never_reads(self):
        self.play_beside("never reads")

    def test_a_sway_that_answers_garbage(self):
        self.play_beside("answers garbage")

    def test_a_sway_that_takes_no_connection(self):
        self.play_beside("full backlog")


if __name__ == "__main__":
    unittest.main()
