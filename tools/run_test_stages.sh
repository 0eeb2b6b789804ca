#!/usr/bin/env bash
# Runs the test stages of `make test` one after the other and sums them up:
# one line per stage, then one line "N passed, M failed" over all of them.
# Each stage's own output goes to build/logs/STAGE.log; when a stage fails,
# the part of its log that says why is shown below its line.
#
#   tools/run_test_stages.sh [STAGE...]     default: every stage, in this order
#
# The stages, and what each counts as its tests:
#   debug       g++ debug build: the unit and golden tests, as ctest counts them
#   sanitizers  clang under ASan and UBSan: the same tests, as ctest counts them
#   fuzzing     libFuzzer for FUZZ_SECONDS (default 60) after replaying the
#               kept regressions: one test, passed when nothing was found; the
#               line gives the executions and the coverage reached
#   windows     the Windows build under Wine: the golden cases and the checks
#               of the command line, as tests/windows/run_wine_golden.sh
#               counts them (cases it skips count in neither number)
#   packages    makes the .deb, .tar.gz and .zip and checks them, lintian
#               included, as tests/packaging/check_packages.sh counts them
#   sarif       `make test-sarif`: animal-lint's SARIF through the SARIF
#               schema and Microsoft's validator, one test a log
#   browser     `make test-web`, as the last line of its output counts them
# A stage that cannot be built or run, or that ends without its count, counts
# as one failed test. JOBS (default 4) caps parallel builds and tests.
#
# Exits with 0 when nothing failed, 1 otherwise.
set -uo pipefail
cd "$(dirname "$0")/.."

