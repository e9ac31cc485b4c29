#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions per slider change and per click on the upper half of SpinButton1, counted by
# callgrind (deterministic, whatever else the machine is doing).
# Usage: refresh_cost.sh PATH/TO/refresh_cost [N]
set -euo pipefail
program=$1
count=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in slider click; do
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$mode.out" \
        "$program" "$mode" "$count" >/dev/null 2>"$work/$mode.log"
    total=$(awk '/^totals:/ {print $2}' "$work/$mode.out")
    echo "$mode: $((total / count)) instructions each ($count measured)"
done
