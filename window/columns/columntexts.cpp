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
    return {};
}

QString ColumnTexts::sign(WrittenOp op) {
    switch (op) {
    case WrittenOp::Add:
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
    for (int i = 0; i < columns || value > 0; ++i) {
        if (group != 0 && i != 0 && i % group == 0) {
            digits.prepend(QLatin1Char('\''));
        }
        digits.prepend(digitChar(static_cast<std::uint8_t>(value % base)));
        value /= base;
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString ColumnTexts::placeName(const WrittenColumns &w, int column) {
    if (column == 0) {
        return tr("Einerstelle");
    }
    std::int64_t value = 1;
    for (int i = 0; i < column; ++i) {
        value *= w.base;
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
        if (!c.hasA && !c.hasB) {
            return tr("%1: Übertrag %2 gleich %3").arg(place, digitChar(c.carryIn), d);
        }
        // Each sentence is a true equation, as the board works the column. An addition that
        // carries says its sum as a number, then in the base: its last digit is written, the
        // rest carried. A subtraction that borrows takes one of the next place: the top digit
        // with that 1 before it, in the base's digits ("12 minus 7" in decimal).
        const bool carries = add && c.carryOut != 0;
        const bool borrows = !add && c.carryOut != 0;
        const QString left = borrows ? digitChar(c.carryOut) + a : a;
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
    if (from < 0 || from >= Bits) {
        return tr("%1: %2, nachgeschoben").arg(place, d);
    }
    return tr("%1: %2 aus der %3").arg(place, d, placeName(w, from));
}

QString ColumnTexts::outcome(const WrittenColumns &w) {
    switch (w.outcome) {
    case WrittenOutcome::Overflow:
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
        return QStringLiteral("NOT %1 = %2").arg(a, rowDigits(w.exact & engine::MaxZahl, 2, 0));
    }
    const QString b = engine::HasSecondRow(w.op) ? rowDigits(w.b, w.base, 0) : QString::number(w.b);
    const QString sign =
        w.op == WrittenOp::ComplementSubtract ? QStringLiteral("−") : ColumnTexts::sign(w.op);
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
    default:
        break;
    }
    return tr("%1 minus %2 gleich %3").arg(a, b, result);
}

namespace {

QString bit(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

bool isShift(WrittenOp op) { return op == WrittenOp::ShiftLeft || op == WrittenOp::ShiftRight; }

} // namespace

QString ColumnTexts::flagSummary(const engine::ArithmeticFlags &f) {
    return QStringLiteral("C = %1   V = %2   N = %3   Z = %4")
        .arg(bit(f.c), bit(f.v), bit(f.n), bit(f.z));
}

QString ColumnTexts::reading(const engine::ArithmeticFlags &f, bool asSigned) {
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
        lines << tr("C = %1: Übertrag aus der obersten Spalte, Bit %2").arg(c, top);
        break;
    case FlagRule::Borrow:
        lines << (f.op == WrittenOp::ComplementSubtract
                      ? tr("C = %1: geborgt, 1 minus Übertrag %2 aus Bit %3")
                            .arg(c, bit(f.carryOutOfTop), top)
                      : tr("C = %1: über die oberste Spalte, Bit %2, hinaus geborgt").arg(c, top));
        break;
    case FlagRule::LastBitOut:
        lines << (f.b == 0 ? tr("C = 0: um 0 Stellen wird kein Bit hinausgeschoben")
                           : tr("C = %1: das zuletzt hinausgeschobene Bit").arg(c));
        break;
    default:
        lines << tr("C = 0: eine Bitoperation löscht C");
        break;
    }
    const QString v = bit(f.v);
    switch (f.vRule) {
    case FlagRule::TopCarries:
        lines << tr("V = %1: Übertrag in Bit %2 (%3) XOR aus Bit %2 (%4)")
                     .arg(v, top, bit(f.carryIntoTop != 0), bit(f.carryOutOfTop != 0));
        break;
    case FlagRule::ShiftOneLeft:
        lines << tr("V = %1: oberstes Bit des Ergebnisses (%2) XOR C (%3)").arg(v, bit(f.n), c);
        break;
    case FlagRule::ShiftOneRight:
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
    if (engine::IsBitOp(f.op) && f.op != WrittenOp::ComplementSubtract) {
        lines << flagConvention();
    }
    return lines;
}

QStringList ColumnTexts::flagConvention() {
    return {tr("Flags wie bei x86: AND, OR und XOR löschen C und V,"),
            tr("NOT wie XOR mit lauter Einsen; C ist das zuletzt hinausgeschobene Bit.")};
}
