#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the arithmetic unit's parts say under Orca, in German or in English (by the program's
language), used by keys as a blind learner uses them. Which sitting is practised follows the
program's arguments, which orca_run.sh passes it:

- `--ueben --stufe 6 --seed 16 --zahl 200`: both readings of 149 − 182 (a wrong sign, then
  "223 -33"), the flags of 114 + 76 (one missing, then the three stages of help, the second
  with its bits spelled), U ends practice; then written arithmetic by F7, and each of its
  closed lists changed by an arrow key is heard with the task it makes: the operation, the row,
  the flags' width with the flags, the adder.
- `--ueben --schriftlich --stufe 2 --seed 14`: the long multiplication 1111 · 10 in binary
  with its partial products spelled, and the long division 9A8 : D in hexadecimal, its
  remainder typed wrong with the word for it, which is read back as a word, its steps in words.

Each step names what must be heard after it and, where the window once gave a drawn form or
nothing, what must not."""

import os
import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key, type_text

ENGLISH = os.environ.get("LANGUAGE", "").startswith("en")
DRAWN = re.compile(r"\d['\u2009]\d| : | = ")  # a bit group, a sign that only the eye reads


def words(german, english):
    return re.compile(english if ENGLISH else german)


# (step, keys: xdotool key names, or "type:TEXT"; Orca's echo of the last key, None for an arrow
# key, which Orca does not echo; what must be heard; what must not be heard, or None)
UNIT_SITTING = [
    ("both readings, the sign missing", ["type:223 33", "Return"], "return",
     words(r"Eingegeben: 2 2 3, 3 3\. Falsch: Die Ziffern der zweiten Zahl stimmen, ihr "
           r"Vorzeichen nicht",
           r"You typed: 2 2 3, 3 3\. Not quite: the digits of the second number are right, its "
           r"sign is not"), None),
    ("both readings right", ["ctrl+a", "type:223 -33", "Return"], "return",
     words(r"Eingegeben: 2 2 3, minus 3 3\. Richtig", r"You typed: 2 2 3, minus 3 3\. Right"),
     None),
    ("the flags' task, its answer's form apart", ["Return"], "return",
     words(r"Aufgabe 2: 0 1 1 1 0 0 1 0 plus 0 1 0 0 1 1 0 0 in 8 Bit: Welche Flags sind "
           r"gesetzt\? Antwort: die Buchstaben",
           r"Task 2: 0 1 1 1 0 0 1 0 plus 0 1 0 0 1 1 0 0 in 8 bits: which flags are set\? "
           r"Answer: the letters"), None),
    ("a flag missing", ["type:V", "Return"], "return",
     words(r"Falsch: Ein gesetztes Flag fehlt", r"Not quite: one flag that is set is missing"),
     None),
    ("the first step", ["F1"], "F1",
     words(r"Das Ergebnis in 8 Bit ist 1 0 1 1 1 1 1 0", r"the result in 8 bits is "
           r"1 0 1 1 1 1 1 0"), DRAWN),
    ("the second help, its bits spelled", ["F1"], "F1",
     words(r"Hilfe 2 von 3: Ergebnis 1 0 1 1 1 1 1 0, Übertrag in Bit 7: 1, aus Bit 7: 0",
           r"Help 2 of 3: result 1 0 1 1 1 1 1 0; carry into bit 7: 1, out of bit 7: 0"), DRAWN),
    ("the solution", ["F1"], "F1", words(r"Lösung: V, N\.", r"Solution: V, N\."), None),
    ("practice ended by U", ["u"], "u", words(r"Üben beendet", r"Practice (over|ended)"), None),
    # 200 is 404 in base 7, the row written arithmetic starts from.
    ("written arithmetic by F7", ["F7"], "F7",
     words(r"^4 0 4 plus 1 gleich 4 0 5", r"^4 0 4 plus 1 equals 4 0 5"), None),
    ("to the operation's list", ["Tab", "Tab"], "tab",
     words(r"^Addition combo box", r"^Addition combo box"), None),
    ("the operation by Down", ["Down"], None,
     words(r"notification Subtraktion: 4 0 4 minus 1 gleich 4 0 3",
           r"notification Subtraction: 4 0 4 minus 1 equals 4 0 3"), None),
    ("the row by Down twice", ["Tab", "Down", "Down"], None,
     words(r"notification Binärzahl: 1 1 0 0 1 0 0 0 minus 1 gleich 1 1 0 0 0 1 1 1",
           r"notification Binary: 1 1 0 0 1 0 0 0 minus 1 equals 1 1 0 0 0 1 1 1"), None),
    ("the flags' width by Down", ["Tab", "Down"], None,
     words(r"notification Flags in 16 Bit: 1 1 0 0 1 0 0 0 minus 1 gleich 1 1 0 0 0 1 1 1\. "
           r"C = 0, V = 0, N = 0, Z = 0",
           r"notification Flags in 16 bits: 1 1 0 0 1 0 0 0 minus 1 equals 1 1 0 0 0 1 1 1\. "
           r"C = 0, V = 0, N = 0, Z = 0"), None),
    ("the adder by Down", ["Tab", "Down"], None,
     words(r"notification Addierwerk mit 4 Volladdierern: 1 1 0 0 1 0 0 0 plus 1 gleich",
           r"notification Adder of 4 full adders: 1 1 0 0 1 0 0 0 plus 1 equals"), None),
    # The words end with the adder's: its last full adder's gates, the signs said.
    ("the words' last line by Ctrl+End", ["Tab", "ctrl+End"], "left control",
     words(r"^1 XOR 0 gleich 1, ", r"^1 XOR 0 equals 1, "), DRAWN),
    ("written arithmetic closed by Esc", ["Escape"], "escape", re.compile(r"."), None),
]
WRITTEN_SITTING = [
    ("the partial products, spelled", ["F1", "F1"], "F1",
     words(r"Hilfe 2 von 3: die Teilprodukte 0, 1 1 1 1 0\.",
           r"Help 2 of 3: the partial products 0, 1 1 1 1 0\."), DRAWN),
    ("the product typed", ["type:11110", "Return"], "return",
     words(r"Eingegeben: 1 1 1 1 0\. Richtig", r"You typed: 1 1 1 1 0\. Right"), None),
    ("the division's task, its answer's form apart", ["Return"], "return",
     words(r"Aufgabe 2: 9 A 8 geteilt durch D, als Hexadezimalzahl mit Rest\. Antwort: der "
           r"Quotient",
           r"Task 2: 9 A 8 divided by D, in hexadecimal with remainder\. Answer: the quotient"),
     None),
    ("the remainder wrong, its word said", ["type:" + ("BE r 1" if ENGLISH else "BE Rest 1"),
                                            "Return"], "return",
     words(r"Eingegeben: B E, Rest, 1\. Falsch: Der Quotient stimmt, der Rest nicht",
           r"You typed: B E, r, 1\. Not quite: the quotient is right, the remainder is not"),
     None),
    ("the division's steps in words", ["F1", "F1"], "F1",
     words(r"Hilfe 2 von 3: 9 A geteilt durch D gleich B Rest B; B 8 geteilt durch D gleich E "
           r"Rest 2\.",
           r"Help 2 of 3: 9 A divided by D equals B remainder B; B 8 divided by D equals E "
           r"remainder 2\."), DRAWN),
    ("the quotient and remainder typed",
     ["ctrl+a", "type:" + ("BE r 2" if ENGLISH else "BE Rest 2"), "Return"], "return",
     words(r"Richtig", r"Right"), None),
    ("practice ended by U", ["u"], "u", words(r"Üben beendet", r"Practice (over|ended)"), None),
]


def press(keys):
    for name in keys:
        if name.startswith("type:"):
            type_text(name[len("type:"):])
        else:
            key(name)


def program_arguments():
    with open(f"/proc/{os.environ['ORCA_APP_PID']}/cmdline", "rb") as line:
        return line.read().decode().split("\0")


def main():
    speech = Speech()
    if find_application("velmiro") is None:
        return 1
    written = "--schriftlich" in program_arguments()
    # The first task is heard with the answer line's focus: without it Orca or the harness is
    # at fault, and the steps below would pass for hearing nothing at all.
    opening = speech.wait_for(
        words(r"Aufgabe 1: 1 1 1 1 mal 1 0, als Binärzahl", r"Task 1: 1 1 1 1 times 1 0, in binary")
        if written else
        words(r"Aufgabe 1: 1 0 0 1 0 1 0 1 minus 1 0 1 1 0 1 1 0 in 8 Bit: ohne und mit "
              r"Vorzeichen\? Antwort: erst ohne",
              r"Task 1: 1 0 0 1 0 1 0 1 minus 1 0 1 1 0 1 1 0 in 8 bits: unsigned and signed\? "
              r"Answer: unsigned first"), 15.0)
    print("opening ->", opening)
    if opening is None:
        print("FAIL: the first task was not heard:", speech.phrases())
        return 1
    speech.quiet(1.0)
    failures = []
    for step, keys, echo, wanted, unwanted in WRITTEN_SITTING if written else UNIT_SITTING:
        press(keys)
        said = speech.after_keys(echo, still=1.5) if echo else speech.quiet(1.5)
        print(f"{step} ->", said)
        if not any(wanted.search(phrase) for phrase in said):
            failures.append(f"not heard: {step} ({wanted.pattern})")
        if unwanted and any(unwanted.search(phrase) for phrase in said):
            failures.append(f"heard as drawn: {step} ({unwanted.pattern})")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
