// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The spoken name of a punctuation mark or symbol of Latin-1 ("Komma", "Paragrafenzeichen"),
// which a screen reader may pass over or read as a pause when it stands alone; empty for a
// letter, a digit or a character outside Latin-1.
QString characterName(char16_t character);

// The name of a character that shows nothing of itself: the space, the no-break space and the
// soft hyphen; empty for any other.
QString blankName(char16_t character);
