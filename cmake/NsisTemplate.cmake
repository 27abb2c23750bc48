# The installer's script: CPack's own NSIS script, read from this CMake, with
# the English texts it writes itself (the "already installed" question, its
# failure box, the progress details and the uninstaller's Start-menu entry)
# turned into language strings of packaging/windows/installer-texts.nsh, so
# that on a Chinese system every page, box and entry speaks Chinese. CPack
# finds the script first in CMAKE_MODULE_PATH.
#
# The text under the pages' buttons is the program's name and version, and
# the installer stores no file times.
#
# Each change must find its text as many times as expected: a CMake whose
# script differs stops the configure here instead of shipping an English text.

set(_cpack_script ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${_cpack_script} _script)

# _quorvane_nsis_replace OLD NEW COUNT: OLD, found exactly COUNT times in the script, becomes NEW.
function(_quorvane_nsis_replace old new count)
    string(LENGTH "${_script}" _length)
    string(REPLACE "${old}" "" _without "${_script}")
    string(LENGTH "${_without}" _length_without)
    string(LENGTH "${old}" _length_old)
    math(EXPR _found "(${_length} - ${_length_without}) / ${_length_old}")
    if(NOT _found EQUAL count)
        message(FATAL_ERROR "CPack's installer script (${_cpack_script}) has \"${old}\" "
                            "${_found} times, not ${count}: cmake/NsisTemplate.cmake needs updating")
    endif()
    string(REPLACE "${old}" "${new}" _script "${_script}")
    set(_script "${_script}" PARENT_SCOPE)
endfunction()

set(_texts ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/installer-texts.nsh)
# After the languages, which the language strings name.
_quorvane_nsis_replace("\n;--------------------------------\n;Reserve Files"
         "\n!include \"${_texts}\"\n\n;--------------------------------\n;Reserve Files" 1)
# No file's time is stored, so that the installer is the same from build to
# build: from the top, before the pages' functions that store the welcome
# page's picture.
_quorvane_nsis_replace("@CPACK_NSIS_DEFINES@" "@CPACK_NSIS_DEFINES@\nSetDateSave off" 1)
# The program's name and version under the pages' buttons, instead of NSIS's
# (CPack's own setting for it asks to trim the text, which makensis for Linux
# refuses).
_quorvane_nsis_replace("@CPACK_NSIS_BRANDING_TEXT_CODE@" "BrandingText \"@CPACK_NSIS_PACKAGE_NAME@ @CPACK_PACKAGE_VERSION@\"" 1)
_quorvane_nsis_replace("\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
         "\"$(QuorvaneAlreadyInstalled)\"" 1)
_quorvane_nsis_replace("\"Uninstall failed.\"" "\"$(QuorvaneUninstallFailed)\"" 1)
_quorvane_nsis_replace("DetailPrint \"Set install registry entry: '$1' to '$0'\""
         "DetailPrint \"$(QuorvaneRegistryEntry)'$1' = '$0'\"" 1)
_quorvane_nsis_replace("CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
         "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(QuorvaneUninstallLink).lnk\"" 1)
_quorvane_nsis_replace("Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\""
         "!insertmacro QuorvaneDeleteUninstallLinks \"$SMPROGRAMS\\$MUI_TEMP\"" 2)

set(_script_dir ${CMAKE_CURRENT_BINARY_DIR}/installer-script)
file(WRITE ${_script_dir}/NSIS.template.in "${_script}")
list(PREPEND CMAKE_MODULE_PATH ${_script_dir})
# The configure runs again when either changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_cpack_script} ${_texts})
