# Entry points for people; the build itself is CMake (see CMakePresets.json).
#   make run            build the checker and run it on the bundled example
#   make test           every test: g++ debug, clang under ASan and UBSan, a short
#                       fuzzing run, and the Windows build under Wine
#   make fuzz           fuzz for FUZZ_SECONDS (default 600) on FUZZ_JOBS cores
#   make coverage       line coverage of the core under the test suite
#   make bench          timing and memory against the reading floor
#   make package        .deb, .tar.gz and the Windows .zip

EXAMPLE := examples/red_panda.uca examples/red_panda.txt
TEST_PRESETS := debug sanitize
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1

.PHONY: run release test deps-test unit-tests fuzz-build fuzz-smoke fuzz coverage bench windows test-windows package clean

run: release
	./build/release/animal-check $(EXAMPLE)

release:
	tools/install-deps.sh run
	cmake --preset release
	cmake --build --preset release

test: deps-test
	$(MAKE) unit-tests fuzz-smoke test-windows

deps-test:
	tools/install-deps.sh test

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
	fuzz/run_fuzzer.sh 60 1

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

package:
	tools/install-deps.sh package
	packaging/make_packages.sh

clean:
	rm -rf build

mutants:
	tools/mutants.py $(MUTANTS_FLAGS)
