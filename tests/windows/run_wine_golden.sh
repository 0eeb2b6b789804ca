#!/usr/bin/env bash
# Runs the golden cases of tests/golden against the Windows build under Wine.
#
#   tests/windows/run_wine_golden.sh build/windows/animal-check.exe
#
# Each case NAME.uca is checked from inside tests/golden as
# "animal-check.exe NAME.uca [NAME.desc]", exactly as the Linux golden tests
# do. On Windows the checker writes in text mode, so every line ends in CR LF:
# the output must equal NAME.expected with each LF turned into CR LF, and the
# exit status must be 0, or the number in NAME.status.
#
# Windows text mode also changes what the checker reads: CR LF arrives as LF,
# a Ctrl-Z (0x1A) byte ends the file, and so on. A case whose input holds a
# CR, Ctrl-Z or NUL byte must therefore be listed in text_mode_cases.txt, with
# what Windows does with it; an unlisted one fails, so no such case is ever
# passed over without a word. See that file for the three ways a listed case
# is treated.
#
# Wine runs headless in a prefix of its own beside the .exe
# (build/windows/wineprefix), made once on the first run. After the golden
# cases a few checks of the command line follow: the usage text, a missing
# animal file, a path typed at the prompt, a report that cannot be written,
# and the drag-and-drop launcher of the Windows package.
#
# GOLDEN_DIR, TEXT_MODE_LIST and WINDOWS_EXPECTED_DIR point the runner at
# other cases, which is handy when trying out the runner itself.
set -uo pipefail
export LC_ALL=C

if [ $# -ne 1 ]; then
  echo "usage: $0 path/to/animal-check.exe" >&2
  exit 2
fi
if [ ! -f "$1" ]; then
  echo "$0: $1 not found; build it first with 'make windows'" >&2
  exit 2
fi
for tool in wine wineboot wineserver timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool not found; install the Debian packages wine and wine64" >&2
    exit 2
  fi
done

here=$(cd "$(dirname "$0")" && pwd)
exe_dir=$(cd "$(dirname "$1")" && pwd)
exe="$exe_dir/$(basename "$1")"
golden_dir=$(cd "${GOLDEN_DIR:-$here/../golden}" && pwd) || exit 2
text_mode_list=${TEXT_MODE_LIST:-$here/text_mode_cases.txt}
windows_expected_dir=${WINDOWS_EXPECTED_DIR:-$here/expected}
work_dir="$exe_dir/wine-golden"
prefix="$exe_dir/wineprefix"

# Seconds one run of the checker may take under Wine before it counts as hung.
case_timeout=60

# --- Wine, headless and quiet -------------------------------------------------

# No display: Wine then shows no window and never waits for one. Mono and
# Gecko are switched off so that making the prefix does not offer to install
# them, and the menu builder so that nothing is written outside the prefix.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Makes the prefix once. It is built under a temporary name and moved into
# place only when complete, so an interrupted first run leaves nothing half
# made behind, and two runs started together do not share a half-made prefix.
init_prefix() {
  [ -f "$prefix/.animal-check-ready" ] && return 0
  local fresh="$prefix.new.$$"
  rm -rf "$fresh"
  echo "Making the Wine prefix $prefix (first run only)..."
  if ! WINEPREFIX="$fresh" timeout 300 wineboot -i </dev/null >"$exe_dir/wineboot.log" 2>&1 ||
    ! WINEPREFIX="$fresh" timeout 120 wineserver -w </dev/null; then
    echo "$0: wineboot failed; see $exe_dir/wineboot.log" >&2
    rm -rf "$fresh"
    exit 2
  fi
  touch "$fresh/.animal-check-ready"
  [ -f "$prefix/.animal-check-ready" ] || rm -rf "$prefix"
  mv -T "$fresh" "$prefix" 2>/dev/null || rm -rf "$fresh"
}

# Runs the checker in directory $1 with standard input from $2, standard
# output to $3, standard error to $3.err; the other arguments are its
# arguments. Leaves the exit status in $run_status.
run_exe() {
  local dir=$1 input=$2 output=$3
  shift 3
  (cd "$dir" && timeout "$case_timeout" wine "$exe" "$@" <"$input" >"$output" 2>"$output.err")
  run_status=$?
}

# --- Bytes --------------------------------------------------------------------

# Copies $1 to $2 with every LF turned into CR LF. A last line without a line
# feed stays without one.
to_crlf() {
  sed 's/$/\r/' "$1" >"$2"
  if [ -s "$1" ] && [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" != 0a ]; then
    truncate -s -1 "$2"
  fi
}

# Names the bytes in the given files that Windows text mode reads differently
# (empty when there are none).
text_mode_bytes() {
  local found=() octal label
  for octal in 015:CR 032:Ctrl-Z 000:NUL; do
    label=${octal#*:}
    if [ -n "$(cat "$@" | tr -dc "\\${octal%%:*}" | head -c 1 | od -An -tx1)" ]; then
      found+=("$label")
    fi
  done
  echo "${found[*]:-}"
}

# Says what keeps Windows from opening a file of case NAME as a file: a
# reserved device name (nul.uca opens the device NUL, whatever the extension)
# or a character Windows does not allow in file names. Empty when nothing does.
windows_name_problem() {
  local base=${1%%.*}
  case "${base^^}" in
    CON | PRN | AUX | NUL | COM[1-9] | LPT[1-9])
      echo "$base is a device name on Windows, so $1.uca names the device, not the file" ;;
  esac
  case "$1" in
    *[\\:\"\|\?\*\<\>]* | *. | *' ')
      echo "'$1' is not a valid file name on Windows" ;;
  esac
}

# --- Results ------------------------------------------------------------------

passed=0
failed=0
skipped=0

pass() {
  echo "PASS $1"
  passed=$((passed + 1))
}

fail() {
  echo "FAIL $1: $2"
  failed=$((failed + 1))
}

# Shows the first lines that differ, CR written as ^M.
show_difference() {
  diff <(cat -v "$1") <(cat -v "$2") | head -n 20 | sed 's/^/    /'
}

# Compares output $3 and status with expected bytes $2 and status $4 for
# check $1; false when they differ.
judge() {
  local name=$1 expected=$2 actual=$3 expected_status=$4
  if ! cmp -s "$expected" "$actual"; then
    fail "$name" "output differs from the expected (actual output in $actual)"
    show_difference "$expected" "$actual"
    return 1
  fi
  if [ "$run_status" != "$expected_status" ]; then
    fail "$name" "exit status $run_status, expected $expected_status"
    return 1
  fi
  pass "$name"
}

# --- The list of text-mode cases ----------------------------------------------

declare -A text_mode_how=() text_mode_why=()
if [ -f "$text_mode_list" ]; then
  while IFS=$' \t' read -r name how why; do
    case "$name" in '' | '#'*) continue ;; esac
    text_mode_how[$name]=$how
    text_mode_why[$name]=$why
  done < <(tr -d '\r' <"$text_mode_list")
fi

for name in $(printf '%s\n' "${!text_mode_how[@]}" | sort); do
  if [ ! -f "$golden_dir/$name.uca" ]; then
    fail "$name" "listed in $(basename "$text_mode_list") but there is no $name.uca"
  elif [ -z "${text_mode_why[$name]}" ]; then
    fail "$name" "listed in $(basename "$text_mode_list") without a reason"
  fi
  case "${text_mode_how[$name]}" in
    same | windows | skip) ;;
    *) fail "$name" "'${text_mode_how[$name]}' in $(basename "$text_mode_list") is none of same, windows, skip" ;;
  esac
