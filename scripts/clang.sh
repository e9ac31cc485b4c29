#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the engine and its tests with Clang 14, warnings as errors, and runs those tests. Only
# the engine: it needs no Qt. The exhaustive tests (label slow), which the GCC and sanitizer
# builds run, are left out to keep CI's time; CLANG_ALL=1 runs them here too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/clang -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release \
    -DVELMIRO_ENGINE_ONLY=ON -DVELMIRO_WERROR=ON
cmake --build build/clang --parallel "$(nproc)"
filter=(-LE slow)
if [ "${CLANG_ALL:-0}" = 1 ]; then
    filter=()
fi
ctest --test-dir build/clang --output-on-failure --parallel "$(nproc)" "${filter[@]}"
