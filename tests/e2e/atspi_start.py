#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program started with `--zahl #FF --basis 8` shows 255 in full from the start: the
rows read 255, F F, 1 1 1 1 1 1 1 1 and 3 7 7 through AT-SPI, in base 8. Run by atspi_run.sh."""

import sys

from atspi_session import find_application, wait_for, walk

EXPECTED = {
    "Dezimalzahl:": "255",
    "Hexadezimalzahl:": "F F",
    "Binärzahl:": "1 1 1 1 1 1 1 1",
    "Basis (3..9): 8": "3 7 7",
}


def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    def read():
        return {node.description: node.name for node in walk(application)
                if node.description in EXPECTED}

    if wait_for(lambda: read() == EXPECTED):
        print("PASS: the rows read", list(read().values()))
        return 0
    print("FAIL: the rows read", read())
    return 1


if __name__ == "__main__":
    sys.exit(main())
