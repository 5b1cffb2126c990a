#!/usr/bin/env bash
# Installs the Debian packages that Kelvox needs:
#   install-deps.sh run    building and running the program (run.sh), and
#                          making its package (CPack reads the dependencies
#                          of the files that `file` finds to be programs)
#   install-deps.sh test   that, and the tools of the tests, the sanitizer,
#                          fuzz, WebAssembly and Windows trees, the benchmarks
#                          and the packages (test.sh)
# Does nothing when all of them are present, so repeated runs cost a dpkg query.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  file
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-apps
  dbus at-spi2-core python3-pyatspi orca
  clang-14 libclang-rt-14-dev
  locales
  desktop-file-utils appstream lintian
  librsvg2-bin
  emscripten node-acorn nodejs googletest chromium python3
  mingw-w64 wine64
  libreoffice-calc-nogui
  g++-mingw-w64-x86-64-posix dpkg-dev fonts-wine nsis xclip
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with Debian's nodejs as a package of its own, with other builds of
# Node.js inside it.
if [[ "${1:-}" == test ]] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
