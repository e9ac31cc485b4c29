// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fractions/fractiontexts.h"

#include "engine/fractions.h"

#include "window/digittexts.h"
#include "window/methods/pointtexts.h"

#include <QStringList>

#include <algorithm>

namespace {

// More digits than this are not written out: a period may run to thousands.
constexpr std::size_t ShownDigits = 48;
constexpr std::size_t ShownLines = 40;

constexpr const char *DigitWords[] = {
    QT_TRANSLATE_NOOP("FractionTexts", "null"),  QT_TRANSLATE_NOOP("FractionTexts", "eins"),
    QT_TRANSLATE_NOOP("FractionTexts", "zwei"),  QT_TRANSLATE_NOOP("FractionTexts", "drei"),
    QT_TRANSLATE_NOOP("FractionTexts", "vier"),  QT_TRANSLATE_NOOP("FractionTexts", "fünf"),
    QT_TRANSLATE_NOOP("FractionTexts", "sechs"), QT_TRANSLATE_NOOP("FractionTexts", "sieben"),
    QT_TRANSLATE_NOOP("FractionTexts", "acht"),  QT_TRANSLATE_NOOP("FractionTexts", "neun"),
};

QString digitWord(unsigned digit) {
    return digit < 10 ? QCoreApplication::translate("FractionTexts", DigitWords[digit])
                      : QString(digitChar(digit));
}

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
    qsizetype periodAt = -1;
    qsizetype periodLength = 0;
    QString spoken;
    QString period; // the period's digits as written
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
        for (const QChar c : whole) {
            words << digitWord(
                static_cast<unsigned>(QStringLiteral("0123456789ABCDEF").indexOf(c)));
        }
    }
    const std::size_t total = e.lines.size();
    if (total == 0) {
        d.spoken = words.join(u' ');
        return d;
    }
    d.text += PointTexts::decimalMark();
    words << FractionTexts::tr("Komma");
    const std::size_t shown = std::min(total, ShownDigits);
    d.cutShort = shown < total;
    for (std::size_t i = 0; i < shown; ++i) {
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

Decimal decimalOf(engine::Rational x) {
    const engine::Expansion e = engine::ExpandFraction(x, 10);
    if (!e.ok()) {
        return {PointTexts::fraction(x), -1, 0, PointTexts::fractionSpoken(x)};
    }
    const Digits d = digitsOf(e);
    return {d.text, d.periodAt, d.periodLength, d.spoken};
}

struct Builder {
    QStringList lines;
    QList<FractionShown::Range> overlined;
    qsizetype length() const {
        qsizetype n = 0;
        for (const QString &l : lines) {
            n += l.size() + 1;
        }
        return n;
    }
    // A line with a part to overline, at `at` within the line's text.
    void add(const QString &line, qsizetype at = -1, qsizetype count = 0) {
        if (at >= 0 && count > 0) {
            overlined.append({length() + at, count});
        }
        lines << line;
    }
    // "label" followed by a decimal with its period.
    void addDecimal(const QString &before, const Decimal &d, const QString &after = {}) {
        add(before + d.text + after, d.periodAt >= 0 ? before.size() + d.periodAt : -1,
            d.periodLength);
    }
};

QString placesWord(int places) {
    return places == 1 ? FractionTexts::tr("1 Stelle")
                       : FractionTexts::tr("%1 Stellen").arg(places);
}

} // namespace

QString FractionTexts::refusal(const engine::FractionRead &read, const QString &input) {
    const QByteArray utf8 = input.toUtf8();
    const QString at = QString::fromUtf8(utf8.mid(static_cast<qsizetype>(read.position))).left(1);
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
    if (read.form != engine::FractionForm::Quotient && x.den != 1) {
        out.add(tr("Als Bruch: %1").arg(PointTexts::fraction(x)));
    }
    // The integer part by the division method.
    if (e.whole == 0) {
        out.add(tr("Ganzer Teil: 0"));
    } else {
        out.add(tr("Ganzer Teil %1, Divisionsrestverfahren:").arg(groupedDecimal(e.whole)));
        const engine::Division &d = e.wholeDigits;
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
    if (e.lines.empty()) {
        out.add(tr("Kein Teil nach dem Komma"));
    } else {
        out.add(tr("Nachkommateil %1/%2, Multiplikationsverfahren:")
                    .arg(static_cast<qint64>(e.lines[0].numerator))
                    .arg(q));
        const std::size_t count = std::min(e.lines.size(), ShownLines);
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
        if (e.status == engine::ExpansionStatus::PeriodBeyondLimit) {
            out.add(tr("Nach %1 Stellen noch keine Wiederholung: die Periode ist länger.")
                        .arg(static_cast<qint64>(e.lines.size())));
        } else if (e.period == 0) {
            out.add(tr("  Rest 0: die Darstellung endet."));
        } else {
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
    if (!cut.ok()) {
        out.add(tr("Nach %1 nicht mehr genau zu rechnen (über 64 Bit).").arg(placesWord(places)));
    } else if (!e.lines.empty()) {
        QString cutDigits = (e.negative ? QStringLiteral("−") : QString()) +
                            wholeDigits(static_cast<std::uint32_t>(e.whole), b) +
                            PointTexts::decimalMark();
        for (int i = 0; i < places; ++i) {
            cutDigits += digitChar(e.digit(static_cast<std::size_t>(i)));
        }
        const Decimal value = decimalOf(cut.value);
        out.addDecimal(tr("Abgeschnitten nach %1: %2 = %3 = ")
                           .arg(placesWord(places), cutDigits, PointTexts::fraction(cut.value)),
                       value);
        const Decimal error = decimalOf(cut.error);
        if (cut.error.num == 0) {
            out.add(tr("Fehler: 0"));
        } else {
            out.addDecimal(tr("Fehler: %1 = ").arg(PointTexts::fraction(cut.error)), error);
        }
        said << tr("abgeschnitten nach %1: %2, Fehler %3")
                    .arg(placesWord(places), value.spoken, error.spoken);
    }
    shown.written = out.lines.join(u'\n');
    shown.overlined = out.overlined;
    shown.spoken = said.join(QStringLiteral(". "));
    return shown;
}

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
        for (qsizetype i = 0; i < terms.size(); i += 4) {
            out.add((i == 0 ? tr("Nach dem Komma: ") : QStringLiteral("  + ")) +
                    terms.mid(i, 4).join(QStringLiteral(" + ")));
        }
        for (qsizetype i = 0; i < values.size(); i += 6) {
            out.add((i == 0 ? QStringLiteral("  = ") : QStringLiteral("  + ")) +
                    values.mid(i, 6).join(QStringLiteral(" + ")));
        }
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
