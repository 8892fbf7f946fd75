# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A private desktop for end-to-end tests: an X server with a window manager
(openbox on Xvfb at 96 dpi unless TRAVEN_DESKTOP names another), a session bus
(with accessibility turned on if asked), and the game started on it and driven
through XTest as a player would."""

import glob
import json
import os
import re
import shutil
import sys
import signal
import subprocess
import tempfile
import time

import Xlib.error
from Xlib import X, Xatom, display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

GAME = os.environ.get("TRAVEN_BINARY", "traven")

# Where command1 stands in the main window's client area, in pixels at 96 dpi.
BUTTON_CENTRE = (8 + 105 // 2, 8 + 25 // 2)


def wait_for(condition, timeout=10.0, interval=0.005, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(interval)


def _libfaketime():
    # Preloaded by hand rather than through the faketime command, so the game
    # keeps its own process id, which its windows carry. The multi-threaded
    # variant deadlocks in the toolkit's accessibility start-up; the game
    # reads the clock on one thread only.
    found = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not found:
        raise RuntimeError("libfaketime is not installed")
    return found[0]


# The desktops the tests run on, by the name in TRAVEN_DESKTOP: a window
# manager on Xvfb at 96 dpi, openbox at 192 dpi, or a GNOME Wayland session
# (mutter as the Wayland server) with the game on its XWayland.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
    "mutter": ["mutter", "--x11", "--sm-disable"],
    "kwin": ["kwin_x11"],
    "icewm": ["icewm"],
    "fluxbox": ["fluxbox"],
    "hidpi": ["openbox", "--sm-disable"],
}
WAYLAND = "gnome-wayland"
DESKTOPS = list(WINDOW_MANAGERS) + [WAYLAND]
DESKTOP = os.environ.get("TRAVEN_DESKTOP", "openbox")


class DesktopUnavailable(Exception):
    """The desktop cannot start on this machine: a test reports it skipped."""


def enter_desktop(test, **kwargs):
    """The desktop for a test, stopped when the test ends. In the desktop
    matrix (TRAVEN_DESKTOP set) a desktop that cannot start here skips the
    test with the reason; the default desktop must start."""
    try:
        return test.enterContext(Desktop(**kwargs))
    except DesktopUnavailable as reason:
        if "TRAVEN_DESKTOP" in os.environ:
            test.skipTest(f"{DESKTOP}: {reason}")
        raise


class Desktop:
    """A private desktop: an X server (Xvfb, or mutter's XWayland), a
    session bus and a window manager; with accessibility, a screen reader's
    view of it too. Every process it starts is stopped on exit, also when a
    test fails."""

    def __init__(self, accessibility=False, desktop=DESKTOP, size=None):
        if desktop not in DESKTOPS:
            raise ValueError(f"unknown desktop {desktop!r}: one of {', '.join(DESKTOPS)}")
        self.accessibility = accessibility
        self.name = desktop
        self.dpi = 192 if desktop == "hidpi" else 96
        self.size = size or ((1600, 1200) if desktop == "hidpi" else (1024, 768))
        self._processes = []
        self._games = []
        self._files = []
        self.env = {}

    @property
    def scale(self):
        """Device pixels to the game's own pixels at 96 dpi."""
        return self.dpi // 96

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def spawn(self, argv, env=None, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        try:
            proc = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
        except FileNotFoundError as missing:
            raise DesktopUnavailable(f"{argv[0]} is not installed") from missing
        self._processes.append(proc)
        return proc

    def _log(self, name):
        log = open(os.path.join(self.runtime_dir, name), "w+")
        self._files.append(log)
        return log

    def _start(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="traven-e2e-")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime_dir,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "LANG": "C.UTF-8",
            "TZ": os.environ.get("TZ", "UTC"),
        }
        self._start_session_bus()
        if self.name == WAYLAND:
            self._start_wayland_session()
        else:
            self._start_xvfb()
        self.x = xdisplay.Display(self.display_name)
        self.root = self.x.screen().root
        if self.name != WAYLAND:
            self._start_window_manager(WINDOW_MANAGERS[self.name])
        self._wait_until_windows_are_managed()
        self._start_accessibility()

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        width, height = self.size
        # -noreset: the resources set below stay when the last client leaves.
        self.spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                    f"{width}x{height}x24", "-dpi", str(self.dpi), "-nolisten", "tcp",
                    "-noreset"],
                   pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as reader:
            number = reader.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display_name = f":{number}"
        self.env["DISPLAY"] = self.display_name
        if self.dpi != 96:
            # What a desktop's display settings set for a high-resolution screen.
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {self.dpi}\n", text=True,
                           env=self.env, check=True, timeout=30)

    def _start_window_manager(self, argv):
        log = self._log("window-manager.log")
        wm = self.spawn(argv, env=self.env, stdout=log, stderr=subprocess.STDOUT)
        wm_check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        try:
            wait_for(lambda: wm.poll() is not None
                     or self.root.get_full_property(wm_check, Xatom.WINDOW),
                     timeout=30, what="the window manager")
        except TimeoutError as late:
            raise DesktopUnavailable(f"{argv[0]} did not start: {self._tail(log)}") from late
        if wm.poll() is not None:
            raise DesktopUnavailable(f"{argv[0]} exited with {wm.returncode}: {self._tail(log)}")

    def _start_wayland_session(self):
        os.chmod(self.runtime_dir, 0o700)
        width, height = 1280, 1024
        self.size = (width, height)
        log = self._log("mutter.log")
        mutter = self.spawn(["mutter", "--wayland", "--headless", "--virtual-monitor",
                             f"{width}x{height}", "--wayland-display", "wayland-traven",
                             "--sm-disable"],
                            env=dict(self.env, XDG_SESSION_TYPE="wayland"), stdout=log,
                            stderr=subprocess.STDOUT)

        def public_display():
            if mutter.poll() is not None:
                raise DesktopUnavailable(f"mutter exited with {mutter.returncode}: "
                                         f"{self._tail(log)}")
            log.seek(0)
            found = re.search(r"Using public X11 display (:\d+)", log.read())
            return found.group(1) if found else None

        try:
            self.display_name = wait_for(public_display, timeout=60, interval=0.1,
                                         what="mutter's XWayland")
        except TimeoutError as late:
            raise DesktopUnavailable(f"mutter gave no X display: {self._tail(log)}") from late
        authority = glob.glob(os.path.join(self.runtime_dir, ".mutter-Xwaylandauth.*"))
        if authority:
            self.env["XAUTHORITY"] = authority[0]
            os.environ["XAUTHORITY"] = authority[0]  # for this process's own X connection
        self.env.update(DISPLAY=self.display_name, WAYLAND_DISPLAY="wayland-traven",
                        XDG_SESSION_TYPE="wayland")
        wait_for(self._x_server_answers, timeout=60, interval=0.2,
                 what="XWayland to answer")

    def _x_server_answers(self):
        try:
            xdisplay.Display(self.display_name).close()
            return True
        except Exception:  # not up yet
            return False

    @staticmethod
    def _tail(log):
        log.flush()
        log.seek(0)
        return " | ".join(log.read().strip().splitlines()[-3:])

    def _wait_until_windows_are_managed(self, timeout=30.0):
        # The window manager announces itself before the end of its start-up,
        # and a window mapped in between is never managed and stays unmapped.
        # Probe windows show when it has started: the first one it manages.
        deadline = time.monotonic() + timeout
        while True:
            probe = self.root.create_window(0, 0, 10, 10, 0, self.x.screen().root_depth)
            probe.map()
            self.x.sync()
            try:
                wait_for(lambda: probe.id in [w.id for w in self.client_list()], timeout=0.5,
                         what="the window manager to manage a window")
                return
            except TimeoutError:
                if time.monotonic() > deadline:
                    raise
            finally:
                probe.destroy()
                self.x.sync()

    def _start_session_bus(self):
        # A desktop has a session bus; some window managers keep their
        # settings on it, and without one the game's toolkit would start one
        # of its own that outlives the test.
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()

    def _start_accessibility(self):
        if not self.accessibility:
            return
        # What a screen reader does when it starts: it turns accessibility on.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self.env, check=True, stdout=subprocess.DEVNULL, timeout=30)
        reader = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screenreader.py")
        self._screen_reader = self.spawn([sys.executable, reader], env=self.env,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True)
        # Its first answer means the accessibility bus and registry are up.
        self.read_window(0, "")

    def _ask_screen_reader(self, request):
        self._screen_reader.stdin.write(request + "\n")
        self._screen_reader.stdin.flush()
        return json.loads(self._screen_reader.stdout.readline())

    def read_window(self, pid, title):
        """The names of a window's controls as a screen reader reads them,
        in creation order, or None while the window is not there."""
        return self._ask_screen_reader(f"{pid} {title}")

    def read_all_windows(self, pid, title):
        """For every window of that title, all the texts it holds."""
        return self._ask_screen_reader(f"ALL {pid} {title}")

    def stop(self):
        if getattr(self, "x", None) is not None:
            self.x.close()
            self.x = None
        for proc in reversed(self._processes):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self._processes):
            for stream in (proc.stdin, proc.stdout):
                if stream is not None:
                    stream.close()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        self._processes.clear()
        for stream in self._files:
            stream.close()
        self._files.clear()
        for pid in self._games:
            # What libfaketime leaves behind for each process it ran in.
            for leftover in glob.glob(f"/dev/shm/*faketime_s*_{pid}"):
                os.remove(leftover)
        self._games.clear()
        if getattr(self, "runtime_dir", None):
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    # --- the game ---------------------------------------------------------

    def start_game(self, faketime=None, faketime_file=None, binary=GAME):
        """Starts the game. faketime (libfaketime's FAKETIME format, such as
        "+0 x10") runs all its clocks at another time or pace; faketime_file
        names a file whose offset ("+0", "-3600") its wall clock follows from
        moment to moment, while its monotonic clocks stay real."""
        env = dict(self.env)
        if faketime or faketime_file:
            env.update(LD_PRELOAD=_libfaketime(), NO_FAKE_STAT="1")
        if faketime:
            env.update(FAKETIME=faketime)
        if faketime_file:
            env.update(FAKETIME_TIMESTAMP_FILE=faketime_file, FAKETIME_NO_CACHE="1",
                       FAKETIME_DONT_FAKE_MONOTONIC="1")
        output = tempfile.TemporaryFile(mode="w+", dir=self.runtime_dir)
        self._files.append(output)
        proc = self.spawn([binary], env=env, stdout=output, stderr=subprocess.STDOUT)
        self._games.append(proc.pid)
        return Game(self, proc, output)

    # --- X helpers --------------------------------------------------------

    def atom(self, name):
        return self.x.intern_atom(name)

    def client_list(self):
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return [self.x.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def title(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
        return prop.value.decode() if prop else None

    def pid(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
        return prop.value[0] if prop else None

    def client_origin(self, window):
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y)

    def frame_extents(self, window):
        prop = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        left, right, top, bottom = prop.value
        return left, right, top, bottom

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

    def _ask_window_manager(self, window, message_type, data):
        """Sends the window manager a request about the window (EWMH)."""
        message = xevent.ClientMessage(window=window, client_type=self.atom(message_type),
                                       data=(32, data))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.x.flush()

    def close_window(self, window):
        """Asks the window manager to close the window, as its close button does."""
        self._ask_window_manager(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2, 0, 0, 0])

    def stacking(self):
        """The managed windows from bottom to top, in the X server's own
        stacking order of their frames (not every window manager keeps
        _NET_CLIENT_LIST_STACKING up to date)."""
        frames = {}
        for client in self.client_list():
            try:
                frames[self.frame_window(client).id] = client.id
            except Xlib.error.BadWindow:  # closed while we looked
                pass
        return [frames[child.id] for child in self.root.query_tree().children
                if child.id in frames]

    def raise_window(self, window):
        """Brings a window to the front, as a click on a visible part of it
        would: it asks for the window to be made active, and where the window
        manager does not raise an active window (fluxbox, icewm), asks for
        it to be restacked on top."""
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

    def button_centre(self, client_origin):
        """Where command1's middle is on the screen, for a main window whose
        client area is at client_origin."""
        return (client_origin[0] + BUTTON_CENTRE[0] * self.scale,
                client_origin[1] + BUTTON_CENTRE[1] * self.scale)

    def click_at(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def press_key(self, keysym):
        code = self.x.keysym_to_keycode(keysym)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()


class Game:
    """The game running on a Desktop."""

    def __init__(self, desktop, proc, output):
        self.desktop = desktop
        self.proc = proc
        self._output = output
        self.form1 = wait_for(lambda: self.window("TRAVEN"), timeout=30,
                              what="the main window")
        # Some window managers list a window before they have mapped it.
        wait_for(lambda: self.form1.get_attributes().map_state == X.IsViewable, timeout=30,
                 what="the main window mapped")
        # The game joins the accessibility bus a little after its window maps.
        if desktop.accessibility:
            wait_for(lambda: self.read("TRAVEN"), timeout=30,
                     what="the main window on the accessibility bus")

    def windows(self):
        """The game's managed top-level windows, mapped or not, by title."""
        found = {}
        for window in self.desktop.client_list():
            if self._is_mine(window):
                try:
                    found[self.desktop.title(window)] = window
                except Xlib.error.BadWindow:
                    pass
        return found

    def window(self, title):
        return self.windows().get(title)

    def count_windows(self, title):
        return sum(1 for window in self.desktop.client_list()
                   if self._is_mine(window) and self.desktop.title(window) == title)

    def _is_mine(self, window):
        try:
            return self.desktop.pid(window) == self.proc.pid
        except Xlib.error.BadWindow:  # closed while we looked
            return False

    def click_button(self, settle=0.03, timeout=5.0):
        """Clicks command1 where it stands now and waits until the window has
        stopped moving. Returns the new frame origin."""
        desktop = self.desktop
        before = desktop.client_origin(self.form1)
        target = desktop.button_centre(before)
        # The main window may have jumped under the result window; a player
        # brings it back to the front first.
        form2 = self.window("Form2")
        if form2 is not None and self._covers(form2, target):
            desktop.raise_window(self.form1)
        count = self._count() if desktop.accessibility else None
        desktop.click_at(*target)

        def jumped():
            return desktop.client_origin(self.form1) != before
        try:
            wait_for(jumped, timeout=timeout / 2, what="the window to jump")
        except TimeoutError:
            # Now and then a window manager keeps a click for itself (icewm),
            # and the game never hears of it: its count has not moved. A
            # player clicks again. A click the game got and did not jump for
            # fails here; one it got twice fails the tests' exact counts.
            if count is None or self._count() != count:
                raise
            print(f"{desktop.name}: a click did not reach the game; clicking again",
                  file=sys.stderr)
            desktop.click_at(*target)
            wait_for(jumped, timeout=timeout, what="the window to jump")
        return self.wait_until_still(settle)

    def _count(self):
        """command1's caption as the accessibility bus reads it, or None."""
        captions = self.read("TRAVEN")
        return captions[0] if captions else None

    def _covers(self, window, point):
        desktop = self.desktop
        try:
            if desktop.stacking().index(window.id) < desktop.stacking().index(self.form1.id):
                return False
            x, y, width, height = desktop.frame_rect(window)
        except (ValueError, Xlib.error.BadWindow):
            return False
        return x <= point[0] < x + width and y <= point[1] < y + height

    def wait_until_still(self, settle=0.03):
        desktop = self.desktop
        last = desktop.client_origin(self.form1)
        still_since = time.monotonic()
        while time.monotonic() - still_since < settle:
            time.sleep(0.002)
            now = desktop.client_origin(self.form1)
            if now != last:
                last, still_since = now, time.monotonic()
        return desktop.frame_origin(self.form1)

    def read(self, title):
        return self.desktop.read_window(self.proc.pid, title)

    def wait_for_caption(self, title, index, text, timeout=10.0):
        wait_for(lambda: (self.read(title) or [None] * (index + 1))[index] == text,
                 timeout=timeout, interval=0.05, what=f"{title}'s control {index} to read {text!r}")

    def output(self):
        """What the game has printed, standard error included."""
        self._output.seek(0)
        return self._output.read()

    def wait_exit(self, timeout=10.0):
        return self.proc.wait(timeout=timeout)
