# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Reads the game's windows through the accessibility bus, the way a screen
reader does. Run on a desktop's session bus, it answers one request a line on
standard input with one JSON line:

    CONTROLS PID TITLE  the first such window's controls, each as its role,
                        name and place within the window, or null while
                        there is none
    SIZE PID TITLE      the first such window's width and height, or null
    ALL PID TITLE       for every such window, the names of all it holds

Places and sizes are in the units that the toolkit gives the bus: Qt 6.4,
6.8 and 6.11 give their device-independent pixels, not the screen's."""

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


def control(child):
    extents = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return {"role": child.getRoleName(), "name": child.name, "x": extents.x, "y": extents.y}


def answer(request):
    kind, pid, title = request.split(" ", 2)
    windows = windows_of(int(pid), title)
    if kind == "ALL":
        return [names_within(window) for window in windows]
    if kind == "CONTROLS":
        return [control(child) for child in windows[0] if child is not None] if windows else None
    if kind == "SIZE":
        # On the screen: Qt 6.4 gives the window's size wrong within the window.
        extents = windows[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS) if windows else None
        return [extents.width, extents.height] if extents else None
    raise ValueError(f"unknown request {kind!r}")


def main():
    for line in sys.stdin:
        print(json.dumps(answer(line.rstrip("\n"))), flush=True)


if __name__ == "__main__":
    main()
