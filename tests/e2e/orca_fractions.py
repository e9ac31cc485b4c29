#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fractions under Orca, as a blind learner has them: F9 opens the view with the focus in its
input line, 1/3 is typed, Enter has the result said with its period in words; the way to a
float is chosen by keys and Ctrl+Return adopts its pattern, which is heard; Esc closes the view
and the focus is back on the control that had it. Run by orca_run.sh."""

import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key, type_text

# (step, action, Orca's echo of it, what must be heard after it)
STEPS = [
    ("opened by F9", lambda: key("F9"), "F9", re.compile(r"Bruch")),
    ("1/3 typed, Enter", lambda: (type_text("1/3"), key("Return")), "return",
     re.compile(r"Ergebnis null Komma null eins, Periode null eins, Länge 2")),
    # The way to a float (1-3-4, the window's format), back in the line, the pattern adopted:
    # 1/3 = 1,0101|0101… · 2⁻², rounded down, 0 001 0101.
    ("the way to a float by Tab and End", lambda: key("Tab", "End"), "tab",
     re.compile(r"Dezimalbruch als Gleitkommazahl")),
    ("adopted by Ctrl+Return", lambda: key("shift+Tab", "ctrl+Return"), "return",
     re.compile(r"Übernommen: das Muster hex eins fünf ist die Zahl des Fensters")),
    # The window starts with the focus on the first check box.
    ("closed by Esc, focus back", lambda: key("Escape"), "escape",
     re.compile(r"Dezimalzahl anzeigen check box")),
]


def main():
    speech = Speech()
    if find_application("velmiro") is None:
        return 1
    speech.wait_for("Velmiro", 15.0)
    print("opening ->", speech.quiet(1.0))
    failures = []
    for step, act, echo, wanted in STEPS:
        act()
        said = speech.after_keys(echo)
        print(f"{step} ->", said)
        if not any(wanted.search(phrase) for phrase in said):
            failures.append(f"not heard: {step} ({wanted.pattern})")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
