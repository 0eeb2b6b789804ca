#!/usr/bin/env bash
# Line and region coverage of the checker's core under the whole test suite
# (unit tests and golden cases), with clang's source-based coverage.
# Prints a per-file table; an HTML report goes to build/coverage/html.
set -euo pipefail
cd "$(dirname "$0")/.."

llvm_tool() {
  command -v "$1-14" || command -v "$1" || { echo "missing $1 (Debian package llvm-14)" >&2; exit 1; }
}
profdata=$(llvm_tool llvm-profdata)
cov=$(llvm_tool llvm-cov)

rm -rf build/coverage/profiles
cmake --preset coverage
cmake --build --preset coverage
ctest --preset coverage

"$profdata" merge -sparse build/coverage/profiles/*.profraw -o build/coverage/merged.profdata
objects=(build/coverage/tests/animal_check_tests -object build/coverage/animal-check)
ignore='(_test\.cpp|tests/|/usr/)'
"$cov" report "${objects[@]}" -instr-profile=build/coverage/merged.profdata -ignore-filename-regex="$ignore"
"$cov" show "${objects[@]}" -instr-profile=build/coverage/merged.profdata -ignore-filename-regex="$ignore" \
  -format=html -output-dir=build/coverage/html
echo "HTML report: build/coverage/html/index.html"
