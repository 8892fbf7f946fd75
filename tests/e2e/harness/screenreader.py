# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The Orca screen reader on a desktop's session, as a blind player runs it,
and what it says, read from its debug output, where it writes every
utterance also when no speech synthesizer is installed."""

import os
import re
import subprocess
import threading
import tty

from .waiting import wait_for


class Orca:
    """Orca started on the session, with settings of its own and speech from
    speech-dispatcher's dummy module alone; stopped with the session. Orca
    refuses to start while another process of its name runs: the caller
    runs where no other can be seen (a PID namespace of its own)."""

    def __init__(self, session):
        # Orca's debug output goes to a terminal, which Python writes line by
        # line: a plain file would hold the last utterances in its buffer.
        # The terminal stays open until close(), so that its reading end sees
        # no hang-up before Orca has opened it.
        self._output, self._terminal = os.openpty()
        try:
            self._start(session)
        except BaseException:
            self.close()
            raise

    def _start(self, session):
        tty.setraw(self._terminal)
        self._lines = []
        preferences = os.path.join(session.runtime_dir, "orca")
        os.makedirs(preferences, exist_ok=True)
        # speech-dispatcher, which Orca starts, reads the user's own settings
        # in place of the machine's: the speech comes from its dummy module
        # alone, whatever synthesizers the machine has. espeak-ng on a
        # machine without sound can stall it, and Orca with it.
        speech = os.path.join(session.runtime_dir, ".config", "speech-dispatcher")
        os.makedirs(speech, exist_ok=True)
        with open(os.path.join(speech, "speechd.conf"), "w") as settings:
            settings.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        if subprocess.run(["pgrep", "-x", "orca"], stdout=subprocess.DEVNULL).returncode != 1:
            raise RuntimeError("another Orca is running, and Orca will not start beside it")
        threading.Thread(target=self._read_output, daemon=True).start()
        session.spawn(["orca", "--debug-file", os.ttyname(self._terminal), "-u", preferences],
                      env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Screen reader on." in self.said(), timeout=60, interval=0.2,
                 what="Orca to start")

    def close(self):
        """After the session has stopped, and Orca with it."""
        os.close(self._output)
        os.close(self._terminal)

    def _read_output(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._output, 65536)
            except OSError:  # Orca has gone
                return
            if not chunk:
                return
            *lines, pending = (pending + chunk).split(b"\n")
            self._lines += [line.decode(errors="replace") for line in lines]

    def said(self):
        """Everything Orca has spoken so far, one utterance an item."""
        return [match.group(1) for line in list(self._lines)
                if (match := re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established", line))]
