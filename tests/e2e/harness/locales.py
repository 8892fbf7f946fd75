# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The locales that a test runs the game under, as a user's machine has them
generated: a test machine has none but C.UTF-8, and under a locale that
glibc cannot load Qt falls back to C.UTF-8 and says so. Each is built once a
run with localedef, from the locales package's sources, into a folder that
the game is pointed to with LOCPATH."""

import os
import subprocess
import tempfile

from .errors import DesktopUnavailable

_BUILT = {}


def _is_built_in(name):
    return name in ("C", "POSIX") or name.startswith("C.")


def locale_environment(env, big_endian=False):
    """The variables to add to env so that the locales it names (LANG,
    LC_ALL, LC_MESSAGES) load: LOCPATH, naming a folder where they are
    built, in the byte order of the game's machine; none where env names
    only C locales."""
    names = {env[name] for name in ("LANG", "LC_ALL", "LC_MESSAGES")
             if env.get(name) and not _is_built_in(env[name])}
    if not names:
        return {}
    folder = _BUILT.setdefault(big_endian, tempfile.mkdtemp(prefix="locales-"))
    for name in sorted(names):
        if os.path.isdir(os.path.join(folder, name)):
            continue
        language, _, charset = name.partition(".")
        command = ["localedef", "-i", language, "-f", charset or "UTF-8",
                   *(["--big-endian"] if big_endian else []), os.path.join(folder, name)]
        built = subprocess.run(command, capture_output=True, text=True)
        if not os.path.isdir(os.path.join(folder, name)):
            raise DesktopUnavailable(f"the locale {name} cannot be built (is locales installed?): "
                                     f"{built.stderr.strip()}")
    return {"LOCPATH": folder}
