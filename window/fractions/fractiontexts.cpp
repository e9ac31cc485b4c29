// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fractions/fractiontexts.h"

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/fractions.h"
#include "engine/point_entry.h"

#include "window/digittexts.h"
#include "window/methods/pointtexts.h"

#include <QStringList>

#include <algorithm>

namespace {

// More digits than this are not written out: a period may run to thousands.
constexpr std::size_t ShownDigits = 48;
// Bounds the written steps of the multiplication method in toBase. Lines past the fortieth are
// replaced by one line that counts them, so 100 computed lines show 40 and "60 Zeilen mehr".
constexpr std::size_t ShownLines = 40;

// Indexed by the digit's value, so the order must stay zero to nine. The macro only marks the
// words for translation; the lookup in the program's language happens in digitWord when a word is
// needed.
constexpr const char *DigitWords[] = {
    QT_TRANSLATE_NOOP("FractionTexts", "null"),  QT_TRANSLATE_NOOP("FractionTexts", "eins"),
    QT_TRANSLATE_NOOP("FractionTexts", "zwei"),  QT_TRANSLATE_NOOP("FractionTexts", "drei"),
    QT_TRANSLATE_NOOP("FractionTexts", "vier"),  QT_TRANSLATE_NOOP("FractionTexts", "fünf"),
    QT_TRANSLATE_NOOP("FractionTexts", "sechs"), QT_TRANSLATE_NOOP("FractionTexts", "sieben"),
    QT_TRANSLATE_NOOP("FractionTexts", "acht"),  QT_TRANSLATE_NOOP("FractionTexts", "neun"),
};

// Only 0 to 9 have a word. From ten on, the bound keeps the index inside DigitWords and the
// digit's letter is returned as it is written.
QString digitWord(unsigned digit) {
    return digit < 10 ? QCoreApplication::translate("FractionTexts", DigitWords[digit])
                      : QString(digitChar(digit));
}

// Repeated division, with each remainder put in front because the lowest place comes out first: 6
// in base 2 gives 0, then 1, then 1, read as "110". The test stands at the end of the loop so that
// 0 still gives one digit, "0", and not an empty text.
QString wholeDigits(std::uint32_t whole, unsigned base) {
    QString digits;
    do {
        digits.prepend(digitChar(whole % base));
        whole /= base;
    } while (whole != 0);
    return digits;
}

// A number in a base with its period: the text, and where the period stands in it.
struct Digits {
    QString text;
    // An index into `text`, with the sign, the whole part and the mark counted in. It is -1 where
    // there is no period or where the period begins after the last digit shown.
    qsizetype periodAt = -1;
    // Counts the characters shown, not the true length of the period: for a period that was cut
    // short it ends at the last digit written. The true length is the expansion's own `period`.
    qsizetype periodLength = 0;
    QString spoken;
    QString period; // the period's digits as written
    // Set when the expansion has more than ShownDigits places; `text` then ends in an ellipsis
    // that neither `period` nor `periodLength` includes.
    bool cutShort = false;
};

Digits digitsOf(const engine::Expansion &e) {
    Digits d;
    const QString sign = e.negative ? QStringLiteral("−") : QString();
    const QString whole = wholeDigits(static_cast<std::uint32_t>(e.whole), e.base);
    d.text = sign + whole;
    QStringList words;
    QStringList periodWords;
    if (e.negative) {
        words << FractionTexts::tr("minus");
    }
    if (e.base == 10) {
        words << QString::number(e.whole); // a decimal's whole part is said as a number
    } else {
        // Goes over `whole` and not `text`, so the sign is not looked up as a digit; it already
        // has its own word. The index in the string is the digit's value, which turns the written
        // character back into the number that digitWord takes.
        for (const QChar c : whole) {
            words << digitWord(
                static_cast<unsigned>(QStringLiteral("0123456789ABCDEF").indexOf(c)));
        }
    }
    const std::size_t total = e.lines.size();
    // A whole number has no lines: it gets no mark, no "Komma" and no period, and the defaults of
    // `d` already say so.
    if (total == 0) {
        d.spoken = words.join(u' ');
        return d;
    }
    d.text += PointTexts::decimalMark();
    words << FractionTexts::tr("Komma");
    const std::size_t shown = std::min(total, ShownDigits);
    d.cutShort = shown < total;
    for (std::size_t i = 0; i < shown; ++i) {
        // Taken before the digit is appended, so the index is that of the period's first digit. If
        // the period begins only after ShownDigits places, this is never reached and nothing is
        // marked or spoken as a period.
        if (e.period != 0 && i == e.preperiod) {
            d.periodAt = d.text.size();
        }
        d.text += digitChar(e.lines[i].digit);
        words << digitWord(e.lines[i].digit);
        if (d.periodAt >= 0) {
            periodWords << digitWord(e.lines[i].digit);
        }
    }
    if (d.periodAt >= 0) {
        d.periodLength = d.text.size() - d.periodAt;
        d.period = d.text.mid(d.periodAt);
    }
    if (d.cutShort) {
        // Appended only after the period's length and digits were taken, so the ellipsis is not
        // overlined. periodsInParentheses relies on finding it directly behind the range.
        d.text += QStringLiteral("…");
    }
    // All digits written out, then the period again: "null Komma null null null eins eins,
    // Periode null null eins eins".
    d.spoken = words.join(u' ');
    if (!periodWords.isEmpty()) {
        d.spoken = FractionTexts::tr("%1, Periode %2").arg(d.spoken, periodWords.join(u' '));
    }
    return d;
}

// A fraction's value as a decimal, its period overlined: "0,1̅6̅" drawn as 0,16 with 6 marked.
struct Decimal {
    QString text;
    qsizetype periodAt = -1;
    qsizetype periodLength = 0;
    QString spoken;
};

// The period's place and length are handed on as indices into the decimal's own text;
// Builder::addDecimal shifts them to where the text ends up. Where the expansion fails, the
// fraction itself stands in as the text with no period, so callers always have something to print
// and to say. addError recognises that case by comparing the two texts.
Decimal decimalOf(engine::Rational x) {
    const engine::Expansion e = engine::ExpandFraction(x, 10);
    if (!e.ok()) {
        return {PointTexts::fraction(x), -1, 0, PointTexts::fractionSpoken(x)};
    }
    const Digits d = digitsOf(e);
    return {d.text, d.periodAt, d.periodLength, d.spoken};
}

struct Builder {
    // The lines are kept without line breaks. The ranges in `overlined` already count the breaks,
    // so they are right only for these lines joined with a single character between them, in this
    // order and with nothing put in front.
    QStringList lines;
    QList<FractionShown::Range> overlined;
    // The index at which the next line will start in the joined text: each line counts its size
    // and one more for the break after it. After "ab" and "cde" that is 3 + 4 = 7, the place just
    // behind the second break.
    qsizetype length() const {
        qsizetype n = 0;
        for (const QString &l : lines) {
            n += l.size() + 1;
        }
        return n;
    }
    // A line with a part to overline, at `at` within the line's text.
    void add(const QString &line, qsizetype at = -1, qsizetype count = 0) {
        // Must come before the line is appended, because length() gives the start of this line
        // only while the line is not yet in the list. Appending first would move the range behind
        // the line.
        if (at >= 0 && count > 0) {
            overlined.append({length() + at, count});
        }
        lines << line;
    }
    // "label" followed by a decimal with its period.
    void addDecimal(const QString &before, const Decimal &d, const QString &after = {}) {
        // The period's index counts from the start of the decimal, so the text in front is added
        // to it: a label of 12 characters and a period at 3 give 15. Without a period, -1 is
        // passed on unshifted, which add() takes as nothing to overline.
        add(before + d.text + after, d.periodAt >= 0 ? before.size() + d.periodAt : -1,
            d.periodLength);
    }
};

QString placesWord(int places) {
    return places == 1 ? FractionTexts::tr("1 Stelle")
                       : FractionTexts::tr("%1 Stellen").arg(places);
}

} // namespace

