# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix thread model, for std::thread).
# Everything is linked statically, so the executables need no MinGW DLLs beside them.
# Tests run through Wine when it is installed.
#
# -DVEXA_WIN_PREFIX=DIR names the static Qt 5 and Squirrel 3.1 that scripts/build-windows-deps.sh
# builds; without it only the Qt-free core and its tests are built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VEXA_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VEXA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VEXA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not hand the host's libraries (Squirrel, FUSE) to the Windows target.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${VEXA_MINGW_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXA_WIN_PREFIX)
if(VEXA_WIN_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${VEXA_WIN_PREFIX})
    set(ENV{PKG_CONFIG_LIBDIR} ${VEXA_WIN_PREFIX}/lib/pkgconfig:/usr/${VEXA_MINGW_PREFIX}/lib/pkgconfig)
    # The catalogues are compiled by the build machine's own lrelease: .qm files are the same
    # on every platform.
    if(EXISTS /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools)
        set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools CACHE PATH "")
    endif()
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(VEXA_WINE NAMES wine wine64)
if(VEXA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VEXA_WINE})
endif()
