# Korvane: build, run and test on Linux through MinGW-w64 and Wine.
BUILD ?= build
JOBS ?= $(shell nproc)
TOOLCHAIN := cmake/mingw-w64-x86_64.cmake
WITH_WINE := scripts/with-wine $(BUILD)

.PHONY: all bootstrap configure build run test bench screenshots clean

all: build

bootstrap:
	@scripts/bootstrap $(BUILD)

configure: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_TOOLCHAIN_FILE=$(TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run $(BUILD)

test: build
	@$(WITH_WINE) ctest --test-dir $(BUILD) --output-on-failure

bench: build
	@$(WITH_WINE) scripts/run-benches $(BUILD)

screenshots: build
	@$(WITH_WINE) scripts/screenshots $(BUILD)

clean:
	rm -rf $(BUILD)
