#!/usr/bin/env bash
# Makes the release packages into build/packages:
#   animal-check_VERSION_ARCH.deb               Debian package (Linux release build)
#   animal-check-VERSION-linux-ARCH.tar.gz      the same files for any Linux
#   animal-check-VERSION-windows-x86_64.zip     the Windows .exe files, the page, README and licence
#   animal-check-VERSION.vsix                   the VS Code extension, which starts animal-lint --lsp
# Run from anywhere, usually as `make package`. The Windows build needs the
# Debian package g++-mingw-w64-x86-64, the page emscripten, the extension
# Node with npm (its packages come pinned from editors/vscode/package-lock.json,
# installed once; packaging itself needs no network).
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/packages

# All three packages carry the page, built once for them.
make --no-print-directory web
page=$PWD/build/web/animal-check.html

# Builds preset $1 and leaves its packages, and only those, in build/$1/packages.
package_preset() {
  cmake --preset "$1" -DANIMAL_CHECK_PAGE="$page"
  cmake --build --preset "$1"
  rm -rf "build/$1/packages"
  (cd "build/$1" && cpack)
}

package_preset release
package_preset windows

rm -rf "$out"
mkdir -p "$out"
cp build/release/packages/*.deb build/release/packages/*.tar.gz build/windows/packages/*.zip "$out"/

# The VS Code extension, with the language client it runs on.
(
  cd editors/vscode
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
  fi
  version=$(node -p 'require("./package.json").version')
  npx --no-install vsce package --allow-missing-repository --skip-license -o "$OLDPWD/$out/animal-check-$version.vsix"
)

# The zip must hold the very .exe files that the Wine tests run, and texts that
# Notepad shows right.
check_dir=$(mktemp -d)
trap 'rm -rf "$check_dir"' EXIT
(cd "$check_dir" && cmake -E tar xf "$OLDPWD/$out"/*.zip)
unpacked=$(echo "$check_dir"/*/)
for exe in animal-check.exe animal-lint.exe; do
  cmp -s "$unpacked/$exe" "build/windows/$exe" || {
    echo "$0: $exe in the zip differs from build/windows/$exe" >&2
    exit 1
  }
done
cmp -s "$unpacked/animal-check.html" "$page" || {
  echo "$0: the page in the zip differs from $page" >&2
  exit 1
}
for text in README.txt LICENSE.txt; do
  if [ ! -s "$unpacked/$text" ] || grep -q -v $'\r$' "$unpacked/$text"; then
    echo "$0: $text in the zip is missing or has lines without CR LF" >&2
    exit 1
  fi
done

echo
echo "Packages in $out:"
ls -l "$out"
