// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/pointtexts.h"

#include "window/digittexts.h"

#include <QStringList>

#include <algorithm>
#include <bit>

namespace {

// Puts fixed-point and floating-point readings of a number's low bits into German text, once laid
// out in lines for the eye and once as sentences for a screen reader. The engine does the reading
// (ReadFixed, ReadFloat); the code here turns the fields it returns into digits, fractions, powers
// of two and words. Exact values go through decimal() and scaled(), which give way to a fraction
// or a power of two rather than round. The spoken texts are built from the same written numbers,
// passed through spokenOf(), so a change to how numbers are written must be matched there. Nothing
// is kept between calls.
__extension__ using Unsigned128 = unsigned __int128;

constexpr int MaxDecimalDigits = 40;

// Goes from the highest of the low bits down to bit 0, so leading zeros stay and the text has
// exactly as many digits as bits asked for: pattern 5 at 4 bits gives "0101". Whatever lies above
// those bits is left out. The count must not go beyond 32, the size of the pattern that is
// shifted.
QString bitDigits(std::uint32_t pattern, int bits) {
    QString digits;
    for (int i = bits; i-- > 0;) {
        digits += (pattern >> i & 1) != 0 ? u'1' : u'0';
    }
    return digits;
}

// One space between characters and none at the ends, so that digit i stands at index 2·i.
// spokenFixed() counts on this when it places the point.
QString spelled(const QString &digits) {
    QString spaced;
    for (const QChar c : digits) {
        if (!spaced.isEmpty()) {
            spaced += u' ';
        }
        spaced += c;
    }
    return spaced;
}

// The superscript digits do not lie side by side in Unicode, so they are taken from a table by
// index. The remainders come lowest digit first and are therefore prepended: −12 puts down ², then
// ¹ before it, then the raised minus, "⁻¹²". The loop runs once even for 0, which gives "⁰" and
// not an empty exponent.
QString superscript(int exponent) {
    static constexpr char16_t Digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    unsigned rest = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    do {
        text.prepend(QChar(Digits[rest % 10]));
        rest /= 10;
    } while (rest != 0);
    return exponent < 0 ? QStringLiteral("⁻") + text : text;
}

// Qt's number formatting is not used for this 128-bit type, so the digits are taken off by
// dividing by ten. The do loop lets 0 come out as "0".
QString digitsOf(Unsigned128 value) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<char16_t>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// The whole part's digits grouped by threes, as groupedDecimal() groups them.
QString groupedDigits(const QString &digits) {
    QString grouped = digits;
    // Works from the right end to the left, so a mark already put in does not move the places
    // still to come. "1234567" gets marks at 4 and then at 1; with three digits the loop starts at
    // 0 and puts none in front.
    for (qsizetype at = grouped.size() - 3; at > 0; at -= 3) {
        grouped.insert(at, groupMark(10));
    }
    return grouped;
}

// The number of digits is rounded up to whole groups of four bits: 12 bits take 3 digits, 16 take
// 4. The cast to unsigned keeps a minus sign out. The width only pads and cuts nothing off, so the
// pattern must already be confined to its bits.
QString hexPattern(std::int32_t pattern, int bits) {
    return QStringLiteral("%1")
        .arg(static_cast<std::uint32_t>(pattern), (bits + 3) / 4, 16, QChar(u'0'))
        .toUpper();
}

// A written number turned into what is said: without group marks, the minus said, a power
// of two said with "hoch".
QString spokenOf(QString written) {
    written.remove(groupMark(10));
    // Looks for the form that scaled() falls back to, a number, " · 2" and raised digits. The four
    // characters searched for are the four skipped below, so the two must change together with
    // scaled().
    const qsizetype times = written.indexOf(QStringLiteral(" · 2"));
    if (times >= 0) {
        QString raised = written.mid(times + 4);
        const bool negative = raised.startsWith(u'⁻');
        int e = 0;
        // Reads the raised digits back by their index in the same order that superscript() writes
        // them: "1 · 2⁻¹³³" gives e = 133 with the minus taken off beforehand, and is said as "1
        // mal 2 hoch minus 133".
        for (const QChar c : raised.mid(negative ? 1 : 0)) {
            e = 10 * e + static_cast<int>(QStringView(u"⁰¹²³⁴⁵⁶⁷⁸⁹").indexOf(c));
        }
        written = PointTexts::tr("%1 mal %2")
                      .arg(written.left(times), PointTexts::powerSpoken(negative ? -e : e));
    }
    // This is the minus of the number itself, U+2212. The raised minus of an exponent is another
    // character and has already been put into words above.
    written.replace(QStringLiteral("−"), PointTexts::tr("minus "));
    return written;
}

// Both lists must be equally long, since the fields are reached by the labels' index. A column is
// as wide as the longer of its two entries, which keeps the bars of both lines under one another.
// Trimming removes the padding at the end but the indent too, so the indent is put back
// afterwards.
QString columns(const QStringList &labels, const QStringList &fields) {
    QString top = QStringLiteral("  ");
    QString bottom = QStringLiteral("  ");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const qsizetype width = std::max(labels[i].size(), fields[i].size());
        if (i != 0) {
            top += QStringLiteral(" | ");
            bottom += QStringLiteral(" | ");
        }
        top += labels[i].leftJustified(width);
        bottom += fields[i].leftJustified(width);
    }
    return top.trimmed().prepend(QStringLiteral("  ")) + u'\n' +
           bottom.trimmed().prepend(QStringLiteral("  "));
}

