# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The install tree and the Debian package, checked with the tools that a
desktop and Debian use to validate them."""

import email.utils
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from configparser import ConfigParser

from harness import locale_environment

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def data_files(app_id, datadir, mandir, docdir):
    """What the game installs besides the program, in those folders."""
    return [
        f"{datadir}/applications/{app_id}.desktop",
        f"{datadir}/icons/hicolor/32x32/apps/{app_id}.png",
        f"{datadir}/icons/hicolor/64x64/apps/{app_id}.png",
        f"{datadir}/icons/hicolor/128x128/apps/{app_id}.png",
        f"{datadir}/icons/hicolor/scalable/apps/{app_id}.svg",
        f"{datadir}/pixmaps/{app_id}.xpm",
        f"{datadir}/metainfo/{app_id}.metainfo.xml",
        f"{mandir}/man6/traven.6.gz",
        f"{mandir}/el/man6/traven.6.gz",
        f"{docdir}/copyright",
        f"{docdir}/changelog.gz",
    ]


class Build:
    """What CTest tells of the build under test."""

    def __init__(self):
        names = ("TRAVEN_BUILD_DIR", "TRAVEN_APP_ID", "TRAVEN_VERSION", "TRAVEN_RELEASE_DATE",
                 "TRAVEN_HOMEPAGE", "TRAVEN_BUGTRACKER", "TRAVEN_SCREENSHOT")
        missing = [name for name in names if not os.environ.get(name)]
        if missing:
            raise unittest.SkipTest(f"run from CTest, which sets {', '.join(missing)}")
        (self.dir, self.app_id, self.version, self.date, self.homepage, self.bugtracker,
         self.screenshot) = (os.environ[name] for name in names)
        # The install folders that the build was configured with, in full,
        # whatever GNUInstallDirs choices a packager made.
        dirs = {name: os.environ.get(f"TRAVEN_INSTALL_{name.upper()}")
                for name in ("bindir", "datadir", "mandir", "docdir")}
        if not all(dirs.values()):
            raise unittest.SkipTest("run from CTest, which sets TRAVEN_INSTALL_BINDIR and the "
                                    "other install folders")
        self.program = os.path.join(dirs["bindir"], "traven")
        self.datadir, self.mandir = dirs["datadir"], dirs["mandir"]
        self.shared = data_files(self.app_id, **{name: dirs[name]
                                                 for name in ("datadir", "mandir", "docdir")})


# The Debian package of each tool, for the reason of a skip where one is
# missing, as in a distribution's build root.
TOOL_PACKAGES = {"desktop-file-validate": "desktop-file-utils", "appstreamcli": "appstream",
                 "man": "man-db", "lintian": "lintian", "dpkg-buildflags": "dpkg-dev",
                 "file": "file", "ninja": "ninja-build"}


def need(*tools):
    """Skips the test where a tool it runs is not installed."""
    for tool in tools:
        if shutil.which(tool) is None:
            raise unittest.SkipTest(f"{tool} ({TOOL_PACKAGES.get(tool, tool)}) is not installed")


def need_locale_sources(*locales):
    """Skips the test where localedef would find no definition to build a
    locale from: they come with the locales package, which a build root may
    lack."""
    for locale in locales:
        language, _, charset = locale.partition(".")
        for source in (f"locales/{language}", f"charmaps/{charset or 'UTF-8'}.gz"):
            if not os.path.exists(os.path.join("/usr/share/i18n", source)):
                raise unittest.SkipTest(f"the locale {locale} cannot be built: "
                                        f"its definition (locales) is not installed")


def run(*argv, **kwargs):
    """Runs a tool; when it fails, the failure shows what the tool said."""
    result = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} exited with {result.returncode}:\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def release_suffix(os_release="/etc/os-release"):
    """What a package built for this Debian release adds to the version: a
    numbered release's backport suffix ("~bpo12+1"), nothing on testing and
    unstable, so that each release's build is below the next one's."""
    fields = {}
    with open(os_release, encoding="utf-8") as lines:
        for line in lines:
            name, _, value = line.strip().partition("=")
            fields[name] = value.strip("\"'")
    number = fields.get("VERSION_ID", "")
    return f"~bpo{number}+1" if fields.get("ID") == "debian" and number else ""


def appstream_version():
    """appstreamcli's version as numbers: "AppStream version: 1.0.5" -> (1, 0, 5)."""
    words = run("appstreamcli", "--version").split()
    return tuple(int(part) for part in words[-1].split("."))


