// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// The window's layout is drawn for a font with the metrics of "MS Sans Serif" (Arial's). This
// maps that family to metric-compatible sans fonts found on Linux: Liberation Sans first.
void registerFontSubstitutions();

// Reads the system's font configuration on a worker thread of the lowest priority while the
// window is built, where the process may use more than one core: the first paint then finds it
// read. On one core it starts no thread. Join a joinable result before the application ends.
[[nodiscard]] std::thread readFontsAhead();
