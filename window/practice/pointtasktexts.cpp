// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/pointtasktexts.h"

#include "engine/fractions.h"
#include "engine/point_tasks.h"
#include "engine/task_kinds.h"
#include "window/digittexts.h"
#include "window/fractions/fractiontexts.h"
#include "window/latin1.h"
#include "window/methods/pointtexts.h"

using engine::AnswerVerdict;
using engine::TaskKind;

namespace {

using Form = PracticeTexts::Form;

// The engine's point as the language writes it.
QString marked(QString text) { return text.replace(u'.', PointTexts::decimalMark()); }

// The low `width` bits, every one of them.
QString bitsOf(std::int32_t pattern, int width) {
    // The cast and the mask drop the sign bits a negative pattern carries above its width: −3 at
    // width 8 becomes 253, written 11111101. The padding restores the leading zeros that
    // QString::number leaves out. The width must stay below 32, because shifting a 32-bit value by
    // 32 is undefined.
    return QString::number(static_cast<std::uint32_t>(pattern) & ((1u << width) - 1), 2)
        .rightJustified(width, u'0');
}

// By fours from the right, as the binary row groups them.
QString groupedBits(std::int32_t pattern, int width) {
    QString bits = bitsOf(pattern, width);
    // Working from the right keeps the positions still to come valid after an insertion. Ten bits
    // get marks at 6 and then at 2, which leaves groups of 2, 4 and 4. Eight bits get one at 4 and
    // the loop ends at 0, so no mark stands in front.
    for (qsizetype at = bits.size() - 4; at > 0; at -= 4) {
        bits.insert(at, groupMark(2));
    }
    return bits;
}

// A float's pattern split into its fields: sign, exponent and fraction (IEEE), or mantissa and
// exponent (an exam format).
QStringList fieldsOf(std::int32_t pattern, engine::FloatFormatId id) {
    const engine::FloatFormat &f = engine::FormatOf(id);
    const QString bits = bitsOf(pattern, f.bits);
    // The number of fields depends on the rules: three for IEEE, two otherwise. Code that reads
    // index 0 as the mantissa and index 1 as the exponent therefore holds for an exam format only.
    if (f.rules == engine::FloatRules::Ieee) {
        return {bits.left(1), bits.mid(1, f.exponentBits), bits.mid(1 + f.exponentBits)};
    }
    return {bits.left(f.mantissaBits), bits.mid(f.mantissaBits)};
}

// What a screen reader says for a written number: digits one by one, the decimal mark as
// "Komma", the minus as "minus"; group marks are not said.
QString spelled(const QString &written) {
    QStringList said;
    for (const QChar c : written) {
        // Point and comma are both taken besides the language's own mark, so text straight from
        // the engine and text already marked are said alike: "0.11" and "0,11" both give "0 Komma
        // 1 1".
        if (c == PointTexts::decimalMark().front() || c == u'.' || c == u',') {
            said << PointTaskTexts::tr("Komma");
        } else if (c == u'−' || c == u'-') {
            said << PointTaskTexts::tr("minus");
        } else if (c.isLetterOrNumber()) {
            said << QString(c);
        }
    }
    return said.join(u' ');
}

// A decimal said as it is read out: the whole part as one number, then its places one by one
// ("minus 4 Komma 6 2 5").
QString spokenDecimal(const QString &written) {
    QString text = written;
    // Group marks go first, so that the whole part reaches the screen reader as one unbroken
    // number. The sign is cut off next and put back as a word at the end, which leaves plain
    // digits in front of the mark.
    text.remove(groupMark(10));
    const bool negative = text.startsWith(u'−') || text.startsWith(u'-');
    if (negative) {
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(PointTexts::decimalMark());
    QString said = point < 0 ? text : text.left(point);
    if (point >= 0) {
        // The rest is handed over with its mark still in front, because spelled turns that mark
        // into "Komma": ",625" becomes "Komma 6 2 5".
        said += u' ' + spelled(text.mid(point));
    }
    return negative ? PointTaskTexts::tr("minus %1").arg(said) : said;
}

// The digits of a field are joined by blanks and the fields by commas, so the borders between
// sign, exponent and fraction can still be told apart by ear.
QString spokenFields(const QStringList &fields) {
    QStringList said;
    for (const QString &field : fields) {
        said << spelled(field);
    }
    return said.join(QStringLiteral(", "));
}

engine::Rational valueOf(const engine::Task &task) { return engine::PointValue(task); }

// A value whose decimal ends, as the tasks write it: the language's mark, the minus sign, no
// group marks (no value posed reaches 10'000), so that the text reads back as typed.
QString decimalOf(engine::Rational x) {
    return marked(latin1(engine::PointDigits(x, 10))).replace(u'-', QChar(0x2212));
}

// Unlike decimalOf, this leaves the minus as the engine writes it and replaces the point alone.
QString binaryFraction(const engine::Task &task) {
    return marked(latin1(engine::PointDigits(valueOf(task), 2)));
}

// The fraction of a period task as the task gives it: a decimal where it ends within three
// places ("0,1"), else with a slash ("1/3").
bool endsWithinThree(engine::Rational x) { return 1000 % x.den == 0; }
QString periodGiven(const engine::Task &task) {
    // A decimal ends within three places when its denominator divides 1000. For 8 the remainder is
    // 0 and 1/8 is given as "0,125"; for 16 it is 8 and for 3 it is 1, so 1/16 and 1/3 keep the
    // slash. The spoken twin below makes the same choice, so both forms pose the same text.
    const engine::Rational x = valueOf(task);
    return endsWithinThree(x) ? decimalOf(x) : PointTexts::fraction(x);
}
QString periodGivenSpoken(const engine::Task &task) {
    const engine::Rational x = valueOf(task);
    return endsWithinThree(x) ? spokenDecimal(decimalOf(x)) : PointTexts::fractionSpoken(x);
}

engine::FloatFormatId formatOf(const engine::Task &task) { return engine::FloatFormatOf(task); }

// Whatever is not a fraction place counts as whole, the sign bit of a two's complement format
// included: 8 bits with 4 places give Q4.4.
int fixedWholeBits(const engine::Task &task) { return task.width - task.places; }

// A fraction over a denominator that is kept ("2/8"), as the multiplication method writes it.
QString over(std::int64_t numerator, std::int64_t denominator) {
    return QStringLiteral("%1/%2").arg(signedDecimal(numerator)).arg(denominator);
}
// The sign is taken off and said as a word, so that speech does not depend on how a screen reader
// treats a minus character.
QString overSpoken(std::int64_t numerator, std::int64_t denominator) {
    return PointTaskTexts::tr("%1 durch %2")
        .arg(numerator < 0 ? PointTaskTexts::tr("minus %1").arg(-numerator)
                           : QString::number(numerator))
        .arg(denominator);
}

// 2 raised to e on one line ("2^−3"): the panel's lines keep their height, which the raised
// digits of another font would not.
QString powerInLine(int e) { return QStringLiteral("2^") + signedDecimal(e); }

QString signSaid(std::int64_t value) {
    return value < 0 ? PointTaskTexts::tr("minus %1").arg(-value) : QString::number(value);
}

// The pattern the answer is: the normalised one where a mantissa is to be normalised.
std::int32_t answerPattern(const engine::Task &task) {
    // The posed pattern of a normalising task is not its answer, so the answer is read from the
    // decoded float. For the other pattern kinds the posed number is itself the pattern asked for.
    return task.kind == TaskKind::NormaliseMantissa
               ? engine::ReadFloat(task.zahl, formatOf(task)).normalisedPattern
               : task.zahl;
}

// An answer's pattern grouped by fours, as the binary row groups its bits.
QString shownPattern(const engine::Task &task, std::int32_t pattern) {
    return groupedBits(pattern, task.width);
}

} // namespace

QString PointTaskTexts::task(const engine::Task &task, int number, Form form) {
    const bool spoken = form == Form::Spoken;
    // The value is worked out once, before the kinds part. Kinds that pose a pattern, a binary
    // fraction or a period build their own given text instead and ignore the decimal.
    const engine::Rational x = valueOf(task);
    const QString decimal = decimalOf(x);
    const QString value = spoken ? spokenDecimal(decimal) : decimal;
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
        return tr("Aufgabe %1: %2 als Binärzahl mit %3 Stellen nach dem Komma")
            .arg(number)
            .arg(value)
            .arg(task.places);
    case TaskKind::BinaryFractionToDecimal:
        return tr("Aufgabe %1: %2 (Binärzahl) als Dezimalzahl")
            .arg(number)
            .arg(spoken ? spelled(binaryFraction(task)) : binaryFraction(task));
    case TaskKind::FractionPeriod:
        return tr("Aufgabe %1: Periode von %2 zur Basis %3, ab ihrem Beginn")
            .arg(number)
            .arg(spoken ? periodGivenSpoken(task) : periodGiven(task))
            .arg(task.toBase());
    case TaskKind::FixedToDecimal: {
        const QString pattern = groupedBits(task.zahl, task.width);
        // Whole sentences are chosen rather than pieces joined, so a translation may order its
        // words freely. The place numbers must mean the same in both variants, because one chain
        // of arg calls fills either.
        return (task.format == engine::PointFormat::FixedTwos
                    ? tr("Aufgabe %1: %2 (Q%3.%4 im Zweierkomplement) als Dezimalzahl")
                    : tr("Aufgabe %1: %2 (Q%3.%4 ohne Vorzeichen) als Dezimalzahl"))
            .arg(number)
            .arg(spoken ? spelled(pattern) : pattern)
            .arg(fixedWholeBits(task))
            .arg(task.places);
    }
    case TaskKind::DecimalToFixed:
        return (task.format == engine::PointFormat::FixedTwos
                    ? tr("Aufgabe %1: %2 als Q%3.%4 im Zweierkomplement (%5 Bit)")
                    : tr("Aufgabe %1: %2 als Q%3.%4 ohne Vorzeichen (%5 Bit)"))
            .arg(number)
            .arg(value)
            .arg(fixedWholeBits(task))
            .arg(task.places)
            .arg(task.width);
    case TaskKind::FloatToDecimal: {
        const QStringList fields = fieldsOf(task.zahl, formatOf(task));
        // The pattern is shown field by field, not by fours: a blank parts the fields on screen
        // and a comma in speech.
        return tr("Aufgabe %1: Muster %2, %3, als Dezimalzahl")
            .arg(number)
            .arg(spoken ? spokenFields(fields) : fields.join(u' '),
                 PointTexts::formatName(formatOf(task)));
    }
    case TaskKind::DecimalToFloat:
        return tr("Aufgabe %1: %2 als Muster, %3")
            .arg(number)
            .arg(value, PointTexts::formatName(formatOf(task)));
    case TaskKind::NormaliseMantissa:
    default:
        break;
    }
    // Mantissa and exponent, as an exam writes them.
    const QStringList fields = fieldsOf(task.zahl, formatOf(task));
    // On screen the gap between the two fields is enough, while the spoken sentence has to name
    // mantissa and exponent. Both indexes rely on a format that fieldsOf splits into two.
    return (spoken ? tr("Aufgabe %1: Mantisse %2, Exponent %3 normalisieren, %4")
                   : tr("Aufgabe %1: %2 %3 normalisieren, %4"))
        .arg(number)
        .arg(spoken ? spelled(fields[0]) : fields[0], spoken ? spelled(fields[1]) : fields[1],
             PointTexts::formatName(formatOf(task)));
}

