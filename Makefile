# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# Set-up, build, run and test on Debian. Every target installs the Debian
# packages it needs that are missing, then drives CMake.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
RELEASE_DIR ?= build-release
PACKAGE_DIR ?= build-package
FUZZ_DIR ?= build-fuzz
# How long `make fuzz` runs each fuzz target, in seconds.
FUZZ_SECONDS ?= 600
PREFIX ?= /usr/local
# More settings for CMake, such as -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
CMAKE_FLAGS ?=
# What make build builds, such as "traven traven_docs"; everything by default.
BUILD_TARGETS ?=
# More arguments for CTest in make test-install, such as -E to leave a test out.
CTEST_ARGS ?=
# More arguments for the benchmarks, such as --space-only to measure only
# Space to count, with and without Orca.
BENCH_ARGS ?=
# Where `make windows` builds; the zip and the installer go to its release/.
WINDOWS_DIR ?= build-windows
# Where `make dist` writes the source release.
DIST_DIR ?= .
# Where `make screenshot` saves its picture; docs/screenshot.png refreshes
# the README's.
SCREENSHOT ?= $(BUILD_DIR)/screenshot.png

# Qt's translation tools (lupdate, lrelease) and their CMake package compile
# the Greek texts around the game.
BUILD_PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libx11-dev \
	libxcb1-dev fonts-dejavu-core
# A private X server with a window manager, for `make run` without a display.
VIRTUAL_DISPLAY_PACKAGES := xvfb xauth openbox
# The end-to-end tests drive the game on a private X server through XTest,
# read it through the accessibility bus, speed up its clock, set the keyboard's
# repeat with xset and load every core with stress-ng; one of them keeps i3's
# frame on a small screen. The locales' sources build the Greek and English
# locales that the game and man run under.
DESKTOP_TEST_PACKAGES := $(VIRTUAL_DISPLAY_PACKAGES) python3 python3-xlib dbus \
	at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi faketime libfaketime \
	x11-xserver-utils stress-ng i3-wm locales
# The window managers of Debian's default desktops: GNOME on Wayland (mutter
# with XWayland), KDE Plasma on Wayland (kwin_wayland), Xfce (xfwm4); and
# Qt's Wayland platform, which those sessions have, and which the game must
# not take in place of XWayland.
DEFAULT_DESKTOP_PACKAGES := mutter xwayland kwin-wayland kwin-style-breeze xfwm4 xfconf \
	qt6-wayland
# The desktop matrix: those, the other window managers of the desktops Linux
# players run, and sway and i3. fluxbox sets its wallpaper with feh, which it
# recommends; without a wallpaper setter it puts up a message window over the
# desktop that takes clicks and keys.
# The screen reader's stage: Orca, and the PID namespace it runs in (unshare,
# mount), where pgrep shows that no other Orca is seen.
SCREEN_READER_PACKAGES := orca procps util-linux mount
# Cinnamon's, MATE's, Budgie's and Enlightenment's window managers, with the
# settings' schemas that muffin and marco read; labwc, with wlr-randr, where
# the release has it (scripts/release-packages.sh).
# Each asks apt once, when a target that installs packages first needs it:
# a make that installs nothing asks nothing.
LABWC_PACKAGES = $(eval LABWC_PACKAGES := $$(shell scripts/release-packages.sh labwc))$(LABWC_PACKAGES)
LRC_PACKAGES = $(eval LRC_PACKAGES := $$(shell scripts/release-packages.sh lrc))$(LRC_PACKAGES)
DESKTOP_MATRIX_PACKAGES = $(DESKTOP_TEST_PACKAGES) $(DEFAULT_DESKTOP_PACKAGES) metacity \
	kwin-x11 kwin-style-breeze icewm fluxbox feh sway i3-wm muffin cinnamon-settings-daemon \
	marco mate-settings-daemon-common budgie-core enlightenment $(LABWC_PACKAGES) \
	$(SCREEN_READER_PACKAGES)
# The checks a distribution makes: Debian's package checker, the REUSE
# licence check, the desktop entry and AppStream validators, AppStream's catalog
# composer (what software centres list), with the image loader that reads the
# scalable icon, manual pages.
# Debian's licence cross-check, lrc, where the release has it.
PACKAGING_PACKAGES = dpkg-dev file desktop-file-utils appstream appstream-compose \
	librsvg2-common lintian reuse man-db $(LRC_PACKAGES)
