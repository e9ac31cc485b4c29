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

from atspi_session import find_application, walk, wait_for, xdotool


def stable_number(row, still=0.6, seconds=10.0):
    """The row's number once it has not changed for `still` seconds; None if it never settles."""
    deadline = time.monotonic() + seconds
    last, since = int(row.name), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = int(row.name)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            return last
    return None


def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    row = [node for node in walk(application) if node.description == "Dezimalzahl:"][0]
    window = xdotool("search", "--name", "^Velmiro$").split()[0]

    # The upper half of the "+/- 1 " step button: 80, 432 in the client area, 33 x 49.
    xdotool("mousemove", "--window", window, "96", "444")
    xdotool("mousedown", "1")
    # A hold's repeats: waited for, not slept for, as a loaded machine starts them late.
    if not wait_for(lambda: int(row.name) >= 2, seconds=15.0):
        xdotool("mouseup", "1")
        print(f"FAIL: the hold did not repeat ({row.name})")
        return 1
    xdotool("windowunmap", "--sync", window)
    # The program sees the unmap a moment after the X server does: the number it stops at is
    # the one that then holds still.
    at_unmap = stable_number(row)
    xdotool("mouseup", "1")
    time.sleep(0.5)
    xdotool("windowmap", "--sync", window)
    time.sleep(1.5)  # without the mend the number rose by 10 a second here
    after = int(row.name)
    if at_unmap is None:
        print(f"FAIL: the number went on rising after the window was unmapped ({row.name})")
        return 1
    if after != at_unmap:
        print(f"FAIL: the number went on from {at_unmap} to {after} after the window was unmapped")
        return 1
    print(f"PASS: the hold stopped at {at_unmap} when the window was unmapped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
