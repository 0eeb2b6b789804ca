#!/usr/bin/env bash
# Checks the packages that packaging/make_packages.sh left in build/packages:
# lintian finds no error and no warning in the .deb; the .deb and the .tar.gz
# hold both programs, their documentation for people who installed them and
# the bundled example, which runs as the man pages show it, and the page;
# the Windows .zip holds both programs, the page, its texts and the example,
# and nothing else; the VS Code extension's manifest names the language, its
# grammar and settings, and the files it names are in the .vsix.
#
#   tests/packaging/check_packages.sh
#
# Prints PASS or FAIL for each check and ends with "packages: N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=build/packages

passed=0
failed=0
pass() {
  echo "PASS $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL $1: $2"
  failed=$((failed + 1))
}

shopt -s nullglob
debs=("$out"/*.deb)
tarballs=("$out"/*-linux-*.tar.gz)
zips=("$out"/*-windows-*.zip)
shopt -u nullglob
if ((${#debs[@]} != 1 || ${#tarballs[@]} != 1 || ${#zips[@]} != 1)); then
  echo "FAIL packages: expected one .deb, one .tar.gz and one .zip in $out; run packaging/make_packages.sh"
  echo "packages: 0 passed, 1 failed"
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# --- The Debian package -------------------------------------------------------

if ! command -v lintian >/dev/null; then
  fail "deb.lintian" "lintian not found; install the Debian package lintian"
elif lintian --fail-on error,warning "${debs[0]}" >"$scratch/lintian.txt" 2>&1; then
  pass "deb.lintian"
else
  fail "deb.lintian" "lintian reports errors or warnings:"
  sed 's/^/    /' "$scratch/lintian.txt"
fi

mkdir "$scratch/deb"
dpkg-deb -x "${debs[0]}" "$scratch/deb"
doc="$scratch/deb/usr/share/doc/animal-check"
missing=()
for file in bin/animal-check bin/animal-lint share/animal-check/animal-check.html \
  share/man/man1/animal-check.1.gz share/man/man1/animal-lint.1.gz \
  share/doc/animal-check/{copyright,changelog.gz} \
  share/doc/animal-check/{changelog.Debian.gz,README.md} share/doc/animal-check/examples/red_panda.{uca,txt}; do
  [ -s "$scratch/deb/usr/$file" ] || missing+=("usr/$file")
done
if ((${#missing[@]} > 0)); then
  fail "deb.contents" "missing ${missing[*]}"
else
  pass "deb.contents"
fi

# The man page sends its reader into the example folder and runs the
# checker there; the report must be the example's own.
man_page=packaging/animal-check.1
if ! grep -q '^cd /usr/share/doc/animal-check/examples$' "$man_page"; then
  fail "deb.man-page-example" "$man_page no longer shows 'cd /usr/share/doc/animal-check/examples'"
elif ! (cd "$doc/examples" && "$scratch/deb/usr/bin/animal-check" red_panda.uca red_panda.txt) >"$scratch/example.out"; then
  fail "deb.man-page-example" "the example did not run"
elif ! cmp -s "$scratch/example.out" examples/red_panda.expected; then
  fail "deb.man-page-example" "the report differs from examples/red_panda.expected"
else
  pass "deb.man-page-example"
fi

# The linter's man page checks the same example folder; its one warning is
# the report's, at its line, and a warning alone leaves the status 0.
lint_page=packaging/animal-lint.1
lint_expected="red_panda.uca:26: warning: cSlowRate setting is greater than cMediumRate setting. (also line 27) [slow-rate-above-medium-rate]
1 file checked: 0 errors, 1 warning, 0 notes"
if ! grep -q '^animal-lint /usr/share/doc/animal-check/examples$' "$lint_page"; then
  fail "deb.lint-example" "$lint_page no longer shows 'animal-lint /usr/share/doc/animal-check/examples'"
elif ! lint_output=$(cd "$doc/examples" && "$scratch/deb/usr/bin/animal-lint" .); then
  fail "deb.lint-example" "animal-lint ended with a status other than 0 on the example"
elif [ "$lint_output" != "$lint_expected" ]; then
  fail "deb.lint-example" "unexpected findings:"
  printf '%s\n' "$lint_output" | sed 's/^/    /'
else
  pass "deb.lint-example"
fi

# The installed README is for someone who installed the package: the
# contributors' commands and build folders belong to the repository's README.
if grep -nE 'make (run|test)|build/|cmake' "$doc/README.md" >"$scratch/readme.txt"; then
  fail "deb.readme" "the installed README speaks to contributors:"
  sed 's/^/    /' "$scratch/readme.txt"
else
  pass "deb.readme"
fi

# --- The .tar.gz --------------------------------------------------------------

mkdir "$scratch/tgz"
tar -xzf "${tarballs[0]}" -C "$scratch/tgz"
unpacked=$(echo "$scratch"/tgz/*/)
if (cd "$scratch/deb/usr" && find . -type f | sort) >"$scratch/deb.files" &&
  (cd "$unpacked" && find . -type f | sort) >"$scratch/tgz.files" &&
  cmp -s "$scratch/deb.files" "$scratch/tgz.files"; then
  pass "tgz.contents"
else
  fail "tgz.contents" "the .tar.gz does not hold what the .deb holds under usr/"
  diff "$scratch/deb.files" "$scratch/tgz.files" | sed 's/^/    /'
fi

# --- The Windows .zip ---------------------------------------------------------

mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$root/${zips[0]}")
(cd "$scratch"/zip/*/ && find . -type f | sort) >"$scratch/zip.files"
printf '%s\n' ./LICENSE.txt ./README.txt ./animal-check.exe ./animal-check.html ./animal-lint.exe \
  ./examples/red_panda.txt \
  ./examples/red_panda.uca \
  >"$scratch/zip.expected"
if cmp -s "$scratch/zip.expected" "$scratch/zip.files"; then
  pass "zip.contents"
else
  fail "zip.contents" "the .zip holds other files than the programs, the page, its texts and the example"
  diff "$scratch/zip.expected" "$scratch/zip.files" | sed 's/^/    /'
fi

# --- The VS Code extension ----------------------------------------------------

shopt -s nullglob
vsixes=("$out"/*.vsix)
shopt -u nullglob
if ((${#vsixes[@]} != 1)); then
  fail "vsix.manifest" "expected one .vsix in $out"
else
  mkdir "$scratch/vsix"
  (cd "$scratch/vsix" && cmake -E tar xf "$root/${vsixes[0]}")
  project_version=$(sed -n 's/^project(animal-check VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
  if why=$(node tests/packaging/check_vsix.mjs "$scratch/vsix" "$project_version" 2>&1); then
    pass "vsix.manifest"
  else
    fail "vsix.manifest" "$why"
  fi
fi

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
