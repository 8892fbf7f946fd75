#!/bin/bash

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Writes the source tree as a tar stream to standard output, each path under
# PREFIX/ where given: in a git checkout, the files that git tracks or would
# track (new files not yet added among them, ignored ones and build folders
# not); in an unpacked source release, every file but the build folders. The
# one way the tests and the release copy the tree.
#
#     scripts/source-tree.sh [PREFIX] | tar -xf - -C DEST
set -euo pipefail
prefix="${1:-}"
cd "$(dirname "$0")/.."

# The files, one a NUL-terminated line.
files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                # A tracked file deleted in the work tree is left out.
                [ -e "$file" ] && printf '%s\0' "$file"
            done
    else
        find . -mindepth 1 -path './build*' -prune -o -type f -printf '%P\0'
    fi
}

if [ -n "$prefix" ]; then
    files | tar --null -T - --transform "s,^,$prefix/," -cf -
else
    files | tar --null -T - -cf -
fi
