#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# The translation files are complete and up to date: every text has its translation (nothing
# unfinished, nothing left over from texts that are gone), and reading the sources again with
# lupdate changes nothing.
# Usage: check_ts.sh LUPDATE SOURCE_DIR SCRATCH_DIR TS_FILE...
set -euo pipefail
lupdate=$1 source_dir=$2 scratch=$3
shift 3
mkdir -p "$scratch"
status=0
for ts in "$@"; do
    name=$(basename "$ts")
    if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
        echo "$name: the entries above are unfinished or obsolete"
        status=1
    fi
    cp "$ts" "$scratch/$name"
    (cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete -source-language de \
        -target-language en controls window main.cpp -ts "$scratch/$name")
    if ! diff -u "$ts" "$scratch/$name"; then
        echo "$name: lupdate changes it (see above); run: cmake --build <dir> --target update_translations"
        status=1
    fi
done
exit "$status"
