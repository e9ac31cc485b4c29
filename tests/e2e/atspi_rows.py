#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window the way a screen reader does, through AT-SPI: finds the four number rows by
their captions, presses the half "Zahl plus 1" through its accessible action, and expects the
rows to read 1. Run by atspi_run.sh on a private session
bus."""

import sys
import time

import pyatspi

ROWS = ("Dezimalzahl:", "Hexadezimalzahl:", "Binärzahl:", "Basis (3..9): 7")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_application(name, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def listen_as_a_screen_reader():
    """Registers for the change events a screen reader takes: Qt's bridge sends only events that
    someone listens to, and warns on standard error of one it cannot send."""
    for event in ("object:value-changed", "object:property-change", "object:text-changed"):
        pyatspi.Registry.registerEventListener(lambda _event: None, event)


def main():
    listen_as_a_screen_reader()
    application = find_application("velmiro")
    if application is None:
        print("FAIL: the program did not appear on the accessibility bus")
        return 1
    nodes = list(walk(application))
    rows = {node.description: node for node in nodes if node.description in ROWS}
    if len(rows) != len(ROWS):
        print(f"FAIL: found the rows {sorted(rows)} only")
        return 1
    if any(row.name != "0" for row in rows.values()):
        print("FAIL: the rows do not start at '0':", {d: r.name for d, r in rows.items()})
        return 1
    press = [node for node in nodes if node.name == "Zahl plus 1"]
    if len(press) != 1 or press[0].getRoleName() != "push button":
        print("FAIL: no single push button 'Zahl plus 1'")
        return 1
    action = press[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)

    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        shown = {description: row.name for description, row in rows.items()}
        if all(name == "1" for name in shown.values()):
            print("PASS: the four rows read", list(shown.values()))
            return 0
        time.sleep(0.1)
    print("FAIL: after the press the rows read", shown)
    return 1


if __name__ == "__main__":
    sys.exit(main())
