# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""What the X server and the window manager say about the windows on a
display, and the requests a pager or a title-bar button sends them (EWMH)."""

import time

import Xlib.error
from Xlib import X, Xatom
from Xlib.protocol import event as xevent

from .waiting import wait_for


class WindowQueries:
    def __init__(self, x, compositor=None, takes_close_requests=True, untold_frame=None):
        """compositor, where given, tells the frames and the stacking that X
        does not see, and closes, raises and fullscreens windows
        (compositors.SwayWindows). takes_close_requests: whether the window
        manager closes a window when asked; untold_frame: the frame that it
        draws and does not tell X of (both desktops.DesktopKind)."""
        self.x = x
        self.root = x.screen().root
        self._compositor = compositor
        self._takes_close_requests = takes_close_requests
        self._untold_frame = untold_frame

    def atom(self, name):
        return self.x.intern_atom(name)

    def client_list(self):
        """The windows the window manager manages."""
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return [self.x.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def active_window(self):
        """The id of the window that the window manager has made active, or None."""
        prop = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return prop.value[0] if prop and len(prop.value) else None

    def wait_until_active(self, window):
        """Waits until the window manager has made the window the active
        one, where it says which one is (_NET_ACTIVE_WINDOW)."""
        supported = self.root.get_full_property(self.atom("_NET_SUPPORTED"), Xatom.ATOM)
        if self._compositor is None and supported is not None \
                and self.atom("_NET_ACTIVE_WINDOW") in supported.value:
            wait_for(lambda: self.active_window() == window.id, timeout=30,
                     what="the window to be active")

    def title(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
        return prop.value.decode() if prop else None

    def pid(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
        return prop.value[0] if prop else None

    def client_origin(self, window):
        """Where the window's client area stands on the screen."""
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y)

    def frame_extents(self, window):
        """The frame's left, right, top and bottom widths, as the window
        manager reports them; where it reports none (i3), those of its frame
        window around the client."""
        if self._compositor is not None:
            extents = self._compositor.extents(window)
            if extents is not None:
                return extents
        if self._untold_frame is not None:
            return self._untold_frame
        prop = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        if prop is not None:
            left, right, top, bottom = prop.value
            return left, right, top, bottom
        frame = self.frame_window(window)
        outer = frame.get_geometry()
        x, y = self.client_origin(window)
        client = window.get_geometry()
        border = 2 * outer.border_width
        left, top = x - outer.x, y - outer.y
        return (left, outer.width + border - left - client.width, top,
                outer.height + border - top - client.height)

    def frame_window(self, window):
        """The window manager's frame: the ancestor that is a child of the root."""
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id:
                return window
            window = parent

    def frame_origin(self, window):
        """Where the window's outer top-left corner, frame included, stands:
        the client's origin less the frame the window manager reports. Its
        own frame window can be larger, with invisible borders."""
        x, y = self.client_origin(window)
        left, _, top, _ = self.frame_extents(window)
        return (x - left, y - top)

    def frame_rect(self, window):
        """The frame's outer rectangle: x, y, width, height."""
        x, y = self.client_origin(window)
        left, right, top, bottom = self.frame_extents(window)
        geometry = window.get_geometry()
        return (x - left, y - top, geometry.width + left + right, geometry.height + top + bottom)

    def stacking(self):
        """The managed windows' ids from bottom to top, in the X server's own
        stacking order of their frames (not every window manager keeps
        _NET_CLIENT_LIST_STACKING up to date)."""
        if self._compositor is not None:
            return self._compositor.stacking()
        frames = {}
        for client in self.client_list():
            try:
                frames[self.frame_window(client).id] = client.id
            except Xlib.error.BadWindow:  # closed while we looked
                pass
        return [frames[child.id] for child in self.root.query_tree().children
                if child.id in frames]

    def _ask_window_manager(self, window, message_type, data):
        message = xevent.ClientMessage(window=window, client_type=self.atom(message_type),
                                       data=(32, data))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.x.flush()

    def close(self, window, by_the_window_manager=True):
        """Asks the window manager to close the window, as its close button
        does; or, by_the_window_manager false, sends the window itself what
        a close button would (WM_DELETE_WINDOW)."""
        if self._compositor is not None:
            self._compositor.close(window)
            return
        if not self._takes_close_requests or not by_the_window_manager:
            # What the window manager's close button sends the window.
            message = xevent.ClientMessage(
                window=window, client_type=self.atom("WM_PROTOCOLS"),
                data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
            window.send_event(message)
            self.x.flush()
            return
        self._ask_window_manager(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2, 0, 0, 0])

    def make_fullscreen(self, window):
        """Asks the window manager to show the window fullscreen, as a
        desktop's key for it does, whatever size the window asks for."""
        if self._compositor is not None:
            self._compositor.make_fullscreen(window)
            return
        add, from_a_pager = 1, 2
        self._ask_window_manager(window, "_NET_WM_STATE",
                                 [add, self.atom("_NET_WM_STATE_FULLSCREEN"), 0, from_a_pager, 0])

    def wait_until_requests_are_handled(self, window):
        """Returns once the window manager has handled every request sent
        so far about the window, whether or not it did what they asked: it
        handles them in order, and one more that it answers for sure (a state
        that it supports, added, then taken off) shows when it has."""
        if self._compositor is not None:
            return  # the compositor's commands return once carried out
        supported = self.root.get_full_property(self.atom("_NET_SUPPORTED"), Xatom.ATOM)
        # Kept above others where the window manager can (i3 cannot), or else
        # shown on every workspace.
        marks = [self.atom(name) for name in ("_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY")]
        mark = next((atom for atom in marks if atom in supported.value), None)
        if mark is None:
            # labwc's XWayland supports neither: the best sign left is a
            # window that has stayed where it is for a while.
            self.wait_until_still(window, 0.5)
            return
        state = self.atom("_NET_WM_STATE")

        def marked():
            prop = window.get_full_property(state, Xatom.ATOM)
            return prop is not None and mark in prop.value
        for action, wanted in ((1, True), (0, False)):  # add, remove
            self._ask_window_manager(window, "_NET_WM_STATE", [action, mark, 0, 2, 0])
            wait_for(lambda: marked() == wanted, timeout=10,
                     what="the window manager to handle the requests")

    def wait_until_still(self, window, settle):
        """Waits until the window has not moved for settle seconds."""
        last, still_since = self.client_origin(window), time.monotonic()
        while time.monotonic() - still_since < settle:
            time.sleep(0.002)
            now = self.client_origin(window)
            if now != last:
                last, still_since = now, time.monotonic()

    def move_client(self, window, place):
        """Asks the window manager to put the window's client area at place,
        as a pager asks (EWMH's _NET_MOVERESIZE_WINDOW, with static
        gravity), and waits until it is there."""
        static_gravity, x_and_y, from_a_pager = 10, 3 << 8, 2 << 12
        self._ask_window_manager(window, "_NET_MOVERESIZE_WINDOW",
                                 [static_gravity | x_and_y | from_a_pager, *place, 0, 0])
        wait_for(lambda: self.client_origin(window) == place,
                 what=f"the window placed at {place}")

    def raise_window(self, window):
        """Brings a window to the front, as a click on a visible part of it
        would: it asks for the window to be made active, and where the window
        manager does not raise an active window (fluxbox, icewm), asks for
        it to be restacked on top."""
        if self._compositor is not None:
            self._compositor.raise_window(window)
            wait_for(lambda: self.stacking()[-1:] == [window.id], timeout=2,
                     what="the window raised")
            return
        for message_type, data in (("_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0, 0, 0]),
                                   ("_NET_RESTACK_WINDOW", [2, 0, X.Above, 0, 0])):
            self._ask_window_manager(window, message_type, data)
            try:
                wait_for(lambda: self.stacking()[-1:] == [window.id], timeout=2,
                         what="the window raised")
                return
            except TimeoutError:
                if message_type == "_NET_RESTACK_WINDOW":
                    raise
