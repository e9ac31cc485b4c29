#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""First frame, map, memory, idle and per-step figures of the program against a bare Qt window.

Starts its own Xvfb (no window manager) and runs each start through `xprobe`, which watches
the top-level window with the X Damage extension. The program and the bare window start
alternately after one warm-up start each, every round beginning with the next window (A B,
B A, ...); each round gives one ratio, and the figures printed are medians of the same-round
ratios.

The first damage and the first frame agree closely: a window's first paint reaches the screen
as one or two full-window damages (the paint and, after a second Expose, a flush of the same
pixels), and the complete frame is the last of them; taken in the same rounds their ratios
differ by a few hundredths at most. What makes two benchmark runs disagree is the machine: a
start's own time is small beside the delays a busy scheduler adds to both windows alike, so on
a loaded machine the ratios crowd towards 1 and spread widely, and the program's extra
milliseconds vanish in the median. Compare runs at a low load, or run the bench, and with it
the X server and the probe, at real-time priority (chrt -f). "later damage" counts the starts
whose last damage came more than 2 ms after the first.

"late watch" counts the starts whose window was mapped before xprobe watched it, which happens
when the probe gets no CPU in time: the X server then reports the whole window as damaged at
once, though nothing was drawn. xprobe leaves that report out; counted as the first damage, it
would put a frame that is not there right at the map.

- map: exec to the window's MapNotify;
- first damage: exec to the first damage of the window after its map, the moment its first
  paint reaches the screen;
