# Parts that more than one kind of package is made of.

# quorvane_draw_icon(): the 32x32 icon, drawn by the icon writer at build
# time into QUORVANE_ICON_PNG (set in the caller's scope).
function(quorvane_draw_icon)
    set(_png ${CMAKE_CURRENT_BINARY_DIR}/quorvane.png)
    add_custom_command(OUTPUT ${_png}
                       COMMAND ${QUORVANE_ICON_WRITER} ${_png}
                       DEPENDS ${QUORVANE_ICON_WRITER}
                       COMMENT "Drawing the 32x32 icon")
    add_custom_target(quorvane-icon ALL DEPENDS ${_png})
    set(QUORVANE_ICON_PNG ${_png} PARENT_SCOPE)
endfunction()

# quorvane_qt_third_party_notices(NOTICES BUILT_BY): the notices of the
# third-party code compiled into our Qt, from the list (NOTICES/components.json)
# that BUILT_BY, the script that built that very Qt, made of its build;
# installed in licenses/qt-third-party/.
function(quorvane_qt_third_party_notices notices built_by)
    if(NOT EXISTS ${notices}/components.json)
        message(FATAL_ERROR "${notices}/components.json is missing: a Qt built by ${built_by} "
                            "lists the components it compiled in there")
    endif()
    set(_third_party ${CMAKE_CURRENT_BINARY_DIR}/third-party)
    set(_writer ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/qt/qt_notices.py)
    add_custom_command(OUTPUT ${_third_party}/THIRD-PARTY-NOTICES.txt
                       COMMAND ${CMAKE_COMMAND} -E rm -rf ${_third_party}
                       COMMAND Python3::Interpreter ${_writer} notices ${notices} ${_third_party}
                       DEPENDS ${notices}/components.json ${_writer}
                       COMMENT "Writing the third-party notices of Qt")
    add_custom_target(third_party_notices ALL DEPENDS ${_third_party}/THIRD-PARTY-NOTICES.txt)
    install(DIRECTORY ${_third_party}/ DESTINATION licenses/qt-third-party)
endfunction()

# quorvane_our_qt_source(PREFIX KINDS BUILT_BY): the Debian source version
# (revision and all) that our Qt in PREFIX was built from, which its cache
# folder is named by (qt-KIND-VERSION-KEY, KIND one of KINDS, a regex such
# as "mingw32|mingw64"), into QUORVANE_QT_SOURCE_VERSION; BUILT_BY, the
# script that builds it, is named when PREFIX is no Qt of ours.
function(quorvane_our_qt_source prefix kinds built_by)
    get_filename_component(_name ${prefix} NAME)
    if(NOT _name MATCHES "^qt-(${kinds})-(.+)-[0-9a-f]+$")
        message(FATAL_ERROR "${prefix} is no Qt built by ${built_by}")
    endif()
    set(QUORVANE_QT_SOURCE_VERSION ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
