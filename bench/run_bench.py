#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Measures the game against floors of our own, side by side in one run, and
prints one table, also written to bench/results.md.

    bench/run_bench.py RELEASE_BUILD_DIR [OUTPUT.md] [--space-only]

It drives the programs with the end-to-end harness, which `make bench` puts
on PYTHONPATH.

The machine is shared and noisy: every figure is a median, each compared with
its floor measured the same way in the same run, interleaved."""

import dataclasses
import datetime
import json
import mmap
import os
import platform
import select
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import X

from harness import Desktop, texts
from harness.desktops import KINDS
from harness.errors import tail
from harness.screenreader import Orca

HERE = os.path.dirname(os.path.abspath(__file__))

# With --space-only, only Space to count is measured, and its rows printed,
# as on another Debian release; results.md is left as it is.
SPACE_ONLY = "--space-only" in sys.argv[1:]
ARGUMENTS = [argument for argument in sys.argv[1:] if argument != "--space-only"]
BUILD = os.path.abspath(ARGUMENTS[0])
OUTPUT = ARGUMENTS[1] if len(ARGUMENTS) > 1 else os.path.join(HERE, "results.md")
GAME = os.path.join(BUILD, "app", "traven")
BARE_QT = os.path.join(BUILD, "bench", "bare_qt")
BARE_XLIB = os.path.join(BUILD, "bench", "bare_xlib")
DRIVER = os.path.join(BUILD, "bench", "click_driver")
HANDLER_BENCH = os.path.join(BUILD, "bench", "handler_bench")

STARTUP_RUNS = 21
# Ten blocks of 200: 2000 clicks a program, so that the 99th percentile
# rests on 20 clicks, not on a handful.
LATENCY_BLOCKS = 10
CLICKS_PER_BLOCK = 200
HOLD_US = 10000  # a quick player's click keeps the button down some 10 ms
MEMORY_CLICKS = 10000
MEMORY_STEPS = 5  # RSS is read after each fifth of those clicks
THROUGHPUT_CLICKS = 1000
# Input to photon: two blocks of 100 jumps a program, in each of two ways of
# clicking: the button held 20 ms every time, and held as a player's clicks
# differ, 20 to 120 ms.
PHOTON_BLOCKS = 2
PHOTON_CLICKS_PER_BLOCK = 100
PHOTON_HOLDS = (("held 20 ms", "20000"), ("held 20 to 120 ms", "20000-120000"))
# A jump shown later than this has missed the compositor's first frame.
LATE_US = 10000
# Space pressed as a blind player presses it, with and without Orca: each
# press held 50 ms, some six a second.
SPACE_PRESSES = 100
SPACE_HOLD_US = 50000
SPACE_GAP_S = 0.1
SPACE_SETUPS = [
    ("no accessibility", False, False),
    ("accessibility bus on, no screen reader", True, False),
    ("with Orca", True, True),
]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def vm_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise KeyError(field)


def run_driver(desktop, client, clicks, hold, options=(), allow_miss=False):
    """The XTest driver's lines of output for CLICKS clicks on the button of
    the client window, each held HOLD microseconds (or "A-B", a random hold
    in that range). With allow_miss, a click that found the button covered
    ends the series."""
    centre = texts.BUTTON_CENTRE
    result = subprocess.run([DRIVER, *options, str(client.id), str(centre[0]), str(centre[1]),
                             str(clicks), str(hold)],
                            env=desktop.session.env, capture_output=True, text=True)
    if result.returncode != 0 and not (allow_miss and result.returncode == 4):
        raise RuntimeError(f"{desktop.windows.title(client)}: {result.stderr.strip()}")
    return result.stdout.splitlines()


def drive_clicks(desktop, client, clicks, hold_us, allow_miss=False):
    """The latencies of CLICKS clicks, in microseconds from the release to the
    window manager's report of the move."""
    return [float(line) for line in run_driver(desktop, client, clicks, hold_us,
                                               allow_miss=allow_miss)]