done

# --- Golden cases -------------------------------------------------------------

init_prefix
rm -rf "$work_dir"
mkdir -p "$work_dir"

shopt -s nullglob
case_files=("$golden_dir"/*.uca)
shopt -u nullglob
if [ ${#case_files[@]} -eq 0 ]; then
  echo "No golden cases in $golden_dir."
fi

prompt_case=""
launcher_case=""
for case_file in "${case_files[@]}"; do
  name=$(basename "$case_file" .uca)
  inputs=("$golden_dir/$name.uca")
  args=("$name.uca")
  if [ -f "$golden_dir/$name.desc" ]; then
    inputs+=("$golden_dir/$name.desc")
    args+=("$name.desc")
  fi
  expected_status=0
  if [ -f "$golden_dir/$name.status" ]; then
    expected_status=$(head -n 1 "$golden_dir/$name.status" | tr -d ' \t\r')
  fi
  windows_expected="$windows_expected_dir/$name.expected"
  how=${text_mode_how[$name]:-}
  bytes=$(text_mode_bytes "${inputs[@]}")

  name_problem=$(windows_name_problem "$name")
  if [ -n "$name_problem" ]; then
    fail "$name" "$name_problem; rename the case"
    continue
  fi
  if [ -z "$how" ] && [ -n "$bytes" ]; then
    fail "$name" "its input holds $bytes bytes, which Windows text mode reads differently; list it in $(basename "$text_mode_list") with what Windows does with them"
    continue
  fi
  if [ "$how" != windows ] && [ ! -f "$golden_dir/$name.expected" ]; then
    fail "$name" "there is no $name.expected"
    continue
  fi
  if [ "$how" != windows ] && [ -f "$windows_expected" ]; then
    fail "$name" "$windows_expected exists but the case is not marked 'windows'"
    continue
  fi

  actual="$work_dir/$name.actual"
  run_exe "$golden_dir" /dev/null "$actual" "${args[@]}"
  if [ "$how" = skip ]; then
    # The output is not compared, but the run must still end as it should.
    if [ "$run_status" != "$expected_status" ]; then
      fail "$name" "exit status $run_status, expected $expected_status"
    else
      echo "SKIPPED (text mode) $name: ${text_mode_why[$name]}"
      skipped=$((skipped + 1))
    fi
    continue
  fi

  if [ "$how" = windows ] && [ ! -f "$windows_expected" ]; then
    fail "$name" "marked 'windows' but there is no $windows_expected; once the output is right, save it with
    sed 's/\r\$//' $actual > $windows_expected"
    continue
  fi
  source_expected="$golden_dir/$name.expected"
  [ "$how" = windows ] && source_expected=$windows_expected
  to_crlf "$source_expected" "$work_dir/$name.expected-crlf"
  judge "$name" "$work_dir/$name.expected-crlf" "$actual" "$expected_status" || continue

  # A plain case without a description can also be typed at the prompt, and
  # one with a description can be dropped onto the launcher.
  if [ -z "$how" ] && [ "$expected_status" = 0 ]; then
    if [ ${#args[@]} -eq 1 ]; then
      [ -n "$prompt_case" ] || prompt_case=$name
    else
      [ -n "$launcher_case" ] || launcher_case=$name
    fi
  fi
done

# --- The command line on Windows ----------------------------------------------

scratch="$work_dir/command-line"
mkdir -p "$scratch"

# Windows hands over the program name as the shell or Wine spelled it, so the
# usage text is checked around that name.
run_exe "$scratch" /dev/null "$scratch/usage.actual" -h
usage_text=""
IFS= read -r -d '' usage_text <"$scratch/usage.actual"
usage_head=$'\r\nUsage:\r\n '
usage_tail=$' {uca or ai file name} [txt file name]\r\n\r\nThis program shows a summary of a Wildhold animal configuration file.\r\n\r\n'
if [[ "$usage_text" != "$usage_head"?*"$usage_tail" ]]; then
  fail "windows.usage" "unexpected usage text (in $scratch/usage.actual)"
  cat -v "$scratch/usage.actual" | head -n 10 | sed 's/^/    /'
elif [ "$run_status" != 0 ]; then
  fail "windows.usage" "exit status $run_status, expected 0"
else
  pass "windows.usage"
fi

printf 'File no-such-animal.uca could not be opened,\r\n' >"$scratch/missing.expected"
run_exe "$scratch" /dev/null "$scratch/missing.actual" no-such-animal.uca
judge "windows.missing-file" "$scratch/missing.expected" "$scratch/missing.actual" 1

# A console hands over the typed line with CR LF; text mode must drop the CR,
# or the path would not name the file.
if [ -n "$prompt_case" ]; then
  printf '%s.uca\r\n' "$prompt_case" >"$scratch/prompt.input"
  {
    printf 'Which Wildhold animal uca or ai file do you want checked?\r\n'
    cat "$work_dir/$prompt_case.expected-crlf"
  } >"$scratch/prompt.expected"
  run_exe "$golden_dir" "$scratch/prompt.input" "$scratch/prompt.actual"
  judge "windows.prompt ($prompt_case)" "$scratch/prompt.expected" "$scratch/prompt.actual" 0
else
  echo "SKIPPED windows.prompt: no golden case without a description to type at the prompt"
  skipped=$((skipped + 1))
fi

# A report that cannot be written must not pass as a success.
if [ -w /dev/full ]; then
  (cd "$scratch" && timeout "$case_timeout" wine "$exe" -h </dev/null >/dev/full 2>"$scratch/full.err")
  run_status=$?
  if [ "$run_status" != 2 ]; then
    fail "windows.write-failure" "exit status $run_status, expected 2"
  elif [ ! -s "$scratch/full.err" ]; then
    fail "windows.write-failure" "nothing said on standard error"
  else
    pass "windows.write-failure"
  fi
fi

# The launcher of the Windows package, with CR LF line ends as it is shipped.
# Explorer may hand over two dropped files in either order, so the
# description comes first here and the launcher must still check the animal
# file. Only the start of the output is compared: what pause prints after it
# is the system's own text.
launcher_source="$here/../../packaging/animal-check-launcher.bat"
[ -n "$launcher_case" ] || launcher_case=$prompt_case
if [ -f "$launcher_source" ] && [ -n "$launcher_case" ]; then
  launcher_dir="$scratch/launcher"
  mkdir -p "$launcher_dir"
  cp "$exe" "$launcher_dir/animal-check.exe"
  sed 's/$/\r/' "$launcher_source" >"$launcher_dir/animal-check-launcher.bat"
  cp "$golden_dir/$launcher_case".* "$launcher_dir/"
  dropped=("$launcher_case.uca")
  [ -f "$golden_dir/$launcher_case.desc" ] && dropped=("$launcher_case.desc" "$launcher_case.uca")
  {
    cat "$work_dir/$launcher_case.expected-crlf"
    printf '\r\n'
  } >"$scratch/launcher.expected"
  # The key that pause waits for.
  printf 'x\r\n' >"$scratch/launcher.input"
  (cd "$launcher_dir" && timeout "$case_timeout" wine cmd /c animal-check-launcher.bat "${dropped[@]}" \
    <"$scratch/launcher.input" >"$scratch/launcher.actual" 2>&1)
  run_status=$?
  head -c "$(wc -c <"$scratch/launcher.expected")" "$scratch/launcher.actual" >"$scratch/launcher.start"
  judge "windows.launcher ($launcher_case)" "$scratch/launcher.expected" "$scratch/launcher.start" 0
fi

echo "windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
