# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The program's command line and its start without a display, as on any
Debian program: --help, --version, an unknown option, a display that cannot
be opened; and Qt's own options still reaching Qt."""

import os
import subprocess
import tempfile
import unittest

from harness import (enter_desktop, game_binary, is_big_endian, locale_environment,
                     program_command)

# An X display that nothing serves: what answers without a display must not
# try to open one.
NO_SUCH_DISPLAY = ":987"


# Whatever else the machine's environment says of languages, the tests set
# LANG alone.
LANGUAGE_SETTINGS = ("LANGUAGE", "LC_ALL", "LC_MESSAGES")


def game_environment(unset=(), **env):
    environment = {name: value for name, value in os.environ.items()
                   if name not in unset and name not in LANGUAGE_SETTINGS}
    environment.update({"LANG": "C.UTF-8", **env})
    environment.update(locale_environment(environment, is_big_endian(game_binary())))
    return environment


def run_game(*args, unset=(), **env):
    return subprocess.run(program_command(game_binary(), *args), env=game_environment(unset, **env),
                          capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL)


USAGE_HINT = "Try 'traven --help' for more information.\n"
GREEK = "el_GR.UTF-8"


class CommandLine(unittest.TestCase):
    def test_help_and_version_open_no_display(self):
        version = os.environ.get("TRAVEN_VERSION")
        if not version:
            self.fail("TRAVEN_VERSION names no version; CTest sets it")
        rows = [
            (["--help"], "Usage: traven [Qt options]\n"),
            (["-h"], "Usage: traven [Qt options]\n"),
            (["--version"], f"traven {version}\n"),
            (["-title", "x", "-v"], f"traven {version}\n"),
        ]
        greek_rows = [
            (["--help"], "Χρήση: traven [επιλογές του Qt]\n"),
            (["--version"], f"traven {version}\n"),
        ]
        for locale, args, out in ([("C.UTF-8", *row) for row in rows] +
                                  [(GREEK, *row) for row in greek_rows]):
            with self.subTest(args=args, LANG=locale):
                result = run_game(*args, DISPLAY=NO_SUCH_DISPLAY, LANG=locale)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout.startswith(out), result.stdout)
                self.assertEqual(result.stderr, "")

    def test_what_qt_does_not_take_is_refused_with_status_2(self):
        desktop = enter_desktop(self)
        rows = [
            (["--fast"], "traven: unknown option '--fast'\n"),
            (["-title", "x", "-x"], "traven: unknown option '-x'\n"),
            (["30"], "traven: unexpected argument '30': the game takes none\n"),
            (["--", "--fast"], "traven: unexpected argument '--fast': the game takes none\n"),
        ]
        # Qt's options without their values: Qt itself would leave some as
        # unknown and let others go silently, starting the game.
        rows += [([option], f"traven: option '{option}' needs a value\n")
                 for option in ("-display", "-style", "-name", "-visual", "-geometry", "-title")]
        greek_hint = "Δοκιμάστε «traven --help» για περισσότερες πληροφορίες.\n"
        greek_rows = [
            (["--fast"], "traven: άγνωστη επιλογή «--fast»\n"),
            (["30"], "traven: μη αναμενόμενο όρισμα «30»: το παιχνίδι δεν δέχεται ορίσματα\n"),
            (["-geometry"], "traven: η επιλογή «-geometry» χρειάζεται τιμή\n"),
        ]
        for locale, args, err, hint in ([("C.UTF-8", *row, USAGE_HINT) for row in rows] +
                                        [(GREEK, *row, greek_hint) for row in greek_rows]):
            with self.subTest(args=args, LANG=locale):
                result = run_game(*args, **{**desktop.session.env, "LANG": locale})
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, err + hint)

    def test_a_display_that_cannot_be_opened_is_one_line_and_status_1(self):
        # A session's own folder, where a Wayland display would be.
        runtime_dir = self.enterContext(tempfile.TemporaryDirectory())
        rows = [
            ((), ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {},
             "traven: no display to open: DISPLAY is not set"),
            # Qt reads its options once it has a display: the display is
            # reported first, as the manual says.
            (("--fast",), ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {},
             "traven: no display to open: DISPLAY is not set"),
            (("-display", NO_SUCH_DISPLAY), ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {},
             f"traven: cannot open the X display '{NO_SUCH_DISPLAY}'"),
            ((), ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {"DISPLAY": NO_SUCH_DISPLAY},
             f"traven: cannot open the X display '{NO_SUCH_DISPLAY}'"),
            (("-platform", "nonsense"), (), {}, "traven: the Qt platform 'nonsense' is not"),
            # A Wayland session without XWayland, and no Qt Wayland platform
            # needed to say so.
            ((), ("DISPLAY", "QT_QPA_PLATFORM"),
             {"WAYLAND_DISPLAY": "wayland-traven-none", "XDG_RUNTIME_DIR": runtime_dir},
             "traven: this game runs on X11 or XWayland, and the Wayland session "
             "'wayland-traven-none' offers no X display"),
            ((), ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {"LANG": GREEK},
             "traven: δεν υπάρχει οθόνη για άνοιγμα: η μεταβλητή DISPLAY δεν έχει οριστεί"),
            (("-display", NO_SUCH_DISPLAY), ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"), {"LANG": GREEK},
             f"traven: δεν είναι δυνατό να ανοίξει η οθόνη X «{NO_SUCH_DISPLAY}»"),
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

    def test_a_qt_platform_without_x11_is_played_on(self):
        # The player's choice of Qt's platform stands: where it is not X11,
        # nothing of X11 is asked, and the game runs on until stopped.
        game = subprocess.Popen(program_command(game_binary()),
                                env=game_environment(QT_QPA_PLATFORM="offscreen"),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            status = game.wait(timeout=3)
            self.fail(f"the game ended with status {status}")
        except subprocess.TimeoutExpired:
            pass
        finally:
            game.kill()
            game.wait()

    def test_qt_options_still_reach_qt(self):
        desktop = enter_desktop(self)
        display = desktop.session.env["DISPLAY"]
        # -title is the X11 platform's own, and names the first window.
        game = desktop.start_game(args=["-display", display, "-reverse", "-title", "x", "--"],
                                  unset=("DISPLAY",), title="x")
        self.assertEqual(list(game.windows()), ["x"])
        desktop.windows.close(game.form1)
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.output(), "")

if __name__ == "__main__":
    unittest.main()
