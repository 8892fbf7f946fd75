# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Wayland compositors started headless with XWayland, for a session whose
game runs on XWayland as on a player's Wayland desktop: GNOME's mutter,
sway, KDE Plasma's kwin_wayland, and labwc (Raspberry Pi OS's desktop, and
LXQt's on Wayland). Each sets the session's DISPLAY and
WAYLAND_DISPLAY (and sway its SWAYSOCK), or makes the desktop unavailable
with the reason."""

import glob
import json
import os
import pwd
import re
import shutil
import subprocess

from .errors import DesktopUnavailable, tail
from .waiting import wait_for

# sway refuses to run as root: a session run as root starts it as this user.
SWAY_USER = "nobody"


def _x_display(proc, log, program, read, timeout=60):
    """The X display that read() finds once the compositor has started
    XWayland: read returns it, or None until then."""
    def found():
        if proc.poll() is not None:
            raise DesktopUnavailable(f"{program} exited with {proc.returncode}: {tail(log)}")
        return read()
    try:
        return wait_for(found, timeout=timeout, interval=0.1, what=f"{program}'s XWayland")
    except TimeoutError as late:
        raise DesktopUnavailable(f"{program} gave no X display: {tail(log)}") from late


def _written_to(path):
    """A reader of the display that a command of the compositor's session
    writes to path."""
    def read():
        try:
            with open(path) as file:
                return file.read().strip() or None
        except FileNotFoundError:
            return None
    return read


def start_mutter(session):
    width, height = session.size
    log = session.log("mutter.log")
    # No --sm-disable: a Wayland compositor has no X session manager to
    # leave, and mutter 49 no longer takes the option.
    mutter = session.spawn(["mutter", "--wayland", "--headless", "--virtual-monitor",
                            f"{width}x{height}", "--wayland-display", "wayland-traven"],
                           env=dict(session.env, XDG_SESSION_TYPE="wayland"), stdout=log,
                           stderr=subprocess.STDOUT)

    def public_display():
        log.seek(0)
        match = re.search(r"Using public X11 display (:\d+)", log.read())
        return match.group(1) if match else None
    display = _x_display(mutter, log, "mutter", public_display)
    authority = glob.glob(os.path.join(session.runtime_dir, ".mutter-Xwaylandauth.*"))
    if authority:
        session.env["XAUTHORITY"] = authority[0]
    session.env.update(DISPLAY=display, WAYLAND_DISPLAY="wayland-traven")


def _sway_user():
    """The user that sway runs as when the tests run as root; None when they
    do not, and sway runs as their user."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam(SWAY_USER)
    except KeyError as missing:
        raise DesktopUnavailable(f"sway refuses root, and there is no user {SWAY_USER}") \
            from missing


def _spawn_headless_wlroots(session, argv, runtime, user, log):
    """Starts a wlroots compositor that refuses root (sway, wayfire) headless,
    drawing with pixman, as user (a pwd entry; None for this process's
    user), with runtime as its home and runtime folder."""
    env = {"PATH": session.env["PATH"], "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
           "LANG": "C.UTF-8", "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
           "WLR_RENDERER": "pixman"}
    ids = {"user": user.pw_uid, "group": user.pw_gid, "extra_groups": []} if user else {}
    return session.spawn(argv, env=env, stdout=log, stderr=subprocess.STDOUT, **ids)


def start_sway(session):
    width, height = session.size
    user = _sway_user()
    # sway's own runtime folder, its user's.
    runtime = session.private_dir(user)
    ready = os.path.join(runtime, "display")
    # Whoever runs the tests may use its XWayland; the game is theirs.
    me = pwd.getpwuid(os.geteuid()).pw_name
    config = os.path.join(runtime, "config")
    with open(config, "w") as file:
        file.write(f"output HEADLESS-1 mode {width}x{height} position 0 0\n"
                   "xwayland enable\n"
                   f"exec xhost +si:localuser:{me} >/dev/null && echo \"$DISPLAY\" > {ready}\n")
    log = session.log("sway.log")
    sway = _spawn_headless_wlroots(session, ["sway", "-c", config], runtime, user, log)

    name = _x_display(sway, log, "sway", _written_to(ready))
    sockets = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
    if not sockets:
        raise DesktopUnavailable("sway opened no IPC socket")
    session.env.update(DISPLAY=name, WAYLAND_DISPLAY=os.path.join(runtime, "wayland-1"),
                       SWAYSOCK=sockets[0])
    session.compositor_windows = SwayWindows(session)


# wayfire's plugins when its configuration names none (wayfire 0.10's
# metadata/core.xml), and its own socket's, which are off by default.
WAYFIRE_DEFAULT_PLUGINS = ("alpha animate autostart command cube decoration expo fast-switcher "
                           "fisheye foreign-toplevel grid gtk-shell idle invert move oswitch "
                           "place resize session-lock shortcuts-inhibit switcher vswitch "
                           "wayfire-shell window-rules wobbly wrot zoom")
WAYFIRE_SOCKET_PLUGINS = "ipc ipc-rules"


def _start_wayfire(session, plugins):
    width, height = session.size
    if shutil.which("wayfire") is None:
        raise DesktopUnavailable("wayfire is not installed")
    # wayfire 0.10 refuses root, as sway does.
    user = _sway_user()
    runtime = session.private_dir(user)
    ready = os.path.join(runtime, "display")
    me = pwd.getpwuid(os.geteuid()).pw_name
    config = os.path.join(runtime, "wayfire.ini")
    with open(config, "w") as file:
        file.write(f"[core]\nplugins = {plugins}\nxwayland = true\n\n"
                   f"[output:HEADLESS-1]\nmode = {width}x{height}\nposition = 0,0\n\n"
                   "[autostart]\nautostart_wf_shell = false\n"
                   f"ready = sh -c 'xhost +si:localuser:{me} >/dev/null && "
                   f"echo \"$DISPLAY $WAYLAND_DISPLAY $WAYFIRE_SOCKET\" > {ready}'\n")
    log = session.log("wayfire.log")
    proc = _spawn_headless_wlroots(session, ["wayfire", "-c", config], runtime, user, log)
    name, wayland, *socket = _x_display(proc, log, "wayfire", _written_to(ready)).split()
    session.env.update(DISPLAY=name, WAYLAND_DISPLAY=os.path.join(runtime, wayland))
    if socket:
        session.env["WAYFIRE_SOCKET"] = socket[0]


