// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/columntexts.h"

#include "window/digittexts.h"
#include "window/numberrows.h"

using engine::WrittenColumn;
using engine::WrittenColumns;
using engine::WrittenOp;
using engine::WrittenOutcome;

namespace {

// Puts finished calculations into German words and rows of digits, for the eye and for a screen
// reader. The engine's result structs come in with digits, carries and flags already worked out,
// and each function picks and phrases them without keeping any state. Columns are counted from the
// right, so index i stands for the base to the power i, while board cells are counted from the
// left and are reached by width - 1 - i. The rowDigits() function is the shared base for numbers
// in running text; the boards place single digits in cells instead.
constexpr int Bits = 24;

} // namespace

QString ColumnTexts::name(WrittenOp op) {
    switch (op) {
    case WrittenOp::Add:
        return tr("Addition");
    case WrittenOp::Subtract:
        return tr("Subtraktion");
    case WrittenOp::ComplementSubtract:
        return tr("Subtraktion mit Zweierkomplement");
    case WrittenOp::And:
        return tr("UND (AND)");
    case WrittenOp::Or:
        return tr("ODER (OR)");
    case WrittenOp::Xor:
        return tr("Exklusiv-ODER (XOR)");
    case WrittenOp::Not:
        return tr("NICHT (NOT)");
    case WrittenOp::ShiftLeft:
        return tr("Verschieben nach links");
    case WrittenOp::ShiftRight:
        return tr("Verschieben nach rechts");
    }
    // Reached just for a value that is none of the cases above, as every case returns.
    return {};
}

QString ColumnTexts::name(ColumnOp op) {
    // Operations that also exist as a WrittenOp take their name from there, so the switch below
    // deals with the rest. Its default speaks of division, which means that a further ColumnOp
    // needs a case of its own.
    if (const std::optional<WrittenOp> written = writtenOp(op)) {
        return name(*written);
    }
    switch (op) {
    case ColumnOp::Multiply:
        return tr("Multiplikation");
    case ColumnOp::OnesComplementAdd:
        return tr("Addition im Einerkomplement");
    default:
        return tr("Division mit Rest");
    }
}

QString ColumnTexts::sign(WrittenOp op) {
    switch (op) {
    case WrittenOp::Add:
    // The complement way really adds in its columns, hence the plus. Where the whole task is
    // shown, summary() and reading() put a minus in its place.
    case WrittenOp::ComplementSubtract:
        return QStringLiteral("+");
    case WrittenOp::Subtract:
        return QStringLiteral("−");
    case WrittenOp::And:
        return QStringLiteral("AND");
    case WrittenOp::Or:
        return QStringLiteral("OR");
    case WrittenOp::Xor:
        return QStringLiteral("XOR");
    case WrittenOp::Not:
        return QStringLiteral("NOT");
    case WrittenOp::ShiftLeft:
        return QStringLiteral("<<");
    case WrittenOp::ShiftRight:
        return QStringLiteral(">>");
    }
    return {};
}

// How many digits stand between two separators: bits by fours, hex digits by pairs, decimals by
// threes. 0 means no grouping, and rowDigits() tests for it before it divides by the width.
int ColumnTexts::groupWidth(std::uint8_t base) {
    switch (base) {
    case 2:
        return 4;
    case 16:
        return 2;
    case 10:
        return 3;
    default:
        return 0;
    }
}

