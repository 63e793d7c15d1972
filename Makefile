# Thin wrapper over CMake and Ninja. Each target first installs what it needs
# that the machine lacks (scripts/need-packages), or says how to.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all configure build run test bench install uninstall package clean

all: build

# Configured again each time: cheap, and it finds what was installed since.
configure:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone; GoogleTest and Google Benchmark are not needed for it.
run:
	scripts/need-packages run
	$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target aimchart
	$(abspath $(BUILD))/aimchart

test:
	scripts/need-packages test
	$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	scripts/need-packages bench
	$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target aimchart_bench
	$(abspath $(BUILD))/aimchart_bench

# The program, its data, manual page and completions into PREFIX (DESTDIR
# honoured); uninstall removes exactly what the installs from this build put
# there (cmake/install.sh). Only what is installed is built.
install:
	scripts/need-packages run
	$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target aimchart_installed
	cmake/install.sh install $(BUILD) $(PREFIX)

uninstall:
	cmake/install.sh uninstall $(BUILD)

# The Debian package of the same files, in $(BUILD) (CPack's DEB generator).
package:
	scripts/need-packages package
	$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target aimchart_installed
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
