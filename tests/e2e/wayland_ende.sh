#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program on Wayland: starts weston with its headless backend (drawing with the CPU
# renderer, so that a screenshot shows what a screen would), the accessibility bus and the
# program with Qt's Wayland platform, then lets wayland_ende.py check the window and press
# "Ende", and expects the program to end with status 0. Needs no display and no seat: run it
# inside a private session bus, as root or not:
#   dbus-run-session -- wayland_ende.sh PROGRAM
set -uo pipefail
program=$1
here=$(dirname "$(readlink -f "$0")")

# Wayland's sockets live in the runtime folder, which must be private to the user.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY
socket=velmiro-test

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
    --width=1280 --height=1024 --socket="$socket" >"$runtime/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi
export WAYLAND_DISPLAY=$socket

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" &
program_pid=$!

if ! (cd "$runtime" && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/wayland_ende.py"); then
    kill "$program_pid" 2>/dev/null
    echo "--- weston's log:"
    cat "$runtime/weston.log"
    exit 1
fi

for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        status=$?
        if [ "$status" -ne 0 ]; then
            echo "FAIL: the program ended with status $status"
            exit 1
        fi
        echo "PASS: on Wayland the window showed at its size and Ende ended the program with status 0"
        exit 0
    fi
    sleep 0.05
done
kill "$program_pid" 2>/dev/null
echo "FAIL: the program still runs 5 s after Ende was pressed"
exit 1
