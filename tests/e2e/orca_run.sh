#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program under the Orca screen reader and lets a Python driver use it by keys while it
# reads what Orca says. Starts the accessibility bus, Orca with a debug log of its own settings
# (nothing of the user's is read or written) and the program with Qt's AT-SPI bridge on, gives
# the program's window the keyboard focus, then runs the driver. Every phrase Orca spoke is
# printed at the end. Needs an X display in DISPLAY; without a session bus it starts its own.
#   orca_run.sh PROGRAM DRIVER.py [PROGRAM ARGUMENTS...]   (DRIVER.py: beside this script, or a path)
#   ORCA_LOG_KEEP=FILE keeps Orca's whole debug log there; ORCA_APP_TITLE is a pattern for
#   the program's window title (Velmiro's by default).
# No sound is made: without a speech server Orca still writes each phrase to its debug log as
# a line "SPEECH OUTPUT: '...'", and that is what the driver reads.
set -uo pipefail
program=$1
driver=$2
shift 2
here=$(dirname "$(readlink -f "$0")")
case $driver in /*) ;; *) driver=$here/$driver ;; esac

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$program" "$driver" "$@"
fi
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$here
. "$here/mapped_window.sh"

work=$(mktemp -d)
export ORCA_LOG=$work/orca.log
pid="" orca="" launcher=""
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$orca" ] && kill "$orca" 2>/dev/null
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    wait 2>/dev/null
    if [ -n "${ORCA_LOG_KEEP:-}" ] && [ -f "$ORCA_LOG" ]; then
        cp "$ORCA_LOG" "$ORCA_LOG_KEEP"
    fi
    rm -rf "$work"
}
trap finish EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!

# Orca keeps its settings in the given folder; an empty one means its defaults. orca_launch.py
# writes the log line by line and leaves any other Orca alone. Orca's own words (role and key
# names) are its English ones whatever the machine's locale, so that drivers can match them.
# Its speech server is not needed: Speech Dispatcher may fail to start here, and Orca logs the
# phrases all the same.
mkdir -p "$work/orca"
XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8 LANGUAGE='' \
    /usr/bin/python3 "$here/orca_launch.py" "$work/orca" "$ORCA_LOG" \
    >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 300); do
    grep -q 'ORCA: Startup complete' "$ORCA_LOG" 2>/dev/null && break
    if ! kill -0 "$orca" 2>/dev/null; then
        echo "FAIL: Orca ended before it was ready:" >&2
        cat "$work/orca.out" >&2
        exit 1
    fi
    sleep 0.1
done
if ! grep -q 'ORCA: Startup complete' "$ORCA_LOG" 2>/dev/null; then
    echo "FAIL: Orca was not ready after 30 seconds" >&2
    exit 1
fi

errors=$work/program.err
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" "$@" \
    2>"$errors" &
pid=$!
window=$(mapped_window "${ORCA_APP_TITLE:-^Velmiro\$}")
if [ -z "$window" ]; then
    echo "FAIL: the program showed no window" >&2
    cat "$errors" >&2
    exit 1
fi
# Without a window manager nobody activates the window: the driver's keys reach it, and Qt
# tells Orca that it is active, only once it has the input focus.
xdotool windowfocus --sync "$window"
export ORCA_APP_WINDOW=$window ORCA_APP_PID=$pid ORCA_APP_ERRORS=$errors

/usr/bin/python3 "$driver"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
echo "--- Orca said:"
/usr/bin/python3 "$here/orca_speech.py" "$ORCA_LOG"
cat "$errors" >&2
if grep -q 'qt\.accessibility' "$errors"; then
    echo "FAIL: Qt's accessibility bridge warned on standard error" >&2
    exit 1
fi
exit "$status"
