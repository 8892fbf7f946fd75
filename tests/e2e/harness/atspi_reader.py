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
    LOCALE PID TITLE    the locale that the application reports for its
                        messages, once it has such a window, or null

Places and sizes are in the units that the toolkit gives the bus: Qt 6.4,
6.8 and 6.11 give their device-independent pixels, not the screen's."""

import json
import sys

import pyatspi
from gi.repository import Gio, GLib


def applications_of(pid):
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() == pid:
                found.append(app)
        except Exception:  # an application that went away while we looked
            continue
    return found


def windows_of(pid, title):
    found = []
    for app in applications_of(pid):
        try:
            found += [window for window in app if window is not None and window.name == title]
        except Exception:
            continue
    return found


_accessibility_bus = None


def accessibility_bus():
    """The accessibility bus, connected once for the reader's life."""
    global _accessibility_bus
    if _accessibility_bus is None:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        _accessibility_bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return _accessibility_bus


def application_locale(app):
    """What the application answers to the accessibility bus's question of
    its locale for messages (GetLocale of LC_MESSAGES, AT-SPI's type 0),
    which pyatspi does not ask."""
    reply = accessibility_bus().call_sync(
        app.app.bus_name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
        "GetLocale", GLib.Variant("(u)", (0,)), None, Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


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
    states = child.getState()
    return {"role": child.getRoleName(), "name": child.name, "x": extents.x, "y": extents.y,
            "showing": states.contains(pyatspi.STATE_SHOWING),
            "visible": states.contains(pyatspi.STATE_VISIBLE)}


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
    if kind == "LOCALE":
        apps = applications_of(int(pid))
        return application_locale(apps[0]) if apps and windows_of(int(pid), title) else None
    raise ValueError(f"unknown request {kind!r}")


def main():
    for line in sys.stdin:
        print(json.dumps(answer(line.rstrip("\n"))), flush=True)


if __name__ == "__main__":
    main()
