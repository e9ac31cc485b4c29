#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program started with `--zahl 213 --basis 8`: the key W opens the division with
remainders of the base-8 row, and a screen reader reads its steps in words through AT-SPI (the
description of the steps' text): 213, 26 and 3 divided by 8, with the remainders 5, 2 and 3,
read upwards as 3 2 5. The key goes in as a real
key with xdotool. Run by atspi_run.sh on a private session bus."""

import re
import sys
import time

from atspi_session import find_application, walk, xdotool

STEP = re.compile(r"(\d+) geteilt durch 8 gleich (\d+) Rest (\d+)")
EXPECTED = [("213", "26", "5"), ("26", "3", "2"), ("3", "0", "3")]






def spoken_division(application):
    for node in walk(application):
        said = node.description or ""  # the announcer's name holds the first step only
        if STEP.search(said):
            return said
    return None


def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    time.sleep(0.5)  # the window takes the focus before the first key
    spoken = None
    deadline = time.monotonic() + 15
    while spoken is None and time.monotonic() < deadline:
        xdotool("key", "w")
        for _ in range(20):  # a loaded machine may take a while to deliver the key
            spoken = spoken_division(application)
            if spoken is not None:
                break
            time.sleep(0.1)
    if spoken is None:
        print("FAIL: no division was read after the key W")
        return 1
    steps = STEP.findall(spoken)
    if steps != EXPECTED:
        print("FAIL: the steps read", steps, "in", repr(spoken))
        return 1
    if not spoken.endswith("3 2 5"):
        print("FAIL: the remainders are not read upwards:", repr(spoken))
        return 1
    print("PASS:", spoken)
    return 0


if __name__ == "__main__":
    sys.exit(main())
