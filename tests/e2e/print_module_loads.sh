#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on an X display, presses Strg+P and expects the worksheet dialog
# "Arbeitsblatt" to map: the program loads its print module, which takes the sheet, the words
# and the engine from the program itself, so every symbol the module needs must be there.
# Usage: print_module_loads.sh PROGRAM   (run it under with_display.sh)
set -uo pipefail
program=$1
. "$(dirname "$(readlink -f "$0")")/mapped_window.sh"

log=$(mktemp)
QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

window=$(mapped_window '^Velmiro$')
if [ -z "$window" ]; then
    echo "FAIL: the window 'Velmiro' did not map"
    exit 1
fi
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+p

dialog=$(mapped_window '^Arbeitsblatt$')
if [ -z "$dialog" ]; then
    echo "FAIL: Strg+P opened no dialog 'Arbeitsblatt'; the program said:"
    cat "$log"
    exit 1
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended after Strg+P"
    exit 1
fi
echo "PASS: Strg+P loaded the print module and its dialog mapped"
