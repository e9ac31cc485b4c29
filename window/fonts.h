// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's layout is drawn for a font with the metrics of "MS Sans Serif" (Arial's). This
// maps that family to metric-compatible sans fonts found on Linux: Liberation Sans first.
void registerFontSubstitutions();
