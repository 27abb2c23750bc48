# The Windows program: its resources, and a folder with everything it needs to
# run, packed as an NSIS installer and as a portable zip.
enable_language(RC)
set(QUORVANE_ICO ${CMAKE_CURRENT_BINARY_DIR}/quorvane.ico)
set(QUORVANE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/quorvane.manifest)
add_custom_command(OUTPUT ${QUORVANE_ICO}
                   COMMAND ${QUORVANE_ICON_WRITER} ${QUORVANE_ICO}
                   DEPENDS ${QUORVANE_ICON_WRITER}
                   COMMENT "Drawing the Windows icon")
configure_file(packaging/windows/quorvane.manifest.in ${QUORVANE_MANIFEST} @ONLY)
configure_file(packaging/windows/quorvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc @ONLY)
target_sources(quorvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc PROPERTIES
                            OBJECT_DEPENDS "${QUORVANE_ICO};${QUORVANE_MANIFEST}")
# A window program: no console opens with it.
set_target_properties(quorvane PROPERTIES WIN32_EXECUTABLE ON)
# What the program needs beside it, from our Qt and from MinGW.
get_target_property(_qt_core_dll Qt::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(QUORVANE_QT_BIN ${_qt_core_dll} DIRECTORY)
get_filename_component(QUORVANE_QT_PLUGINS ${QUORVANE_QT_BIN}/../plugins ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
# 64-bit GCC unwinds with SEH, 32-bit with DWARF-2.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(_libgcc_name libgcc_s_seh-1.dll)
else()
    set(_libgcc_name libgcc_s_dw2-1.dll)
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_libgcc_name}
                OUTPUT_VARIABLE _libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QUORVANE_RUNTIME_DLLS ${_libstdcxx} ${_libgcc} ${_winpthread})
foreach(dll ${QUORVANE_RUNTIME_DLLS})
    if(NOT EXISTS ${dll})
        message(FATAL_ERROR "MinGW runtime DLL not found: ${dll}")
    endif()
endforeach()
set(QUORVANE_QT_DLLS ${QUORVANE_QT_BIN}/Qt${QT_VERSION_MAJOR}Core.dll ${QUORVANE_QT_BIN}/Qt${QT_VERSION_MAJOR}Gui.dll
                     ${QUORVANE_QT_BIN}/Qt${QT_VERSION_MAJOR}Widgets.dll)

install(TARGETS quorvane RUNTIME DESTINATION .)
install(FILES ${QUORVANE_QT_DLLS} ${QUORVANE_RUNTIME_DLLS} DESTINATION .)
install(FILES ${QUORVANE_QT_PLUGINS}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${QUORVANE_QT_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# The notice names the Qt that was built and found, not one written by hand.
set(QUORVANE_QT_VERSION ${Qt${QT_VERSION_MAJOR}Core_VERSION})
if(QT_VERSION_MAJOR EQUAL 5)
    set(QUORVANE_QT_SOURCE_PACKAGE qtbase-opensource-src)
else()
    set(QUORVANE_QT_SOURCE_PACKAGE qt6-base)
endif()
set(QUORVANE_QT_DLL_NAMES "Qt${QT_VERSION_MAJOR}Core.dll, Qt${QT_VERSION_MAJOR}Gui.dll, Qt${QT_VERSION_MAJOR}Widgets.dll")
configure_file(packaging/windows/QT-NOTICE.txt.in ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt /usr/share/common-licenses/LGPL-3
              /usr/share/common-licenses/GPL-3 DESTINATION licenses)
install(CODE "
    file(RENAME \"\${CMAKE_INSTALL_PREFIX}/licenses/LGPL-3\" \"\${CMAKE_INSTALL_PREFIX}/licenses/LGPL-3.txt\")
    file(RENAME \"\${CMAKE_INSTALL_PREFIX}/licenses/GPL-3\" \"\${CMAKE_INSTALL_PREFIX}/licenses/GPL-3.txt\")
    file(GLOB _dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${_dlls})
")

set(CPACK_PACKAGE_NAME Quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for planning protective-coating work")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvane)
set(CPACK_PACKAGE_EXECUTABLES "quorvane;涂装计算器 Quorvane")
# The main package for 64-bit Windows 10 and 11 (Qt 6); the legacy one, for
# Windows 7, 8.1 and any 32-bit Windows (Qt 5.15).
if(QT_VERSION_MAJOR EQUAL 5)
    set(QUORVANE_WINDOWS_PACKAGE win32-legacy)
else()
    set(QUORVANE_WINDOWS_PACKAGE win64)
endif()
set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-${QUORVANE_WINDOWS_PACKAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_DISPLAY_NAME "涂装计算器 Quorvane")
set(CPACK_NSIS_PACKAGE_NAME "Quorvane ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${QUORVANE_ICO})
set(CPACK_NSIS_MUI_UNIICON ${QUORVANE_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME quorvane.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${QUORVANE_RELEASE_URL})
set(CPACK_NSIS_CONTACT ${QUORVANE_FEEDBACK_EMAIL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The uninstaller removes our vendor key too, which keeps the Start-menu folder.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "DeleteRegKey SHCTX \"Software\\Quorvane developers\"")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The Start-menu entry has a Chinese name: a Unicode installer, from a UTF-8 script.
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/makensis-unicode.sh)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
