#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on an X display, waits for its window "Velmiro" to map, clicks
# "Ende" and expects the program to end with status 0 within a few seconds.
# Usage: ende_closes_program.sh PROGRAM   (run it under with_display.sh)
set -uo pipefail
program=$1
. "$(dirname "$(readlink -f "$0")")/mapped_window.sh"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

window=$(mapped_window '^Velmiro$')
if [ -z "$window" ]; then
    echo "FAIL: the window 'Velmiro' did not map"
    exit 1
fi

# "Ende" sits at 640,392 with a size of 89 x 33 in the window's client area.
xdotool mousemove --window "$window" 684 408 click 1

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        trap - EXIT
        if [ "$status" -ne 0 ]; then
            echo "FAIL: the program ended with status $status"
            exit 1
        fi
        echo "PASS: the window mapped and Ende ended the program with status 0"
        exit 0
    fi
    sleep 0.05
done
echo "FAIL: the program still runs 5 s after the click on Ende"
exit 1
