# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A private desktop session: an X server (Xvfb, or mutter's XWayland), a
session bus and a window manager, and every process started on it. Its
environment lives in its own dict; stopping it ends its processes and removes
what they left."""

import contextlib
import ctypes
import os
import re
import shlex
import shutil
import signal
import subprocess
import tempfile
import time

import Xlib.error
from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import display as protocol_display, event as xevent

from .compositors import COMPOSITORS
from .errors import DesktopUnavailable, tail
from .processes import descendants, is_running
from .runfolder import note_faked_clock, remove_faked_clock_leftovers
from .waiting import wait_for
from .windows import WindowQueries
from .xinput import Input


@contextlib.contextmanager
def _x_authority(path):
    # python-xlib reads the X authority file from this process's environment
    # when it connects; it is set only while it does.
    if path is None:
        yield
        return
    before = os.environ.get("XAUTHORITY")
    os.environ["XAUTHORITY"] = path
    try:
        yield
    finally:
        if before is None:
            del os.environ["XAUTHORITY"]
        else:
            os.environ["XAUTHORITY"] = before


def _make_x11_socket_dir():
    """The folder of X servers' sockets, as a booted system makes it
    (systemd-tmpfiles): mutter and kwin_wayland start no XWayland without
    it, where Xvfb makes it itself. A fresh /tmp (a build root) has none."""
    path = "/tmp/.X11-unix"
    try:
        os.mkdir(path)
        os.chmod(path, 0o1777)
    except FileExistsError:
        pass


# The first display number that the session's own Xvfb tries.
_FIRST_XVFB_DISPLAY = 100

_PR_SET_PDEATHSIG = 1
_LIBC = ctypes.CDLL(None, use_errno=True)


def dying_with(runner):
    """What a child runs between fork and exec, so that it gets SIGTERM when
    runner (the process that starts it) ends, however that ends, SIGKILL
    included, where no clean-up of the runner's can stop it. A program with
    file capabilities drops the setting when it starts."""
    def ask_for_the_signal():
        _LIBC.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
        # The runner may have died before the setting took.
        if os.getppid() != runner:
            os.kill(os.getpid(), signal.SIGTERM)
    return ask_for_the_signal


# The sessions started and not yet stopped. unittest runs no clean-up when a
# run is interrupted (Ctrl+C, or the SIGTERM of timeout(1)), and the
# session's processes run in sessions of their own, which no signal to the
# tests reaches: the harness's runner stops these as it exits.
_RUNNING = []


def stop_running_sessions():
    while _RUNNING:
        _RUNNING[-1].stop()  # which takes it off the list


class Session:
    def __init__(self, kind, size=None):
        self.kind = kind
        self.size = size or kind.size
        self.x = None
        self.runtime_dir = None
        self.env = {}
        self._processes = []
        self._files = []
        self._faketime_pids = []
        self._dirs = []
        # What the compositor tells of its windows where X does not see it
        # (compositors.SwayWindows), or None.
        self.compositor_windows = None
        # The window manager's process on an X server of the session's own.
        self.window_manager = None

    def start(self):
        _RUNNING.append(self)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="traven-e2e-")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime_dir,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "LANG": "C.UTF-8",
            "TZ": os.environ.get("TZ", "UTC"),
        }
        # A value may be a function, asked when the session starts.
        self.env.update((name, value() if callable(value) else value)
                        for name, value in self.kind.env)
        for source, folder in self.kind.home_copies:
            if not os.path.isdir(source):
                raise DesktopUnavailable(f"{source} is not installed")
            shutil.copytree(source, os.path.join(self.runtime_dir, folder))
        # The game's desktop entry, as an installed game has it, for the game
        # under test: a Wayland desktop's portal answers Qt's registration of
        # the game's id from it.
        entry = os.environ.get("TRAVEN_DESKTOP_ENTRY")
        if entry and os.path.isfile(entry):
            applications = os.path.join(self.runtime_dir, ".local/share/applications")
            os.makedirs(applications)
            with open(entry) as source:
                text = source.read()
            game = shutil.which(os.environ.get("TRAVEN_BINARY", "traven"))
            if game:
                text = re.sub(r"(?m)^Exec=\S+", f"Exec={os.path.abspath(game)}", text)
            with open(os.path.join(applications, os.path.basename(entry)), "w") as copy:
                copy.write(text)
        for name, text in self.kind.home_files:
            path = os.path.join(self.runtime_dir, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as settings:
                settings.write(text)
        self._start_session_bus()
        if self.kind.compositor:
            os.chmod(self.runtime_dir, 0o700)
            _make_x11_socket_dir()
            COMPOSITORS[self.kind.compositor](self)
            self.env["XDG_SESSION_TYPE"] = "wayland"
            wait_for(self._x_server_answers, timeout=60, interval=0.2,
                     what="XWayland to answer")
        else:
            self._start_xvfb()
        self.x = self.connect()
        self.windows = WindowQueries(self.x, self.compositor_windows,
                                     self.kind.takes_close_requests, self.kind.untold_frame)
        if self.kind.window_manager:
            self._start_window_manager(self._with_config(self.kind.window_manager))
        self._wait_until_windows_are_managed()
        if self.kind.start_up_notice:
            self._close_start_up_notice(*self.kind.start_up_notice)

    def connect(self):
        """A new connection to the session's X server."""
        # python-xlib keeps the extensions' event numbers on its display
        # class, shared by every connection, as the last server it connected
        # to numbered them; XWayland numbers them otherwise than Xvfb, and a
        # process that played on one fails to connect to the other. Each
        # connection starts again from the core events: a process runs its
        # sessions one at a time.
        protocol_display.Display.event_classes = xevent.event_class.copy()
        with _x_authority(self.env.get("XAUTHORITY")):
            return xdisplay.Display(self.env["DISPLAY"])

    def spawn(self, argv, env=None, **kwargs):
        """Starts a program that the session stops with itself. A program
        that is not installed makes the desktop unavailable."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        try:
            proc = subprocess.Popen(argv, env=env, start_new_session=True,
                                    preexec_fn=dying_with(os.getpid()), **kwargs)
        except FileNotFoundError as missing:
            raise DesktopUnavailable(f"{argv[0]} is not installed") from missing
        self._processes.append(proc)
        return proc

    def spawn_faked_clock(self, program, argv, env, **kwargs):
        """Starts the program under test with argv (which may start it under
        an emulator), perhaps under libfaketime, whose leftovers the session
        removes when it stops. That program missing is a failure, not a
        skip."""
        if not os.path.isfile(program) and shutil.which(program) is None:
            raise FileNotFoundError(f"the program under test, {program}, does not exist")
        proc = self.spawn(argv, env=env, **kwargs)
        self._faketime_pids.append(proc.pid)
        note_faked_clock(proc.pid)
        return proc

    def run_tool(self, argv, **kwargs):
        """Runs a command-line tool on the session to its end; one that is
        not installed makes the desktop unavailable."""
        try:
            return subprocess.run(argv, env=self.env, check=True, timeout=30, **kwargs)
        except FileNotFoundError as missing:
            raise DesktopUnavailable(f"{argv[0]} is not installed") from missing

    def log(self, name):
        """A file in the session's folder for a program's output."""
        log = open(os.path.join(self.runtime_dir, name), "w+")
        self._files.append(log)
        return log

    def private_dir(self, owner=None):
        """A folder of the session's own, 0700, for a program that runs as
        another user (owner, a pwd entry): outside the session's folder,
        which that user may not enter. Removed when the session stops."""
        folder = tempfile.mkdtemp(prefix="traven-e2e-")
        if owner is not None:
            os.chown(folder, owner.pw_uid, owner.pw_gid)
        self._dirs.append(folder)
        return folder

    def scratch_file(self):
        output = tempfile.TemporaryFile(mode="w+", dir=self.runtime_dir)
        self._files.append(output)
        return output

    def _start_session_bus(self):
        # A desktop has a session bus; some window managers keep their
        # settings on it, and without one the game's toolkit would start one
        # of its own that outlives the test.
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()

    def _start_xvfb(self):
        # Numbers of the session's own: a Wayland compositor counts up from
        # :0 for its XWayland and writes its lock file in two steps, and an
        # Xvfb that reads one half written takes it for stale and removes
        # it, so that two servers of sessions side by side take one number.
        # Two Xvfbs take a number from each other cleanly: the second fails.
        for number in range(_FIRST_XVFB_DISPLAY, _FIRST_XVFB_DISPLAY + 1000):
            if not os.path.exists(f"/tmp/.X{number}-lock") and self._try_xvfb(number):
                break
        else:
            raise RuntimeError("Xvfb found no free display")
        self.env["DISPLAY"] = f":{number}"
        if self.kind.dpi != 96:
            # What a desktop's display settings set for a high-resolution screen.
            self.run_tool(["xrdb", "-merge"], input=f"Xft.dpi: {self.kind.dpi}\n", text=True)

    def _try_xvfb(self, number):
        """Starts Xvfb on :number and waits until it takes connections;
        False when another server holds that number."""
        read_fd, write_fd = os.pipe()
        width, height = self.size
        log = self.log(f"xvfb-{number}.log")
        # -noreset: the resources that xrdb sets stay when the last client
        # leaves.
        # TRAVEN_X_SERVER_OPTIONS: more, such as "-extension MIT-SHM" for a
        # game under an emulator that cannot share memory with the server.
        xvfb = self.spawn(["Xvfb", f":{number}", "-displayfd", str(write_fd), "-screen", "0",
                           f"{width}x{height}x24", "-dpi", str(self.kind.dpi), "-nolisten",
                           "tcp", "-noreset",
                           *shlex.split(os.environ.get("TRAVEN_X_SERVER_OPTIONS", ""))],
                          pass_fds=(write_fd,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write_fd)
        with os.fdopen(read_fd) as reader:
            if reader.readline().strip():
                return True
        xvfb.wait()
        self._processes.remove(xvfb)
        log.seek(0)
        output = log.read()
        if "already active" in output or "Cannot establish any listening sockets" in output:
            return False
        raise RuntimeError(f"Xvfb did not start: {output.strip()[-500:]}")

    def _x_server_answers(self):
        try:
            self.connect().close()
            return True
        except (Xlib.error.DisplayError, Xlib.error.ConnectionClosedError,
                Xlib.error.XauthError, OSError):  # not up yet
            return False

    def _with_config(self, argv):
        """The command line, with the desktop's configuration written to a
        file of the session in place of "{config}"."""
        if self.kind.config is None:
            return argv
        path = os.path.join(self.runtime_dir, f"{self.kind.name}.conf")
        with open(path, "w") as config:
            config.write(self.kind.config)
        return [path if word == "{config}" else word for word in argv]

    def _start_window_manager(self, argv):
        log = self._window_manager_log = self.log("window-manager.log")
        wm = self.spawn(argv, env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.window_manager = wm
        wm_check = self.windows.atom("_NET_SUPPORTING_WM_CHECK")
        root = self.windows.root
        try:
            wait_for(lambda: wm.poll() is not None
                     or root.get_full_property(wm_check, Xatom.WINDOW),
                     timeout=30, what="the window manager")
        except TimeoutError as late:
            raise DesktopUnavailable(f"{argv[0]} did not start: {tail(log)}") from late
        if wm.poll() is not None:
            raise DesktopUnavailable(f"{argv[0]} exited with {wm.returncode}: {tail(log)}")

    def _wait_until_windows_are_managed(self, timeout=60.0):
        # The window manager announces itself before the end of its start-up,
        # and a window mapped in between is never managed and stays unmapped.
        # Probe windows show when it has started: the first one it manages.
        deadline = time.monotonic() + timeout
        root = self.windows.root
        # Each probe is destroyed only once the wait is over: python-xlib
        # gives a new window the number of the one destroyed last, and a
        # window manager still busy with the old window (Enlightenment)
        # takes the new one for it, even destroying it with the old frame.
        probes = []
        try:
            while True:
                # Painted: a Wayland compositor's XWayland manages a window
                # only once it has content.
                screen = self.x.screen()
                probe = root.create_window(100, 100, 40, 40, 0, screen.root_depth,
                                           background_pixel=screen.white_pixel,
                                           event_mask=X.ButtonPressMask)
                probes.append(probe)
                probe.map()
                self.x.sync()
                try:
                    wait_for(lambda: probe.id in [w.id for w in self.windows.client_list()],
                             timeout=0.5, what="the window manager to manage a window")
                    if self.kind.takes_clicks_late:
                        self._wait_until_a_click_reaches(probe, deadline)
                    return
                except TimeoutError:
                    if time.monotonic() > deadline:
                        raise
                    probe.unmap()
        finally:
            for probe in probes:
                probe.destroy()
            self.x.sync()

    def _close_start_up_notice(self, title, version_property, will_come):
        """Closes the window of that title that the desktop puts up once
        started, as a player would, before it can cover the game."""
        version = self.windows.root.get_full_property(self.windows.atom(version_property),
                                                      Xatom.STRING)
        if not will_come(version.value.decode() if version else ""):
            return

        def titled(window):
            try:
                return self.windows.title(window) == title
            except Xlib.error.BadWindow:  # closed while we looked
                return False

        def notice():
            # Managed, as it is once the desktop has started, or still a
            # window of the root's own.
            windows = self.windows.client_list() + self.windows.root.query_tree().children
            return next((window for window in windows if titled(window)), None)
        try:
            # It comes within seconds of a start that takes clicks; now and
            # then, on a busy machine, Enlightenment never shows it.
            window = wait_for(notice, timeout=30, interval=0.1, what=f"the notice {title!r}")
        except TimeoutError:
            # Told beside the tests' names, as a window that later covers
            # the game would fail a test for a reason this explains.
            said = tail(self._window_manager_log)
            print(f"{self.kind.name}: the notice {title!r} never came; going on without it"
                  + (f"; it said: {said}" if said else ""), flush=True)
            return
        # What its close button sends it: the window manager's own dialogs
        # take WM_DELETE_WINDOW as any window does, wherever the focus is.
        self.windows.close(window, by_the_window_manager=False)
        wait_for(lambda: notice() is None, timeout=30, what=f"the notice {title!r} to close")

    def _wait_until_a_click_reaches(self, probe, deadline):
        """Clicks the probe until the window manager lets the click through,
        which a desktop that still shows its start-up does not."""
        clicks = Input(self.x)

        def clicked():
            while self.x.pending_events():
                if self.x.next_event().type == X.ButtonPress:
                    return True
            return False
        while True:
            x, y = self.windows.client_origin(probe)
            clicks.click_at(x + 20, y + 20)
            try:
                wait_for(clicked, timeout=0.5, what="a click to reach a window")
                return
            except TimeoutError:
                if time.monotonic() > deadline:
                    raise

    def stop(self):
        if self in _RUNNING:
            _RUNNING.remove(self)
        if self.x is not None:
            # An X server that has gone (a compositor's XWayland that
            # crashed) has failed the test already.
            with contextlib.suppress(Xlib.error.ConnectionClosedError):
                self.x.close()
            self.x = None
        # A desktop's daemons may leave the process group that they were
        # started in, in a session of their own (Enlightenment's efreetd),
        # and go on writing into the session's folder.
        strays = descendants(proc.pid for proc in self._processes)
        for proc in reversed(self._processes):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for pid in strays:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM)
        for proc in reversed(self._processes):
            for stream in (proc.stdin, proc.stdout):
                if stream is not None:
                    try:
                        stream.close()
                    except BrokenPipeError:  # what it had not read yet
                        pass
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        self._processes.clear()
        try:
            wait_for(lambda: not any(map(is_running, strays)), timeout=5,
                     what="the desktop's daemons to end")
        except TimeoutError:
            for pid in strays:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
        for stream in self._files:
            stream.close()
        self._files.clear()
        remove_faked_clock_leftovers(self._faketime_pids)
        self._faketime_pids.clear()
        for folder in self._dirs:
            shutil.rmtree(folder, ignore_errors=True)
        self._dirs.clear()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None
