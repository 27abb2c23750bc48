# The Windows program: its resources, and a folder with everything it needs to
# run, packed as an NSIS installer and as a portable zip.
enable_language(RC)
# What differs between the main build (Qt 6, 64-bit, Windows 10 and 11) and
# the legacy one (Qt 5.15, 32-bit, Windows 7 to 11). The manifest lists the
# Windows versions the program was made for; on the legacy build per-monitor
# DPI awareness is the first version's (Qt 5.15 knows no other).
set(_win10 "      <supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/><!-- Windows 10 and 11 -->")
if(QT_VERSION_MAJOR EQUAL 5)
    set(QUORVANE_WINDOWS_PACKAGE win32-legacy)
    set(QUORVANE_QT_SOURCE_PACKAGE qtbase-opensource-src)
    set(QUORVANE_SUPPORTED_OS
        "      <supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/><!-- Windows 7 -->
      <supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/><!-- Windows 8 -->
      <supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/><!-- Windows 8.1 -->
${_win10}")
    set(QUORVANE_DPI_AWARENESS "")
else()
    set(QUORVANE_WINDOWS_PACKAGE win64)
    set(QUORVANE_QT_SOURCE_PACKAGE qt6-base)
    set(QUORVANE_SUPPORTED_OS "${_win10}")
    set(QUORVANE_DPI_AWARENESS
        "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>")
endif()
# What differs between 64 and 32 bits: the manifest's architecture and the
# GCC runtime's licence.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(QUORVANE_MANIFEST_ARCH amd64)
    set(_runtime_copyright /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
else()
    set(QUORVANE_MANIFEST_ARCH x86)
    set(_runtime_copyright /usr/share/doc/gcc-mingw-w64-i686-posix-runtime/copyright)
endif()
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
# No link time in the PE header, so that two builds of one commit are the same.
target_link_options(quorvane PRIVATE -Wl,--no-insert-timestamp)
# What the program needs beside it, from our Qt, from MinGW and from Debian's
# Qt translations: the one list of shipped files,
# packaging/windows/shipped-files.txt, resolved for this build into
# shipped-files.tsv (kind, file here, path in the package), which the install
# rules, the package test, the Windows 7 import check and the notices read.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_target_property(_qt_core_dll Qt${QT_VERSION_MAJOR}::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(QUORVANE_QT_BIN ${_qt_core_dll} DIRECTORY)
get_filename_component(_qt_prefix_dir ${QUORVANE_QT_BIN}/.. ABSOLUTE)
set(QUORVANE_QT_PLUGINS ${_qt_prefix_dir}/plugins)
set(QUORVANE_SHIPPED_LIST ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/shipped-files.txt)
set(_resolver ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/resolve_shipped.py)
set(QUORVANE_SHIPPED_RESOLVED ${CMAKE_BINARY_DIR}/shipped-files.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVANE_SHIPPED_LIST} ${_resolver})
execute_process(COMMAND ${Python3_EXECUTABLE} ${_resolver} ${QUORVANE_SHIPPED_LIST} ${QUORVANE_SHIPPED_RESOLVED}
                        --qt-major ${QT_VERSION_MAJOR} --qt-prefix ${_qt_prefix_dir}
                        --compiler ${CMAKE_CXX_COMPILER}
                        --translations /usr/share/qt${QT_VERSION_MAJOR}/translations
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${QUORVANE_SHIPPED_RESOLVED} _shipped_rows)
# Every DLL shipped, as built, for the import check of the legacy build; the
# runtime DLLs, for the tests under Wine.
set(QUORVANE_SHIPPED_DLLS "")
set(QUORVANE_RUNTIME_DLLS "")
foreach(_row IN LISTS _shipped_rows)
    string(REPLACE "\t" ";" _row "${_row}")
    list(GET _row 0 _kind)
    list(GET _row 1 _file)
    list(GET _row 2 _path)
    get_filename_component(_destination ${_path} DIRECTORY)
    if(_destination STREQUAL "")
        set(_destination .)
    endif()
    if(_kind STREQUAL runtime)
        list(APPEND QUORVANE_RUNTIME_DLLS ${_file})
    elseif(_kind STREQUAL translation)
        # The notice names the translation's package version, read below: a
        # new version of the file configures the tree again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
        # Beside the programs of the build tree too, which look for it beside themselves.
        file(COPY ${_file} DESTINATION ${CMAKE_BINARY_DIR}/${_destination})
        file(COPY ${_file} DESTINATION ${CMAKE_BINARY_DIR}/tests/${_destination})
    endif()
    if(_path MATCHES "\\.dll$")
        list(APPEND QUORVANE_SHIPPED_DLLS ${_file})
    endif()
    install(FILES ${_file} DESTINATION ${_destination})
endforeach()

install(TARGETS quorvane RUNTIME DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# The user guide beside the program, as Windows' editors read a text file.
set(_guide ${CMAKE_CURRENT_BINARY_DIR}/user-guide.zh_CN.txt)
add_custom_command(OUTPUT ${_guide}
                   COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/windows_text.py
                           ${CMAKE_CURRENT_SOURCE_DIR}/docs/user-guide.zh_CN.md ${_guide}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/user-guide.zh_CN.md
                           ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/windows_text.py
                   COMMENT "Writing the user guide for Windows")
add_custom_target(user_guide ALL DEPENDS ${_guide})
install(FILES ${_guide} DESTINATION .)

# The installer's licence page: a note in Chinese (and English) on the licence,
# then its own English text. Written at configure time: CPack checks for it then.
set(_installer_licence ${CMAKE_CURRENT_BINARY_DIR}/installer-licence.txt)
set(_licence_parts ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/licence-note.txt ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/windows_text.py
                        ${_licence_parts} ${_installer_licence}
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_licence_parts}
             ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/windows_text.py)
# The icon on the welcome and finish pages and in the other pages' headers.
set(_installer_welcome ${CMAKE_CURRENT_BINARY_DIR}/installer-welcome.bmp)
set(_installer_header ${CMAKE_CURRENT_BINARY_DIR}/installer-header.bmp)
add_custom_command(OUTPUT ${_installer_welcome} ${_installer_header}
                   COMMAND ${QUORVANE_ICON_WRITER} --installer-pictures ${_installer_welcome} ${_installer_header}
                   DEPENDS ${QUORVANE_ICON_WRITER}
                   COMMENT "Drawing the installer's pictures")
add_custom_target(installer_pictures ALL DEPENDS ${_installer_welcome} ${_installer_header})
# The notice names the Qt that was built and found, not one written by hand.
set(QUORVANE_QT_VERSION ${Qt${QT_VERSION_MAJOR}Core_VERSION})
# The Debian source version the Qt was built from, revision and all: the
# cache names each Qt build by it (tools/windows/qt/qt-cache.sh).
get_filename_component(_qt_prefix ${QUORVANE_QT_BIN}/.. ABSOLUTE)
quorvane_our_qt_source(${_qt_prefix} "mingw32|mingw64" tools/windows/qt/build-qt*.sh)
# And the Debian source package and version of the translation shipped.
set(_translations_package qt${QT_VERSION_MAJOR}-translations-l10n)
if(QT_VERSION_MAJOR EQUAL 5)
    set(_translations_package qttranslations5-l10n)
endif()
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${_translations_package}
                OUTPUT_VARIABLE QUORVANE_QT_TRANSLATIONS_SOURCE COMMAND_ERROR_IS_FATAL ANY)