// Turns the overlined ranges into characters for places that take plain text only. It works on
// copies of the text and the ranges, so `shown` keeps its places. "0,16" with the range at 3,
// length 1, becomes "0,1(6)".
QString FractionTexts::periodsInParentheses(const FractionShown &shown) {
    QString text = shown.written;
    QList<FractionShown::Range> ranges = shown.overlined;
    // From the last back, so that each range's place still holds when it is marked.
    std::ranges::sort(ranges, std::ranges::greater{}, &FractionShown::Range::start);
    for (const FractionShown::Range &range : ranges) {
        qsizetype end = range.start + range.length;
        if (end < text.size() && text.at(end) == QChar(0x2026)) {
            ++end; // a period cut short goes on inside its parentheses
        }
        // The closing parenthesis goes in first: it stands behind the start, so range.start still
        // holds for the opening one. The other way round, `end` would be one too small.
        text.insert(end, u')');
        text.insert(range.start, u'(');
    }
    return text;
}

QString FractionTexts::refusal(const engine::FractionRead &read, const QString &input) {
    // read.position counts bytes of the UTF-8 text that was parsed, not characters of `input`, so
    // the cut is made in the bytes and decoded afterwards. In "−x" with a real minus sign the x is
    // character 1 but byte 3. A position at the end of the input gives an empty text.
    const QByteArray utf8 = input.toUtf8();
    const QString at = QString::fromUtf8(utf8.mid(static_cast<qsizetype>(read.position))).left(1);
    // There is no default on purpose of the enum's cases: a compiler that checks switches over
    // enums can then name a new error that has no sentence yet. Until it has one, the empty text
    // after the switch is returned, which is also what "no error" gives.
    switch (read.error) {
    case engine::FractionError::None:
        return {};
    case engine::FractionError::Empty:
        return tr("Bitte einen Bruch eingeben, etwa 0,1, 3,75, 1/3 oder -2,5.");
    case engine::FractionError::BadCharacter:
        return tr("„%1“ ist keine Ziffer, kein Komma oder Punkt und kein Bruchstrich.").arg(at);
    case engine::FractionError::BadDigit:
        return tr("„%1“ ist keine Ziffer zur Basis %2.").arg(at).arg(read.base);
    case engine::FractionError::MissingDigits:
        return tr("Hier fehlen Ziffern: nach „%1“ oder davor.").arg(at);
    case engine::FractionError::ExtraMark:
        return tr("„%1“ ist einmal zu viel: ein Komma oder ein Bruchstrich, nicht beides und "
                  "nicht zweimal.")
            .arg(at);
    case engine::FractionError::ZeroDenominator:
        return tr("Durch 0 kann man nicht teilen.");
    case engine::FractionError::TooLarge:
        return tr("Zu groß: der ganze Teil höchstens 16'777'215.");
    case engine::FractionError::TooManyPlaces:
        return tr("Zu viele Stellen nach dem Komma für die Basis %1.").arg(read.base);
    case engine::FractionError::LargeDenominator:
        return tr("Der Nenner ist zu groß: höchstens 4'294'967'296.");
    }
    return {};
}

