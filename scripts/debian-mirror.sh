#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints the Debian mirror that makes the tests' roots: TRAVEN_DEBIAN_MIRROR
# where set, otherwise the one this machine's apt takes its release from, in
# deb822 .sources files or in one-line sources.list entries. A user behind a
# mirror or proxy of their own then gets the roots from there too.
#
#     scripts/debian-mirror.sh
set -eu
if [ -n "${TRAVEN_DEBIAN_MIRROR:-}" ]; then
    echo "$TRAVEN_DEBIAN_MIRROR"
    exit 0
fi
release=$("$(dirname "$0")/os-release.sh" VERSION_CODENAME)
sources=/etc/apt/sources.list
parts=/etc/apt/sources.list.d

# deb822: the first URI of an enabled deb stanza that lists the release.
for file in "$parts"/*.sources; do
    [ -f "$file" ] || continue
    found=$(awk -v release="$release" '
        function stanza_end() {
            if (!printed && deb && enabled && listed && uri != "") { print uri; printed = 1 }
            deb = 0; enabled = 1; listed = 0; uri = ""
        }
        BEGIN { enabled = 1 }
        /^[[:space:]]*$/ { stanza_end(); next }
        /^#/ { next }
        tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
        tolower($1) == "enabled:" { enabled = (tolower($2) != "no") }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == release) listed = 1 }
        tolower($1) == "uris:" { uri = $2 }
        END { stanza_end() }
    ' "$file")
    if [ -n "$found" ]; then
        echo "$found"
        exit 0
    fi
done

# One-line form: deb [options] URI SUITE COMPONENT...
for file in "$sources" "$parts"/*.list; do
    [ -f "$file" ] || continue
    found=$(sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
        awk -v release="$release" '$1 == "deb" && $3 == release { print $2; exit }')
    if [ -n "$found" ]; then
        echo "$found"
        exit 0
    fi
done
echo "debian-mirror: apt's sources name no mirror for $release; set TRAVEN_DEBIAN_MIRROR" >&2
exit 1