def with_system_tools():
    """This environment with the system's sbin folders on the search path:
    dpkg runs ldconfig and start-stop-daemon from there, and a user's PATH
    does not hold them."""
    path = os.environ.get("PATH", "/usr/bin:/bin").split(":")
    return dict(os.environ, PATH=":".join(path + [d for d in ("/usr/sbin", "/sbin")
                                                   if d not in path]))


def files_under(root):
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names}


def image_format(path):
    """A picture's format by its first bytes: "png", "jxl" (JPEG XL, a bare
    codestream or in its container) or None."""
    with open(path, "rb") as image:
        header = image.read(12)
    if header.startswith(b"\x89PNG\r\n\x1a\n"):
        return "png"
    if header.startswith(b"\xff\x0a") or header == b"\x00\x00\x00\x0cJXL \r\n\x87\n":
        return "jxl"
    return None


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = Build()
        cls.tmp = tempfile.TemporaryDirectory()
        # Where the configured folders are, as a package's staging does.
        cls.destdir = cls.tmp.name
        run("cmake", "--install", cls.build.dir, env=dict(os.environ, DESTDIR=cls.destdir))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def path(self, installed):
        """Where the installed path is under the staging folder."""
        return self.destdir + installed

    def test_installs_the_program_and_its_desktop_files(self):
        for installed in [self.build.program] + self.build.shared:
            self.assertTrue(os.path.isfile(self.path(installed)), installed)
        self.assertTrue(os.access(self.path(self.build.program), os.X_OK))

    def test_desktop_entry_validates_and_names_the_game(self):
        need("desktop-file-validate")
        app_id = self.build.app_id
        entry_file = self.path(f"{self.build.datadir}/applications/{app_id}.desktop")
        self.assertEqual(run("desktop-file-validate", entry_file), "")
        parser = ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry_file, encoding="utf-8")
        entry = parser["Desktop Entry"]
        self.assertEqual(entry["Name"], "TRAVEN")
        # Found on the search path in both layouts, bin/ and Debian's games/.
        self.assertEqual(entry["Exec"], "traven")
        self.assertEqual(entry["Icon"], app_id)
        self.assertEqual(entry["Categories"], "Game;ArcadeGame;")
        for key in ("Comment", "Comment[el]", "Keywords", "Keywords[el]"):
            self.assertTrue(entry[key], key)
        # Each keyword in both languages, as the AppStream metadata has them.
        self.assertEqual(len(entry["Keywords[el]"].split(";")), len(entry["Keywords"].split(";")))

    def test_metainfo_validates_and_declares_its_licences(self):
        need("appstreamcli")
        app_id = self.build.app_id
        metainfo = self.path(f"{self.build.datadir}/metainfo/{app_id}.metainfo.xml")
        run("appstreamcli", "validate", "--no-net", metainfo)
        # Pedantic hints: only that one of the two ways of naming the
        # developer is the other AppStream's: <developer> is new to AppStream
        # before 1.0 (Debian 12), which knows only <developer_name>, and 1.0
        # (Debian 13) has <developer_name> as the old way.
        pedantic = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                   "--no-color", metainfo], capture_output=True, text=True)
        hints = [line.split(None, 2)[2] for line in pedantic.stdout.splitlines()
                 if line[:2] in ("E:", "W:", "I:", "P:")]
        expected = []
        root = ElementTree.parse(metainfo).getroot()
        if appstream_version() < (1, 0):
            expected.append("unknown-tag developer")
        else:
            expected.append("developer-name-tag-deprecated")
        # A hint may come once for each language's <developer_name>.
        self.assertEqual(list(dict.fromkeys(hints)), expected, pedantic.stdout)
        self.assertEqual(root.findtext("id"), app_id)
        self.assertEqual(root.findtext("project_license"), "MIT")
        self.assertEqual(root.findtext("metadata_license"), "CC0-1.0")
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        for path in ("developer/name", "developer_name"):
            names = {name.get(lang): name.text for name in root.findall(path)}
            self.assertEqual(names, {None: "The TRAVEN developers",
                                     "el": "Οι προγραμματιστές του TRAVEN"})
        self.assertEqual({item.text: item.get("percentage")
                          for item in root.findall("languages/lang")}, {"el": "100", "en": None})
        self.assertEqual(root.findtext("url[@type='homepage']"), self.build.homepage)
        self.assertEqual(root.findtext("url[@type='bugtracker']"), self.build.bugtracker)
        screenshot = root.find("screenshots/screenshot[@type='default']")
        self.assertEqual(screenshot.findtext("image"), self.build.screenshot)
        self.assertTrue(screenshot.findtext("caption"))
        # The picture that the address is to serve, which the release ships.
        with open(os.path.join(SOURCE, "docs", "screenshot.png"), "rb") as png:
            header = png.read(24)
        image = screenshot.find("image")
        width, height = struct.unpack(">II", header[16:24])
        self.assertEqual((width, height), (int(image.get("width")), int(image.get("height"))))
        # AppStream's guideline for software centres: 16:9, at least 620 wide.
        self.assertTrue(width >= 620 and width * 9 == height * 16, (width, height))
        self.assertEqual(root.find("launchable").text, f"{app_id}.desktop")
        self.assertEqual(root.findtext("provides/binary"), "traven")
        self.assertEqual(root.find("content_rating").get("type"), "oars-1.1")
        languages = {keyword.get(lang) for keyword in root.findall("keywords/keyword")}
        self.assertEqual(languages, {None, "el"})
        release = root.find("releases/release")
        self.assertEqual((release.get("version"), release.get("date")),
                         (self.build.version, self.build.date))
        self.assertEqual({p.get(lang) for p in release.findall("description/p")}, {None, "el"})

    # What a distribution's catalog of software gets, and what GNOME Software
    # and KDE Discover list: nothing, where the icons are too small.
    def test_software_centres_list_it_with_its_icons(self):
        need("appstreamcli")
        if not os.path.exists("/usr/libexec/appstreamcli-compose"):
            raise unittest.SkipTest("appstreamcli compose (appstream-compose) is not installed")
        out = self.enterContext(tempfile.TemporaryDirectory())
        prefix = os.path.dirname(self.build.datadir)
        report = run("appstreamcli", "compose", "--no-color", f"--prefix={prefix}",
                     f"--result-root={out}", "--origin=traven", self.destdir)
        self.assertIn("Success!", report)
        catalog = glob.glob(f"{out}/**/traven.xml.gz", recursive=True)
        self.assertEqual(len(catalog), 1, report)
        with gzip.open(catalog[0]) as xml:
            component = ElementTree.parse(xml).getroot().find("component")
        self.assertEqual(component.findtext("id"), self.build.app_id)
        sizes = {icon.get("width") for icon in component.findall("icon[@type='cached']")}
        self.assertLessEqual({"64", "128"}, sizes, report)
        # The composer caches the icons as PNG up to AppStream 1.0, as JPEG
        # XL from 1.2 on: each in the format its name says, whichever it chose.
        for size in ("64", "128"):
            with self.subTest(size=size):
                cached = glob.glob(f"{out}/**/icons/traven/{size}x{size}/"
                                   f"{self.build.app_id}.*", recursive=True)
                self.assertEqual(len(cached), 1, report)
                extension = os.path.splitext(cached[0])[1][1:]
                self.assertIn(extension, ("png", "jxl"))
                self.assertEqual(image_format(cached[0]), extension)

    def test_manual_pages_read_without_warnings(self):
        need("man")
        pages = [("man6/traven.6.gz", ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS",
                                       "ENVIRONMENT", "EXIT STATUS", "FILES", "SCREEN READER")),
                 ("el/man6/traven.6.gz", ("ΟΝΟΜΑ", "ΣΥΝΟΨΗ", "ΠΕΡΙΓΡΑΦΗ", "ΕΠΙΛΟΓΕΣ",
                                          "ΠΕΡΙΒΑΛΛΟΝ", "ΚΑΤΑΣΤΑΣΗ ΕΞΟΔΟΥ", "ΑΡΧΕΙΑ",
                                          "ΑΝΑΓΝΩΣΤΗΣ ΟΘΟΝΗΣ"))]
        for name, headings in pages:
            with self.subTest(page=name):
                page = self.path(f"{self.build.mandir}/{name}")
                # A UTF-8 locale, in which the Greek letters can be shown.
                result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True,
                                        text=True, env=dict(os.environ, MANWIDTH="80",
                                                            LANG="C.UTF-8", LC_ALL="C.UTF-8"))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, "")
                shown = [line for line in result.stdout.splitlines()
                         if line and not line.startswith(" ")][1:-1]
                self.assertEqual(shown, list(headings))
                self.assertIn("QT_QPA_PLATFORM", result.stdout)
                with gzip.open(page, "rt", encoding="utf-8") as source:
                    heading = next(line for line in source if line.startswith(".TH "))
                self.assertEqual(heading.split()[3:5], [self.build.date, '"TRAVEN'])
                self.assertIn(f"TRAVEN {self.build.version}", heading)

    def test_the_greek_manual_page_says_what_the_english_one_says(self):
        # The same options, variables and exit statuses, in the same order,
        # and the same figures: a change to one page that the other lacks.
        def outline(name):
            with gzip.open(self.path(f"{self.build.mandir}/{name}"), "rt",
                           encoding="utf-8") as source:
                lines = [line for line in source if not line.startswith('.\\"')]
            items = [lines[at + 1].strip() for at, line in enumerate(lines)
                     if line.startswith(".TP")]
            text = "".join(line for line in lines if not line.startswith(".TH"))
            # Less the named characters, such as \[u03AF], whose codes are no figures.
            text = re.sub(r"\\\[[^]]*\]", "", text)
            return items, sorted(set(re.findall(r"[0-9]+(?:[.][0-9]+)?", text)))
        english, greek = outline("man6/traven.6.gz"), outline("el/man6/traven.6.gz")
        self.assertEqual(greek[0], english[0])
        self.assertEqual(greek[1], english[1])

    def test_man_shows_the_page_of_the_readers_language(self):
        need("man", "localedef")
        rows = [("el_GR.UTF-8", "ΟΝΟΜΑ"), ("en_US.UTF-8", "NAME"), ("C.UTF-8", "NAME")]
        need_locale_sources(*(locale for locale, _ in rows if not locale.startswith("C.")))
        for locale, first_heading in rows:
            with self.subTest(LANG=locale):
                environment = {name: value for name, value in os.environ.items()
                               if not name.startswith(("LC_", "LANG"))}
                environment.update(LANG=locale, MANWIDTH="80",
                                   MANPATH=self.path(self.build.mandir))
                # The locale built for man, where the machine has none but C.
                environment.update(locale_environment(environment))
                result = subprocess.run(["man", "6", "traven"], capture_output=True, text=True,
                                        env=environment)
                self.assertEqual(result.stderr, "")
                self.assertEqual(result.stdout.splitlines()[2], first_heading)

    def test_icons_are_pngs_of_their_folders_sizes(self):
        for size in (32, 64, 128):
            with self.subTest(size=size):
                icon = self.path(f"{self.build.datadir}/icons/hicolor/{size}x{size}/apps/"
                                 f"{self.build.app_id}.png")
                with open(icon, "rb") as png:
                    header = png.read(24)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", header[16:24]), (size, size))


