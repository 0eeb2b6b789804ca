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
# animal file, a path typed at the prompt, a report that cannot be written or
# whose reader went away, file names in any script and with the characters
# cmd treats specially, typed in quotes too, a temporary folder that cannot
# take a copy, animal-lint.exe beside the checker and as a language server
# (the scripted client of tests/lsp), the version resources, and
# waiting for Enter only in a console window of the program's own.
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

# Runs a Windows program under Wine, stopped when it hangs. Wine turns the
# Unix arguments and file names into Windows ones in the Unix locale's
# encoding, so that is UTF-8 whatever the caller's locale.
wine_run() {
  LC_ALL=C.UTF-8 timeout "$case_timeout" wine "$@"
}

# Runs the checker in directory $1 with standard input from $2, standard
# output to $3, standard error to $3.err; the other arguments are its
# arguments. Leaves the exit status in $run_status.
run_exe() {
  local dir=$1 input=$2 output=$3
  shift 3
  (cd "$dir" && wine_run "$exe" "$@" <"$input" >"$output" 2>"$output.err")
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
drop_case=""
lint_cases=()  # cases whose report was right, for animal-lint.exe to agree with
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
  lint_cases+=("$name")

  # A plain case without a description can also be typed at the prompt, and
  # one with a description stands for the files a modder drops.
  if [ -z "$how" ] && [ "$expected_status" = 0 ]; then
    if [ ${#args[@]} -eq 1 ]; then
      [ -n "$prompt_case" ] || prompt_case=$name
    else
      [ -n "$drop_case" ] || drop_case=$name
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
  (cd "$scratch" && wine_run "$exe" -h </dev/null >/dev/full 2>"$scratch/full.err")
  run_status=$?
  if [ "$run_status" != 2 ]; then
    fail "windows.write-failure" "exit status $run_status, expected 2"
  elif [ ! -s "$scratch/full.err" ]; then
    fail "windows.write-failure" "nothing said on standard error"
  else
    pass "windows.write-failure"
  fi
fi

# A reader that has gone away closes the pipe: the message says so, in the
# same words as on Linux, not in the C runtime's "Invalid argument".
if [ -n "$drop_case" ]; then
  printf 'animal-check: could not write the report: Broken pipe\r\n' >"$scratch/pipe.expected"
  (
    cd "$golden_dir" || exit 2
    wine_run "$exe" "$drop_case.uca" </dev/null 2>"$scratch/pipe.actual" | true
    exit "${PIPESTATUS[0]}"
  )
  run_status=$?
  judge "windows.closed-pipe" "$scratch/pipe.expected" "$scratch/pipe.actual" 2
fi

# --- File names ---------------------------------------------------------------

# The manifest makes the program's narrow texts UTF-8, so a name outside the
# system's language setting opens, and characters that cmd treats specially
# reach the program untouched, as Explorer hands over a dropped file.
if [ -n "$drop_case" ]; then
  names_dir="$scratch/names"
  mkdir -p "$names_dir"
  file_names=(
    "жираф"                         # Cyrillic
    "Éléphant à l'été"              # accented letters, an apostrophe, spaces
    "a&b" "100%" "50%PATH%" "wow!" "x^y" "(copy) 2"
    "жираф Élan (café) & 100% ^ !"  # all of them at once
  )
  for base in "${file_names[@]}"; do
    cp "$golden_dir/$drop_case.uca" "$names_dir/$base.uca"
    cp "$golden_dir/$drop_case.desc" "$names_dir/$base описание.txt"
    run_exe "$names_dir" /dev/null "$scratch/name.actual" "$base.uca" "$base описание.txt"
    judge "windows.file-name ($base)" "$work_dir/$drop_case.expected-crlf" "$scratch/name.actual" 0
  done

  # The report names a file that cannot be opened in the bytes it was given.
  missing_name="нет & 100% ^ (Élan).uca"
  printf 'File %s could not be opened,\r\n' "$missing_name" >"$scratch/missing-name.expected"
  run_exe "$names_dir" /dev/null "$scratch/missing-name.actual" "$missing_name"
  judge "windows.file-name (missing)" "$scratch/missing-name.expected" "$scratch/missing-name.actual" 1

  # Typed at the prompt, such a name opens too.
  if [ -n "$prompt_case" ]; then
    typed_name="${file_names[-1]} typed.uca"
    cp "$golden_dir/$prompt_case.uca" "$names_dir/$typed_name"
    printf '%s\r\n' "$typed_name" >"$scratch/name-prompt.input"
    {
      printf 'Which Wildhold animal uca or ai file do you want checked?\r\n'
      cat "$work_dir/$prompt_case.expected-crlf"
    } >"$scratch/name-prompt.expected"
    run_exe "$names_dir" "$scratch/name-prompt.input" "$scratch/name-prompt.actual"
    judge "windows.file-name (prompt)" "$scratch/name-prompt.expected" "$scratch/name-prompt.actual" 0

    # A file dragged into a console is typed in double quotes when its path
    # holds a blank; other consoles use single quotes. Either opens.
    for quote in '"' "'"; do
      printf '%s%s%s\r\n' "$quote" "$typed_name" "$quote" >"$scratch/quoted-prompt.input"
      run_exe "$names_dir" "$scratch/quoted-prompt.input" "$scratch/quoted-prompt.actual"
      judge "windows.quoted-prompt ($quote)" "$scratch/name-prompt.expected" "$scratch/quoted-prompt.actual" 0
    done
    printf '"%s"\r\n' "missing $typed_name" >"$scratch/quoted-missing.input"
    {
      printf 'Which Wildhold animal uca or ai file do you want checked?\r\n'
      printf 'File "%s" could not be opened,\r\n' "missing $typed_name"
    } >"$scratch/quoted-missing.expected"
    run_exe "$names_dir" "$scratch/quoted-missing.input" "$scratch/quoted-missing.actual"
    judge "windows.quoted-prompt (missing)" "$scratch/quoted-missing.expected" "$scratch/quoted-missing.actual" 1
  fi
fi

# --- An input that is no file ------------------------------------------------

# The NUL device is read whole like any file, into memory, whatever folder
# TMP and TEMP name: it is an empty animal file.
nul_dir="$scratch/nul-device"
mkdir -p "$nul_dir"
cp "$exe" "$nul_dir/animal-check.exe"
(cd "$nul_dir" && wine_run cmd /c "set TMP=C:\\no-such-folder&& set TEMP=C:\\no-such-folder&& animal-check.exe NUL" \
  </dev/null >"$nul_dir/nul.actual" 2>"$nul_dir/nul.err")
run_status=$?
judge "windows.nul-device" "$work_dir/empty.expected-crlf" "$nul_dir/nul.actual" 0

# --- animal-lint.exe ----------------------------------------------------------

# The linter beside the checker reads the files as the checker does, in text
# mode: on every case whose report was right, its errors and warnings are
# the report's (compared sorted, as the text form lists them by line; their
# order is the JSON's, which the tests on Linux compare with the report's).
# Then the pack of tests/lint in all three forms,
# with Windows' own separators; a path that cannot be read; and names in
# any script.
lint_exe="$exe_dir/animal-lint.exe"
lint_dir=$(cd "$here/../lint" && pwd)

# run_exe for the linter.
run_lint() {
  local dir=$1 input=$2 output=$3
  shift 3
  (cd "$dir" && wine_run "$lint_exe" "$@" <"$input" >"$output" 2>"$output.err")
  run_status=$?
}

# The report's errors and warnings in $1, sorted: the lines after the first,
# up to the first that is neither.
report_findings() {
  awk 'NR == 1 { next } /^(\*\*\*\*\* Error: |\*\*\* Warning: )/ { print; next } { exit }' "$1" | LC_ALL=C sort
}
# The errors and warnings of case $2 in the linter's text output $1, written
# back as the report writes them (without the further lines a finding
# names), sorted.
lint_findings() {
  sed -E 's/ \(also lines? [0-9, ]+(and [0-9]+( more)?)?\)( \[[a-z0-9-]+\]\r)$/\3/' "$1" |
    sed -nE -e "s/^$2\\.uca(:[0-9]+)?: error: (.*) \\[[a-z0-9-]+\\]\\r\$/***** Error: \\2\\r/p" \
      -e "s/^$2\\.uca(:[0-9]+)?: warning: (.*) \\[[a-z0-9-]+\\]\\r\$/*** Warning: \\2\\r/p" | LC_ALL=C sort
}
# Turns the pack's expected text (from Linux) into what Windows prints: the
# separators of the paths before the first ':' become backslashes, and the
# lines end in CR LF.
windows_text() {
  awk -F: -v OFS=: '$1 ~ /^pack\// { gsub("/", "\\", $1) } { print $0 "\r" }' "$1"
}
# The same for the pack's JSON: the separators inside "path" and
# "description" strings, escaped as JSON escapes a backslash.
windows_json() {
  sed -E -e ':a' -e 's#("(path|description)": "[^"/]*)/#\1\\\\#' -e 'ta' -e 's/$/\r/' "$1"
}

if [ ! -f "$lint_exe" ]; then
  fail "windows.lint" "no $lint_exe; build the windows preset"
else
  lint_args=()
  for name in "${lint_cases[@]}"; do lint_args+=("$name.uca"); done
  lint_out="$work_dir/lint-golden.actual"
  (cd "$golden_dir" && wine_run "$lint_exe" "${lint_args[@]}" </dev/null >"$lint_out" 2>"$lint_out.err")
  run_status=$?
  if [ "$run_status" != 1 ] || [ -s "$lint_out.err" ]; then
    fail "windows.lint-golden" "exit status $run_status, expected 1 (the cases hold errors), and nothing on standard error:"
    head -n 5 "$lint_out.err" | sed 's/^/    /'
  fi
  for name in "${lint_cases[@]}"; do
    report_findings "$work_dir/$name.expected-crlf" >"$work_dir/$name.lint-expected"
    lint_findings "$lint_out" "$name" >"$work_dir/$name.lint-actual"
    judge "windows.lint ($name)" "$work_dir/$name.lint-expected" "$work_dir/$name.lint-actual" "$run_status"
  done

  windows_text "$lint_dir/expected/pack.txt" >"$scratch/lint-pack.expected"
  run_lint "$lint_dir" /dev/null "$scratch/lint-pack.actual" pack
  judge "windows.lint-pack (text)" "$scratch/lint-pack.expected" "$scratch/lint-pack.actual" 1
  windows_json "$lint_dir/expected/pack.json" >"$scratch/lint-pack-json.expected"
  run_lint "$lint_dir" /dev/null "$scratch/lint-pack-json.actual" --format=json pack
  judge "windows.lint-pack (json)" "$scratch/lint-pack-json.expected" "$scratch/lint-pack-json.actual" 1

  # Relative URIs keep '/', and the working folder is a drive's file: URI.
  run_lint "$lint_dir" /dev/null "$scratch/lint-pack.sarif" --format=sarif pack
  if [ "$run_status" != 1 ]; then
    fail "windows.lint-pack (sarif)" "exit status $run_status, expected 1"
  elif ! grep -q '"uri": "pack/sub/deeper/otter.uca", "uriBaseId": "SRCROOT"' "$scratch/lint-pack.sarif" ||
    ! grep -qE '"SRCROOT": \{"uri": "file:///[A-Z]:/[^"]*/tests/lint/"\}' "$scratch/lint-pack.sarif"; then
    fail "windows.lint-pack (sarif)" "the URIs are not relative with '/' over the drive's folder (in $scratch/lint-pack.sarif)"
  else
    pass "windows.lint-pack (sarif)"
  fi

  # A path that cannot be read is told with its reason; the rest is checked.
  run_lint "$lint_dir" /dev/null "$scratch/lint-missing.actual" pack/sub/clean.uca no-such-animal.uca
  if [ "$run_status" != 2 ]; then
    fail "windows.lint-unreadable" "exit status $run_status, expected 2"
  elif ! grep -q '^animal-lint: could not read no-such-animal.uca: .' "$scratch/lint-missing.actual.err" ||
    ! grep -q '^1 file checked (1 path could not be read): 0 errors' "$scratch/lint-missing.actual"; then
    fail "windows.lint-unreadable" "no reason on standard error, or the other file was not checked:"
    cat "$scratch/lint-missing.actual.err" "$scratch/lint-missing.actual" | sed 's/^/    /'
  else
    pass "windows.lint-unreadable"
  fi

  # Names in any script, found in a folder, reach the JSON as UTF-8.
  lint_names="$scratch/lint-names"
  mkdir -p "$lint_names/Éléphants"
  cp "$lint_dir/pack/sub/clean.uca" "$lint_names/Éléphants/жираф & 100%.UCA"
  cp "$lint_dir/pack/bison.txt" "$lint_names/Éléphants/ЖИРАФ & 100%.txt"
  run_lint "$lint_names" /dev/null "$scratch/lint-names.actual" --format=json .
  if [ "$run_status" != 0 ]; then
    fail "windows.lint-file-names" "exit status $run_status, expected 0"
  elif ! grep -qF '{"path": "Éléphants\\жираф & 100%.UCA", "description": "Éléphants\\ЖИРАФ & 100%.txt", "findings": []}' \
    "$scratch/lint-names.actual"; then
    fail "windows.lint-file-names" "the file or its description is not named as it is (in $scratch/lint-names.actual)"
  else
    pass "windows.lint-file-names"
  fi

  # The language server, driven by the same scripted client as on Linux
  # (tests/lsp/run.mjs): each of its checks is one here.
  if ! command -v node >/dev/null || ! sh "$here/../lsp/npm_ci.sh" >"$scratch/lsp-npm.log" 2>&1; then
    fail "windows.lsp" "the scripted client needs node and its packages (tests/lsp/npm_ci.sh; see $scratch/lsp-npm.log)"
  else
    LC_ALL=C.UTF-8 timeout 900 node "$here/../lsp/run.mjs" --wine "$lint_exe" >"$scratch/lsp.actual" 2>&1
    while IFS= read -r line; do
      case "$line" in
        "PASS "*) pass "windows.lsp ${line#PASS }" ;;
        "FAIL "*) fail "windows.lsp ${line#FAIL }" "" ;;
        "SKIPPED "*) echo "SKIPPED windows.lsp ${line#SKIPPED }"; skipped=$((skipped + 1)) ;;
        "    "*) echo "$line" ;;
      esac
    done <"$scratch/lsp.actual"
    grep -q '^lsp: [0-9]* passed, 0 failed$' "$scratch/lsp.actual" ||
      grep -q '^FAIL ' "$scratch/lsp.actual" ||
      fail "windows.lsp" "the scripted client did not finish (in $scratch/lsp.actual)"
  fi
