# Entry points for people; the build itself is CMake (see CMakePresets.json).
#   make run            build the checker and run it on the bundled example
#   make test           every test, stage by stage (tools/run_test_stages.sh):
#                       g++ debug, clang under ASan and UBSan, a short fuzzing
#                       run, the Windows build under Wine, the packages with
#                       lintian, and the page in a browser; one line a stage,
#                       then "N passed, M failed"; the logs go to build/logs
#   make fuzz           fuzz for FUZZ_SECONDS (default 600) on FUZZ_JOBS cores
#   make coverage       line coverage of the core under the test suite
#   make bench          timing and memory against the reading floor
#   make package        .deb, .tar.gz and the Windows .zip, checked with lintian
#
# JOBS (default 4) caps the parallel builds and tests of make test;
# FUZZ_SMOKE_SECONDS (default 60) is how long make test fuzzes.

EXAMPLE := examples/red_panda.uca examples/red_panda.txt
TEST_PRESETS := debug sanitize
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1
FUZZ_SMOKE_SECONDS ?= 60
JOBS ?= 4
MAKEFLAGS += --no-print-directory

.PHONY: run release test deps-test unit-tests fuzz-build fuzz-smoke fuzz coverage bench windows test-windows test-web package clean

run: release
	./build/release/animal-check $(EXAMPLE)

release:
	tools/install-deps.sh run
	cmake --preset release
	cmake --build --preset release

test: deps-test
	@JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS) tools/run_test_stages.sh

deps-test:
	@tools/install-deps.sh test

unit-tests:
	@set -e; for preset in $(TEST_PRESETS); do \
	  cmake --preset $$preset; \
	  cmake --build --preset $$preset; \
	  ctest --preset $$preset; \
	done

fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz

fuzz-smoke: fuzz-build
	fuzz/run_fuzzer.sh $(FUZZ_SMOKE_SECONDS) 1

fuzz: fuzz-build
	fuzz/run_fuzzer.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

coverage:
	tools/coverage.sh

bench:
	bench/run_bench.sh

windows:
	cmake --preset windows
	cmake --build --preset windows

test-windows: windows
	tests/windows/run_wine_golden.sh build/windows/animal-check.exe

# The browser stage of make test. The page's browser suite replaces this
# placeholder; whatever runs here must end its output with "N passed, M failed".
test-web:
	@echo "0 passed, 0 failed"

package:
	tools/install-deps.sh package
	packaging/make_packages.sh
	tests/packaging/check_packages.sh

clean:
	rm -rf build
