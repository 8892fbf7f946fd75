"""Reads the game's windows through the accessibility bus, the way a screen
reader does. Run on a Desktop's session bus; it answers one request a line on
standard input, "PID TITLE", with a JSON line: the names of that window's
controls in order, or null while the window is not there."""

import json
import sys

import pyatspi


def find_window(pid, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        except Exception:  # an application that went away while we looked
            continue
    return None


def main():
    for line in sys.stdin:
        pid, title = line.rstrip("\n").split(" ", 1)
        window = find_window(int(pid), title)
        names = None if window is None else [child.name for child in window]
        print(json.dumps(names), flush=True)


if __name__ == "__main__":
    main()