// The mantissa of an exam format with its point after the sign bit: "0,1100000".
QString examMantissa(std::uint32_t field, int bits) {
    const QString digits = bitDigits(field, bits);
    return digits.left(1) + PointTexts::decimalMark() + digits.mid(1);
}

} // namespace

// The written patterns and decimals take their mark from here, and spokenFloat() searches for this
// same string in order to say it as a word. A comma written out by hand would escape that search
// in a translation with another mark.
QString PointTexts::decimalMark() {
    //: The decimal mark of a number with a point: a comma in German, a point in English.
    return tr(",");
}

// Shows the number as it comes, without reducing it; the sign is taken from the numerator, and a
// denominator of 1 is dropped.
QString PointTexts::fraction(engine::Rational value) {
    const QString whole = signedDecimal(value.num);
    return value.den == 1 ? whole : QStringLiteral("%1/%2").arg(whole, groupedDecimal(value.den));
}

// Uses plain digits without group marks, which a screen reader could take for punctuation. −3/4 is
// said as "minus 3 durch 4".
QString PointTexts::fractionSpoken(engine::Rational value) {
    const QString numerator =
        value.num < 0 ? tr("minus %1").arg(-value.num) : QString::number(value.num);
    return value.den == 1 ? numerator : tr("%1 durch %2").arg(numerator).arg(value.den);
}

// Long division by hand, so the result is exact or empty, never rounded. 43/16 gives 2 with rest
// 11, then the digits 6, 8, 7, 5 with rest 0: "2,6875". 1/3 leaves a rest at any length and
// returns the empty string, which scaled() takes as the sign to show the fraction instead. The
// denominator must be positive.
QString PointTexts::decimal(engine::Rational value, int maxPlaces) {
    const bool negative = value.num < 0;
    // Negated as an unsigned number, because the most negative 64-bit value has no positive
    // counterpart in its signed type.
    const std::uint64_t magnitude = negative
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(value.num)
                                        : static_cast<std::uint64_t>(value.num);
    const auto den = static_cast<std::uint64_t>(value.den);
    const std::uint64_t whole = magnitude / den;
    // Held in 128 bits because the rest can be nearly as large as the denominator, and ten times
    // that may no longer fit in 64.
    Unsigned128 rest = magnitude % den;
    QString places;
    while (rest != 0 && places.size() < maxPlaces) {
        rest *= 10;
        places += QChar(u'0' + static_cast<char16_t>(rest / den));
        rest %= den;
    }
    // A rest at this point means that the places ran out before the division came to an end;
    // cutting it off here would show an inexact number as exact.
    if (rest != 0) {
        return {};
    }
    QString text = groupedDigits(digitsOf(whole));
    if (!places.isEmpty()) {
        text += decimalMark() + places;
    }
    // The sign is kept apart from the whole part, which would lose it for values between −1 and 0:
    // −1/4 has the whole part 0 and still becomes "−0,25".
    return negative ? QStringLiteral("−") + text : text;
}

