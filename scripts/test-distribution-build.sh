#!/bin/sh

# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Builds the source release as a distribution does, and checks the build:
# the tarball of `make dist` with the packager's debian/ of
# tests/packaging/debian, in a build root that holds only the build
# dependencies (no X server, no Python, no lintian, no reuse), built by
# dpkg-buildpackage without network. Its tests must pass or be skipped with
# a reason, the hardening flags must reach the compiler, and
# DEB_BUILD_OPTIONS=nocheck must leave the tests out. Run as root; it takes
# a few minutes.
#
#     scripts/test-distribution-build.sh [RELEASE]    (bookworm unless named)
#
# TRAVEN_APT_OPTIONS is apt configuration for the roots
# (scripts/debian-roots.sh).
set -eu
release="${1:-bookworm}"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-roots.sh
. "$source_dir/scripts/debian-roots.sh"
make_scratch
root="$scratch/root"

"$source_dir/scripts/make-dist.sh" "$scratch" >/dev/null
tarball=$(ls "$scratch"/traven-*.tar.gz)
# The release's tree, as the tarball unpacks.
tree=$(basename "$tarball" .tar.gz)
# The packages that a field of a control file names (FIELD, FILE), with its
# continuation lines, without versions, architectures and build profiles,
# separated by commas.
packages_of() {
    awk -v field="$1:" '$1 == field { found = 1; sub("^" field, ""); print; next }
        found && /^[ \t]/ { print; next } { found = 0 }' "$2" |
        tr -d '\n' | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/[[:space:]]//g'
}
# The test tools (<!nocheck>) too, since the build runs the tests.
build_depends=$(packages_of Build-Depends "$source_dir/tests/packaging/debian/control")

echo "Making a $release build root with: $build_depends"
make_root "$release" "$root" --variant=buildd --include="$build_depends"

# Runs a command in the root, with no network.
in_root() {
    "$source_dir/scripts/in-root.sh" --no-network "$root" "$@"
}

# Unpacks the release with the packager's debian/ and builds the package;
# the log is left in $scratch/build-$1.log.
build() {
    rm -rf "$root/build"
    mkdir "$root/build"
    tar -xzf "$tarball" -C "$root/build"
    "$source_dir/scripts/packager-debian.sh" "$root/build/$tree" "$root/etc/os-release"
    # As many jobs as the processors that the build may run on: by itself,
    # dpkg-buildpackage counts every processor of the machine, even those
    # that a CPU set (taskset, a container's limit) keeps it from.
    if ! in_root sh -c "cd /build/$tree && DEB_BUILD_OPTIONS='$2' dpkg-buildpackage -us -uc -b -J$(nproc)" \
        >"$scratch/build-$1.log" 2>&1; then
        cat "$scratch/build-$1.log"
        echo "test-distribution-build: dpkg-buildpackage failed ($1); its log is above" >&2
        exit 1
    fi
}

fail() {
    echo "test-distribution-build: $*" >&2
    exit 1
}

echo "Building the package with its tests"
build with-tests ""
log="$scratch/build-with-tests.log"
grep -E "^ *[0-9]+/[0-9]+ Test +#" "$log" || fail "ctest ran no test"
grep "tests passed, 0 tests failed" "$log" || fail "a test failed"
for unit in test_command1_click test_form1 test_form2 test_windowinstances \
    e2e.main_window.MainWindowOnTheDesktop.test_every_click_jumps_inside_the_area_and_counts; do
    grep -E "Test +#[0-9]+: $unit \.+ +Passed" "$log" >/dev/null || fail "$unit did not pass"
done
grep -q -- "-fstack-protector-strong" "$log" || fail "the compiler got no -fstack-protector-strong"
grep -q -- "-D_FORTIFY_SOURCE=" "$log" || fail "the compiler got no -D_FORTIFY_SOURCE"
deb=$(ls "$root"/build/traven_*.deb)
mkdir "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
game="$scratch/unpacked/usr/games/traven"
[ -x "$game" ] || fail "the package holds no /usr/games/traven"
readelf -d "$game" | grep -q "BIND_NOW\|FLAGS.*NOW" ||
    fail "the program is not linked with -z now"
