# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): used for
# Qt itself (scripts/build-qt-windows) and for the program (make windows). The posix flavour is
# the one with std::thread and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUDUZE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUDUZE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUDUZE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUDUZE_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree and the prefixes given (the cross-built Qt);
# programs the build runs come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZUDUZE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
