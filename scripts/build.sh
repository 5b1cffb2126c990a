#!/usr/bin/env bash
# Configures and builds one build tree of the project, as its preset in
# CMakePresets.json describes it (`cmake --list-presets` names them all: main,
# asan, fuzz, wasm, windows, web); the tree is build/ or build-<preset>/.
# Configuring again each time is quick and finds the test tools installed since
# the last time. Further arguments go to the build, e.g. --target kelvox.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-main}"
shift || true
cd "$root"

# The Windows tree builds against Qt for Windows, which its script builds once
# and then takes from its cache; the preset finds it through KELVOX_WINDOWS_QT.
if [[ $tree == windows ]]; then
  KELVOX_WINDOWS_QT="$("$root/scripts/build-qt-windows.sh" | tail -n 1)"
  export KELVOX_WINDOWS_QT
fi

# A tree configured with another toolchain (another Qt for Windows) starts
# afresh: CMake keeps the toolchain a tree was first configured with.
dir="$root/build"
[[ $tree == main ]] || dir="$root/build-$tree"
toolchain="$(cmake --preset "$tree" -N | sed -n 's/^  CMAKE_TOOLCHAIN_FILE[^=]*="\(.*\)"$/\1/p')"
if [[ -n "$toolchain" && -f "$dir/CMakeCache.txt" ]] &&
   ! grep -qsF "include(\"$toolchain\")" "$dir"/CMakeFiles/*/CMakeSystem.cmake; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
cmake --preset "$tree" >/dev/null
cmake --build --preset "$tree" "$@"
