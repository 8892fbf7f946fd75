#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Runs CTest on a build folder and names each skipped test with its reason,
# which CTest's own report leaves out, and prints what Orca said where the
# screen reader's stage ran.
#
#     scripts/run-ctest.sh [--no-skips] BUILD_DIR [CTEST_ARGUMENT...]
#
# With --no-skips a skipped test fails the run: make test installs all that
# every test needs, so a skip there means something is missing or broken;
# but for a tool that this Debian release does not package (lrc before
# Debian 13), which nothing can install.
set -u
no_skips=false
if [ "${1:-}" = "--no-skips" ]; then
    no_skips=true
    shift
fi
build_dir="$1"
shift

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$build_dir" --output-on-failure "$@"
status=$?
# What each skipped test printed of its reason, from the log of the run.
grep -h -E "(^skipped: |skipped '.*'$)" "$build_dir/Testing/Temporary/LastTest.log" \
    2>/dev/null | sort -u >"$log"
# What Orca said in the screen reader's stage, whose wording changes from
# one Orca to the next.
grep -ho "Orca said: .*" "$build_dir/Testing/Temporary/LastTest.log" 2>/dev/null || true
if [ -s "$log" ]; then
    echo "Skipped, with the reasons the tests gave:"
    sed 's/^/    /' "$log"
    if $no_skips && grep -q -v "is not packaged in this Debian release" "$log"; then
        echo "make test installs what every test needs: a skip here is a failure." >&2
        [ "$status" -eq 0 ] && status=1
    fi
fi
exit "$status"
