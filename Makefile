# Entry points for people; the build itself is CMake (see CMakePresets.json).
#   make run            build the checker and run it on the bundled example
#   make deps           install what make test needs (NO_INSTALL=1: never install)
#   make test           every test, stage by stage (tools/run_test_stages.sh):
#                       g++ debug, clang under ASan and UBSan, a short fuzzing
#                       run, the Windows build under Wine, the packages with
#                       lintian, animal-lint's SARIF through the validator,
#                       and the page in a browser; one line a stage,
#                       then "N passed, M failed"; the logs go to build/logs
#   make fuzz           fuzz for FUZZ_SECONDS (default 600) on FUZZ_JOBS cores
#   make coverage       line coverage of the core under the test suite
#   make bench          timing and memory against the reading floor
#   make package        .deb, .tar.gz and the Windows .zip, checked with lintian
#   make web            the page, one file: build/web/animal-check.html
#   make test-web       the page's tests in headless Chromium
#   make test-sarif     animal-lint's SARIF through Microsoft's SARIF validator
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

.PHONY: run release test deps deps-test mutants unit-tests fuzz-build fuzz-smoke fuzz coverage bench windows test-windows package web test-web test-sarif clean

run: release
	./build/release/animal-check $(EXAMPLE)

release:
	tools/install-deps.sh run
	cmake --preset release
	cmake --build --preset release

test: deps-test
	@JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS) tools/run_test_stages.sh

# What make test needs, installed on its own; NO_INSTALL=1 skips every install.
deps: deps-test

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

package:
	tools/install-deps.sh package
	packaging/make_packages.sh
	tests/packaging/check_packages.sh

# The preset names Debian's emscripten; an emscripten installed elsewhere is
# found through em-config. Debian's emcc keeps its libraries prebuilt in a frozen cache that every
# user can read. An emcc whose cache is neither frozen nor writable by this
# user builds them once into build/emscripten-cache (two minutes on 4 cores).
web:
	tools/install-deps.sh web
	@if [ -z "$${EM_CACHE:-}" ] && [ "$$(em-config FROZEN_CACHE)" != True ] && \
	    [ ! -w "$$(em-config CACHE)" ]; then \
	  export EM_CACHE="$(CURDIR)/build/emscripten-cache" EMCC_CORES=4; \
	  echo "emscripten's cache is not writable here: using $$EM_CACHE"; \
	fi; \
	toolchain="$$(em-config EMSCRIPTEN_ROOT 2>/dev/null)/cmake/Modules/Platform/Emscripten.cmake"; \
	if [ -f "$$toolchain" ]; then toolchain="-DCMAKE_TOOLCHAIN_FILE=$$toolchain"; else toolchain=; fi; \
	cmake --preset web $$toolchain && cmake --build --preset web

# The tests compare the page with the command line, so both are built. The
# last line of the output is "N passed, M failed".
test-web: web release
	@cd web && if [ ! -f node_modules/.package-lock.json ] || \
	    [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund; \
	fi
	@node web/tests/run.mjs

# The validator and the schema come from npm, pinned in the lock file, and
# run offline once installed. The last line of the output is
# "sarif: N passed, M failed".
test-sarif: release
	@cd tests/lint/sarif && if [ ! -f node_modules/.package-lock.json ] || \
	    [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci --no-audit --no-fund; \
	fi
	@node tests/lint/sarif/validate.mjs build/release/animal-lint

clean:
	rm -rf build

mutants:
	tools/mutants.py $(MUTANTS_FLAGS)
