#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""One practice sitting under Orca, as a blind learner has it: the first task answered right,
the second wrong once, help asked twice, Enter, then U ends practice. Each step's keys are sent
as real keys, and what Orca says afterwards is printed under the step's name. The tasks'
solutions are worked out from the task line read through AT-SPI, so that a task Orca does not
say can still be answered. Run by orca_run.sh with `--ueben --seed N`.

Each step names what a learner must hear after it. A step in NOT_HEARD_YET is one the program
does not yet make Orca say: there the run fails if the phrase is heard (the list is then to be
shortened), elsewhere it fails if the phrase is missing."""

import re
import sys

from atspi_session import base_of, digits, find_application, wait_for, walk
from orca_speech import Speech, key, type_text

TASK = re.compile(r"Aufgabe (\d+): (\S+) \(([^)]*)\) als (.*)$")

# (step, keys or text, what must be heard after it)
SITTING = [
    ("right answer, Enter", "RIGHT Return", re.compile(r"Richtig")),
    ("next task by Enter", "Return", re.compile(r"Aufgabe 2")),
    ("wrong answer, Enter", "WRONG Return", re.compile(r"Falsch")),
    ("first help by F1", "F1", re.compile(r"Hilfe 1|Divisionsrestverfahren|Horner-Schema|Gruppieren")),
    ("second help by F1", "F1", re.compile(r"Hilfe 2")),
    ("answer checked again by Enter", "Return", re.compile(r"Falsch")),
    ("practice ended by U", "u", re.compile(r"Üben beendet")),
]
# Orca's echo of a key, by xdotool's name of it.
ECHO = {"Return": "return"}
NOT_HEARD_YET = set()



def solution(application, number):
    """The answer to task `number`, from the task line in the window."""
    def look():
        for node in walk(application):
            match = TASK.match(node.name or "")
            if match and match.group(1) == str(number):
                return match
        return None

    match = wait_for(look, 10.0)
    if match is None:
        return None
    given, source, target = match.group(2), base_of(match.group(3)), base_of(match.group(4))
    return digits(int(given, source), target)


def main():
    speech = Speech()
    application = find_application("velmiro")
    if application is None:
        return 1
    # The first task is heard with the answer line's focus: without it Orca or the harness is
    # at fault, and the steps below would pass for hearing nothing at all.
    opening = speech.wait_for("Aufgabe 1", 15.0)
    print("opening ->", speech.phrases()[:speech.heard] + speech.quiet(1.0))
    if opening is None:
        print("FAIL: the first task was not heard:", speech.phrases())
        return 1
    task = 1
    right = solution(application, task)
    if right is None:
        print("FAIL: no task 1 in the window")
        return 1
    failures = []
    for step, keys, wanted in SITTING:
        for word in keys.split():
            if word == "RIGHT":
                type_text(right)
            elif word == "WRONG":
                last = "0123456789ABCDEF".index(right[-1])
                type_text(right[:-1] + ("1" if last == 0 else "0"))
            else:
                key(word)
        said = speech.after_keys(ECHO.get(keys.split()[-1], keys.split()[-1]))
        print(f"{step} ->", said)
        heard = any(wanted.search(phrase) for phrase in said)
        if step in NOT_HEARD_YET and heard:
            failures.append(f"now heard, take it out of NOT_HEARD_YET: {step}")
        elif step not in NOT_HEARD_YET and not heard:
            failures.append(f"not heard: {step} ({wanted.pattern})")
        if step == "next task by Enter":
            task = 2
            right = solution(application, task)
            if right is None:
                print("FAIL: no task 2 in the window")
                return 1
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