fi

# --- Version resource ---------------------------------------------------------

# What Explorer's Properties show of each program, read with the same system
# calls by a helper built beside them; the values come from CMakeLists.txt
# (and cmake/windows_resources.cmake) and LICENSE.
version_info="$exe_dir/tests/windows/version_info.exe"
if [ ! -f "$version_info" ]; then
  fail "windows.version-resource" "no $version_info; build the windows preset with BUILD_TESTING on"
else
  project_line=$(grep -m 1 '^project(animal-check ' "$here/../../CMakeLists.txt")
  version=$(sed 's/.* VERSION \([0-9.]*\) .*/\1/' <<<"$project_line")
  check_description=$(sed 's/.* DESCRIPTION "\([^"]*\)".*/\1/' <<<"$project_line")
  lint_description=$(sed -n 's/^animal_check_windows_resources(animal-lint "\([^"]*\)")$/\1/p' \
    "$here/../../cmake/windows_resources.cmake")
  copyright=$(grep -m 1 '^Copyright ' "$here/../../LICENSE")
  holder=$(sed 's/^Copyright ([cC]) [0-9-]* //' <<<"$copyright")
  for program in "animal-check:$check_description" "animal-lint:$lint_description"; do
    name=${program%%:*}
    {
      printf 'fixed FileVersion=%s.0\r\n' "$version"
      printf '%s\r\n' "CompanyName=$holder" "FileDescription=${program#*:}" "FileVersion=$version" \
        "InternalName=$name" "LegalCopyright=$copyright" "OriginalFilename=$name.exe" \
        "ProductName=animal-check" "ProductVersion=$version"
    } >"$scratch/version-$name.expected"
    (cd "$exe_dir" && wine_run "$version_info" "$name.exe" </dev/null >"$scratch/version-$name.actual" 2>&1)
    run_status=$?
    judge "windows.version-resource ($name)" "$scratch/version-$name.expected" "$scratch/version-$name.actual" 0
  done
