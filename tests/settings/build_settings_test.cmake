# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The build settings' checks: a table of values each check must accept or reject; then the
# configure step itself, which must stop on each bad setting with its reason and before it
# writes a file from it, and which writes accepted values into the generated files escaped.
# Usage: cmake -DSOURCE_DIR=... -DSCRATCH_DIR=... -DGENERATOR=... -P build_settings_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/BuildSettingChecks.cmake)

function(fail text)
    message(SEND_ERROR "FAIL: ${text}")
    set_property(GLOBAL APPEND PROPERTY failures "${text}")
endfunction()

# 1. The checks on their own: KIND, then accepted values, then REJECT and rejected values.
function(check_values kind)
    set(expect_ok TRUE)
    foreach(value IN LISTS ARGN)
        if(value STREQUAL "REJECT")
            set(expect_ok FALSE)
            continue()
        endif()
        string(REPLACE "<semicolon>" ";" value "${value}")
        velmiro_setting_error(${kind} "${value}" error)
        if(expect_ok AND error)
            fail("${kind} rejects \"${value}\"")
        elseif(NOT expect_ok AND NOT error)
            fail("${kind} accepts \"${value}\"")
        endif()
    endforeach()
endfunction()

check_values(EMAIL
    velmiro@example.org first.last+tag@mail.example.co.uk a_b-c@x-y.example
    REJECT "" velmiro @example.org velmiro@ velmiro@localhost a..b@example.org .a@example.org
    a.@example.org a@-example.org a@example-.org a@example..org a@example.org. a@b@example.org
    "a\"b@example.org" "a b@example.org" "a\\b@example.org" "<a@example.org>"
    "a<semicolon>b@example.org" "velmiro@example.org\nX: y" "velmiro@example.org\" x")
check_values(APP_ID
    org.example.velmiro io.github.some_one.velmiro2 a.b.c
    REJECT "" velmiro org.velmiro ../../x org/example/velmiro org.example.Velmiro
    org.example.velmiro-app org.example.1velmiro org..velmiro .org.example.velmiro
    org.example.velmiro. "org.example.velmiro x" "org.example.velmiro\n")
check_values(URL
    https://example.org http://example.org/velmiro "https://example.org:8443/a/b.png?x=1&y=2#top"
    https://sub.example.org/~user/a%20b.png https://example.org/
    REJECT "" example.org ftp://example.org "javascript:alert(1)" https:// https:///path
    "https://exa mple.org" "https://example.org/a\"b" "https://example.org/<script>"
    "https://example.org/a\\b" "https://example.org/a b" "https://example.org\n"
    https://user@example.org "https://example.org/{x}" https://-example.org
    "https://example.org/a<semicolon>b\" x")

velmiro_xml_escape("https://example.org/?a=1&b=<2>" escaped)
if(NOT escaped STREQUAL "https://example.org/?a=1&amp;b=&lt;2>")
    fail("velmiro_xml_escape gives \"${escaped}\"")
endif()

# 2. The configure step. Each case stops at its setting: nothing is generated from it.
file(REMOVE_RECURSE ${SCRATCH_DIR})
set(common -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    -DVELMIRO_BUILD_BENCH=OFF)
function(configure case out_result out_output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH_DIR}/${case} ${common} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(bad_cases
    "quote|VELMIRO_FEEDBACK_ADDRESS|x\" VELMIRO_INJECTED \"@example.org"
    "no_at|VELMIRO_FEEDBACK_ADDRESS|velmiro"
    "path|VELMIRO_APP_ID|../../x"
    "scheme|VELMIRO_HOMEPAGE_URL|javascript:alert(1)"
    "blank|VELMIRO_SCREENSHOT_URL|https://example.org/a b.png")
foreach(bad IN LISTS bad_cases)
    string(REPLACE "|" ";" fields "${bad}")
    list(GET fields 0 case)
    list(GET fields 1 setting)
    list(GET fields 2 value)
    configure(${case} result output "-D${setting}=${value}")
    if(result EQUAL 0)
        fail("configure with ${setting}=\"${value}\" succeeded")
    endif()
    string(FIND "${output}" "${setting} must be" at)
    if(at LESS 0)
        fail("configure with ${setting}=\"${value}\" does not say what is wrong:\n${output}")
    endif()
    if(EXISTS ${SCRATCH_DIR}/${case}/window/build_settings.h
       OR EXISTS ${SCRATCH_DIR}/${case}/resources)
        fail("configure with ${setting}=\"${value}\" generated files")
    endif()
endforeach()
if(EXISTS ${SCRATCH_DIR}/x.desktop OR EXISTS ${SCRATCH_DIR}/x.metainfo.xml)
    fail("VELMIRO_APP_ID=../../x wrote outside the build folder")
endif()

# Accepted values that need care reach the generated files as they should: the "&" of a URL
# as an entity in the metainfo, the address as it is in the program's header.
set(address first.last+tag@mail.example.co.uk)
set(screenshot "https://example.org/shot.png?size=1&theme=dark")
configure(accepted result output -DVELMIRO_FEEDBACK_ADDRESS=${address}
    -DVELMIRO_APP_ID=io.github.some_one.velmiro2 -DVELMIRO_SCREENSHOT_URL=${screenshot})
if(NOT result EQUAL 0)
    fail("configure with accepted settings failed:\n${output}")
else()
    set(metainfo ${SCRATCH_DIR}/accepted/resources/io.github.some_one.velmiro2.metainfo.xml)
    file(READ ${metainfo} text)
    string(FIND "${text}" "<image>https://example.org/shot.png?size=1&amp;theme=dark</image>" at)
    if(at LESS 0)
        fail("the metainfo does not hold the screenshot URL escaped:\n${text}")
    endif()
    find_program(APPSTREAMCLI appstreamcli)
    if(APPSTREAMCLI)
        execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${metainfo}
            RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
        if(NOT valid EQUAL 0)
            fail("appstreamcli rejects the metainfo:\n${report}")
        endif()
    endif()
    file(READ ${SCRATCH_DIR}/accepted/window/build_settings.h header)
    string(FIND "${header}" "#define VELMIRO_FEEDBACK_ADDRESS \"${address}\"" at)
    if(at LESS 0)
        fail("build_settings.h does not hold the address:\n${header}")
    endif()
endif()

get_property(failures GLOBAL PROPERTY failures)
list(LENGTH failures count)
if(count GREATER 0)
    message(FATAL_ERROR "${count} failure(s)")
endif()
file(REMOVE_RECURSE ${SCRATCH_DIR})
message(STATUS "PASS: bad settings stop the configure step; accepted ones arrive escaped")
