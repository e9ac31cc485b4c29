#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The views beside the rows under a real window manager (openbox, which frames every window with
# a title bar) on a virtual screen of a given size: the main window's frame and, after W, the
# view's frame stand wholly on the screen, also after Umschalt+W switched the method twice, while
# the main window stays active; F6 activates the view, and Esc there closes it, activates the main
# window again and puts it back where it was if it had moved aside. The binary row's two's
# complement and readings and written arithmetic (F7) stand whole on the screen too.
#   with_display.sh --screen WIDTHxHEIGHTx24 worked_view_openbox.sh PROGRAM window|fullscreen
#       [PROGRAM ARGUMENTS...]
# Starts openbox on the display it is given.
set -uo pipefail
program=$1
mode=$2
shift 2
here=$(dirname "$(readlink -f "$0")")
. "$here/mapped_window.sh"

scratch=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "$program" "$@" >"$scratch/program.log" 2>&1 &
pids+=($!)


# frame WINDOW: "X Y WIDTH HEIGHT" of the window's frame: its client area from xwininfo (xdotool
# counts a reparented window's offset twice) widened by the frame extents openbox reports.
frame() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}')
    IFS=, read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= //p' | tr -d ' ')
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# settled WINDOW: its frame once it has not changed for half a second (at most ten seconds).
settled() {
    local last="" now
    for _ in $(seq 20); do
        now=$(frame "$1")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
    echo "$last"
}

read -r sw sh < <(xdotool getdisplaygeometry)
failed=0
# on_screen WHAT "X Y W H": the frame lies wholly on the screen.
on_screen() {
    local x y w h
    read -r x y w h <<<"$2"
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]; then
        echo "ok: $1 ${w}x${h} at $x,$y on the screen of ${sw}x${sh}"
    else
        echo "FAIL: $1 ${w}x${h} at $x,$y reaches past the screen of ${sw}x${sh}"
        failed=1
    fi
}

window=$(mapped_window '^Velmiro$')
if [ -z "$window" ]; then
    echo "FAIL: the window 'Velmiro' did not map"
    cat "$scratch/program.log"
    exit 1
fi
start=$(settled "$window")
on_screen "the main window's frame" "$start"
xdotool windowactivate --sync "$window"
if [ "$mode" = fullscreen ]; then
    xdotool key F11
    start=$(settled "$window")
    read -r _ _ w h <<<"$start"
    [ "${w}x${h}" = "${sw}x${sh}" ] || { echo "FAIL: F11 gave ${w}x${h}"; failed=1; }
fi

xdotool key w
view=$(mapped_window '^Rechenweg')
if [ -z "$view" ]; then
    echo "FAIL: W showed no view"
    exit 1
fi
for step in "W" "Umschalt+W" "Umschalt+W again"; do
    [ "$step" = W ] || xdotool key shift+w
    sleep 0.2
    on_screen "after $step the view's frame" "$(settled "$view")"
    [ "$mode" = fullscreen ] || on_screen "after $step the main window's frame" "$(settled "$window")"
done

# active WINDOW: waits up to five seconds for the window manager to name it the active window.
active() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
if active "$window"; then
    echo "ok: the main window kept the activation while the view opened and changed"
else
    echo "FAIL: the view took the activation from the main window"
    failed=1
fi
xdotool key F6
if active "$view"; then
    echo "ok: F6 activated the view, to read its steps"
else
    echo "FAIL: F6 did not activate the view"
    failed=1
fi

xdotool key Escape
if active "$window"; then
    echo "ok: Esc in the view gave the activation back to the main window"
else
    echo "FAIL: after Esc in the view the main window is not active"
    failed=1
fi
back=$(settled "$window")
if [ "$back" = "$start" ]; then
    echo "ok: after Esc the main window stands where it started ($back)"
else
    echo "FAIL: after Esc the main window stands at $back, it started at $start"
    failed=1
fi
# The binary row's two's complement and readings, the tallest and widest of the views, and
# written arithmetic: each frame whole on the screen, its title bar too; the main window back
# where it started once they are closed.
# until_named NAME: Umschalt+W until the view's title names the method (at most seven times).
until_named() {
    for _ in $(seq 7); do
        xdotool getwindowname "$view" 2>/dev/null | grep -q "$1" && return 0
        xdotool key shift+w
        sleep 0.2
    done
    return 1
}
xdotool key w w w
for method in "Zweierkomplement" "Deutungen"; do
    if until_named "$method.*Binärzahl"; then
        on_screen "the binary row's $method, the view's frame" "$(settled "$view")"
    else
        echo "FAIL: Umschalt+W did not show the binary row's $method"
        failed=1
    fi
done
xdotool key Escape
xdotool key F7
columns=$(mapped_window '^Schriftlich')
if [ -z "$columns" ]; then
    echo "FAIL: F7 showed no view"
    failed=1
else
    on_screen "written arithmetic's frame" "$(settled "$columns")"
    [ "$mode" = fullscreen ] || on_screen "beside it the main window's frame" "$(settled "$window")"
    xdotool key Escape
fi
back=$(settled "$window")
if [ "$back" = "$start" ]; then
    echo "ok: after the views closed the main window stands where it started ($back)"
else
    echo "FAIL: after the views closed the main window stands at $back, it started at $start"
    failed=1
fi
if [ "$failed" -eq 0 ]; then
    echo "PASS: the view and the main window stand whole on the screen"
else
    cat "$scratch/program.log"
fi
exit "$failed"
