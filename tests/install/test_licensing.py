# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The licence of every file: the REUSE check, and the Debian copyright file
that the package carries against what REUSE reads from the files."""

import contextlib
import fnmatch
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
COPYRIGHT = os.path.join(SOURCE, "packaging", "copyright")
# Debian's names for the SPDX licences that the files carry.
DEBIAN_NAMES = {"MIT": "Expat"}


def source_tree(workspace):
    """The project's files as released. A git checkout is linted as it is
    (reuse skips what git ignores); an unpacked tarball is copied without the
    build folders that a build made inside it, and without a packager's
    debian folder, whose files are the packager's, not the project's."""
    if os.path.isdir(os.path.join(SOURCE, ".git")):
        return SOURCE
    copy = os.path.join(workspace, "source")
    shutil.copytree(SOURCE, copy, ignore=without_builds)
    return copy


def without_builds(folder, names):
    """What a copy of the source tree leaves out: git's folder, build folders
    and Python's caches, and a packager's debian folder at the top."""
    return [name for name in names
            if name in ("__pycache__", ".git")
            or (os.path.samefile(folder, SOURCE) and name in ("debian", ".pc"))
            or os.path.isfile(os.path.join(folder, name, "CMakeCache.txt"))]


def reuse(*arguments, root):
    return subprocess.run(["reuse", "--root", root, *arguments], capture_output=True, text=True)


def licences_by_file(spdx):
    """File name -> set of licences, from reuse's SPDX document."""
    found, current = {}, None
    for line in spdx.splitlines():
        key, _, value = line.partition(": ")
        if key == "FileName":
            current = value.removeprefix("./")
            found[current] = set()
        elif key == "LicenseInfoInFile" and current is not None:
            found[current].add(value)
    return found


def debian_copyright_licences():
    """The Files paragraphs of the copyright file: (patterns, licence)."""
    paragraphs = []
    with open(COPYRIGHT, encoding="utf-8") as copyright_file:
        for block in copyright_file.read().split("\n\n"):
            fields = dict(line.split(": ", 1) for line in block.splitlines()
                          if ": " in line and not line.startswith(" "))
            if "Files" in fields:
                paragraphs.append((fields["Files"].split(), fields["License"]))
    return paragraphs


def licence_by_copyright(paragraphs, path):
    # The last paragraph that matches a file is the one that holds.
    licence = None
    for patterns, paragraph_licence in paragraphs:
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns):
            licence = paragraph_licence
    return licence


def release_packages_licenserecon():
    """Whether this Debian release packages lrc: as apt's package lists say,
    or, where there are none (a root made without them), from Debian 13 on."""
    if glob.glob("/var/lib/apt/lists/*_Packages*"):
        return subprocess.run(["apt-cache", "show", "licenserecon"], capture_output=True,
                              check=False).returncode == 0
    release = {}
    with contextlib.suppress(FileNotFoundError), open("/etc/os-release") as os_release:
        release = dict(line.rstrip("\n").split("=", 1) for line in os_release if "=" in line)
    return release.get("VERSION_ID", '""').strip('"') != "12"


class Licensing(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if shutil.which("reuse") is None:
            raise unittest.SkipTest("reuse is not installed")
        cls.tmp = tempfile.TemporaryDirectory()
        cls.root = source_tree(cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_file_has_its_licence_and_copyright_by_reuse(self):
        result = reuse("lint", root=self.root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Nothing that a later reuse will stop reading (such as .reuse/dep5),
        # only the summary's count of deprecated licences.
        said = (result.stdout + result.stderr).splitlines()
        self.assertEqual([line for line in said if "deprecat" in line.lower()
                          and not line.startswith("* Deprecated licenses:")], [])

    def test_debian_copyright_says_what_the_files_say(self):
        result = reuse("spdx", root=self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        by_reuse = licences_by_file(result.stdout)
        self.assertIn("game/command1_click.cpp", by_reuse)
        paragraphs = debian_copyright_licences()
        mismatched = {}
        for path, licences in by_reuse.items():
            debian = {DEBIAN_NAMES.get(licence, licence) for licence in licences}
            if debian != {licence_by_copyright(paragraphs, path)}:
                mismatched[path] = (debian, licence_by_copyright(paragraphs, path))
        self.assertEqual(mismatched, {})
        self.assertEqual({licence for _, licence in paragraphs}, {"Expat", "CC0-1.0"})

    # Debian's own cross-check of debian/copyright against what licensecheck
    # finds in the files, on the tree as a packager has it (Debian 13 on).
    def test_debians_licence_check_finds_no_difference(self):
        if shutil.which("lrc") is None:
            if not release_packages_licenserecon():
                self.skipTest("lrc (licenserecon) is not packaged in this Debian release")
            self.skipTest("lrc (licenserecon) is not installed")
        tree = os.path.join(self.tmp.name, "packaged")
        shutil.copytree(self.root, tree, ignore=without_builds)
        shutil.copytree(os.path.join(SOURCE, "tests", "packaging", "debian"),
                        os.path.join(tree, "debian"), dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.license"))
        shutil.copy(COPYRIGHT, os.path.join(tree, "debian", "copyright"))
        result = subprocess.run(["lrc"], cwd=tree, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("No significant differences found", result.stdout)


if __name__ == "__main__":
    unittest.main()
