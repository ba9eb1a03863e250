# SPDX-License-Identifier: GPL-3.0-or-later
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

# Everything `make bench` prints besides its figures: the build, Qt's
# notices, the children's and the bus's output.
BENCH_LOG := $(RELEASE)/bench.log
# The same for `make bench-reader`, and its figures before they are shown.
READER_LOG := $(RELEASE)/bench-reader.log
READER_FIGURES := $(RELEASE)/bench-reader.figures

.PHONY: deps check-deps package-deps test-deps configure configure-tests build build-tests run \
  check lint test sanitize-build fuzz install uninstall package screenshots bench-build \
  bench-logged-build bench bench-x11 bench-reader-build bench-reader clean

# What each kind of work needs installed: scripts/install-deps says which.
deps:
	scripts/install-deps run
check-deps:
	scripts/install-deps check
package-deps:
	scripts/install-deps package
test-deps:
	scripts/install-deps test

# A new tree builds the game alone; one configured with its tests keeps them.
# The two test trees, $(BUILD) and $(SANITIZE), turn warnings into errors;
# a distribution's own build leaves DIVLAN_WERROR off.
configure: deps
	cmake -S . -B $(BUILD)

configure-tests: check-deps
	cmake -S . -B $(BUILD) -DDIVLAN_TESTS=ON -DDIVLAN_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-tests: test-deps configure-tests
	cmake --build $(BUILD) -j $(JOBS)

# Only the game: no test is built before the first window.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target divlan
	$(BUILD)/divlan

# The unit tests alone, which need no window system: seconds, not minutes.
check: configure-tests
	cmake --build $(BUILD) -j $(JOBS) --target model_tests model_draw_count_tests platform_unit_tests
	cd $(BUILD) && ctest -L unit --output-on-failure -j $(JOBS)

# Formatting over every source and header, clang-tidy over the product code.
lint: configure-tests
	scripts/lint $(BUILD) $(JOBS)

test: lint build-tests
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) sanitize-build
	cd $(SANITIZE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize-build: test-deps
	cmake -S . -B $(SANITIZE) -DCMAKE_CXX_COMPILER=clang++ -DDIVLAN_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=Debug -DDIVLAN_TESTS=ON -DDIVLAN_WERROR=ON
	cmake --build $(SANITIZE) -j $(JOBS)

# FUZZ_SECONDS=n runs every fuzz target for n seconds.
fuzz: sanitize-build
	scripts/fuzz $(SANITIZE) $(FUZZ_SECONDS)

# What is installed is listed in the build tree, so that `make uninstall`
# removes it again, and the directories the install made.
install: build
	scripts/install $(BUILD) "$(PREFIX)" "$(DESTDIR)"

uninstall:
	scripts/uninstall $(BUILD)

# The Debian packages, built by dpkg-buildpackage from debian/ in a copy of
# the tree: the .debs, .changes, .buildinfo and the build's log land in the
# build tree.
package: package-deps
	scripts/build-package $(BUILD)

# The README's pictures of the game, in data/screenshots/.
screenshots: test-deps configure
	cmake --build $(BUILD) -j $(JOBS) --target divlan
	scripts/screenshots $(BUILD)/divlan data/screenshots

bench-build: test-deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DDIVLAN_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS) --target divlan-bench

# The benchmark built with its output in $(BENCH_LOG), whose name goes to
# standard error; shown only when the build fails.
bench-logged-build:
	@mkdir -p $(RELEASE)
	@echo "bench: everything but the figures is in $(BENCH_LOG)" >&2
	@$(MAKE) --no-print-directory bench-build > $(BENCH_LOG) 2>&1 || { cat $(BENCH_LOG) >&2; exit 1; }

# The figures on standard output, one a line; all else into $(BENCH_LOG).
bench: bench-logged-build
	@QT_QPA_PLATFORM=offscreen $(RELEASE)/bench/divlan-bench 2>> $(BENCH_LOG)

# Under a real X server; the benchmark puts the pointer inside its windows.
bench-x11: bench-logged-build
	@QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" $(RELEASE)/bench/divlan-bench \
	  2>> $(BENCH_LOG)

# The game and the tests' first-board helper, in the benchmark's tree.
bench-reader-build: test-deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DDIVLAN_BENCH=ON -DDIVLAN_TESTS=ON
	cmake --build $(RELEASE) -j $(JOBS) --target divlan a11y_first_board

# A 102 x 102 game by keyboard with Orca listening, under the Orca test's
# harness: from a key to speech and to braille, per step, in
# BENCH_READER_ROUNDS games (20 unless told). The figures on standard
# output, one a line; all else into $(READER_LOG).
bench-reader:
	@mkdir -p $(RELEASE)
	@rm -f $(READER_FIGURES)
	@echo "bench-reader: everything but the figures is in $(READER_LOG)" >&2
	@$(MAKE) --no-print-directory bench-reader-build > $(READER_LOG) 2>&1 || { cat $(READER_LOG) >&2; exit 1; }
	@BENCH_READER_FIGURES=$(READER_FIGURES) bash tests/a11y/run_orca_test.sh $(RELEASE)/divlan \
	  $(RELEASE)/tests/a11y/a11y_first_board bench/reader_bench.py >> $(READER_LOG) 2>&1 \
	  || { tail -n 20 $(READER_LOG) >&2; exit 1; }
	@cat $(READER_FIGURES)

clean:
	rm -rf $(BUILD) $(RELEASE) $(SANITIZE)
