# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start the program under xvfb-run: on a busy machine xvfb-run can
# hand over before its server takes connections, and the program then finds no display. Waits
# up to ten seconds for the display to answer.
for _ in $(seq 50); do
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        break
    fi
    sleep 0.2
done