class Program:
    """A program started on the desktop, timed from exec until the window
    manager maps its first window's frame."""

    def __init__(self, desktop, argv):
        self.desktop = desktop
        x, root = desktop.session.x, desktop.windows.root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        x.sync()
        while x.pending_events():
            x.next_event()
        started = time.monotonic()
        self.output = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(argv, env=desktop.session.env, stdin=subprocess.DEVNULL,
                                     stdout=self.output, stderr=subprocess.STDOUT)
        deadline = started + 30
        # The frames mapped so far: the program's is the first that holds a
        # client, which a compositing window manager may mark as one only
        # after it maps the frame, and which comes after windows of its own.
        mapped = []
        self.frame = None
        while self.frame is None:
            if not x.pending_events():
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    self.proc.kill()
                    self.output.seek(0)
                    raise RuntimeError(f"{argv[0]} showed no window in 30 s (exit status "
                                       f"{self.proc.wait()}): {self.output.read()}")
                select.select([x.fileno()], [], [], min(remaining, 0.05 if mapped else 1))
            while x.pending_events():
                event = x.next_event()
                if event.type == X.MapNotify and event.event == root and not event.override:
                    mapped.append((event.window, (time.monotonic() - started) * 1000))
            for window, at_ms in mapped:
                if self._client_of(window):
                    self.frame, self.startup_ms = window, at_ms
                    break
        root.change_attributes(event_mask=0)
        self.client = self._client_of(self.frame)

    def settle(self):
        """Waits until the program has painted and takes input."""
        time.sleep(0.5)
        return self

    def _client_of(self, window):
        state = self.desktop.windows.atom("WM_STATE")
        if window.get_full_property(state, X.AnyPropertyType):
            return window
        for child in window.query_tree().children:
            found = self._client_of(child)
            if found:
                return found
        return None

    def click(self, clicks, hold_us, allow_miss=False):
        return drive_clicks(self.desktop, self.client, clicks, hold_us, allow_miss)

    def click_and_look(self, framebuffer, clicks, hold):
        """(move, shown, lost) for each click: in microseconds from the
        release, the window manager's report of the move and the first
        reading of the screen that shows the window at its new place (None
        where the jump cannot be told there); and whether a frame showed the
        button released at the old place before the jump (None where the
        button did not look pressed)."""
        lines = run_driver(self.desktop, self.client, clicks, hold,
                           options=("--screen", framebuffer))
        rows = [line.split() for line in lines]
        return [(float(move), float(shown) if float(shown) >= 0 else None,
                 float(lost) >= 0 if float(lost) > -2 else None)
                for move, shown, lost in rows]

    def click_through_game_ends(self, clicks):
        """Clicks CLICKS times across the ends of games: the result window may
        land over the button, and is moved out of the way as a player would."""
        done = 0
        while done < clicks:
            done += len(self.click(min(500, clicks - done), 0, allow_miss=True))
            windows = self.desktop.windows
            for window in windows.client_list():
                if windows.title(window) == texts.FORM2:
                    window.configure(x=700, y=560)
                    windows.x.sync()
                    time.sleep(0.2)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def space_to_count():
    """For each way a player's desktop may run: press to move and release to
    move, in microseconds, of SPACE_PRESSES presses of Space, a press at a
    time as a player makes them; and the presses for which Qt gave up
    waiting for the accessibility registry's answer."""
    results = {}
    for name, accessibility, with_orca in SPACE_SETUPS:
        with Desktop(accessibility=accessibility, desktop="openbox") as desktop:
            orca = Orca(desktop.session) if with_orca else None
            try:
                program = Program(desktop, [GAME]).settle()
                if orca:
                    time.sleep(2)  # Orca has said the window and its button
                rows = []
                for _ in range(SPACE_PRESSES):
                    lines = run_driver(desktop, program.client, 1, SPACE_HOLD_US,
                                       options=("--space",))
                    rows += [tuple(float(figure) for figure in line.split()) for line in lines]
                    time.sleep(SPACE_GAP_S)
                program.stop()
                program.output.seek(0)
                given_up = program.output.read().count("keyEventError")
            finally:
                if orca:
                    desktop.session.stop()
                    orca.close()
        results[name] = ([press for press, _ in rows], [release for _, release in rows], given_up)
    return results


