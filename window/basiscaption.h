// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The caption of the base row: its words, "Basis (3..9):", then six blanks and the base as a
// numeral. The blanks leave room for the base selector's arrows, which are drawn over the
// caption between the words and the numeral.
QString basisCaption(int base);
