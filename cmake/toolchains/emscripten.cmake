# Builds for WebAssembly with the emscripten compiler (Debian's emscripten
# package). Its own platform file does the work; programs built here run under
# Node.js, which it names as the emulator, so CTest and GoogleTest's test
# discovery start them there.
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake
find_file(KELVOX_EMSCRIPTEN_PLATFORM Emscripten.cmake
          PATHS /usr/share/emscripten/cmake/Modules/Platform
                /usr/lib/emscripten/cmake/Modules/Platform
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KELVOX_EMSCRIPTEN_PLATFORM)
  message(FATAL_ERROR "emscripten's Emscripten.cmake not found: install Debian's emscripten")
endif()
include(${KELVOX_EMSCRIPTEN_PLATFORM})

# The program reports its errors as exceptions, which emscripten leaves out
# unless asked; the memory of a long run grows beyond the first 16 MB.
string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fexceptions -sALLOW_MEMORY_GROWTH=1")

# Linking runs emscripten's JavaScript optimizer, which needs the acorn parser
# of Debian's node-acorn in /usr/share/nodejs: Debian's Node.js looks there by
# itself, other builds of Node.js (NodeSource's) only when told.
if(IS_DIRECTORY /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()
