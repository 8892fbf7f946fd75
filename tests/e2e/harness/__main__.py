# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Runs end-to-end tests for CTest, each named as unittest names it:

    python3 -m harness test_game_end [test_main_window.MainWindowOnTheDesktop.test_x ...]

Each test says what it does as it starts. The exit status is 0 when all
passed, 77 (CTest's skip) when every test was skipped, such as where a
Python module they need is not installed, 1 otherwise."""

import importlib
import sys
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


def main(names):
    package = missing_module(names)
    if package:
        print(f"skipped: {package} is not installed")
        return SKIPPED
    suite = unittest.defaultTestLoader.loadTestsFromNames(names)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return 1
    # A class skipped as a whole, in its setUpClass, runs none of its tests.
    skipped_tests = sum(isinstance(test, unittest.TestCase) for test, _ in result.skipped)
    if result.skipped and result.testsRun == skipped_tests:
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
