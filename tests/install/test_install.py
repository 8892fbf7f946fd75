# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The install tree and the Debian package, checked with the tools that a
desktop and Debian use to validate them."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from configparser import ConfigParser

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))

from desktop import Desktop  # noqa: E402

BUILD = os.environ["TRAVEN_BUILD_DIR"]
APP_ID = os.environ["TRAVEN_APP_ID"]
SHARED = [
    f"share/applications/{APP_ID}.desktop",
    f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
    f"share/pixmaps/{APP_ID}.xpm",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man6/traven.6.gz",
    "share/doc/traven/copyright",
    "share/doc/traven/changelog.gz",
]


def run(*argv, **kwargs):
    return subprocess.run(argv, check=True, capture_output=True, text=True, **kwargs).stdout


def files_under(root):
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names}


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = cls.tmp.name
        run("cmake", "--install", BUILD, "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_installs_the_program_and_its_desktop_files(self):
        for relative in ["bin/traven"] + SHARED:
            self.assertTrue(os.path.isfile(self.path(relative)), relative)
        self.assertTrue(os.access(self.path("bin/traven"), os.X_OK))

    def test_desktop_entry_validates_and_names_the_game(self):
        entry_file = self.path(f"share/applications/{APP_ID}.desktop")
        self.assertEqual(run("desktop-file-validate", entry_file), "")
        parser = ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry_file, encoding="utf-8")
        entry = parser["Desktop Entry"]
        self.assertEqual(entry["Name"], "TRAVEN")
        # Found on the search path in both layouts, bin/ and Debian's games/.
        self.assertEqual(entry["Exec"], "traven")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Categories"], "Game;ArcadeGame;")
        for key in ("Comment", "Comment[el]", "Keywords", "Keywords[el]"):
            self.assertTrue(entry[key], key)

    def test_metainfo_validates_and_declares_its_licences(self):
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        run("appstreamcli", "validate", "--no-net", metainfo)
        # Pedantic hints: only the upper-case letters of the application id.
        pedantic = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                   "--no-color", metainfo], capture_output=True, text=True)
        hints = [line for line in pedantic.stdout.splitlines() if line[:2] in ("E:", "W:",
                                                                               "I:", "P:")]
        self.assertEqual([hint.split()[2] for hint in hints], ["cid-contains-uppercase-letter"],
                         pedantic.stdout)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("project_license"), "MIT")
        self.assertEqual(root.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(root.findtext("developer_name"), "The TRAVEN developers")
        self.assertEqual(root.find("launchable").text, f"{APP_ID}.desktop")
        self.assertEqual(root.findtext("provides/binary"), "traven")
        self.assertEqual(root.find("content_rating").get("type"), "oars-1.1")
        languages = {keyword.get("{http://www.w3.org/XML/1998/namespace}lang")
                     for keyword in root.findall("keywords/keyword")}
        self.assertEqual(languages, {None, "el"})
        self.assertEqual(root.find("releases/release").get("version"), "1.00")

    def test_manual_page_reads_without_warnings(self):
        page = self.path("share/man/man6/traven.6.gz")
        result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True,
                                text=True, env=dict(os.environ, MANWIDTH="80"))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "")
        for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT",
                        "EXIT STATUS", "FILES"):
            self.assertIn(f"\n{heading}\n", result.stdout)
        self.assertIn("QT_QPA_PLATFORM", result.stdout)

    def test_icon_is_a_32_by_32_png(self):
        with open(self.path(f"share/icons/hicolor/32x32/apps/{APP_ID}.png"), "rb") as png:
            header = png.read(24)
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (32, 32))


class DebianPackage(unittest.TestCase):
    """The package as `make package` builds it, checked as Debian checks a
    package, then installed into a scratch root, started and purged."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        build = os.path.join(cls.tmp.name, "build")
        run(os.path.join(SOURCE, "scripts", "build-package.sh"), build)
        arch = run("dpkg", "--print-architecture").strip()
        cls.package = os.path.join(build, f"traven_1.00_{arch}.deb")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def field(self, name):
        return run("dpkg-deb", "-f", self.package, name).strip()

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field("Package"), "traven")
        self.assertEqual(self.field("Version"), "1.00")
        self.assertEqual(self.field("Section"), "games")
        self.assertTrue(self.field("Maintainer").startswith("The TRAVEN developers <"))
        description = run("dpkg-deb", "-f", self.package, "Description").splitlines()
        self.assertTrue(all(len(line) <= 80 for line in description), description)
        depends = self.field("Depends")
        for dependency in ("libqt6widgets6", "libqt6gui6", "libc6", "fonts-dejavu-core"):
            self.assertIn(dependency, depends)

    def test_holds_debian_layout_stripped(self):
        contents = run("dpkg-deb", "-c", self.package)
        for relative in ["games/traven"] + SHARED:
            self.assertIn(f"./usr/{relative}\n", contents)
        self.assertNotIn("./usr/bin/", contents)
        with tempfile.TemporaryDirectory() as unpacked:
            run("dpkg-deb", "-x", self.package, unpacked)
            described = run("file", "-b", os.path.join(unpacked, "usr/games/traven"))
            self.assertIn(", stripped", described)

    def test_lintian_finds_no_error_or_warning(self):
        result = subprocess.run(["lintian", "--pedantic", "--info", self.package],
                                capture_output=True, text=True)
        flagged = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(flagged, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_dependencies_resolve_on_a_machine_with_nothing_installed(self):
        # apt plans the install as it would on a machine with an empty
        # package database, from this machine's package lists.
        with tempfile.NamedTemporaryFile() as empty_status:
            plan = run("apt-get", "--simulate", "--no-install-recommends",
                       "-o", f"Dir::State::status={empty_status.name}", "install", self.package)
        installs = [line.split()[1] for line in plan.splitlines() if line.startswith("Inst ")]
        for package in ("traven", "libqt6widgets6", "fonts-dejavu-core"):
            self.assertIn(package, installs)

    def test_installs_into_a_scratch_root_starts_and_purges_without_a_trace(self):
        with tempfile.TemporaryDirectory() as root:
            admin = os.path.join(root, "var/lib/dpkg")
            for folder in ("info", "updates", "triggers"):
                os.makedirs(os.path.join(admin, folder))
            for name in ("status", "available"):
                open(os.path.join(admin, name), "w").close()
            before = files_under(root)
            dpkg = ["dpkg", f"--root={root}", "--force-depends", "--force-not-root",
                    "--force-script-chrootless"]
            run(*dpkg, "--install", self.package)
            installed = files_under(root) - before
            self.assertIn("usr/games/traven", installed)

            with Desktop() as desktop:
                game = desktop.start_game(binary=os.path.join(root, "usr/games/traven"))
                self.assertEqual(list(game.windows()), ["TRAVEN"])
                desktop.close_window(game.form1)
                self.assertEqual(game.wait_exit(), 0)

            run(*dpkg, "--purge", "traven")
            left = {path for path in files_under(root) - before
                    if not path.startswith("var/lib/dpkg/")}
            self.assertEqual(left, set())
            self.assertFalse(os.path.exists(os.path.join(root, "usr/games")))
            with open(os.path.join(admin, "status")) as status:
                self.assertNotIn("Package: traven\n", status.read())


if __name__ == "__main__":
    unittest.main()
