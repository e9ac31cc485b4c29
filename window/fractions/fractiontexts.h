// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/signed_numbers.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdint>

namespace engine {
struct FractionRead;                     // fractions.h, which moc does not read
struct FixedFormat;                      // fixed_point.h
enum class FloatFormatId : std::uint8_t; // float_formats.h
} // namespace engine

// The words of the fractions view: a typed fraction into a base by the multiplication method
// (its integer part by the division method), its period, the cut after k places with the exact
// error; and a fraction typed in a base back to its value as a sum of negative powers. Each
// result is written line by line, with the characters to overline (the periods), and said in
// words; a text that cannot be read is refused with the reason.
struct FractionShown {
    struct Range {
        qsizetype start;
        qsizetype length;
    };
    QString written;
    QList<Range> overlined; // in `written`
    QString spoken;
    QString refusal; // not empty: nothing was worked out, and this says why
    bool refused() const { return !refusal.isEmpty(); }
    // The way to a fixed-point pattern or a float: the pattern that becomes the window's number
    // (-1 for none), and what is shown and heard when it does.
    std::int32_t pattern = -1;
    QString adopted;
    QString adoptedSpoken;
};

// The formats the ways to a pattern take: a Qm.n format at 8, 16 or 24 bits and a float format,
// as the window keeps them for the worked methods (in plain fields: moc reads neither
// fixed_point.h nor float_formats.h).
struct PointFormats {
    engine::SignedWidth width = engine::SignedWidth::Bits8;
    std::uint8_t fractionBits = 4;
    bool twosComplement = false;
    engine::FloatFormatId format = static_cast<engine::FloatFormatId>(2); // 1-3-4
    friend bool operator==(const PointFormats &, const PointFormats &) = default;
};

class FractionTexts {
    Q_DECLARE_TR_FUNCTIONS(FractionTexts)

public:
    // "0,1", "1/3", "-2,5" read as a decimal fraction, written in `base` (2 .. 16), cut after
    // `places` (1 .. MaxPlaces).
    static FractionShown toBase(const QString &input, int base, int places);
    // "0,101" read in `base`, its value as a sum of negative powers.
    static FractionShown fromBase(const QString &input, int base);
    // "0,1" read as a decimal fraction, to its nearest pattern of the Qm.n format: x · 2^n
    // rounded, ties to the even k, the pattern and its value with the rounding error; refused
    // outside the format's range, which the refusal gives.
    static FractionShown toFixed(const QString &input, const engine::FixedFormat &format);
    // The same to its nearest float of the format: to binary with the period, normalised,
    // rounded (ties to the even mantissa), packed, with the rounding error; overflow to ∞ and
    // underflow to a subnormal number or zero named, refused beyond the range of a format
    // without ∞.
    static FractionShown toFloat(const QString &input, engine::FloatFormatId format);
    // The name of a Qm.n format as the view writes and says it: "Q4.4 ohne Vorzeichen".
    static QString fixedName(const engine::FixedFormat &format);
    static QString fixedNameSpoken(const engine::FixedFormat &format);
    // Why a text was not read: the engine's code with the offending character.
    static QString refusal(const engine::FractionRead &read, const QString &input);
    // The steps as plain text for paper and for a view that draws no bar: each period in
    // parentheses, "0,(110)", with the "…" of one cut short inside them.
    static QString periodsInParentheses(const FractionShown &shown);
};
