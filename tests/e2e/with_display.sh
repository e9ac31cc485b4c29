#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X display of its own: starts Xvfb with -displayfd, exports DISPLAY, runs
# the command and stops the server when the command ends, fails or is interrupted, passing on
# the command's exit status. With -displayfd the server takes a free display number itself and
# writes it only once it accepts clients: no race for a number with another test's server, no
# wait for the display and no retry. With -noreset a client that connects and leaves (xdotool,
# the accessibility bus) does not reset the server under the next one.
#   with_display.sh [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENTS...]
# The screen is 1280x1024x24 unless given.
#
# A new end-to-end test on X, in tests/CMakeLists.txt inside if(XVFB AND XDOTOOL):
#   add_test(NAME NAME COMMAND ${WITH_DISPLAY} [--screen WxHxD] [${DBUS_RUN_SESSION} --]
#            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/SCRIPT $<TARGET_FILE:velmiro> ...)
#   set_tests_properties(NAME PROPERTIES TIMEOUT 60 LABELS e2e)
# No RESOURCE_LOCK: every test has its own server. The script takes DISPLAY as it finds it,
# starts what else it needs on the display itself (a window manager, a screen reader) and
# sources mapped_window.sh to wait for a window to show.
set -uo pipefail

screen=1280x1024x24
while [ $# -gt 0 ]; do
    case $1 in
    --screen)
        screen=$2
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: with_display.sh [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENTS...]" >&2
    exit 2
fi

scratch=$(mktemp -d)
server=""
command=""
# stop_server: TERM, then KILL if the server has not ended after five seconds.
stop_server() {
    kill "$server" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null
    wait "$server" 2>/dev/null
}
cleanup() {
    [ -n "$command" ] && kill "$command" 2>/dev/null
    [ -n "$server" ] && stop_server
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server writes its display number to the pipe once it takes connections; it closes the
# pipe without a number when it cannot start, which ends the read at once.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
number=""
read -r -t 30 number <"$scratch/display"
if ! [[ $number =~ ^[0-9]+$ ]]; then
    echo "FAIL: Xvfb did not start (no display number within 30 s); its log:"
    cat "$scratch/xvfb.log"
    exit 1
fi
export DISPLAY=:$number
unset WAYLAND_DISPLAY

# In the background, so that a signal to this script stops the command and the server at once;
# a server that ends before the command fails the run there and then, with its log.
"$@" &
command=$!
ended=""
wait -n -p ended "$command" "$server"
status=$?
if [ "$ended" != "$command" ]; then
    echo "FAIL: Xvfb on $DISPLAY ended (status $status) while the test ran; its log:"
    cat "$scratch/xvfb.log"
    server=""
    exit 1
fi
command=""
exit "$status"
