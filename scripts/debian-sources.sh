#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Prints, as one-line deb-src entries, the Debian archives this machine's
# apt installs from: every enabled deb entry of /etc/apt/sources.list and of
# sources.list.d, in either form, with its suites and components, for an apt
# of a script's own that fetches a source package of the same versions.
# Entries that are not Debian's (a suite that names no Debian release) are
# left out.
#
#     scripts/debian-sources.sh
set -eu
release=$("$(dirname "$0")/os-release.sh" VERSION_CODENAME)
sources=/etc/apt/sources.list
parts=/etc/apt/sources.list.d

ours() {
    awk -v release="$release" '{
        if ($2 == release || index($2, release "-") == 1) print
    }'
}

{
    for file in "$parts"/*.sources; do
        [ -f "$file" ] || continue
        awk '
            function stanza_end(   i) {
                if (deb && enabled && uri != "")
                    for (i = 1; i <= nsuites; i++) print uri, suites[i], components
                deb = 0; enabled = 1; uri = ""; nsuites = 0; components = ""
            }
            BEGIN { enabled = 1 }
            /^[[:space:]]*$/ { stanza_end(); next }
            /^#/ { next }
            tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
            tolower($1) == "enabled:" { enabled = (tolower($2) != "no") }
            tolower($1) == "uris:" { uri = $2 }
            tolower($1) == "suites:" { for (i = 2; i <= NF; i++) suites[++nsuites] = $i }
            tolower($1) == "components:" { $1 = ""; components = substr($0, 2) }
            END { stanza_end() }
        ' "$file"
    done
    for file in "$sources" "$parts"/*.list; do
        [ -f "$file" ] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
            awk '$1 == "deb" { $1 = ""; print substr($0, 2) }'
    done
} | ours | sed 's/^/deb-src /'