fi

# --- A console window of its own -----------------------------------------------

# Dropped onto the .exe in Explorer, the program runs in a console window of
# its own that closes when it ends, so it waits for Enter; run in a console,
# a script or with redirected input or output it must never wait. Wine gives
# a program started straight from a terminal a console of its own, with no
# other Windows process in it, so a pseudo-terminal (script) stands in for
# Explorer's new window; that console draws with escape sequences, which are
# turned back into text before looking. Explorer may hand over two dropped
# files in either order: the description comes first here.
console_render() {
  sed -e 's/\x1b\[[0-9]*C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$1"
}
# Runs shell command $2 in a pseudo-terminal in directory $1, with Enter
# pressed once a second when $3 is "enter" and nothing typed otherwise; the
# screen goes to $4.
run_in_console() {
  local dir=$1 command=$2 keys=$3 screen=$4 feeder
  if [ "$keys" = enter ]; then
    exec {keyboard}< <(while sleep 1; do printf '\r'; done)
  else
    exec {keyboard}< <(sleep "$case_timeout")
  fi
  feeder=$!
  (cd "$dir" && LC_ALL=C.UTF-8 timeout "$case_timeout" script -qec "$command" /dev/null <&"$keyboard" >"$screen" 2>&1)
  run_status=$?
  exec {keyboard}<&-
  kill "$feeder" 2>/dev/null
}
if ! command -v script >/dev/null; then
  fail "windows.own-console" "script not found; install the Debian package bsdutils"
