#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up, memory and idle figures of the real program against a bare Qt window.

Starts its own Xvfb, listens for MapNotify events on the root window with `xev`, and starts
the program and the bare window alternately (A B A B ...). For each start it takes the time
from exec to the window's MapNotify and the peak resident memory (VmHWM) once the window is
mapped; then it prints medians and the ratios program / bare window. With --idle it also
measures the CPU time the program uses over 10 s after its window is shown.

Usage: startup_bench.py PROGRAM BARE_WINDOW [--runs N] [--idle]
"""

import argparse
import os
import queue
import statistics
import subprocess
import sys
import threading
import time

SETTLE_SECONDS = 0.3  # after the map, before reading the peak memory


def start_display():
    for number in range(90, 140):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            display = f":{number}"
            server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return display, server
                time.sleep(0.02)
            server.kill()
    sys.exit("no free X display for Xvfb")


class MapListener:
    """Stamps every MapNotify line that `xev -root -event substructure` prints as it is read."""

    def __init__(self, env):
        self.events = queue.Queue()
        self.process = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.3)  # let xev select its events before anything maps

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("MapNotify"):
                self.events.put(time.monotonic())

    def drain(self):
        while not self.events.empty():
            self.events.get_nowait()

    def wait_map(self, timeout=10.0):
        return self.events.get(timeout=timeout)

    def stop(self):
        self.process.kill()


def read_status(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])  # kB
    return 0


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def one_start(program, env, listener, idle_seconds=0.0):
    listener.drain()
    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = listener.wait_map()
        time.sleep(SETTLE_SECONDS)
        peak_kib = read_status(process.pid, "VmHWM")
        idle = None
        if idle_seconds:
            before = cpu_ms(process.pid)
            time.sleep(idle_seconds)
            idle = cpu_ms(process.pid) - before
        return (mapped - started) * 1000.0, peak_kib / 1024.0, idle
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--idle", action="store_true", help="also measure 10 s of idle CPU time")
    args = parser.parse_args()

    display, server = start_display()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    listener = MapListener(env)
    try:
        one_start(args.program, env, listener)  # warm-up: page cache, font cache
        one_start(args.bare, env, listener)
        figures = {"program": [], "bare": []}
        for _ in range(args.runs):
            for name, path in (("program", args.program), ("bare", args.bare)):
                ms, mib, _ = one_start(path, env, listener)
                figures[name].append((ms, mib))
        medians = {name: (statistics.median(ms for ms, _ in runs), statistics.median(mib for _, mib in runs))
                   for name, runs in figures.items()}
        print(f"runs: {args.runs} of each, alternating, after one warm-up start each")
        for name in ("program", "bare"):
            ms, mib = medians[name]
            print(f"{name:8s} exec to mapped: median {ms:7.1f} ms   peak resident: median {mib:6.1f} MiB")
        print(f"ratio program / bare: start-up {medians['program'][0] / medians['bare'][0]:.2f}   "
              f"memory {medians['program'][1] - medians['bare'][1]:+.1f} MiB")
        if args.idle:
            _, _, idle = one_start(args.program, env, listener, idle_seconds=10.0)
            print(f"idle: {idle:.0f} ms of CPU time over 10 s with the window shown")
    finally:
        listener.stop()
        server.kill()


if __name__ == "__main__":
    main()
