# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Waiting for a condition with a deadline, never for a fixed time."""

import time


class GaveUp(AssertionError):
    """A wait that cannot end well any more, such as for a window of a
    program that has exited: the reason says why, at once."""


def wait_for(condition, timeout=10.0, interval=0.005, what="condition", unless=None):
    """Polls condition until it returns something true, and returns that.

    unless, where given, is asked whenever condition is false: a reason it
    returns ends the wait at once with GaveUp. A timeout's message ends with
    what unless says of the state it is watching, if anything."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        reason = unless() if unless else None
        if reason:
            raise GaveUp(f"gave up waiting for {what}: {reason}")
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(interval)
