# The Windows build made on Linux (make windows): where the DLLs of the cross-built Qt and of
# MinGW's C++ runtime lie, for the tests under Wine and for the installer.

# Qt's DLLs, and beside them its plug-ins' folder.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
cmake_path(GET qt_core_dll PARENT_PATH ZUDUZE_QT_DLL_DIR)
cmake_path(GET ZUDUZE_QT_DLL_DIR PARENT_PATH qt_prefix)
set(ZUDUZE_QT_PLUGIN_DIR ${qt_prefix}/plugins)

# MinGW's C++ runtime, which every program of the build needs.
set(ZUDUZE_MINGW_RUNTIME_DIRS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "MinGW's ${dll} is missing (scripts/install-deps windows)")
    endif()
    file(REAL_PATH "${path}" path)
    cmake_path(GET path PARENT_PATH dir)
    list(APPEND ZUDUZE_MINGW_RUNTIME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES ZUDUZE_MINGW_RUNTIME_DIRS)

# MinGW's objdump reads which DLLs a program imports (the installer, a test).
find_program(ZUDUZE_MINGW_OBJDUMP ${ZUDUZE_MINGW_TRIPLET}-objdump REQUIRED)

# CTest runs every test program through wine-run, which CMake writes here with those folders.
set(wine_path)
foreach(dir ${ZUDUZE_QT_DLL_DIR} ${ZUDUZE_MINGW_RUNTIME_DIRS})
    list(APPEND wine_path "Z:${dir}")
endforeach()
list(JOIN wine_path ";" ZUDUZE_WINE_PATH)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# Qt's own catalogues (the texts of its dialogs and buttons), which the Qt built for Windows
# leaves out: Debian's, of the same Qt version. The tests find them through a qt.conf beside
# them; the installer puts them where the installed Qt looks (packaging/windows/Installer.cmake).
set(ZUDUZE_QT_TRANSLATIONS_DIR /usr/share/qt6/translations)
if(NOT EXISTS ${ZUDUZE_QT_TRANSLATIONS_DIR}/qtbase_de.qm)
    message(FATAL_ERROR "Qt's catalogues are missing (scripts/install-deps build)")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/qt.conf
    "[Paths]\nPrefix=Z:${qt_prefix}\nTranslations=Z:${ZUDUZE_QT_TRANSLATIONS_DIR}\n")
