# The Windows installer (make package-windows), made with NSIS through CPack: the program with
# the printing plugin beside it (where the program looks for it), the Qt DLLs and plug-ins they
# need and MinGW's C++ runtime, a Start menu entry and an uninstaller, registered in Windows' list
# of installed programs with the version as people read it, 2.05.

# The plug-ins Qt loads for the program on Windows: the platform and the Windows style.
set(plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)
set(plugin_files)
foreach(plugin ${plugins})
    cmake_path(GET plugin PARENT_PATH folder)
    install(FILES ${ZUDUZE_QT_PLUGIN_DIR}/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
    list(APPEND plugin_files ${ZUDUZE_QT_PLUGIN_DIR}/${plugin})
endforeach()

# Qt's catalogues for the languages the program speaks besides English, in the folder where Qt
# looks beside its DLLs' folder (its prefix, the installation's folder).
foreach(catalogue ${ZUDUZE_CATALOGUES})
    string(REGEX MATCH "_([A-Za-z_]+)\\.ts$" language_match "${catalogue}")
    install(FILES ${ZUDUZE_QT_TRANSLATIONS_DIR}/qtbase_${CMAKE_MATCH_1}.qm DESTINATION translations)
endforeach()

# The DLLs they all need, looked up as Windows would in Qt's and MinGW's folders
# (InstallDlls.cmake); Windows' own DLLs are not found there and stay out.
install(CODE "
    set(dll_users \"$<TARGET_FILE:zuduze-ridavaviz>;$<TARGET_FILE:zuduze_printing>;${plugin_files}\")
    set(dll_dirs \"${ZUDUZE_QT_DLL_DIR};${ZUDUZE_MINGW_RUNTIME_DIRS}\")
    set(objdump \"${ZUDUZE_MINGW_OBJDUMP}\")
    set(destination \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/InstallDlls.cmake\")
")

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME zuduze-ridavaviz-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Orvath Zuduze Ridavaviz")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Orvath Zuduze Ridavaviz")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Orvath Zuduze Ridavaviz")
set(CPACK_NSIS_DISPLAY_NAME "Orvath Zuduze Ridavaviz")
# The Start menu entry: the program under its title.
set(CPACK_PACKAGE_EXECUTABLES zuduze-ridavaviz "Orvath Zuduze Ridavaviz")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\zuduze-ridavaviz.exe")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/zuduze-ridavaviz.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/zuduze-ridavaviz.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${ZUDUZE_MAKER_ENDPOINT})
set(CPACK_NSIS_CONTACT "support@orvath.example")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer, like the program, so that a 64-bit Windows (or Wine) needs nothing more;
# its own version information says 2.05 as the program's does (ZUDUZE_RC_VERSION: 2,5,0,0).
# (NSIS takes single quotes too; CPack would not pass double ones on.)
string(REPLACE "," "." installer_version "${ZUDUZE_RC_VERSION}")
string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    "VIProductVersion ${installer_version}"
    "VIAddVersionKey ProductName 'Orvath Zuduze Ridavaviz'"
    "VIAddVersionKey CompanyName 'Orvath'"
    "VIAddVersionKey FileDescription 'Orvath Zuduze Ridavaviz installer'"
    "VIAddVersionKey FileVersion '${PROJECT_VERSION}'"
    "VIAddVersionKey ProductVersion '${PROJECT_VERSION}'")
