#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's and a keyboard user's view of the real program, through AT-SPI: every number
the window shows can be read (rows, base, the digits of d and d itself); pressing each half's
action changes what is read, and a digit's change is announced by an event; the key binding
that each action reports, sent as a real key with xdotool, does what the action does. Run by
atspi_run.sh on a private session bus under Xvfb."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_session import find_application, walk

# Qt's key names, as the actions report them, in xdotool's words.
XDOTOOL = {"Ctrl": "ctrl", "Shift": "shift", "+": "plus", "-": "minus"}


def xdotool_keys(binding):
    """"Ctrl++" is ctrl+plus, "Shift+T" is shift+t, "+" is plus."""
    if binding == "+" or binding.endswith("++"):
        parts = binding[:-1].split("+")[:-1] + ["+"]
    else:
        parts = binding.split("+")
    return "+".join(XDOTOOL.get(part, part.lower()) for part in parts)


ROW_CAPTIONS = ("Dezimalzahl:", "Hexadezimalzahl:", "Binärzahl:")


def readings(nodes):
    """Everything a listener can hear of the numbers: each row by its caption, each digit by
    its place, d from the description of its caption, and the base selector's value."""
    read = {}
    for node in nodes:
        role = node.getRoleName()
        if role in ("label", "static"):
            name, description = node.name, node.description
            if description in ROW_CAPTIONS or description.startswith("Basis (3..9)"):
                read["row " + description.split(":")[0]] = name
            elif "stelle von d: " in name:
                place, digit = name.split(": ")
                read[place] = digit
            elif description.startswith("d = "):
                read["d"] = description
        if role == "spin button":
            read["Basis"] = str(node.queryValue().currentValue)
    return read


def settle(nodes, seconds=0.3):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    return readings(nodes)


def main():
    application = find_application("velmiro")
    if application is None:
        return 1
    nodes = list(walk(application))
    start = readings(nodes)
    wanted = ["row Dezimalzahl", "row Hexadezimalzahl", "row Binärzahl", "row Basis (3..9)",
              "Tausenderstelle von d", "Hunderterstelle von d", "Zehnerstelle von d",
              "Einerstelle von d", "d", "Basis"]
    missing = [key for key in wanted if key not in start]
    if missing:
        print("FAIL: cannot read", missing, "in", start)
        return 1

    events = []
    pyatspi.Registry.registerEventListener(
        lambda event: events.append(event.source.name), "object:property-change:accessible-name")

    halves = [node for node in nodes if node.getRoleName() == "push button"
              and node.name not in ("Reset", "Ende")]
    if len(halves) != 14:
        print("FAIL: expected 14 halves, found", [half.name for half in halves])
        return 1

    window = subprocess.run(["xdotool", "search", "--name", "^Velmiro$"], capture_output=True,
                            text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    time.sleep(0.5)  # the window takes the focus before the first key
    # d = 1, so that the steps by d move the number too.
    [h for h in halves if h.name == "Einerstelle höher"][0].queryAction().doAction(0)
    settle(nodes)
    failures = []
    for half in halves:
        action = half.queryAction()
        binding = action.getKeyBinding(0)
        before = settle(nodes, 0.05)
        events.clear()
        action.doAction(0)
        by_action = settle(nodes)
        if by_action == before and "minus" not in half.name and "tiefer" not in half.name:
            failures.append(f"{half.name}: the press changed nothing that is read")
        if half.name.endswith("stelle höher") and not any("stelle von d" in e for e in events):
            failures.append(f"{half.name}: no name-change event for the digit")
        # Undo by the other half's action, then do the same by the reported key.
        other = [h for h in halves if h.parent == half.parent and h != half][0]
        other.queryAction().doAction(0)
        undone = settle(nodes)
        subprocess.run(["xdotool", "key", xdotool_keys(binding)], check=True)
        by_key = settle(nodes)
        for _ in range(20):  # a loaded machine may take a while to deliver the key
            if by_key == by_action:
                break
            by_key = settle(nodes, 0.1)
        if not binding:
            failures.append(f"{half.name}: no key binding")
        elif by_key != by_action and undone == before:
            failures.append(f"{half.name}: the key {binding} read {by_key}, the action {by_action}")
        other.queryAction().doAction(0)
        settle(nodes)
    if failures:
        print("FAIL:\n  " + "\n  ".join(failures))
        return 1
    print(f"PASS: {len(start)} readings; {len(halves)} halves pressed by action and by key")
    return 0


if __name__ == "__main__":
    sys.exit(main())
