// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/rational.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// The 24 bits read with a point, as the worked methods "Festkomma" and "Gleitkomma" write and
// speak them, and the exact numbers they show: fractions, decimals that end, powers of two.
// The decimal mark is the language's: a comma in German, a point in English.
class PointTexts {
    Q_DECLARE_TR_FUNCTIONS(PointTexts)

public:
    // "," in German, "." in English.
    static QString decimalMark();
    // A fraction as written ("−37/8", "11") and as said ("minus 37 durch 8").
    static QString fraction(engine::Rational value);
    static QString fractionSpoken(engine::Rational value);
    // The exact decimal of a fraction whose expansion ends within maxPlaces ("−4,625"); empty
    // where it does not end there.
    static QString decimal(engine::Rational value, int maxPlaces = 40);
    // A value m · 2^t exact: its decimal where it has at most 40 digits, else m · 2^t.
    static QString scaled(const engine::ScaledRational &value);
    // 2 raised to e, written with a raised exponent ("2⁻⁴") or said ("2 hoch minus 4").
    static QString power(int e);
    static QString powerSpoken(int e);
    // The format's name: "Half (IEEE 754, 1-5-10)", "Prüfungsformat 8 + 4".
    static QString formatName(engine::FloatFormatId format);

    static QString writtenFixed(std::int32_t zahl, engine::FixedFormat format);
    static QString spokenFixed(std::int32_t zahl, engine::FixedFormat format);
    static QString writtenFloat(std::int32_t zahl, engine::FloatFormatId format);
    static QString spokenFloat(std::int32_t zahl, engine::FloatFormatId format);
};
