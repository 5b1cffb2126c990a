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
