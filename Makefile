# A thin wrapper over CMake: `make run` and `make test` are all a newcomer needs.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test install clean package windows bench wasi web-site web

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/entfernungen

# Without GoogleTest the tests are left out; then this fails at once with the configure message.
test: $(BUILD)/CMakeCache.txt
	@if [ -f $(BUILD)/googletest-missing.txt ]; then cat $(BUILD)/googletest-missing.txt >&2; exit 1; fi
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)

# The Debian package, built in a folder of its own: dynamically linked, as Debian wants.
DEB_BUILD ?= build-deb
package:
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DENTFERNUNGEN_DEB=ON \
	  -DENTFERNUNGEN_STATIC=OFF -DENTFERNUNGEN_TESTS=OFF
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The Windows program, built with MinGW-w64, tested under wine, and packed as a ZIP.
windows:
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	ctest --preset windows -j $(JOBS)
	cd build-windows && cpack -G ZIP

# The benchmark: a Release build of its own, the figures beside their floors (about two minutes).
bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DENTFERNUNGEN_BENCH=ON \
	  -DENTFERNUNGEN_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target run_bench

# The program for WebAssembly (WASI), its tests under node, and the web page around it.
wasi:
	cmake --preset wasi
	cmake --build --preset wasi -j $(JOBS)

web/node_modules/.package-lock.json: web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# The site in build-web/site/: any static host can serve it as it is.
web-site: wasi web/node_modules/.package-lock.json
	node web/build.mjs build-wasi/entfernungen.wasm build-web/site

# The site, served for a person on http://127.0.0.1:8080/ until Ctrl-C.
web: web-site
	node web/serve.mjs build-web/site 8080
