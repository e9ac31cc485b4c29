# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scripts on X (run under with_display.sh): mapped_window PATTERN
# prints the id of the first shown window whose name matches the pattern, once it is mapped;
# nothing after twenty seconds (a program from the sanitizer build, beside other tests, can
# take several seconds to show its window).
mapped_window() {
    local window="" deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.05
    done
    echo "$window"
}