TEST_PACKAGES = $(BUILD_PACKAGES) $(DESKTOP_TEST_PACKAGES) $(PACKAGING_PACKAGES)
# The benchmarks: Google Benchmark and XTest to build them; to run them, the
# compositors that input to photon is measured under.
BENCH_BUILD_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev libxtst-dev
BENCH_PACKAGES := $(BENCH_BUILD_PACKAGES) $(DESKTOP_TEST_PACKAGES) picom xfwm4 xfconf mutter \
	kwin-x11 kwin-style-breeze $(SCREEN_READER_PACKAGES)
# The layout check: the clang-format that .clang-format is written for.
FORMAT_PACKAGES := clang-format
# The fuzz targets: clang, with libFuzzer's runtime and the sanitizers'.
FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev
# The game for Windows: mingw-w64's cross compilers, what fetches and builds
# Debian's Qt source for Windows (scripts/build-qt-windows.sh) with this
# machine's Qt host tools, and what makes the zip and the installer. Its tests
# run under wine on a private X display.
WINDOWS_PACKAGES := $(BUILD_PACKAGES) g++-mingw-w64-x86-64-posix dpkg-dev patch nsis zip
WINDOWS_TEST_PACKAGES := $(WINDOWS_PACKAGES) wine64 xvfb xauth

# The end-to-end harness, for the scripts that drive the game outside CTest.
HARNESS := PYTHONPATH=$(CURDIR)/tests/e2e PYTHONDONTWRITEBYTECODE=1

.PHONY: all build run check test test-install test-desktops package dist install uninstall screenshot \
	windows test-windows \
	bench bench-build mutate fuzz clean format format-check print-test-packages print-ci-packages print-cross-test-packages \
	print-cross-e2e-packages icons

all: build

$(BUILD_DIR)/build.ninja:
	@scripts/install-deps.sh $(BUILD_PACKAGES)
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

# CMAKE_FLAGS given to a later make reach the build folder too.
build: $(BUILD_DIR)/build.ninja
ifneq ($(strip $(CMAKE_FLAGS)),)
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
endif
	cmake --build $(BUILD_DIR) $(if $(strip $(BUILD_TARGETS)),--target $(BUILD_TARGETS))

# On the desktop it is started from, or on a private virtual display when
# there is none.
run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		scripts/install-deps.sh $(VIRTUAL_DISPLAY_PACKAGES); \
	fi
	@scripts/run-game.sh $(BUILD_DIR)/app/traven

# The quick loop: the rules' and the windows' tests, headless, in seconds.
check: build
	scripts/run-ctest.sh --no-skips $(BUILD_DIR) -L unit -j $$(nproc)

# Every test but the desktop matrix on the plain build, then the unit and
# widget tests again built with AddressSanitizer and UndefinedBehaviorSanitizer.
test:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	$(MAKE) build
	scripts/run-ctest.sh --no-skips $(BUILD_DIR) -LE desktops -j $$(nproc)
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAVEN_SANITIZE=ON \
		$(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR)
	scripts/run-ctest.sh --no-skips $(SANITIZE_DIR) -j $$(nproc)

# The install tree, the package and the licences alone: the build makes only
# what installs, the game and its documents, not the tests that this does not
# run.
test-install:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	$(MAKE) build BUILD_TARGETS="traven traven_docs"
	scripts/run-ctest.sh --no-skips $(BUILD_DIR) -L install -j $$(nproc) $(CTEST_ARGS)

# The end-to-end tests under every desktop of the matrix, a desktop a core at
# once, each on a display of its own; CTest reports each desktop's modules as
# they finish, and counts them. A desktop that cannot start here is skipped,
# with its reason.
test-desktops:
	@scripts/install-deps.sh $(BUILD_PACKAGES) $(DESKTOP_MATRIX_PACKAGES)
	$(MAKE) build
	scripts/run-ctest.sh $(BUILD_DIR) -L desktops -j $$(nproc)

bench:
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	$(MAKE) bench-build
	$(HARNESS) bench/run_bench.py $(RELEASE_DIR) bench/results.md $(BENCH_ARGS)

# The benchmarks' programs built in Release, as CI builds them to keep them
# building; measuring needs a quiet machine, and is make bench's.
bench-build:
	@scripts/install-deps.sh $(BENCH_BUILD_PACKAGES)
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAVEN_BUILD_BENCH=ON \
		-DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR)

# A mutation run (scripts/mutate.py): one fault at a time planted in the
# C++ sources, each mutant built and its tests run, the survivors listed.
# FILES= limits it to some sources, BASE= to the lines changed since a
# commit, MUTATE_TIMEOUT= sets the seconds a mutant's tests get.
mutate:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	/usr/bin/python3 scripts/mutate.py $(if $(FILES),--files $(FILES)) \
		$(if $(BASE),--base $(BASE)) $(if $(MUTATE_TIMEOUT),--timeout $(MUTATE_TIMEOUT))

