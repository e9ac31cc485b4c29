# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks for the build settings that reach the program's code and its installed files.
# velmiro_setting_error() names what is wrong with a value (empty when it is fine);
# velmiro_require_setting() stops the configure step with that reason.
#
# Each accepted form is a character set that needs no escaping in a C++ string literal, a
# file name, a desktop entry or a Debian control field: no quotes, no backslashes, no blanks,
# no control characters, no "/" in the application id. URLs may hold "&", which the XML files
# get escaped (velmiro_xml_escape).

# e-mail address: local@domain.tld, the local part of letters, digits and . _ + -, the domain
# of two or more dot-separated labels of letters, digits and inner hyphens.
set(VELMIRO_EMAIL_REGEX
    "^[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$")
# Reverse-DNS id as AppStream and desktop entries want it, so that their validators stay silent:
# three or more dot-separated parts of lower-case letters, digits and _, each starting with a
# letter.
set(VELMIRO_APP_ID_REGEX "^[a-z][a-z0-9_]*(\\.[a-z][a-z0-9_]*)(\\.[a-z][a-z0-9_]*)+$")
# http(s) URL: a host name (letters, digits, dots, hyphens), an optional port, then an optional
# path, query and fragment of the characters RFC 3986 allows there.
set(VELMIRO_URL_REGEX
    "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?([/?#][A-Za-z0-9._~!$&'()*+,;=:@%/?#-]*)?$")

function(velmiro_setting_error kind value out)
    string(LENGTH "${value}" length)
    set(error "")
    if(kind STREQUAL "EMAIL")
        if(NOT value MATCHES "${VELMIRO_EMAIL_REGEX}" OR length GREATER 254)
            set(error "an e-mail address such as velmiro@example.org (letters, digits and . _ + - before the @, a domain name after it)")
        endif()
    elseif(kind STREQUAL "APP_ID")
        if(NOT value MATCHES "${VELMIRO_APP_ID_REGEX}" OR length GREATER 255)
            set(error "a reverse-DNS id such as org.example.velmiro (three or more parts joined by dots, each of lower-case letters, digits and _ and starting with a letter)")
        endif()
    elseif(kind STREQUAL "URL")
        if(NOT value MATCHES "${VELMIRO_URL_REGEX}" OR length GREATER 2000)
            set(error "an http or https URL such as https://example.org/velmiro (no blanks, quotes, backslashes or angle brackets)")
        endif()
    else()
        message(FATAL_ERROR "velmiro_setting_error: unknown kind ${kind}")
    endif()
    set(${out} "${error}" PARENT_SCOPE)
endfunction()

# Stops the configure step unless the variable NAME holds a value of KIND.
function(velmiro_require_setting kind name)
    velmiro_setting_error(${kind} "${${name}}" error)
    if(error)
        message(FATAL_ERROR "${name} must be ${error}; it is \"${${name}}\".")
    endif()
endfunction()

# The value with & and < written as XML entities, for text inside an XML element.
function(velmiro_xml_escape value out)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
