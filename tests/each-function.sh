#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs each test function of a QtTest program in a process of its own, as
# the game runs one event loop a process: Qt 6.4's windows platform, under
# wine, quits on the last window closed only in a process's first event loop.
# Fails where any function fails.
#
#     tests/each-function.sh RUNNER PROGRAM
set -eu
runner="$1"
program="$2"
functions=$("$runner" "$program" -functions | tr -d '\r' | sed -n 's/()$//p')
[ -n "$functions" ] || { echo "each-function: $program lists no test functions" >&2; exit 1; }
status=0
for function in $functions; do
    "$runner" "$program" "$function" || status=1
done
exit "$status"
