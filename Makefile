# Set-up, build, run and test on Debian. Every target installs the Debian
# packages it needs that are missing, then drives CMake.

BUILD_DIR ?= build

BUILD_PACKAGES := cmake ninja-build g++ qt6-base-dev fonts-dejavu-core
VIRTUAL_DISPLAY_PACKAGES := xvfb xauth openbox x11-utils xdotool
TEST_PACKAGES := $(BUILD_PACKAGES) $(VIRTUAL_DISPLAY_PACKAGES)

.PHONY: all build run test clean format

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
	ctest --test-dir $(BUILD_DIR) --output-on-failure

clean:
	rm -rf $(BUILD_DIR)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