// Words the whole way from a decimal or quotient to another base: the whole part by division, the
// places by multiplication, the period, and the value cut after `places`. `out` collects the
// written lines and `said` a shorter spoken version alongside. Base and places are brought into
// range first, since the later steps divide by the base and ask for that many digits. A refusal
// returns early with only `refusal` filled in.
FractionShown FractionTexts::toBase(const QString &input, int base, int places) {
    FractionShown shown;
    base = std::clamp(base, 2, 16);
    places = std::clamp(places, 1, static_cast<int>(engine::MaxPlaces));
    const engine::FractionRead read = engine::ParseFraction(input.toUtf8().toStdString(), 10);
    if (!read.ok()) {
        shown.refusal = refusal(read, input);
        return shown;
    }
    const engine::Rational x = read.value;
    const auto b = static_cast<std::uint8_t>(base);
    const engine::Expansion e = engine::ExpandFraction(x, b);
    // Only the two statuses that leave no usable expansion end here. PeriodBeyondLimit goes on:
    // its digits are valid as far as they go, and the steps below say that the period is longer.
    if (e.status == engine::ExpansionStatus::WholeTooLarge) {
        shown.refusal = tr("Zu groß: der ganze Teil höchstens 16'777'215.");
        return shown;
    }
    if (e.status == engine::ExpansionStatus::DenominatorTooLarge) {
        shown.refusal = tr("Der Nenner ist zu groß: höchstens 4'294'967'296.");
        return shown;
    }
    Builder out;
    QStringList said;
    out.add(tr("%1 zur Basis %2").arg(input.trimmed()).arg(base));
    said << tr("%1 zur Basis %2").arg(input.trimmed()).arg(base);
    // The fraction is news only where it was not typed as one and is not a whole number: 0,1 gets
    // the line with 1/10, while 1/3 and 5 get none.
    if (read.form != engine::FractionForm::Quotient && x.den != 1) {
        out.add(tr("Als Bruch: %1").arg(PointTexts::fraction(x)));
    }
    // The integer part by the division method.
    if (e.whole == 0) {
        out.add(tr("Ganzer Teil: 0"));
    } else {
        out.add(tr("Ganzer Teil %1, Divisionsrestverfahren:").arg(groupedDecimal(e.whole)));
        const engine::Division &d = e.wholeDigits;
        // Each quotient is the next dividend. For 6 in base 2 the lines are 6 : 2 = 3 rest 0, 3 :
        // 2 = 1 rest 1 and 1 : 2 = 0 rest 1; read from the bottom up, the remainders give 110,
        // which the line after the loop states.
        for (std::size_t i = 0; i < d.count; ++i) {
            out.add(tr("  %1 : %2 = %3  Rest %4")
                        .arg(groupedDecimal(d.steps[i].dividend))
                        .arg(base)
                        .arg(groupedDecimal(d.steps[i].quotient))
                        .arg(digitValue(d.steps[i].remainder)));
        }
        out.add(tr("  Die Reste von unten nach oben: %1")
                    .arg(wholeDigits(static_cast<std::uint32_t>(e.whole), b)));
    }
    // The fraction part by the multiplication method, over one denominator.
    const auto q = static_cast<qint64>(e.denominator);
    // All lines share the denominator `q` and are not reduced, so that a numerator that returns
    // can be seen as the same one. The numbers are widened to 64 bits for printing because a
    // denominator of 4'294'967'296 is one more than 32 bits hold.
    if (e.lines.empty()) {
        out.add(tr("Kein Teil nach dem Komma"));
    } else {
        out.add(tr("Nachkommateil %1/%2, Multiplikationsverfahren:")
                    .arg(static_cast<qint64>(e.lines[0].numerator))
                    .arg(q));
        const std::size_t count = std::min(e.lines.size(), ShownLines);
        // The remainder `next` of one line is the numerator of the following one. 1/10 in base 2
        // runs 1/10 · 2 = 0 + 2/10, then 4/10, 8/10, 1 + 6/10, 1 + 2/10; there 2/10 is back, so
        // the digits 0011 repeat after one place. The denominator's %2 stands twice in the text
        // and is filled by the one arg(q).
        for (std::size_t i = 0; i < count; ++i) {
            const engine::FractionLine &l = e.lines[i];
            out.add(tr("  %1/%2 · %3 = %4 + %5/%2")
                        .arg(static_cast<qint64>(l.numerator))
                        .arg(q)
                        .arg(base)
                        .arg(digitValue(l.digit))
                        .arg(static_cast<qint64>(l.next)));
        }
        if (count < e.lines.size()) {
            out.add(tr("  … %1 Zeilen mehr").arg(static_cast<qint64>(e.lines.size() - count)));
        }
        // Asked before the period is compared with 0: an expansion that stopped at the limit has
        // found no period, yet it has not ended either. The ok() further down keeps the same case
        // from being reported as "keine Periode".
        if (e.status == engine::ExpansionStatus::PeriodBeyondLimit) {
            out.add(tr("Nach %1 Stellen noch keine Wiederholung: die Periode ist länger.")
                        .arg(static_cast<qint64>(e.lines.size())));
        } else if (e.period == 0) {
            out.add(tr("  Rest 0: die Darstellung endet."));
        } else {
            // The line at index `preperiod` is the first of the period, so its numerator is the
            // one that came back. For 1/10 in base 2 that is index 1, and the sentence names 2/10.
            out.add(tr("  %1/%2 kam schon vor: ab da wiederholen sich die Ziffern.")
                        .arg(static_cast<qint64>(e.lines[e.preperiod].numerator))
                        .arg(q));
        }
    }
    const Digits digits = digitsOf(e);
    const QString result = tr("Ergebnis: ");
    out.add(result + digits.text, digits.periodAt >= 0 ? result.size() + digits.periodAt : -1,
            digits.periodLength);
    said << (e.period != 0 ? tr("Ergebnis %1, Länge %2").arg(digits.spoken).arg(e.period)
                           : tr("Ergebnis %1").arg(digits.spoken));
    // The length told is the full one, even where fewer digits are written. If the period begins
    // after the last digit shown, `digits.period` is empty and only the ellipsis stands for it.
    if (e.period != 0) {
        out.add(tr("Periode %1, Länge %2")
                    .arg(digits.period + (digits.cutShort ? QStringLiteral("…") : QString()))
                    .arg(e.period));
        if (e.preperiod != 0) {
            out.add(tr("Vor der Periode: %1").arg(placesWord(static_cast<int>(e.preperiod))));
        }
    } else if (!e.lines.empty() && e.ok()) {
        out.add(
            tr("Keine Periode: endet nach %1").arg(placesWord(static_cast<int>(e.lines.size()))));
        said << tr("keine Periode");
    }
    // Cut after k places, with the exact error.
    const engine::Cut cut = engine::CutExpansion(e, static_cast<std::uint32_t>(places));
    // A cut whose value or error cannot be computed exactly gets a sentence and no numbers. A
    // whole number gets neither line, as it has no places to cut.
    if (!cut.ok()) {
        out.add(tr("Nach %1 nicht mehr genau zu rechnen (über 64 Bit).").arg(placesWord(places)));
    } else if (!e.lines.empty()) {
        QString cutDigits = (e.negative ? QStringLiteral("−") : QString()) +
                            wholeDigits(static_cast<std::uint32_t>(e.whole), b) +
                            PointTexts::decimalMark();
        // The digits come from e.digit() and not from e.lines, because `places` can be larger than
        // the number of lines: 1/2 in base 2 has a single one. 1/10 cut after 5 binary places is
        // 0,00011 = 3/32, which is 1/160 away from x.
        for (int i = 0; i < places; ++i) {
            cutDigits += digitChar(e.digit(static_cast<std::size_t>(i)));
        }
        const Decimal value = decimalOf(cut.value);
        out.addDecimal(tr("Abgeschnitten nach %1: %2 = %3 = ")
                           .arg(placesWord(places), cutDigits, PointTexts::fraction(cut.value)),
                       value);
        // Worked out before the branch because the spoken sentence names the error in both cases,
        // while the written line for an error of 0 needs no decimal.
        const Decimal error = decimalOf(cut.error);
        if (cut.error.num == 0) {
            out.add(tr("Fehler: 0"));
        } else {
            out.addDecimal(tr("Fehler: %1 = ").arg(PointTexts::fraction(cut.error)), error);
        }
        said << tr("abgeschnitten nach %1: %2, Fehler %3")
                    .arg(placesWord(places), value.spoken, error.spoken);
    }
    // The lines must be joined with exactly one character, the one that Builder::length() counts
    // for each line. A longer separator would shift every overlined range after the first line.
    shown.written = out.lines.join(u'\n');
    shown.overlined = out.overlined;
    shown.spoken = said.join(QStringLiteral(". "));
    return shown;
}

