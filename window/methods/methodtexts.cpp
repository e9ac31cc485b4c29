// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/methodtexts.h"

#include "engine/bit_readings.h"
#include "engine/place_values.h"
#include "engine/sign_codes.h"
#include "engine/worked_methods.h"
#include "window/digittexts.h"
#include "window/methods/characternames.h"
#include "window/methods/codetexts.h"
#include "window/methods/pointtexts.h"

#include <QStringList>

#include <algorithm>

namespace {

// The digits spaced one by one, as a screen reader spells a row.
QString spelled(const QString &digits) {
    QString spaced;
    for (const QChar c : digits) {
        // The blank goes in front of each digit but the first, so the row has no blank at either
        // end: 1010 becomes 1 0 1 0, and an empty row stays empty.
        if (!spaced.isEmpty()) {
            spaced += u' ';
        }
        spaced += c;
    }
    return spaced;
}

// Binary digits in groups of four from the right, as the binary row shows them; other bases
// as they are.
QString rowGrouped(QString digits, unsigned base) {
    if (base == 2) {
        // Going from the right keeps the places still to come valid, as an insertion moves only
        // what stands to the right of it. The ten digits 1011001110 get marks at 6 and then at 2,
        // which gives 10 1100 1110. The test for at > 0 keeps a row of four or eight digits from
        // beginning with a mark.
        for (qsizetype at = digits.size() - 4; at > 0; at -= 4) {
            digits.insert(at, groupMark(2));
        }
    }
    return digits;
}

QString superscript(unsigned exponent) {
    static constexpr char16_t Digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    // The loop body runs before the test, so that the exponent 0 still gives ⁰ and not an empty
    // text. The digits come out lowest first and are therefore put in front: 13 gives ³, then ¹³.
    do {
        text.prepend(QChar(Digits[exponent % 10]));
        exponent /= 10;
    } while (exponent != 0);
    return text;
}

// The first division yields the lowest digit, so the row is built from the last step back to the
// first: 13 to base 2 leaves 1, 0, 1, 1, read upwards 1101. The loop compares before it counts
// down, so the unsigned index reaches 0 without wrapping, and no steps give an empty text.
QString upwards(const engine::Division &division) {
    QString digits;
    for (std::size_t i = division.count; i-- > 0;) {
        digits += digitChar(division.steps[i].remainder);
    }
    return digits;
}

// The check of a division: the digits read upwards times the powers of the base give the
// number again. Binary lists its set bits only, as the place values do; four terms a line, so
// that the view stays narrow enough to stand beside the main window.
QString probe(const engine::Division &division, std::int32_t zahl) {
    QStringList terms;
    const unsigned base = division.base;
    for (std::size_t i = division.count; i-- > 0;) {
        const unsigned digit = division.steps[i].remainder;
        // The remainder of step i is the digit at place i, so the step's index is also the
        // exponent.
        const QString power = QString::number(base) + superscript(static_cast<unsigned>(i));
        if (base != 2) {
            // Outside binary a zero digit keeps its term, so the terms match the digits one for
            // one: 305 to base 10 gives 3·10² + 0·10¹ + 5·10⁰.
            terms << QString::number(digit) + u'·' + power;
        } else if (digit == 1 || division.count == 1) {
            // A set bit needs no factor, so 10 gives 2³ + 2¹. The single 0 is for a division of
            // one step with remainder 0, the number zero, whose sum would otherwise have no term
            // at all.
            terms << (digit == 1 ? power : QStringLiteral("0"));
        }
    }
    QString text;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        // The break comes before the terms 4, 8 and so on, and the plus sign moves to the new line
        // with its term.
        text +=
            i == 0 ? QString() : (i % 4 == 0 ? QStringLiteral("\n  + ") : QStringLiteral(" + "));
        text += terms[i];
    }
    // Both texts go into one arg() call, which fills the two markers together and does not search
    // the inserted sum for markers again.
    return WorkedMethodTexts::tr("Probe: %1 = %2").arg(text, groupedDecimal(zahl));
}

// Lays the divisions out as a table, one step a line, then reads the remainders upwards and checks
// the result with probe(). The column widths are taken from step 0, because dividends and
// quotients only shrink from there on. That step is read without a test, so the division must have
// at least one, for the number zero too.
QString writtenDivision(std::int32_t zahl, std::uint8_t base) {
    const engine::Division division = engine::DivideWithRemainders(zahl, base);
    const qsizetype dividendWidth = groupedDecimal(division.steps[0].dividend).size();
    const qsizetype quotientWidth = groupedDecimal(division.steps[0].quotient).size();
    // Remainders do not shrink from step to step as the dividends do, so each one is measured. The
    // width is handed to arg() as a negative number below, which pads on the right and keeps the
    // arrows in one column.
    qsizetype remainderWidth = 1;
    for (std::size_t i = 0; i < division.count; ++i) {
        remainderWidth = std::max(remainderWidth, digitValue(division.steps[i].remainder).size());
    }
    QStringList lines;
    for (std::size_t i = 0; i < division.count; ++i) {
        const engine::DivisionStep &step = division.steps[i];
        // The remainders stand in their own column, the arrow beside them says which way they
        // are read.
        lines << WorkedMethodTexts::tr("%1 : %2 = %3  Rest %4  ↑")
                     .arg(groupedDecimal(step.dividend), static_cast<int>(dividendWidth))
                     .arg(division.base)
                     .arg(groupedDecimal(step.quotient), static_cast<int>(quotientWidth))
                     .arg(digitValue(step.remainder), static_cast<int>(-remainderWidth));
    }
    lines << WorkedMethodTexts::tr("Die Reste von unten nach oben gelesen:");
    lines << QStringLiteral("  ") + rowGrouped(upwards(division), division.base);
    lines << probe(division, zahl);
    return lines.join(u'\n');
}

