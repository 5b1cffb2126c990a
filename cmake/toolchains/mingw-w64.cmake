# Builds 64-bit Windows programs with MinGW-w64 (Debian's mingw-w64, the posix
# thread model of x86_64-w64-mingw32-g++). The programs link the C and C++
# run-times statically, so an .exe runs without DLLs beside it; built here they
# run under Wine (wine64) as the emulator, each build tree with a prefix of its
# own that the first program creates (see wine-run.sh).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KELVOX_MINGW_TARGET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KELVOX_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVOX_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVOX_MINGW_TARGET}-windres)

# Libraries and headers come from the target's own tree, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KELVOX_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static")

find_program(KELVOX_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
if(KELVOX_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${KELVOX_WINE64} ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
