#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's command line where no display exists: help and version print and end
# with status 0, a value it cannot take ends with status 2 and one message, and a start
# without a display says so in one line and ends with status 1 instead of aborting.
# A worksheet is written without a display, in the locale's paper.
# Usage: command_line.sh PROGRAM
set -uo pipefail
program=$1
failed=0

# The language of the texts, as the user's environment asks for it; German unless set.
language=(LC_ALL= LC_MESSAGES= LANG=C.UTF-8 LANGUAGE=)

# expect STATUS TEXT ARGUMENTS...: the status, and TEXT somewhere in what the program printed.
expect() {
    local status=$1 text=$2
    shift 2
    local output
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${language[@]}" "$program" "$@" 2>&1)
    local actual=$?
    if [ "$actual" -ne "$status" ] || [[ "$output" != *"$text"* ]]; then
        echo "FAIL: velmiro $* ended with $actual (expected $status) and printed:"
        echo "$output"
        failed=1
    else
        echo "ok: velmiro $* -> $status"
    fi
}

expect 0 "Aufruf: velmiro [--zahl N] [--basis B]" --help
expect 0 "--basis B, --base B" -h
expect 0 "velmiro 1.0.0" --version
expect 0 "velmiro 1.0.0" -v
expect 2 "velmiro: --zahl 16777216: Zu groß" --zahl 16777216
# A negative number is taken, as a separate value or after "=", not as an option; below the
# lowest number of 24 bits it ends the start with the reason.
expect 1 "velmiro: Keine Anzeige gefunden" --zahl=-5
expect 1 "velmiro: Keine Anzeige gefunden" --zahl -5
expect 1 "velmiro: Keine Anzeige gefunden" --number "− 8'388'608"
expect 2 "velmiro: --zahl -8388609: Zu klein: mindestens −8'388'608" --zahl -8388609
expect 2 "velmiro: --zahl −8388609: Zu klein: mindestens −8'388'608" --zahl=−8388609
expect 2 "velmiro: --zahl +5: Als Vorzeichen gilt nur ein Minus" --zahl +5
expect 2 "velmiro: --basis 2: Die Basis muss 3 bis 9 sein." --basis 2
expect 2 "velmiro: --zoom 0: Der Faktor muss eine Zahl von 0,5 bis 5 sein." --zoom 0
expect 2 "velmiro: --zoom groß: Der Faktor" --zoom groß
expect 1 "velmiro: Keine Anzeige gefunden" --zoom 1,5
expect 2 "velmiro: Unbekannte Option „--farbe“." --farbe
expect 2 "velmiro: Nach „--zahl“ fehlt der Wert." --zahl
expect 1 "velmiro: Keine Anzeige gefunden" --zahl 5
# The parser's reasons, worded before the window exists.
expect 2 "velmiro: --zahl 12 34: Das sieht nach mehreren Zahlen aus" --zahl "12 34"
expect 2 "velmiro: --zahl FFFFFF: „F“ ist keine Ziffer zur Basis 10 – als Hexadezimalzahl: #FFFFFF" \
    --zahl FFFFFF

# The same in English, where the user's languages put English first.
language=(LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 LANGUAGE=en:de)
expect 0 "Usage: velmiro [--number N] [--base B]" --help
expect 2 "velmiro: --number 16777216: Too large: at most 16,777,215 (#FFFFFF)." --zahl 16777216
expect 2 "velmiro: --number 1,5: Whole numbers only: digits after a decimal point are not read." --zahl 1,5
expect 2 "velmiro: --number -8388609: Too small: at least −8,388,608" --zahl -8388609
expect 2 "velmiro: --base 2: The base must be 3 to 9." --basis 2
expect 2 "velmiro: --zoom 9: The factor must be a number from 0.5 to 5." --zoom 9
expect 2 "velmiro: Unknown option “--farbe”." --farbe
expect 1 "velmiro: No display found" --zahl 5
language=(LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 LANGUAGE=de:en)
expect 0 "Aufruf: velmiro [--zahl N] [--basis B]" --help

# Without a display: exactly one line, no abort and no advice to reinstall.
lines=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$program" 2>&1 | wc -l)
if [ "$lines" -ne 1 ]; then
    echo "FAIL: without a display the program printed $lines lines"
    failed=1
fi
# paper FILE SIZE: pdfinfo names the page size SIZE ("A4", "letter").
paper() {
    if ! pdfinfo "$1" | grep -q "^Page size:.*($2)"; then
        echo "FAIL: $1 is not on $2 paper:"
        pdfinfo "$1"
        failed=1
    fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
language=(LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 LANGUAGE=de)
expect 0 "" --arbeitsblatt "$work/blatt.pdf" --seed 5 --loesungen
paper "$work/blatt.pdf" A4
# What an existing file gets is the table of worksheet_files.sh; here the messages' language.
expect 2 "velmiro: --aufgaben 0: Die Zahl der Aufgaben muss 1 bis 60 sein." \
    --arbeitsblatt "$work/x.pdf" --aufgaben 0
language=(LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 LANGUAGE=en)
expect 0 "" --worksheet "$work/sheet.pdf" --seed 5 --solutions --methods
paper "$work/sheet.pdf" letter
if ! pdftotext "$work/sheet.pdf" - | grep -q "Solution sheet"; then
    echo "FAIL: the English sheet has no solution sheet in English"
    failed=1
fi
expect 2 "velmiro: --tasks 61: The number of tasks must be 1 to 60." --worksheet "$work/x.pdf" --tasks 61
echo "text" >"$work/fremd.pdf"
expect 2 "velmiro: --worksheet $work/fremd.pdf: The file exists and is no PDF of Velmiro; --overwrite replaces it." \
    --worksheet "$work/fremd.pdf"

# --kinds: the kinds named, and only they, stand on the sheet; a name that is no kind is refused.
expect 0 "" --worksheet "$work/kinds.pdf" --seed 77 --level 2 --tasks 60 --kinds written
tasks=$(pdftotext "$work/kinds.pdf" - | grep "^Task [0-9]*:")
if [ -z "$tasks" ] || grep -qv "Written \(addition\|subtraction\|multiplication\|division\)" <<<"$tasks"; then
    echo "FAIL: --kinds written gave tasks that are not written arithmetic"
    failed=1
fi
expect 2 "velmiro: --kinds division: There is no kind “division”. --help lists the kinds." \
    --worksheet "$work/x.pdf" --kinds division

exit "$failed"