// On a sheet no division stands beside the scheme: its check is worded for itself.
QString writtenHorner(std::int32_t zahl, std::uint8_t base, bool onSheet = false) {
    // The scheme takes two passes: the first collects the digits and the left side of each
    // equation, the second writes the lines, once the widest left side is known.
    const engine::Horner horner = engine::HornerScheme(zahl, base);
    QString digits;
    QStringList left;
    for (std::size_t i = 0; i < horner.count; ++i) {
        const engine::HornerStep &step = horner.steps[i];
        digits += digitChar(step.digit);
        // The first step has nothing carried and shows its digit alone; each later one multiplies
        // the value so far by the base and adds the next digit. For 6 in binary, 110, the left
        // sides are 1, then 1·2 + 1, then 3·2 + 0, with the values 1, 3 and 6.
        left << (i == 0 ? digitValue(step.digit)
                        : QStringLiteral("%1·%2 + %3")
                              .arg(groupedDecimal(step.carried))
                              .arg(horner.base)
                              .arg(digitValue(step.digit)));
    }
    qsizetype width = 0;
    for (const QString &l : left) {
        width = std::max(width, l.size());
    }
    QStringList lines;
    lines << WorkedMethodTexts::tr("Ziffern von links: %1").arg(rowGrouped(digits, horner.base));
    for (std::size_t i = 0; i < horner.count; ++i) {
        lines << QStringLiteral("%1 = %2")
                     .arg(left[static_cast<qsizetype>(i)], static_cast<int>(width))
                     .arg(groupedDecimal(horner.steps[i].value));
    }
    if (onSheet) {
        // The check is described, not carried out: dividing 6 by 2 again and again starts from 6,
        // 3 and 1, which are the scheme's values from the bottom line up.
        lines << WorkedMethodTexts::tr("Probe: %1 fortlaufend durch %2 geteilt gibt dieselben "
                                       "Zahlen,")
                     .arg(groupedDecimal(zahl))
                     .arg(horner.base);
        lines << WorkedMethodTexts::tr("von unten nach oben.");
        return lines.join(u'\n');
    }
    // This wording points at the division and makes sense only where writtenDivision() is shown
    // for the same number and base.
    lines << WorkedMethodTexts::tr("Dieselben Zahlen wie bei der Division,");
    lines << WorkedMethodTexts::tr("dort von unten nach oben.");
    return lines.join(u'\n');
}

// The small digits of each group, and under each group the digit it makes.
struct GroupLines {
    // The small digits with the filled-up zeros of the first group, two blanks between groups.
    QString small;
    // The large digits, each under the last small digit of its group, so that this line and the
    // one of small digits can stand in either order.
    QString large;
    // The small digits as a result: no blanks and without the zeros that only fill up the first
    // group.
    QString smallResult;
    // The large digits as a result, without blanks.
    QString largeResult;
};

// Builds the two aligned lines and the two bare results in one pass. For 42 between binary and
// hexadecimal the groups are 0010 and 1010, with 2 and A below them; the padding is 2, so the
// small result is 101010 and the large one 2A.
GroupLines groupLines(const engine::Grouping &grouping) {
    GroupLines lines;
    for (std::size_t g = 0; g < grouping.count; ++g) {
        const engine::DigitGroup &group = grouping.groups[g];
        if (g != 0) {
            lines.small += QStringLiteral("  ");
            lines.large += QStringLiteral("  ");
        }
        for (std::size_t d = 0; d < grouping.width; ++d) {
            lines.small += digitChar(group.digits[d]);
            // Padding stands in the first group only. From the second group on a zero is a real
            // digit and must stay in the result.
            if (g != 0 || d >= grouping.padding) {
                lines.smallResult += digitChar(group.digits[d]);
            }
        }
        // The blanks in front make the large digit's field as wide as its group, so the columns
        // hold for groups of two, three or four digits alike.
        lines.large += QString(grouping.width - 1, u' ') + digitChar(group.value);
        lines.largeResult += digitChar(group.value);
    }
    return lines;
}

QString baseName(std::uint8_t base) {
    switch (base) {
    case 2:
        return WorkedMethodTexts::tr("Binär");
    case 16:
        return WorkedMethodTexts::tr("Hexadezimal");
    default:
        return WorkedMethodTexts::tr("Basis %1").arg(base);
    }
}

// A grouping between the row's base and the one it groups with, and which way it goes.
struct GroupingShown {
    // Held from the smaller base to the larger whichever way is shown; split alone says which side
    // is given and which is the result.
    engine::Grouping grouping;
    // From the larger base to the smaller: each digit is split into a group. Otherwise the
    // groups of the smaller base are gathered into digits of the larger.
    bool split = false;

    // The base the digits are given in; to() is its counterpart, the base of the result.
    std::uint8_t from() const { return split ? grouping.large : grouping.small; }
    std::uint8_t to() const { return split ? grouping.small : grouping.large; }
};

// Finds the partner base and the direction. With toRow false the row's digits are the ones given,
// with toRow true they are the result. A base without a partner has bases.large at 0, and the
// callers must expect a grouping with a count of 0.
GroupingShown groupingShown(std::int32_t zahl, std::uint8_t base, bool toRow) {
    const engine::GroupBases bases = engine::GroupingFor(base);
    const bool rowIsLarge = base == bases.large;
    // The two flags together decide the direction. A hexadecimal row is the larger side: read from
    // the row it is split into bits, read towards the row the bits are gathered. For a binary row
    // it is the other way round, so split is true just when the flags differ.
    return {engine::GroupDigits(zahl, bases.small, bases.large), rowIsLarge != toRow};
}

QString writtenGrouping(std::int32_t zahl, std::uint8_t base, bool toRow) {
    const GroupingShown shown = groupingShown(zahl, base, toRow);
    const engine::Grouping &grouping = shown.grouping;
    // No groups means the base has no partner to group with, and the text is empty.
    // WorkedMethodTexts::written() does not ask applies() first, so this case can be reached from
    // outside.
    if (grouping.count == 0) {
        return {};
    }
    const GroupLines g = groupLines(grouping);
    const bool binary = grouping.small == 2;
    QStringList lines;
    lines << WorkedMethodTexts::tr("%1 → %2:").arg(baseName(shown.from()), baseName(shown.to()));
    if (shown.split) {
        lines << (binary ? WorkedMethodTexts::tr("Jede Ziffer wird eine Gruppe aus %1 Binärziffern")
                               .arg(grouping.width)
                         : WorkedMethodTexts::tr(
                               "Jede Ziffer wird eine Gruppe aus %1 Ziffern zur Basis %2")
                               .arg(grouping.width)
                               .arg(grouping.small));
        // The digit given stands above the group it becomes.
        lines << g.large << g.small;
        // The zeros are counted for the reader because the groups above show them and the result
        // does not: 2A splits into 0010 and 1010, but the result has six digits, with 2 leading
        // zeros dropped.
        if (grouping.padding != 0) {
            lines << WorkedMethodTexts::tr("Führende Nullen entfallen: %1").arg(grouping.padding);
        }
        lines
            << WorkedMethodTexts::tr("Ergebnis: %1").arg(rowGrouped(g.smallResult, grouping.small));
    } else {
        lines << (binary
                      ? WorkedMethodTexts::tr("Gruppen zu je %1 Binärziffern, von rechts")
                            .arg(grouping.width)
                      : WorkedMethodTexts::tr("Gruppen zu je %1 Ziffern zur Basis %2, von rechts")
                            .arg(grouping.width)
                            .arg(grouping.small));
        // Gathering has the small digits given, so they stand on top and the digit each group
        // makes below, the reverse of the order for splitting.
        lines << g.small << g.large;
        if (grouping.padding != 0) {
            lines << WorkedMethodTexts::tr("Links aufgefüllte Nullen: %1").arg(grouping.padding);
        }
        lines << WorkedMethodTexts::tr("Ergebnis: %1").arg(g.largeResult);
    }
    return lines.join(u'\n');
}

