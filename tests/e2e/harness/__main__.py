# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Runs end-to-end tests for CTest, each named as unittest names it, and
tells CMake which tests and desktops there are:

    python3 -m harness test_game_end [test_main_window.MainWindowOnTheDesktop.test_x ...]
    python3 -m harness --list MODULE...   every test, as MODULE.Class.test_name
    python3 -m harness --desktops         the desktops' names

Each test says what it does as it starts. The exit status is 0 when all
passed, 77 (CTest's skip) when every test was skipped, such as where a
Python module they need is not installed, 1 otherwise. --list reads the
tests through unittest's own loader; a Python module that is not installed
is stood in for while it lists, so that a build root without it still
registers every test, which then skips with its reason."""

import importlib
import importlib.abc
import importlib.machinery
import importlib.util
import signal
import sys
import types
import unittest

SKIPPED = 77
# The Debian packages of the Python modules that the tests import.
PACKAGES = {"Xlib": "python3-xlib", "gi": "python3-gi", "pyatspi": "python3-pyatspi"}


def missing_module(names):
    """The Debian package whose module a test module cannot import, or None."""
    for name in names:
        try:
            importlib.import_module(name.split(".")[0])
        except ModuleNotFoundError as missing:
            top = (missing.name or "").split(".")[0]
            if top in PACKAGES:
                return PACKAGES[top]
            raise
    return None


class _StandIn(types.ModuleType):
    """Any name looked up in a module that is not installed, while listing:
    an attribute, a call or a submodule gives another stand-in."""

    __path__ = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return _StandIn(f"{self.__name__}.{name}")

    def __call__(self, *args, **kwargs):
        return self


class _StandInFinder(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    """Last on the import path: finds the modules of PACKAGES that nothing
    else found."""

    def find_spec(self, name, path=None, target=None):
        if name.split(".")[0] not in PACKAGES:
            return None
        return importlib.machinery.ModuleSpec(name, self, is_package=True)

    def create_module(self, found):
        return _StandIn(found.name)

    def exec_module(self, module):
        pass


def test_ids(suite):
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            yield from test_ids(test)
        else:
            yield test.id()


def list_tests(modules):
    sys.meta_path.append(_StandInFinder())
    for module in modules:
        suite = unittest.defaultTestLoader.loadTestsFromName(module)
        ids = list(test_ids(suite))
        # A module that fails to import loads as one failing test of its own.
        broken = [test for test in ids if test.startswith("unittest.loader._FailedTest")]
        if broken:
            importlib.import_module(module)  # raises, with the module's own error
        if not ids:
            raise SystemExit(f"harness: {module} holds no test")
        for test in ids:
            print(test)
    return 0


def list_desktops():
    from .desktops import DESKTOPS
    print("\n".join(DESKTOPS))
    return 0


def main(arguments):
    if arguments[:1] == ["--list"]:
        return list_tests(arguments[1:])
    if arguments == ["--desktops"]:
        return list_desktops()
    package = missing_module(arguments)
    if package:
        print(f"skipped: {package} is not installed")
        return SKIPPED
    suite = unittest.defaultTestLoader.loadTestsFromNames(arguments)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return 1
    # A class skipped as a whole, in its setUpClass, runs none of its tests.
    skipped_tests = sum(isinstance(test, unittest.TestCase) for test, _ in result.skipped)
    if result.skipped and result.testsRun == skipped_tests:
        return SKIPPED
    return 0


def _interrupted(signum, _frame):
    raise KeyboardInterrupt(f"stopped by {signal.Signals(signum).name}")


if __name__ == "__main__":
    # SIGTERM ends the run as Ctrl+C does; either way, every desktop still
    # running is stopped on the way out.
    signal.signal(signal.SIGTERM, _interrupted)
    try:
        status = main(sys.argv[1:])
    finally:
        if "harness.session" in sys.modules:
            sys.modules["harness.session"].stop_running_sessions()
    sys.exit(status)
