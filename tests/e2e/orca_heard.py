#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind user hears where the window once said nothing or read out what is drawn: Enter
on a refused text in the entry box, B typed in written arithmetic, Tab into the column words,
the adder drawn by F5, and the worked method's lines read one by one. Each step's keys are sent
as real keys, and what Orca says afterwards is printed under the step's name. Run by
orca_run.sh with `--zahl 213 --basis 3` (written arithmetic then starts from 2 1 2 2 0 plus 1).

Each step names what must be heard after it and, where the window once read a drawn form,
what must not."""

import re
import sys

from atspi_session import find_application
from orca_speech import Speech, key, type_text

# (step, keys: xdotool key names, or "type:TEXT"; Orca's echo of the last key; what must be
# heard; what must not be heard, or None)
STEPS = [
    ("entry box opened by Ctrl+G", ["ctrl+g"], "g", re.compile(r"Zahl eingeben"), None),
    ("a plus sign refused by Enter", ["ctrl+a", "type:+5", "Return"], "return",
     re.compile(r"notification .*Vorzeichen"), None),
    ("entry box closed by Esc", ["Escape"], "escape", re.compile(r"."), None),
    ("written arithmetic opened by F7", ["F7"], "F7", re.compile(r"Schriftlich rechnen"), None),
    # B is typed over the selected 1: heard once typing rests, with its result.
    ("B typed, then a rest", ["type:121"], "1",
     re.compile(r"notification 2 1 2 2 0 plus 1 2 1 gleich 2 2 1 1 1"), None),
    # Field, Übernehmen, the operation, the row, the flags' width, the adder's list: then the
    # column words, from the units.
    ("Tab into the column words", ["Tab", "Tab", "Tab", "Tab", "Tab", "Tab"], "tab",
     re.compile(r"^Einerstelle: "), re.compile(r"^Ergebnis:")),
    # The adder drawn: heard as what it is with the task, now an addition in the binary row.
    ("the adder drawn by F5", ["F5"], "F5",
     re.compile(r"notification Addierwerk mit 8 Volladdierern: .* plus .* gleich"), None),
    ("written arithmetic closed by Esc", ["Escape"], "escape", re.compile(r"."), None),
    # The binary row's division of 213, its last three lines: the remainders read upwards,
    # then the check in two lines.
    ("binary division opened by the third W", ["w", "w", "w"], "w", re.compile(r"Binärzahl"),
     None),
    ("its steps entered by F6", ["F6"], "F6", re.compile(r"^213 geteilt durch 2 gleich 106 Rest 1"),
     re.compile(r"↑")),
    ("the last line by Ctrl+End", ["ctrl+End"], "left control",
     re.compile(r"^plus 2 hoch 0 gleich 213"), re.compile(r"⁰")),
    ("the check's first line by Up", ["Up"], "up",
     re.compile(r"^Probe: 2 hoch 7 plus 2 hoch 6 plus 2 hoch 4 plus 2 hoch 2"),
     re.compile(r"[⁰¹²³⁴⁵⁶⁷⁸⁹]")),
    ("the bits read upwards by Up", ["Up"], "up", re.compile(r"^1 1 0 1 0 1 0 1$"),
     re.compile(r"1101'0101")),
    ("the view closed by Esc, focus back", ["Escape"], "escape", re.compile(r"check box"), None),
]


def press(keys):
    for name in keys:
        if name.startswith("type:"):
            type_text(name[len("type:"):])
        else:
            key(name)


def main():
    speech = Speech()
    if find_application("velmiro") is None:
        return 1
    speech.wait_for("Velmiro", 15.0)
    print("opening ->", speech.quiet(1.0))
    failures = []
    for step, keys, echo, wanted, unwanted in STEPS:
        press(keys)
        said = speech.after_keys(echo, still=1.5)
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