QString PointTaskTexts::firstStep(const engine::Task &task, const engine::FirstStep &step,
                                  const QString &name, Form form) {
    const bool spoken = form == Form::Spoken;
    const engine::PointStep &p = step.point;
    switch (step.kind) {
    case engine::FirstStepKind::MultiplicationLine:
        // The denominator stays unreduced from line to line: 3/8 · 2 = 0 + 6/8. The digit goes in
        // twice, as a number in the sum and as a written digit at the end, which differ above 9:
        // 2/3 · 16 = 10 + 2/3 has a letter as its first place.
        return (spoken ? tr("%1: %2 mal %3 gleich %4 plus %5, die erste Stelle nach dem Komma ist "
                            "%6")
                       : tr("%1: %2 · %3 = %4 + %5, erste Stelle nach dem Komma %6"))
            .arg(name,
                 spoken ? overSpoken(p.numerator, p.denominator) : over(p.numerator, p.denominator))
            .arg(step.base)
            .arg(p.digit)
            .arg(spoken ? overSpoken(p.next, p.denominator) : over(p.next, p.denominator),
                 QString(digitChar(p.digit)));
    case engine::FirstStepKind::PowerTerm: {
        const QString whole = QString::number(p.integer, 2);
        // The whole part is given in binary and as its value, then the first place is weighted
        // with 1/2. For 101,1 the line reads 101 = 5 and 1 · 1/2.
        return (spoken ? tr("%1: %2 gleich %3, die erste Stelle nach dem Komma zählt %4 mal %5")
                       : tr("%1: %2 = %3, erste Stelle nach dem Komma %4 · %5"))
            .arg(name, spoken ? spelled(whole) : whole)
            .arg(p.integer)
            .arg(p.digit)
            .arg(spoken ? PointTexts::fractionSpoken({1, 2}) : PointTexts::fraction({1, 2}));
    }
    // The point is left aside at first: the bits are read as a whole number k and then divided by
    // 2 to the number of places. In Q4.4, 11101000 is 232 − 256 = −24 in two's complement, and −24
    // / 16 = −1,5.
    case engine::FirstStepKind::FixedInteger: {
        const bool twos = task.format == engine::PointFormat::FixedTwos;
        if (spoken) {
            return (twos
                        ? tr("%1: das Muster im Zweierkomplement als ganze Zahl: k gleich %2, der "
                             "Wert ist k durch %3")
                        : tr("%1: das Muster als ganze Zahl: k gleich %2, der Wert ist k durch %3"))
                .arg(name, signSaid(p.integer), PointTexts::powerSpoken(p.places));
        }
        return (twos ? tr("%1: Muster im Zweierkomplement als ganze Zahl k = %2, Wert k / %3")
                     : tr("%1: Muster als ganze Zahl k = %2, Wert k / %3"))
            .arg(name, signedDecimal(p.integer), powerInLine(p.places));
    }
    // The reverse of the fixed-point reading: the value times 2 to the number of places gives the
    // integer whose bits are the pattern, as in −1,5 · 2^4 = −24. The mark %4 stands twice in the
    // sentence, and a single argument fills both.
    case engine::FirstStepKind::ScaledInteger: {
        const bool twos = task.format == engine::PointFormat::FixedTwos;
        const QString x = decimalOf(valueOf(task));
        if (spoken) {
            return (twos ? tr("%1: %2 mal %3 gleich %4, das Muster ist %4 im %5-Bit-"
                              "Zweierkomplement")
                         : tr("%1: %2 mal %3 gleich %4, das Muster ist %4 in %5 Bit"))
                .arg(name, spokenDecimal(x), PointTexts::powerSpoken(p.places), signSaid(p.integer))
                .arg(step.width);
        }
        return (twos ? tr("%1: %2 · %3 = %4, Muster: %4 im %5-Bit-Zweierkomplement")
                     : tr("%1: %2 · %3 = %4, Muster: %4 in %5 Bit"))
            .arg(name, x, powerInLine(p.places), signedDecimal(p.integer))
            .arg(step.width);
    }
    case engine::FirstStepKind::FloatFields: {
        const engine::FloatFormat &f = engine::FormatOf(formatOf(task));
        const QString field = bitsOf(p.field, f.exponentBits);
        const QString sign = p.digit != 0 ? tr("negativ") : tr("positiv");
        // Zero places select the subnormal wording, where the exponent is 1 minus the bias instead
        // of field minus bias. With a bias of 15, a field of 00000 gives 1 − 15 = −14, while 10001
        // gives 17 − 15 = 2. This variant leaves out the field's value, so its later place numbers
        // are one lower.
        if (p.places == 0) {
            return (spoken ? tr("%1: Vorzeichen %2, %3, Exponentfeld %4 subnormal: 1 minus %5 "
                                "gleich %6")
                           : tr("%1: Vorzeichen %2 (%3), Exponentfeld %4 subnormal: 1 − %5 = %6"))
                .arg(name)
                .arg(p.digit)
                .arg(sign, spoken ? spelled(field) : field)
                .arg(p.bias)
                .arg(spoken ? signSaid(p.exponent) : signedDecimal(p.exponent));
        }
        return (spoken ? tr("%1: Vorzeichen %2, %3, Exponentfeld %4 gleich %5, minus Bias %6 "
                            "gleich %7")
                       : tr("%1: Vorzeichen %2 (%3), Exponentfeld %4 = %5, minus Bias %6 = %7"))
            .arg(name)
            .arg(p.digit)
            .arg(sign, spoken ? spelled(field) : field)
            .arg(p.field)
            .arg(p.bias)
            .arg(spoken ? signSaid(p.exponent) : signedDecimal(p.exponent));
    }
    case engine::FirstStepKind::Normalised: {
        const QString x = decimalOf(valueOf(task));
        // The mantissa is rebuilt as a fraction and written as a decimal, so that the line shows
        // value = mantissa · power of two, for example 4,5 = 1,125 · 2^2.
        const QString m = decimalOf(engine::MakeRational(p.numerator, p.denominator).value);
        return (spoken ? tr("%1: %2 gleich %3 mal %4, normalisiert mit einer 1 vor dem Komma")
                       : tr("%1: %2 = %3 · %4, normalisiert: eine 1 vor dem Komma"))
            .arg(name, spoken ? spokenDecimal(x) : x, spoken ? spokenDecimal(m) : m,
                 spoken ? PointTexts::powerSpoken(p.exponent) : powerInLine(p.exponent));
    }
    case engine::FirstStepKind::MantissaShift:
    default:
        break;
    }
    const QString bits = fieldsOf(task.zahl, formatOf(task))[0];
    // The mark goes after the first bit, so a mantissa field of 00110100 is shown as 0,0110100.
    const QString mantissa = bits.left(1) + PointTexts::decimalMark() + bits.mid(1);
    const QString shown = spoken ? spelled(mantissa) : mantissa;
    // Moving the mantissa left by n places multiplies it by 2^n, and lowering the exponent by n
    // takes that back, so the value stays the same. A shift of one has a sentence of its own for
    // the singular.
    return p.shift == 1 ? tr("%1: Mantisse %2 um eine Stelle nach links, Exponent um 1 kleiner")
                              .arg(name, shown)
                        : tr("%1: Mantisse %2 um %3 Stellen nach links, Exponent um %3 kleiner")
                              .arg(name, shown)
                              .arg(p.shift);
}

