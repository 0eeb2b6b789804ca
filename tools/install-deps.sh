#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages a build needs and the machine
# lacks. Usage: tools/install-deps.sh run|web|test|package
#   run      what building and running the checker and the linter needs
#   web      the page: emscripten, and Chromium with Node for its tests
#   test     everything `make test` needs: both compilers, GoogleTest, the
#            fuzzer runtime, mingw-w64 with Wine for the Windows build, the
#            page, Neovim for the language server, and what makes and checks
#            the packages
#   package  what `make package` needs: the Linux and Windows builds, the
#            page, dpkg-dev, which reads the .deb's dependencies, and lintian
set -euo pipefail

run_packages=(g++ cmake ninja-build make nlohmann-json3-dev)
web_packages=(emscripten chromium nodejs)
# Node from its own packages brings npm along; Debian's needs its npm package.
command -v npm >/dev/null || web_packages+=(npm)
# The VS Code extension is packaged with npm's vsce.
package_packages=("${run_packages[@]}" g++-mingw-w64-x86-64 emscripten nodejs dpkg-dev lintian)
command -v npm >/dev/null || package_packages+=(npm)
# The fuzzer's runtime goes with the clang that is installed (Debian 12's is 14).
clang_major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
# Neovim's own LSP client is one of the language server's tests.
test_packages=("${package_packages[@]}" clang clang-format libgtest-dev "libclang-rt-${clang_major:-14}-dev" wine wine64
  neovim "${web_packages[@]}")

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  web) wanted=("${run_packages[@]}" "${web_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  *) echo "usage: $0 run|web|test|package" >&2; exit 2 ;;
esac

# NO_INSTALL=1: the machine is set up by hand; only say what is missing.
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0
if [ -n "${NO_INSTALL:-}" ]; then
  echo "NO_INSTALL is set; not installing: ${missing[*]}" >&2
  exit 0
fi

if ! command -v apt-get >/dev/null; then
  echo "Please install: ${missing[*]}" >&2
  exit 1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing ${missing[*]}" >&2
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
