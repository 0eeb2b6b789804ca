# Entry points for people; the build itself is CMake (see CMakePresets.json).
#   make run    build the checker and run it on the bundled example
#   make test   build and run every test: g++ debug, then clang under ASan and UBSan

EXAMPLE := examples/red_panda.uca examples/red_panda.txt
TEST_PRESETS := debug sanitize

.PHONY: run release test clean

run: release
	./build/release/animal-check $(EXAMPLE)

release:
	cmake --preset release
	cmake --build --preset release

test:
	@set -e; for preset in $(TEST_PRESETS); do \
	  cmake --preset $$preset; \
	  cmake --build --preset $$preset; \
	  ctest --preset $$preset; \
	done

clean:
	rm -rf build
