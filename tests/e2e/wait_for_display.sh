# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start the program under xvfb-run: on a busy machine xvfb-run can
# hand over before its server takes connections, and the program then finds no display. Waits
# up to ten seconds for the display to answer, and gives mapped_window to the script.
for _ in $(seq 50); do
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        break
    fi
    sleep 0.2
done

# The id of the first shown window whose name matches the pattern, once it is mapped; nothing
# after five seconds.
mapped_window() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.05
    done
    echo "$window"
}
