#!/usr/bin/env bash
# Times animal-check against two reading floors and measures the peak memory
# of all three, on the bundled example and on generated files of 40 KB,
# 1 MB, 20 MB and 200 MB; then animal-lint on a pack of 2,000 animal files
# against a loop of 2,000 animal-check runs; then animal-lint --lsp, from a
# change to its diagnostics, against animal-lint checking the file from disk,
# and the server's memory over 10,000 changes.
#
# The line floor (read_floor.c) only opens the file and reads it twice with
# fgets into a 200-byte buffer, line by line as a plain checker would. The
# block floor (block_floor.c) reads it twice in 64 KiB blocks and counts the
# line feeds with memchr: the least any two-pass checker must do. The ratios
# say what the checking costs on top of each. The three programs run side by
# side in one hyperfine run per round, with their output sent to /dev/null.
#
# Usage: bench/run_bench.sh [pack|lsp]   (or `make bench` from the top of the
# tree); with "pack" or "lsp", only that part is timed.
# Needs hyperfine; it is installed with apt-get when missing and we are root.
# The language server's part needs Node.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
data=$build/data
checker=$build/animal-check
lint=$build/animal-lint
floor=$build/bench/read_floor
block_floor=$build/bench/block_floor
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
  printf '%-14s %6s %8s %8s %8s %6s %6s %6s %6s %8s %8s %8s\n' "$@"
}

# This machine, like many shared ones, runs for seconds at a time markedly
# slower or faster. Timing all runs of one program and then all of the next
# would compare them in different states, so the runs are split into rounds
# that time the three back to back, in an order that turns from round to
# round, and the ratios of a round are taken when all saw the machine alike.
readonly rounds=5
rows=()
measure() {
  local label=$1 file=$2 warmup=$3 runs=$4 csv round
  local per_round=$(((runs + rounds - 1) / rounds))
  local line_means=() block_means=() check_means=() line_ratios=() block_ratios=() commands
  local -a named=(-n line-floor "$floor $file" -n block-floor "$block_floor $file" -n animal-check "$checker $file")
  csv=$(mktemp)
  echo
  echo "== $label ($(du -h "$file" | cut -f1), $rounds rounds of $per_round runs)"
  for ((round = 1; round <= rounds; round++)); do
    # Each round starts with a different program: 0, 1 or 2 pairs of the
    # list of name-and-command pairs are moved to its end.
    local shift_by=$((((round - 1) % 3) * 3))
    commands=("${named[@]:shift_by}" "${named[@]:0:shift_by}")
    hyperfine -N --style none --warmup "$warmup" --runs "$per_round" --output=null --export-csv "$csv" \
      "${commands[@]}"
    line_means+=("$(mean_ms "$csv" line-floor)")
    block_means+=("$(mean_ms "$csv" block-floor)")
    check_means+=("$(mean_ms "$csv" animal-check)")
    line_ratios+=("$(ratio "${check_means[-1]}" "${line_means[-1]}")")
    block_ratios+=("$(ratio "${check_means[-1]}" "${block_means[-1]}")")
    echo "   round $round: line floor ${line_means[-1]} ms, block floor ${block_means[-1]} ms," \
      "animal-check ${check_means[-1]} ms, ratios ${line_ratios[-1]} and ${block_ratios[-1]}"
  done
  rm -f "$csv"
  local line_ms block_ms check_ms
  line_ms=$(mean_of "${line_means[@]}")
  block_ms=$(mean_of "${block_means[@]}")
  check_ms=$(mean_of "${check_means[@]}")
  rows+=("$(row "$label" "$(du -h "$file" | cut -f1)" "$line_ms" "$block_ms" "$check_ms" \
    "$(ratio "$check_ms" "$line_ms")" "$(median_of "${line_ratios[@]}")" \
    "$(ratio "$check_ms" "$block_ms")" "$(median_of "${block_ratios[@]}")" \
    "$(peak_kb "$floor" "$file")" "$(peak_kb "$block_floor" "$file")" "$(peak_kb "$checker" "$file")")")
}