set(QUORVANE_QT_DLL_NAMES "Qt${QT_VERSION_MAJOR}Core.dll, Qt${QT_VERSION_MAJOR}Gui.dll, Qt${QT_VERSION_MAJOR}Widgets.dll")
configure_file(packaging/windows/QT-NOTICE.txt.in ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt /usr/share/common-licenses/LGPL-3
              /usr/share/common-licenses/GPL-3 DESTINATION licenses)
get_filename_component(_qt_notices ${QUORVANE_QT_BIN}/../notices ABSOLUTE)
quorvane_qt_third_party_notices(${_qt_notices} tools/windows/qt/build-qt*.sh)
# The MinGW runtime DLLs: libstdc++ and libgcc (GPL-3.0 with the GCC Runtime
# Library Exception) and winpthreads, as Debian's packages of them state it.
install(FILES ${_runtime_copyright} DESTINATION licenses RENAME MinGW-GCC-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses
        RENAME MinGW-w64-winpthreads.txt)
# Qt's Chinese texts: GPL-3.0 with the Qt exception, as Debian states it.
install(FILES /usr/share/doc/${_translations_package}/copyright DESTINATION licenses RENAME Qt-translations.txt)
install(CODE "
    file(RENAME \"\${CMAKE_INSTALL_PREFIX}/licenses/LGPL-3\" \"\${CMAKE_INSTALL_PREFIX}/licenses/LGPL-3.txt\")
    file(RENAME \"\${CMAKE_INSTALL_PREFIX}/licenses/GPL-3\" \"\${CMAKE_INSTALL_PREFIX}/licenses/GPL-3.txt\")
    file(GLOB _dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${_dlls} COMMAND_ERROR_IS_FATAL ANY)
")

set(CPACK_PACKAGE_NAME Quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for planning protective-coating work")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvane)
set(CPACK_PACKAGE_EXECUTABLES "quorvane;涂装计算器 Quorvane")
set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-${QUORVANE_WINDOWS_PACKAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${_installer_licence})
# The program's name on every page, in the title and in the uninstall entry.
set(CPACK_NSIS_DISPLAY_NAME "涂装计算器 Quorvane")
# Names without the version: the Start-menu folder is named after the
# installer, and the uninstall entry after the registry key, so a newer
# version installed over this one finds both and keeps one of each.
set(CPACK_NSIS_PACKAGE_NAME "涂装计算器 Quorvane")
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${_installer_welcome})
set(CPACK_NSIS_MUI_HEADERIMAGE ${_installer_header})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorvane)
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
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/makensis-unicode.sh)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The user guide in the Start menu too, by its Chinese name.
set(CPACK_NSIS_MENU_LINKS "user-guide.zh_CN.txt" "使用说明")
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(cmake/NsisTemplate.cmake)
include(CPack)
