#!/usr/bin/env bash
# Configures and builds one build tree of the project. Configuring again each
# time is quick and finds the test tools installed since the last time.
#   build.sh main      build/        GCC, everything: program, tests, benchmarks
#   build.sh asan      build-asan/   GCC with AddressSanitizer and UBSan: tests only
#   build.sh fuzz      build-fuzz/   Clang with libFuzzer: the fuzz targets only
#   build.sh wasm      build-wasm/   emscripten: the core and its tests for WebAssembly (Node.js)
#   build.sh windows   build-windows/ MinGW-w64 for 64-bit Windows, against Qt for
#                                    Windows from scripts/build-qt-windows.sh
#                                    (built once, then taken from its cache):
#                                    the program, its installer's test and the
#                                    core's tests under Wine, beside build/
#   build.sh web       build-web/    emscripten: the web edition's site in build-web/site,
#                                    and its tests in a real browser
# Further arguments go to the build tool, e.g. --target kelvox.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-main}"
shift || true

case "$tree" in
  main) dir="$root/build"; options=() ;;
  # -O1 with line tables only, as the sanitizers advise: the reports still name
  # function, file and line, and the tree builds in little more than half the time.
  asan) dir="$root/build-asan"
        options=(-DKELVOX_SANITIZE=ON -DKELVOX_BUILD_BENCHMARKS=OFF -DKELVOX_TEST_PREFIX=asan.
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG") ;;
  fuzz) dir="$root/build-fuzz"
        options=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
                 -DKELVOX_BUILD_GUI=OFF -DKELVOX_BUILD_TESTS=OFF -DKELVOX_BUILD_BENCHMARKS=OFF
                 -DKELVOX_BUILD_FUZZERS=ON -DKELVOX_TEST_PREFIX=fuzz.) ;;
  # Another target, without debug information, which would only slow down
  # linking and the start of each program in its emulator.
  wasm) dir="$root/build-wasm"
        options=("-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/emscripten.cmake"
                 -DKELVOX_BUILD_GUI=OFF -DKELVOX_BUILD_BENCHMARKS=OFF -DKELVOX_TEST_PREFIX=wasm.
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG") ;;
  # Qt's toolchain file leads to this checkout's own, whichever checkout built
  # the cached Qt.
  windows) qt="$("$root/scripts/build-qt-windows.sh" | tail -n 1)"
           dir="$root/build-windows"
           options=("-DCMAKE_TOOLCHAIN_FILE=$qt/lib/cmake/Qt6/qt.toolchain.cmake"
                    "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$root/cmake/toolchains/mingw-w64.cmake"
                    -DKELVOX_BUILD_BENCHMARKS=OFF -DKELVOX_TEST_PREFIX=windows.
                    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
                    "-DKELVOX_LINUX_PROGRAM=$root/build/app/kelvox") ;;
  # The web tree's tests compare the page with the program of the main tree.
  web) dir="$root/build-web"
       options=("-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/emscripten.cmake"
                -DCMAKE_BUILD_TYPE=Release -DKELVOX_BUILD_GUI=OFF -DKELVOX_BUILD_TESTS=OFF
                -DKELVOX_BUILD_BENCHMARKS=OFF -DKELVOX_BUILD_WEB=ON -DKELVOX_TEST_PREFIX=web.
                "-DKELVOX_NATIVE_TREE=$root/build") ;;
  *) echo "unknown build tree: $tree" >&2; exit 2 ;;
esac

# A tree configured with another toolchain (another Qt for Windows) starts
# afresh: CMake keeps the toolchain a tree was first configured with.
toolchain_option="$(printf '%s\n' "${options[@]}" | sed -n 's/^-DCMAKE_TOOLCHAIN_FILE=//p')"
if [[ -n "$toolchain_option" && -f "$dir/CMakeCache.txt" ]] &&
   ! grep -qsF "include(\"$toolchain_option\")" "$dir"/CMakeFiles/*/CMakeSystem.cmake; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" "$@"