// Says the same steps as writtenDivision(), but with plain numbers instead of grouped ones,
// without the arrows and without the check.
QString spokenDivision(std::int32_t zahl, std::uint8_t base) {
    const engine::Division division = engine::DivideWithRemainders(zahl, base);
    QStringList parts;
    for (std::size_t i = 0; i < division.count; ++i) {
        const engine::DivisionStep &step = division.steps[i];
        // A remainder from ten up is said as a number and then as its digit. For 42 divided by 16
        // the listener hears 10, A and so recognises the A when the row is read out at the end.
        const unsigned r = step.remainder;
        parts << WorkedMethodTexts::tr("%1 geteilt durch %2 gleich %3 Rest %4")
                     .arg(step.dividend)
                     .arg(division.base)
                     .arg(step.quotient)
                     .arg(r < 10 ? QString::number(r)
                                 : QStringLiteral("%1, %2").arg(r).arg(digitChar(r)));
    }
    parts << WorkedMethodTexts::tr("die Reste von unten nach oben gelesen: %1")
                 .arg(spelled(upwards(division)));
    return parts.join(QStringLiteral(". "));
}

// Says the scheme without the list of digits or the check. For 6 in binary: 1, then 1 times 2 plus
// 1 equals 3, then 3 times 2 plus 0 equals 6. The last value said is the number itself.
QString spokenHorner(std::int32_t zahl, std::uint8_t base) {
    const engine::Horner horner = engine::HornerScheme(zahl, base);
    QStringList parts;
    for (std::size_t i = 0; i < horner.count; ++i) {
        const engine::HornerStep &step = horner.steps[i];
        parts << (i == 0 ? QString::number(step.digit)
                         : WorkedMethodTexts::tr("%1 mal %2 plus %3 gleich %4")
                               .arg(step.carried)
                               .arg(horner.base)
                               .arg(step.digit)
                               .arg(step.value));
    }
    return parts.join(QStringLiteral(". "));
}

// The given digits are said first, what they become after them, the result last.
QString spokenGrouping(std::int32_t zahl, std::uint8_t base, bool toRow) {
    const GroupingShown shown = groupingShown(zahl, base, toRow);
    const engine::Grouping &grouping = shown.grouping;
    if (grouping.count == 0) {
        return {};
    }
    QStringList parts;
    parts << WorkedMethodTexts::tr("%1 nach %2").arg(baseName(shown.from()), baseName(shown.to()));
    for (std::size_t g = 0; g < grouping.count; ++g) {
        QString digits;
        for (std::size_t d = 0; d < grouping.width; ++d) {
            digits += digitChar(grouping.groups[g].digits[d]);
        }
        // The group is said with its filled-up zeros, digit by digit, so that it is not heard as
        // one number: 0010 is four digits, not ten.
        const QString group = spelled(digits);
        // The digit is made a QString so that both branches of the choices below have the same
        // type.
        const QString digit(digitChar(grouping.groups[g].value));
        parts << WorkedMethodTexts::tr("%1 wird %2")
                     .arg(shown.split ? digit : group, shown.split ? group : digit);
    }
    // Only the results are taken from here. They come from the same function as in the written
    // text, so both drop the filled-up zeros alike.
    const GroupLines g = groupLines(grouping);
    parts << WorkedMethodTexts::tr("Ergebnis: %1")
                 .arg(spelled(shown.split ? g.smallResult : g.largeResult));
    return parts.join(QStringLiteral(". "));
}

