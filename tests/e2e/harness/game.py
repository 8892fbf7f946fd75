# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The game running on a desktop, driven and read as a player and a screen
reader would: named reads of its captions, named waits, clicks on its button."""

import signal

import Xlib.error
from Xlib import X

from . import texts
from .waiting import wait_for


# AT-SPI's name for a push button's role: "push button" on Debian 12,
# "button" on Debian 13.
PUSH_BUTTON_ROLES = ("push button", "button")


def _by_control(controls, labels_top_down):
    """Names a window's controls after the window description: the push
    button is command1, the labels go by their order from top to bottom."""
    named = {}
    labels = sorted((c for c in controls if c["role"] == "label"),
                    key=lambda c: (c["y"], c["x"]))
    if len(labels) != len(labels_top_down):
        raise AssertionError(f"expected labels {labels_top_down}, found {controls}")
    named.update(zip(labels_top_down, (label["name"] for label in labels)))
    buttons = [c["name"] for c in controls if c["role"] in PUSH_BUTTON_ROLES]
    if buttons:
        (named["command1"],) = buttons
    return named


class Game:
    """Every wait of a game ends at once, quoting the game's exit status and
    output, when the game has exited; a wait that times out quotes its
    output too."""

    # How long a start may take where two desktops share two busy cores: a
    # game that fails to start says so at once.
    START = 60

    def __init__(self, desktop, proc, output, title=texts.FORM1):
        self.desktop = desktop
        self.proc = proc
        self._output = output
        self._stayed_at_the_last_click = False
        self.form1 = self.wait_for(lambda: self.window(title), timeout=self.START,
                                   what="the main window")
        # Some window managers list a window before they have mapped it.
        self.wait_for(lambda: self.form1.get_attributes().map_state == X.IsViewable,
                      timeout=self.START, what="the main window mapped")
        # The game joins the accessibility bus a little after its window maps.
        if desktop.reader:
            self.wait_for(self.form1_texts, timeout=self.START,
                          what="the main window on the accessibility bus")

    def ended(self):
        """None while the game runs; once it has exited, how it ended and
        what it printed."""
        status = self.proc.poll()
        if status is None:
            return None
        if status < 0:
            how = f"was killed by {signal.Signals(-status).name}"
        else:
            how = f"exited with status {status}"
        return f"the game {how}; {self._printed()}"

    def _printed(self):
        output = self.output()
        return f"it printed:\n{output}" if output else "it printed nothing"

    def wait_for(self, condition, timeout=10.0, interval=0.005, what="condition"):
        """wait_for, ending at once if the game exits meanwhile."""
        try:
            return wait_for(condition, timeout=timeout, interval=interval, what=what,
                            unless=self.ended)
        except TimeoutError as late:
            raise TimeoutError(f"{late}; the game still runs, and {self._printed()}") from None

    # --- reads, through the accessibility bus ------------------------------

    def form1_texts(self):
        """The main window's captions by control name, or None while the
        window is not on the accessibility bus."""
        controls = self.desktop.reader.controls(self.proc.pid, texts.FORM1)
        return _by_control(controls, texts.FORM1_LABELS_TOP_DOWN) if controls else None

    def _shown_form1_texts(self):
        # The bus can lose sight of the window for a moment, as another window
        # of the game closes.
        return self.form1_texts() or self.wait_for(
            self.form1_texts, timeout=5, what="the main window on the accessibility bus")

    def count(self):
        """The click count on command1."""
        return int(self._shown_form1_texts()["command1"])

    def elapsed(self):
        """The elapsed seconds that Label1 shows, or None while it shows the prompt."""
        caption = self._shown_form1_texts()["Label1"]
        return None if caption == texts.PROMPT else int(caption)

    def start_second(self):
        """The start second kept in the hidden Label2."""
        return int(self._shown_form1_texts()["Label2"])

    def result_texts(self):
        """The result window's texts from top to bottom, or None while it is
        not there."""
        controls = self.desktop.reader.controls(self.proc.pid, texts.FORM2)
        if not controls:
            return None
        named = _by_control(controls, texts.FORM2_LABELS_TOP_DOWN)
        return tuple(named[label] for label in texts.FORM2_LABELS_TOP_DOWN)

    def result_count(self):
        """The count that the result window shows, or None while it is not there."""
        shown = self.result_texts()
        return int(shown[1]) if shown and shown[1] else None

    def all_texts(self, title):
        """For every window of the game with that title, all the texts it holds."""
        return self.desktop.reader.all_texts(self.proc.pid, title)

    # --- waits -------------------------------------------------------------

    def wait_for_count(self, count, timeout=10.0):
        self.wait_for(lambda: self.count() == count, timeout=timeout, interval=0.05,
                      what=f"the count to read {count}")

    def wait_for_result(self, count, timeout=10.0):
        self.wait_for(lambda: self.result_count() == count, timeout=timeout, interval=0.05,
                      what=f"the result window to show {count}")

    def wait_for_window(self, title, timeout=10.0):
        return self.wait_for(lambda: self.window(title), timeout=timeout,
                             what=f"the window {title!r}")

    def close_and_wait(self, title):
        """Closes the window as its close button does and waits until it has gone."""
        self.desktop.windows.close(self.window(title))
        wait_for(lambda: title not in self.windows(), what=f"the window {title!r} to close")

    def wait_exit(self, timeout=10.0):
        return self.proc.wait(timeout=timeout)

    def output(self):
        """What the game has printed, standard error included."""
        self._output.seek(0)
        return self._output.read()

    # --- its windows ---------------------------------------------------------

    def windows(self):
        """The game's managed top-level windows, mapped or not, by title."""
        found = {}
        queries = self.desktop.windows
        for window in queries.client_list():
            if self._is_mine(window):
                try:
                    found[queries.title(window)] = window
                except Xlib.error.BadWindow:
                    pass
        return found

    def window(self, title):
        return self.windows().get(title)

    def count_windows(self, title):
        queries = self.desktop.windows
        return sum(1 for window in queries.client_list()
                   if self._is_mine(window) and queries.title(window) == title)

    def _is_mine(self, window):
        try:
            return self.desktop.windows.pid(window) == self.proc.pid
        except Xlib.error.BadWindow:  # closed while we looked
            return False

    # --- play --------------------------------------------------------------

    def button_centre(self):
        """Where command1's middle is on the screen now."""
        x, y = self.desktop.windows.client_origin(self.form1)
        dx, dy = self.desktop.device(*texts.BUTTON_CENTRE)
        return (x + dx, y + dy)

    def click_button(self, settle=0.03, timeout=20.0):
        """Clicks command1 where it stands now and waits until the window has
        stopped moving. Returns the new frame origin. With a screen reader's
        view, it also waits until the count has changed, so that a window
        that moved for another reason (a compositor placing it late) is not
        taken for the click's jump, and the captions read next are the
        click's."""
        queries = self.desktop.windows
        count = self.count() if self.desktop.reader else None

        def click():
            before = queries.client_origin(self.form1)
            target = self.button_centre()
            # The main window may have jumped under the result window; a
            # player brings it back to the front first.
            form2 = self.window(texts.FORM2)
            if form2 is not None and self._covers(form2, target):
                queries.raise_window(self.form1)
            self.desktop.input.click_at(*target)
            return lambda: (queries.client_origin(self.form1) != before
                            and (count is None or self.count() != count))
        done = click()
        for _ in range(2):  # two more clicks at the most
            try:
                self.wait_for(done, timeout=timeout / 2, what="the window to jump")
                break
            except TimeoutError:
                if count is None:
                    raise
                if self.count() != count:
                    # The game took the click, and its window stands where
                    # it stood: the place drawn at random can be the one it
                    # has (a click in 200 000 on the whole area, more where
                    # a small screen stops jumps at its edges). Two such
                    # clicks running are a click that did not jump.
                    if self._stayed_at_the_last_click:
                        raise
                    self._stayed_at_the_last_click = True
                    # Told on the runner's own stream, beside the tests'
                    # names: a test runner takes anything on stderr for a
                    # failure (autopkgtest does).
                    print(f"{self.desktop.name}: the window stayed where it stood", flush=True)
                    return self.wait_until_still(settle)
                # Now and then a window manager keeps a click for itself
                # (icewm; Enlightenment, a new window's first), and the game
                # never hears of it: its count has not moved. A player
                # clicks again, where the button is now. One the game got
                # twice fails the tests' exact counts.
                print(f"{self.desktop.name}: a click did not reach the game; clicking again",
                      flush=True)
                done = click()
        else:
            self.wait_for(done, timeout=timeout, what="the window to jump")
        self._stayed_at_the_last_click = False
        return self.wait_until_still(settle)

    def _covers(self, window, point):
        queries = self.desktop.windows
        try:
            stacking = queries.stacking()
            if stacking.index(window.id) < stacking.index(self.form1.id):
                return False
            x, y, width, height = queries.frame_rect(window)
        except (ValueError, Xlib.error.BadWindow):
            return False
        return x <= point[0] < x + width and y <= point[1] < y + height

    def wait_until_still(self, settle=0.03):
        """Waits until the main window has not moved for settle seconds;
        returns its frame origin."""
        queries = self.desktop.windows
        queries.wait_until_still(self.form1, settle)
        return queries.frame_origin(self.form1)
