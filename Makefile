# A thin wrapper over CMake: `make run` and `make test` are all a newcomer needs.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test install clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/entfernungen

# Without GoogleTest the tests are left out; then this fails at once with the configure message.
test: build
	@if [ -f $(BUILD)/googletest-missing.txt ]; then cat $(BUILD)/googletest-missing.txt >&2; exit 1; fi
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
