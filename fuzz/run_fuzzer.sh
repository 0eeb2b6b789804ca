#!/usr/bin/env bash
# Replays the kept regression inputs, then fuzzes the whole check.
#
#   fuzz/run_fuzzer.sh SECONDS JOBS [extra libFuzzer flags...]
#
# Needs `make fuzz-build` first. New inputs go to a scratch corpus under
# build/fuzz, so the committed seeds in fuzz/corpus stay as written; the golden
# cases and the examples, when present, are read as further seeds. Findings
# are written to build/fuzz/run/artifacts. Any crash, hang, leak or sanitizer
# report, in the replay or while fuzzing, makes the script fail.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 SECONDS JOBS [libFuzzer flags...]" >&2
  exit 2
fi
seconds=$1
jobs=$2
shift 2

root=$(cd "$(dirname "$0")/.." && pwd)
fuzzer=${ANIMAL_CHECK_FUZZER:-$root/build/fuzz/fuzz/animal_check_fuzzer}
if [[ ! -x $fuzzer ]]; then
  echo "$0: no fuzzer at $fuzzer; run 'make fuzz-build' first" >&2
  exit 2
fi

work=$root/build/fuzz/run
scratch=$work/corpus
seeds=$work/seeds
artifacts=$work/artifacts
mkdir -p "$scratch" "$artifacts"

# What every run shares: a hang is a finding after 10 seconds, inputs stay
# near the size of real animal files, and findings never land in the tree.
common=(-timeout=10 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$artifacts/")

# Each regression input runs once; the first failure stops the script.
shopt -s nullglob
regressions=("$root"/fuzz/regressions/*)
if ((${#regressions[@]} > 0)); then
  echo "Replaying ${#regressions[@]} regression inputs"
  "$fuzzer" "${common[@]}" "${regressions[@]}"
fi

# Golden cases and examples become seeds in the harness's input form: the
# animal file, then the description after the separator when there is one.
rm -rf "$seeds"
mkdir -p "$seeds"
add_seeds() {
  local dir=$1 description_ext=$2 animal base
  for animal in "$dir"/*.uca "$dir"/*.ai; do
    base=${animal%.*}
    cp "$animal" "$seeds/$(basename "$dir")-$(basename "$animal")"
    if [[ -f $base.$description_ext ]]; then
      { cat "$animal"; printf '%%%%description%%%%\n'; cat "$base.$description_ext"; } \
        >"$seeds/$(basename "$dir")-$(basename "$base").with-description"
    fi
  done
}
[[ -d $root/tests/golden ]] && add_seeds "$root/tests/golden" desc
[[ -d $root/examples ]] && add_seeds "$root/examples" txt

# With one job libFuzzer runs in-process; with more it forks workers, which
# by default would shrug off hangs and memory blow-ups, so those are made
# findings again.
parallel=()
if ((jobs > 1)); then
  parallel=(-fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
fi

echo "Fuzzing for $seconds seconds with $jobs jobs"
exec "$fuzzer" "${common[@]}" "${parallel[@]}" \
  -dict="$root/fuzz/animal_check.dict" \
  -max_total_time="$seconds" \
  -print_final_stats=1 \
  "$@" \
  "$scratch" "$root/fuzz/corpus" "$seeds"