def space_rows(results):
    rows = []
    for name, (presses, releases, given_up) in results.items():
        rows.append((f"Space to count, {name}: from the press / from the release, median and "
                     f"99th percentile of {len(presses)}",
                     f"{statistics.median(presses) / 1000:.1f} / "
                     f"{statistics.median(releases) / 1000:.1f} ms (p99 "
                     f"{percentile(presses, 0.99) / 1000:.1f} / "
                     f"{percentile(releases, 0.99) / 1000:.1f} ms); Qt gave up waiting for "
                     f"the registry {given_up} times",
                     "release to count ≤ 1 frame (16.7 ms)",
                     "met" if statistics.median(releases) <= 16700 else "**not met**"))
    return rows


def handler_cost():
    result = subprocess.run([HANDLER_BENCH, "--benchmark_format=json",
                             "--benchmark_report_aggregates_only=true"],
                            capture_output=True, text=True, check=True)
    for row in json.loads(result.stdout)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            return row["real_time"]
    raise RuntimeError("no median in the handler benchmark")


def startup_and_memory():
    times = {"game": [], "bare": []}
    memory = {"game": [], "bare": []}
    with Desktop() as desktop:
        for run in range(STARTUP_RUNS + 1):
            order = [("game", GAME), ("bare", BARE_QT)]
            if run % 2:
                order.reverse()
            for name, path in order:
                program = Program(desktop, [path])
                time.sleep(0.5)  # let it settle before reading its memory
                if run > 0:  # the first round warms the caches
                    times[name].append(program.startup_ms)
                    memory[name].append(vm_kib(program.proc.pid, "VmHWM"))
                program.stop()
    return times, memory


# The programs of the latency blocks. The bare Qt program moves its window on
# clicked(): the toolkit's own share, for comparison; and in the game's
# earlier two ways of placing it, for the jump's own share.
LATENCY_PROGRAMS = [
    ("game", [GAME]),
    ("bare", [BARE_XLIB]),
    ("bare Qt", [BARE_QT]),
    ("geometry", [BARE_QT, "--place=geometry"]),
    ("frame position", [BARE_QT, "--place=frame"]),
]


def interleaved(desktop, programs, blocks, measure):
    """Each program's samples, measure(program) of a block, from blocks taken
    in turn, each program started anew for each, in the other order every
    other block."""
    samples = {name: [] for name, _ in programs}
    for block in range(blocks):
        for name, argv in programs if block % 2 == 0 else programs[::-1]:
            program = Program(desktop, argv).settle()
            samples[name] += measure(program)
            program.stop()
    return samples


def latency(programs=LATENCY_PROGRAMS):
    with Desktop(desktop="openbox") as desktop:
        return interleaved(desktop, programs, LATENCY_BLOCKS,
                           lambda program: program.click(CLICKS_PER_BLOCK, HOLD_US))


