#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions that the program and the bare window execute from exec to the request that maps
# their window, and from there to the first frame they hand to the X server (the first flush
# of the backing store), counted by callgrind over all threads (deterministic, whatever else
# the machine is doing), side by side under a private Xvfb. The profiles are kept, for
# callgrind_annotate --inclusive=yes, in the folder given as the third argument.
# Usage: startup_cost.sh PROGRAM BARE_WINDOW [KEEP_FOLDER]
set -euo pipefail
program=$1
bare=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work"
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; [ -n "${3:-}" ] || rm -rf "$work"' EXIT
read -r -u "$display_fd" number
export DISPLAY=:$number
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

for name in program bare; do
    command=$program
    [ "$name" = bare ] && command=$bare
    rm -f "$work/$name".*
    valgrind --tool=callgrind --dump-before=xcb_map_window --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$work/$name.%p" "$command" >/dev/null 2>"$work/$name.log" &
    pid=$!
    # The first flush is dumped as part 2: the start is over.
    for _ in $(seq 600); do
        [ -e "$work/$name.$pid.2" ] && break
        sleep 0.1
    done
    kill -TERM "$pid"
    wait "$pid" || true
    before=$(awk '/^totals:/ {print $2}' "$work/$name.$pid.1")
    after=$(awk '/^totals:/ {print $2}' "$work/$name.$pid.2")
    printf '%-8s before the map %12d   map to first flush %12d   to first flush %12d\n' \
        "$name" "$before" "$after" $((before + after))
    eval "${name}_before=$before ${name}_total=$((before + after))"
done
awk -v a="$program_before" -v b="$bare_before" -v c="$program_total" -v d="$bare_total" \
    'BEGIN { printf "program - bare: %+.1f M before the map, %+.1f M to the first flush\n", (a - b) / 1e6, (c - d) / 1e6 }'
