# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every end-to-end script needs to use the real program as a screen reader and a user at
the keyboard do: the program on the accessibility bus, its tree, the change events, real keys
and clicks through xdotool, and waiting for something to happen without a fixed sleep."""

import subprocess
import time

import pyatspi


def walk(node):
    """The node and everything below it, depth first."""
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_application(name="velmiro", seconds=20.0):
    """The application of that name on the accessibility bus, once it has appeared there; None
    after the time, said as the test's failure."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    print("FAIL: the program did not appear on the accessibility bus")
    return None


def listen_as_a_screen_reader():
    """Registers for the change events a screen reader takes: Qt's bridge sends only events that
    someone listens to, and warns on standard error of one it cannot send."""
    for event in ("object:value-changed", "object:property-change", "object:text-changed"):
        pyatspi.Registry.registerEventListener(lambda _event: None, event)


def xdotool(*arguments):
    """Runs xdotool (a real key or click on the X display) and returns what it printed."""
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                          check=True).stdout


def wait_for(probe, seconds=10.0, every=0.1):
    """Calls probe until it returns something true or the time is up; returns its last result."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(every)


def base_of(system):
    """The base of a system as the window names it ("Zahl zur Basis 8" is 8)."""
    named = {"Dezimalzahl": 10, "Hexadezimalzahl": 16, "Binärzahl": 2}
    if system in named:
        return named[system]
    return int(system.rsplit(" ", 1)[1])


def digits(value, base):
    """A number's digits in a base, as the rows write them without padding."""
    out = ""
    while True:
        out = "0123456789ABCDEF"[value % base] + out
        value //= base
        if value == 0:
            return out
