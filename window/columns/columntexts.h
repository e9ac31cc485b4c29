// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flags.h"
#include "engine/long_arithmetic.h"
#include "engine/ripple_adder.h"
#include "engine/written_columns.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// What the view's list offers: the written operations, in the engine's order, then long
// multiplication and division (long_arithmetic.h), which set no flags, and one's-complement
// addition (sign_codes.h), which the list offers after the two's complement subtraction.
enum class ColumnOp : std::uint8_t {
    Add,
    Subtract,
    ComplementSubtract,
    And,
    Or,
    Xor,
    Not,
    ShiftLeft,
    ShiftRight,
    Multiply,
    Divide,
    OnesComplementAdd,
};
constexpr ColumnOp columnOp(engine::WrittenOp op) { return static_cast<ColumnOp>(op); }
// The written operation, or none for the long ones and one's-complement addition.
constexpr std::optional<engine::WrittenOp> writtenOp(ColumnOp op) {
    if (op == ColumnOp::Multiply || op == ColumnOp::Divide || op == ColumnOp::OnesComplementAdd) {
        return std::nullopt;
    }
    return static_cast<engine::WrittenOp>(op);
}
static_assert(columnOp(engine::WrittenOp::ShiftRight) == ColumnOp::ShiftRight);

// A line of the board for long multiplication and division: its cells from the left, one
// character (a carry may take two) each, an empty cell blank, and after them a text (": 5 = 24
// Rest 3").
struct BoardLine {
    enum class Kind : std::uint8_t { Digits, Carries, Rule, Result };
    Kind kind = Kind::Digits;
    QStringList cells;
    QString tail;
};

// Written arithmetic (written_columns.h) as the window writes and speaks it: the operations'
// names, the digits as a row writes them (its group marks and leading zeros), and each column
// in words for a screen reader, from the units to the left.
class ColumnTexts {
    Q_DECLARE_TR_FUNCTIONS(ColumnTexts)

public:
    // clang-format off
    static constexpr std::array<ColumnOp, 12> Operations{
        ColumnOp::Add,        ColumnOp::Subtract,  ColumnOp::ComplementSubtract,
        ColumnOp::OnesComplementAdd,
        ColumnOp::And,        ColumnOp::Or,        ColumnOp::Xor,
        ColumnOp::Not,        ColumnOp::ShiftLeft, ColumnOp::ShiftRight,
        ColumnOp::Multiply,   ColumnOp::Divide};
    // clang-format on

    // The operation's name, as the chooser lists it ("Addition").
    static QString name(engine::WrittenOp op);
    static QString name(ColumnOp op);
    // Its sign on the board ("+", "−", "AND", "<<").
    static QString sign(engine::WrittenOp op);
    // After how many digits a row in this base writes a group mark (3 in decimal, 2 in
    // hexadecimal, 4 in binary), 0 for none.
    static int groupWidth(std::uint8_t base);
    // A number's digits as the row in `base` writes them, with `columns` digits at least.
    static QString rowDigits(std::int64_t value, std::uint8_t base, int columns);
    // A column's place in words: "Einerstelle", "8er-Stelle".
    static QString placeName(const engine::WrittenColumns &w, int column);
    static QString placeName(std::uint8_t base, int column);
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

    // Long multiplication: the board's lines (A, B, the partial products each shifted, the
    // carries of their sum, the product), and in words each partial product (in binary: shift
    // and add, with the running total), each column of the sum from the units, the outcome.
    static QList<BoardLine> board(const engine::LongMultiplication &m);
    static QStringList spokenLines(const engine::LongMultiplication &m);
    static QString summary(const engine::LongMultiplication &m);
    static QString spokenSummary(const engine::LongMultiplication &m);
    // Long division: the board's lines (A : B = quotient Rest remainder, then each step's
    // number in hand, the product taken off and the rule), and in words each step from the
    // first digit of the quotient, then the quotient and the remainder.
    static QList<BoardLine> board(const engine::LongDivision &d);
    static QStringList spokenLines(const engine::LongDivision &d);
    static QString summary(const engine::LongDivision &d);
    static QString spokenSummary(const engine::LongDivision &d);
    // Why a division by 0 has no result.
    static QString byZero();

    // The flags of the operation at their width, read as the eye and a screen reader take them:
    // a heading (and the low bits taken, where A or B has more), C, V, N and Z a line each
    // with why, then the unsigned and the signed reading. `a` and `b` are the operands as typed.
    static QStringList flagLines(const engine::ArithmeticFlags &f, std::int32_t a, std::int32_t b);
    // The ripple-carry adder that adds the low bits, in words: a heading, then each full adder
    // from column 0 in two lines, its inputs, sum, carry out and truth-table row, then its gates.
    static QStringList adderLines(const engine::RippleAdder &r);
    // The four flags in one line: "C = 1   V = 0   N = 0   Z = 0".
    static QString flagSummary(const engine::ArithmeticFlags &f);
    // The four flags for a screen reader, a pause between them: "C = 1, V = 0, N = 0, Z = 0".
    static QString spokenFlags(bool c, bool v, bool n, bool z);
    // One reading: "200 + 100 = 44 ohne Vorzeichen: Überlauf, C = 1".
    static QString reading(const engine::ArithmeticFlags &f, bool asSigned);
    // Which processor's rules the flags of bit operations and shifts follow, in two lines.
    static QStringList flagConvention();
};
