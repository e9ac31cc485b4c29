#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""A hold whose release never reaches the program: the left button goes down on "+1", the
window is unmapped (as a switch of the virtual desktop does), the button comes up, and the
window is mapped again. The number must stop where it was when the window went, and stay there.
Uses the real program under Xvfb with xdotool; reads the decimal row through AT-SPI. Run by
atspi_run.sh."""

import sys
import time

from atspi_session import find_application, walk, xdotool




def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    row = [node for node in walk(application) if node.description == "Dezimalzahl:"][0]
    window = xdotool("search", "--name", "^Velmiro$").split()[0]

    # The upper half of the "+/- 1 " step button: 80, 432 in the client area, 33 x 49.
    xdotool("mousemove", "--window", window, "96", "444")
    xdotool("mousedown", "1")
    time.sleep(0.8)  # a click's worth of repeats
    xdotool("windowunmap", "--sync", window)
    at_unmap = int(row.name)
    xdotool("mouseup", "1")
    time.sleep(0.5)
    xdotool("windowmap", "--sync", window)
    time.sleep(1.5)  # without the mend the number rose by 10 a second here
    after = int(row.name)
    if at_unmap < 2:
        print(f"FAIL: the hold did not repeat before the unmap ({at_unmap})")
        return 1
    if after != at_unmap:
        print(f"FAIL: the number went on from {at_unmap} to {after} after the window was unmapped")
        return 1
    print(f"PASS: the hold stopped at {at_unmap} when the window was unmapped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