QString PointTaskTexts::verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                                std::string_view utf8, const QString &hintKey) {
    // A verdict without a sentence here ends in an empty string, which a caller has to tell apart
    // from a real message.
    switch (judgement.verdict) {
    case AnswerVerdict::WrongPoint:
        // The digits are right for each of these kinds, but the mark means something different: a
        // fixed-point pattern may carry one after its whole bits, a float pattern has none, and
        // elsewhere it is simply misplaced.
        if (task.kind == TaskKind::DecimalToFixed) {
            return tr("Falsch: Die Bits stimmen, das Komma steht nach %1 Bit. Hilfe: %2")
                .arg(fixedWholeBits(task))
                .arg(hintKey);
        }
        if (task.kind == TaskKind::DecimalToFloat || task.kind == TaskKind::NormaliseMantissa) {
            return tr("Falsch: Die Bits stimmen, aber ein Muster hat kein Komma. Hilfe: %1")
                .arg(hintKey);
        }
        return tr("Falsch: Die Ziffern stimmen, das Komma nicht. Hilfe: %1").arg(hintKey);
    case AnswerVerdict::WrongValue:
        return tr("Falsch: Der Bruch hat einen anderen Wert. Hilfe: %1").arg(hintKey);
    case AnswerVerdict::PeriodShifted:
        // A turn of the cycle begun later: the period begins earlier.
        return tr("Falsch: Die Ziffern wiederholen sich, die Periode beginnt aber früher. Hilfe: "
                  "%1")
            .arg(hintKey);
    // This names the form asked for and neither calls the answer wrong nor points to the help key.
    case AnswerVerdict::OtherForm:
        return task.kind == TaskKind::FractionPeriod
                   ? tr("Gefragt sind nur die Ziffern der Periode, ohne Komma.")
                   : tr("Gefragt sind die Binärziffern mit Komma, kein Bruch mit Strich.");
    case AnswerVerdict::Unreadable: {
        // The reader of the asked form: binary digits, a decimal, the period's digits, bits.
        engine::FractionRead read;
        // The judgement is repacked as a failed read, so that refusal can word the error just as
        // for the fractions. The base follows the asked form, 10 for a decimal answer and the
        // task's target base otherwise.
        read.error = judgement.fraction;
        read.position = judgement.position;
        read.base = task.to == engine::NumberSystem::Decimal ? 10 : task.toBase();
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        const QByteArray bytes(utf8.data(), static_cast<qsizetype>(utf8.size()));
        return FractionTexts::refusal(read, QString::fromUtf8(bytes));
    }
    default:
        break;
    }
    return {};
}