QString PointTexts::power(int e) { return QStringLiteral("2") + superscript(e); }

// Exponent 0 is said like the others, "2 hoch 0"; spokenFixed() reaches it when there are no
// places after the point.
QString PointTexts::powerSpoken(int e) {
    return e < 0 ? tr("2 hoch minus %1").arg(-e) : tr("2 hoch %1").arg(e);
}

// Writes fraction · 2^twoPower as an exact decimal where 128 bits can hold its digits, else as the
// fraction times a power of two. Without a power the work is left to decimal(). Otherwise a
// positive power is shifted in and a negative one is turned into decimal places by multiplying by
// 5.
QString PointTexts::scaled(const engine::ScaledRational &value) {
    const engine::Rational f = value.fraction;
    const int t = value.twoPower;
    if (t == 0) {
        const QString exact = decimal(f);
        return exact.isEmpty() ? fraction(f) : exact;
    }
    const QString fallback = QStringLiteral("%1 · %2").arg(fraction(f), power(t));
    // The steps below work on a whole number m, so a real fraction keeps its power beside it, as
    // in "1/3 · 2⁵".
    if (f.den != 1) {
        return fallback;
    }
    const bool negative = f.num < 0;
    const Unsigned128 m = negative ? Unsigned128(0) - static_cast<Unsigned128>(f.num)
                                   : static_cast<Unsigned128>(f.num);
    // The number of bits m takes, 0 for m = 0. It tells beforehand whether the shift would push
    // bits out at the top.
    const int mBits = 64 - std::countl_zero(static_cast<std::uint64_t>(m));
    QString text;
    if (t > 0) {
        // 255 takes 8 bits, so 255 · 2^120 just fits and 255 · 2^121 is written with its power.
        if (mBits + t > 128) {
            return fallback;
        }
        const QString all = digitsOf(m << t);
        if (all.size() > MaxDecimalDigits) {
            return fallback;
        }
        text = groupedDigits(all);
    } else {
        // m · 2^−k = m · 5^k / 10^k: the digits of m · 5^k with the point k places from the right.
        const int k = -t;
        Unsigned128 digits = m;
        for (int i = 0; i < k; ++i) {
            // Tested before multiplying, since an unsigned product that is too large would wrap
            // round unnoticed. Starting from m = 1, 5^55 still fits in 128 bits; at k = 56 the
            // power is shown instead.
            if (digits > (~Unsigned128(0)) / 5) {
                return fallback;
            }
            digits *= 5;
        }
        QString all = digitsOf(digits);
        if (all.size() > MaxDecimalDigits) {
            return fallback;
        }
        // Zeros are put in front until one digit stands before the point. 3 · 2⁻⁵ gives 3 · 3125 =
        // 9375, four digits for five places; two zeros make "009375", which is split into "0" and
        // "09375", hence "0,09375".
        if (all.size() <= k) {
            all = QString(k + 1 - all.size(), u'0') + all;
        }
        QString places = all.right(k);
        // Zeros at the end appear when m has factors of two: 8 · 2⁻⁵ gives the places "25000",
        // shortened to "25". If nothing is left, as with 32 · 2⁻⁵, the mark is left out too and
        // the text is "1".
        while (places.endsWith(u'0')) {
            places.chop(1);
        }
        text = groupedDigits(all.left(all.size() - k));
        if (!places.isEmpty()) {
            text += decimalMark() + places;
        }
    }
    return negative ? QStringLiteral("−") + text : text;
}

// The switch has no default, so a compiler can warn when a format is added to the enumeration
// without a name here. A value outside the enumeration gets an empty name.
QString PointTexts::formatName(engine::FloatFormatId format) {
    switch (format) {
    case engine::FloatFormatId::Half:
        return tr("Half (IEEE 754, 1-5-10)");
    case engine::FloatFormatId::BFloat16:
        return tr("bfloat16 (1-8-7)");
    case engine::FloatFormatId::Model134:
        return tr("Modellformat 1-3-4");
    case engine::FloatFormatId::Model143:
        return tr("Modellformat 1-4-3");
    case engine::FloatFormatId::Exam8x4:
        return tr("Prüfungsformat 8 + 4");
    case engine::FloatFormatId::Exam10x6:
        return tr("Prüfungsformat 10 + 6");
    case engine::FloatFormatId::Exam16x8:
        return tr("Prüfungsformat 16 + 8");
    }
    return {};
}