// The length is passed along because a string_view need not end in a null character. The result is
// a copy and does not depend on the view any longer.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The view points into the byte array and is valid only as long as the array lives and stays
// unchanged.
std::string_view view(const QByteArray &bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString spokenPlaceValues(std::int32_t zahl, std::uint8_t base) {
    // The translated words are kept in named arrays because the engine gets mere views of them. A
    // temporary array would be gone at the end of its line and leave its view pointing at nothing
    // before the engine reads it.
    const QByteArray times = WorkedMethodTexts::tr("mal").toUtf8();
    const QByteArray power = WorkedMethodTexts::tr("hoch").toUtf8();
    const QByteArray plus = WorkedMethodTexts::tr("plus").toUtf8();
    const QByteArray equals = WorkedMethodTexts::tr("gleich").toUtf8();
    const engine::PlaceValueWords words{view(times), view(power), view(plus), view(equals)};
    // The engine's text is a temporary here. It lasts until the end of this statement, and utf8()
    // has copied it by then.
    return utf8(engine::SpokenPlaceValues(zahl, base, words).view());
}

// The two's complement and the readings of the bits.

using engine::SignedWidth;

// The low `bits` bits of a pattern, from the sign bit down.
QString bitDigits(std::int32_t pattern, int bits) {
    QString digits;
    for (int i = bits; i-- > 0;) {
        // The shift binds tighter than the &, so this takes bit i alone. Bits above the width are
        // never visited, which lets callers pass a number that is wider than the pattern shown: 21
        // at 4 bits gives 0101.
        digits += (pattern >> i & 1) != 0 ? u'1' : u'0';
    }
    return digits;
}

// The same grouped by four from the right, as the binary row groups them.
QString bitsOf(std::int32_t pattern, int bits) { return rowGrouped(bitDigits(pattern, bits), 2); }

// The carries of an addition in the columns of bitsOf(): a 1 over each column a carry goes
// into, blank elsewhere.
QString carriesOf(std::uint32_t carries, int bits) {
    // Adding 1 to 0011 carries into bits 1 and 2, and the marks are a blank, two ones and a blank,
    // each above the column that receives the carry.
    QString marks;
    for (int i = bits; i-- > 0;) {
        marks += (carries >> i & 1) != 0 ? u'1' : u' ';
    }
    // A blank goes in wherever rowGrouped() puts its mark in a row of the same length. Without it
    // the ones would slip one column for each group to their right.
    for (qsizetype at = marks.size() - 4; at > 0; at -= 4) {
        marks.insert(at, u' ');
    }
    // Blanks at the end are cut, those in front must stay, as they hold the ones in their columns.
    // A run without carries becomes an empty text.
    while (marks.endsWith(u' ')) {
        marks.chop(1);
    }
    return marks;
}

QString spelledBits(std::int32_t pattern, int bits) { return spelled(bitDigits(pattern, bits)); }

// Lines of a label and a value, the labels right-aligned so that the values stand in one column.
class Aligned {
public:
    void add(const QString &label, const QString &value) { rows_.append({label, value}); }
    void appendTo(QStringList &lines) const {
        // The label width depends on the widest row, so nothing is written until all rows are in.
        // Rows added after this call do not appear in the lines already appended.
        qsizetype width = 0;
        for (const auto &[label, value] : rows_) {
            width = std::max(width, label.size());
        }
        for (const auto &[label, value] : rows_) {
            lines << QStringLiteral("  %1 %2").arg(label, static_cast<int>(width)).arg(value);
        }
    }

private:
    // The rows as label and value, in the order they were added, which is the order they are
    // written in.
    QList<std::pair<QString, QString>> rows_;
};

// Invert and add one, with the carry run: from m to the pattern of -m, or back.
void writtenInvertAddOne(Aligned &rows, std::int32_t inverted, const engine::AddOne &plusOne,
                         int bits) {
    rows.add(WorkedMethodTexts::tr("invertiert"), bitsOf(inverted, bits));
    rows.add(WorkedMethodTexts::tr("+ 1"), bitsOf(1, bits));
    // The mask leaves only carries that go into a column shown; one out of the top bit has no
    // column. Where none is left the row is omitted: 0000 0100 plus 1 changes the last bit only.
    // The shift needs a width below 32 bits.
    if ((plusOne.carries & ((1u << bits) - 1u)) != 0) {
        rows.add(WorkedMethodTexts::tr("Überträge"), carriesOf(plusOne.carries, bits));
    }
    rows.add(QStringLiteral("="), bitsOf(plusOne.sum, bits));
}

// The sign bit's term with its bit, then the set bits below it; written six terms a line, so
// that 24 bits keep the view narrow enough to stand beside the main window.
QString weightedTerms(const engine::WeightedSum &sum, bool spoken) {
    QString text;
    const int bits = sum.count;
    int terms = 0;
    for (int i = 0; i < bits; ++i) {
        const engine::WeightedTerm &term = sum.terms[static_cast<std::size_t>(i)];
        // The terms run from the sign bit down, so term 0 of an 8-bit sum has place 7 and the last
        // one place 0.
        const int place = bits - 1 - i;
        if (i == 0) {
            // The sign bit's term is given even when the bit is 0, so that its negative weight is
            // always seen. In speech the word says the minus, and the weight, which is negative,
            // is turned positive so that the sign is not said twice.
            text += spoken ? WorkedMethodTexts::tr("minus %1 mal %2")
                                 .arg(-static_cast<qint64>(term.weight))
                                 .arg(term.bit)
                           : QStringLiteral("−2%1·%2")
                                 .arg(superscript(static_cast<unsigned>(place)))
                                 .arg(term.bit);
        } else if (term.bit != 0 && spoken) {
            text += QStringLiteral(" %1 %2").arg(WorkedMethodTexts::tr("plus")).arg(term.weight);
        } else if (term.bit != 0) {
            // The count includes the sign term, so the sixth line-filling term is the fifth set
            // bit below it. For 1111 1011, which is −5, the terms are −2⁷·1, 2⁶, 2⁵, 2⁴, 2³ and 2¹
            // on the first line, and 2⁰ starts the second.
            text += terms % 6 == 0 ? QStringLiteral("\n  + ") : QStringLiteral(" + ");
            text += QStringLiteral("2") + superscript(static_cast<unsigned>(place));
        } else {
            // A bit of 0 adds nothing and must not be counted either, or the lines would break too
            // early.
            continue;
        }
        ++terms;
    }
    return text;
}

// On a sheet the task gives the signed value, not the row's number: the pattern's unsigned
// value is named as what it is.
QString writtenTwosComplement(std::int32_t zahl, SignedWidth width, bool onSheet = false) {
    const int bits = engine::BitCount(width);
    const engine::ReadBackSteps back = engine::ReadBackSigned(zahl, width);
    // This asks whether the number as it stands can be a signed value of this width, while the
    // steps above read its low bits in any case. At 8 bits 200 is beyond the limit 127, yet its
    // bits 1100 1000 are still read, as −56.
    const engine::SignedFitResult fit = engine::FitsSigned(zahl, width);
    QStringList lines;
    lines << WorkedMethodTexts::tr("Wert: %1").arg(WorkedMethodTexts::signedWritten(back.value));
    lines << WorkedMethodTexts::tr("Die unteren %1 Bit: %2")
                 .arg(bits)
                 .arg(bitsOf(back.pattern, bits));
    if (fit.fit != engine::SignedFit::Fits && onSheet) {
        lines << WorkedMethodTexts::tr("Ohne Vorzeichen gelesen: %1, mehr als %2, der größte "
                                       "Wert mit Vorzeichen in %3 Bit")
                     .arg(groupedDecimal(zahl))
                     .arg(groupedDecimal(fit.limit))
                     .arg(bits);
    } else if (fit.fit != engine::SignedFit::Fits) {
        lines << WorkedMethodTexts::tr("%1 passt nicht in %2 Bit: höchstens %3")
                     .arg(groupedDecimal(zahl))
                     .arg(bits)
                     .arg(groupedDecimal(fit.limit));
    }
    if (!back.negative) {
        lines
            << WorkedMethodTexts::tr("Vorzeichenbit (Bit %1) ist 0: nicht negativ,").arg(bits - 1);
        lines << WorkedMethodTexts::tr("der Wert ist das Muster selbst.");
    } else {
        lines << WorkedMethodTexts::tr("Vorzeichenbit (Bit %1) ist 1: negativ.").arg(bits - 1);
        lines << WorkedMethodTexts::tr("Zurück: invertieren und 1 addieren");
        Aligned rows;
        // The pattern has no label but goes through the same rows, so that its bits stand exactly
        // above the inverted ones.
        rows.add(QString(), bitsOf(back.pattern, bits));
        writtenInvertAddOne(rows, back.inverted, back.plusOne, bits);
        rows.appendTo(lines);
        // The sum is read here without a sign, as the magnitude. 1100 1000 inverted is 0011 0111,
        // plus 1 is 0011 1000, so 56 and the value −56. For 1000 0000 the same steps give 1000
        // 0000 again, which is read as 128 and gives −128.
        lines << WorkedMethodTexts::tr("  das ist %1, also %2")
                     .arg(groupedDecimal(back.magnitude),
                          WorkedMethodTexts::signedWritten(back.value));
        // The way forward starts from the value just found, not from the number, and must end in
        // the same pattern: 56 is 0011 1000, inverted 1100 0111, plus 1 gives 1100 1000.
        const engine::ComplementSteps there = engine::ComplementOf(back.value, width);
        lines << WorkedMethodTexts::tr("Hin: %1 in %2 Bit")
                     .arg(WorkedMethodTexts::signedWritten(there.value))
                     .arg(bits);
        // A second set of rows, as its first label is longer; shared rows would also shift the
        // block above.
        Aligned hin;
        hin.add(
            WorkedMethodTexts::tr("%1 in %2 Bit").arg(groupedDecimal(there.magnitude)).arg(bits),
            bitsOf(there.magnitude, bits));
        writtenInvertAddOne(hin, there.inverted, there.plusOne, bits);
        hin.appendTo(lines);
    }
    // The check does not use the steps above: it adds up the weights of the bits and is shown for
    // both signs.
    const engine::WeightedSum sum = engine::SignedWeightedSum(zahl, width);
    lines << WorkedMethodTexts::tr("Probe: %1 = %2")
                 .arg(weightedTerms(sum, false), WorkedMethodTexts::signedWritten(sum.total));
    return lines.join(u'\n');
}

} // namespace

