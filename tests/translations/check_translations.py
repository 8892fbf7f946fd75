# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""The translations in the tree are whole and in step with the sources: run
as check_translations.py LUPDATE TS_FILE... -- FOLDER..., it gathers the
texts of every source in the folders into a copy of each .ts with Qt's
lupdate, as the update_translations target does, and fails on a text that has no finished
translation there, one that the sources no longer have, or a translation
whose %1 placeholders differ from its source's, or that breaks a line of one
line, or ends with a line break where its source does not, or the reverse.
A Greek translation also fails where it calls an error «λάθος» (Greek
programs say «σφάλμα»), or keeps a word of English: the only Latin letters
it may hold are the names of options, variables and programs."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?[0-9]+")
# What a Greek text may write in Latin letters: options (-display, --help),
# environment variables and the geometry's letters (DISPLAY, X, Y, the x
# in ΠΛΑΤΟΣxΥΨΟΣ), and these names.
OPTION = re.compile(r"(?<![\w-])--?[a-z][a-z-]*")
LATIN_WORD = re.compile(r"(?<!\w)[A-Za-z][A-Za-z0-9_]*(?!\w)")
VARIABLE = re.compile(r"[A-Z][A-Z0-9_]*")
NAMES = {"traven", "Qt", "X11", "XWayland", "Wayland", "xcb"}


def greek_wording_problems(text):
    found = []
    if re.search(r"λάθο[ςυ]", text, re.IGNORECASE):
        found.append("calls an error «λάθος», not «σφάλμα»")
    english = [word for word in LATIN_WORD.findall(OPTION.sub(" ", text))
               if word not in NAMES and not VARIABLE.fullmatch(word)]
    if english:
        found.append(f"keeps English words {english}")
    return found


def problems(ts_file):
    found = []
    greek = ElementTree.parse(ts_file).getroot().get("language", "").startswith("el")
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or ""
            where = f"{os.path.basename(ts_file)}: {name}: {source[:60]!r}"
            state = translation.get("type")
            if state in ("vanished", "obsolete"):
                found.append(f"{where}: the sources no longer have this text")
            elif state == "unfinished" or not text:
                found.append(f"{where}: no finished translation")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                found.append(f"{where}: the placeholders differ: {text!r}")
            elif (("\n" in text) != ("\n" in source) or
                  text.endswith("\n") != source.endswith("\n")):
                found.append(f"{where}: the line breaks differ: {text!r}")
            elif greek:
                found += [f"{where}: {problem}: {text!r}"
                          for problem in greek_wording_problems(text)]
    return found


def main(argv):
    lupdate, rest = argv[1], argv[2:]
    ts_files, sources = rest[:rest.index("--")], rest[rest.index("--") + 1:]
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", copy],
                           check=True)
            found += problems(copy)
    for problem in found:
        print(problem)
    if found:
        print("Update the .ts with `cmake --build build --target update_translations`, then "
              "translate what is unfinished.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