namespace {

// What writtenFixed() and spokenFixed() both start from, so that the two texts describe the same
// reading. fraction is the number of bits after the point.
struct FixedShown {
    engine::FixedReading reading;
    int bits;
    int fraction;
    QString pattern; // the bits with the binary point
};

// Width and places are taken from the format in the engine's reading, not from the argument, so
// that pattern and values belong together.
FixedShown fixedShown(std::int32_t zahl, engine::FixedFormat format) {
    const engine::FixedReading r = engine::ReadFixed(zahl, format);
    const int bits = engine::BitCount(r.format.width);
    const int n = r.format.fractionBits;
    QString pattern = bitDigits(static_cast<std::uint32_t>(r.pattern), bits);
    // The mark is counted from the left: with 8 bits and n = 4 it goes in at index 4, "1101,0101".
    // With n = 0 there is none, with n equal to the width it stands in front of the first bit, and
    // n must not be larger than that.
    if (n > 0) {
        pattern.insert(bits - n, PointTexts::decimalMark());
    }
    return {r, bits, n, pattern};
}

} // namespace

// Goes from the bits to the value in the order one would work it out by hand: format, pattern,
// whole number k, k divided by 2^n, then the resolution and the range, which depend on the format
// and not on the number.
QString PointTexts::writtenFixed(std::int32_t zahl, engine::FixedFormat format) {
    const FixedShown s = fixedShown(zahl, format);
    const engine::FixedReading &r = s.reading;
    const int m = s.bits - s.fraction;
    QStringList lines;
    // The inner calls fill the first two places of whichever sentence is chosen, and the last one
    // fills %3 for both.
    lines << (r.format.twosComplement
                  ? tr("Q%1.%2 im Zweierkomplement, die unteren %3 Bit").arg(m).arg(s.fraction)
                  : tr("Q%1.%2 ohne Vorzeichen, die unteren %3 Bit").arg(m).arg(s.fraction))
                 .arg(s.bits);
    // With m = 0 no bit stands before the point, so the sign bit cannot be called the first of
    // them and the plain sentence is used.
    lines << (r.format.twosComplement && m > 0
                  ? tr("%1 Stellen vor dem Komma (die erste ist das Vorzeichenbit), %2 danach")
                  : tr("%1 Stellen vor dem Komma, %2 danach"))
                 .arg(m)
                 .arg(s.fraction);
    lines << tr("Muster: %1").arg(s.pattern);
    lines << (r.format.twosComplement ? tr("Ganze Zahl k im Zweierkomplement: %1")
                                      : tr("Ganze Zahl k: %1"))
                 .arg(signedDecimal(r.integer));
    // Without places after the point the division would be by 1, so k is the value itself.
    if (s.fraction == 0) {
        lines << tr("Wert: k = %1").arg(signedDecimal(r.integer));
    } else {
        const QString reduced = fraction(r.value);
        const QString k = QStringLiteral("%1/%2").arg(signedDecimal(r.integer), power(s.fraction));
        // The reduced fraction is a step of its own only where reducing changed something. For n =
        // 4, k = 8 gives 8/2⁴ = 1/2 = 0,5; k = 5 stays at sixteenths and k = 16 becomes the whole
        // number 1, so both go straight to the decimal.
        lines << (reduced.contains(u'/') && r.value.den != (std::int64_t{1} << s.fraction)
                      ? tr("Wert: k / %1 = %2 = %3 = %4")
                            .arg(power(s.fraction), k, reduced, decimal(r.value))
                      : tr("Wert: k / %1 = %2 = %3").arg(power(s.fraction), k, decimal(r.value)));
    }
    lines << (s.fraction == 0
                  ? tr("Auflösung: 1")
                  : tr("Auflösung: %1 = %2 = %3")
                        .arg(power(-s.fraction), fraction(r.resolution), decimal(r.resolution)));
    lines << tr("Bereich: %1 … %2").arg(decimal(r.minimum), decimal(r.maximum));
    return lines.join(u'\n');
}

