#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the program's window on a headless Wayland compositor and presses "Ende": the window
is on the accessibility bus at its client size, a screenshot of the compositor shows its client
area at that size (found from its base row's band), and "Ende" is pressed by its accessible
action. Run by wayland_ende.sh in the compositor's runtime folder, on a private session bus."""

import glob
import os
import subprocess
import sys
import time

import pyatspi
from PIL import Image

from atspi_session import wait_for, walk

CLIENT = (769, 573)
WINDOW_GRAY = (0x80, 0x80, 0x80)
# The base row's band, fuchsia, spans the rows LBaseN and BaseN: left 64, top 32, 665 x 41.
BAND = (0xFF, 0x00, 0xFF)
BAND_BOX = (64, 32, 665, 41)




def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "velmiro":
            return child
    return None


def shown_window(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or window.name != "Velmiro":
            continue
        size = window.queryComponent().getSize()
        if window.getState().contains(pyatspi.STATE_SHOWING) and tuple(size) == CLIENT:
            return window
    return None


def screenshot():
    for old in glob.glob("wayland-screenshot-*.png"):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], check=False)
    shots = glob.glob("wayland-screenshot-*.png")
    return Image.open(shots[0]).convert("RGB") if shots else None


def client_on_screen():
    """The client area's top-left on the screen when the screenshot shows it whole at its size."""
    image = screenshot()
    if image is None:
        return None
    width, height = image.size
    pixels = image.load()
    band = [(x, y) for y in range(height) for x in range(width) if pixels[x, y] == BAND]
    if not band:
        return None
    left = min(x for x, _ in band)
    top = min(y for _, y in band)
    if (max(x for x, _ in band) - left + 1, max(y for _, y in band) - top + 1) != BAND_BOX[2:]:
        return None
    origin = (left - BAND_BOX[0], top - BAND_BOX[1])
    right = origin[0] + CLIENT[0] - 1
    bottom = origin[1] + CLIENT[1] - 1
    if min(origin) < 0 or right + 1 >= width or bottom + 1 >= height:
        return None
    # The window's gray reaches each corner of the client area and stops right outside it.
    inside = [origin, (right, origin[1]), (origin[0], bottom), (right, bottom)]
    outside = [(right + 1, origin[1] + 5), (origin[0] + 5, bottom + 1)]
    if all(pixels[p] == WINDOW_GRAY for p in inside) and all(
        pixels[p] != WINDOW_GRAY for p in outside
    ):
        return origin
    return None


def main():
    app = wait_for(application, 20, 0.2)
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus")
        return 1
    window = wait_for(lambda: shown_window(app), 10, 0.2)
    if window is None:
        sizes = [tuple(app.getChildAtIndex(i).queryComponent().getSize())
                 for i in range(app.childCount)]
        print(f"FAIL: no window 'Velmiro' showing at {CLIENT}; windows: {sizes}")
        return 1
    origin = wait_for(client_on_screen, 10, 0.2)
    if origin is None:
        print(f"FAIL: the compositor's screenshot shows no client area of {CLIENT}")
        return 1
    print(f"the compositor shows the client area of {CLIENT} at {origin}")

    ende = [node for node in walk(window) if node.name == "Ende"]
    if len(ende) != 1 or ende[0].getRoleName() != "push button":
        print("FAIL: no single push button 'Ende'")
        return 1
    action = ende[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
