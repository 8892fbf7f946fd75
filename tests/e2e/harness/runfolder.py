# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""One folder for everything that a run of the runner writes: its sessions'
folders, logs and the tests' own temporary files. A sweeper process removes
it once the runner has ended, however that ended: SIGKILL leaves the runner
no clean-up of its own, and its sessions' processes, which end by the
signal that each asked for, leave their folders. The sweeper also removes
the shared memory that libfaketime left for each process noted in the
folder's list of faked clocks."""

import contextlib
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

_FAKED_CLOCKS = "faked-clocks"


def remove_faked_clock_leftovers(pids):
    """Removes the shared memory that libfaketime leaves behind for each
    process that it ran in."""
    for pid in pids:
        for leftover in glob.glob(f"/dev/shm/*faketime_s*_{pid}"):
            with contextlib.suppress(FileNotFoundError):
                os.remove(leftover)


def _sweep(folder):
    """The sweeper: waits for the end of its pipe, which only the runner
    holds (the pipe's descriptors are not inherited, not even by the
    runner's children), then removes what the run left. The runner's
    processes end at the same moment, and may still write for a while: it
    tries again until the folder is gone."""
    while os.read(0, 4096):
        pass
    with contextlib.suppress(FileNotFoundError):
        with open(os.path.join(folder, _FAKED_CLOCKS)) as noted:
            remove_faked_clock_leftovers(noted.read().split())
    for _ in range(40):
        shutil.rmtree(folder, ignore_errors=True)
        if not os.path.lexists(folder):
            break
        time.sleep(0.25)


_folder = None


def use_a_swept_folder():
    """Makes a folder of this run's own the temporary folder of this
    process, with a sweeper that removes it after the process has ended."""
    folder = tempfile.mkdtemp(prefix="traven-e2e-run-")
    # A program run as another user is given a folder of its own in it.
    os.chmod(folder, 0o711)
    # The write end is a bare descriptor that nothing closes: it stays
    # open until the process ends.
    read_end, _ = os.pipe()
    # This file run by itself, without the harness's imports.
    subprocess.Popen([sys.executable, "-S", os.path.abspath(__file__), folder], stdin=read_end,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                     start_new_session=True)
    os.close(read_end)
    tempfile.tempdir = folder
    global _folder
    _folder = folder
    return folder


def note_faked_clock(pid):
    """Notes a process that runs under libfaketime, for the sweeper; outside
    the runner, where nothing sweeps, the caller's own clean-up is all."""
    if _folder is not None:
        with open(os.path.join(_folder, _FAKED_CLOCKS), "a") as noted:
            print(pid, file=noted)


if __name__ == "__main__":
    _sweep(sys.argv[1])