// The way back: the input is read in the given base and its value is told as a decimal. With a
// point it is spelled out as a sum of powers first; "0,11" in base 2 gives 1·2⁻¹ + 1·2⁻² = 1/2 +
// 1/4 = 3/4, so 0,75. A typed quotient has no places to spell out and goes straight to the value.
FractionShown FractionTexts::fromBase(const QString &input, int base) {
    FractionShown shown;
    base = std::clamp(base, 2, 16);
    const engine::FractionRead read =
        engine::ParseFraction(input.toUtf8().toStdString(), static_cast<std::uint8_t>(base));
    if (!read.ok()) {
        shown.refusal = refusal(read, input);
        return shown;
    }
    const engine::PowerSum sum = engine::SumOfPowers(read);
    Builder out;
    QStringList said;
    out.add(tr("%1 zur Basis %2 als Summe von Potenzen:").arg(input.trimmed()).arg(base));
    said << tr("%1 zur Basis %2").arg(input.trimmed()).arg(base);
    if (read.form == engine::FractionForm::Point) {
        out.add(tr("Ganzer Teil: %1").arg(groupedDecimal(sum.whole)));
        QStringList terms;
        QStringList values;
        for (std::size_t i = 0; i < sum.count; ++i) {
            const engine::PowerTerm &t = sum.terms[i];
            // The power is kept without its sign, and the raised minus is part of the pattern. The
            // digits are raised one kind after the other; a raised digit is a different character,
            // so no later replacement touches it again, and 12 becomes ¹².
            terms << QStringLiteral("%1·%2⁻%3")
                         .arg(digitValue(t.digit))
                         .arg(base)
                         .arg(QString::number(t.power)
                                  .replace(u'0', u'⁰')
                                  .replace(u'1', u'¹')
                                  .replace(u'2', u'²')
                                  .replace(u'3', u'³')
                                  .replace(u'4', u'⁴')
                                  .replace(u'5', u'⁵')
                                  .replace(u'6', u'⁶')
                                  .replace(u'7', u'⁷')
                                  .replace(u'8', u'⁸')
                                  .replace(u'9', u'⁹'));
            values << PointTexts::fraction(t.value);
        }
        // Four terms to a line, so that a long number stays narrow. mid() returns what is left for
        // the last, shorter group, and with no terms the loop adds no line at all. The values
        // below are laid out the same way, six to a line.
        for (qsizetype i = 0; i < terms.size(); i += 4) {
            out.add((i == 0 ? tr("Nach dem Komma: ") : QStringLiteral("  + ")) +
                    terms.mid(i, 4).join(QStringLiteral(" + ")));
        }
        for (qsizetype i = 0; i < values.size(); i += 6) {
            out.add((i == 0 ? QStringLiteral("  = ") : QStringLiteral("  + ")) +
                    values.mid(i, 6).join(QStringLiteral(" + ")));
        }
        // With a single term the sum would only repeat the value just written, and with none there
        // is nothing to add up.
        if (sum.count > 1) {
            out.add(tr("  = %1").arg(PointTexts::fraction(sum.fraction)));
        }
    }
    const Decimal value = decimalOf(sum.value);
    out.addDecimal(tr("Wert: %1 = ").arg(PointTexts::fraction(sum.value)), value);
    said << tr("Wert %1").arg(value.spoken);
    shown.written = out.lines.join(u'\n');
    shown.overlined = out.overlined;
    shown.spoken = said.join(QStringLiteral(". "));
    return shown;
}

// ---- A decimal to a fixed-point pattern or a float.

namespace {

// Writes the lowest `count` bits, highest first: 5 with a count of 4 gives "0101". Higher bits are
// dropped silently, and a count of 0 gives an empty text. The count may be at most 32, the width
// of the value, or the shift would be undefined.
QString bitsOf(std::uint32_t value, int count) {
    QString digits;
    for (int i = count; i-- > 0;) {
        digits += (value >> i & 1) != 0 ? u'1' : u'0';
    }
    return digits;
}

// One hex digit for each four bits, rounded up, so 16 bits give four digits with leading zeros.
// The cast keeps a minus sign out of the text. The width is only a minimum: a pattern with bits
// set above `bits` would come out longer.
QString hexOf(std::int32_t pattern, int bits) {
    return QStringLiteral("%1")
        .arg(static_cast<std::uint32_t>(pattern), (bits + 3) / 4, 16, QChar(u'0'))
        .toUpper();
}

// A pattern in groups of four from the right: "0010 1110 0110 0110".
QString groupedBits(std::int32_t pattern, int bits) {
    const QString digits = bitsOf(static_cast<std::uint32_t>(pattern), bits);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A gap goes where the number of digits still to come is a multiple of four, which counts
        // the groups from the right: ten bits split as 2, 4 and 4. The test for 0 avoids a blank
        // in front when the length itself is such a multiple.
        if (i != 0 && (digits.size() - i) % 4 == 0) {
            grouped += u' ';
        }
        grouped += digits[i];
    }
    return grouped;
}

// Digits, a mark and letters said one by one: "null null eins Komma null", "2 E 6 6".
QString spokenDigits(const QString &digits) {
    QStringList words;
    for (const QChar c : digits) {
        if (c == u' ') {
            continue;
        }
        // The mark is compared by its first character, so this takes the decimal mark to be one
        // character that is never empty. Blanks between groups were skipped above, and whatever is
        // neither a digit nor the mark, such as a hex letter, is said as it stands.
        if (c == PointTexts::decimalMark().front()) {
            words << FractionTexts::tr("Komma");
        } else if (c.isDigit()) {
            words << digitWord(static_cast<unsigned>(c.digitValue()));
        } else {
            words << QString(c);
        }
    }
    return words.join(u' ');
}

// The bit of |x| worth 2^j, from its expansion in base 2.
unsigned bitAt(const engine::Expansion &binary, int j) {
    // Places from 2^0 up are bits of the whole part, places below are digits after the point,
    // where 2^-1 is digit 0 and 2^-3 digit 2. The bound of 31 keeps the shift defined for a `top`
    // far above the number's own bits.
    if (j >= 0) {
        return j < 31 ? (static_cast<std::uint32_t>(binary.whole) >> j) & 1u : 0u;
    }
    return binary.digit(static_cast<std::size_t>(-j - 1));
}

// Whether any bit of |x| below 2^j is 1.
bool restAfter(const engine::Expansion &binary, int j) {
    // For a place inside the whole part, the lower bits are masked out and any digit after the
    // point counts as well: 5 has a rest below 2^1, since 101 ends in 1. From the point down, the
    // numerator left after -j places answers it without looking at single digits, which also works
    // for a period that never ends.
    if (j > 0) {
        const auto whole = static_cast<std::uint32_t>(binary.whole);
        return (j < 31 && (whole & ((1u << j) - 1u)) != 0) || !binary.lines.empty();
    }
    return binary.numeratorAt(static_cast<std::size_t>(-j)) != 0;
}

// The bits of |x| from 2^top down to 2^bottom, the point after the first.
QString bitsFrom(const engine::Expansion &binary, int top, int bottom) {
    // 1/10 from 2^-4 down to 2^-7 gives "1,100". The mark follows the first bit whatever that bit
    // is worth, so the caller has to write the matching power of two next to it. The sign is not
    // included, because these are the bits of |x|.
    QString digits;
    for (int j = top; j >= bottom; --j) {
        digits += bitAt(binary, j) != 0 ? u'1' : u'0';
        if (j == top) {
            digits += PointTexts::decimalMark();
        }
    }
    return digits;
}

// The first `count` bits below 2^bottom, and "…" where more ones follow.
QString droppedBits(const engine::Expansion &binary, int bottom, int count) {
    QString digits;
    for (int j = bottom - 1; j >= bottom - count; --j) {
        digits += bitAt(binary, j) != 0 ? u'1' : u'0';
    }
    // Looks at everything below the last bit written, so the ellipsis appears only if a 1 still
    // follows; zeros to the end leave it out.
    if (restAfter(binary, bottom - count)) {
        digits += QStringLiteral("…");
    }
    return digits;
}

