# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A test that fails, run through the harness's runner: CTest expects it to
fail (WILL_FAIL), so that a runner which passes whatever happens is caught."""

import unittest


class Fails(unittest.TestCase):
    def test_fails(self):
        self.fail("as it must")


if __name__ == "__main__":
    unittest.main()
