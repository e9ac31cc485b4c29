#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the accessibility bus and the real program with Qt's AT-SPI bridge on, then runs a
# Python script that uses the window through AT-SPI. The program's standard error is kept and
# passed on; a warning of Qt's accessibility bridge in it fails the run. Run it on an X display
# of its own inside a private session bus:
#   with_display.sh dbus-run-session -- atspi_run.sh PROGRAM SCRIPT.py [PROGRAM ARGUMENTS...]
set -uo pipefail
program=$1
script=$2
shift 2
here=$(dirname "$(readlink -f "$0")")
# The scripts share a module: no compiled copy of it is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1

errors=$(mktemp)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" "$@" \
    2>"$errors" &
pid=$!
trap 'kill "$pid" "$launcher" 2>/dev/null; rm -f "$errors"' EXIT

/usr/bin/python3 "$here/$script"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
cat "$errors" >&2
if grep -q 'qt\.accessibility' "$errors"; then
    echo "FAIL: Qt's accessibility bridge warned on standard error" >&2
    exit 1
fi
exit "$status"
