#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The teacher's cover, as a screen reader finds it in the real program: W opens the worked
steps, whose announcement reads 213; A covers the rows in turn down to the decimal row. While
any row is covered no announcement is left in the tree and the slider tells no value; with the
decimal row covered no object names 213. Once A has uncovered every row the slider reads 213
again. Keys are sent with xdotool. Run by atspi_run.sh with --zahl 213 --basis 8."""

import sys

from atspi_session import find_application, listen_as_a_screen_reader, wait_for, walk, xdotool


def texts(node):
    """What a screen reader can read of an object: its name, its description and its text."""
    out = [node.name or "", node.description or ""]
    try:
        text = node.queryText()
        out.append(text.getText(0, text.characterCount))
    except NotImplementedError:
        pass
    return out


def telling(application, hidden):
    """The objects of the tree that tell the hidden text, with what they tell."""
    return [f"{node.getRoleName()}: {text}" for node in walk(application)
            for text in texts(node) if hidden in text]


def main():
    listen_as_a_screen_reader()
    application = find_application("velmiro")
    if application is None:
        return 1
    nodes = list(walk(application))
    row = [node for node in nodes if node.description == "Dezimalzahl:"][0]
    slider = [node for node in nodes if node.getRoleName() == "slider"][0]
    window = xdotool("search", "--name", "^Velmiro$").split()[0]
    xdotool("windowfocus", "--sync", window)
    if row.name != "213" or slider.queryValue().currentValue != 213:
        print(f"FAIL: the program did not start at 213 but {row.name}")
        return 1
    xdotool("key", "w")
    if not wait_for(lambda: any("213" in t for t in telling(application, "213")
                                if t.startswith("notification"))):
        print("FAIL: the worked steps' announcement does not read 213:",
              telling(application, "213"))
        return 1

    # Base 8, hexadecimal, binary, decimal: A covers each in turn. While any is covered, the
    # slider tells no value and no announcement stays; with the decimal row covered, no object
    # names 213.
    for covered in ("Basis (3..9): 8", "Hexadezimalzahl:", "Binärzahl:", "Dezimalzahl:"):
        xdotool("key", "a")

        def hidden():
            told = [t for t in telling(application, "213")
                    if covered == "Dezimalzahl:" or t.startswith("notification")]
            if slider.queryValue().currentValue == 213:
                told.append("slider: 213")
            return told

        if wait_for(lambda: not hidden(), seconds=5) is not True:
            print(f"FAIL: with the row {covered} covered the tree tells:", hidden())
            return 1
    xdotool("key", "a")
    if wait_for(lambda: slider.queryValue().currentValue == 213) is not True:
        print("FAIL: uncovered, the slider reads", slider.queryValue().currentValue)
        return 1
    print("PASS: covered rows are told nowhere in the tree; uncovered, the slider reads 213")
    return 0


if __name__ == "__main__":
    sys.exit(main())
