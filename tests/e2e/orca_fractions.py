#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fractions under Orca, as a blind learner has them: F9 opens the view with the focus in its
input line, 1/3 is typed, Enter has the result said with its period in words, Esc closes it and
the focus is back on the control that had it. Run by orca_run.sh."""

import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key, type_text

# (step, action, Orca's echo of it, what must be heard after it)
STEPS = [
    ("opened by F9", lambda: key("F9"), "F9", re.compile(r"Bruch")),
    ("1/3 typed, Enter", lambda: (type_text("1/3"), key("Return")), "return",
     re.compile(r"Ergebnis null Komma null eins, Periode null eins, Länge 2")),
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