// Only the two methods whose usual wording leans on the main window have a sheet version. The
// others take their normal text with a default PointReading, so the caller's choice of binary
// point or float format has no way in here.
QString WorkedMethodTexts::writtenOnSheet(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                                          Width width, std::uint8_t hammingBits) {
    switch (method) {
    case WorkedMethod::Horner:
        return writtenHorner(zahl, base, true);
    case WorkedMethod::TwosComplement:
        return writtenTwosComplement(zahl, width, true);
    default:
        return written(method, zahl, base, width, {}, hammingBits);
    }
}

namespace {

// Puts the value first, so the listener has the result before the steps. The steps are those of
// the written text, without the row of carries, which only helps where the columns can be seen.
QString spokenTwosComplement(std::int32_t zahl, SignedWidth width) {
    const int bits = engine::BitCount(width);
    const engine::ReadBackSteps back = engine::ReadBackSigned(zahl, width);
    const engine::SignedFitResult fit = engine::FitsSigned(zahl, width);
    QStringList parts;
    parts << WorkedMethodTexts::signedSpoken(back.value);
    if (fit.fit != engine::SignedFit::Fits) {
        parts << WorkedMethodTexts::tr("%1 passt nicht in %2 Bit: höchstens %3")
                     .arg(zahl)
                     .arg(bits)
                     .arg(fit.limit);
    }
    parts << WorkedMethodTexts::tr("die unteren %1 Bit: %2")
                 .arg(bits)
                 .arg(spelledBits(back.pattern, bits));
    if (!back.negative) {
        parts << WorkedMethodTexts::tr("Vorzeichenbit 0: der Wert ist das Muster selbst");
    } else {
        parts << WorkedMethodTexts::tr("Vorzeichenbit 1: negativ");
        parts << WorkedMethodTexts::tr("invertiert %1, plus 1 gleich %2, das ist %3, also %4")
                     .arg(spelledBits(back.inverted, bits), spelledBits(back.plusOne.sum, bits))
                     .arg(back.magnitude)
                     .arg(WorkedMethodTexts::signedSpoken(back.value));
        const engine::ComplementSteps there = engine::ComplementOf(back.value, width);
        // Each arg() call fills the lowest markers still open, so the calls must follow the
        // numbering: the magnitude is 1, the width 2, and the three rows of bits take 3 to 5
        // together.
        parts << WorkedMethodTexts::tr("hin: %1 in %2 Bit: %3, invertiert %4, plus 1 gleich %5")
                     .arg(there.magnitude)
                     .arg(bits)
                     .arg(spelledBits(there.magnitude, bits), spelledBits(there.inverted, bits),
                          spelledBits(there.plusOne.sum, bits));
    }
    const engine::WeightedSum sum = engine::SignedWeightedSum(zahl, width);
    parts << WorkedMethodTexts::tr("Probe: %1 gleich %2")
                 .arg(weightedTerms(sum, true), WorkedMethodTexts::signedSpoken(sum.total));
    return parts.join(QStringLiteral(". "));
}

// A byte read as a Latin-1 character: a control character by its name, never drawn; a blank
// one by its name too, as it shows nothing.
QString characterText(const engine::ByteCharacter &c, bool spoken) {
    if (c.kind != engine::CharacterKind::Printable) {
        return WorkedMethodTexts::tr("Steuerzeichen %1").arg(utf8(c.abbreviation));
    }
    // An empty name means the character is not a blank one. This test comes before the quotes and
    // the spoken name, since a blank between quotes would tell the reader nothing.
    if (const QString blank = blankName(c.codePoint); !blank.isEmpty()) {
        return blank;
    }
    const QString character(QChar(c.codePoint));
    if (spoken) {
        // A mark alone is passed over or heard as a pause: it is said by its name.
        const QString name = characterName(c.codePoint);
        // A character without a name of its own is passed on as it is, for the screen reader to
        // say.
        return name.isEmpty() ? character : name;
    }
    return WorkedMethodTexts::tr("„%1“").arg(character);
}

// Two digits at least, so that a small byte keeps its leading zero: 7 gives 07.
QString hexByte(unsigned byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0')).toUpper();
}

QString writtenReadings(std::int32_t zahl, SignedWidth width) {
    const int bits = engine::BitCount(width);
    QStringList lines;
    lines << WorkedMethodTexts::tr("Zweierkomplement mit %1 Bit: %2")
                 .arg(bits)
                 .arg(WorkedMethodTexts::signedWritten(engine::SignedValue(zahl, width)));
    const engine::BcdReading bcd = engine::ReadBcd(zahl);
    QString tetrads;
    QString digits;
    for (const engine::Tetrad &t : bcd.tetrads) {
        if (!tetrads.isEmpty()) {
            tetrads += u' ';
            digits += u' ';
        }
        // Each tetrad takes four columns in both rows, plus the one blank between them. A valid
        // digit stands under the last bit of its tetrad; a pseudotetrad moves one column left, so
        // that the exclamation mark fits into the same four.
        tetrads += bitsOf(t.value, 4);
        // A pseudotetrad is marked with an exclamation mark after its letter.
        digits += t.pseudo ? QStringLiteral("  %1!").arg(digitChar(t.value))
                           : QStringLiteral("   %1").arg(digitChar(t.value));
    }
    Aligned bcdRows;
    bcdRows.add(WorkedMethodTexts::tr("BCD:"), tetrads);
    bcdRows.add(WorkedMethodTexts::tr("Ziffern:"), digits);
    bcdRows.appendTo(lines);
    // The decimal value is used only for a valid reading; a single pseudotetrad makes the whole
    // pattern no BCD number.
    lines << (bcd.valid ? WorkedMethodTexts::tr("  BCD-Zahl: %1").arg(groupedDecimal(bcd.decimal))
                        : WorkedMethodTexts::tr("  ! Pseudotetrade (A–F): keine BCD-Zahl"));
    // The colour is written from the low 24 bits with six digits, zeros in front included: 255
    // gives 0000FF.
    lines << WorkedMethodTexts::tr("Farbe: #%1 – %2")
                 .arg(QStringLiteral("%1").arg(zahl & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper(),
                      WorkedMethodTexts::colourWords(zahl));
    lines << WorkedMethodTexts::tr("Zeichen (Latin-1):");
    for (const engine::ByteCharacter &c : engine::ReadCharacters(zahl)) {
        lines << QStringLiteral("  %1: %2").arg(hexByte(c.byte), characterText(c, false));
    }
    return lines.join(u'\n');
}

// Gives the same four readings as writtenReadings() in one go, but leaves out the bits of the
// tetrads and the hexadecimal bytes and names only what they mean.
QString spokenReadings(std::int32_t zahl, SignedWidth width) {
    QStringList parts;
    parts << WorkedMethodTexts::tr("Zweierkomplement mit %1 Bit: %2")
                 .arg(engine::BitCount(width))
                 .arg(WorkedMethodTexts::signedSpoken(engine::SignedValue(zahl, width)));
    const engine::BcdReading bcd = engine::ReadBcd(zahl);
    QStringList digits;
    for (const engine::Tetrad &t : bcd.tetrads) {
        // A pseudotetrad is announced by the word before its letter, which takes the place of the
        // written exclamation mark.
        digits << (t.pseudo ? WorkedMethodTexts::tr("Pseudotetrade %1").arg(digitChar(t.value))
                            : QString::number(t.value));
    }
    parts << WorkedMethodTexts::tr("BCD: %1").arg(digits.join(QStringLiteral(", "))) +
                 (bcd.valid ? WorkedMethodTexts::tr(", BCD-Zahl %1").arg(bcd.decimal)
                            : WorkedMethodTexts::tr(", keine BCD-Zahl"));
    parts << WorkedMethodTexts::tr("Farbe: %1").arg(WorkedMethodTexts::colourWords(zahl));
    QStringList characters;
    for (const engine::ByteCharacter &c : engine::ReadCharacters(zahl)) {
        characters << characterText(c, true);
    }
    parts << WorkedMethodTexts::tr("Zeichen: %1").arg(characters.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(". "));
}

// The answer does not depend on the base; the parameter is there so that the function fits the
// same column of the table as groups() and the others.
bool anyBase(std::uint8_t) { return true; }

// Grouping, either way, only where the bases are powers of one another.
bool groups(std::uint8_t base) { return engine::GroupingFor(base).large != 0; }

// The signed value in the binary and the decimal row; the readings of the bits also in the
// hexadecimal row, whose pairs of digits are the bytes.
bool binaryOrDecimal(std::uint8_t base) { return base == 2 || base == 10; }
bool binaryHexOrDecimal(std::uint8_t base) { return base == 2 || base == 10 || base == 16; }
// The bytes of UTF-8 read from the rows that show them; the codes of the bits from the binary.
bool binaryOrHex(std::uint8_t base) { return base == 2 || base == 16; }
bool binaryOnly(std::uint8_t base) { return base == 2; }

// The colour itself and its caption for the swatch. The caption has the same six digits and the
// same words as the colour line of writtenReadings(), so a change to one belongs in both.
WorkedSwatch colourOf(std::int32_t zahl) {
    const engine::Rgb rgb = engine::ReadColour(zahl);
    return {QColor(rgb.red, rgb.green, rgb.blue),
            QStringLiteral("#%1  %2").arg(
                QStringLiteral("%1").arg(zahl & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper(),
                WorkedMethodTexts::colourWords(zahl))};
}

// Sign and magnitude, and one's complement: the low bits read in the code, its range and its two
// zeros, the way from −m to the pattern, and the same bits in two's complement beside it.
QString codeValue(const engine::CodeReading &r) {
    // An integer has no negative zero: r.value alone would show the pattern of −0 as a plain 0, so
    // the sign is written here.
    return r.minusZero() ? QStringLiteral("−0") : WorkedMethodTexts::signedWritten(r.value);
}

// Writes both codes with one sequence: the bits, the sign bit with the magnitude, the value, the
// range with both zeros, the way from −m to the pattern, and two's complement for comparison. The
// codes differ only in how a negative pattern gives its magnitude and in the middle row of the way
// there.
QString writtenSignCode(std::int32_t zahl, SignedWidth width, engine::SignCode code) {
    const int bits = engine::BitCount(width);
    const bool magnitude = code == engine::SignCode::SignMagnitude;
    const engine::CodeReading r = engine::ReadCode(zahl, code, width);
    const engine::CodeRange range = engine::RangeOf(code, width);
    QStringList lines;
    lines << WorkedMethodTexts::tr("Die unteren %1 Bit: %2").arg(bits).arg(bitsOf(r.pattern, bits));
    if (!r.negative) {
        lines << WorkedMethodTexts::tr("Vorzeichenbit (Bit %1) ist 0: der Betrag ist das Muster")
                     .arg(bits - 1);
    } else if (magnitude) {
        // The magnitude is simply the rest of the pattern: in 8 bits 1000 0101 has the sign bit
        // set and 5 in the seven bits below, so it is −5.
        lines << WorkedMethodTexts::tr("Vorzeichenbit (Bit %1) ist 1: negativ; Betrag in den "
                                       "%2 Bit darunter: %3")
                     .arg(bits - 1)
                     .arg(bits - 1)
                     .arg(groupedDecimal(r.magnitude));
    } else {
        // The inversion turns all 32 bits of the integer, so the mask cuts it back to the width.
        // In 8 bits 1111 1010 becomes 0000 0101, magnitude 5, value −5, with no 1 to be added.
        lines << WorkedMethodTexts::tr("Vorzeichenbit (Bit %1) ist 1: negativ; invertiert %2, "
                                       "Betrag %3")
                     .arg(bits - 1)
                     .arg(bitsOf(~r.pattern & ((1 << bits) - 1), bits))
                     .arg(groupedDecimal(r.magnitude));
    }
    lines << WorkedMethodTexts::tr("Wert: %1").arg(codeValue(r));
    // Each code spends two patterns on zero, which makes the range symmetrical: −127 to 127 in 8
    // bits. Minus zero is 1000 0000 in sign and magnitude and 1111 1111 in one's complement.
    lines << WorkedMethodTexts::tr("Bereich: %1 bis %2, zwei Nullen:")
                 .arg(WorkedMethodTexts::signedWritten(range.lowest),
                      WorkedMethodTexts::signedWritten(range.highest));
    lines << QStringLiteral("  +0 = %1").arg(bitsOf(range.plusZero, bits));
    lines << QStringLiteral("  −0 = %1").arg(bitsOf(range.minusZero, bits));
    // The way from −m, for a positive pattern too (from −0 for +0).
    const std::int32_t m = r.magnitude;
    // The sign is passed separately because a magnitude of 0 cannot carry one: m = 0 with true
    // gives the pattern of −0.
    const engine::CodeSteps steps = engine::EncodeCode(m, true, code, width);
    lines << WorkedMethodTexts::tr("Hin: %1 in %2 Bit")
                 .arg(m == 0 ? QStringLiteral("−0") : WorkedMethodTexts::signedWritten(-m))
                 .arg(bits);
    Aligned rows;
    // In sign and magnitude the label names one bit less, as the top bit belongs to the sign. The
    // row still shows the full width, so that it lines up with the sign bit and the result.
    rows.add(WorkedMethodTexts::tr("%1 in %2 Bit")
                 .arg(groupedDecimal(m))
                 .arg(magnitude ? bits - 1 : bits),
             bitsOf(steps.magnitude, bits));
    if (magnitude) {
        rows.add(WorkedMethodTexts::tr("Vorzeichenbit"), bitsOf(steps.signBit, bits));
    } else {
        rows.add(WorkedMethodTexts::tr("invertiert"), bitsOf(steps.inverted, bits));
    }
    rows.add(QStringLiteral("="), bitsOf(steps.pattern, bits));
    rows.appendTo(lines);
    // The bits are the same, only the reading changes: 1000 0101 is −5 in sign and magnitude but
    // −123 in two's complement.
    lines << WorkedMethodTexts::tr("Dasselbe Muster im Zweierkomplement: %1")
                 .arg(WorkedMethodTexts::signedWritten(engine::SignedValue(zahl, width)));
    return lines.join(u'\n');
}

// The code comes in only through the two engine calls, the wording is the same for both. The way
// from −m to the pattern is not spoken.
QString spokenSignCode(std::int32_t zahl, SignedWidth width, engine::SignCode code) {
    const int bits = engine::BitCount(width);
    const engine::CodeReading r = engine::ReadCode(zahl, code, width);
    const engine::CodeRange range = engine::RangeOf(code, width);
    QStringList parts;
    parts << (r.minusZero() ? WorkedMethodTexts::tr("minus 0")
                            : WorkedMethodTexts::signedSpoken(r.value));
    parts << WorkedMethodTexts::tr("die unteren %1 Bit: %2")
                 .arg(bits)
                 .arg(spelledBits(r.pattern, bits));
    parts << (r.negative
                  ? WorkedMethodTexts::tr("Vorzeichenbit 1: negativ, Betrag %1").arg(r.magnitude)
                  : WorkedMethodTexts::tr("Vorzeichenbit 0: der Betrag ist das Muster"));
    parts << WorkedMethodTexts::tr("Bereich %1 bis %2, plus 0 ist %3, minus 0 ist %4")
                 .arg(WorkedMethodTexts::signedSpoken(range.lowest),
                      WorkedMethodTexts::signedSpoken(range.highest),
                      spelledBits(range.plusZero, bits), spelledBits(range.minusZero, bits));
    parts << WorkedMethodTexts::tr("im Zweierkomplement %1")
                 .arg(WorkedMethodTexts::signedSpoken(engine::SignedValue(zahl, width)));
    return parts.join(QStringLiteral(". "));
}

// The translation context for the names in the table. It must be the same text as in the
// QT_TRANSLATE_NOOP entries, or the lookup finds nothing and the German source text is shown.
constexpr const char *Context = "WorkedMethodTexts";

// Holds the default float format at compile time; writtenOnSheet() hands on a default PointReading
// and so writes floating point in this format.
static_assert(PointReading{}.format == engine::FloatFormatId::Model134);

// The values are given by position, so their order must follow the fields of FixedFormat: the
// width, the bits after the point, and whether the pattern is signed.
engine::FixedFormat fixedOf(const WorkedInput &in) {
    return {in.width, in.point.fractionBits, in.point.twosComplement};
}

// One row per method, and the functions below look everything up here. Names and titles are only
// marked for translation, as the table is fixed at compile time; name() and title() translate them
// when asked. The lambdas capture nothing, so they can stand as plain functions. GroupingToRow
// shares its name with Grouping and is not offered. A colour or glyph left out or null means the
// method shows none.
constexpr WorkedMethodRow Methods[] = {
    {WorkedMethod::PlaceValues, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Stellenwerte"), nullptr,
     true, anyBase, false,
     [](const WorkedInput &in) { return utf8(engine::PlaceValues(in.zahl, in.base).text()); },
     [](const WorkedInput &in) { return spokenPlaceValues(in.zahl, in.base); }, nullptr},
    {WorkedMethod::Division, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Divisionsrestverfahren"),
     nullptr, true, anyBase, false,
     [](const WorkedInput &in) { return writtenDivision(in.zahl, in.base); },
     [](const WorkedInput &in) { return spokenDivision(in.zahl, in.base); }, nullptr},
    {WorkedMethod::Horner, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Horner-Schema"), nullptr, true,
     anyBase, false, [](const WorkedInput &in) { return writtenHorner(in.zahl, in.base); },
     [](const WorkedInput &in) { return spokenHorner(in.zahl, in.base); }, nullptr},
    {WorkedMethod::Grouping, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Gruppieren"), nullptr, true,
     groups, false, [](const WorkedInput &in) { return writtenGrouping(in.zahl, in.base, false); },
     [](const WorkedInput &in) { return spokenGrouping(in.zahl, in.base, false); }, nullptr},
    {WorkedMethod::GroupingToRow, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Gruppieren"), nullptr,
     false, groups, false,
     [](const WorkedInput &in) { return writtenGrouping(in.zahl, in.base, true); },
     [](const WorkedInput &in) { return spokenGrouping(in.zahl, in.base, true); }, nullptr},
    {WorkedMethod::TwosComplement, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Zweierkomplement"),
     QT_TRANSLATE_NOOP("WorkedMethodTexts", "Zweierkomplement mit %1 Bit"), true, binaryOrDecimal,
     true, [](const WorkedInput &in) { return writtenTwosComplement(in.zahl, in.width); },
     [](const WorkedInput &in) { return spokenTwosComplement(in.zahl, in.width); }, nullptr},
    {WorkedMethod::Readings, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Deutungen"), nullptr, true,
     binaryHexOrDecimal, true,
     [](const WorkedInput &in) { return writtenReadings(in.zahl, in.width); },
     [](const WorkedInput &in) { return spokenReadings(in.zahl, in.width); }, colourOf},
    {WorkedMethod::Character, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Zeichen (Unicode)"), nullptr,
     true, binaryHexOrDecimal, false,
     [](const WorkedInput &in) { return CodeTexts::writtenCharacter(in.zahl); },
     [](const WorkedInput &in) { return CodeTexts::spokenCharacter(in.zahl); }, nullptr,
     [](std::int32_t zahl) {
         const CodeTexts::Glyph g = CodeTexts::characterGlyph(zahl);
         return WorkedGlyph{g.text, g.reason};
     }},
    {WorkedMethod::Utf8Reading, QT_TRANSLATE_NOOP("WorkedMethodTexts", "UTF-8 lesen"), nullptr,
     true, binaryOrHex, false,
     [](const WorkedInput &in) { return CodeTexts::writtenUtf8Reading(in.zahl); },
     [](const WorkedInput &in) { return CodeTexts::spokenUtf8Reading(in.zahl); }, nullptr,
     [](std::int32_t zahl) {
         const CodeTexts::Glyph g = CodeTexts::utf8Glyph(zahl);
         return WorkedGlyph{g.text, g.reason};
     }},
    {WorkedMethod::ParityHamming, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Parität und Hamming"),
     nullptr, true, binaryOnly, false,
     [](const WorkedInput &in) { return CodeTexts::writtenParityHamming(in.zahl, in.hammingBits); },
     [](const WorkedInput &in) { return CodeTexts::spokenParityHamming(in.zahl, in.hammingBits); },
     nullptr},
    {WorkedMethod::Gray, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Gray-Code"), nullptr, true,
     binaryOnly, false, [](const WorkedInput &in) { return CodeTexts::writtenGray(in.zahl); },
     [](const WorkedInput &in) { return CodeTexts::spokenGray(in.zahl); }, nullptr},
    {WorkedMethod::SignMagnitude, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Vorzeichen und Betrag"),
     QT_TRANSLATE_NOOP("WorkedMethodTexts", "Vorzeichen und Betrag mit %1 Bit"), true,
     binaryOrDecimal, true,
     [](const WorkedInput &in) {
         return writtenSignCode(in.zahl, in.width, engine::SignCode::SignMagnitude);
     },
     [](const WorkedInput &in) {
         return spokenSignCode(in.zahl, in.width, engine::SignCode::SignMagnitude);
     },
     nullptr},
    {WorkedMethod::OnesComplement, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Einerkomplement"),
     QT_TRANSLATE_NOOP("WorkedMethodTexts", "Einerkomplement mit %1 Bit"), true, binaryOrDecimal,
     true,
     [](const WorkedInput &in) {
         return writtenSignCode(in.zahl, in.width, engine::SignCode::OnesComplement);
     },
     [](const WorkedInput &in) {
         return spokenSignCode(in.zahl, in.width, engine::SignCode::OnesComplement);
     },
     nullptr},
    {WorkedMethod::FixedPoint, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Festkomma"),
     QT_TRANSLATE_NOOP("WorkedMethodTexts", "Festkomma mit %1 Bit"), true, binaryHexOrDecimal, true,
     [](const WorkedInput &in) { return PointTexts::writtenFixed(in.zahl, fixedOf(in)); },
     [](const WorkedInput &in) { return PointTexts::spokenFixed(in.zahl, fixedOf(in)); }, nullptr},
    {WorkedMethod::FloatingPoint, QT_TRANSLATE_NOOP("WorkedMethodTexts", "Gleitkomma"), nullptr,
     true, binaryHexOrDecimal, false,
     [](const WorkedInput &in) { return PointTexts::writtenFloat(in.zahl, in.point.format); },
     [](const WorkedInput &in) { return PointTexts::spokenFloat(in.zahl, in.point.format); },
     nullptr},
};

// The table is indexed by the method: each row stands at its enumerator's place.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(Methods); ++i) {
        if (static_cast<std::size_t>(Methods[i].method) != i) {
            return false;
        }
    }
    return true;
}
// workedMethodRow() uses the enumerator as an index, so a row inserted at the wrong place would
// give one method the texts of another. This stops the build instead.
static_assert(inOrder(), "the worked methods' table is in the order of WorkedMethod");

} // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const WorkedMethodRow> workedMethods() { return Methods; }