QString PointTexts::spokenFixed(std::int32_t zahl, engine::FixedFormat format) {
    const FixedShown s = fixedShown(zahl, format);
    const engine::FixedReading &r = s.reading;
    const int m = s.bits - s.fraction;
    QStringList parts;
    parts << (r.format.twosComplement ? tr("Q %1 Punkt %2 im Zweierkomplement, %3 Bit")
                                      : tr("Q %1 Punkt %2 ohne Vorzeichen, %3 Bit"))
                 .arg(m)
                 .arg(s.fraction)
                 .arg(s.bits);
    // Starts from the bare bits, not from the pattern with its mark: the mark would be spelled as
    // one more character and shift the places. For 11010101 with n = 4 the word goes in at index
    // 8, before the fifth digit: "1 1 0 1 Komma 0 1 0 1".
    QString pattern = spelled(bitDigits(static_cast<std::uint32_t>(r.pattern), s.bits));
    if (s.fraction > 0) {
        // Each digit is two characters in the spelled form; the mark stands before the last n.
        pattern.insert(2 * (s.bits - s.fraction), tr("Komma "));
    }
    parts << tr("Muster %1").arg(pattern.trimmed());
    parts << tr("ganze Zahl %1").arg(spokenOf(signedDecimal(r.integer)));
    // Unlike the written text, this keeps the division for n = 0 as well and says "durch 2 hoch
    // 0".
    parts << tr("Wert %1 durch %2 gleich %3")
                 .arg(spokenOf(signedDecimal(r.integer)), powerSpoken(s.fraction),
                      spokenOf(decimal(r.value)));
    parts << tr("Auflösung %1 gleich %2")
                 .arg(powerSpoken(-s.fraction), spokenOf(decimal(r.resolution)));
    parts
        << tr("Bereich %1 bis %2").arg(spokenOf(decimal(r.minimum)), spokenOf(decimal(r.maximum)));
    return parts.join(QStringLiteral(". "));
}

