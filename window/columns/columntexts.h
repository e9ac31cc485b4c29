// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flags.h"
#include "engine/written_columns.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Written arithmetic (written_columns.h) as the window writes and speaks it: the operations'
// names, the digits as a row writes them (its group marks and leading zeros), and each column
// in words for a screen reader, from the units to the left.
class ColumnTexts {
    Q_DECLARE_TR_FUNCTIONS(ColumnTexts)

public:
    static constexpr std::array<engine::WrittenOp, engine::WrittenOpCount> Operations{
        engine::WrittenOp::Add, engine::WrittenOp::Subtract,  engine::WrittenOp::ComplementSubtract,
        engine::WrittenOp::And, engine::WrittenOp::Or,        engine::WrittenOp::Xor,
        engine::WrittenOp::Not, engine::WrittenOp::ShiftLeft, engine::WrittenOp::ShiftRight};

    // The operation's name, as the chooser lists it ("Addition").
    static QString name(engine::WrittenOp op);
    // Its sign on the board ("+", "−", "AND", "<<").
    static QString sign(engine::WrittenOp op);
    // After how many digits a row in this base writes a group mark (3 in decimal, 2 in
    // hexadecimal, 4 in binary), 0 for none.
    static int groupWidth(std::uint8_t base);
    // A number's digits as the row in `base` writes them, with `columns` digits at least.
    static QString rowDigits(std::int64_t value, std::uint8_t base, int columns);
    // A column's place in words: "Einerstelle", "8er-Stelle".
    static QString placeName(const engine::WrittenColumns &w, int column);
    // One column for a screen reader, a true equation as the board works it: "3er-Stelle: 2 plus
    // 2 gleich 4, das ist 11 zur Basis 3: schreibe 1, Übertrag 1", "Einerstelle: 12 minus 7
    // gleich 5 (1 geborgt)".
    static QString spokenColumn(const engine::WrittenColumns &w, int column);
    // The result, or why it is none of the window's numbers.
    static QString outcome(const engine::WrittenColumns &w);
    // What a screen reader reads line by line: the two's complement's steps where they are
    // taken, every column from the right, then the outcome.
    static QStringList spokenLines(const engine::WrittenColumns &w);
    // The task in one line: "1021 + 121 = 1212".
    static QString summary(const engine::WrittenColumns &w);
    // The same for a screen reader, the numbers spelled as the rows are: decimal whole, any
    // other base digit by digit ("1 0 2 1 minus 1 2 1 gleich 2 0 0").
    static QString spokenSummary(const engine::WrittenColumns &w);
    // A number of the board in `base`, spelled as the row in that base is.
    static QString spokenNumber(std::int64_t value, std::uint8_t base);

    // The flags of the operation at their width, read as the eye and a screen reader take them:
    // a heading (and the low bits taken, where A or B has more), C, V, N and Z a line each
    // with why, then the unsigned and the signed reading. `a` and `b` are the operands as typed.
    static QStringList flagLines(const engine::ArithmeticFlags &f, std::int32_t a, std::int32_t b);
    // The four flags in one line: "C = 1   V = 0   N = 0   Z = 0".
    static QString flagSummary(const engine::ArithmeticFlags &f);
    // One reading: "200 + 100 = 44 ohne Vorzeichen: Überlauf, C = 1".
    static QString reading(const engine::ArithmeticFlags &f, bool asSigned);
    // Which processor's rules the flags of bit operations and shifts follow, in two lines.
    static QStringList flagConvention();
};