QString classWords(const engine::FloatReading &r) {
    switch (r.kind) {
    case engine::FloatClass::Zero:
        return r.negative ? FractionTexts::tr("negative Null") : FractionTexts::tr("Null");
    case engine::FloatClass::Subnormal:
        return FractionTexts::tr("subnormale Zahl");
    case engine::FloatClass::Normal:
        return FractionTexts::tr("normale Zahl");
    case engine::FloatClass::NotNormalised:
        return FractionTexts::tr("nicht normalisiert");
    case engine::FloatClass::Infinity:
        return r.negative ? FractionTexts::tr("minus unendlich")
                          : FractionTexts::tr("plus unendlich");
    // NaN has no words here and leaves the switch for the empty text. The sign is worded only for
    // zero and infinity; for the other kinds it shows in the value itself.
    case engine::FloatClass::NaN:
        break;
    }
    return {};
}

// A decimal as said: the whole part as a number, the places digit by digit.
QString spokenDecimal(QString text) {
    // The group marks go first, or they would be spoken as characters and shift the search for the
    // decimal mark. The sign tested is the real minus sign that the written texts use, not a
    // hyphen. "−2,25" becomes "minus 2 Komma zwei fünf"; the mark is passed along with the places,
    // so spokenDigits says it too.
    text.remove(groupMark(10));
    const bool negative = text.startsWith(u'−');
    if (negative) {
        text.remove(0, 1);
    }
    const qsizetype mark = text.indexOf(PointTexts::decimalMark());
    QString spoken = mark < 0 ? text : text.left(mark);
    if (mark >= 0) {
        spoken += u' ' + spokenDigits(text.mid(mark));
    }
    return negative ? FractionTexts::tr("minus %1").arg(spoken) : spoken;
}

// A fraction's decimal: the one it ends in (up to 40 places), else with its period.
Decimal exactDecimal(engine::Rational x) {
    const QString ends = PointTexts::decimal(x);
    if (!ends.isEmpty()) {
        return {ends, -1, 0, spokenDecimal(ends)};
    }
    return decimalOf(x);
}

QString spokenSigned(int value) {
    return value < 0 ? FractionTexts::tr("minus %1").arg(-value) : QString::number(value);
}

// A value m · 2^t as a fraction and a decimal with its period, where it fits 64 bits.
struct Exact {
    QString written;
    Decimal decimal;
    // False when the value is beyond 64 bits as a fraction. `written` and `decimal` then hold the
    // same power-of-two text, so a caller can print or speak the decimal without asking first.
    bool fits = false;
};
Exact exactOf(const engine::ScaledRational &value) {
    const engine::RationalResult r = engine::ToRational(value);
    if (!r.ok()) {
        const QString text = PointTexts::scaled(value);
        return {text, {text, -1, 0, text}, false};
    }
    return {PointTexts::fraction(r.value), exactDecimal(r.value), true};
}

// "x = 1/10 = 0,1", the period of a decimal overlined.
void addValue(Builder &out, const QString &label, engine::Rational x) {
    // A whole number is its own decimal, so it is written once instead of as a fraction followed
    // by the same number.
    if (x.den == 1) {
        out.add(label + signedDecimal(x.num));
    } else {
        out.addDecimal(label + PointTexts::fraction(x) + QStringLiteral(" = "), exactDecimal(x));
    }
}

void addError(Builder &out, QStringList &said, const Exact &error, bool zero) {
    // Comes first because the error's texts are not looked at in this case, so the caller may pass
    // an empty Exact along with `zero`.
    if (zero) {
        out.add(FractionTexts::tr("Kein Rundungsfehler: der Wert ist genau x"));
        said << FractionTexts::tr("kein Rundungsfehler");
        return;
    }
    // Three layouts follow: the fraction and its decimal on two lines if they are longer than 60
    // characters together with the label, on one line if they are shorter, and the written form
    // alone if the error does not fit 64 bits or its decimal is only the same text again.
    const QString label = FractionTexts::tr("Rundungsfehler: Wert − x = ");
    // A long fraction and its decimal on two lines, to stand beside the window.
    if (error.fits && error.decimal.text != error.written &&
        label.size() + error.written.size() + error.decimal.text.size() > 60) {
        out.add(label + error.written);
        out.addDecimal(QStringLiteral("  = "), error.decimal);
    } else if (error.fits && error.decimal.text != error.written) {
        out.addDecimal(label + error.written + QStringLiteral(" = "), error.decimal);
    } else {
        out.add(label + error.written);
    }
    said << FractionTexts::tr("Rundungsfehler %1").arg(error.decimal.spoken);
}

} // namespace

QString FractionTexts::fixedName(const engine::FixedFormat &format) {
    const int bits = engine::BitCount(format.width);
    const int n = format.fractionBits;
    // The first number is what the places after the point leave of the width: 16 bits with 8
    // places are Q8.8. In two's complement it therefore counts the sign bit as well.
    return (format.twosComplement ? tr("Q%1.%2 im Zweierkomplement") : tr("Q%1.%2 ohne Vorzeichen"))
        .arg(bits - n)
        .arg(n);
}

QString FractionTexts::fixedNameSpoken(const engine::FixedFormat &format) {
    const int bits = engine::BitCount(format.width);
    const int n = format.fractionBits;
    return (format.twosComplement ? tr("Q %1 Punkt %2 im Zweierkomplement")
                                  : tr("Q %1 Punkt %2 ohne Vorzeichen"))
        .arg(bits - n)
        .arg(n);
}

