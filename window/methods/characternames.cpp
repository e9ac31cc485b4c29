// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/characternames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Gives the punctuation marks, symbols and blanks of Latin-1 a translated name, for use where the
// bare character would say too little. The visible ones stand in a table sorted by code point,
// which characterName searches by halving; the three that show nothing are kept apart in
// blankName. Both return an empty string for a character they do not know, so that a caller can
// try one after the other and then fall back on something else. No character is in both, so the
// order of the two calls does not change the result.
struct Named {
    // The search key: the table must ascend by it.
    char16_t character;
    // The German source text, a literal that is only marked for translation here. The table is
    // built at compile time, before a language is known, so the translation waits until the
    // lookup.
    const char *name;
};

// In the order of the code points.
constexpr std::array<Named, 64> Names{{
    {0x21, QT_TRANSLATE_NOOP("CharacterNames", "Ausrufezeichen")},
    {0x22, QT_TRANSLATE_NOOP("CharacterNames", "Anführungszeichen")},
    {0x23, QT_TRANSLATE_NOOP("CharacterNames", "Rautenzeichen")},
    {0x24, QT_TRANSLATE_NOOP("CharacterNames", "Dollarzeichen")},
    {0x25, QT_TRANSLATE_NOOP("CharacterNames", "Prozentzeichen")},
    {0x26, QT_TRANSLATE_NOOP("CharacterNames", "Und-Zeichen")},
    {0x27, QT_TRANSLATE_NOOP("CharacterNames", "Apostroph")},
    {0x28, QT_TRANSLATE_NOOP("CharacterNames", "runde Klammer auf")},
    {0x29, QT_TRANSLATE_NOOP("CharacterNames", "runde Klammer zu")},
    {0x2A, QT_TRANSLATE_NOOP("CharacterNames", "Stern")},
    {0x2B, QT_TRANSLATE_NOOP("CharacterNames", "Pluszeichen")},
    {0x2C, QT_TRANSLATE_NOOP("CharacterNames", "Komma")},
    {0x2D, QT_TRANSLATE_NOOP("CharacterNames", "Bindestrich")},
    {0x2E, QT_TRANSLATE_NOOP("CharacterNames", "Punkt")},
    {0x2F, QT_TRANSLATE_NOOP("CharacterNames", "Schrägstrich")},
    {0x3A, QT_TRANSLATE_NOOP("CharacterNames", "Doppelpunkt")},
    {0x3B, QT_TRANSLATE_NOOP("CharacterNames", "Semikolon")},
    {0x3C, QT_TRANSLATE_NOOP("CharacterNames", "Kleiner-als-Zeichen")},
    {0x3D, QT_TRANSLATE_NOOP("CharacterNames", "Gleichheitszeichen")},
    {0x3E, QT_TRANSLATE_NOOP("CharacterNames", "Größer-als-Zeichen")},
    {0x3F, QT_TRANSLATE_NOOP("CharacterNames", "Fragezeichen")},
    {0x40, QT_TRANSLATE_NOOP("CharacterNames", "At-Zeichen")},
    {0x5B, QT_TRANSLATE_NOOP("CharacterNames", "eckige Klammer auf")},
    {0x5C, QT_TRANSLATE_NOOP("CharacterNames", "umgekehrter Schrägstrich")},
    {0x5D, QT_TRANSLATE_NOOP("CharacterNames", "eckige Klammer zu")},
    {0x5E, QT_TRANSLATE_NOOP("CharacterNames", "Zirkumflex")},
    {0x5F, QT_TRANSLATE_NOOP("CharacterNames", "Unterstrich")},
    {0x60, QT_TRANSLATE_NOOP("CharacterNames", "Gravis")},
    {0x7B, QT_TRANSLATE_NOOP("CharacterNames", "geschweifte Klammer auf")},
    {0x7C, QT_TRANSLATE_NOOP("CharacterNames", "senkrechter Strich")},
    {0x7D, QT_TRANSLATE_NOOP("CharacterNames", "geschweifte Klammer zu")},
    {0x7E, QT_TRANSLATE_NOOP("CharacterNames", "Tilde")},
    {0xA1, QT_TRANSLATE_NOOP("CharacterNames", "umgekehrtes Ausrufezeichen")},
    {0xA2, QT_TRANSLATE_NOOP("CharacterNames", "Centzeichen")},
    {0xA3, QT_TRANSLATE_NOOP("CharacterNames", "Pfundzeichen")},
    {0xA4, QT_TRANSLATE_NOOP("CharacterNames", "Währungszeichen")},
    {0xA5, QT_TRANSLATE_NOOP("CharacterNames", "Yenzeichen")},
    {0xA6, QT_TRANSLATE_NOOP("CharacterNames", "unterbrochener Strich")},
    {0xA7, QT_TRANSLATE_NOOP("CharacterNames", "Paragrafenzeichen")},
    {0xA8, QT_TRANSLATE_NOOP("CharacterNames", "Trema")},
    {0xA9, QT_TRANSLATE_NOOP("CharacterNames", "Copyright-Zeichen")},
    {0xAA, QT_TRANSLATE_NOOP("CharacterNames", "weibliches Ordinalzeichen")},
    {0xAB, QT_TRANSLATE_NOOP("CharacterNames", "Guillemet links")},
    {0xAC, QT_TRANSLATE_NOOP("CharacterNames", "Negationszeichen")},
    {0xAE, QT_TRANSLATE_NOOP("CharacterNames", "Registered-Zeichen")},
    {0xAF, QT_TRANSLATE_NOOP("CharacterNames", "Makron")},
    {0xB0, QT_TRANSLATE_NOOP("CharacterNames", "Gradzeichen")},
    {0xB1, QT_TRANSLATE_NOOP("CharacterNames", "Plusminuszeichen")},
    {0xB2, QT_TRANSLATE_NOOP("CharacterNames", "hochgestellte Zwei")},
    {0xB3, QT_TRANSLATE_NOOP("CharacterNames", "hochgestellte Drei")},
    {0xB4, QT_TRANSLATE_NOOP("CharacterNames", "Akut")},
    {0xB5, QT_TRANSLATE_NOOP("CharacterNames", "Mikrozeichen")},
    {0xB6, QT_TRANSLATE_NOOP("CharacterNames", "Absatzzeichen")},
    {0xB7, QT_TRANSLATE_NOOP("CharacterNames", "Mittelpunkt")},
    {0xB8, QT_TRANSLATE_NOOP("CharacterNames", "Cedille")},
    {0xB9, QT_TRANSLATE_NOOP("CharacterNames", "hochgestellte Eins")},
    {0xBA, QT_TRANSLATE_NOOP("CharacterNames", "männliches Ordinalzeichen")},
    {0xBB, QT_TRANSLATE_NOOP("CharacterNames", "Guillemet rechts")},
    {0xBC, QT_TRANSLATE_NOOP("CharacterNames", "ein Viertel")},
    {0xBD, QT_TRANSLATE_NOOP("CharacterNames", "ein Halb")},
    {0xBE, QT_TRANSLATE_NOOP("CharacterNames", "drei Viertel")},
    {0xBF, QT_TRANSLATE_NOOP("CharacterNames", "umgekehrtes Fragezeichen")},
    {0xD7, QT_TRANSLATE_NOOP("CharacterNames", "Malzeichen")},
    {0xF7, QT_TRANSLATE_NOOP("CharacterNames", "Geteiltzeichen")},
}};
// Checked at compile time, as an entry out of order would make the search miss names without any
// error. It also catches an entry removed without lowering the 64: the array would then end in a
// zero entry, which breaks the order.
static_assert(std::is_sorted(Names.begin(), Names.end(),
                             [](const Named &a, const Named &b) {
                                 // Strictly less, so two neighbours with the same character still
                                 // pass; the search would then return the first of them.
                                 return a.character < b.character;
                             }),
              "the names are looked up by halving");

} // namespace