const WorkedMethodRow &workedMethodRow(WorkedMethod method) {
    const auto at = static_cast<std::size_t>(method);
    Q_ASSERT(at < std::size(Methods));
    // Where the assertion is compiled out, a value beyond the table gets the last row instead of a
    // read past the end.
    return Methods[std::min(at, std::size(Methods) - 1)];
}

// The list is made at the first call and then handed out by reference each time. It keeps the
// order of the table and leaves out GroupingToRow, which other code can still ask for by its
// enumerator.
const QList<WorkedMethod> &offeredWorkedMethods() {
    static const QList<WorkedMethod> offered = [] {
        QList<WorkedMethod> methods;
        for (const WorkedMethodRow &row : Methods) {
            if (row.offered) {
                methods << row.method;
            }
        }
        return methods;
    }();
    return offered;
}

QString WorkedMethodTexts::name(WorkedMethod method) {
    // Translated at each call, so the name follows the translator installed at that moment; a
    // stored result would keep the old language.
    return QCoreApplication::translate(Context, workedMethodRow(method).name);
}

QString WorkedMethodTexts::title(WorkedMethod method, Width width) {
    const WorkedMethodRow &row = workedMethodRow(method);
    // Only titles with a place for the width go through arg(). At 8 bits two's complement is
    // titled Zweierkomplement mit 8 Bit, while the floating point method, which takes no width,
    // falls back to its name.
    return row.titleAtWidth
               ? QCoreApplication::translate(Context, row.titleAtWidth).arg(engine::BitCount(width))
               : name(method);
}

