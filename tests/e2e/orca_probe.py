#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses the keys of orca_probe (each sets off one way a Qt program can make itself heard)
under Orca and checks what Orca says against what docs/screen_reader.md tells: a newer Qt or
Orca that speaks where this one is silent, or the reverse, fails here first. Run by
orca_run.sh with ORCA_APP_TITLE=^Probe$."""

import os
import re
import sys

from orca_speech import Speech, key

SILENT = ()
# (what, keys, the phrases that must follow in this order; SILENT: nothing but the key's echo)
CASES = [
    ("name of the focused line changed", "F2", SILENT),
    ("description of the focused line changed", "F3", SILENT),
    ("notification shown", "F4", [r"^notification Meldung \d+\.$"]),
    ("notification shown again", "F4", [r"^notification Meldung \d+\.$"]),
    ("alert shown and QAccessible::Alert sent", "F5", SILENT),
    ("text inserted by the program", "F6", SILENT),
    ("name of a label changed", "F8", SILENT),
    ("tool tip shown, not after F1", "F9", SILENT),
    ("tool tip shown after F1", "F1", [r"^tool tip Hilfe \d+\.$"]),
    ("focus to another line", "F7", [r"^Andere Zeile text\.$"]),
    ("focus back", "F7", [r" text\.$"]),
    ("focus away and back in one pass", "F10", SILENT),
    ("line hidden, the window takes the focus", "F11", [r"^Probe\.$"]),
    ("back to the line: text changed, then focus", "F12", SILENT),
    ("line hidden again", "F11", [r"^Probe\.$"]),
    ("back to the line: focus, then text changed", "shift+F12", [r" text\.$", r"Fokus zuerst"]),
    ("notification, then the focus moves", "shift+F4",
     [r"^notification Vor dem Fokus \d+\.$", r"^Andere Zeile text\.$"]),
    ("Enter in the focused line", "Return", SILENT),
    ("keypad Enter: where am I", "KP_Enter", [r"^Andere Zeile text\.$"]),
    ("a dialog opened and activated", "shift+F2", [r"^Ansicht \d+ dialog", r"push button"]),
]
ECHO = re.compile(r"^(F\d+|left shift|left control|return)$")


def echo_of(keys):
    """What Orca says for the last key of an xdotool key chord."""
    last = keys.split("+")[-1]
    return {"Return": "return", "KP_Enter": "return"}.get(last, last)


def returns_received():
    with open(os.environ["ORCA_APP_ERRORS"], encoding="utf-8", errors="replace") as errors:
        return errors.read().count("probe: returnPressed")


def main():
    speech = Speech()
    if speech.wait_for("Antwort text.", 15.0) is None:
        print("FAIL: the focused line was not heard at the start:", speech.phrases())
        return 1
    speech.quiet(1.0)
    failures = []
    returns = {}
    for what, keys, wanted in CASES:
        key(keys)
        said = [phrase for phrase in speech.after_keys(echo_of(keys)) if not ECHO.match(phrase)]
        print(f"{keys:10} {what} -> {said}")
        if wanted is SILENT:
            if said:
                failures.append(f"{what}: heard {said}, expected nothing")
        else:
            rest = iter(said)
            if not all(any(re.search(pattern, phrase) for phrase in rest) for pattern in wanted):
                failures.append(f"{what}: heard {said}, expected {wanted}")
        if keys in ("Return", "KP_Enter"):
            returns[keys] = returns_received()
    # The main Enter reaches the program; the keypad's is Orca's, the program never sees it.
    if returns != {"Return": 1, "KP_Enter": 1}:
        failures.append(f"returnPressed counted after Return and KP_Enter: {returns}, "
                        "expected 1 and still 1")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