# The readers of what the game does not control, sway's replies, the
# command line and labwc's files, fuzzed for FUZZ_SECONDS each.
fuzz:
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The package has a build of its own, with Debian's layout and build flags.
package:
	@scripts/install-deps.sh $(BUILD_PACKAGES) $(PACKAGING_PACKAGES)
	scripts/build-package.sh $(PACKAGE_DIR)

# The source release, made from the last commit.
dist:
	@scripts/install-deps.sh cmake
	scripts/make-dist.sh $(DIST_DIR)

# Builds as the user, then installs under PREFIX, through sudo when PREFIX
# is not the user's to write; `make uninstall` removes what it installed.
install: build
	@scripts/install.sh install $(BUILD_DIR) $(PREFIX)

uninstall:
	@scripts/install.sh uninstall $(BUILD_DIR)

screenshot: build
	@scripts/install-deps.sh $(DESKTOP_TEST_PACKAGES) metacity
	$(HARNESS) scripts/screenshot.py $(BUILD_DIR)/app/traven $(SCREENSHOT)

# What the tests need, for a root of another Debian release to install: the
# tests, the screen reader's stage, and Debian's default desktops.
print-test-packages:
	@echo $(TEST_PACKAGES) $(SCREEN_READER_PACKAGES) $(DEFAULT_DESKTOP_PACKAGES) make

CROSS_E2E_PACKAGES := cmake ninja-build fonts-dejavu-core $(DESKTOP_TEST_PACKAGES) dpkg-dev file \
	lintian
# What the tests of a build for another architecture need of this machine's
# own architecture, beside that architecture's libraries, for
# scripts/test-architecture.sh: lrc, which Debian 12 lacks, it adds itself.
print-cross-test-packages:
	@echo $(CROSS_E2E_PACKAGES) $(filter-out licenserecon,$(PACKAGING_PACKAGES))

# Of those, what its unit and end-to-end tests and the package's cross build
# need, without the install tree's and the licences' checks.
print-cross-e2e-packages:
	@echo $(CROSS_E2E_PACKAGES)

# The icon theme's pictures, written again from windows/traven.xpm.
icons: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --target traven_export_icon
	$(BUILD_DIR)/windows/traven_export_icon windows/icons

# Every package that the targets above install, for CI to install at once.
print-ci-packages:
	@echo $(TEST_PACKAGES) $(DESKTOP_MATRIX_PACKAGES) $(PACKAGING_PACKAGES) $(FUZZ_PACKAGES) \
		$(BENCH_BUILD_PACKAGES) $(WINDOWS_TEST_PACKAGES) $(FORMAT_PACKAGES)

# The game for Windows, cross-built against a Qt for Windows that
# scripts/build-qt-windows.sh builds once from Debian's source and keeps in
# ~/.cache/traven; then the portable zip and the installer.
windows:
	@scripts/install-deps.sh $(WINDOWS_PACKAGES)
	qt=$$(scripts/build-qt-windows.sh) && \
		cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake $(CMAKE_FLAGS)
	# Qt's resource compiler writes the release date in place of the
	# translations' file times: the same source makes the same exe.
	SOURCE_DATE_EPOCH=$$(date -u -d "$$(cmake -P cmake/Version.cmake | cut -d' ' -f2)" +%s) \
		cmake --build $(WINDOWS_DIR)
	scripts/package-windows.sh $(WINDOWS_DIR) $(WINDOWS_DIR)/release

# The Windows build's unit and widget tests, as Windows programs under wine
# on a private X display.
test-windows:
	@scripts/install-deps.sh $(WINDOWS_TEST_PACKAGES)
	$(MAKE) windows
	# Display numbers below the end-to-end harness's, which start at :100.
	xvfb-run -a -n 90 -s "-screen 0 1280x1024x24 -noreset" \
		ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $$(nproc)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(RELEASE_DIR) $(PACKAGE_DIR) $(FUZZ_DIR) build-mutate \
		$(WINDOWS_DIR)

format:
	@scripts/install-deps.sh $(FORMAT_PACKAGES)
	clang-format -i $$(git ls-files '*.cpp' '*.h' '*.c')

# Fails, naming the lines, where a C or C++ file's layout is not
# clang-format's.
format-check:
	@scripts/install-deps.sh $(FORMAT_PACKAGES)
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h' '*.c')