# A pack of 2,000 files as modders keep them (bench/make_animal_file.cpp: one
# animal each, every other one with its description): animal-lint checks the
# folder in one run, against a loop that runs animal-check once a file with
# its description (bench/check_each.sh), both in one hyperfine run. Their
# output goes to /dev/null; animal-lint's status 1 (errors found) is no failure.
readonly pack_files=2000
measure_pack() {
  local pack=$data/pack-$pack_files csv lint_ms loop_ms
  if [ ! -f "$pack.complete" ] || [ "$generator" -nt "$pack.complete" ]; then
    rm -rf "$pack" "$pack.complete"
    mkdir -p "$pack"
    "$generator" --pack "$pack_files" "$pack"
    touch "$pack.complete"
  fi
  csv=$(mktemp)
  echo
  echo "== a pack of $pack_files files ($(du -sh "$pack" | cut -f1)): animal-lint on the folder against $pack_files animal-check runs"
  hyperfine -N -i --style basic --warmup 1 --runs 5 --output=null --export-csv "$csv" \
    -n animal-lint "$lint $pack" -n "animal-check loop" "bash bench/check_each.sh $checker $pack"
  lint_ms=$(mean_ms "$csv" animal-lint)
  loop_ms=$(mean_ms "$csv" "animal-check loop")
  rm -f "$csv"
  pack_line="Pack of $pack_files files: animal-lint $lint_ms ms in one run, $pack_files animal-check runs $loop_ms ms;"
  pack_line+=" the loop takes $(ratio "$loop_ms" "$lint_ms") times as long."
  pack_line+=" Peak memory of animal-lint on the pack: $(peak_kb "$lint" "$pack") KB."
}

# The language server as an editor meets it (bench/lsp_bench.mjs): the time
# from a change sent by a client to the diagnostics of that version, the text
# checked whole, against animal-lint checking the same file from disk (its
# whole run, as an editor's task runs it). In rounds, each timing both back
# to back; the ratio is the median of the rounds'. Then the server's resident
# memory after 1,000 and after 10,000 changes of the example.
lsp_lines=()
measure_lsp() {
  local label=$1 file=$2 changes=$3 goal=$4 csv round lint_ms lsp_ms ratios=() lint_means=() lsp_means=()
  csv=$(mktemp)
  echo
  echo "== animal-lint --lsp on $label ($(du -h "$file" | cut -f1)): a change to its diagnostics, against animal-lint on the file"
  for ((round = 1; round <= 3; round++)); do
    hyperfine -N -i --style none --warmup 5 --runs 30 --output=null --export-csv "$csv" -n animal-lint "$lint $file"
    lint_ms=$(mean_ms "$csv" animal-lint)
    lsp_ms=$(node bench/lsp_bench.mjs "$lint" "$file" "$changes" | sed -n 's/.* median \([0-9.]*\) ms.*/\1/p')
    lint_means+=("$lint_ms")
    lsp_means+=("$lsp_ms")
    ratios+=("$(ratio "$lsp_ms" "$lint_ms")")
    echo "   round $round: animal-lint $lint_ms ms, a change to its diagnostics $lsp_ms ms (median), ratio ${ratios[-1]}"
  done
  rm -f "$csv"
  lsp_lines+=("$(printf '%-14s animal-lint %7s ms, change to diagnostics %7s ms: %sx (goal: within %sx)' "$label" \
    "$(mean_of "${lint_means[@]}")" "$(mean_of "${lsp_means[@]}")" "$(median_of "${ratios[@]}")" "$goal")")
}

measure_lsp_memory() {
  echo
  echo "== animal-lint --lsp: resident memory over 10,000 changes of the example"
  lsp_lines+=("$(node bench/lsp_bench.mjs "$lint" examples/red_panda.uca 10000 --memory | sed -n 's/^lsp memory: /memory: /p')")
}

run_lsp() {
  measure_lsp red_panda.uca examples/red_panda.uca 200 2
  measure_lsp "1 MB" "$(generate 1000000)" 30 3
  measure_lsp_memory
  echo
  echo "The language server (median of 3 rounds):"
  printf '%s\n' "${lsp_lines[@]}"
}

ensure_hyperfine
cmake --preset bench >/dev/null
cmake --build --preset bench
mkdir -p "$data"

if [ "${1:-}" = lsp ]; then
  run_lsp
  exit 0
fi
if [ "${1:-}" = pack ]; then
  measure_pack
  echo
  echo "$pack_line"
  exit 0
fi

if [ -f examples/red_panda.uca ]; then
  measure red_panda.uca examples/red_panda.uca 20 200
fi
measure "40 KB" "$(generate 40000)" 20 200
measure "1 MB" "$(generate 1000000)" 10 100
measure "20 MB" "$(generate 20000000)" 3 30
# Each run of the largest file reads 400 MB: ten runs, about half a minute.
measure "200 MB" "$(generate 200000000)" 1 10

echo
echo "Mean times in ms, and the ratios animal-check / line floor and animal-check / block floor:"
echo "'mean' divides the mean times, 'rounds' is the median of the ratios of the $rounds rounds,"
echo "which an unsteady machine disturbs least. Peak resident memory in KB."
echo "Load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
row "" "" "line" "block" "" "line" "line" "block" "block" "line" "block" ""
row file size floor floor check mean rounds mean rounds "floor KB" "floor KB" "check KB"
printf '%s\n' "${rows[@]}"

measure_pack
echo
echo "$pack_line"

run_lsp