namespace {

// The flag larger chooses the wording and nothing else, so it must agree with the neighbour handed
// in: true for above, false for below. Where there is no neighbour, its value, pattern and gap are
// not looked at.
QString neighbourLine(const engine::FloatNeighbour &n, int bits, bool larger) {
    if (!n.exists) {
        return larger ? PointTexts::tr("Kein größerer Wert im Format")
                      : PointTexts::tr("Kein kleinerer Wert im Format");
    }
    return (larger ? PointTexts::tr("Nächstgrößerer Wert: %1 (Muster %2 hex), Abstand %3")
                   : PointTexts::tr("Nächstkleinerer Wert: %1 (Muster %2 hex), Abstand %3"))
        .arg(PointTexts::scaled(n.value), hexPattern(n.pattern, bits), PointTexts::scaled(n.gap));
}

// The bit pattern is left out when spoken, so no width is needed here.
QString neighbourSpoken(const engine::FloatNeighbour &n, bool larger) {
    if (!n.exists) {
        return larger ? PointTexts::tr("kein größerer Wert")
                      : PointTexts::tr("kein kleinerer Wert");
    }
    return (larger ? PointTexts::tr("nächstgrößer %1, Abstand %2")
                   : PointTexts::tr("nächstkleiner %1, Abstand %2"))
        .arg(spokenOf(PointTexts::scaled(n.value)), spokenOf(PointTexts::scaled(n.gap)));
}

// For the IEEE line, where the significand is written as a magnitude and the sign has to be put
// before it. The exam formats carry the sign in the significand and do without this.
QString signOf(const engine::FloatReading &r) {
    return r.negative ? QStringLiteral("−") : QString();
}

// The result at the end of a value line. Zero is handled by itself because its sign would be lost
// in a plain number, and infinity and NaN because they have no number to write; the remaining
// classes go to scaled().
QString specialValue(const engine::FloatReading &r) {
    switch (r.kind) {
    case engine::FloatClass::Zero:
        return r.negative ? QStringLiteral("−0") : QStringLiteral("+0");
    case engine::FloatClass::Infinity:
        return r.negative ? QStringLiteral("−∞") : QStringLiteral("+∞");
    case engine::FloatClass::NaN:
        return QStringLiteral("NaN");
    default:
        return PointTexts::scaled(r.value);
    }
}

// The sign is named for zero and infinity, where it belongs to the class. For infinity and NaN
// spokenFloat() says these words alone, so they have to stand without a number beside them.
QString className(const engine::FloatReading &r) {
    switch (r.kind) {
    case engine::FloatClass::Zero:
        return r.negative ? PointTexts::tr("negative Null") : PointTexts::tr("positive Null");
    case engine::FloatClass::Subnormal:
        return PointTexts::tr("subnormale Zahl");
    case engine::FloatClass::Normal:
        return PointTexts::tr("normale Zahl");
    case engine::FloatClass::NotNormalised:
        return PointTexts::tr("nicht normalisiert");
    case engine::FloatClass::Infinity:
        return r.negative ? PointTexts::tr("minus unendlich") : PointTexts::tr("plus unendlich");
    case engine::FloatClass::NaN:
        return r.quietNaN ? PointTexts::tr("NaN (keine Zahl), still")
                          : PointTexts::tr("NaN (keine Zahl), signalisierend");
    }
    return {};
}

// Shows the fields, then sign, exponent and mantissa one after another, then the product. For Half
// with exponent field 15 and mantissa 1000000000, e = 15 − 15 = 0 and the significand is 1024 +
// 512 = 1536, so the value line reads 1536/2¹⁰ · 2⁰ = 1,5.
QString writtenIeee(const engine::FloatReading &r, const engine::FloatFormat &f) {
    QStringList lines;
    const QString exponent = bitDigits(r.exponentField, f.exponentBits);
    const QString mantissa = bitDigits(r.mantissaField, f.mantissaBits);
    // Binary numbers carry their base; the subscript is no argument number to arg().
    const QString exponent2 = exponent + u'₂';
    const QString mantissa2 = mantissa + u'₂';
    lines << columns({PointTexts::tr("V"), PointTexts::tr("Exponent"), PointTexts::tr("Mantisse")},
                     {QString::number(r.signBit), exponent, mantissa});
    lines << (r.signBit == 0 ? PointTexts::tr("Vorzeichen 0: positiv")
                             : PointTexts::tr("Vorzeichen 1: negativ"));
    // Infinity and NaN are told apart first, since their exponent field takes no part in a
    // calculation with the bias.
    const bool special =
        r.kind == engine::FloatClass::Infinity || r.kind == engine::FloatClass::NaN;
    if (special) {
        lines << PointTexts::tr("Exponent %1: alle Einsen, besonderer Wert").arg(exponent2);
        lines << (r.kind == engine::FloatClass::Infinity
                      ? PointTexts::tr("Mantisse 0: unendlich")
                      : PointTexts::tr("Mantisse nicht 0: NaN, keine Zahl"));
    } else if (r.exponentField == 0) {
        // A zero exponent field counts as 1 − bias, not 0 − bias. In Half that is −14, the same as
        // for field 1, so the subnormal numbers join on to the smallest normal one without a jump;
        // what differs is the hidden bit, 0 instead of 1.
        lines << PointTexts::tr("Exponent %1 = 0: Null oder subnormal, e = 1 − %2 = %3")
                     .arg(exponent2)
                     .arg(f.bias)
                     .arg(signedDecimal(r.exponent));
        lines << PointTexts::tr("Mantisse mit verborgenem Bit 0: 0%1%2 = %3/%4")
                     .arg(PointTexts::decimalMark(), mantissa2)
                     .arg(r.significand)
                     .arg(PointTexts::power(r.pointPlaces));
    } else {
        lines << PointTexts::tr("Exponent %1 = %2, minus Bias %3: e = %4")
                     .arg(exponent2)
                     .arg(r.exponentField)
                     .arg(f.bias)
                     .arg(signedDecimal(r.exponent));
        lines << PointTexts::tr("Mantisse mit verborgenem Bit 1: 1%1%2 = %3/%4")
                     .arg(PointTexts::decimalMark(), mantissa2)
                     .arg(groupedDecimal(r.significand))
                     .arg(PointTexts::power(r.pointPlaces));
    }
    // For these classes there is no product worth writing out, so the value and its class share
    // one line.
    if (special || r.kind == engine::FloatClass::Zero) {
        lines << PointTexts::tr("Wert: %1, %2").arg(specialValue(r), className(r));
    } else {
        lines << PointTexts::tr("Wert: %1%2/%3 · %4 = %5")
                     .arg(signOf(r), groupedDecimal(r.significand),
                          PointTexts::power(r.pointPlaces), PointTexts::power(r.exponent),
                          specialValue(r));
        lines << className(r);
    }
    return lines.join(u'\n');
}

// Here the mantissa stands first and both fields are in two's complement, with no hidden bit and
// no bias. A number that is not normalised gets its shifted form as well.
QString writtenExam(const engine::FloatReading &r, const engine::FloatFormat &f) {
    QStringList lines;
    const QString exponent = bitDigits(r.exponentField, f.exponentBits);
    const QString mantissa = examMantissa(r.mantissaField, f.mantissaBits);
    lines << columns({PointTexts::tr("Mantisse"), PointTexts::tr("Exponent")},
                     {mantissa, exponent});
    lines << PointTexts::tr("Mantisse im Zweierkomplement: %1 = %2/%3")
                 .arg(mantissa + u'₂', signedDecimal(r.significand),
                      PointTexts::power(r.pointPlaces));
    lines << PointTexts::tr("Exponent im Zweierkomplement: %1 = %2")
                 .arg(exponent + u'₂', signedDecimal(r.exponent));
    // Returns before the question of normalising: a mantissa of 0 has no first differing pair of
    // bits, however far it is shifted.
    if (r.kind == engine::FloatClass::Zero) {
        lines << PointTexts::tr("Wert: Mantisse 0, also 0");
        return lines.join(u'\n');
    }
    lines << PointTexts::tr("Wert: %1/%2 · %3 = %4")
                 .arg(signedDecimal(r.significand), PointTexts::power(r.pointPlaces),
                      PointTexts::power(r.exponent), specialValue(r));
    if (r.kind == engine::FloatClass::Normal) {
        lines << PointTexts::tr("Normalisiert: die ersten beiden Mantissenbits sind verschieden");
        return lines.join(u'\n');
    }
    lines << PointTexts::tr("Nicht normalisiert: die ersten beiden Mantissenbits sind gleich");
    // The shifted pattern is read by the engine again, so the fields and numbers of the last line
    // come from the pattern itself. Mantissa 0,0110000 with exponent 3 becomes 0,1100000 with
    // exponent 2: 48/2⁷ · 2³ and 96/2⁷ · 2² are both 3.
    const engine::FloatReading normal = engine::ReadFloat(r.normalisedPattern, f.id);
    const QString fields =
        QStringLiteral("%1 | %2").arg(examMantissa(normal.mantissaField, f.mantissaBits),
                                      bitDigits(normal.exponentField, f.exponentBits));
    // Each step to the left costs one from the exponent, so a number close to the smallest
    // exponent may run out of room before its first two bits differ; the second sentence says so.
    // In the first, one argument fills both places marked %1.
    lines << (r.normalisable
                  ? PointTexts::tr("Normalform: Mantisse %1 Stellen nach links, Exponent %1 "
                                   "kleiner:")
                  : PointTexts::tr("Der kleinste Exponent lässt nur %1 Stellen nach links zu:"))
                 .arg(r.normaliseShift);
    lines << QStringLiteral("  %1 = %2/%3 · %4")
                 .arg(fields, signedDecimal(normal.significand),
                      PointTexts::power(normal.pointPlaces), PointTexts::power(normal.exponent));
    return lines.join(u'\n');
}

} // namespace

