// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/onescomplementtexts.h"

#include "window/columns/columntexts.h"
#include "window/digittexts.h"
#include "window/numberrows.h"

#include <algorithm>

using engine::OnesComplementSum;

namespace {

QString bit(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

// Passing the width as the minimum digit count keeps the leading zeros: at 4 bits, 3 is written
// 0011. The sign bit therefore stays visible in positive patterns too.
QString pattern(std::int32_t bits, const OnesComplementSum &s) {
    return ColumnTexts::rowDigits(bits, 2, s.count);
}

// The columns as written addition's, for its words of each column.
engine::WrittenColumns asColumns(const OnesComplementSum &s) {
    // Builds a binary addition so that ColumnTexts::spokenColumn can word each column here as
    // well. The operands are the low-bit patterns, not the numbers they are read as.
    engine::WrittenColumns w;
    w.op = engine::WrittenOp::Add;
    w.base = 2;
    w.a = s.readA.pattern;
    w.b = s.readB.pattern;
    w.count = s.count;
    w.leading = s.count;
    // Only the first s.count columns are filled, so readers of w must stay below w.count. Both
    // arrays need room for that many.
    std::copy_n(s.columns.begin(), s.count, w.columns.begin());
    // The wrapped pattern goes in here, not s.exact, which is the true sum and may not fit the
    // width.
    w.exact = s.result;
    return w;
}

} // namespace

// Minus zero is tested first because the number 0 alone would not tell it from plus zero. At 4
// bits, 1111 is −0 and 0000 is 0.
QString OnesComplementTexts::value(const engine::CodeReading &reading) {
    return reading.minusZero() ? QStringLiteral("−0") : signedDecimal(reading.value);
}

// At 4 bits, 0110 + 1100 leaves 0010 with a carry of 1 out of bit 3. Adding that 1 at the units
// gives 0011, so 6 plus −3 reads as 3.
QString OnesComplementTexts::endAround(const OnesComplementSum &s) {
    const int top = s.count - 1;
    if (s.endAroundCarry == 0) {
        return tr("Einerrücklauf: kein Übertrag aus Bit %1, %2 plus 0 bleibt %2")
            .arg(top)
            .arg(pattern(s.endAround.addend, s));
    }
    return tr("Einerrücklauf: der Übertrag 1 aus Bit %1 kommt zur Einerstelle: %2 plus 1 gleich %3")
        .arg(top)
        .arg(pattern(s.endAround.addend, s), pattern(s.endAround.sum, s));
}

QStringList OnesComplementTexts::spokenLines(const OnesComplementSum &s, std::int32_t a,
                                             std::int32_t b) {
    QStringList lines{tr("Addition im Einerkomplement in %1 Bit:").arg(s.count)};
    // The line appears only if an operand as typed differs from the pattern used. 300 at 8 bits,
    // for example, leaves 44.
    if (a != s.readA.pattern || b != s.readB.pattern) {
        lines << tr("Es zählen die unteren %1 Bit:").arg(s.count);
    }
    lines << tr("A = %1, gelesen %2").arg(pattern(s.readA.pattern, s), value(s.readA));
    lines << tr("B = %1, gelesen %2").arg(pattern(s.readB.pattern, s), value(s.readB));
    const engine::WrittenColumns w = asColumns(s);
    // Columns run from the units upward, and the end-around step follows them because it needs the
    // carry out of the top one.
    for (int i = 0; i < s.count; ++i) {
        lines << ColumnTexts::spokenColumn(w, i);
    }
    lines << endAround(s);
    lines << tr("Ergebnis: %1, gelesen %2").arg(pattern(s.result, s), value(s.readResult));
    lines << flagLines(s);
    return lines;
}

QString OnesComplementTexts::summary(const OnesComplementSum &s) {
    return QStringLiteral("%1 + %2 = %3 (%4 + %5 = %6)")
        .arg(pattern(s.readA.pattern, s), pattern(s.readB.pattern, s), pattern(s.result, s),
             value(s.readA), value(s.readB), value(s.readResult));
}

QString OnesComplementTexts::spokenSummary(const OnesComplementSum &s) {
    const auto spoken = [&](std::int32_t bits) { return spokenDigits(pattern(bits, s)); };
    return tr("%1 plus %2 gleich %3, im Einerkomplement %4 plus %5 gleich %6")
        .arg(spoken(s.readA.pattern), spoken(s.readB.pattern), spoken(s.result), value(s.readA),
             value(s.readB), value(s.readResult));
}

QString OnesComplementTexts::flagSummary(const OnesComplementSum &s) {
    return QStringLiteral("C = %1   V = %2   N = %3   Z = %4")
        .arg(bit(s.c), bit(s.v), bit(s.n), bit(s.z));
}

QStringList OnesComplementTexts::flagLines(const OnesComplementSum &s) {
    const QString top = QString::number(s.count - 1);
    QStringList lines{tr("Flags im Einerkomplement in %1 Bit:").arg(s.count)};
    lines << (s.c ? tr("C = 1: Übertrag aus Bit %1, als Einerrücklauf zurückaddiert").arg(top)
                  : tr("C = 0: kein Übertrag aus Bit %1").arg(top));
    const QString signA = bit(s.readA.negative);
    const QString signResult = bit(s.readResult.negative);
    // Operands of opposite sign cannot overflow, as their sum lies between them and zero or on
    // them. Past this test both sign bits are equal, so signA stands for B as well.
    if (s.readA.negative != s.readB.negative) {
        // At 4 bits, 0110 + 0011 = 1001 takes the next branch instead: both sign bits are 0, the
        // result's is 1.
        lines << tr("V = 0: A und B haben verschiedene Vorzeichenbits, die Summe passt immer");
    } else if (s.v) {
        lines << tr("V = 1: A und B haben das Vorzeichenbit %1, das Ergebnis %2")
                     .arg(signA, signResult);
    } else {
        lines << tr("V = 0: A, B und das Ergebnis haben das Vorzeichenbit %1").arg(signA);
    }
    lines << tr("N = %1: oberstes Bit des Ergebnisses, Bit %2").arg(bit(s.n), top);
    // This must come before the test of s.z, since Z is 1 for both zeros and −0 would otherwise be
    // described as all bits 0. 0101 + 1010 = 1111 ends here.
    if (s.readResult.minusZero()) {
        lines << tr("Z = 1: das Ergebnis ist −0, alle %1 Bit 1").arg(s.count);
    } else if (s.z) {
        lines << tr("Z = 1: alle %1 Bit des Ergebnisses sind 0").arg(s.count);
    } else {
        lines << tr("Z = 0: das Ergebnis ist weder +0 noch −0");
    }
    lines << reading(s) << convention();
    return lines;
}

QString OnesComplementTexts::reading(const OnesComplementSum &s) {
    const QString task =
        QStringLiteral("%1 + %2 = %3").arg(value(s.readA), value(s.readB), value(s.readResult));
    // Without overflow the value read from the result is the true sum. With it, 6 + 3 at 4 bits
    // reads as −6, so the text adds the exact 9 and the range −7 to 7.
    if (!s.overflow) {
        return tr("%1 im Einerkomplement: stimmt, V = 0").arg(task);
    }
    const engine::CodeRange range = engine::RangeOf(engine::SignCode::OnesComplement, s.width);
    return tr("%1 im Einerkomplement: Überlauf, %2 liegt außerhalb von %3 bis %4, V = 1")
        .arg(task, signedDecimal(s.exact), signedDecimal(range.lowest),
             signedDecimal(range.highest));
}

QString OnesComplementTexts::convention() {
    return tr("Im Einerkomplement ist C der Einerrücklauf, V kommt aus den Vorzeichenbits wie im "
              "Zweierkomplement, und Z gilt für +0 und −0.");
}