QString PointTaskTexts::shownSolution(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
        return binaryFraction(task);
    case TaskKind::FractionPeriod:
        return latin1(engine::Solution(task));
    case TaskKind::DecimalToFixed:
    case TaskKind::DecimalToFloat:
    case TaskKind::NormaliseMantissa:
        // Grouping is for the eye; typedSolution gives the same answer without group marks.
        return shownPattern(task, answerPattern(task));
    default:
        break;
    }
    return decimalOf(valueOf(task));
}

QString PointTaskTexts::typedSolution(const engine::Task &task) {
    // The engine's own text with just its point replaced: no grouping is added and the minus stays
    // as the engine writes it, in contrast to shownSolution.
    return marked(latin1(engine::Solution(task)));
}

QString PointTaskTexts::spokenSolution(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
    case TaskKind::FractionPeriod:
        // Binary and period digits must be spelled singly. Through spokenDecimal the whole part
        // 101 would be heard as one hundred and one.
        return spelled(shownSolution(task));
    case TaskKind::DecimalToFixed:
        return spelled(shownSolution(task));
    case TaskKind::DecimalToFloat:
    case TaskKind::NormaliseMantissa:
        // A float answer is said by its fields and not by fours, so it starts again from the
        // pattern rather than from the grouped text.
        return spokenFields(fieldsOf(answerPattern(task), formatOf(task)));
    default:
        break;
    }
    return spokenDecimal(shownSolution(task));
}