// EnterFixed reads, scales and rounds; this function only puts its result into words. For 0,1 with
// 8 places: x · 2^8 = 25,6 lies between 25 and 26 and nearer 26, so k = 26, the value is 26/256 =
// 13/128 = 0,1015625 and the error, value minus x, is 1/640.
FractionShown FractionTexts::toFixed(const QString &input, const engine::FixedFormat &format) {
    FractionShown shown;
    const QByteArray utf8 = input.toUtf8();
    // The view does not own its bytes. They belong to `utf8`, which is a named variable so that
    // they outlive the call.
    const engine::FixedEntry e = engine::EnterFixed(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), format);
    if (!e.read.ok()) {
        shown.refusal = refusal(e.read, input);
        return shown;
    }
    // Everything below is worded for the entry's own format and not for the parameter, so that the
    // name, the width and the places match the numbers that stand beside them.
    const engine::FixedFormat &f = e.format;
    const int bits = engine::BitCount(f.width);
    const int n = f.fractionBits;
    const QString typed = input.trimmed();
    const QString name = fixedName(f);
    if (e.error == engine::PointEntryError::OutOfRange) {
        shown.refusal = tr("%1 liegt außerhalb von %2 mit %3 Bit: der Bereich ist %4 … %5.")
                            .arg(typed, name)
                            .arg(bits)
                            .arg(PointTexts::decimal(e.minimum), PointTexts::decimal(e.maximum));
        return shown;
    }
    const engine::Rational x = e.read.value;
    const engine::FixedNearest &k = e.nearest;
    Builder out;
    QStringList said;
    out.add(tr("%1 als Festkomma %2, %3 Bit").arg(typed, name).arg(bits));
    said << tr("%1 als %2, %3 Bit").arg(typed, fixedNameSpoken(f)).arg(bits);
    addValue(out, tr("x = "), x);
    // The pattern's integer k is x · 2^n rounded.
    const QString times = tr("x · %1 = ").arg(PointTexts::power(n));
    // Where x · 2^n does not fit 64 bits, the two neighbouring whole numbers are named in place of
    // the product. The rounding below needs only those two and `k`.
    if (e.scaled.ok()) {
        addValue(out, times, e.scaled.value);
    } else {
        out.add(times +
                tr("zwischen %1 und %2").arg(signedDecimal(e.below), signedDecimal(e.below + 1)));
    }
    const QString integer = signedDecimal(k.integer);
    // The exact case is asked before the tie, and only what is left is nearer to one side. On a
    // tie the even neighbour wins: 2,5 goes to 2 and 3,5 to 4.
    if (k.fit == engine::FixedFit::Exact) {
        out.add(tr("Ganz: k = %1").arg(integer));
    } else if (k.tie) {
        out.add(tr("Genau in der Mitte zwischen %1 und %2: zur geraden Zahl, k = %3")
                    .arg(signedDecimal(e.below), signedDecimal(e.below + 1), integer));
        said << tr("genau in der Mitte, zur geraden Zahl gerundet");
    } else {
        out.add(tr("Zwischen %1 und %2, näher an %3: k = %3")
                    .arg(signedDecimal(e.below), signedDecimal(e.below + 1), integer));
    }
    // Shows how a negative k becomes a pattern: -26 with 16 bits is 65536 − 26 = 65510. The
    // integer is widened before its sign is turned, since the most negative value of its own width
    // has no positive counterpart.
    if (k.integer < 0) {
        out.add(tr("Im Zweierkomplement mit %1 Bit: %2 − %3 = %4")
                    .arg(bits)
                    .arg(PointTexts::power(bits), groupedDecimal(-std::int64_t{k.integer}),
                         groupedDecimal(k.pattern)));
    }
    QString pattern = bitsOf(static_cast<std::uint32_t>(k.pattern), bits);
    // Counted from the left, the mark stands behind the bits − n places in front of it: k = 26
    // with 16 bits and 8 places reads 00000000,00011010. With no places it is left out, as it
    // would otherwise end the pattern.
    if (n > 0) {
        pattern.insert(bits - n, PointTexts::decimalMark());
    }
    out.add(tr("Muster: %1 (hex %2)").arg(pattern, hexOf(k.pattern, bits)));
    said << tr("Muster %1").arg(spokenDigits(pattern));
    const Decimal value = exactDecimal(k.value);
    if (n == 0) {
        out.add(tr("Wert: k = %1").arg(integer));
    } else {
        out.add(tr("Wert: k / %1 = %2 = %3")
                    .arg(PointTexts::power(n), PointTexts::fraction(k.value), value.text));
    }
    said << tr("Wert %1").arg(value.spoken);
    const bool fits = k.errorStatus == engine::RationalStatus::Ok;
    addError(out, said,
             fits ? Exact{PointTexts::fraction(k.error), exactDecimal(k.error), true} : Exact{},
             k.fit == engine::FixedFit::Exact);
    // The step is what one more in k adds to the value, 2^-n; with 8 places that is 1/256.
    out.add(tr("Bereich: %1 … %2, Schritt %3")
                .arg(PointTexts::decimal(e.minimum), PointTexts::decimal(e.maximum),
                     PointTexts::decimal(engine::PowerOfTwo(-n).value)));
    shown.written = out.lines.join(u'\n');
    shown.overlined = out.overlined;
    shown.spoken = said.join(QStringLiteral(". "));
    // The bits go out as a number next to the sentences that announce them. They are set only here
    // at the end, so a refusal returns without a pattern of its own.
    shown.pattern = k.pattern;
    shown.adopted =
        tr("Übernommen: das Muster %1 (%2) ist die Zahl des Fensters.").arg(pattern, name);
    shown.adoptedSpoken = tr("Übernommen: das Muster %1 ist die Zahl des Fensters, als %2 %3")
                              .arg(spokenDigits(pattern), fixedNameSpoken(f), value.spoken);
    return shown;
}

