# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening as Debian builds its packages (dpkg-buildflags with hardening=+all): a strong stack
# protector, _FORTIFY_SOURCE, position-independent executables, relocations read-only and bound
# at start-up; and, where the compiler has them, stack clash and control-flow protection.
# Left out under the sanitizers: _FORTIFY_SOURCE's checked copies of the libc functions would
# stand between AddressSanitizer and the calls it watches.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(VELMIRO_HARDEN "Compile and link with the hardening flags of a Debian package" ON)

if(VELMIRO_HARDEN AND VELMIRO_SANITIZE)
    message(STATUS "VELMIRO_SANITIZE is on: the hardening flags are left out")
elseif(VELMIRO_HARDEN)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    check_pie_supported(LANGUAGES CXX)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "VELMIRO_CXX_HAS${flag}" has_flag)
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
            add_compile_options(${flag})
        endif()
    endforeach()
    # _FORTIFY_SOURCE works through the optimiser, so only optimised builds get it; flags given
    # to CMake that set it already (a distribution's own) are left to decide.
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