bool PointTaskTexts::givenSteps(const engine::Task &task) {
    // These kinds are worked by the fractions' method. writtenMethod, spokenMethod and
    // pointReading all branch on this, so a kind added here also needs a case in fractionWay,
    // whose fall-through treats it as a period task.
    return task.kind == TaskKind::DecimalToBinaryFraction ||
           task.kind == TaskKind::BinaryFractionToDecimal || task.kind == TaskKind::FractionPeriod;
}

QString PointTaskTexts::methodTitle(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
    case TaskKind::FractionPeriod:
        return tr("Multiplikationsverfahren");
    case TaskKind::BinaryFractionToDecimal:
        return tr("Summe der Zweierpotenzen");
    case TaskKind::FixedToDecimal:
    case TaskKind::DecimalToFixed:
        // The cast takes the task's bit count as the enumerator's value, so the width has to be
        // one that SignedWidth knows.
        return WorkedMethodTexts::title(WorkedMethod::FixedPoint,
                                        static_cast<engine::SignedWidth>(task.width));
    default:
        break;
    }
    return tr("%1: %2").arg(WorkedMethodTexts::name(WorkedMethod::FloatingPoint),
                            PointTexts::formatName(formatOf(task)));
}

namespace {

// The fractions' method for the task's own fraction.
FractionShown fractionWay(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
        // The fraction is passed on as text, which is why decimalOf has to write something that
        // reads back as the same value.
        return FractionTexts::toBase(decimalOf(valueOf(task)), 2, task.places);
    case TaskKind::BinaryFractionToDecimal:
        return FractionTexts::fromBase(binaryFraction(task), 2);
    default:
        break;
    }
    // Cut after the places up to the period's end, where it first closes.
    const engine::Expansion e = engine::PeriodExpansion(task);
    // For 1/10 in base 2, 0,0(0011), one place before the period and four within it make five
    // places. An expansion with neither still asks for one, so the method has at least a line to
    // show.
    return FractionTexts::toBase(
        periodGiven(task), task.toBase(),
        static_cast<int>(std::max<std::uint32_t>(1, e.preperiod + e.period)));
}

} // namespace

