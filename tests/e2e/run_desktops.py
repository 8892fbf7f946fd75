#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The desktop matrix: the end-to-end tests of the main window and of a
game's end under every desktop that desktop.py knows, one after the other,
then the game played with the Orca screen reader. A desktop that cannot
start here is reported as skipped, with its reason; the run fails if any test
fails on a desktop that started.

    tests/e2e/run_desktops.py [DESKTOP...]"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop import DESKTOPS  # noqa: E402

MODULES = ["test_main_window", "test_game_end"]
# The screen reader's test runs once, on the default desktop.
SCREEN_READER = "screen-reader"


def run_desktop(name):
    """Runs the modules on one desktop; returns (passed, failed, skipped,
    skip reasons) and prints the tests' own report."""
    desktop, modules = ("openbox", ["test_screen_reader"]) if name == SCREEN_READER \
        else (name, MODULES)
    env = dict(os.environ, TRAVEN_DESKTOP=desktop, PYTHONDONTWRITEBYTECODE="1")
    result = subprocess.run([sys.executable, "-m", "unittest", "-v", *modules], cwd=HERE,
                            env=env, capture_output=True, text=True, timeout=1800)
    sys.stdout.write(result.stderr)
    # The counts come from unittest's closing lines, "Ran N tests" and
    # "OK (skipped=1)" or "FAILED (failures=1, errors=2)": a test's own
    # line can be split by what the test prints while it runs.
    ran = re.findall(r"^Ran (\d+) tests? in ", result.stderr, re.M)
    outcome = re.findall(r"^(?:OK|FAILED)(?: \((.*)\))?$", result.stderr, re.M)
    if not ran or not outcome:
        return 0, 1, 0, []  # the run broke outside any test
    counts = {name: int(n) for name, n in re.findall(r"([a-z][a-z ]*)=(\d+)", outcome[-1])}
    failed = counts.get("failures", 0) + counts.get("errors", 0) \
        + counts.get("unexpected successes", 0)
    skipped = counts.get("skipped", 0)
    passed = int(ran[-1]) - failed - skipped
    if result.returncode and not failed:
        failed = 1  # the run broke outside any test
    reasons = re.findall(r"skipped '(.*)'$", result.stderr, re.M)
    return passed, failed, skipped, sorted(set(reasons))


def main():
    names = sys.argv[1:] or DESKTOPS + [SCREEN_READER]
    totals = [0, 0, 0]
    summary = []
    for name in names:
        print(f"=== {name}", flush=True)
        passed, failed, skipped, reasons = run_desktop(name)
        for i, count in enumerate((passed, failed, skipped)):
            totals[i] += count
        state = "FAILED" if failed else ("skipped" if skipped and not passed else "passed")
        summary.append(f"{name}: {state} ({passed} passed, {failed} failed, {skipped} skipped)"
                       + (f": {'; '.join(reasons)}" if reasons else ""))
    print("\n".join(["", "Desktops:"] + summary))
    print(f"desktops: {totals[0]} passed, {totals[1]} failed, {totals[2]} skipped")
    return 1 if totals[1] else 0


if __name__ == "__main__":
    sys.exit(main())