class DebianPackage(unittest.TestCase):
    """The package as `make package` builds it, checked as Debian checks a
    package, then installed into a scratch root, started and purged."""

    @classmethod
    def setUpClass(cls):
        cls.build = Build()
        need("dpkg-buildflags", "ninja", "file")
        # A tree built for another architecture packages for it, with its
        # own toolchain; DEB_HOST_ARCH names that architecture as dpkg does.
        toolchain = os.environ.get("TRAVEN_TOOLCHAIN_FILE")
        if toolchain and "DEB_HOST_ARCH" not in os.environ:
            raise unittest.SkipTest(f"this tree builds with {toolchain}: its package needs "
                                    "DEB_HOST_ARCH, its architecture as dpkg names it")
        # Beside the build under test, built again only where the sources
        # changed when the tests run again.
        build = os.path.join(cls.build.dir, "debian-package")
        run(os.path.join(SOURCE, "scripts", "build-package.sh"), build,
            *([toolchain] if toolchain else []))
        cls.arch = run("dpkg-architecture", "-qDEB_HOST_ARCH").strip()
        cls.version = cls.build.version + release_suffix()
        cls.package = os.path.join(build, f"traven_{cls.version}_{cls.arch}.deb")

    def field(self, name):
        return run("dpkg-deb", "-f", self.package, name).strip()

    def write_architectures(self, admin):
        """Makes the dpkg database in the folder admin know the package's
        architecture, as a foreign one where it is not this machine's, as
        on a multiarch system."""
        native = run("dpkg", "--print-architecture").strip()
        with open(os.path.join(admin, "arch"), "w") as architectures:
            print(*dict.fromkeys([native, self.arch]), sep="\n", file=architectures)

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field("Package"), "traven")
        self.assertEqual(self.field("Version"), self.version)
        self.assertEqual(self.field("Section"), "games")
        self.assertTrue(self.field("Maintainer").startswith("The TRAVEN developers <"))
        description = run("dpkg-deb", "-f", self.package, "Description").splitlines()
        self.assertTrue(all(len(line) <= 80 for line in description), description)
        depends = self.field("Depends")
        for dependency in ("libqt6widgets6", "libqt6gui6", "libc6", "fonts-dejavu-core"):
            self.assertIn(dependency, depends)

    def test_holds_debian_layout_stripped(self):
        contents = run("dpkg-deb", "-c", self.package)
        # Debian's layout, whatever the build under test was configured with.
        debian_files = data_files(self.build.app_id, "/usr/share", "/usr/share/man",
                                  "/usr/share/doc/traven")
        for installed in ["/usr/games/traven"] + debian_files:
            self.assertIn(f".{installed}\n", contents)
        self.assertNotIn("./usr/bin/", contents)
        with tempfile.TemporaryDirectory() as unpacked:
            run("dpkg-deb", "-x", self.package, unpacked)
            described = run("file", "-b", os.path.join(unpacked, "usr/games/traven"))
            self.assertIn(", stripped", described)

    def test_lintian_finds_no_error_or_warning(self):
        need("lintian")
        result = subprocess.run(["lintian", "--pedantic", "--info", self.package],
                                capture_output=True, text=True)
        flagged = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(flagged, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_dependencies_resolve_on_a_machine_with_nothing_installed(self):
        if not glob.glob("/var/lib/apt/lists/*_Packages*"):
            self.skipTest("apt has no package lists here (apt-get update makes them)")
        # apt plans the install as it would on a machine with an empty
        # package database, from this machine's package lists; dpkg, whose
        # database that is, knows the package's architecture.
        with tempfile.TemporaryDirectory() as admin:
            empty_status = os.path.join(admin, "status")
            open(empty_status, "w").close()
            self.write_architectures(admin)
            plan = run("apt-get", "--simulate", "--no-install-recommends",
                       "-o", f"Dir::State::status={empty_status}", "install", self.package)
        # Each package's name, without the architecture that apt adds to a
        # foreign one's (traven:arm64).
        installs = [line.split()[1].split(":")[0] for line in plan.splitlines()
                    if line.startswith("Inst ")]
        for package in ("traven", "libqt6widgets6", "fonts-dejavu-core"):
            self.assertIn(package, installs)

    def test_installs_into_a_scratch_root_starts_and_purges_without_a_trace(self):
        try:
            from harness import Desktop
        except ModuleNotFoundError as missing:
            self.skipTest(f"the end-to-end harness cannot load: {missing}")
        with tempfile.TemporaryDirectory() as root:
            admin = os.path.join(root, "var/lib/dpkg")
            for folder in ("info", "updates", "triggers"):
                os.makedirs(os.path.join(admin, folder))
            for name in ("status", "available"):
                open(os.path.join(admin, name), "w").close()
            self.write_architectures(admin)
            before = files_under(root)
            dpkg = ["dpkg", f"--root={root}", "--force-depends", "--force-not-root",
                    "--force-script-chrootless"]
            run(*dpkg, "--install", self.package, env=with_system_tools())
            installed = files_under(root) - before
            self.assertIn("usr/games/traven", installed)

            with Desktop() as desktop:
                game = desktop.start_game(binary=os.path.join(root, "usr/games/traven"))
                self.assertEqual(list(game.windows()), ["TRAVEN"])
                desktop.windows.close(game.form1)
                self.assertEqual(game.wait_exit(), 0)

            run(*dpkg, "--purge", "traven", env=with_system_tools())
            left = {path for path in files_under(root) - before
                    if not path.startswith("var/lib/dpkg/")}
            self.assertEqual(left, set())
            self.assertFalse(os.path.exists(os.path.join(root, "usr/games")))
            with open(os.path.join(admin, "status")) as status:
                self.assertNotIn("Package: traven\n", status.read())


class ReleaseRecords(unittest.TestCase):
    """The changelogs, written by hand, name the release the build makes."""

    def test_both_changelogs_start_with_this_release(self):
        build = Build()
        with open(os.path.join(SOURCE, "CHANGELOG.md"), encoding="utf-8") as changes:
            heading = next(line for line in changes if line.startswith("## "))
        self.assertEqual(heading.strip(), f"## {build.version} ({build.date})")
        with open(os.path.join(SOURCE, "packaging", "changelog"), encoding="utf-8") as debian:
            entry = debian.read().split("\n\n -- ")
        self.assertTrue(entry[0].startswith(f"traven ({build.version}) "), entry[0])
        signed = email.utils.parsedate_to_datetime(entry[1].split("  ", 1)[1].splitlines()[0])
        self.assertEqual(signed.date().isoformat(), build.date)


if __name__ == "__main__":
    unittest.main()
