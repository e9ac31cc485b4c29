#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
ctest --preset release --parallel "$(nproc)"
# The randomized window test's figures: seeds, actions and divergences.
grep -h 'divergences' build/release/Testing/Temporary/LastTest.log | sed 's/^.*seed/randomized test: seed/' || true
