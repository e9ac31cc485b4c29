// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// The window's layout is drawn for a font with the metrics of "MS Sans Serif" (Arial's). This
// maps that family to metric-compatible sans fonts found on Linux: Liberation Sans first.
void registerFontSubstitutions();

// Reads the installed fonts on a worker thread while the window is built: the first paint
// would otherwise wait for it. Join the thread before the application object ends.
[[nodiscard]] std::thread readFontsAhead();
