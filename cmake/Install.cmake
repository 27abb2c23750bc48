# Install rules and the Debian package.
include(GNUInstallDirs)

quorvane_draw_icon()

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/org.quorvane.Quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/org.quorvane.Quorvane.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/org.quorvane.Quorvane.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.quorvane.Quorvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUORVANE_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES packaging/quorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copyright file in Debian's machine-readable form, with our licence text.
file(READ LICENSE _license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" _license "${_license}")
string(STRIP "${_license}" _license)
string(REPLACE "\n\n" "\n.\n" _license "${_license}")
string(REPLACE "\n" "\n " _license "${_license}")
configure_file(packaging/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
file(APPEND ${CMAKE_CURRENT_BINARY_DIR}/copyright "\nLicense: MIT\n ${_license}\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog and the manual page, compressed without a name or a time in
# the gzip header, so that every build gives the same bytes.
# The manual page in English and in Chinese, which man shows in a Chinese locale.
configure_file(packaging/quorvane.1 ${CMAKE_CURRENT_BINARY_DIR}/quorvane.1 @ONLY)
configure_file(packaging/quorvane.zh_CN.1 ${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1 @ONLY)
foreach(_doc changelog quorvane.1 quorvane.zh_CN.1)
    if(_doc STREQUAL changelog)
        set(_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/changelog)
    else()
        set(_source ${CMAKE_CURRENT_BINARY_DIR}/${_doc})
    endif()
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${_doc}.gz
                       COMMAND gzip -9nc ${_source} > ${CMAKE_CURRENT_BINARY_DIR}/${_doc}.gz
                       DEPENDS ${_source} VERBATIM)
endforeach()
add_custom_target(quorvane-docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                                            ${CMAKE_CURRENT_BINARY_DIR}/quorvane.1.gz
                                            ${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The user guide, in Chinese, compressed as Debian's documentation is.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/user-guide.zh_CN.md.gz
                   COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/docs/user-guide.zh_CN.md
                           > ${CMAKE_CURRENT_BINARY_DIR}/user-guide.zh_CN.md.gz
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/user-guide.zh_CN.md VERBATIM)
add_custom_target(quorvane-guide ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/user-guide.zh_CN.md.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/user-guide.zh_CN.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1
        RENAME quorvane.1.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <${QUORVANE_FEEDBACK_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for planning protective-coating work")
# The extended description, below the summary, in lines that fit 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane is a one-window calculator for painters, inspectors and
estimators of protective coatings: film thickness, paint quantity and
cost, and air relative humidity and dew point from dry- and wet-bulb
temperatures.")
# The binary is shipped stripped; no debug symbols are shipped.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorvane.org")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt libraries come from dpkg-shlibdeps. The platform plugins, the CJK
# font and Qt's Chinese texts are loaded at run time, not linked, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
