#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""A practice sitting of characters and codes under Orca, in German or in English (by the
program's language): a code point heard with its character's name and answered as UTF-8 bytes,
a character heard by its name, its first step, and UTF-8 bytes heard a byte at a time and
answered as "u+…", typed with real keys (the U that otherwise ends practice). Run by
orca_run.sh with `--ueben --stufe 8 --seed 303`, whose first tasks are U+2211 to UTF-8, the
ASCII code of G and C3 8B to its code point."""

import os
import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key, type_text

ENGLISH = os.environ.get("LANGUAGE", "").startswith("en")


def words(german, english):
    return re.compile(english if ENGLISH else german)


# (step, keys or text, what must be heard after it)
SITTING = [
    ("the bytes typed, Enter", "TYPE:e2 88 91 Return", words(r"Richtig", r"Right")),
    ("a character by its name", "Return",
     words(r"Aufgabe 2: ASCII-Code von Großbuchstabe G",
           r"Task 2: the ASCII code of capital G")),
    ("a wrong code, Enter", "TYPE:1 Return", words(r"Falsch", r"Not quite")),
    ("the first step by F1", "F1",
     words(r"Großbuchstabe A hat den Code 65 \(hexadezimal 4 1\); von dort sind es 6 Plätze",
           r"capital A has the code 65 \(hexadecimal 4 1\); from there it is 6 places on")),
    ("the method by F1", "F1", words(r"Hilfe 2", r"Help 2")),
    ("the solution by F1", "F1", words(r"Lösung", r"Solution")),
    ("bytes a byte at a time", "Return",
     words(r"Aufgabe 3: UTF-8-Bytes C 3, 8 B, als Codepunkt",
           r"Task 3: the UTF-8 bytes C 3, 8 B, as a code point")),
    ("u+ typed, Enter", "TYPE:u+cb Return", words(r"Richtig", r"Right")),
    ("practice ended by U", "u", words(r"Üben beendet", r"Practice over|Practice ended")),
]
ECHO = {"Return": "return"}


def main():
    speech = Speech()
    if find_application("velmiro") is None:
        return 1
    # The first task, with its character's name, is heard with the answer line's focus.
    opening = speech.wait_for(
        words(r"Aufgabe 1: U plus 2 2 1 1, N-ARY SUMMATION, als UTF-8-Bytes",
              r"Task 1: U plus 2 2 1 1, N-ARY SUMMATION, as UTF-8 bytes"), 15.0)
    print("opening ->", opening)
    if opening is None:
        print("FAIL: the first task was not heard with its character's name:", speech.phrases())
        return 1
    speech.quiet(1.0)
    failures = []
    for step, keys, wanted in SITTING:
        if keys.startswith("TYPE:"):
            type_text(keys[len("TYPE:"):].rsplit(" Return", 1)[0])
            key("Return")
            last = "Return"
        else:
            key(*keys.split())
            last = keys.split()[-1]
        said = speech.after_keys(ECHO.get(last, last))
        print(f"{step} ->", said)
        if not any(wanted.search(phrase) for phrase in said):
            failures.append(f"not heard: {step} ({wanted.pattern})")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
