#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program started with `--ueben --seed 7`, used as a screen reader user does: the
task is read through AT-SPI, the answer typed as real keys with xdotool, and the result heard
as the status line's changed name: "Richtig" for the right answer; for a wrong one the first
wrong digit, and after F1 the method's first step. Run by atspi_run.sh on a private session
bus."""

import re
import sys
import time

from atspi_session import (base_of, digits, find_application, listen_as_a_screen_reader,
                           wait_for, walk, xdotool)

TASK = re.compile(r"Aufgabe (\d+): (\S+) \(([^)]*)\) als (.*)$")
METHODS = ("Divisionsrestverfahren", "Horner-Schema", "Gruppieren")



def poll(application, found, seconds=10.0):
    """The first true result of found on the name of any node, once there is one."""
    def look():
        for node in walk(application):
            result = found(node.name or "")
            if result:
                return result
        return None

    return wait_for(look, seconds)


def read_task(application, number):
    match = poll(application,
                 lambda name: TASK.match(name) if name.startswith(f"Aufgabe {number}:") else None)
    if match is None:
        return None
    given, source, target = match.group(2), base_of(match.group(3)), base_of(match.group(4))
    return digits(int(given, source), target)


def type_keys(text):
    xdotool("type", "--delay", "60", text)


def key(name):
    xdotool("key", name)


def main():
    listen_as_a_screen_reader()
    application = find_application("velmiro")
    if application is None:
        return 1
    time.sleep(0.5)  # the window takes the focus before the first key
    right = read_task(application, 1)
    if right is None:
        print("FAIL: no task 1 was read")
        return 1
    type_keys(right)
    key("Return")
    heard = poll(application, lambda name: name if "Richtig" in name else None)
    if heard is None:
        print("FAIL: the right answer", right, "was not heard as right")
        return 1
    print("heard:", heard)

    key("Return")
    right = read_task(application, 2)
    if right is None:
        print("FAIL: no task 2 was read after Enter")
        return 1
    last = "0123456789ABCDEF".index(right[-1])
    wrong = right[:-1] + ("1" if last == 0 else "0")
    type_keys(wrong)
    key("Return")
    place = len(wrong)
    heard = poll(application,
                 lambda name: name if f"Die {place}. Ziffer von links stimmt nicht" in name else None)
    if heard is None:
        print("FAIL: the wrong answer", wrong, "did not name digit", place)
        return 1
    print("heard:", heard)
    key("F1")
    heard = poll(application, lambda name: name if name.startswith(METHODS) else None)
    if heard is None:
        print("FAIL: F1 gave no first step")
        return 1
    print("PASS: heard", heard)
    return 0


if __name__ == "__main__":
    sys.exit(main())
