#!/bin/sh
# Debian's Neovim, headless, with its built-in LSP client on animal-lint --lsp:
#
#   tests/lsp/neovim.sh NVIM ANIMAL_LINT diagnostic|quickfix
#
# Opens a copy of the bundled red panda with a misspelt key in a folder of
# its own and runs tests/lsp/neovim.lua on it, which prints PASS, FAIL or
# SKIPPED lines; exits with 1 when one failed.
set -u
nvim=$1
lint=$2
test=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/animal-nvim.XXXXXX")
trap 'rm -rf "$work"' EXIT
sed 's/^cFamily = 5204$/cFamilly = 5204/' "$here/../../examples/red_panda.uca" >"$work/red_panda.uca"
out="$work/out.txt"
# No user or system configuration, no shada or swap files: only the script.
HOME="$work" XDG_CONFIG_HOME="$work" XDG_DATA_HOME="$work" XDG_STATE_HOME="$work" \
  ANIMAL_LINT="$lint" ANIMAL_TEST="$test" ANIMAL_OUT="$out" \
  timeout 100 "$nvim" --headless --clean -n -i NONE "$work/red_panda.uca" -c "luafile $here/neovim.lua" </dev/null
status=$?
cat "$out" 2>/dev/null
if [ "$status" -ne 0 ] || ! grep -qE '^(PASS|SKIPPED) ' "$out" 2>/dev/null || grep -q '^FAIL ' "$out"; then
  echo "FAIL neovim $test: nvim exited with $status"
  exit 1
fi
