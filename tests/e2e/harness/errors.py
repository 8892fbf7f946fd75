# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""How a desktop says it cannot start here, and with what reason."""

import unittest


class DesktopUnavailable(unittest.SkipTest):
    """The desktop cannot start on this machine, such as a build root without
    an X server: a test that needs it is skipped with the reason. make test,
    which installs everything, counts a skip as a failure."""


def tail(log, lines=3):
    """The last lines of a log, on one line."""
    log.flush()
    log.seek(0)
    return " | ".join(log.read().strip().splitlines()[-lines:])
