# The two addresses of the about area. They are shown in their labels and handed
# to the desktop, so only a plain https address and a plain e-mail address pass.
set(QUORVANE_RELEASE_URL "https://quorvane.org/download" CACHE STRING
    "Release web page opened by the about area's release link")
set(QUORVANE_FEEDBACK_EMAIL "feedback@quorvane.org" CACHE STRING
    "Address that the feedback link opens a new mail message to")

set(_host "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*\\.[A-Za-z][A-Za-z]+")
if(NOT QUORVANE_RELEASE_URL MATCHES "^https://${_host}(:[0-9]+)?(/[A-Za-z0-9._~/-]*)?$")
    message(FATAL_ERROR "QUORVANE_RELEASE_URL must be a plain https address "
                        "(letters, digits, . _ ~ / - only), got '${QUORVANE_RELEASE_URL}'")
endif()
if(NOT QUORVANE_FEEDBACK_EMAIL MATCHES "^[A-Za-z0-9._+-]+@${_host}$")
    message(FATAL_ERROR "QUORVANE_FEEDBACK_EMAIL must be a plain e-mail address, "
                        "got '${QUORVANE_FEEDBACK_EMAIL}'")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/LinkTargets.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/about/LinkTargets.h @ONLY)