def start_wayfire(session):
    _start_wayfire(session, WAYFIRE_DEFAULT_PLUGINS)


def start_wayfire_with_its_socket(session):
    _start_wayfire(session, f"{WAYFIRE_DEFAULT_PLUGINS} {WAYFIRE_SOCKET_PLUGINS}")


def start_kwin(session):
    width, height = session.size
    log = session.log("kwin.log")
    kwin = shutil.which("kwin_wayland")
    if kwin is None:
        raise DesktopUnavailable("kwin_wayland is not installed")
    # kwin_wayland carries a file capability (cap_sys_resource); where this
    # machine may not grant it, exec fails, and a copy without it starts.
    try:
        subprocess.run([kwin, "--version"], capture_output=True, check=True, timeout=30)
    except (PermissionError, subprocess.CalledProcessError):
        copy = os.path.join(session.runtime_dir, "kwin_wayland")
        shutil.copy(kwin, copy)
        kwin = copy
    ready = os.path.join(session.runtime_dir, "kwin-display")
    proc = session.spawn([kwin, "--virtual", "--xwayland", "--no-lockscreen",
                          "--width", str(width), "--height", str(height),
                          "--socket", "wayland-traven", "--exit-with-session",
                          f"sh -c 'echo \"$DISPLAY\" > {ready}; exec sleep infinity'"],
                         env=dict(session.env, XDG_SESSION_TYPE="wayland"),
                         stdout=log, stderr=subprocess.STDOUT)

    name = _x_display(proc, log, "kwin_wayland", _written_to(ready))
    session.env.update(DISPLAY=name, WAYLAND_DISPLAY="wayland-traven")


def start_labwc(session):
    width, height = session.size
    log = session.log("labwc.log")
    ready = os.path.join(session.runtime_dir, "labwc-display")
    if shutil.which("wlr-randr") is None:
        raise DesktopUnavailable("wlr-randr is not installed")
    # labwc takes its output's mode from wlr-randr, as a user's display
    # settings tool sets it, before the session reports its X display.
    startup = (f"wlr-randr --output HEADLESS-1 --custom-mode {width}x{height} && "
               f"echo \"$DISPLAY $WAYLAND_DISPLAY\" > {ready}")
    proc = session.spawn(["labwc", "-s", f"sh -c '{startup}'"],
                         env=dict(session.env, XDG_SESSION_TYPE="wayland",
                                  WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                                  WLR_LIBINPUT_NO_DEVICES="1"),
                         stdout=log, stderr=subprocess.STDOUT)
    name, wayland = _x_display(proc, log, "labwc", _written_to(ready)).split()
    session.env.update(DISPLAY=name, WAYLAND_DISPLAY=wayland)


COMPOSITORS = {"mutter": start_mutter, "sway": start_sway, "kwin_wayland": start_kwin,
               "labwc": start_labwc, "wayfire": start_wayfire,
               "wayfire with its socket": start_wayfire_with_its_socket}


class SwayWindows:
    """What sway's XWayland does not tell through X, from sway's tree of
    containers: the frames sway draws around windows and their stacking; and
    closing and raising a window, which its X window manager does not take
    as EWMH asks (_NET_CLOSE_WINDOW, a restack), and showing it fullscreen
    as sway's own key does."""

    def __init__(self, session):
        self._session = session

    def _swaymsg(self, *args):
        return subprocess.run(["swaymsg", *args], env=self._session.env, capture_output=True,
                              check=True, timeout=10).stdout

    def _xwayland_containers(self):
        """sway's containers of X11 windows, from bottom to top."""
        return _xwayland_containers(json.loads(self._swaymsg("-t", "get_tree", "-r")))

    def extents(self, window):
        """The frame's left, right, top and bottom widths around the X11
        window, title bar included, or None if sway does not list it."""
        node = next((node for node in self._xwayland_containers()
                     if node["window"] == window.id), None)
        if node is None:
            return None
        rect, inner, deco = node["rect"], node["window_rect"], node["deco_rect"]
        return (inner["x"], rect["width"] - inner["x"] - inner["width"],
                deco["height"] + inner["y"], rect["height"] - inner["y"] - inner["height"])

    def close(self, window):
        """Closes the window as its title bar's close does: sway's kill,
        which asks the window to close (WM_DELETE_WINDOW)."""
        self._swaymsg(f"[id={window.id}]", "kill")

    def make_fullscreen(self, window):
        """Shows the window fullscreen, as sway's key for it does."""
        self._swaymsg(f"[id={window.id}]", "fullscreen", "enable")

    def raise_window(self, window):
        """Brings the window to the front, as a click on it would."""
        self._swaymsg(f"[id={window.id}]", "focus")

    def stacking(self):
        """The X11 windows' ids from bottom to top, as sway stacks its
        floating containers (XWayland's own stacking does not follow)."""
        return [node["window"] for node in self._xwayland_containers()]


def _xwayland_containers(node):
    """The containers under node that hold an X11 window, in sway's order:
    tiled ones, then floating ones from bottom to top."""
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("window"):
            yield child
        yield from _xwayland_containers(child)
