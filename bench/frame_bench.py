#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""First frame, map, memory, idle and per-step figures of the program against a bare Qt window.

Starts its own Xvfb (no window manager) and runs each start through `xprobe`, which watches
the top-level window with the X Damage extension. The program and the bare window start
alternately (A B A B ...) after one warm-up start each; each round gives one ratio, and the
figures printed are medians of the same-round ratios.

The first damage and the first frame differ where a window paints more than once before it
rests. The bare window does so now and then: its default palette differs between active and
inactive, so when the window gets the focus after its first paint, it paints again, and its
first frame, the last of those paints, comes later. The program's palette is the same in both,
and the program paints once. On a loaded machine that second paint lengthens the floor and
hides part of the program's extra time in the first-frame ratio; the first damage has no such
tail, so both are shown. "repainted" counts the starts that painted more than once.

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

Usage: frame_bench.py XPROBE PROGRAM BARE_WINDOW [--runs N] [--idle] [--hold-runs N]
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
        probe(args.xprobe, env, program_check, [args.program])  # warm-up: page cache, font cache
        probe(args.xprobe, env, bare_check, [args.bare])
        rounds = []
        for _ in range(args.runs):
            rounds.append((probe(args.xprobe, env, program_check, [args.program]),
                           probe(args.xprobe, env, bare_check, [args.bare])))
        incomplete = sum(1 for a, b in rounds if not (a["complete"] and b["complete"]))
        print(f"first frame: {args.runs} rounds, alternating, after one warm-up start each; "
              f"incomplete first frames: {incomplete}")
        for index, name in ((0, "program"), (1, "bare")):
            runs = [pair[index] for pair in rounds]
            repainted = sum(1 for r in runs if r["frame_ms"] - r["first_ms"] > 2)
            print(f"  {name:8s} map {statistics.median(r['map_ms'] for r in runs):6.1f} ms   "
                  f"first damage {statistics.median(r['first_ms'] for r in runs):6.1f} ms   "
                  f"first frame {statistics.median(r['frame_ms'] for r in runs):6.1f} ms   "
                  f"paint gap {statistics.median(r['first_ms'] - r['map_ms'] for r in runs):5.1f} ms   "
                  f"repainted {repainted:2d}   "
                  f"peak resident {statistics.median(r['peak_kib'] for r in runs) / 1024:6.1f} MiB")
        for r in rounds:
            for run in r:
                run["gap_ms"] = max(run["first_ms"] - run["map_ms"], 0.01)
        print("  ratio program / bare (median, quartiles):")
        for key, label in (("map_ms", "map"), ("first_ms", "first damage"),
                           ("frame_ms", "first frame"), ("gap_ms", "paint gap")):
            ratios = sorted(a[key] / b[key] for a, b in rounds)
            print(f"    {label:13s} {median_ratio(rounds, key):.2f} "
                  f"({ratios[len(ratios) // 4]:.2f}..{ratios[3 * len(ratios) // 4]:.2f})")
        print(f"    memory        "
              f"{statistics.median((a['peak_kib'] - b['peak_kib']) / 1024 for a, b in rounds):+.1f} MiB")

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
