# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The desktops the tests run on, by name: a window manager on Xvfb, openbox
at 192 dpi, or a Wayland compositor (GNOME's mutter, sway, KDE Plasma's
kwin_wayland) with the game on its XWayland."""

import os
import subprocess
from dataclasses import dataclass, replace


# i3 with nothing but a font: without a configuration file it would start
# its set-up wizard, a window of its own.
I3_CONFIG = """# i3 config file (v4)
font pango:DejaVu Sans 8
"""


def _acpid_missing(version):
    """Whether Enlightenment will say that this ACPI machine runs no acpid:
    0.25 (Debian 12's) does, 0.27 (Debian 13's) no longer has the notice.
    version is its ENLIGHTENMENT_VERSION, such as "Enlightenment 0.25.4"."""
    if not version:
        return False
    release = tuple(int(part) for part in version.split()[-1].split(".")[:2])
    return (release < (0, 27) and os.path.isdir("/proc/acpi")
            and not os.path.exists("/run/acpid.socket"))


@dataclass(frozen=True)
class DesktopKind:
    name: str
    # The window manager's command line; None where the Wayland server is one.
    # "{config}" in it stands for a file in the session that holds config.
    window_manager: list | None
    dpi: int = 96
    # The scale factor that the player forces on Qt (QT_SCALE_FACTOR), which
    # multiplies the game's pixels after the density has made them.
    scale_factor: float = 1.0
    size: tuple = (1024, 768)
    # The Wayland compositor, with XWayland for the game: one of
    # compositors.COMPOSITORS, or None for an X server of its own (Xvfb).
    compositor: str | None = None
    config: str | None = None
    # What the window manager puts at the place where a new window asks to
    # be: its client area, as the window asks (ICCCM's static gravity);
    # "frame", its own frame there instead (i3); "client or frame", either,
    # as the window manager has read the window's hints in time or not
    # (Enlightenment on a busy machine); None, where it places new windows
    # itself, wherever they ask.
    first_place: str | None = "client"
    # Whether the compositor merges the moves asked while it still applies an
    # earlier one into one move (sway's transactions): the window then makes
    # fewer moves than a quick burst of jumps asks for, and ends at the last.
    merges_quick_moves: bool = False
    # Whether the window manager gives a window the whole screen when asked to
    # show it fullscreen, even one whose size hints fix its size. metacity and
    # mutter refuse fullscreen to such a window; openbox shows it without its
    # frame at the screen's corner, at its own size.
    fullscreens_fixed_size: bool = True
    # What the desktop's session sets for every program in it, as
    # (name, value) pairs: what its window manager needs to start, and what
    # the game then sees of its desktop.
    env: tuple = ()
    # Folders that the desktop's first start would make in the user's home,
    # copied there instead, as (source, folder under $HOME) pairs.
    home_copies: tuple = ()
    # Files of the user's own settings, as (file under $HOME, text) pairs.
    home_files: tuple = ()
    # Whether the window manager keeps the clicks for itself for a while after
    # it manages the first window (Enlightenment, while it shows its start-up).
    takes_clicks_late: bool = False
    # A window that the desktop puts up soon after it starts, and a player
    # closes: its title, a root window property naming the window manager's
    # version, and a question of that version that says whether it will come.
    start_up_notice: tuple | None = None
    # Whether the window manager closes a window when a pager asks it to
    # (EWMH's _NET_CLOSE_WINDOW). Enlightenment and labwc do not; their close
    # buttons send the window ICCCM's WM_DELETE_WINDOW.
    takes_close_requests: bool = True
    # The frame that the desktop draws around a window and tells X nothing
    # of, as left, right, top and bottom widths (labwc's theme); None where X
    # is told.
    untold_frame: tuple | None = None


# labwc places a window's client where asked, and draws its default theme's
# frame, a border of one pixel and a title bar of 26, untold.
_LABWC = DesktopKind("labwc", None, size=(1280, 1024), compositor="labwc",
                     env=(("XDG_CURRENT_DESKTOP", "labwc:wlroots"),),
                     untold_frame=(1, 1, 27, 1), first_place=None,
                     takes_close_requests=False)

def _plasma_version():
    """The major version of the installed Plasma's kwin_x11, as its session
    tells its programs (KDE_SESSION_VERSION): 5 on Debian 12, 6 on 13."""
    try:
        found = subprocess.run(["kwin_x11", "--version"], capture_output=True, text=True,
                               timeout=30).stdout
    except (OSError, subprocess.TimeoutExpired):
        return "5"
    return found.split()[-1].split(".")[0] if found.strip() else "5"


def _plasma_x11(name, scale):
    """KDE Plasma on X11 with its display settings at a global scale, as the
    session that follows the setting has it (Plasma 5.27 and 6.3 alike): the
    display settings write the scale of each output into kdeglobals and 96
    dpi times the scale into kcmfonts; at login startplasma-x11 exports the
    first as QT_SCREEN_SCALE_FACTORS, with QT_AUTO_SCREEN_SCALE_FACTOR=0,
    and the fonts' settings merge the second as Xft.dpi. Xvfb's one output
    is "screen"."""
    factors = f"screen={scale:g};"
    dpi = round(96 * scale)
    return DesktopKind(
        name, ["kwin_x11"], dpi=dpi, size=(1600, 1200),
        env=(("XDG_CURRENT_DESKTOP", "KDE"), ("XDG_SESSION_TYPE", "x11"),
             ("KDE_FULL_SESSION", "true"), ("KDE_SESSION_VERSION", _plasma_version),
             ("QT_AUTO_SCREEN_SCALE_FACTOR", "0"), ("QT_SCREEN_SCALE_FACTORS", factors)),
        home_files=((".config/kdeglobals",
                     f"[KScreen]\nScaleFactor={scale:g}\nScreenScaleFactors={factors}\n"),
                    (".config/kcmfonts", f"[General]\nforceFontDPI={dpi}\n")))


KINDS = {kind.name: kind for kind in [
    DesktopKind("openbox", ["openbox", "--sm-disable"], fullscreens_fixed_size=False),
    DesktopKind("xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"]),
    DesktopKind("metacity", ["metacity", "--sm-disable", "--no-composite"],
                fullscreens_fixed_size=False),
    DesktopKind("mutter", ["mutter", "--x11", "--sm-disable"], fullscreens_fixed_size=False),
    DesktopKind("kwin", ["kwin_x11"]),
    DesktopKind("icewm", ["icewm"]),
    DesktopKind("fluxbox", ["fluxbox"]),
    DesktopKind("i3", ["i3", "-c", "{config}"], config=I3_CONFIG, first_place="frame"),
    DesktopKind("hidpi", ["openbox", "--sm-disable"], dpi=192, size=(1600, 1200),
                fullscreens_fixed_size=False),
    # A laptop's 150 %: 1.5 device pixels to the 96 dpi pixel, where every
    # size and place falls between whole pixels.
    DesktopKind("dpi144", ["openbox", "--sm-disable"], dpi=144, size=(1200, 900),
                fullscreens_fixed_size=False),
    # The same 150 % forced on Qt by the player, at 96 dpi.
    DesktopKind("scale150", ["openbox", "--sm-disable"], scale_factor=1.5, size=(1200, 900),
                env=(("QT_SCALE_FACTOR", "1.5"),), fullscreens_fixed_size=False),
    # A density whose whole factor does not divide it: Qt scales by 2, and
    # the twips become pixels at 120 dpi, each of them two device pixels.
    DesktopKind("dpi240", ["openbox", "--sm-disable"], dpi=240, size=(1920, 1440),
                fullscreens_fixed_size=False),
    _plasma_x11("plasma150", 1.5),
    _plasma_x11("plasma200", 2),
    # MATE's window scaling at 200 %: its settings daemon sets the fonts'
    # 192 dpi, and tells the session to scale Qt by 2 at 96 dpi.
    DesktopKind("mate200", ["marco", "--sm-disable", "--no-composite"], dpi=192,
                size=(1600, 1200),
                env=(("XDG_CURRENT_DESKTOP", "MATE"), ("QT_SCALE_FACTOR", "2"),
                     ("QT_FONT_DPI", "96")), fullscreens_fixed_size=False),
    DesktopKind("gnome-wayland", None, size=(1280, 1024), compositor="mutter",
                fullscreens_fixed_size=False),
    # sway centres a new floating window, wherever it asks to be.
    DesktopKind("sway", None, size=(1280, 1024), compositor="sway", first_place=None,
                merges_quick_moves=True),
    DesktopKind("kde-wayland", None, size=(1280, 1024), compositor="kwin_wayland"),
    _LABWC,
    # labwc with a taller title bar than its default theme's, as a user's
    # theme has it: padding of 6 above and below the title makes the frame
    # above the client 39 pixels high, which labwc tells nobody.
    replace(_LABWC, name="labwc-tall", untold_frame=(1, 1, 39, 1),
            home_files=((".config/labwc/themerc-override",
                         "window.titlebar.padding.height: 6\n"),)),
    # labwc under a theme first made for openbox, which ships only
    # openbox-3/themerc, with a taller title bar than labwc's default.
    replace(_LABWC, name="labwc-openbox-theme", untold_frame=(1, 1, 39, 1),
            home_files=((".config/labwc/rc.xml",
                         "<labwc_config><theme><name>Onyx</name></theme></labwc_config>\n"),
                        (".local/share/themes/Onyx/openbox-3/themerc",
                         "window.titlebar.padding.height: 6\n"))),
    # wayfire, Raspberry Pi OS's desktop before labwc: with its default
    # plugins, and with its own socket's (ipc, ipc-rules) added.
    DesktopKind("wayfire", None, size=(1280, 1024), compositor="wayfire", first_place=None,
                env=(("XDG_CURRENT_DESKTOP", "wayfire"),)),
    DesktopKind("wayfire-socket", None, size=(1280, 1024),
                compositor="wayfire with its socket", first_place=None,
                env=(("XDG_CURRENT_DESKTOP", "wayfire"),)),
    # Cinnamon's window manager reads cinnamon-settings-daemon's settings,
    # and takes itself for an X11 session's only where told.
    DesktopKind("cinnamon", ["muffin", "--x11", "--sm-disable"],
                env=(("XDG_SESSION_TYPE", "x11"), ("XDG_CURRENT_DESKTOP", "X-Cinnamon")),
                fullscreens_fixed_size=False),
    DesktopKind("mate", ["marco", "--sm-disable", "--no-composite"],
                env=(("XDG_CURRENT_DESKTOP", "MATE"),), fullscreens_fixed_size=False),
    DesktopKind("budgie", ["budgie-wm", "--x11", "--sm-disable"],
                env=(("XDG_CURRENT_DESKTOP", "Budgie:GNOME"),), fullscreens_fixed_size=False),
    # Enlightenment's standard profile, as its first-run wizard would set it
    # up; the wizard itself would wait for a player's answers.
    DesktopKind("enlightenment", ["enlightenment_start"],
                env=(("E_CONF_PROFILE", "standard"), ("XDG_CURRENT_DESKTOP", "Enlightenment")),
                home_copies=(("/usr/share/enlightenment/data/config/standard",
                              ".e/e/config/standard"),),
                takes_clicks_late=True, start_up_notice=("ACPI Error", "ENLIGHTENMENT_VERSION",
                                                 _acpid_missing),
                takes_close_requests=False, merges_quick_moves=True,
                first_place="client or frame", dpi=75),
]}
# Desktops that run by name only, outside the matrix: unstable's wayfire,
# which no released Debian can start without a DRM device
# (scripts/test-wayfire.sh).
BY_NAME_ONLY = ("wayfire", "wayfire-socket")
DESKTOPS = [name for name in KINDS if name not in BY_NAME_ONLY]
DEFAULT = "openbox"


def chosen_desktop():
    """The desktop that TRAVEN_DESKTOP names, read when a test starts; openbox
    without it."""
    name = os.environ.get("TRAVEN_DESKTOP", DEFAULT)
    if name not in KINDS:
        raise ValueError(f"unknown desktop {name!r}: one of {', '.join(KINDS)}")
    return KINDS[name]