QString PointTaskTexts::writtenMethod(const engine::Task &task) {
    if (givenSteps(task)) {
        // The parentheses around a period belong to the written form; spokenMethod takes the
        // spoken text of the same fractionWay result as it is.
        return FractionTexts::periodsInParentheses(fractionWay(task));
    }
    if (task.kind == TaskKind::FixedToDecimal || task.kind == TaskKind::DecimalToFixed) {
        return PointTexts::writtenFixed(task.zahl, engine::FixedFormatOf(task));
    }
    // The posed pattern goes in, not answerPattern, so the method for a normalising task begins
    // with the mantissa the learner was given.
    return PointTexts::writtenFloat(task.zahl, formatOf(task));
}

QString PointTaskTexts::spokenMethod(const engine::Task &task) {
    if (givenSteps(task)) {
        return fractionWay(task).spoken;
    }
    if (task.kind == TaskKind::FixedToDecimal || task.kind == TaskKind::DecimalToFixed) {
        return PointTexts::spokenFixed(task.zahl, engine::FixedFormatOf(task));
    }
    return PointTexts::spokenFloat(task.zahl, formatOf(task));
}

PointReading PointTaskTexts::pointReading(const engine::Task &task, const PointReading &kept) {
    // Starting from a copy of the kept reading means that just the settings the task fixes are
    // replaced: places and sign handling for fixed point, the format for floats. A fraction task
    // gives the kept reading back unchanged.
    PointReading reading = kept;
    if (task.kind == TaskKind::FixedToDecimal || task.kind == TaskKind::DecimalToFixed) {
        reading.fractionBits = task.places;
        reading.twosComplement = task.format == engine::PointFormat::FixedTwos;
    } else if (!givenSteps(task)) {
        reading.format = formatOf(task);
    }
    return reading;
}

