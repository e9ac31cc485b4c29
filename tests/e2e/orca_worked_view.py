#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""The worked method under Orca, as a blind learner has it: W opens the division of the base-8
row at 213 and is heard with its title and first step, F6 takes the focus into its steps, Down
reads the next line in words, Esc closes it and the focus is back on the control that had it. Run by
orca_run.sh with `--zahl 213 --basis 8`."""

import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key

# (step, xdotool key, Orca's echo of it, what must be heard after it)
STEPS = [
    ("opened by W", "w", "w",
     re.compile(r"Divisionsrestverfahren – Zahl zur Basis 8: 213 geteilt durch 8")),
    # Each line in words: the division's colon, the check's raised exponents.
    ("steps entered by F6", "F6", "F6", re.compile(r"^213 geteilt durch 8 gleich 26 Rest 5")),
    ("next line by Down", "Down", "down", re.compile(r"^26 geteilt durch 8 gleich 3 Rest 2")),
    ("the check, the last line, by Ctrl+End", "ctrl+End", "left control",
     re.compile(r"^Probe: 3 mal 8 hoch 2 plus")),
    # The window starts with the focus on the first check box.
    ("closed by Esc, focus back", "Escape", "escape",
     re.compile(r"Dezimalzahl anzeigen check box")),
]


def main():
    speech = Speech()
    if find_application("velmiro") is None:
        return 1
    speech.wait_for("Velmiro", 15.0)
    print("opening ->", speech.quiet(1.0))
    failures = []
    for step, name, echo, wanted in STEPS:
        key(name)
        said = speech.after_keys(echo)
        print(f"{step} ->", said)
        if not any(wanted.search(phrase) for phrase in said):
            failures.append(f"not heard: {step} ({wanted.pattern})")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