// The rules of the format decide which of the two layouts is used. Their text comes back as one
// string with line breaks inside and none at the end, so it can be added like a single line and
// joined with the rest.
QString PointTexts::writtenFloat(std::int32_t zahl, engine::FloatFormatId format) {
    const engine::FloatFormat &f = engine::FormatOf(format);
    const engine::FloatReading r = engine::ReadFloat(zahl, format);
    QStringList lines;
    lines << tr("%1, die unteren %2 Bit").arg(formatName(format)).arg(f.bits);
    if (f.rules == engine::FloatRules::Ieee) {
        lines << tr("%1 Exponentbits mit Bias %2, %3 Mantissenbits")
                     .arg(f.exponentBits)
                     .arg(f.bias)
                     .arg(f.mantissaBits);
        lines << writtenIeee(r, f);
    } else {
        lines << tr("Mantisse %1 Bit und Exponent %2 Bit, beide im Zweierkomplement")
                     .arg(f.mantissaBits)
                     .arg(f.exponentBits);
        lines << writtenExam(r, f);
    }
    lines << neighbourLine(r.below, f.bits, false);
    lines << neighbourLine(r.above, f.bits, true);
    return lines.join(u'\n');
}

// Follows the written text but is shorter: it names the fields, says the exponent and mantissa
// steps where they help, and ends with the value and its neighbours.
QString PointTexts::spokenFloat(std::int32_t zahl, engine::FloatFormatId format) {
    const engine::FloatFormat &f = engine::FormatOf(format);
    const engine::FloatReading r = engine::ReadFloat(zahl, format);
    QStringList parts;
    parts << tr("%1, %2 Bit").arg(formatName(format)).arg(f.bits);
    if (f.rules == engine::FloatRules::Ieee) {
        parts << tr("Vorzeichen %1, Exponent %2, Mantisse %3")
                     .arg(r.signBit)
                     .arg(spelled(bitDigits(r.exponentField, f.exponentBits)),
                          spelled(bitDigits(r.mantissaField, f.mantissaBits)));
        // Zero, infinity and NaN get no exponent step; the class named with the value below says
        // enough.
        if (r.kind == engine::FloatClass::Normal) {
            parts << tr("Exponent %1 minus Bias %2 gleich %3")
                         .arg(r.exponentField)
                         .arg(f.bias)
                         .arg(spokenOf(signedDecimal(r.exponent)));
            parts << tr("Mantisse mit verborgenem Bit 1 Komma %1")
                         .arg(spelled(bitDigits(r.mantissaField, f.mantissaBits)));
        } else if (r.kind == engine::FloatClass::Subnormal) {
            parts << tr("Exponentfeld 0: subnormal, Exponent %1")
                         .arg(spokenOf(signedDecimal(r.exponent)));
        }
    } else {
        // The mark is replaced after spelling, when it stands alone between spaces: "0 , 1 1"
        // becomes "0 Komma 1 1". Done the other way round, the word itself would be spelled letter
        // by letter.
        parts << tr("Mantisse %1, Exponent %2")
                     .arg(spelled(examMantissa(r.mantissaField, f.mantissaBits))
                              .replace(decimalMark(), tr("Komma")),
                          spelled(bitDigits(r.exponentField, f.exponentBits)));
        parts << tr("Mantisse %1 durch %2, Exponent %3")
                     .arg(spokenOf(signedDecimal(r.significand)), powerSpoken(r.pointPlaces),
                          spokenOf(signedDecimal(r.exponent)));
    }
    const bool special =
        r.kind == engine::FloatClass::Infinity || r.kind == engine::FloatClass::NaN;
    // For infinity and NaN the words replace the value, so the symbol ∞ does not reach the screen
    // reader.
    parts << (special ? tr("Wert %1").arg(className(r))
                      : tr("Wert %1, %2").arg(spokenOf(specialValue(r)), className(r)));
    if (r.kind == engine::FloatClass::NotNormalised) {
        parts << (r.normalisable ? tr("normalisiert: Mantisse %1 Stellen nach links")
                                 : tr("nur %1 Stellen nach links möglich"))
                     .arg(r.normaliseShift);
    }
    parts << neighbourSpoken(r.below, false);
    parts << neighbourSpoken(r.above, true);
    return parts.join(QStringLiteral(". "));
}