QStringList PointTaskTexts::answerForms(const engine::Task &task) {
    const QString solution = latin1(engine::Solution(task));
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction: {
        QString comma = solution;
        // replace changes the copy, so the list holds the form with a point first and the one with
        // a comma second. A solution without a point yields the same text twice.
        return {solution, comma.replace(u'.', u',')};
    }
    case TaskKind::FractionPeriod:
        return {solution, solution.toLower()};
    case TaskKind::DecimalToFixed:
    case TaskKind::DecimalToFloat:
    case TaskKind::NormaliseMantissa: {
        const std::int32_t pattern = answerPattern(task);
        // The pattern is listed plain, with the prefix 0b, and grouped by fours with an
        // apostrophe, a blank and an underscore, for example 0001'1000.
        QStringList forms{solution, QStringLiteral("0b") + solution};
        for (const QString &mark :
             {QStringLiteral("'"), QStringLiteral(" "), QStringLiteral("_")}) {
            QString grouped = solution;
            for (qsizetype at = grouped.size() - 4; at > 0; at -= 4) {
                grouped.insert(at, mark);
            }
            forms << grouped;
        }
        if (task.kind == TaskKind::DecimalToFixed) {
            // A fixed-point answer may also show its point where the format puts it: in Q4.4,
            // 00011000 is listed as 0001,1000 and 0001.1000 too.
            const int m = fixedWholeBits(task);
            forms << solution.left(m) + u',' + solution.mid(m)
                  << solution.left(m) + u'.' + solution.mid(m);
        } else {
            // For floats the extra form has blanks between the fields. It is cut from
            // answerPattern, so a normalising task lists the normalised fields and not the posed
            // ones.
            forms << fieldsOf(pattern, formatOf(task)).join(u' ');
        }
        return forms;
    }
    default:
        break;
    }
    QString comma = solution;
    return {solution, comma.replace(u'.', u',')};
}

QStringList PointTaskTexts::nearMisses(const engine::Task &task) {
    const QString solution = latin1(engine::Solution(task));
    if (task.kind == TaskKind::FractionPeriod) {
        // The period begun one place later.
        return {solution.mid(1) + solution.left(1)};
    }
    const qsizetype point = solution.indexOf(u'.');
    // Without a point, or with no digit after it, nothing can be shifted. Patterns and whole
    // numbers therefore yield no near miss.
    if (point < 0 || point + 1 >= solution.size()) {
        return {};
    }
    // The point one place to the right.
    QString shifted = solution;
    shifted.remove(point, 1);
    // Once the point is removed, the digit after it has moved to its index, so inserting at the
    // next index sets the point behind that digit: 10.01 becomes 100.1.
    shifted.insert(point + 1, u'.');
    // One digit has crossed the point, so at most one leading zero is now too many: 0.101 turns
    // into 01.01 and then 1.01. A zero directly before the point stays, as in 0.011, which goes
    // through 00.11 to 0.11.
    if (shifted.startsWith(QStringLiteral("0")) && shifted.size() > 1 && shifted[1] != u'.') {
        shifted.remove(0, 1);
    }
    // The same trimming behind a minus: −0.5 becomes −05., then −5., and the last step below drops
    // the bare point to leave −5.
    if (shifted.startsWith(QStringLiteral("-0")) && shifted.size() > 2 && shifted[2] != u'.') {
        shifted.remove(1, 1);
    }
    if (shifted.endsWith(u'.')) {
        shifted.chop(1);
    }
    return {shifted};
}
