#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every test in the AddressSanitizer + UndefinedBehaviorSanitizer build (halting on the
# first report), then the window tests under valgrind's memcheck: no definite leak, no error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with valgrind

cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --parallel "$(nproc)"

cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export VELMIRO_MODEL_ACTIONS=2000 # a shorter randomized run: memcheck is slow
export VELMIRO_TIMING_SLACK_MS=60000 # and so late that timing is not what it checks
failed=0
for test in build/release/tests/*_test; do
    log=build/release/memcheck-$(basename "$test").log
    if valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
        --error-exitcode=3 --num-callers=30 "$test" >"$log" 2>&1; then
        echo "memcheck clean: $(basename "$test")"
    else
        echo "memcheck FAILED: $(basename "$test") (see $log)"
        failed=1
    fi
done
exit "$failed"
