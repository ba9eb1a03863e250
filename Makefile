BUILD := build
# The benchmark's own optimised tree, apart from the one the tests use.
RELEASE := build-release
# The whole test suite again with AddressSanitizer and UBSan, and the fuzz
# targets, built with clang.
SANITIZE := build-asan
FUZZ_SECONDS ?= 600
JOBS := $(shell nproc)
# Where `make install` puts the program; DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: deps build run test sanitize-build fuzz install package bench-build bench bench-x11 clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/divlan

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) sanitize-build
	cd $(SANITIZE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize-build: deps
	cmake -S . -B $(SANITIZE) -DCMAKE_CXX_COMPILER=clang++ -DDIVLAN_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SANITIZE) -j $(JOBS)

# FUZZ_SECONDS=n runs every fuzz target for n seconds.
fuzz: sanitize-build
	scripts/fuzz $(SANITIZE) $(FUZZ_SECONDS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The .deb lands in the build tree.
package: build
	cd $(BUILD) && cpack -G DEB

bench-build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS) --target divlan-bench

bench: bench-build
	QT_QPA_PLATFORM=offscreen $(RELEASE)/bench/divlan-bench

# Under a real X server; the benchmark puts the pointer inside its windows.
bench-x11: bench-build
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" $(RELEASE)/bench/divlan-bench

clean:
	rm -rf $(BUILD) $(RELEASE) $(SANITIZE)
