# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""What /proc tells of processes: whether one runs, its processor time, and
the processes that some started."""

import os


def stat_fields(pid):
    """The fields of /proc/PID/stat after the command's name, which may hold
    spaces and parentheses: the state first, then the parent. None once the
    process has gone, perhaps while it was read."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()
    except (FileNotFoundError, ProcessLookupError):
        return None


def is_running(pid):
    """Whether the process runs: not gone, nor a zombie that nobody reaps."""
    fields = stat_fields(pid)
    return fields is not None and fields[0] not in "ZX"


def cpu_seconds(pid):
    """The processor time the process has used so far, user and system."""
    fields = stat_fields(pid)
    if fields is None:
        raise ProcessLookupError(f"process {pid} has ended")
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def _parents():
    """Each running process's parent."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            fields = stat_fields(entry)
            if fields is not None:
                parents[int(entry)] = int(fields[1])
    return parents


def descendants(roots):
    """The processes that roots started, and those that these started, and
    so on."""
    children = {}
    for pid, parent in _parents().items():
        children.setdefault(parent, []).append(pid)
    found, unvisited = [], list(roots)
    while unvisited:
        for child in children.get(unvisited.pop(), []):
            found.append(child)
            unvisited.append(child)
    return found
