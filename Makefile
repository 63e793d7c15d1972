# Thin wrapper over CMake and Ninja. Each target first installs what it needs
# that the machine lacks (scripts/need-packages), or says how to.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all configure build run test bench clean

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

clean:
	rm -rf $(BUILD)
