"""The install tree and the Debian package, checked with the tools that a
desktop and Debian use to validate them."""

import os
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from configparser import ConfigParser

BUILD = os.environ["TRAVEN_BUILD_DIR"]
APP_ID = os.environ["TRAVEN_APP_ID"]
INSTALLED = [
    "bin/traven",
    f"share/applications/{APP_ID}.desktop",
    f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
    f"share/pixmaps/{APP_ID}.xpm",
    f"share/metainfo/{APP_ID}.metainfo.xml",
]


def run(*argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True).stdout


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
        for relative in INSTALLED:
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
        self.assertEqual(entry["Exec"], "traven")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Categories"], "Game;ArcadeGame;")
        self.assertTrue(entry["Comment"])
        self.assertTrue(entry["Comment[el]"])

    def test_metainfo_validates_with_release_1_00(self):
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        run("appstreamcli", "validate", "--no-net", metainfo)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.find("launchable").text, f"{APP_ID}.desktop")
        self.assertEqual(root.find("releases/release").get("version"), "1.00")

    def test_icon_is_a_32_by_32_png(self):
        with open(self.path(f"share/icons/hicolor/32x32/apps/{APP_ID}.png"), "rb") as png:
            header = png.read(24)
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (32, 32))


class DebianPackage(unittest.TestCase):
    def test_package_holds_the_install_tree_and_its_runtime_dependencies(self):
        with tempfile.TemporaryDirectory() as out:
            run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                "-B", out)
            package = os.path.join(out, "traven_1.00_" + run("dpkg", "--print-architecture")
                                   .strip() + ".deb")
            self.assertEqual(run("dpkg-deb", "-f", package, "Package").strip(), "traven")
            self.assertEqual(run("dpkg-deb", "-f", package, "Version").strip(), "1.00")
            depends = run("dpkg-deb", "-f", package, "Depends")
            for dependency in ("libqt6widgets6", "libqt6gui6", "libc6", "fonts-dejavu-core"):
                self.assertIn(dependency, depends)
            contents = run("dpkg-deb", "-c", package)
            for relative in INSTALLED:
                self.assertIn(f"./usr/{relative}", contents)


if __name__ == "__main__":
    unittest.main()
