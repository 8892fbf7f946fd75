# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The program's command line and its start without a display, as on any
Debian program: --help, --version, an unknown option, a display that cannot
be opened; and Qt's own options still reaching Qt."""

import os
import subprocess
import unittest

from harness import enter_desktop, game_binary, texts

# An X display that nothing serves: what answers without a display must not
# try to open one.
NO_SUCH_DISPLAY = ":987"


def run_game(*args, unset=(), **env):
    environment = {name: value for name, value in os.environ.items() if name not in unset}
    environment.update(LANG="C.UTF-8", **env)
    return subprocess.run([game_binary(), *args], env=environment, capture_output=True,
                          text=True, timeout=30, stdin=subprocess.DEVNULL)


class CommandLine(unittest.TestCase):
    def test_answers_and_errors_open_no_window(self):
        version = os.environ.get("TRAVEN_VERSION")
        if not version:
            self.fail("TRAVEN_VERSION names no version; CTest sets it")
        rows = [
            (["--help"], 0, "Usage: traven [Qt options]\n", ""),
            (["-h"], 0, "Usage: traven [Qt options]\n", ""),
            (["--version"], 0, f"traven {version}\n", ""),
            (["--fast"], 2, "", "traven: unknown option '--fast'\n"
                                "Try 'traven --help' for more information.\n"),
            (["30"], 2, "", "traven: unexpected argument '30': the game takes none\n"
                            "Try 'traven --help' for more information.\n"),
        ]
        for args, status, out, err in rows:
            with self.subTest(args=args):
                result = run_game(*args, DISPLAY=NO_SUCH_DISPLAY)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertTrue(result.stdout.startswith(out), result.stdout)
                self.assertEqual(result.stderr, err)

    def test_a_display_that_cannot_be_opened_is_one_line_and_status_1(self):
        rows = [
            ((), ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {},
             "traven: no display to open: DISPLAY is not set"),
            (("-display", NO_SUCH_DISPLAY), ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {},
             f"traven: cannot open the X display '{NO_SUCH_DISPLAY}'"),
            ((), ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {"DISPLAY": NO_SUCH_DISPLAY},
             f"traven: cannot open the X display '{NO_SUCH_DISPLAY}'"),
            (("-platform", "nonsense"), (), {}, "traven: the Qt platform 'nonsense' is not"),
        ]
        for args, unset, env, start in rows:
            with self.subTest(args=args, unset=unset, env=env):
                result = run_game(*args, unset=unset, **env)
                # Not killed by a signal (SIGABRT would read as -6).
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.startswith(start), result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertNotIn("einstall", result.stderr)

    def test_qt_options_still_reach_qt(self):
        desktop = enter_desktop(self)
        display = desktop.session.env["DISPLAY"]
        game = desktop.start_game(args=["-display", display, "-reverse"], unset=("DISPLAY",))
        self.assertEqual(list(game.windows()), [texts.FORM1])
        desktop.windows.close(game.form1)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.output(), "")


if __name__ == "__main__":
    unittest.main()
