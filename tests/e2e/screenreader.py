# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Reads the game's windows through the accessibility bus, the way a screen
reader does. Run on a Desktop's session bus, it answers one request a line on
standard input with one JSON line:

    PID TITLE       the names of the first such window's controls, in order,
                    or null while there is none
    ALL PID TITLE   for every such window, the names of all that it holds"""

import json
import sys

import pyatspi


def windows_of(pid, title):
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
            found += [window for window in app if window is not None and window.name == title]
        except Exception:  # an application that went away while we looked
            continue
    return found


def names_within(accessible):
    names = []
    for child in accessible:
        if child is None:
            continue
        if child.name:
            names.append(child.name)
        names += names_within(child)
    return names


def main():
    for line in sys.stdin:
        words = line.rstrip("\n").split(" ", 2)
        if words[0] == "ALL":
            answer = [names_within(window) for window in windows_of(int(words[1]), words[2])]
        else:
            pid, title = line.rstrip("\n").split(" ", 1)
            windows = windows_of(int(pid), title)
            answer = [child.name for child in windows[0]] if windows else None
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