readelf -h "$game" | grep -q "DYN" || fail "the program is no PIE"
skipped=$(grep -c -E "\*\*\*Skipped" "$log" || true)
echo "Built $(basename "$deb"): the unit and widget tests passed; $skipped tests were skipped,"
echo "for these reasons (each with the number of tests that gave it):"
find "$root/build" -name LastTest.log -exec grep -h -E "(^skipped: |skipped '.*'$)" {} + |
    sed "s/.*skipped '\(.*\)'$/\1/; s/^skipped: //" | sort | uniq -c | sed 's/^/    /'

# The package's autopkgtest (debian/tests) as Debian's CI runs it: in a
# clean root that holds only what the test depends on, the package's own
# dependencies and autopkgtest, with the tests run by a user without root,
# where a line on stderr fails a test. The root is made with all of that
# already in, since the test runs without network; dpkg-dev too, which
# autopkgtest asks for where it is given the source as a tree.
test_root="$scratch/test-root"
test_depends=$(packages_of Depends "$source_dir/tests/packaging/debian/tests/control" |
    tr ',' '\n' | grep -v -x traven | paste -sd,)
package_depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[[:space:]]//g')
echo "Making a clean $release root for the autopkgtest"
make_root "$release" "$test_root" --variant=apt \
    --include="autopkgtest,dpkg-dev,passwd,$test_depends,$package_depends"
mkdir "$test_root/test"
cp "$deb" "$test_root/test/"
tar -xzf "$tarball" -C "$test_root/test"
"$source_dir/scripts/packager-debian.sh" "$test_root/test/$tree" "$test_root/etc/os-release"
# TRAVEN_AUTOPKGTEST_RUNS runs it more than once, to find a test that
# fails now and then; Debian's CI would block the package on such a test.
runs="${TRAVEN_AUTOPKGTEST_RUNS:-1}"
"$source_dir/scripts/in-root.sh" "$test_root" useradd --create-home tester
run=1
while [ "$run" -le "$runs" ]; do
    echo "Running the autopkgtest as a user without root ($run of $runs)"
    "$source_dir/scripts/in-root.sh" --no-network "$test_root" sh -c "
        cd /test && autopkgtest --user=tester --no-built-binaries ./$(basename "$deb") ./$tree/ -- null" \
        >"$scratch/autopkgtest.log" 2>&1 || {
        cat "$scratch/autopkgtest.log"
        fail "the autopkgtest failed (run $run of $runs); its log is above"
    }
    grep -E "^play +PASS" "$scratch/autopkgtest.log" >/dev/null ||
        fail "the autopkgtest did not pass play (run $run of $runs)"
    grep -E "^Ran [0-9]+ tests" "$scratch/autopkgtest.log" || true
    run=$((run + 1))
done
echo "autopkgtest's summary:"
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$scratch/autopkgtest.log"

# The build again as dh runs it with nocheck, on the tree just built.
echo "Building again with DEB_BUILD_OPTIONS=nocheck"
rm -f "$root/build/$tree/debian/debhelper-build-stamp"
in_root sh -c "cd /build/$tree && DEB_BUILD_OPTIONS=nocheck debian/rules build" \
    >"$scratch/build-nocheck.log" 2>&1 || {
    cat "$scratch/build-nocheck.log"
    fail "the build with nocheck failed; its log is above"
}
grep -q "dh_auto_test" "$scratch/build-nocheck.log" || fail "dh ran no dh_auto_test step"
if grep -E "Test +#|Test project" "$scratch/build-nocheck.log"; then
    fail "nocheck ran the tests"
fi
echo "test-distribution-build: passed on $release"
