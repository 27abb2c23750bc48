# Cross-compiling for 32-bit Windows with Debian's MinGW-w64 (posix threads),
# for the legacy build on Qt 5.15. Arithmetic in SSE2 registers, not the x87's
# 80-bit ones: a double rounded twice would change the floored humidity.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QUORVANE_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVANE_MINGW_TRIPLET}-windres)
# Windows 7 SP1 is the oldest Windows the legacy build runs on.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -D_WIN32_WINNT=0x0601 -DWINVER=0x0601")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -D_WIN32_WINNT=0x0601 -DWINVER=0x0601")

set(CMAKE_FIND_ROOT_PATH /usr/${QUORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Our own Qt 5.15 for Windows (tools/windows/qt/build-qt5.sh) lives outside
# the MinGW root; a build of Quorvane names it with -DQUORVANE_QT_PREFIX=...
if(QUORVANE_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QUORVANE_QT_PREFIX}")
endif()