all_stages=(debug sanitizers fuzzing windows packages sarif browser)
stages=("$@")
((${#stages[@]} > 0)) || stages=("${all_stages[@]}")

export CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-4}
export CTEST_PARALLEL_LEVEL=${JOBS:-4}
fuzz_seconds=${FUZZ_SECONDS:-60}
logs=build/logs
mkdir -p "$logs"

# What a stage leaves for its line: its counts and anything worth adding.
stage_passed=0
stage_failed=0
stage_note=""

# Takes the counts from the last line of log $1 that matches "PREFIX P passed,
# F failed" for prefix $2; false when there is none.
take_counts() {
  local line
  line=$(grep -E "^$2[0-9]+ passed, [0-9]+ failed" "$1" | tail -n 1)
  [ -n "$line" ] || return 1
  line=${line#"$2"}
  stage_passed=${line%% passed*}
  stage_failed=${line#*passed, }
  stage_failed=${stage_failed%% failed*}
}

# Configures and builds preset $1, then runs its tests with ctest.
run_ctest_stage() {
  cmake --preset "$1" && cmake --build --preset "$1" && ctest --preset "$1"
}

# ctest ends with "NN% tests passed, F tests failed out of T", then lists the
# tests that did not run; those skipped count in neither number.
take_ctest_counts() {
  local line total skipped
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  [ -n "$line" ] || return 1
  total=${line##* out of }
  stage_failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$1")
  stage_passed=$((total - stage_failed - skipped))
  [ "$skipped" = 0 ] || stage_note="$skipped skipped"
}

stage_debug() {
  run_ctest_stage debug >"$1" 2>&1
  take_ctest_counts "$1"
}

stage_sanitizers() {
  run_ctest_stage sanitize >"$1" 2>&1
  take_ctest_counts "$1"
}

stage_fuzzing() {
  local status executions coverage features
  { cmake --preset fuzz && cmake --build --preset fuzz && fuzz/run_fuzzer.sh "$fuzz_seconds" 1; } >"$1" 2>&1
  status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$1" | tail -n 1)
  coverage=$(grep -oE ' cov: [0-9]+' "$1" | tail -n 1 | tr -dc 0-9)
  features=$(grep -oE ' ft: [0-9]+' "$1" | tail -n 1 | tr -dc 0-9)
  [ -n "$executions" ] &&
    stage_note="fuzzed ${fuzz_seconds} s: $executions executions, coverage $coverage edges, $features features"
  if [ "$status" -eq 0 ] && [ -n "$executions" ]; then
    stage_passed=1
  else
    stage_failed=1
  fi
}

stage_windows() {
  { cmake --preset windows && cmake --build --preset windows &&
    tests/windows/run_wine_golden.sh build/windows/animal-check.exe; } >"$1" 2>&1
  take_counts "$1" "windows: " || return 1
  local skipped
  skipped=$(sed -n 's/^windows: .* failed, \([0-9]*\) skipped$/\1/p' "$1" | tail -n 1)
  [ "${skipped:-0}" = 0 ] || stage_note="$skipped skipped"
}

stage_packages() {
  { packaging/make_packages.sh && tests/packaging/check_packages.sh; } >"$1" 2>&1
  take_counts "$1" "packages: " || return 1
  stage_note=$(cd build/packages && du -b ./*.deb ./*.tar.gz ./*.zip ./*.vsix 2>/dev/null |
    awk '{ sub("^./", "", $2); printf "%s%s %d KiB", (NR > 1 ? ", " : ""), $2, ($1 + 1023) / 1024 }')
}

stage_sarif() {
  make --no-print-directory -s test-sarif >"$1" 2>&1
  take_counts "$1" "sarif: "
}

stage_browser() {
  make --no-print-directory -s test-web >"$1" 2>&1
  local status=$? last
  last=$(grep -v '^[[:space:]]*$' "$1" | tail -n 1)
  if [[ $last =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    stage_passed=${BASH_REMATCH[1]}
    stage_failed=${BASH_REMATCH[2]}
    # A suite that says it passed but exits with a failure has still failed.
    [ "$status" -eq 0 ] || [ "$stage_failed" -gt 0 ] || stage_failed=1
  else
    return 1
  fi
}

# Shows why a stage failed: what ctest printed of its failed tests, the FAIL
# lines of a runner with what follows them, or else the end of the log (a
# build that stopped, a finding of the fuzzer).
show_why() {
  local log=$1
  if grep -qE '^[0-9]+% tests passed, [0-9]+ tests? failed' "$log"; then
    echo "    --- the failed tests in $log:"
    awk '/\*\*\*(Failed|Exception|Timeout)|Not Run/ { show = 1; print; next }
         /^ *Start +[0-9]+:|^ *[0-9]+\/[0-9]+ Test +#|^[0-9]+% tests passed/ { show = 0 }
         show' "$log" | head -n 40 | sed 's/^/    /'
    sed -n '/^The following tests FAILED:/,$p' "$log" | grep -v '^Errors while running' | sed 's/^/    /'
  elif grep -q '^FAIL ' "$log"; then
    echo "    --- the failures in $log:"
    awk '/^FAIL / { show = 1; print; next } /^(PASS|SKIPPED) / { show = 0 } show' "$log" | head -n 40 |
      sed 's/^/    /'
  else
    echo "    --- the end of $log:"
    tail -n 30 "$log" | sed 's/^/    /'
  fi
}

total_passed=0
total_failed=0
for stage in "${stages[@]}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "$0: no stage '$stage'; the stages are ${all_stages[*]}" >&2
    exit 2
  fi
  log="$logs/$stage.log"
  stage_passed=0
  stage_failed=0
  stage_note=""
  printf '%-11s ' "$stage"
  started=$SECONDS
  if ! "stage_$stage" "$log"; then
    # No count came out of the stage: it could not be built or run.
    [ $((stage_passed + stage_failed)) -gt 0 ] || stage_failed=1
  fi
  elapsed=$((SECONDS - started))
  printf '%s passed, %s failed  (%s s%s)  %s\n' "$stage_passed" "$stage_failed" "$elapsed" \
    "${stage_note:+; $stage_note}" "$log"
  [ "$stage_failed" -eq 0 ] || show_why "$log"
  total_passed=$((total_passed + stage_passed))
  total_failed=$((total_failed + stage_failed))
done

echo "$total_passed passed, $total_failed failed"
[ "$total_failed" -eq 0 ]
