# Korvane: build, run and test on Linux through MinGW-w64 and Wine, for 64-bit
# Windows (BUILD) and 32-bit Windows (BUILD/i686).
# run, test, bench and screenshots each have a Wine session of their own, so
# they can run side by side in one checkout.
BUILD ?= build
export JOBS ?= $(shell nproc)
SESSION := scripts/with-wine $(BUILD)

.PHONY: all bootstrap build run test bench screenshots dist clean

all: build

bootstrap:
	@scripts/bootstrap $(BUILD)

build: bootstrap
	@scripts/build $(BUILD)
	@scripts/build --arch win32 $(BUILD)

run: bootstrap
	@scripts/run $(BUILD)

test: build
	@scripts/run-tests $(BUILD)

bench: build
	@$(SESSION) bench scripts/run-benches $(BUILD)

screenshots: build
	@$(SESSION) screenshots scripts/screenshots $(BUILD)

dist: bootstrap
	@scripts/dist $(BUILD)

clean:
	rm -rf $(BUILD)
