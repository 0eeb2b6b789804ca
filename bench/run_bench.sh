#!/usr/bin/env bash
# Times animal-check against the reading floor and measures the peak memory
# of both, on the bundled example and on generated files of 40 KB, 1 MB,
# 20 MB and 200 MB.
#
# The floor (read_floor.c) only opens the file and reads it twice with fgets
# into a 200-byte buffer, as the checker does; the ratio says what the
# checking itself costs on top of that. Both programs run side by side in
# one hyperfine run per file, with their output sent to /dev/null.
#
# Usage: bench/run_bench.sh   (or `make bench` from the top of the tree)
# Needs hyperfine; it is installed with apt-get when missing and we are root.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
data=$build/data
checker=$build/animal-check
floor=$build/bench/read_floor
generator=$build/bench/make_animal_file
peak_rss=$build/bench/peak_rss

ensure_hyperfine() {
  command -v hyperfine >/dev/null && return
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "hyperfine is missing; installing it with apt-get"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q hyperfine >/dev/null ||
      { DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q hyperfine >/dev/null; }
  fi
  command -v hyperfine >/dev/null && return
  echo "bench: hyperfine is needed; install it first (Debian: apt-get install hyperfine)" >&2
  exit 1
}

# Generated files are deterministic, so they are only rewritten when missing
# or when the generator was rebuilt.
generate() {
  local bytes=$1 file=$data/animal-$1.uca
  if [ ! -f "$file" ] || [ "$generator" -nt "$file" ]; then
    "$generator" "$bytes" "$file"
  fi
  echo "$file"
}

# The middle of five readings, in kilobytes: where the loader places the
# stack and the libraries changes a reading by up to a hundred kilobytes.
peak_kb() {
  local readings=()
  for _ in 1 2 3 4 5; do readings+=("$("$peak_rss" "$@")"); done
  printf '%s\n' "${readings[@]}" | sort -n | sed -n 3p
}

# The mean time of the named command in a hyperfine CSV export, in ms.
mean_ms() {
  awk -F, -v name="$2" '$1 == name { printf "%.2f", $2 * 1000 }' "$1"
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# The mean and the middle value of the numbers given.
mean_of() {
  printf '%s\n' "$@" | awk '{ sum += $1 } END { printf "%.2f", sum / NR }'
}
median_of() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One row of the table.
row() {
  printf '%-14s %6s %9s %9s %6s %7s %9s %9s\n' "$@"
}

# This machine, like many shared ones, runs for seconds at a time markedly
# slower or faster. Timing all runs of one program and then all of the other
# would compare the two in different states, so the runs are split into
# rounds that time both programs back to back, in alternate order, and the
# ratio of a round is taken when both saw the machine alike.
readonly rounds=5
rows=()
measure() {
  local label=$1 file=$2 warmup=$3 runs=$4 csv round
  local per_round=$(((runs + rounds - 1) / rounds))
  local floor_means=() check_means=() round_ratios=() commands
  csv=$(mktemp)
  echo
  echo "== $label ($(du -h "$file" | cut -f1), $rounds rounds of $per_round runs)"
  for ((round = 1; round <= rounds; round++)); do
    commands=(-n floor "$floor $file" -n animal-check "$checker $file")
    ((round % 2 == 0)) && commands=(-n animal-check "$checker $file" -n floor "$floor $file")
    hyperfine -N --style none --warmup "$warmup" --runs "$per_round" --output=null --export-csv "$csv" \
      "${commands[@]}"
    floor_means+=("$(mean_ms "$csv" floor)")
    check_means+=("$(mean_ms "$csv" animal-check)")
    round_ratios+=("$(ratio "${check_means[-1]}" "${floor_means[-1]}")")
    echo "   round $round: floor ${floor_means[-1]} ms, animal-check ${check_means[-1]} ms, ratio ${round_ratios[-1]}"
  done
  rm -f "$csv"
  local floor_ms check_ms
  floor_ms=$(mean_of "${floor_means[@]}")
  check_ms=$(mean_of "${check_means[@]}")
  rows+=("$(row "$label" "$(du -h "$file" | cut -f1)" "$floor_ms" "$check_ms" "$(ratio "$check_ms" "$floor_ms")" \
    "$(median_of "${round_ratios[@]}")" "$(peak_kb "$floor" "$file")" "$(peak_kb "$checker" "$file")")")
}

ensure_hyperfine
cmake --preset bench >/dev/null
cmake --build --preset bench
mkdir -p "$data"

if [ -f examples/red_panda.uca ]; then
  measure red_panda.uca examples/red_panda.uca 20 200
fi
measure "40 KB" "$(generate 40000)" 20 200
measure "1 MB" "$(generate 1000000)" 10 100
measure "20 MB" "$(generate 20000000)" 3 30
# Each run of the largest file reads 400 MB: ten runs, about half a minute.
measure "200 MB" "$(generate 200000000)" 1 10

echo
echo "Mean times in ms and their ratio, animal-check / floor; 'rounds' is the median of the"
echo "ratios of the $rounds rounds, which an unsteady machine disturbs least. Peak resident memory in KB."
echo "Load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
row file size floor check ratio rounds "floor KB" "check KB"
printf '%s\n' "${rows[@]}"
