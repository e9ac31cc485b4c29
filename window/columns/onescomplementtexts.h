// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/sign_codes.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One's-complement addition (sign_codes.h) as the window writes and speaks it: the W bits of
// A and B added in columns, the carry out of the top column added back into column 0 (the
// end-around carry, "Einerrücklauf"), the result read in one's complement, and the flags where
// they make sense for it.
class OnesComplementTexts {
    Q_DECLARE_TR_FUNCTIONS(OnesComplementTexts)

public:
    // A pattern's reading: "−2", and "−0" for the negative zero.
    static QString value(const engine::CodeReading &reading);
    // What a screen reader reads line by line: A and B with their readings (and the low bits
    // taken, where `a` or `b` has more), every column from the units, the end-around carry, the
    // result, then the flags and the reading. `a` and `b` are the operands as typed.
    static QStringList spokenLines(const engine::OnesComplementSum &s, std::int32_t a,
                                   std::int32_t b);
    // The task in one line: "1111'1110 + 1111'1110 = 1111'1101 (−1 + −1 = −2)".
    static QString summary(const engine::OnesComplementSum &s);
    // The same for a screen reader, the bits spelled.
    static QString spokenSummary(const engine::OnesComplementSum &s);
    // The end-around carry in one line: "Einerrücklauf: 1111'1100 plus 1 gleich 1111'1101".
    static QString endAround(const engine::OnesComplementSum &s);
    // The four flags in one line: "C = 1   V = 0   N = 1   Z = 0".
    static QString flagSummary(const engine::OnesComplementSum &s);
    // C, V, N and Z a line each with why, then the reading of the sum and the convention.
    static QStringList flagLines(const engine::OnesComplementSum &s);
    // "−1 + −1 = −2 im Einerkomplement: stimmt, V = 0".
    static QString reading(const engine::OnesComplementSum &s);
    // What the flags mean here, where no processor of today adds in one's complement.
    static QString convention();
};
