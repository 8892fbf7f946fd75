# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""A private desktop for a test: the session, what its window manager says
of the windows, a player's input, and with accessibility a screen reader's
view; and the game started on it."""

import glob
import os
import shlex
import shutil
import subprocess
import sys

from Xlib import X

from . import texts
from .accessibility import AccessibilityReader
from .desktops import KINDS, chosen_desktop
from .game import Game
from .locales import locale_environment
from .errors import DesktopUnavailable
from .session import Session
from .waiting import wait_for
from .xinput import Input


# libfaketime as each architecture's loader finds it: ld.so expands $LIB to
# its own library folder (lib/x86_64-linux-gnu, lib/aarch64-linux-gnu), so a
# game built for another architecture, run under an emulator, loads its own.
LIBFAKETIME = "/usr/$LIB/faketime/libfaketime.so.1"


def _check_libfaketime():
    # Preloaded by hand rather than through the faketime command, so the game
    # keeps its own process id, which its windows carry. The multi-threaded
    # variant deadlocks in the toolkit's accessibility start-up; the game
    # reads the clock on one thread only.
    if not glob.glob("/usr/lib/*/faketime/libfaketime.so.1"):
        raise RuntimeError("libfaketime is not installed")


def faked_clocks(faketime=None, faketime_file=None):
    """The environment that runs a program's clocks at another time or pace
    under libfaketime: faketime (its FAKETIME format, such as "+0 x10") paces
    all of them, the wall clock, the monotonic and the boot-time clock;
    faketime_file names a file whose offset ("+0", "-3600") the wall clock
    follows from moment to moment, while the monotonic clocks stay real.
    Empty for neither."""
    if not (faketime or faketime_file):
        return {}
    _check_libfaketime()
    env = {"LD_PRELOAD": LIBFAKETIME, "NO_FAKE_STAT": "1"}
    if faketime:
        # libfaketime built for ARM leaves the monotonic clocks, the game's
        # boot-time clock among them, real unless told otherwise.
        env.update(FAKETIME=faketime, FAKETIME_DONT_FAKE_MONOTONIC="0")
    if faketime_file:
        env.update(FAKETIME_TIMESTAMP_FILE=faketime_file, FAKETIME_NO_CACHE="1",
                   FAKETIME_DONT_FAKE_MONOTONIC="1")
    return env


def game_binary():
    """The game under test: TRAVEN_BINARY, or traven on the search path."""
    return os.environ.get("TRAVEN_BINARY", "traven")


def _machine(path):
    # An ELF file's class, byte order and machine; None for any other file,
    # a script among them.
    with open(path, "rb") as program:
        header = program.read(20)
    if header[:4] != b"\x7fELF":
        return None
    return header[4], header[5], header[18:20]


def is_big_endian(binary):
    """Whether a program is built for a big-endian machine (s390x)."""
    found = shutil.which(binary)
    machine = _machine(found) if found else None
    return machine is not None and machine[1] == 2


def program_command(binary, *args):
    """The command that runs a program: a program built for another
    architecture than this one runs under TRAVEN_EMULATOR where set (a
    command, such as "qemu-aarch64 -L /", for a build for another
    architecture); this machine's own programs run as they are."""
    emulator = shlex.split(os.environ.get("TRAVEN_EMULATOR", ""))
    found = shutil.which(binary)
    if emulator and found and _machine(found) not in (None, _machine(sys.executable)):
        return [*emulator, binary, *args]
    return [binary, *args]


def nearest(value):
    """A length rounded to the nearest whole pixel, halves up, as Qt rounds."""
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


