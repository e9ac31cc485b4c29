# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's settings that reach the program and its installed files: the feedback address,
# the application id and the addresses a software centre shows. Each is checked here, so that a
# wrong value stops the configure step with its reason instead of turning into code, a broken
# package or a file outside the build folder. The example.org defaults are placeholders.
include(${CMAKE_CURRENT_LIST_DIR}/BuildSettingChecks.cmake)

set(VELMIRO_FEEDBACK_ADDRESS "velmiro@example.org" CACHE STRING
    "Contact address: after \"Feedback: \" in the window, in the package's Maintainer field")
set(VELMIRO_APP_ID "org.example.velmiro" CACHE STRING
    "Reverse-DNS id of the application: desktop file, icon and metainfo names")
set(VELMIRO_HOMEPAGE_URL "https://example.org/velmiro" CACHE STRING
    "Homepage: in the metainfo and the package")
set(VELMIRO_SCREENSHOT_URL "https://example.org/velmiro/screenshot.png" CACHE STRING
    "Where docs/screenshot.png is published: in the metainfo")

velmiro_require_setting(EMAIL VELMIRO_FEEDBACK_ADDRESS)
velmiro_require_setting(APP_ID VELMIRO_APP_ID)
velmiro_require_setting(URL VELMIRO_HOMEPAGE_URL)
velmiro_require_setting(URL VELMIRO_SCREENSHOT_URL)

set(placeholders)
foreach(setting VELMIRO_FEEDBACK_ADDRESS VELMIRO_HOMEPAGE_URL VELMIRO_SCREENSHOT_URL)
    if(${setting} MATCHES "example\\.org")
        list(APPEND placeholders ${setting})
    endif()
endforeach()
if(placeholders)
    list(JOIN placeholders ", " placeholders)
    message(STATUS "Placeholders at example.org, to be set for a release: ${placeholders}")
endif()

# The holder of the copyright, also the name in the package's Maintainer field.
set(VELMIRO_AUTHORS "Velmiro-Entwickler")
