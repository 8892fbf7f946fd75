# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A screen reader's view of a session: accessibility turned on, and the
game's windows read through the accessibility bus."""

import importlib.util
import json
import os
import subprocess
import sys

from .errors import DesktopUnavailable, tail
from .waiting import GaveUp

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")


class AccessibilityReader:
    def __init__(self, session):
        if importlib.util.find_spec("pyatspi") is None:
            raise DesktopUnavailable("python3-pyatspi is not installed")
        # What a screen reader does when it starts: it turns accessibility on.
        session.run_tool(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                          "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                         stdout=subprocess.DEVNULL)
        # Debian's own Python, which has the accessibility bindings.
        self._log = session.log("atspi-reader.log")
        self._reader = session.spawn([sys.executable, READER], env=session.env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self._log, text=True)
        # Its first answer means the accessibility bus and registry are up.
        self.controls(0, "")

    def _ask(self, request):
        try:
            self._reader.stdin.write(request + "\n")
            self._reader.stdin.flush()
            answer = self._reader.stdout.readline()
        except BrokenPipeError:
            answer = ""
        if not answer:
            status = self._reader.wait(timeout=5)
            raise GaveUp(f"the accessibility reader exited with status {status} "
                         f"at {request!r}: {tail(self._log) or 'it printed nothing'}")
        return json.loads(answer)

    def controls(self, pid, title):
        """The controls of the process's window of that title, in the order
        the window gives them, each a dict of role, name, x and y within the
        window, and whether it is showing and visible; None while there is
        none."""
        return self._ask(f"CONTROLS {pid} {title}")

    def window_size(self, pid, title):
        """The width and height of the process's window of that title, in the
        same units as its controls' places; None while there is none."""
        return self._ask(f"SIZE {pid} {title}")

    def all_texts(self, pid, title):
        """For every window of that title, all the texts it holds."""
        return self._ask(f"ALL {pid} {title}")

    def locale(self, pid, title):
        """The locale that the process reports for its messages, as "el_GR",
        once it shows a window of that title; None before."""
        return self._ask(f"LOCALE {pid} {title}")
