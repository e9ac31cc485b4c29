#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Touched digits in the real program, with real keys and clicks from xdotool and the binary row
read through AT-SPI as a screen reader reads it: Strg+D three times puts the digit cursor into
the binary row, where a screen reader is told that the digit "Bit 0 von Binärzahl: 0" has the
focus; Left moves it to bit 1 (a new focus), Up sets that bit (a new name), Escape ends it.
Then two clicks on the rightmost binary digit, placed from the cursor's extents, give 1 and
0 again. Run by atspi_run.sh on a private session bus."""

import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_session import find_application, walk, xdotool
from atspi_session import wait_for as wait_until

heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name, event.detail1))
    except Exception:  # an object gone before its event was read
        pass


def pump(seconds):
    """Lets the events that have come in reach hear()."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(test, seconds=10.0):
    """As atspi_session.wait_for, letting the events in between."""
    return wait_until(lambda: pump(0.1) or test(), seconds, every=0)


def focused(name):
    return any(kind.startswith("object:state-changed:focused") and source == name and on == 1
               for kind, source, on in heard)


def renamed(name):
    return any(kind.startswith("object:property-change:accessible-name") and source == name
               for kind, source, _ in heard)


def hears_the_program(row):
    """Steps the number up until a step has shown in the binary row and an event has been
    heard, then back to 0: the window takes keys only once it has the focus, and the program
    sends only the events someone listens to and learns of a new listener a moment after it
    registers. False when five steps went unheard."""
    for _ in range(5):
        xdotool("key", "plus")
        if wait_for(lambda: heard and row.name != "0", 2.0):
            break
    else:
        return False
    while row.name != "0":
        name = row.name
        xdotool("key", "minus")
        if not wait_for(lambda: row.name != name):
            return False
    return True


def main():
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:value-changed", "object:text-changed"):
        pyatspi.Registry.registerEventListener(hear, kind)
    application = find_application("velmiro")
    if application is None:
        return 1
    row = [node for node in walk(application) if node.description == "Binärzahl:"][0]
    window = xdotool("search", "--name", "^Velmiro$").split()[0]
    xdotool("windowfocus", "--sync", window)
    if not hears_the_program(row):
        print("FAIL: steps of the number were not heard as new names of the binary row")
        return 1

    xdotool("key", "--delay", "100", "ctrl+d", "ctrl+d", "ctrl+d")
    if not wait_for(lambda: row.childCount == 1 and focused("Bit 0 von Binärzahl: 0")):
        print("FAIL: no focus on 'Bit 0 von Binärzahl: 0'; children", row.childCount,
              "heard", heard[-8:])
        return 1
    digit = row.getChildAtIndex(0)
    extents = digit.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width <= 0 or extents.height <= 0:
        print("FAIL: the digit has no extents:", extents)
        return 1

    xdotool("key", "Left")
    if not wait_for(lambda: focused("Bit 1 von Binärzahl: 0")):
        print("FAIL: Left did not move the focus to bit 1; heard", heard[-8:])
        return 1
    xdotool("key", "Up")
    if not wait_for(lambda: renamed("Bit 1 von Binärzahl: 1") and row.name == "1 0"):
        print("FAIL: Up did not set bit 1: the row reads", row.name, "heard", heard[-8:])
        return 1
    xdotool("key", "Escape")
    if not wait_for(lambda: row.childCount == 0):
        print("FAIL: Escape left the cursor in the row")
        return 1
    xdotool("key", "--delay", "100", "minus", "minus")
    if not wait_for(lambda: row.name == "0"):
        print("FAIL: the number did not go back to 0 but reads", row.name)
        return 1

    # The rightmost binary digit stays where the cursor showed it: the row is right-aligned.
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    for expected in ("1", "0"):
        xdotool("mousemove", str(x), str(y), "click", "1")
        if not wait_for(lambda: row.name == expected):
            print(f"FAIL: a click at {x},{y} gave {row.name}, expected {expected}")
            return 1
    print("PASS: the cursor's digit was heard as it moved and changed; two clicks on bit 0 "
          "gave 1 and 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
