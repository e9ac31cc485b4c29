#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window the way a screen reader does, through AT-SPI: finds the four number rows by
their captions, presses the half "Zahl plus 1" through its accessible action, and expects the
rows to read 1. Run by atspi_run.sh on a private session
bus."""

import sys

from atspi_session import find_application, listen_as_a_screen_reader, wait_for, walk

ROWS = ("Dezimalzahl:", "Hexadezimalzahl:", "Binärzahl:", "Basis (3..9): 7")








def main():
    listen_as_a_screen_reader()
    application = find_application("velmiro")
    if application is None:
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

    def shown():
        return {description: row.name for description, row in rows.items()}

    if wait_for(lambda: all(name == "1" for name in shown().values())):
        print("PASS: the four rows read", list(shown().values()))
        return 0
    print("FAIL: after the press the rows read", shown())
    return 1


if __name__ == "__main__":
    sys.exit(main())
