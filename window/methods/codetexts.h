// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The worked methods of characters and codes in words: the number as a code point with its
// UTF-8, UTF-16 and UTF-32 (unicode_codes.h), the 24 bits read as UTF-8, the parity bit and
// the Hamming code, and the Gray code (error_codes.h). The name and the general category of a
// code point come from ICU, called only while such a method is shown.
class CodeTexts {
    Q_DECLARE_TR_FUNCTIONS(CodeTexts)

public:
    // The Hamming code works on the low 4, 8, 11 or 16 data bits with the overall parity bit:
    // at 11 a word of 16 bits, the low 16 bits of the number as it is received. Another count
    // counts as the engine takes it (the next of them up).
    static constexpr std::uint8_t HammingDataBits = 11;
    static constexpr std::array<std::uint8_t, 4> HammingWidths{4, 8, 11, 16};

    static QString writtenCharacter(std::int32_t zahl);
    static QString spokenCharacter(std::int32_t zahl);
    static QString writtenUtf8Reading(std::int32_t zahl);
    static QString spokenUtf8Reading(std::int32_t zahl);
    static QString writtenParityHamming(std::int32_t zahl, std::uint8_t dataBits = HammingDataBits);
    static QString spokenParityHamming(std::int32_t zahl, std::uint8_t dataBits = HammingDataBits);
    // The Hamming part of the spoken steps alone.
    static QString spokenHamming(std::int32_t zahl, std::uint8_t dataBits);
    static QString writtenGray(std::int32_t zahl);
    static QString spokenGray(std::int32_t zahl);

    // "U+20AC": at least four hexadecimal digits.
    static QString codePointName(std::int32_t value);
    // ICU's name of a code point ("EURO SIGN"; "<control-0007>" where it has none).
    static QString unicodeName(std::int32_t value);
    // The general category in words with its short name: "Währungssymbol (Sc)".
    static QString category(std::int32_t value);
    // What a screen reader says for the character: our word where we have one
    // ("Eurozeichen"), else its Unicode name.
    static QString spokenName(std::int32_t value);

    // What the view draws large for the number read as a code point (or, for the UTF-8 reading,
    // the characters read): the characters, or nothing with the reason.
    struct Glyph {
        QString text; // empty: nothing to draw
        QString reason;
    };
    static Glyph characterGlyph(std::int32_t zahl);
    static Glyph utf8Glyph(std::int32_t zahl);

    // Whether the font, with the fallback fonts Qt takes for it, draws every character of text
    // with a glyph of its own (none with the empty box of a missing one), and the families that
    // draw them.
    struct GlyphCheck {
        bool drawable = false;
        QStringList families;
    };
    static GlyphCheck checkGlyphs(const QString &text, const QFont &font);
};
