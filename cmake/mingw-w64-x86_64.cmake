# Cross build for 64-bit Windows with Debian's mingw-w64 (posix-threads
# compilers), the test programs run under Wine:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# scripts/build-windows.sh does exactly this.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PARLOVEN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PARLOVEN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PARLOVEN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PARLOVEN_MINGW_TRIPLE}-windres)

# Headers and libraries come from the mingw-w64 tree only; programs run
# during the build (gzip, rsvg-convert) are this machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${PARLOVEN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest and test discovery start every Windows program through Wine, with a
# Wine prefix of the build's own (created once by scripts/build-windows.sh,
# or by the first program started). $PARLOVEN_WINEPREFIX names another one.
# The toolchain file is read again inside try_compile's scratch projects,
# where nothing is run; the prefix named there is never made.
get_filename_component(PARLOVEN_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PARLOVEN_WINE_RUN} --prefix ${CMAKE_BINARY_DIR}/wineprefix)
