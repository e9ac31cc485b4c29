#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The rows' menu by keys alone, in the real program: the Menu key opens it, and "Kopieren als
0xD5" in the hexadecimal row's submenu copies; "+" moves the number on; Umschalt+F10 opens it
again, and the same submenu's "Einfügen" brings the number back through the clipboard. Keys
are sent with xdotool, the decimal row read through AT-SPI. (A screen reader meets a menu by
its focus events: Qt lists no popup among the application's children.) Run by atspi_run.sh
with --zahl 213."""

import sys
import time

from atspi_session import find_application, wait_for, walk, xdotool





def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    row = [node for node in walk(application) if node.description == "Dezimalzahl:"][0]
    window = xdotool("search", "--name", "^Velmiro$").split()[0]
    xdotool("windowfocus", "--sync", window)
    if row.name != "213":
        print(f"FAIL: the program did not start at 213 but {row.name}")
        return 1

    # Hexadecimal is the second row: Down twice, Right into its submenu; "Kopieren als" is
    # its second entry.
    xdotool("key", "Menu")
    time.sleep(0.5)
    xdotool("key", "--delay", "150", "Down", "Down", "Right", "Down", "Return")
    time.sleep(0.5)
    xdotool("key", "plus")
    if wait_for(lambda: row.name == "214") is not True:
        print(f"FAIL: after the copy and + the number is {row.name}, expected 214")
        return 1
    xdotool("key", "shift+F10")
    time.sleep(0.5)
    # "Einfügen" is the third entry of the hexadecimal row's submenu.
    xdotool("key", "--delay", "150", "Down", "Down", "Right", "Down", "Down", "Return")
    if wait_for(lambda: row.name == "213") is not True:
        print(f"FAIL: pasting 0xD5 into the hexadecimal row gave {row.name}, expected 213")
        return 1
    print("PASS: the rows' menu by keys: copied 0xD5 and pasted it back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
