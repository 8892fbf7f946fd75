# Set-up, build, run and test on Debian. Every target installs the Debian
# packages it needs that are missing, then drives CMake.

BUILD_DIR ?= build
PREFIX ?= /usr/local

BUILD_PACKAGES := cmake ninja-build g++ qt6-base-dev fonts-dejavu-core
VIRTUAL_DISPLAY_PACKAGES := xvfb xauth openbox
# The end-to-end tests drive the game on a private X server through XTest,
# read it through the accessibility bus, and speed up its clock.
DESKTOP_TEST_PACKAGES := $(VIRTUAL_DISPLAY_PACKAGES) python3 python3-xlib dbus \
	at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi faketime libfaketime
PACKAGING_PACKAGES := dpkg-dev file desktop-file-utils appstream
TEST_PACKAGES := $(BUILD_PACKAGES) $(DESKTOP_TEST_PACKAGES) $(PACKAGING_PACKAGES)

.PHONY: all build run test package install screenshot clean format

all: build

$(BUILD_DIR)/build.ninja:
	@scripts/install-deps.sh $(BUILD_PACKAGES)
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		$(BUILD_DIR)/app/traven; \
	else \
		scripts/install-deps.sh $(VIRTUAL_DISPLAY_PACKAGES) && \
		scripts/run-on-virtual-display.sh $(BUILD_DIR)/app/traven; \
	fi

test:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	$(MAKE) build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $$(nproc)

package: build
	@scripts/install-deps.sh $(PACKAGING_PACKAGES)
	cd $(BUILD_DIR) && cpack -G DEB

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

screenshot: build
	@scripts/install-deps.sh $(DESKTOP_TEST_PACKAGES)
	scripts/screenshot.py $(BUILD_DIR)/app/traven docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