- first frame: exec to the last damage of the window before 300 ms of quiet, checked complete
  by its pixels (the four rows in their colours with their digits; the bare window's label);
- paint gap: map to first damage, the part of the start that the window's own work decides.
- peak resident memory (VmHWM) once the first frame is drawn;
- with --idle: CPU time over 10 idle seconds after the first frame;
- with --hold-runs N: the left button held for 10 s on the step button "+1", against the bare
  window (a focused slider and four labels at the rows' places) holding the Right key, with
  the key repeating at the step button's rhythm; CPU per repaint and the share of the window
  that one repaint covers.

With --before OLD_PROGRAM, an earlier build of the program joins each round (A B C, B C A, ...),
so that a change is measured against the same floor and in the same conditions.

Usage: frame_bench.py XPROBE PROGRAM BARE_WINDOW [--before OLD_PROGRAM] [--runs N] [--idle]
                      [--hold-runs N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

# The number rows: base N, hexadecimal, binary, decimal, each in its colour.
ROWS = ["336,32,393,41,ff00ff", "328,128,401,41,00ffff", "216,224,513,41,ffff00",
        "344,320,385,41,00ff00"]
BARE_INK = "0,0,200,573"
SPIN_UP = "96,444"  # the upper half of the step button "+1"


def start_display():
    """Starts Xvfb on a free display; returns once the server takes connections."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return f":{number}", server


def stop_display(server):
    server.terminate()  # not killed: it removes its socket and lock file as it ends
    server.wait()


def probe(xprobe, env, options, command):
    result = subprocess.run([xprobe, *options, "--", *command], env=env, capture_output=True,
                            text=True, timeout=60)
    figures = dict(item.split("=", 1) for item in result.stdout.split())
    if "error" in figures or result.returncode != 0:
        sys.exit(f"xprobe failed on {command[0]}: {result.stdout.strip()} {result.stderr.strip()}")
    return {key: float(value) for key, value in figures.items()}


def median_ratio(pairs, key):
    return statistics.median(a[key] / b[key] for a, b in pairs)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("xprobe")
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--before", help="an earlier build of the program, measured alongside")
    parser.add_argument("--idle", action="store_true", help="also measure 10 s of idle CPU time")
    parser.add_argument("--hold-runs", type=int, default=0, help="rounds of 10 s holds (0: none)")
    args = parser.parse_args()

    display, server = start_display()
    env = dict(os.environ, DISPLAY=display)
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY"):
        env.pop(name, None)
    program_check = [option for row in ROWS for option in ("--row", row)]
    bare_check = ["--ink", BARE_INK]
    try:
        programs = [("program", args.program)] + ([("before", args.before)] if args.before else [])
        for _, program in programs:  # warm-up: page cache, font cache
            probe(args.xprobe, env, program_check, [program])
        probe(args.xprobe, env, bare_check, [args.bare])
        rounds = []
        starts = [("program", program_check, args.program), ("bare", bare_check, args.bare)]
        if args.before:
            starts.append(("before", program_check, args.before))
        for index in range(args.runs):
            # Each round begins with another window: no window always follows the same one.
            order = starts[index % len(starts):] + starts[:index % len(starts)]
            measured = {name: probe(args.xprobe, env, check, [program])
                        for name, check, program in order}
            for run in measured.values():
                run["gap_ms"] = max(run["first_ms"] - run["map_ms"], 0.01)
            rounds.append(measured)
        names = [name for name, _ in programs] + ["bare"]
        incomplete = sum(1 for r in rounds for run in r.values() if not run["complete"])
        print(f"first frame: {args.runs} rounds, alternating, after one warm-up start each; "
              f"incomplete first frames: {incomplete}")
        for name in names:
            runs = [r[name] for r in rounds]
            later = sum(1 for run in runs if run["frame_ms"] - run["first_ms"] > 2)
            late = sum(1 for run in runs if run["late_watch"])
            print(f"  {name:8s} map {statistics.median(r['map_ms'] for r in runs):6.1f} ms   "
                  f"first damage {statistics.median(r['first_ms'] for r in runs):6.1f} ms   "
                  f"first frame {statistics.median(r['frame_ms'] for r in runs):6.1f} ms   "
                  f"paint gap {statistics.median(r['gap_ms'] for r in runs):5.1f} ms   "
                  f"later damage {later:2d}   late watch {late:2d}   "
                  f"peak resident {statistics.median(r['peak_kib'] for r in runs) / 1024:6.1f} MiB")
        for name, _ in programs:
            pairs = [(r[name], r["bare"]) for r in rounds]
            print(f"  ratio {name} / bare (median of the rounds' ratios, quartiles):")
            for key, label in (("map_ms", "map"), ("first_ms", "first damage"),
                               ("frame_ms", "first frame"), ("gap_ms", "paint gap")):
                ratios = sorted(a[key] / b[key] for a, b in pairs)
                print(f"    {label:13s} {median_ratio(pairs, key):.2f} "
                      f"({ratios[len(ratios) // 4]:.2f}..{ratios[3 * len(ratios) // 4]:.2f})")
            print(f"    memory        "
                  f"{statistics.median((a['peak_kib'] - b['peak_kib']) / 1024 for a, b in pairs):+.1f} MiB")

        if args.idle:
            idle = probe(args.xprobe, env, program_check + ["--idle", "10"], [args.program])
            print(f"idle: {idle['idle_cpu_ms']:.1f} ms of CPU time over 10 s with the window shown")

        if args.hold_runs:
            holds = []
            for _ in range(args.hold_runs):
                holds.append((probe(args.xprobe, env, program_check + ["--hold-button", SPIN_UP],
                                    [args.program]),
                              probe(args.xprobe, env, ["--hold-key", "Right"], [args.bare, "--rows"])))
            print(f"held 10 s: {args.hold_runs} rounds, alternating")
            for index, name in ((0, "program"), (1, "bare")):
                runs = [pair[index] for pair in holds]
                print(f"  {name:8s} repaints {statistics.median(r['repaints'] for r in runs):5.0f}   "
                      f"CPU per repaint {statistics.median(r['cpu_per_repaint_ms'] for r in runs):5.3f} ms   "
                      f"repaint covers {100 * statistics.median(r['repaint_share'] for r in runs):4.1f} % "
                      f"of the window")
            print(f"  ratio program / bare: CPU per step {median_ratio(holds, 'cpu_per_repaint_ms'):.2f}")
    finally:
        stop_display(server)


if __name__ == "__main__":
    main()
