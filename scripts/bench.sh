#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs every benchmark: the number texts against a plain std::string version,
# start-up, memory and idle CPU against a bare Qt window, and instructions per refresh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with python3 x11-utils valgrind
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

echo "== number texts"
build/release/bench/display_texts_bench
echo "== start-up, memory and idle"
python3 bench/startup_bench.py build/release/velmiro build/release/bench/bare_window --runs 10 --idle
echo "== instructions per refresh"
bench/refresh_cost.sh build/release/bench/refresh_cost 1000
