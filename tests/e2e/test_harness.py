# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The harness itself: it names every test as unittest does, whatever its
name; a wait on a program that has gone ends at once, saying why; and an
interrupted run leaves nothing of its desktop running, nor any of its files,
nor does a run in a PID namespace of its own."""

import glob
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from harness import enter_desktop, faked_clocks, program_command
from harness.processes import is_running
from harness.runfolder import note_faked_clock, remove_faked_clock_leftovers
from harness.waiting import GaveUp, wait_for

# Far below the minute that a wait for the main window allows (Game.START).
AT_ONCE = 10
HARNESS = os.path.dirname(os.path.abspath(__file__))


def module_of_its_own(test, name, source):
    """Writes the test module name, with source, to a folder of the test's
    own; returns where the harness's runner runs it: Popen's cwd and env."""
    folder = test.enterContext(tempfile.TemporaryDirectory())
    with open(os.path.join(folder, f"{name}.py"), "w") as module:
        module.write(source)
    return {"cwd": folder, "env": dict(os.environ, PYTHONPATH=HARNESS)}


def watched_temporary_folder(test, where):
    """Points the TMPDIR of a run at where (module_of_its_own's) to a folder
    of the test's own, returned, which shows what the run leaves."""
    folder = test.enterContext(tempfile.TemporaryDirectory())
    where["env"]["TMPDIR"] = folder
    return folder


class TestList(unittest.TestCase):
    # -S: without the site's modules, python3-xlib among them, as in a build
    # root without it, where the module's top level could not even run.
    def test_lists_every_test_under_its_own_name(self):
        where = module_of_its_own(self, "test_names",
                                  "import unittest\nfrom Xlib import X\n\n"
                                  "MASK = X.KeyPressMask | X.KeyReleaseMask\n\n"
                                  "class Form2Screens(unittest.TestCase):\n"
                                  "    def test_Form2_on_a_small_screen(self): pass\n"
                                  "    def test_2x(self): pass\n\n"
                                  "class _Private_Class9(Form2Screens):\n"
                                  "    def test_ünïcode(self): pass\n\n"
                                  "class NotATest:\n"
                                  "    def test_not_run(self): pass\n")
        listed = subprocess.run([sys.executable, "-S", "-m", "harness", "--list", "test_names"],
                                **where, capture_output=True, text=True,
                                check=True).stdout.split()
        self.assertEqual(sorted(listed), sorted([
            "test_names.Form2Screens.test_2x",
            "test_names.Form2Screens.test_Form2_on_a_small_screen",
            "test_names._Private_Class9.test_2x",
            "test_names._Private_Class9.test_Form2_on_a_small_screen",
            "test_names._Private_Class9.test_ünïcode",
        ]))


class RunnerStatus(unittest.TestCase):
    # What CTest reads: 0 passed, 1 failed, 77 skipped (SKIP_RETURN_CODE).
    def test_the_exit_status_says_how_the_tests_went(self):
        cases = {"pass": ("", 0), "fail": ("self.fail('no')", 1),
                 "skip": ("self.skipTest('no display')", 77),
                 "error": ("raise RuntimeError('broken')", 1)}
        for name, (body, status) in cases.items():
            with self.subTest(name):
                where = module_of_its_own(self, f"test_{name}",
                                          "import unittest\n\n"
                                          "class Case(unittest.TestCase):\n"
                                          f"    def test_it(self):\n        {body or 'pass'}\n")
                run = subprocess.run([sys.executable, "-m", "harness", f"test_{name}"], **where,
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)


class StopsItsDesktopWhenInterrupted(unittest.TestCase):
    def test_an_interrupted_run_leaves_no_process_and_no_file(self):
        where = module_of_its_own(
            self, "test_held",
            "import time, unittest\nfrom harness import enter_desktop\n\n"
            "class Held(unittest.TestCase):\n"
            "    def test_held(self):\n"
            "        desktop = enter_desktop(self)\n"
            "        desktop.start_game(faketime='+0 x1')\n"
            "        print(*(p.pid for p in desktop.session._processes), flush=True)\n"
            "        time.sleep(60)\n")
        # The game's faked clock leaves shared memory in /dev/shm.
        temporary = watched_temporary_folder(self, where)
        # SIGKILL leaves the runner no clean-up at all: its processes end
        # by the signal that each asked for when its parent dies.
        for interruption in (signal.SIGTERM, signal.SIGINT, signal.SIGKILL):
            with self.subTest(interruption.name):
                run = subprocess.Popen([sys.executable, "-m", "harness", "test_held"], **where,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True)
                # After the runner's "test_held (...) ... ", on the same line.
                pids = [int(pid) for pid in run.stdout.readline().rsplit("...", 1)[1].split()]
                self.assertTrue(pids and all(map(is_running, pids)), pids)
                run.send_signal(interruption)
                self.assertNotEqual(run.wait(timeout=AT_ONCE), 0)
                run.stdout.close()
                wait_for(lambda: not any(map(is_running, pids)), timeout=AT_ONCE,
                         what="the desktop's processes to end")
                wait_for(lambda: not os.listdir(temporary), timeout=AT_ONCE,
                         what="the run's folder to be removed")
                self.assertEqual([leftover for pid in pids
                                  for leftover in glob.glob(f"/dev/shm/*faketime*_{pid}")], [])


class LeavesNoFileFromAPidNamespace(unittest.TestCase):
    # The screen reader's stage runs the runner as the first process of a
    # PID namespace of its own: when it ends, the kernel ends every other
    # process there, its sweeper with them.
    def test_a_run_in_its_own_pid_namespace_leaves_no_file(self):
        where = module_of_its_own(self, "test_quick",
                                  "import tempfile, unittest\n\n"
                                  "class Quick(unittest.TestCase):\n"
                                  "    def test_writes(self):\n"
                                  "        tempfile.mkstemp()\n")
        temporary = watched_temporary_folder(self, where)
        run = subprocess.run([os.path.join(HARNESS, "own-pid-namespace.sh"), sys.executable,
                              "-m", "harness", "test_quick"], **where,
                             capture_output=True, text=True, timeout=60)
        if run.returncode == 77:
            self.skipTest(run.stdout.strip())
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(os.listdir(temporary), [])


class FakedClocksReachTheGame(unittest.TestCase):
    # The tests pace the game with libfaketime: both clocks the game reads
    # must keep the pace, on every architecture, under an emulator too.
    # libfaketime built for ARM leaves the monotonic clocks, the boot-time
    # clock that times a game among them, real unless told otherwise.
    def test_the_boot_time_and_wall_clocks_keep_the_pace_set(self):
        probe = os.environ.get("TRAVEN_CLOCK_PROBE_BINARY")
        if not probe:
            self.fail("TRAVEN_CLOCK_PROBE_BINARY names no program; CTest sets it")
        for faketime, pace in (("+0 x10", 10), ("+0 x0.1", 0.1)):
            with self.subTest(faketime):
                first, second, inner, outer = self.read_twice(probe, faketime, apart=2)
                for clock, name in ((0, "boot-time"), (1, "wall")):
                    faked = second[clock] - first[clock]
                    if name == "wall":  # a second of the day, which wraps at midnight
                        faked %= 86400
                    # Within what the real time between the two readings
                    # allows, with a little for the clocks' own steps.
                    self.assertGreater(faked, pace * inner * 0.95, f"the {name} clock")
                    self.assertLess(faked, pace * outer * 1.05, f"the {name} clock")

    def read_twice(self, probe, faketime, apart):
        """The probe's two readings of its clocks, apart real seconds, and
        the least and the most real time that can have passed between them."""
        run = subprocess.Popen(program_command(probe), env=dict(os.environ,
                               **faked_clocks(faketime)), stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, text=True)
        note_faked_clock(run.pid)
        self.addCleanup(remove_faked_clock_leftovers, [run.pid])
        with run:
            def reading():
                asked = time.monotonic()
                run.stdin.write("\n")
                run.stdin.flush()
                line = run.stdout.readline()
                return asked, time.monotonic(), [float(value) for value in line.split()]
            # The first reading waits for the start, which is slow under an
            # emulator.
            reading()
            asked_first, answered_first, first = reading()
            time.sleep(apart)
            asked_second, answered_second, second = reading()
            run.stdin.close()
        self.assertEqual(run.returncode, 0)
        return first, second, asked_second - answered_first, answered_second - asked_first


class WaitsOnAProgramThatHasGone(unittest.TestCase):
    def setUp(self):
        self.desktop = enter_desktop(self, accessibility=True)

    def test_a_game_that_exits_at_start_fails_at_once_with_its_output(self):
        started = time.monotonic()
        with self.assertRaises(GaveUp) as failure:
            self.desktop.start_game(binary="/bin/sh",
                                    args=["-c", "echo 'traven: cannot start' >&2; exit 3"])
        self.assertLess(time.monotonic() - started, AT_ONCE)
        message = str(failure.exception)
        self.assertIn("the main window", message)
        self.assertIn("exited with status 3", message)
        self.assertIn("traven: cannot start", message)

    def test_a_reader_that_dies_fails_the_read_with_its_status(self):
        game = self.desktop.start_game()
        self.desktop.reader._reader.kill()
        with self.assertRaises(GaveUp) as failure:
            game.count()
        self.assertIn("the accessibility reader exited with status -9", str(failure.exception))


if __name__ == "__main__":
    unittest.main()
