#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing need, where they are missing.
# Usage: setup.sh [--with PACKAGE...]   (further packages a development script needs)
set -euo pipefail

packages=(
    build-essential cmake          # compiler and build
    qt6-base-dev libgl-dev         # Qt 6 Widgets, Print Support and Test
    libcups2-dev                   # whether the print system took a job
    cups printer-driver-cups-pdf   # the print test's own print server and its PDF printer
    libfontconfig-dev              # the font configuration, read ahead at the start
    poppler-utils                  # reading the written worksheets back: pdftotext, pdffonts, pdftoppm
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # Qt Linguist's tools and their CMake package
    qt6-translations-l10n          # Qt's own translations of its standard texts
    fonts-liberation2              # a sans with the metrics the window's layout is drawn for
    libgtest-dev libbenchmark-dev  # engine tests and benchmarks
    libicu-dev                     # ICU, the independent reader the engine's UTF-8 is tested against
    xvfb xdotool                   # the virtual X displays of the end-to-end tests (Xvfb -displayfd)
    imagemagick                    # the end-to-end tests' screenshots and pixel reads (import, convert)
    openbox x11-utils              # a window manager that frames windows; xwininfo and xprop
    desktop-file-utils appstream   # validators for the installed desktop files
    dbus-daemon at-spi2-core python3-pyatspi  # reading the window as a screen reader does
    orca                           # the screen reader whose speech the end-to-end tests hear
    weston qt6-wayland python3-pil  # the program on a headless Wayland compositor
    fonts-dejavu-core              # the fallback fonts of the font fitting tests
    fonts-noto-core                # the characters of the worked method "Zeichen": the scripts
                                   # of the world (Greek, Cyrillic, Arabic, Hebrew, Indic ...)
    fonts-noto-cjk                 # Chinese, Japanese and Korean
    fonts-noto-color-emoji         # emoji, in colour
    fonts-symbola                  # symbols, arrows, mathematics and the rest of the emoji
    lintian devscripts fakeroot    # checking the Debian package: lintian, hardening-check, dpkg
    man-db groff-base              # formatting and finding the manual page
    reuse                          # licence and copyright of every source file
    clang-14 libclang-rt-14-dev    # the Clang build of the engine; libFuzzer and the sanitizers
)

if [ "${1:-}" = "--with" ]; then
    shift
    packages+=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi
