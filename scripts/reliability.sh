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

# Memcheck: CTest runs each test labelled window (but the printed sheets' tests, which run under
# the address sanitizer above: the sheet's writes and renders many pages, the dialog's loads the
# system's print plugins, whose reports come from code already unloaded) under valgrind with the test's own
# environment, the memcheck preset's settings (a shorter randomized run, timing allowances for
# valgrind's pace) and the options and suppressions that CMakeLists.txt gives.
# valgrind's exit status fails a test with an error or a definite leak; and since CTest exits
# with 0 when a test with defects still passes, the defects it counted are summed up as well.
# (The dashboard mode -T reads its settings from the folder it runs in: hence --test-dir.)
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
rm -f build/release/Testing/*/DynamicAnalysis*.xml
status=0
ctest --preset memcheck --test-dir build/release -T memcheck --parallel "$(nproc)" || status=$?
results=(build/release/Testing/*/DynamicAnalysis.xml)
if [ ! -f "${results[0]}" ]; then
    echo "memcheck FAILED: CTest wrote no results"
    exit 1
fi
# Each test's defects stand as <Defect type="Memory Leak">2</Defect> in CTest's results.
defects=$(awk -F '[<>]' '/<Defect type=/ { sum += $3 } END { print sum + 0 }' "${results[0]}")
if [ "$status" -ne 0 ] || [ "$defects" -ne 0 ]; then
    echo "memcheck FAILED: $defects defect(s), ctest exit status $status" \
        "(valgrind's logs: build/release/Testing/Temporary/MemoryChecker.<test number>.log)"
    exit 1
fi
echo "memcheck clean"