class Desktop:
    """Started on entering, stopped on leaving, also when a test fails; a
    desktop that cannot start raises DesktopUnavailable, naming itself.

    desktop names one of desktops.KINDS; without it, TRAVEN_DESKTOP chooses."""

    def __init__(self, accessibility=False, desktop=None, size=None, kind=None):
        self.kind = kind or (KINDS[desktop] if desktop else chosen_desktop())
        self.session = Session(self.kind, size)
        self._accessibility = accessibility
        self.windows = self.input = self.reader = None

    @property
    def name(self):
        return self.kind.name

    @property
    def dpi(self):
        return self.kind.dpi

    def _qt_scaling(self):
        """How Qt scales the game on this desktop, as the game has it: the
        device pixel ratio and the logical dots per inch that twips become
        pixels at. Where the session gives Qt no scale, the game has Qt
        scale by the density over 96 dpi rounded down (1 up to 191 dpi, 2 at
        192 and 240) and leaves the rest to the logical density (144 dpi at
        144, 120 at 240). A scale that the session sets is Qt's own: a screen
        factor (QT_SCREEN_SCALE_FACTORS, "screen=1.5;" or "1.5") stands for
        the density, or else the density over 96 (Qt's QT_FONT_DPI in place
        of the screen's) is the factor; the logical density is then 96, and
        QT_SCALE_FACTOR multiplies the ratio."""
        env = dict(self.kind.env)
        forced = float(env.get("QT_SCALE_FACTOR", 1))
        dpi = int(env.get("QT_FONT_DPI", self.kind.dpi))
        screen = env.get("QT_SCREEN_SCALE_FACTORS")
        if screen:
            return float(screen.split(";")[0].split("=")[-1]) * forced, 96
        if "QT_SCALE_FACTOR" in env:
            return dpi / 96 * forced, 96
        whole = max(1, dpi // 96)
        return whole, dpi / whole

    @property
    def scale(self):
        """Device pixels to the toolkit's device-independent pixels."""
        return self._qt_scaling()[0]

    def _pixels(self, twips):
        # Twips at the logical density, rounded down, then scaled to the
        # display's pixels, Qt rounding to the nearest.
        ratio, dpi = self._qt_scaling()
        return nearest(int(twips * dpi / 1440) * ratio)

    def device(self, *pixels):
        """Pixels at 96 dpi (15 twips each) in the display's pixels: at the
        logical density, rounded down as the game rounds twips (123 is 184 at
        144 dpi: 1845 twips, 184.5 pixels; 306 at 240 dpi, twice 153), times
        the device pixel ratio, which Qt rounds to the nearest (123 is 185 at
        a scale of 1.5)."""
        return tuple(self._pixels(value * 15) for value in pixels)

    def farthest_jump(self):
        """The farthest place of a jump's frame corner, in the display's
        pixels: the last whole pixel below 8000 and 6000 twips at the game's
        own density, scaled."""
        return tuple(self._pixels(twips - 0.0005) for twips in (8000, 6000))

    def on_whole_pixel(self, place):
        """Whether a place in the display's pixels is where Qt puts a whole
        pixel of the game's own (at 192 dpi, an even one)."""
        return nearest(round(place / self.scale) * self.scale) == place

    @property
    def sets_qt_scale(self):
        """Whether the session gives Qt a scale of its own (the desktop's
        settings or the player's), which the game leaves to Qt."""
        return any(name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS")
                   for name, _ in self.kind.env)

    def plain_window_size(self, width_twips, height_twips):
        """The size, in the display's pixels, that a plain Qt window of that
        many twips (tests/e2e/plain_window.cpp) asks for in this session,
        with the session's scale left to Qt: the fixed size of its size
        hints. (Qt asks for a fractional scale's increments from a base of
        -2 too, and kwin cuts such a window to an even width.)"""
        title = "plain Qt window"
        program = os.environ.get("TRAVEN_PLAIN_WINDOW_BINARY", "traven_plain_window")
        proc = self.session.spawn(
            program_command(program, str(width_twips), str(height_twips), title),
            env=self.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            def shown():
                return next((window for window in self.windows.client_list()
                             if self.windows.title(window) == title
                             and window.get_attributes().map_state == X.IsViewable), None)
            window = wait_for(shown, timeout=60, what="the plain Qt window")
            hints = window.get_wm_normal_hints()
            return hints.min_width, hints.min_height
        finally:
            proc.terminate()
            proc.wait()

    def __enter__(self):
        try:
            self.session.start()
        except DesktopUnavailable as reason:
            raise DesktopUnavailable(f"{self.name}: {reason}") from reason
        try:
            self.windows = self.session.windows
            self.input = Input(self.session.x)
            if self._accessibility:
                self.reader = AccessibilityReader(self.session)
        except BaseException:
            self.session.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.session.stop()

    def start_game(self, faketime=None, faketime_file=None, binary=None, args=(), unset=(),
                   title=texts.FORM1, env=None):
        """Starts the game, with args on its command line, the variables of
        env added to the session's environment and those named in unset
        taken from it; title is its main window's, which a command line can
        change. faketime and faketime_file set its clocks, as faked_clocks
        says."""
        env = {name: value for name, value in {**self.session.env, **(env or {})}.items()
               if name not in unset}
        env.update(faked_clocks(faketime, faketime_file))
        program = binary or game_binary()
        env.update(locale_environment(env, is_big_endian(program)))
        output = self.session.scratch_file()
        proc = self.session.spawn_faked_clock(program, program_command(program, *args), env=env,
                                              stdout=output, stderr=subprocess.STDOUT)
        return Game(self, proc, output, title)


def enter_desktop(test, **kwargs):
    """The way a test enters its desktop: Desktop(**kwargs), stopped when the
    test ends. A desktop that cannot start here skips the test, with the
    desktop's name and the reason."""
    return test.enterContext(Desktop(**kwargs))
