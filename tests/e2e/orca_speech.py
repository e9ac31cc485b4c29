# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca said, read from its debug log, and keys sent as a user at the keyboard sends them.
Used by the drivers that orca_run.sh starts; run on its own with a log file it prints the
phrases of that log, one a line."""

import os
import re
import subprocess
import sys
import time

# Orca writes each phrase as "HH:MM:SS.micro - SPEECH OUTPUT: 'text'" followed by the voice, a
# dictionary or a list of them; key echo has the same form. A phrase can hold line breaks of the text it reads.
PHRASE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?[{\[]|[ \t]*$)", re.S | re.M)


def phrases_of(text):
    """Every phrase in a piece of Orca's debug log, in order, without the trailing blank that
    Orca puts after key names."""
    return [match.group(1).strip() for match in PHRASE.finditer(text)]


class Speech:
    """Orca's debug log as a list of phrases that grows while the program runs."""

    def __init__(self, path=None):
        self.path = path or os.environ["ORCA_LOG"]
        self.heard = 0  # phrases before this index were already taken by wait_for

    def phrases(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return phrases_of(log.read())

    def mark(self):
        """Everything said up to now counts as old: the next wait_for looks only after it."""
        self.heard = len(self.phrases())

    def wait_for(self, wanted, seconds=10.0, take=True):
        """The first new phrase that contains wanted (a string) or matches it (a compiled
        pattern), once Orca has said it; None after the time. Phrases up to the one found count
        as old afterwards, unless take is False."""
        deadline = time.monotonic() + seconds
        while True:
            said = self.phrases()
            for index in range(self.heard, len(said)):
                phrase = said[index]
                found = wanted.search(phrase) if isinstance(wanted, re.Pattern) else (
                    wanted in phrase)
                if found:
                    if take:
                        self.heard = index + 1
                    return phrase
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)

    def quiet(self, still=1.0, seconds=10.0):
        """Waits until Orca's log has not grown for `still` seconds (Orca is done with what the
        last key caused), at most `seconds`; returns the phrases said since the last mark."""
        deadline = time.monotonic() + seconds
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.path)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= still:
                break
            time.sleep(0.05)
        said = self.phrases()
        new = said[self.heard:]
        self.heard = len(said)
        return new


    def after_keys(self, echo, still=1.0, seconds=15.0):
        """The phrases since the last look, once Orca has echoed the last key sent (its key
        name, e.g. "return", "F1", "u": Orca has taken the key then, however busy the machine)
        and has then been quiet for `still` seconds."""
        self.wait_for(re.compile("^" + re.escape(echo) + "$"), seconds, take=False)
        return self.quiet(still, seconds)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def key(*names):
    """Real key presses (xdotool key names, e.g. Return, F1, KP_Enter, ctrl+a)."""
    xdotool("key", "--delay", "80", *names)


def type_text(text):
    xdotool("type", "--delay", "60", text)


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for phrase in phrases_of(log.read()):
            print(phrase)
