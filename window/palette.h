// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

// The window's own colours: the light palette that its fixed gray and its four bright bands are
// drawn for, with the window's gray behind everything. The window sets this palette instead of
// taking the desktop's, so that a dark theme cannot put white text on the bright bands or black
// arrows on dark buttons: the window looks the same under every theme.
QPalette windowPalette();

// The light "card" of a panel or box over the window (the practice panel, the entry box): the
// window's palette with a near-white face and black text.
QPalette cardPalette();
