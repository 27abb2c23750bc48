# The self-contained Linux package: one folder that runs wherever it is
# unpacked, on any Linux with X11 and glibc 2.28 or later, with our own
# Qt 5.15 (tools/linux/qt/build-qt5.sh) and the libraries that not every
# desktop has, beside the program:
#   quorvane, qt.conf     the program, which finds lib/ beside itself (RPATH)
#   lib/                  Qt, the C++ runtime, xkbcommon and the xcb libraries
#   plugins/, translations/   Qt's X11 platform and Chinese texts
#   licenses/             every notice of what the folder holds
# tools/lib/packages.sh makes the .tar.xz and the app-store .deb of it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# execute_process that stops the configure when the command fails (Debian 11's
# CMake has no COMMAND_ERROR_IS_FATAL).
function(_bundle_run)
    cmake_parse_arguments(_run "" "OUTPUT_VARIABLE" "COMMAND" ${ARGN})
    execute_process(COMMAND ${_run_COMMAND} RESULT_VARIABLE _status OUTPUT_VARIABLE _output)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR "${_run_COMMAND} failed: ${_status}")
    endif()
    if(_run_OUTPUT_VARIABLE)
        set(${_run_OUTPUT_VARIABLE} "${_output}" PARENT_SCOPE)
    endif()
endfunction()
get_target_property(_qt_core_file Qt5::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qt_prefix ${_qt_core_file} DIRECTORY)
get_filename_component(_qt_prefix ${_qt_prefix}/.. ABSOLUTE)
quorvane_our_qt_source(${_qt_prefix} "linux-x86_64|linux-aarch64" tools/linux/qt/build-qt5.sh)
set(QUORVANE_QT_VERSION ${Qt5Core_VERSION})

# The one list of what ships beside the program, resolved for this build.
set(_list ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux/shipped-files.txt)
set(_resolver ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/pack/resolve_shipped.py)
set(QUORVANE_SHIPPED_RESOLVED ${CMAKE_BINARY_DIR}/shipped-files.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_list} ${_resolver})
_bundle_run(COMMAND ${Python3_EXECUTABLE} ${_resolver} ${_list} ${QUORVANE_SHIPPED_RESOLVED}
                    --qt-major 5 --qt-prefix ${_qt_prefix} --compiler ${CMAKE_CXX_COMPILER}
                    --translations /usr/share/qt5/translations)
file(STRINGS ${QUORVANE_SHIPPED_RESOLVED} _shipped_rows)
foreach(_row IN LISTS _shipped_rows)
    string(REPLACE "\t" ";" _row "${_row}")
    list(GET _row 0 _kind)
    list(GET _row 1 _file)
    list(GET _row 2 _path)
    get_filename_component(_destination ${_path} DIRECTORY)
    get_filename_component(_name ${_path} NAME)
    install(FILES ${_file} DESTINATION ${_destination} RENAME ${_name})
    if(_kind STREQUAL translation)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
        # Beside the programs of the build tree too, which look for it beside themselves.
        file(COPY ${_file} DESTINATION ${CMAKE_BINARY_DIR}/${_destination})
        file(COPY ${_file} DESTINATION ${CMAKE_BINARY_DIR}/tests/${_destination})
    elseif(_kind STREQUAL runtime OR _kind STREQUAL system)
        # Each library of Debian's with Debian's statement of its copyright.
        _bundle_run(COMMAND dpkg-query -S ${_file} OUTPUT_VARIABLE _owner)
        string(REGEX REPLACE "[:,].*" "" _owner "${_owner}")
        get_filename_component(_copyright /usr/share/doc/${_owner}/copyright REALPATH)
        install(FILES ${_copyright} DESTINATION licenses/debian RENAME ${_owner}.txt)
    endif()
endforeach()

install(TARGETS quorvane RUNTIME DESTINATION .)
# lib/ beside the program, wherever the folder is. DT_RPATH, not DT_RUNPATH:
# it also serves the libraries that the platform plugin loads.
set_target_properties(quorvane PROPERTIES INSTALL_RPATH "\$ORIGIN/lib")
target_link_options(quorvane PRIVATE -Wl,--disable-new-dtags)
# (Not beside the build tree's programs, which take Qt's own folders.)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/bundle-files/qt.conf
     "[Paths]\nPrefix = .\nLibraries = lib\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bundle-files/qt.conf DESTINATION .)

quorvane_draw_icon()
install(FILES ${QUORVANE_ICON_PNG} packaging/quorvane.svg DESTINATION icons)
install(FILES LICENSE docs/user-guide.zh_CN.md DESTINATION .)

# Qt's notice, the LGPL it is under, its Chinese texts' licence and the
# notices of the third-party code compiled into it.
_bundle_run(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" qttranslations5-l10n
            OUTPUT_VARIABLE QUORVANE_QT_TRANSLATIONS_SOURCE)
configure_file(packaging/linux/QT-NOTICE.txt.in ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QT-NOTICE.txt DESTINATION licenses)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.txt)
install(FILES /usr/share/doc/qttranslations5-l10n/copyright DESTINATION licenses RENAME Qt-translations.txt)
quorvane_qt_third_party_notices(${_qt_prefix}/notices tools/linux/qt/build-qt5.sh)
# Nothing shipped keeps its symbols.
install(CODE "
    file(GLOB_RECURSE _elves \"\${CMAKE_INSTALL_PREFIX}/lib/*\" \"\${CMAKE_INSTALL_PREFIX}/plugins/*\")
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${_elves} \"\${CMAKE_INSTALL_PREFIX}/quorvane\"
                    RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR \"strip failed: \${_status}\")
    endif()
")