QString characterName(char16_t character) {
    // The first entry that is not below the character, which need not be the character itself: the
    // digit 0 (0x30) lands on the colon (0x3A), the next entry above the gap.
    const auto found =
        std::lower_bound(Names.begin(), Names.end(), character,
                         [](const Named &named, char16_t c) { return named.character < c; });
    // The end must be tested first, since it cannot be dereferenced: 0xFF lies above the last
    // entry, 0xF7, and comes out there. The second test turns away characters that fall into a
    // gap.
    if (found == Names.end() || found->character != character) {
        return {};
    }
    // The context must be the one the table's entries are marked with, or the translation is not
    // found and the German text comes back.
    return QCoreApplication::translate("CharacterNames", found->name);
}

// A switch is enough for three characters, and their texts stand directly in the translate calls,
// so they need no marking of their own.
QString blankName(char16_t character) {
    switch (character) {
    case 0x20:
        return QCoreApplication::translate("CharacterNames", "Leerzeichen");
    case 0xA0:
        return QCoreApplication::translate("CharacterNames", "geschütztes Leerzeichen");
    case 0xAD:
        return QCoreApplication::translate("CharacterNames", "weiches Trennzeichen");
    // Empty means "not a blank" and not "nameless": the exclamation mark ends here too, though
    // characterName knows it.
    default:
        return {};
    }
}
