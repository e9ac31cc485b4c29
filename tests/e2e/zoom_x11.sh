#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The zoom of the real program on an X display (run it under with_display.sh, with the screen size
# and QT_SCALE_FACTOR of the case).
#   zoom_x11.sh PROGRAM start    the window starts whole on the screen
#   zoom_x11.sh PROGRAM resize   a resize by a configure request scales the content (read from
#                                the window's pixels), and the zoom keys, as a German and a US
#                                keyboard send them, and Strg+wheel zoom while the step keys
#                                beside them do not
set -uo pipefail
program=$1
mode=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/mapped_window.sh"

QT_QPA_PLATFORM=xcb "$program" --zahl 213 &
pid=$!
trap 'kill "$pid" 2>/dev/null; setxkbmap us 2>/dev/null' EXIT

window=$(mapped_window '^Velmiro$')
if [ -z "$window" ]; then
    echo "FAIL: the window 'Velmiro' did not map"
    exit 1
fi

# geometry: "X Y WIDTH HEIGHT" of the window in the screen's pixels, once it has settled.
geometry() {
    xdotool getwindowgeometry --shell "$window" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}

# expect_size WIDTH HEIGHT WHAT: waits up to two seconds for the window to have that size.
failed=0
expect_size() {
    local size=""
    for _ in $(seq 40); do
        size=$(geometry | awk '{print $3 "x" $4}')
        [ "$size" = "$1x$2" ] && break
        sleep 0.05
    done
    if [ "$size" = "$1x$2" ]; then
        echo "ok: $3 -> $size"
    else
        echo "FAIL: $3 gave $size, expected $1x$2"
        failed=1
    fi
}

# The colour of a pixel of the window, as "R,G,B".
pixel() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

case "$mode" in
start)
    # The steps that follow the first show: until the geometry has rested for half a second.
    last=""
    for _ in $(seq 50); do
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
    read -r x y w h <<<"$last"
    read -r sw sh < <(xdotool getdisplaygeometry)
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]; then
        echo "PASS: the window ${w}x${h} at $x,$y stands whole on the screen of ${sw}x${sh}"
        exit 0
    fi
    echo "FAIL: the window ${w}x${h} at $x,$y reaches past the screen of ${sw}x${sh}"
    exit 1
    ;;
resize)
    # Twice the designed size: the decimal row (lime) then covers the rows 640 to 721 of the
    # window, where at the designed size it covers 320 to 360.
    xdotool windowsize "$window" 1538 1146
    expect_size 1538 1146 "configure request to 1538x1146"
    sleep 0.3
    inside=$(pixel 1400 700)
    above=$(pixel 1400 636)
    below=$(pixel 1400 725)
    if [ "$inside" = "0,255,0" ] && [ "$above" != "0,255,0" ] && [ "$below" != "0,255,0" ]; then
        echo "ok: the decimal row stands at twice its place and height"
    else
        echo "FAIL: at 1538x1146 the pixels read $above / $inside / $below around the decimal row"
        failed=1
    fi

    xdotool mousemove --window "$window" 5 5 click 1
    xdotool key ctrl+0
    expect_size 769 573 "Strg+0"
    setxkbmap de
    xdotool key ctrl+shift+plus
    expect_size 846 630 "Strg+Umschalt++ on a German keyboard"
    xdotool key ctrl+shift+minus
    expect_size 769 573 "Strg+Umschalt+- on a German keyboard"
    xdotool key ctrl+plus ctrl+minus
    expect_size 769 573 "Strg++ and Strg+- on a German keyboard: no zoom"
    setxkbmap us
    xdotool key ctrl+equal
    expect_size 846 630 "Strg+= on a US keyboard"
    xdotool key ctrl+underscore
    expect_size 769 573 "Strg+Umschalt+- on a US keyboard"
    xdotool key ctrl+plus ctrl+minus
    expect_size 769 573 "Strg++ and Strg+- on a US keyboard: no zoom"
    xdotool mousemove --window "$window" 300 500 keydown ctrl click 4 click 4 keyup ctrl
    expect_size 961 716 "Strg+wheel up two notches over the slider"
    xdotool keydown ctrl click 5 keyup ctrl
    expect_size 846 630 "Strg+wheel down a notch"
    [ "$failed" -eq 0 ] && echo "PASS: resize, zoom keys and wheel"
    exit "$failed"
    ;;
esac
echo "unknown mode $mode"
exit 2
