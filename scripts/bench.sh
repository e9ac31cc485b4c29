#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs every benchmark: the number texts against a plain std::string version,
# map, first damage, first complete frame, memory, idle CPU and CPU per held step against a bare
# Qt window, and instructions per refresh. Start figures are only worth comparing at a low load
# (see bench/frame_bench.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with python3 valgrind libxdamage-dev libxtst-dev
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

echo "== number texts"
build/release/bench/display_texts_bench
echo "== map, first damage, first frame, memory, idle and held steps (load: $(cut -d' ' -f1 /proc/loadavg))"
python3 bench/frame_bench.py build/release/bench/xprobe build/release/velmiro \
    build/release/bench/bare_window --runs 20 --idle --hold-runs 5
echo "== instructions to the map and to the first flush"
bench/startup_cost.sh build/release/velmiro build/release/bench/bare_window
echo "== instructions per refresh"
bench/refresh_cost.sh build/release/bench/refresh_cost 1000
