#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the engine's fuzz targets with Clang 14's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays each seed corpus in tests/fuzz/corpus, then fuzzes each
# target for FUZZ_SECONDS seconds (60 unless set; CI sets fewer). New inputs go to a scratch
# corpus in the build folder, never into the repository; a crash is kept there as crash-*.
# Usage: FUZZ_SECONDS=20 scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMIRO_ENGINE_ONLY=ON -DVELMIRO_SANITIZE=ON -DVELMIRO_FUZZ=ON -DVELMIRO_WERROR=ON
# The targets are those that tests/fuzz/CMakeLists.txt lists.
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets
mapfile -t targets <"$build/tests/fuzz/fuzz_targets.txt"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
    seeds=tests/fuzz/corpus/$target
    scratch=$build/corpus/$target
    mkdir -p "$scratch" "$build/artifacts"
    echo "== $target: the seed corpus"
    "$build/tests/fuzz/$target" -runs=0 "$seeds"
    echo "== $target: $seconds s"
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$scratch" "$seeds"
done