QString ColumnTexts::rowDigits(std::int64_t value, std::uint8_t base, int columns) {
    QString digits;
    const int group = groupWidth(base);
    // Runs until at least `columns` digits are written and the value is used up, so `columns` pads
    // with zeros but never cuts: 10 in base 2 with 8 columns gives "0000'1010", 5000 in base 10
    // with 0 columns gives "5'000". The value must not be negative, since the loop stops at
    // anything not above 0.
    for (int i = 0; i < columns || value > 0; ++i) {
        if (group != 0 && i != 0 && i % group == 0) {
            digits.prepend(QLatin1Char('\''));
        }
        digits.prepend(digitChar(static_cast<std::uint8_t>(value % base)));
        value /= base;
    }
    // With 0 columns the value 0 never enters the loop and would leave an empty text.
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString ColumnTexts::placeName(const WrittenColumns &w, int column) {
    return placeName(w.base, column);
}

QString ColumnTexts::placeName(std::uint8_t base, int column) {
    if (column == 0) {
        return tr("Einerstelle");
    }
    std::int64_t value = 1;
    // The place is named by its worth, the base multiplied `column` times: column 3 in base 2 is
    // 8, the "8er-Stelle".
    for (int i = 0; i < column; ++i) {
        value *= base;
    }
    return tr("%1er-Stelle").arg(signedDecimal(value));
}

QString ColumnTexts::spokenColumn(const WrittenColumns &w, int column) {
    const WrittenColumn &c = w.columns[static_cast<std::size_t>(column)];
    const QString place = placeName(w, column);
    const QString a = digitChar(c.a);
    const QString b = digitChar(c.b);
    const QString d = digitChar(c.digit);
    QString line;
    switch (w.op) {
    case WrittenOp::Add:
    case WrittenOp::ComplementSubtract:
    case WrittenOp::Subtract: {
        const bool add = w.op != WrittenOp::Subtract;
        // Past the last digit of both numbers nothing is left but the carry that comes in, so the
        // sentence names it alone.
        if (!c.hasA && !c.hasB) {
            return tr("%1: Übertrag %2 gleich %3").arg(place, digitChar(c.carryIn), d);
        }
        // Each sentence is a true equation, as the board works the column. An addition that
        // carries says its sum as a number, then in the base: its last digit is written, the
        // rest carried. A subtraction that borrows takes one of the next place: the top digit
        // with that 1 before it, in the base's digits ("12 minus 7" in decimal).
        const bool carries = add && c.carryOut != 0;
        const bool borrows = !add && c.carryOut != 0;
        // The borrowed 1 is put before the digit as text, not added as a number. In base 16 a 2
        // thus becomes "12", which is 18 in decimal but is the right way to write it in that base.
        const QString left = borrows ? digitChar(c.carryOut) + a : a;
        // Worked through in decimal: 7 plus 8 plus carry 1 says "gleich 16", then "schreibe 6,
        // Übertrag 1". In base 2, 1 plus 1 says "gleich 2", then "das ist 10 zur Basis 2". Without
        // a carry the sum is a single digit, so the digit itself will do.
        const QString equals = carries ? QString::number(c.a + c.b + c.carryIn) : d;
        if (c.carryIn != 0) {
            line = (add ? tr("%1: %2 plus %3 plus Übertrag %4 gleich %5")
                        : tr("%1: %2 minus %3 minus Übertrag %4 gleich %5"))
                       .arg(place, left, b, digitChar(c.carryIn), equals);
        } else {
            line = (add ? tr("%1: %2 plus %3 gleich %4") : tr("%1: %2 minus %3 gleich %4"))
                       .arg(place, left, b, equals);
        }
        if (carries) {
            const QString carry = digitChar(c.carryOut);
            line += w.base == 10 ? tr(": schreibe %1, Übertrag %2").arg(d, carry)
                                 : tr(", das ist %1 zur Basis %2: schreibe %3, Übertrag %4")
                                       .arg(carry + d, QString::number(w.base), d, carry);
        } else if (borrows) {
            line += tr(" (%1 geborgt)").arg(digitChar(c.carryOut));
        }
        return line;
    }
    case WrittenOp::And:
        return tr("%1: %2 UND %3 gleich %4").arg(place, a, b, d);
    case WrittenOp::Or:
        return tr("%1: %2 ODER %3 gleich %4").arg(place, a, b, d);
    case WrittenOp::Xor:
        return tr("%1: %2 Exklusiv-ODER %3 gleich %4").arg(place, a, b, d);
    case WrittenOp::Not:
        return tr("%1: NICHT %2 gleich %3").arg(place, a, d);
    case WrittenOp::ShiftLeft:
    case WrittenOp::ShiftRight:
        break;
    }
    // A shift: each place takes the digit from k places to its right (left), or a 0.
    const int from = w.op == WrittenOp::ShiftLeft ? column - w.b : column + w.b;
    // For a shift w.b is the number of places. Left by 3, column 10 takes its digit from 7, while
    // column 1 would need -2; right by 3, column 22 would need 25. Both of these lie outside the
    // 24 bits and are filled up.
    if (from < 0 || from >= Bits) {
        return tr("%1: %2, nachgeschoben").arg(place, d);
    }
    return tr("%1: %2 aus der %3").arg(place, d, placeName(w, from));
}

QString ColumnTexts::outcome(const WrittenColumns &w) {
    switch (w.outcome) {
    case WrittenOutcome::Overflow:
        // Quotes the exact result, not one cut to the range, and in decimal whatever the base, so
        // that it can be compared with the limit beside it.
        return tr("Überlauf: %1 ist größer als %2")
            .arg(signedDecimal(w.exact), signedDecimal(engine::MaxZahl));
    case WrittenOutcome::Negative:
        return tr("Negativ: %1 ist kleiner als 0").arg(signedDecimal(w.exact));
    case WrittenOutcome::Fits:
        break;
    }
    return tr("Ergebnis: %1 (dezimal %2)")
        .arg(rowDigits(w.exact, w.base, 0), signedDecimal(w.exact));
}

QStringList ColumnTexts::spokenLines(const WrittenColumns &w) {
    QStringList lines;
    const int bits = engine::BitCount(w.width);
    // The complement has to be explained before the columns, because their lower row is that
    // complement and not B. In 8 bits 5 is 0000'0101, inverted 1111'1010, plus 1 gives 1111'1011.
    if (w.op == WrittenOp::ComplementSubtract) {
        lines << tr("Zweierkomplement von %1 in %2 Bit:")
                     .arg(rowDigits(w.b, 2, bits), QString::number(bits));
        lines << tr("invertiert %1, plus 1 gleich %2")
                     .arg(rowDigits(w.complement.addend, 2, bits),
                          rowDigits(w.complement.sum, 2, bits));
    }
    for (int i = 0; i < w.count; ++i) {
        lines << spokenColumn(w, i);
    }
    // The carry out of the top tells the sign. In 8 bits 7 − 5 is 7 + 251 = 258: the 256 drops out
    // and 2 is left. 5 − 7 is 5 + 249 = 254: no carry, so the result is below 0.
    if (w.op == WrittenOp::ComplementSubtract) {
        lines << (w.droppedCarry != 0
                      ? tr("Der Übertrag 1 aus %1 Bit fällt weg").arg(bits)
                      : tr("Kein Übertrag aus %1 Bit: das Ergebnis ist negativ").arg(bits));
    }
    lines << outcome(w);
    return lines;
}

QString ColumnTexts::summary(const WrittenColumns &w) {
    const QString a = rowDigits(w.a, w.base, 0);
    if (w.op == WrittenOp::Not) {
        // The inverted number is cut to the range of a number and written in bits, though A keeps
        // its own base: the flipped digits can be seen in base 2 alone.
        return QStringLiteral("NOT %1 = %2").arg(a, rowDigits(w.exact & engine::MaxZahl, 2, 0));
    }
    // An operation without a second row has no B in the base's digits; its w.b is written as a
    // plain decimal number.
    const QString b = engine::HasSecondRow(w.op) ? rowDigits(w.b, w.base, 0) : QString::number(w.b);
    const QString sign =
        w.op == WrittenOp::ComplementSubtract ? QStringLiteral("−") : ColumnTexts::sign(w.op);
    // A result out of range is replaced by the sentence that says why, so the text after the
    // equals sign is not a number in every case.
    const QString result = w.fits() ? rowDigits(w.exact, w.base, 0) : outcome(w);
    return QStringLiteral("%1 %2 %3 = %4").arg(a, sign, b, result);
}

QString ColumnTexts::spokenNumber(std::int64_t value, std::uint8_t base) {
    const QString digits = rowDigits(value, base, 0);
    return base == 10 ? spokenDecimal(digits) : spokenDigits(digits);
}

QString ColumnTexts::spokenSummary(const WrittenColumns &w) {
    const QString a = spokenNumber(w.a, w.base);
    const QString result =
        w.fits() ? spokenNumber(w.exact & engine::MaxZahl, w.op == WrittenOp::Not ? 2 : w.base)
                 : outcome(w);
    // Two switches, because a number B is not wanted everywhere: NOT has none, and a shift says
    // its count as it is. These return here, and the others go on to have B spoken in the base.
    switch (w.op) {
    case WrittenOp::Not:
        return tr("NICHT %1 gleich %2").arg(a, result);
    case WrittenOp::ShiftLeft:
        return tr("%1 um %2 nach links verschoben gleich %3").arg(a).arg(w.b).arg(result);
    case WrittenOp::ShiftRight:
        return tr("%1 um %2 nach rechts verschoben gleich %3").arg(a).arg(w.b).arg(result);
    case WrittenOp::Add:
    case WrittenOp::Subtract:
    case WrittenOp::ComplementSubtract:
    case WrittenOp::And:
    case WrittenOp::Or:
    case WrittenOp::Xor:
        break;
    }
    const QString b = spokenNumber(w.b, w.base);
    switch (w.op) {
    case WrittenOp::Add:
        return tr("%1 plus %2 gleich %3").arg(a, b, result);
    case WrittenOp::And:
        return tr("%1 UND %2 gleich %3").arg(a, b, result);
    case WrittenOp::Or:
        return tr("%1 ODER %2 gleich %3").arg(a, b, result);
    case WrittenOp::Xor:
        return tr("%1 Exklusiv-ODER %2 gleich %3").arg(a, b, result);
    // What is left are the two subtractions. Both read "minus", because the summary tells the task
    // and not the way it is worked.
    default:
        break;
    }
    return tr("%1 minus %2 gleich %3").arg(a, b, result);
}

namespace {

QString bit(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

bool isShift(WrittenOp op) { return op == WrittenOp::ShiftLeft || op == WrittenOp::ShiftRight; }

} // namespace

QStringList ColumnTexts::adderLines(const engine::RippleAdder &r) {
    QStringList lines{
        tr("Addierwerk aus %1 Volladdierern, der Übertrag nach links weitergereicht:").arg(r.bits)};
    // Two lines for each adder, the lowest bit first, as the carry runs: what goes in and comes
    // out, then the gates inside.
    for (int i = 0; i < r.bits; ++i) {
        const engine::FullAdder &f = r.adders[static_cast<std::size_t>(i)];
        lines << tr("Volladdierer %1: %2 + %3 + Übertrag %4: Summe %5, Übertrag %6 (Zeile %7)")
                     .arg(i)
                     .arg(int{f.a})
                     .arg(int{f.b})
                     .arg(int{f.carryIn})
                     .arg(int{f.sum})
                     .arg(int{f.carryOut})
                     .arg(int{f.row});
        // A placeholder that appears twice is filled in both places by one arg(), so an inner
        // signal shows as the result of one gate and the input of the next. With a, b and carry
        // all 1: 1 XOR 1 = 0, 0 XOR 1 = 1; 1 AND 1 = 1, 0 AND 1 = 0, 1 OR 0 = 1. The int{} makes
        // arg() write numbers whatever small type the fields have.
        lines << QStringLiteral("  %1 XOR %2 = %3, %3 XOR %4 = %5; %1 AND %2 = %6, %3 AND %4 = %7, "
                                "%6 OR %7 = %8")
                     .arg(int{f.a})
                     .arg(int{f.b})
                     .arg(int{f.aXorB})
                     .arg(int{f.carryIn})
                     .arg(int{f.sum})
                     .arg(int{f.aAndB})
                     .arg(int{f.xorAndCarry})
                     .arg(int{f.carryOut});
    }
    return lines;
}

QString ColumnTexts::flagSummary(const engine::ArithmeticFlags &f) {
    return QStringLiteral("C = %1   V = %2   N = %3   Z = %4")
        .arg(bit(f.c), bit(f.v), bit(f.n), bit(f.z));
}

QString ColumnTexts::spokenFlags(bool c, bool v, bool n, bool z) {
    return QStringLiteral("C = %1, V = %2, N = %3, Z = %4").arg(bit(c), bit(v), bit(n), bit(z));
}

QString ColumnTexts::reading(const engine::ArithmeticFlags &f, bool asSigned) {
    // The same bits are read twice and can fail one way and hold the other. In 8 bits 200 + 100
    // leaves 44 and sets C; with signs it is −56 + 100 = 44, which is right, and V stays 0. So the
    // unsigned line ends with C and the signed one with V.
    const engine::WidthReading &r = asSigned ? f.asSigned : f.asUnsigned;
    QString task;
    if (f.op == WrittenOp::Not) {
        task = QStringLiteral("NOT %1 = %2").arg(signedDecimal(r.a), signedDecimal(r.result));
    } else {
        const QString sign =
            f.op == WrittenOp::ComplementSubtract ? QStringLiteral("−") : ColumnTexts::sign(f.op);
        task = QStringLiteral("%1 %2 %3 = %4")
                   .arg(signedDecimal(r.a), sign, signedDecimal(r.b), signedDecimal(r.result));
    }
    QString verdict;
    switch (r.fit) {
    case engine::ReadingFit::Fits:
        verdict = tr("stimmt");
        break;
    case engine::ReadingFit::Above:
        verdict = tr("Überlauf");
        break;
    case engine::ReadingFit::Below:
        verdict = tr("Überlauf nach unten");
        break;
    case engine::ReadingFit::SignLost:
        verdict = tr("Vorzeichen verloren");
        break;
    }
    return asSigned ? tr("%1 mit Vorzeichen: %2, V = %3").arg(task, verdict, bit(f.v))
                    : tr("%1 ohne Vorzeichen: %2, C = %3").arg(task, verdict, bit(f.c));
}

QStringList ColumnTexts::flagLines(const engine::ArithmeticFlags &f, std::int32_t a,
                                   std::int32_t b) {
    using engine::FlagRule;
    const int bits = engine::BitCount(f.width);
    const QString top = QString::number(f.topColumn);
    QStringList lines{tr("Flags in %1 Bit:").arg(bits)};
    const bool shift = isShift(f.op);
    // a and b are the whole numbers, f.a and f.b what the width keeps of them: 300 in 8 bits
    // counts as 44, 0010'1100. If either differs, both are listed. A shift's B is a count of
    // places and takes no part in this.
    if (a != f.a || (!shift && engine::HasSecondRow(f.op) && b != f.b)) {
        lines << tr("Es zählen die unteren %1 Bit:").arg(bits);
        lines << QStringLiteral("A = %1").arg(rowDigits(f.a, 2, bits));
        if (engine::HasSecondRow(f.op) && !shift) {
            lines << QStringLiteral("B = %1").arg(rowDigits(f.b, 2, bits));
        }
    }
    const QString c = bit(f.c);
    switch (f.cRule) {
    case FlagRule::CarryOut:
        lines << (f.c ? tr("C = 1: Übertrag aus der obersten Spalte, Bit %1")
                      : tr("C = 0: kein Übertrag aus der obersten Spalte, Bit %1"))
                     .arg(top);
        break;
    // C = 1 means borrowed for both ways to subtract, so 5 − 7 sets it in either. The reason given
    // differs, because one way borrows in its columns and the other leaves out a carry.
    case FlagRule::Borrow:
        // By the two's complement C is 1 minus the carry that the W bits drop.
        if (f.op == WrittenOp::ComplementSubtract) {
            lines << (f.c ? tr("C = 1: geborgt, 1 minus Übertrag 0 aus Bit %1")
                          : tr("C = 0: nicht geborgt, 1 minus Übertrag 1 aus Bit %1"))
                         .arg(top);
        } else {
            lines << (f.c ? tr("C = 1: über die oberste Spalte, Bit %1, hinaus geborgt")
                          : tr("C = 0: nichts über die oberste Spalte, Bit %1, hinaus geborgt"))
                         .arg(top);
        }
        break;
    case FlagRule::LastBitOut:
        // For a shift f.b is the count; by 0 places no bit leaves, so there is no last one to
        // name.
        lines << (f.b == 0 ? tr("C = 0: um 0 Stellen wird kein Bit hinausgeschoben")
                           : tr("C = %1: das zuletzt hinausgeschobene Bit").arg(c));
        break;
    default:
        lines << tr("C = 0: eine Bitoperation löscht C");
        break;
    }
    const QString v = bit(f.v);
    switch (f.vRule) {
    // In 8 bits 100 + 100 carries into bit 7 but not out of it: 1 XOR 0 gives V = 1, as 200 is
    // above 127. The two German texts are equal, but the extra argument of tr() makes the first an
    // entry of its own, so a translation can speak of borrows.
    case FlagRule::TopCarries:
        // A written subtraction's carries are its borrows, which German calls carries too.
        lines << (f.op == WrittenOp::Subtract
                      ? tr("V = %1: Übertrag in Bit %2 (%3) XOR aus Bit %2 (%4)",
                           "subtraction: the carries are the borrows")
                      : tr("V = %1: Übertrag in Bit %2 (%3) XOR aus Bit %2 (%4)"))
                     .arg(v, top, bit(f.carryIntoTop != 0), bit(f.carryOutOfTop != 0));
        break;
    case FlagRule::ShiftOneLeft:
        // C holds the top bit from before the shift and N the one after it, so the XOR tells
        // whether the sign changed: 0100'0000 becomes 1000'0000 with N = 1 and C = 0, hence V = 1.
        lines << tr("V = %1: oberstes Bit des Ergebnisses (%2) XOR C (%3)").arg(v, bit(f.n), c);
        break;
    case FlagRule::ShiftOneRight:
        // A 0 moves in at the top, so the sign changes exactly when A's top bit was 1.
        lines << tr("V = %1: oberstes Bit von A (%2)").arg(v, bit((f.a >> (bits - 1)) & 1));
        break;
    default:
        lines << (shift ? tr("V = 0: nur eine Verschiebung um 1 Stelle setzt V")
                        : tr("V = 0: eine Bitoperation löscht V"));
        break;
    }
    lines << tr("N = %1: oberstes Bit des Ergebnisses, Bit %2").arg(bit(f.n), top);
    lines << (f.z ? tr("Z = 1: alle %1 Bit des Ergebnisses sind 0").arg(bits)
                  : tr("Z = 0: das Ergebnis ist nicht 0"));
    lines << reading(f, false) << reading(f, true);
    // The note speaks of AND, OR, XOR, NOT and shifts. The complement way is left out by name,
    // since its flags come from an addition.
    if (engine::IsBitOp(f.op) && f.op != WrittenOp::ComplementSubtract) {
        lines << flagConvention();
    }
    return lines;
}

QStringList ColumnTexts::flagConvention() {
    return {tr("Flags wie bei x86: AND, OR und XOR löschen C und V,"),
            tr("NOT wie XOR mit lauter Einsen; C ist das zuletzt hinausgeschobene Bit.")};
}

// Long multiplication and division.

namespace {

using engine::LongDivision;
using engine::LongMultiplication;

int digitCount(std::int64_t value, std::uint8_t base) {
    // Starts at 1 because 0 is written with a digit too; 255 in base 16 gives 2.
    int count = 1;
    for (; value >= base; value /= base) {
        ++count;
    }
    return count;
}

// A line of `width` cells with a number's digits ending at the cell of `place` (0: the last).
BoardLine numberLine(std::int64_t value, std::uint8_t base, int width, int place,
                     BoardLine::Kind kind = BoardLine::Kind::Digits) {
    BoardLine line{kind, QStringList(width, QString()), {}};
    // Digits are set from right to left: 42 with width 6 and place 1 puts the 2 in cell 4 and the
    // 4 in cell 3. The loop tests at its end, so 0 still gets its one digit, and digits that would
    // fall off the left edge are skipped.
    int at = width - 1 - place;
    do {
        if (at >= 0) {
            line.cells[at] = digitChar(static_cast<unsigned>(value % base));
        }
        value /= base;
        --at;
    } while (value > 0);
    return line;
}

BoardLine ruleLine(int width, int from, int to) {
    BoardLine line{BoardLine::Kind::Rule, QStringList(width, QString()), {}};
    // Both ends belong to the rule and are kept inside the line, as callers may pass a start left
    // of the first cell.
    for (int i = std::max(0, from); i <= to && i < width; ++i) {
        line.cells[i] = QStringLiteral("-");
    }
    return line;
}

// The first cell a number written up to `place` takes.
int firstCell(std::int64_t value, std::uint8_t base, int width, int place) {
    // Must agree with numberLine(): 42 with width 6 and place 1 starts at 6 - 1 - 2 = 3. A number
    // too wide for the line gives a negative cell.
    return width - place - digitCount(value, base);
}

QString digitsOf(std::int64_t value, std::uint8_t base) {
    return ColumnTexts::rowDigits(value, base, 0);
}

} // namespace

QString ColumnTexts::byZero() {
    return tr("Durch 0 kann man nicht teilen: keine Zahl mal 0 ergibt A.");
}

QList<BoardLine> ColumnTexts::board(const LongMultiplication &m) {
    const int countA = digitCount(m.a, m.base);
    // Wide enough for the product, for A, and for the lower factor with its dot, plus one spare
    // cell on the left. For 12 · 34 with 3 product columns and 2 rows that is max(3, 2, 3) + 1 =
    // 4: the dot stands in cell 1 and the product 408 in cells 1 to 3.
    const int width = std::max({int{m.count}, countA, m.rows + 1}) + 1;
    QList<BoardLine> lines;
    lines << numberLine(m.a, m.base, width, 0);
    BoardLine b = numberLine(m.b, m.base, width, 0);
    b.cells[firstCell(m.b, m.base, width, 0) - 1] = tr("·");
    lines << b << ruleLine(width, firstCell(m.exact, m.base, width, 0) - 1, width - 1);
    // With a single row there is nothing to add up: that row would be the product itself, so just
    // the carries made while multiplying are shown above the result.
    if (m.rows == 1) {
        const engine::PartialProduct &p = m.partials[0];
        BoardLine carries{BoardLine::Kind::Carries, QStringList(width, QString()), {}};
        for (int i = 1; i < p.count; ++i) {
            if (p.carries[static_cast<std::size_t>(i)] != 0) {
                carries.cells[width - 1 - i] =
                    QString::number(p.carries[static_cast<std::size_t>(i)]);
            }
        }
        lines << carries;
    } else {
        for (int r = 0; r < m.rows; ++r) {
            const engine::PartialProduct &p = m.partials[static_cast<std::size_t>(r)];
            BoardLine row{BoardLine::Kind::Digits, QStringList(width, QString()), {}};
            for (int i = 0; i < p.count; ++i) {
                // p.shift moves the row left to the place of its digit of B. Digits are copied one
                // by one, so leading zeros the row holds stay visible.
                row.cells[width - 1 - p.shift - i] =
                    digitChar(p.digits[static_cast<std::size_t>(i)]);
            }
            lines << row;
        }
        BoardLine carries{BoardLine::Kind::Carries, QStringList(width, QString()), {}};
        for (int i = 0; i < m.count; ++i) {
            const std::uint8_t carry = m.columns[static_cast<std::size_t>(i)].carryIn;
            if (carry != 0) {
                // Written as a number, not as a digit of the base, because a sum of many rows can
                // carry more than one digit holds: in base 2 a column of four 1s writes 0 and
                // carries 2.
                carries.cells[width - 1 - i] = QString::number(carry);
            }
        }
        lines << carries << ruleLine(width, width - m.count, width - 1);
    }
    BoardLine result{BoardLine::Kind::Result, QStringList(width, QString()), {}};
    // The columns hold the product's digits for a single row too, so both branches above end in
    // this loop.
    for (int i = 0; i < m.count; ++i) {
        result.cells[width - 1 - i] = digitChar(m.columns[static_cast<std::size_t>(i)].digit);
    }
    lines << result;
    return lines;
}

QStringList ColumnTexts::spokenLines(const LongMultiplication &m) {
    QStringList lines;
    const QString a = digitsOf(m.a, m.base);
    for (int r = 0; r < m.rows; ++r) {
        const engine::PartialProduct &p = m.partials[static_cast<std::size_t>(r)];
        const QString place = placeName(m.base, p.shift);
        const QString digit = digitChar(p.digit);
        const QString value = digitsOf(p.value, m.base);
        if (m.base == 2) {
            // Shift and add: a 1 of B adds A shifted to its place, a 0 adds nothing.
            lines << (p.digit == 0
                          ? tr("%1 von B: 0, nichts dazu; Zwischensumme %2")
                                .arg(place, digitsOf(p.running, 2))
                          : tr("%1 von B: 1, also A ab dieser Stelle: %2; Zwischensumme %3")
                                .arg(place, value, digitsOf(p.running, 2)));
            continue;
        }
        // The product before it is moved to its place. For 12 · 34 the second digit gives 12 mal 3
        // gleich 36, and p.value is the 360 that is really added; at shift 0 the two are equal and
        // one is enough.
        const QString times = digitsOf(std::int64_t{m.a} * p.digit, m.base);
        lines << (p.shift == 0
                      ? tr("%1 von B: %2 mal %3 gleich %4").arg(place, a, digit, times)
                      : tr("%1 von B: %2 mal %3 gleich %4, ab dieser Stelle geschrieben: %5")
                            .arg(place, a, digit, times, value));
    }
    // Adding up is told just when there are several rows. Totals and carries are said in decimal,
    // as they may be larger than a digit of the base.
    if (m.rows > 1) {
        for (int i = 0; i < m.count; ++i) {
            const engine::ProductColumn &c = m.columns[static_cast<std::size_t>(i)];
            const QString place = placeName(m.base, i);
            lines << (c.carryOut != 0
                          ? tr("%1: zusammen %2: schreibe %3, Übertrag %4")
                                .arg(place, QString::number(c.total), QString(digitChar(c.digit)),
                                     QString::number(c.carryOut))
                          : tr("%1: zusammen %2: schreibe %3")
                                .arg(place, QString::number(c.total), QString(digitChar(c.digit))));
        }
    }
    lines << (m.fits() ? tr("Ergebnis: %1 (dezimal %2)")
                             .arg(digitsOf(m.exact, m.base), signedDecimal(m.exact))
                       : tr("Überlauf: %1 ist größer als %2")
                             .arg(signedDecimal(m.exact), signedDecimal(engine::MaxZahl)));
    return lines;
}

QString ColumnTexts::summary(const LongMultiplication &m) {
    const QString result = m.fits()
                               ? digitsOf(m.exact, m.base)
                               : tr("Überlauf: %1 ist größer als %2")
                                     .arg(signedDecimal(m.exact), signedDecimal(engine::MaxZahl));
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(digitsOf(m.a, m.base), tr("·"), digitsOf(m.b, m.base), result);
}

QString ColumnTexts::spokenSummary(const LongMultiplication &m) {
    const QString result = m.fits()
                               ? spokenNumber(m.exact, m.base)
                               : tr("Überlauf: %1 ist größer als %2")
                                     .arg(signedDecimal(m.exact), signedDecimal(engine::MaxZahl));
    return tr("%1 mal %2 gleich %3")
        .arg(spokenNumber(m.a, m.base), spokenNumber(m.b, m.base), result);
}

QList<BoardLine> ColumnTexts::board(const LongDivision &d) {
    QList<BoardLine> lines;
    // An unfinished division is one by 0: A is shown with ": 0" behind it, and no quotient or
    // steps are read.
    if (!d.done()) {
        BoardLine a = numberLine(d.a, d.base, digitCount(d.a, d.base), 0);
        a.tail = QStringLiteral(" : 0");
        return {a};
    }
    const int width = d.count + 1; // a cell for the minus sign before the first product
    BoardLine first = numberLine(d.a, d.base, width, 0);
    first.tail = tr(" : %1 = %2 Rest %3")
                     .arg(digitsOf(d.b, d.base), digitsOf(d.quotient, d.base),
                          digitsOf(d.remainder, d.base));
    lines << first;
    // Worked through for 157 : 12 with width 4: the first step takes 12 from 15, at place 1, so 12
    // fills cells 1 and 2 and its minus cell 0. The next step takes 36 from 37 in cells 2 and 3,
    // and the remainder 1 ends in cell 3. Steps before d.first are not drawn.
    for (int i = d.first; i < d.count; ++i) {
        const engine::LongDivisionStep &s = d.steps[static_cast<std::size_t>(i)];
        // The first step's number is already there as the leading digits of A in the line above.
        if (i > d.first) {
            lines << numberLine(s.current, d.base, width, s.place);
        }
        BoardLine product = numberLine(s.product, d.base, width, s.place);
        // The product may be shorter than the number it is taken from, as with 9 under 10, so the
        // rule starts at whichever begins further left.
        const int from = std::min(firstCell(s.product, d.base, width, s.place),
                                  firstCell(s.current, d.base, width, s.place));
        product.cells[std::max(0, firstCell(s.product, d.base, width, s.place) - 1)] =
            QStringLiteral("−");
        lines << product << ruleLine(width, from, width - 1 - s.place);
    }
    lines << numberLine(d.remainder, d.base, width, 0, BoardLine::Kind::Result);
    return lines;
}

QStringList ColumnTexts::spokenLines(const LongDivision &d) {
    if (!d.done()) {
        return {byZero()};
    }
    QStringList lines;
    const QString b = digitsOf(d.b, d.base);
    for (int i = d.first; i < d.count; ++i) {
        const engine::LongDivisionStep &s = d.steps[static_cast<std::size_t>(i)];
        // For 157 : 12 this gives "15 durch 12 gleich 1, 1 mal 12 gleich 12, Rest 3". From the
        // second step on, the digit brought down is named first: "7 heruntergeholt, 37 durch 12
        // gleich 3".
        const QString step = tr("%1 durch %2 gleich %3, %3 mal %2 gleich %4, Rest %5")
                                 .arg(digitsOf(s.current, d.base), b, QString(digitChar(s.times)),
                                      digitsOf(s.product, d.base), digitsOf(s.remainder, d.base));
        lines << (i == d.first ? tr("%1: %2").arg(placeName(d.base, s.place), step)
                               : tr("%1: %2 heruntergeholt, %3")
                                     .arg(placeName(d.base, s.place),
                                          QString(digitChar(s.broughtDown)), step));
    }
    lines << tr("Ergebnis: %1 Rest %2 (dezimal %3 Rest %4)")
                 .arg(digitsOf(d.quotient, d.base), digitsOf(d.remainder, d.base),
                      signedDecimal(d.quotient), signedDecimal(d.remainder));
    return lines;
}

QString ColumnTexts::summary(const LongDivision &d) {
    // Has to come before the quotient and the remainder are used; the reason then stands in place
    // of the whole equation.
    if (!d.done()) {
        return byZero();
    }
    return tr("%1 : %2 = %3 Rest %4")
        .arg(digitsOf(d.a, d.base), digitsOf(d.b, d.base), digitsOf(d.quotient, d.base),
             digitsOf(d.remainder, d.base));
}

QString ColumnTexts::spokenSummary(const LongDivision &d) {
    if (!d.done()) {
        return byZero();
    }
    return tr("%1 geteilt durch %2 gleich %3 Rest %4")
        .arg(spokenNumber(d.a, d.base), spokenNumber(d.b, d.base), spokenNumber(d.quotient, d.base),
             spokenNumber(d.remainder, d.base));
}