// Says whether the method makes sense for a row of this base. It is for the caller to ask first,
// as written() and spoken() do not check it.
bool WorkedMethodTexts::applies(WorkedMethod method, std::uint8_t base) {
    return workedMethodRow(method).applies(base);
}

bool WorkedMethodTexts::readsSigned(WorkedMethod method) {
    // True for the methods whose text depends on the chosen width, which includes the readings of
    // the bits and fixed point and not only the signed codes.
    return workedMethodRow(method).readsAtWidth;
}

QString WorkedMethodTexts::colourWords(std::int32_t zahl) {
    const engine::Rgb rgb = engine::ReadColour(zahl);
    return tr("Rot %1, Grün %2, Blau %3").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

QString WorkedMethodTexts::signedWritten(std::int32_t value) {
    // The value is widened before it is negated, because −2147483648 has no positive counterpart
    // in 32 bits. The sign is the typographic minus, as in the weighted terms and the two zeros.
    return value < 0 ? QStringLiteral("−") + groupedDecimal(-static_cast<qint64>(value))
                     : groupedDecimal(value);
}

QString WorkedMethodTexts::signedSpoken(std::int32_t value) {
    // The word stands in for the minus sign, and the digits are not grouped, unlike in
    // signedWritten().
    return value < 0 ? tr("minus %1").arg(-static_cast<qint64>(value)) : QString::number(value);
}

QString WorkedMethodTexts::written(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                                   Width width, const PointReading &point,
                                   std::uint8_t hammingBits) {
    // The arguments are packed by position into one WorkedInput, so that all rows can share one
    // signature; each row takes from it only what it needs. A new field there must be added here
    // and in spoken() in the same place.
    return workedMethodRow(method).written({zahl, base, width, point, hammingBits});
}

QString WorkedMethodTexts::spoken(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                                  Width width, const PointReading &point,
                                  std::uint8_t hammingBits) {
    return workedMethodRow(method).spoken({zahl, base, width, point, hammingBits});
}

// Matches what the table's rows read from in.point: fixed point the fraction bits and the sign
// choice, floating point the format, the rest nothing. A new method that reads in.point needs its
// case here, or the view is told it has no controls for it.
PointControls pointControlsOf(WorkedMethod method) {
    switch (method) {
    case WorkedMethod::FixedPoint:
        return PointControls::BinaryPoint;
    case WorkedMethod::FloatingPoint:
        return PointControls::FloatFormat;
    default:
        return PointControls::None;
    }
}