def latency_under_load():
    """The same interleaved latency blocks with every core kept busy by
    stress-ng, at the same priority as the programs, the X server and the
    window manager."""
    load = subprocess.Popen(["stress-ng", "--cpu", "0", "--cpu-method", "int64",
                             "--timeout", "3600", "--quiet"],
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        time.sleep(2)  # every worker running
        if load.poll() is not None:
            raise RuntimeError("stress-ng did not start")
        return latency(LATENCY_PROGRAMS[:3])
    finally:
        os.killpg(load.pid, 15)
        load.wait(timeout=30)


def memory_over_clicks():
    """RSS once the result window exists (the first game ended), then after
    each step of MEMORY_CLICKS more clicks, which end more games into the same
    window: a leak grows at every step, a cache filled once does not."""
    with Desktop() as desktop:
        program = Program(desktop, [GAME]).settle()
        windows = desktop.windows
        while not any(windows.title(w) == texts.FORM2 for w in windows.client_list()):
            program.click_through_game_ends(500)
        readings = [vm_kib(program.proc.pid, "VmRSS")]
        for _ in range(MEMORY_STEPS):
            program.click_through_game_ends(MEMORY_CLICKS // MEMORY_STEPS)
            readings.append(vm_kib(program.proc.pid, "VmRSS"))
        peak = vm_kib(program.proc.pid, "VmHWM")
        program.stop()
    return readings, peak


def throughput():
    with Desktop(accessibility=True) as desktop:
        game = desktop.start_game(binary=GAME)
        started = time.monotonic()
        drive_clicks(desktop, game.form1, THROUGHPUT_CLICKS, 0)
        seconds = time.monotonic() - started
        counted = game.count()
        game.proc.terminate()
        game.proc.wait(timeout=10)
    return seconds, counted


# The compositors of input to photon: a desktop, and a compositor to start
# on it beside its window manager, or the ways to start it, the first that
# runs taken. xfwm4's own compositor is Xfce's; mutter and kwin_x11
# composite as GNOME's and KDE Plasma's X11 sessions do. picom 9 (Debian 12)
# paces its frames on Xvfb only with its newer backends, which picom 10 made
# its only ones.
KINDS["xfwm4-compositor"] = dataclasses.replace(
    KINDS["xfwm4"], name="xfwm4-compositor",
    window_manager=["xfwm4", "--compositor=on", "--sm-client-disable"])
PHOTON_SETUPS = [
    ("none (openbox)", "openbox", None),
    ("picom, xrender, not paced", "openbox", [["picom", "--backend", "xrender"]]),
    ("picom, xrender, paced (--vsync)", "openbox",
     [["picom", "--backend", "xrender", "--vsync"],
      ["picom", "--experimental-backends", "--backend", "xrender", "--vsync"]]),
    ("xfwm4's compositor", "xfwm4-compositor", None),
    ("mutter", "mutter", None),
    ("kwin_x11", "kwin", None),
]
PHOTON_PROGRAMS = [
    ("game", [GAME]),
    ("bare Xlib", [BARE_XLIB]),
    ("bare Xlib, pressed look", [BARE_XLIB, "--press-look"]),
    ("bare Qt", [BARE_QT]),
]


class Screen:
    """The screen as Xvfb keeps it in a file (-fbdir): 32-bit pixels after
    an XWD header."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as file:
            self.map = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        order = ">" if struct.unpack(">I", self.map[:4])[0] < 4096 else "<"
        fields = struct.unpack(order + "25I", self.map[:100])
        self.stride, colours = fields[12], fields[19]
        self.offset = fields[0] + 12 * colours

    def pixel(self, x, y):
        at = self.offset + y * self.stride + 4 * x
        return struct.unpack("<I", self.map[at:at + 4])[0] & 0xFFFFFF


def found_on(screen, size, colour, timeout):
    """A point of the screen that shows the colour, looked for on a grid of
    4 px for up to timeout seconds; None where none does."""
    deadline = time.monotonic() + timeout
    while True:
        for y in range(2, size[1], 4):
            for x in range(2, size[0], 4):
                if screen.pixel(x, y) == colour:
                    return x, y
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def check_composited(desktop, screen, compositor):
    """That the screen read is the compositor's picture: a window drawn
    anew while the compositor is stopped must not change on the screen
    until it goes on. The window is an override-redirect one, which needs
    no window manager to show or to draw."""
    x = desktop.session.x
    magenta, cyan = 0xFF00FF, 0x00FFFF
    window = desktop.windows.root.create_window(
        40, 40, 60, 60, 0, X.CopyFromParent, X.InputOutput, X.CopyFromParent,
        background_pixel=magenta, override_redirect=True)
    try:
        # A window mapped while the compositor still sets itself up may stay
        # unknown to it and never show (xfwm4's, about one start in 25): it
        # is mapped again after 2 s without it.
        for _ in range(5):
            window.map()
            x.sync()
            point = found_on(screen, desktop.session.size, magenta, 2)
            if point is not None:
                break
            window.unmap()
            x.sync()
        else:
            return "the screen never showed a window mapped on it"
        time.sleep(1)  # any animation of its mapping over
        compositor.send_signal(signal.SIGSTOP)
        try:
            window.change_attributes(background_pixel=cyan)
            window.clear_area()
            x.sync()
            time.sleep(0.5)
            if screen.pixel(*point) != magenta:
                return "the screen changed while the compositor was stopped"
        finally:
            compositor.send_signal(signal.SIGCONT)
        deadline = time.monotonic() + 5
        while screen.pixel(*point) != cyan:
            if time.monotonic() > deadline:
                return "the screen did not change once the compositor went on"
            time.sleep(0.01)
        return None
    finally:
        window.destroy()
        x.sync()


def photon():
    """For each compositor that starts here: its label, and either the
    reason it could not be measured or {hold: {program: [(move, shown)]}}."""
    results = []
    framebuffer_dir = tempfile.mkdtemp()
    options = os.environ.get("TRAVEN_X_SERVER_OPTIONS", "")
    os.environ["TRAVEN_X_SERVER_OPTIONS"] = f"{options} -fbdir {framebuffer_dir}"
    try:
        for label, desktop_name, compositor_ways in PHOTON_SETUPS:
            try:
                results.append((label, photon_under(desktop_name, compositor_ways,
                                                    os.path.join(framebuffer_dir,
                                                                 "Xvfb_screen0"))))
            # A compositor that cannot run here, or cannot be read, is a row
            # that says why.
            except Exception as failed:
                results.append((label, f"not measured: {failed}"))
    finally:
        os.environ["TRAVEN_X_SERVER_OPTIONS"] = options
    return results


def start_compositor(desktop, ways):
    """The compositor's process, started the first of the ways that runs."""
    for argv in ways:
        log = desktop.session.log(f"{argv[0]}.log")
        compositor = desktop.session.spawn(argv, env=desktop.session.env,
                                           stdout=subprocess.DEVNULL, stderr=log)
        time.sleep(2)
        if compositor.poll() is None:
            return compositor
        failure = f"{' '.join(argv)} exited: {tail(log, lines=1)}"
    raise RuntimeError(failure)


def photon_under(desktop_name, compositor_ways, framebuffer):
    with Desktop(desktop=desktop_name) as desktop:
        screen = Screen(framebuffer)
        compositor = desktop.session.window_manager
        if compositor_ways:
            compositor = start_compositor(desktop, compositor_ways)
        if desktop_name != "openbox" or compositor_ways:
            problem = check_composited(desktop, screen, compositor)
            if problem:
                raise RuntimeError(problem)
        return {hold: interleaved(desktop, PHOTON_PROGRAMS, PHOTON_BLOCKS,
                                  lambda program, held=held: program.click_and_look(
                                      framebuffer, PHOTON_CLICKS_PER_BLOCK, held))
                for hold, held in PHOTON_HOLDS}


def photon_rows(results):
    """The table of input to photon, one row a compositor, way of clicking
    and program."""
    lines = ["| Compositor | Clicks | Program | shown: median (move + compositor), p90 / p99 ms"
             f" | shown after {LATE_US // 1000} ms | median × bare Xlib's"
             " | a frame of the button released before the jump |",
             "|---|---|---|---|---|---|---|"]
    for label, samples in results:
        if isinstance(samples, str):
            lines.append(f"| {label} | | | {samples} | | | |")
            continue
        for hold, by_program in samples.items():
            floor = statistics.median(shown for _, shown, _ in by_program["bare Xlib"]
                                      if shown is not None)
            for name, clicks in by_program.items():
                pressed = [frame_lost for _, _, frame_lost in clicks if frame_lost is not None]
                told = [(move, shown) for move, shown, _ in clicks if shown is not None]
                shown = [s for _, s in told]
                median = statistics.median(shown)
                move = statistics.median(m for m, _ in told)
                late = sum(s > LATE_US for s in shown) / len(shown)
                lost = f"{sum(pressed)} of {len(pressed)}" if pressed else "no pressed look"
                lines.append(
                    f"| {label} | {hold} | {name} | {median / 1000:.2f} ({move / 1000:.2f} + "
                    f"{statistics.median(s - m for m, s in told) / 1000:.2f}), "
                    f"{percentile(shown, 0.9) / 1000:.1f} / {percentile(shown, 0.99) / 1000:.1f}"
                    f" | {late:.0%} of {len(shown)} | {median / floor:.2f} | {lost} |")
    return lines


def main():
    if SPACE_ONLY:
        print("\n".join(f"| {a} | {b} | {c} | {d} |" for a, b, c, d in space_rows(space_to_count())))
        return
    handler_us = handler_cost()
    startup, memory = startup_and_memory()
    latencies = latency()
    loaded = latency_under_load()
    rss_readings, peak = memory_over_clicks()
    before_clicks, after_clicks = rss_readings[0], rss_readings[-1]
    throughput_s, counted = throughput()
    spaces = space_to_count()
    photons = photon()

    startup_ratio = statistics.median(startup["game"]) / statistics.median(startup["bare"])
    latency_ratio = statistics.median(latencies["game"]) / statistics.median(latencies["bare"])
    memory_ratio = statistics.median(memory["game"]) / statistics.median(memory["bare"])
    growth = (after_clicks - before_clicks) / before_clicks

    def verdict(ok):
        return "met" if ok else "**not met**"

    rows = [
        ("Handler cost, `Command1_Click` and the jump it asks for, per click"
         " (offscreen, median of 9)",
         f"{handler_us:.1f} µs", "< 50 µs", verdict(handler_us < 50)),
        (f"Start-up to main window viewable, median of {STARTUP_RUNS}: game / bare Qt",
         f"{statistics.median(startup['game']):.1f} / {statistics.median(startup['bare']):.1f} ms"
         f" = **{startup_ratio:.2f}**", "≤ 1.2", verdict(startup_ratio <= 1.2)),
        (f"Click-to-move latency, median of {len(latencies['game'])}: game / bare Xlib",
         f"{statistics.median(latencies['game']):.0f} / {statistics.median(latencies['bare']):.0f} µs"
         f" = **{latency_ratio:.2f}**", "≤ 1.5", verdict(latency_ratio <= 1.5)),
        ("Click-to-move latency, 99th percentile: game / bare Xlib",
         f"{percentile(latencies['game'], 0.99):.0f} / {percentile(latencies['bare'], 0.99):.0f} µs",
         "", ""),
        ("The jump's own share, click-to-move median / 99th percentile, each × bare Xlib's:"
         " the game (one bare move request a jump); the bare Qt program placing its window"
         " as the game did in release 1.00 (`setGeometry`) and after it"
         " (`setFramePosition`)",
         "; ".join(f"{statistics.median(latencies[name]):.0f} / "
                   f"{percentile(latencies[name], 0.99):.0f} µs "
                   f"({statistics.median(latencies[name]) / statistics.median(latencies['bare']):.2f}"
                   f" / {percentile(latencies[name], 0.99) / percentile(latencies['bare'], 0.99):.2f})"
                   for name in ("game", "geometry", "frame position")),
         "p99 ≤ release 1.00's", verdict(percentile(latencies["game"], 0.99)
                                        <= percentile(latencies["geometry"], 0.99))),
        ("For comparison, click-to-move median: bare Qt (moves on `clicked()`) / bare Xlib",
         f"{statistics.median(latencies['bare Qt']):.0f} / "
         f"{statistics.median(latencies['bare']):.0f} µs = "
         f"{statistics.median(latencies['bare Qt']) / statistics.median(latencies['bare']):.2f}",
         "", ""),
        (f"Click-to-move latency with every core busy (stress-ng), median / 99th percentile"
         f" of {len(loaded['game'])}: game; bare Qt; bare Xlib",
         "; ".join(f"{statistics.median(loaded[name]) / 1000:.1f} / "
                   f"{percentile(loaded[name], 0.99) / 1000:.1f} ms"
                   for name in ("game", "bare Qt", "bare"))
         + f" (median **{statistics.median(loaded['game']) / statistics.median(loaded['bare']):.2f}**"
         " × bare Xlib)", "", ""),
        ("Peak RSS after start: game / bare Qt",
         f"{statistics.median(memory['game'])} / {statistics.median(memory['bare'])} KiB"
         f" = **{memory_ratio:.2f}**", "≤ 1.10", verdict(memory_ratio <= 1.10)),
        (f"RSS once the result window exists, then after every {MEMORY_CLICKS // MEMORY_STEPS}"
         f" more clicks, to {MEMORY_CLICKS} (peak {peak} KiB)",
         " → ".join(str(kib) for kib in rss_readings) + f" KiB ({growth:+.1%})", "no growth",
         verdict(after_clicks <= before_clicks)),
        (f"Throughput: {THROUGHPUT_CLICKS} clicks as fast as XTest sends them",
         f"{THROUGHPUT_CLICKS / throughput_s:.0f} clicks/s, {counted} counted, all moved",
         f"{THROUGHPUT_CLICKS} counted", verdict(counted == THROUGHPUT_CLICKS)),
    ] + space_rows(spaces)
    cpu = "unknown processor"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    lines = [
        "# Benchmark results",
        "",
        f"Run on {datetime.date.today().isoformat()}, {platform.node()}: {cpu}, "
        f"{len(os.sched_getaffinity(0))} cores, {platform.system()} {platform.release()}. "
        f"Release build; X server Xvfb at 96 dpi with openbox; clicks through XTest "
        f"holding the button {HOLD_US // 1000} ms (0 ms for memory and throughput); "
        "no screen reader attached but for the throughput row, which reads the count "
        "through the accessibility bus, and the Space rows: Space pressed through XTest "
        f"on the focused window, held {SPACE_HOLD_US // 1000} ms, {SPACE_GAP_S * 1000:.0f} ms "
        "between presses, timed to the window manager's report of the jump, which the "
        "click makes with the new count.",
        "",
        "| Measure | Result | Target | |",
        "|---|---|---|---|",
    ] + [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in rows] + [
        "",
        "## Input to photon",
        "",
        "From the button's release (XTest) to the first reading of the screen that shows the "
        "window at its new place: Xvfb's screen, kept in a file (-fbdir) and read at a pixel of "
        "the window's colour that its old place did not cover, which is the composited "
        "picture: before each compositor's rows, a window drawn anew while the compositor is "
        "stopped did not change on the screen until it went on. The move is the window "
        "manager's report that the frame moved (ConfigureNotify), the compositor's share the "
        f"rest. {PHOTON_BLOCKS * PHOTON_CLICKS_PER_BLOCK} jumps a program and way of clicking, "
        f"in blocks of {PHOTON_CLICKS_PER_BLOCK} taken in turn; the bare Xlib program also "
        "with a pressed look, a darker square from the press to the release, as a push "
        "button shows itself. The last column counts the jumps before which the screen "
        "showed the button released at the old place: a frame drawn without the jump.",
        "",
    ] + photon_rows(photons)
    table = "\n".join(lines) + "\n"
    print(table)
    with open(OUTPUT, "w") as out:
        out.write(table)


if __name__ == "__main__":
    main()
