# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Runs end-to-end tests for CTest, each named as unittest names it:

    python3 -m harness test_game_end [test_main_window.MainWindowOnTheDesktop.test_x ...]

Each test says what it does as it starts. The exit status is 0 when all
passed, 77 (CTest's skip) when every test was skipped, 1 otherwise."""

import sys
import unittest

SKIPPED = 77


def main(names):
    suite = unittest.defaultTestLoader.loadTestsFromNames(names)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return 1
    if result.testsRun and len(result.skipped) == result.testsRun:
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
