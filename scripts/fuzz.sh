#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Builds the fuzz targets of tests/fuzz with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in a build folder of their
# own, and runs each for the seconds given: from the seeds in
# tests/fuzz/corpus and what earlier runs in that folder found, which it
# keeps in BUILD_DIR/corpus. An input that crashes a reader, leaks, hits
# undefined behaviour or makes a reader disagree with its second reading
# fails the run; it is kept in BUILD_DIR/findings, and the target's log is
# shown.
#
#     scripts/fuzz.sh BUILD_DIR SECONDS
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$1"
seconds="$2"
targets="sway_replies command_line labwc_theme"

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DTRAVEN_FUZZ=ON >/dev/null
# shellcheck disable=SC2086 # one word per target
cmake --build "$build_dir" --target $(printf 'fuzz_%s ' $targets)

status=0
for target in $targets; do
    corpus="$build_dir/corpus/$target"
    findings="$build_dir/findings/$target"
    log="$build_dir/fuzz_$target.log"
    mkdir -p "$corpus" "$findings"
    echo "fuzz_$target: $seconds s"
    if "$build_dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$source_dir/tests/fuzz/corpus/$target" \
        >"$log" 2>&1; then
        grep -E "^#[0-9]+[[:space:]]+DONE " "$log" | sed 's/^/    /'
        grep -E "^stat::number_of_executed_units" "$log" | sed 's/^/    /'
    else
        tail -n 60 "$log"
        echo "fuzz: fuzz_$target failed; the input is in $findings" >&2
        status=1
    fi
done
exit "$status"
