# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Every link between the project's pages resolves: run as check_links.py
SOURCE_DIR, it reads README.md, docs/*.md and bench/*.md, and fails on a
relative link to a file that does not exist, or to a heading (#anchor) that
the page does not have. Links to other sites are left alone: the tests have
no network."""

import glob
import os
import re
import sys

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#+\s+(.*)$", re.MULTILINE)


def anchor(heading):
    """A heading's anchor as GitHub and GitLab make it."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as page:
        return {anchor(heading) for heading in HEADING.findall(page.read())}


def broken_links(page):
    with open(page, encoding="utf-8") as source:
        text = re.sub(r"```.*?```", "", source.read(), flags=re.DOTALL)
    found = []
    for target in LINK.findall(text):
        if re.match(r"[a-z]+:", target):
            continue
        path, _, fragment = target.partition("#")
        resolved = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        if not os.path.exists(resolved):
            found.append(f"{page}: {target}: no such file")
        elif fragment and (not resolved.endswith(".md") or fragment not in anchors(resolved)):
            found.append(f"{page}: {target}: no such heading")
    return found


def main(source_dir):
    pages = [os.path.join(source_dir, "README.md")]
    for folder in ("docs", "bench"):
        pages += sorted(glob.glob(os.path.join(source_dir, folder, "*.md")))
    found = [problem for page in pages for problem in broken_links(page)]
    for problem in found:
        print(problem)
    print(f"{len(pages)} pages read")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
