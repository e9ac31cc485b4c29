#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions per slider change and per click on the upper half of SpinButton1, counted by
# callgrind (deterministic, whatever else the machine is doing), without and with the binary
# row's place values open, with its division with remainders, its two's complement (at 24 bits),
# its readings of the bits, its character (the code point with its encodings), its fixed point
# (Q12.12 in two's complement) and its floating point (the exam format 16 + 8, with both
# neighbours), the fractions view (a decimal made a float), the ASCII table and written arithmetic open (an
# addition with its flags, that addition with its ripple-carry adder drawn, one's-complement
# addition at 24 bits, long multiplication, long division, all in binary), side by side in one
# run.
# Usage: refresh_cost.sh PATH/TO/refresh_cost [N]
set -euo pipefail
program=$1
count=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
methods="placevalues division twoscomplement readings character fixedpoint floatingpoint fractions ascii"
methods+=" columns adder onescomplement multiplication longdivision"
for method in "" $methods; do
    for mode in slider click; do
        case $method in
            placevalues) with=" with the place values open" ;;
            division) with=" with the division open" ;;
            twoscomplement) with=" with the two's complement open" ;;
            readings) with=" with the readings open" ;;
            character) with=" with the character open" ;;
            fixedpoint) with=" with fixed point open" ;;
            floatingpoint) with=" with floating point open" ;;
            fractions) with=" with the fractions view open" ;;
            ascii) with=" with the ASCII table open" ;;
            columns) with=" with written arithmetic open" ;;
            adder) with=" with the adder drawn" ;;
            onescomplement) with=" with one's-complement addition open" ;;
            multiplication) with=" with long multiplication open" ;;
            longdivision) with=" with long division open" ;;
            *) with="" ;;
        esac
        line="$mode$with:"
        for zoom in 1 2; do
            name=$mode${method:+-$method}-$zoom
            valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$name.out" \
                "$program" "$mode" "$count" $method "zoom=$zoom" >/dev/null 2>"$work/$name.log"
            total=$(awk '/^totals:/ {print $2}' "$work/$name.out")
            line+=" $((total / count)) at zoom $zoom,"
        done
        echo "${line%,} instructions each ($count measured)"
    done
done
# The two views side by side with the events each change posts delivered after it, as between
# two changes a user makes: the work put off to the next turn of the event loop and the
# painting; the window alone for comparison.
for method in "" $methods; do
    for mode in slider click; do
        name=$mode-${method:-alone}-settled
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$name.out" \
            "$program" "$mode" "$count" $method zoom=1 settle >/dev/null 2>"$work/$name.log"
        total=$(awk '/^totals:/ {print $2}' "$work/$name.out")
        echo "$mode${method:+ with the $method open}, painted after each change:" \
            "$((total / count)) instructions each at zoom 1 ($count measured)"
    done
done