// Words the steps from a decimal to a float pattern: to binary, normalise, round, pack, then the
// value and its error. EnterFloat has done the arithmetic. Two families of formats share the code,
// told apart by `ieee`: one with a sign bit, a biased exponent and a hidden leading 1, the other
// with mantissa and exponent both in two's complement.
FractionShown FractionTexts::toFloat(const QString &input, engine::FloatFormatId format) {
    FractionShown shown;
    const QByteArray utf8 = input.toUtf8();
    const engine::FloatEntry e = engine::EnterFloat(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), format);
    if (!e.read.ok()) {
        shown.refusal = refusal(e.read, input);
        return shown;
    }
    const engine::FloatFormat &f = engine::FormatOf(e.format);
    const QString typed = input.trimmed();
    const QString name = PointTexts::formatName(f.id);
    // Only formats without an infinity refuse a number that is too large. The others go on, and
    // the overflow is explained as part of the steps.
    if (e.error == engine::PointEntryError::NoInfinity) {
        shown.refusal =
            tr("%1 liegt außerhalb von %2, das kein ∞ hat: der Bereich ist %3 … %4.")
                .arg(typed, name, PointTexts::scaled(e.least), PointTexts::scaled(e.largest));
        return shown;
    }
    const bool ieee = f.rules == engine::FloatRules::Ieee;
    const engine::FloatEncoding &enc = e.encoding;
    const engine::FloatReading &p = enc.packed;
    const engine::Rational x = e.read.value;
    const bool negative = x.num < 0;
    // Written by hand in front of the bits below, because bitsFrom gives the magnitude only.
    const QString sign = negative ? QStringLiteral("−") : QString();
    Builder out;
    QStringList said;
    out.add(tr("%1 als Gleitkommazahl, %2").arg(typed, name));
    said << tr("%1 als %2").arg(typed, name);
    addValue(out, tr("x = "), x);

    // Zero has no first 1 to normalise by, so steps 1 to 3 are left out for it, and the packing
    // further down loses its number and its indent.
    if (x.num != 0) {
        // 1. To binary, with the period.
        const Digits binary = digitsOf(enc.binary);
        const QString to = tr("1. Ins Binäre: ");
        // The subscript for the base is put behind the digits, where it cannot shift the period's
        // range.
        out.add(to + binary.text + u'₂', binary.periodAt >= 0 ? to.size() + binary.periodAt : -1,
                binary.periodLength);
        if (enc.binary.period != 0) {
            out.add(tr("   Periode %1, Länge %2")
                        .arg(binary.period + (binary.cutShort ? QStringLiteral("…") : QString()))
                        .arg(enc.binary.period));
        }
        // Said digit by digit while it is short; a long one by its period, to be read in the
        // steps line by line.
        if (enc.binary.status == engine::ExpansionStatus::PeriodBeyondLimit) {
            out.add(QStringLiteral("   ") +
                    tr("Nach %1 Stellen noch keine Wiederholung: die Periode ist länger.")
                        .arg(static_cast<qint64>(enc.binary.lines.size())));
            said << tr("binär mit einer Periode von mehr als %1 Stellen")
                        .arg(static_cast<qint64>(enc.binary.lines.size()));
        } else if (binary.cutShort || enc.binary.lines.size() > 24) {
            // Speech gives up the single digits earlier than the written line does: past 24 places
            // only the period's length or the number of places is said, while up to ShownDigits
            // are still written out.
            said << (enc.binary.period != 0
                         ? tr("binär mit der Periode der Länge %1").arg(enc.binary.period)
                         : tr("binär mit %1 Stellen nach dem Komma")
                               .arg(static_cast<qint64>(enc.binary.lines.size())));
        } else {
            said << tr("binär %1").arg(binary.spoken);
        }

        // 2. Normalise: IEEE 1,… · 2^e; the exam formats' mantissa 0,1… · 2^e.
        const int m = f.mantissaBits;
        // IEEE keeps the exponent fields of all zeros and all ones for special values: 5 exponent
        // bits with bias 15 give -14 to 15. The other formats use the full two's complement range,
        // which for 6 bits is -32 to 31.
        const int least = ieee ? 1 - f.bias : -(1 << (f.exponentBits - 1));
        const int largest =
            ieee ? (1 << f.exponentBits) - 2 - f.bias : (1 << (f.exponentBits - 1)) - 1;
        const int e2 = enc.exponent;
        // The two forms differ by one for the same number: 1/10 is 1,1001… · 2^-4 in IEEE and
        // 0,11001… · 2^-3 in the other formats. In both, the first 1 is the bit worth 2^-4, and
        // that is the place bitsFrom needs.
        const int lead = ieee ? e2 : e2 - 1; // the place of the first 1
        // Both forms show two bits more than the mantissa will keep, so that the rounding can be
        // followed. The second form takes out the mark that bitsFrom sets after the first bit,
        // because it has already been written behind the leading 0.
        const QString normal =
            ieee ? sign + bitsFrom(enc.binary, lead, lead - m - 2) +
                       (restAfter(enc.binary, lead - m - 2) ? QStringLiteral("…") : QString())
                 : sign + QStringLiteral("0") + PointTexts::decimalMark() +
                       bitsFrom(enc.binary, lead, lead - m).remove(PointTexts::decimalMark()) +
                       (restAfter(enc.binary, lead - m) ? QStringLiteral("…") : QString());
        out.add(tr("2. Normalisieren: %1 · %2").arg(normal, PointTexts::power(e2)));
        if (!ieee) {
            out.add(tr("   Der Betrag der Mantisse liegt zwischen 1/2 und 1"));
        }
        said << tr("normalisiert mit Exponent %1").arg(spokenSigned(e2));
        if (enc.belowRange) {
            out.add((ieee ? tr("   %1 liegt unter dem kleinsten Exponenten %2: subnormal")
                          : tr("   %1 liegt unter dem kleinsten Exponenten %2: nicht normalisiert"))
                        .arg(PointTexts::power(e2))
                        .arg(signedDecimal(least)));
            said << (ieee ? tr("unter dem kleinsten Exponenten, subnormal")
                          : tr("unter dem kleinsten Exponenten, nicht normalisiert"));
        }
        // This catches a number that is too large before rounding, for which there is no step 3.
        // One that gets there only by rounding is caught after the carry: with 10 mantissa bits
        // and a largest exponent of 15, 65520 still has exponent 15 and rounds up to 2^16.
        const bool overflowAtOnce = ieee && e2 > largest;
        if (overflowAtOnce) {
            out.add(tr("   %1 liegt über dem größten Exponenten %2: Überlauf")
                        .arg(PointTexts::power(e2))
                        .arg(largest));
        } else {
            // 3. Round after the last place of the mantissa.
            const int top = ieee ? std::max(e2, least) : std::max(e2, least) - 1;
            // The other formats keep one place fewer, as one of their mantissa bits holds the
            // sign. `top` does not go below the least exponent, so a number beneath it is shown
            // with leading zeros and loses places at the end.
            const int places = ieee ? m : m - 1;
            QString kept = bitsFrom(enc.binary, top, enc.lastPlace);
            if (!ieee) {
                kept = QStringLiteral("0") + PointTexts::decimalMark() +
                       kept.remove(PointTexts::decimalMark());
            }
            const int at = ieee ? std::max(e2, least) : std::max(e2, least);
            // The bar separates what is kept from what is dropped. 1/10 with 10 mantissa bits
            // reads 1,1001100110|011… · 2^-4: the first dropped bit is 0, so it is rounded down.
            out.add(tr("3. Runden nach %1 Stellen: %2|%3 · %4")
                        .arg(places)
                        .arg(sign + kept, droppedBits(enc.binary, enc.lastPlace, 3),
                             PointTexts::power(at)));
            QString how;
            // Nothing dropped means both the first dropped bit and everything after it are 0. A
            // tie is a 1 with nothing after it and must be asked before the plain cases, because
            // it can go either way. What is left is a 1 with more ones behind it, or a 0.
            if (!enc.roundBit && !enc.sticky) {
                how = tr("   Nichts weggelassen: genau");
            } else if (enc.tie) {
                how = enc.roundedUp ? tr("   Genau in der Mitte: zur geraden Mantisse aufgerundet")
                                    : tr("   Genau in der Mitte: zur geraden Mantisse abgerundet");
            } else if (enc.roundedUp) {
                how = tr("   Erstes weggelassenes Bit 1, danach noch Einsen: aufgerundet");
            } else {
                how = tr("   Erstes weggelassenes Bit 0: abgerundet");
            }
            out.add(how);
            said << how.trimmed();
            // In IEEE a mantissa of all ones overflows to 2^(m+1), with 10 bits 2048, and moves up
            // one exponent. In two's complement the limit depends on the sign: −2^(m−1) can still
            // be held and +2^(m−1) cannot, hence the test for a positive number.
            const bool carried = ieee
                                     ? enc.rounded == (std::uint64_t{2} << m)
                                     : enc.rounded > (std::uint64_t{1} << (m - 1)) - 1 && !negative;
            if (carried) {
                out.add(tr("   Übertrag in die nächste Zweierpotenz: %1")
                            .arg(PointTexts::power(e2 + 1)));
            }
            if (enc.outcome == engine::FloatOutcome::Overflow) {
                out.add(tr("   %1 liegt über dem größten Exponenten %2: Überlauf")
                            .arg(PointTexts::power(e2 + 1))
                            .arg(largest));
            } else if (!ieee && !carried && p.kind != engine::FloatClass::Zero &&
                       p.exponent != at) {
                // −1/2 · 2^(e + 1) is not normalised in two's complement: −1 · 2^e is.
                QString mantissa = bitsOf(p.mantissaField, m);
                // The first bit is the sign bit and the mark belongs behind it, so −1 reads as a
                // 1, the mark and then zeros.
                mantissa.insert(1, PointTexts::decimalMark());
                out.add(tr("   = −1 · %1, im Zweierkomplement normalisiert: %2")
                            .arg(PointTexts::power(p.exponent), mantissa));
            }
        }
    }

    // 4. Pack the fields.
    const QString exponentBits = bitsOf(p.exponentField, f.exponentBits);
    QString mantissaBits = bitsOf(p.mantissaField, f.mantissaBits);
    // Each field a line, in steps short enough to stand beside the window.
    const QString indent = x.num != 0 ? QStringLiteral("   ") : QString();
    if (x.num != 0) {
        out.add(tr("4. Packen:"));
    }
    // The kinds with special fields are named before the ordinary one, whose exponent is packed
    // with the bias: for 1/10 with bias 15 it is −4 + 15 = 11 = 01011₂. A subnormal number has no
    // hidden 1, so its mantissa bits are all there is of it.
    if (ieee) {
        out.add(indent + tr("Vorzeichen %1").arg(p.signBit));
        if (p.kind == engine::FloatClass::Infinity) {
            out.add(indent + tr("Exponent alle Einsen, Mantisse 0: %1∞")
                                 .arg(negative ? QStringLiteral("−") : QStringLiteral("+")));
        } else if (p.kind == engine::FloatClass::Zero) {
            out.add(indent + tr("Exponent und Mantisse 0: %1")
                                 .arg(p.negative ? QStringLiteral("−0") : QStringLiteral("+0")));
        } else if (p.kind == engine::FloatClass::Subnormal) {
            out.add(indent + tr("Exponentfeld 0: subnormal"));
            out.add(indent + tr("Mantisse ohne verborgenes Bit: %1").arg(mantissaBits));
        } else {
            // Binary numbers carry their base; the subscript is no argument number to arg().
            out.add(indent + tr("Exponent %1 + Bias %2 = %3 = %4")
                                 .arg(signedDecimal(p.exponent))
                                 .arg(f.bias)
                                 .arg(p.exponentField)
                                 .arg(exponentBits + u'₂'));
            out.add(indent + tr("Mantisse ohne die führende 1: %1").arg(mantissaBits));
        }
        // Heading and bits are each padded to the other's length, so the columns line up whichever
        // is longer, in every translation: 5 exponent bits are filled up to the 8 letters of
        // "Exponent".
        out.add(QStringLiteral("  %1 | %2 | %3")
                    .arg(tr("V"), tr("Exponent").leftJustified(f.exponentBits), tr("Mantisse")));
        out.add(QStringLiteral("  %1 | %2 | %3")
                    .arg(QString::number(p.signBit),
                         exponentBits.leftJustified(tr("Exponent").size()), mantissaBits));
    } else {
        // From here on the text is one character longer than the mantissa has bits. The table
        // below measures this text, so its heading is padded to match.
        mantissaBits.insert(1, PointTexts::decimalMark());
        if (p.kind == engine::FloatClass::Zero) {
            out.add(indent + tr("Mantisse 0 und Exponent 0: die Null"));
        } else {
            out.add(indent + tr("Mantisse %1/%2 im Zweierkomplement: %3")
                                 .arg(signedDecimal(p.significand),
                                      PointTexts::power(p.pointPlaces), mantissaBits));
            out.add(indent + tr("Exponent %1 im Zweierkomplement: %2")
                                 .arg(signedDecimal(p.exponent), exponentBits));
        }
        out.add(QStringLiteral("  %1 | %2")
                    .arg(tr("Mantisse").leftJustified(mantissaBits.size()), tr("Exponent")));
        out.add(QStringLiteral("  %1 | %2")
                    .arg(mantissaBits.leftJustified(tr("Mantisse").size()), exponentBits));
    }
    const QString hex = hexOf(p.pattern, f.bits);
    out.add(tr("Muster: %1 (hex %2)").arg(groupedBits(p.pattern, f.bits), hex));
    said << tr("Muster hex %1").arg(spokenDigits(hex));

    // The value and the error; overflow and underflow named.
    QString heardValue;
    // Infinity is dealt with on its own because it has no finite value to turn into a fraction and
    // no rounding error to state; the largest value of the format is named in their place.
    if (p.kind == engine::FloatClass::Infinity) {
        const QString infinity = negative ? QStringLiteral("−∞") : QStringLiteral("+∞");
        out.add(tr("Wert: %1").arg(infinity));
        out.add(tr("Überlauf: jenseits des größten Werts %1, also %2")
                    .arg(PointTexts::scaled(e.largest), infinity));
        heardValue = classWords(p);
        said << tr("Wert %1, Überlauf").arg(heardValue);
    } else {
        // Very small or large values do not fit 64 bits as a fraction; exactOf then gives the
        // power-of-two form in both texts, so the lines below need no case for it.
        const Exact value = exactOf(p.value);
        if (p.kind == engine::FloatClass::Zero) {
            out.add(tr("Wert: %1").arg(p.negative ? QStringLiteral("−0") : QStringLiteral("0")));
        } else {
            out.addDecimal(tr("Wert: "), value.decimal, tr(" (%1)").arg(classWords(p)));
        }
        heardValue = p.kind == engine::FloatClass::Zero ? classWords(p) : value.decimal.spoken;
        said << (p.kind == engine::FloatClass::Zero
                     ? tr("Wert %1").arg(heardValue)
                     : tr("Wert %1, %2").arg(heardValue, classWords(p)));
        addError(out, said, exactOf(enc.error), enc.outcome == engine::FloatOutcome::Exact);
        if (enc.outcome == engine::FloatOutcome::Underflow) {
            // The smallest positive number is one unit in the last place at the least exponent. In
            // IEEE with bias 15 and 10 mantissa bits that is 2^(1 − 15 − 10) = 2^-24. The other
            // formats have m − 1 places behind the sign bit, and their least exponent is
            // −2^(exponentBits − 1).
            const int leastPower = ieee ? 1 - f.bias - f.mantissaBits
                                        : -(1 << (f.exponentBits - 1)) - (f.mantissaBits - 1);
            out.add(tr("Unterlauf: x wird 0 (die kleinste positive Zahl ist %1)")
                        .arg(PointTexts::power(leastPower)));
            said << tr("Unterlauf");
        } else if (p.kind == engine::FloatClass::Subnormal) {
            out.add(tr("Unterlauf in die subnormalen Zahlen: weniger gültige Stellen"));
            said << tr("Unterlauf in die subnormalen Zahlen");
        }
    }
    shown.written = out.lines.join(u'\n');
    shown.overlined = out.overlined;
    shown.spoken = said.join(QStringLiteral(". "));
    shown.pattern = p.pattern;
    shown.adopted = tr("Übernommen: das Muster %1 (hex %2, %3) ist die Zahl des Fensters.")
                        .arg(groupedBits(p.pattern, f.bits), hex, name);
    shown.adoptedSpoken = tr("Übernommen: das Muster hex %1 ist die Zahl des Fensters, als %2 %3")
                              .arg(spokenDigits(hex), name, heardValue);
    return shown;
}