elif [ -n "$drop_case" ]; then
  console_dir="$scratch/console"
  mkdir -p "$console_dir"
  cp "$exe" "$console_dir/animal-check.exe"
  cp "$golden_dir/$drop_case.uca" "$golden_dir/$drop_case.desc" "$console_dir/"
  run_in_console "$console_dir" "wine animal-check.exe $drop_case.desc $drop_case.uca" enter "$scratch/own-console.screen"
  console_render "$scratch/own-console.screen" | grep -v '^ *$' >"$scratch/own-console.actual"
  # After the report, the console shows where every finding's line is told
  # (the dropped file draws no note of its own).
  {
    grep -v '^$' "$golden_dir/$drop_case.expected"
    echo "animal-check: for the line of every finding, run animal-lint $drop_case.uca, or open the file in the page animal-check.html"
    echo "Press Enter to close."
  } >"$scratch/own-console.expected"
  if [ "$run_status" = 124 ]; then
    fail "windows.own-console" "still waiting after $case_timeout seconds of pressing Enter"
  else
    # The console may break a line of 80 characters; the words must all be there.
    tr -d ' \n' <"$scratch/own-console.expected" >"$scratch/own-console.expected-words"
    # What the console echoes of the keys pressed after the prompt is not the program's.
    tr -d ' \n' <"$scratch/own-console.actual" | sed 's/\(PressEntertoclose\.\).*/\1/' \
      >"$scratch/own-console.actual-words"
    judge "windows.own-console" "$scratch/own-console.expected-words" "$scratch/own-console.actual-words" 0 ||
      echo "    (the screen as drawn is in $scratch/own-console.screen)"
  fi

  # Never waiting: the program's status comes back without a key pressed.
  printf '@animal-check.exe %s\r\n' "$drop_case.uca" >"$console_dir/check.bat"
  for how in "cmd:wine cmd /c animal-check.exe $drop_case.uca" \
    "script:wine cmd /c check.bat" \
    "output redirected:wine animal-check.exe $drop_case.uca >report.txt" \
    "input redirected:wine animal-check.exe $drop_case.uca </dev/null"; do
    run_in_console "$console_dir" "${how#*:}" none "$scratch/no-wait.screen"
    if [ "$run_status" = 124 ]; then
      fail "windows.no-wait (${how%%:*})" "waited for a key"
    elif console_render "$scratch/no-wait.screen" | grep -q 'Press Enter'; then
      fail "windows.no-wait (${how%%:*})" "asked to press Enter"
    elif [ "$run_status" != 0 ]; then
      fail "windows.no-wait (${how%%:*})" "exit status $run_status, expected 0"
    else
      pass "windows.no-wait (${how%%:*})"
    fi
  done
fi

echo "windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
