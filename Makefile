# Thin wrapper over CMake and Ninja.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all build run test bench install uninstall package clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/aimchart

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/aimchart_bench

# The program, its data, manual page and completions into PREFIX (DESTDIR
# honoured); uninstall removes exactly what the installs from this build put
# there (cmake/install.sh).
install: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target aimchart_installed
	cmake/install.sh install $(BUILD) $(PREFIX)

uninstall:
	cmake/install.sh uninstall $(BUILD)

# The Debian package of the same files, in $(BUILD) (CPack).
package: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target aimchart_installed
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
