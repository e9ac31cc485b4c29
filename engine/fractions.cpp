// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fractions.h"

#include "engine/base_dispatch.h"

#include <limits>
#include <numeric>

namespace engine {
namespace {

// Reads a typed fraction into an exact rational, writes a rational out digit by digit in a base,
// cuts that expansion with its exact error, and splits a read into powers of its base. Both the
// reader and the expansion hold the denominator to 2^32, which keeps their 64-bit products from
// overflowing. Cutting draws on the expansion for its digits and for the numerator left over, also
// beyond the stored lines; splitting starts from the reader's result. Failures come back inside
// the results, so status or error must be looked at before the numbers.
__extension__ using UInt128 = unsigned __int128;

// A quotient within MaxZahl over a denominator of at most 2^32 has a numerator below this product,
// so a larger one can be refused while it is still being read. At 2^56 it leaves room in 64 bits
// for one more digit.
constexpr std::uint64_t MaxNumerator = (std::uint64_t{MaxZahl} + 1) * MaxFractionDenominator;

bool isBlank(char c) noexcept { return c == ' ' || c == '\t'; }

// The value of an ASCII digit or letter, 36 for a letter beyond the digits, 99 for anything
// else.
unsigned digitValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'z') {
        return c <= 'f' ? static_cast<unsigned>(c - 'a' + 10) : 36;
    }
    if (c >= 'A' && c <= 'Z') {
        return c <= 'F' ? static_cast<unsigned>(c - 'A' + 10) : 36;
    }
    return 99;
}

// Starts from a fresh result, so that the places gathered before the fault do not leak out; base,
// form and sign are kept.
FractionRead refuse(FractionRead read, FractionError error, std::size_t position) noexcept {
    FractionRead out;
    out.base = read.base;
    out.form = read.form;
    out.negative = read.negative;
    out.error = error;
    out.position = position;
    return out;
}

// Square and multiply: b runs through its squares, and result takes those whose bit is set in e.
// For 2^5 mod 10 it takes 2, then 6 (2^4 mod 10), and 12 % 10 gives 2. Starting at 1 % m gives 0
// for m = 1; m must not be 0.
std::uint64_t powMod(std::uint64_t b, std::uint64_t e, std::uint64_t m) noexcept {
    std::uint64_t result = 1 % m;
    b %= m;
    while (e != 0) {
        if ((e & 1) != 0) {
            result = static_cast<std::uint64_t>(UInt128{result} * b % m);
        }
        b = static_cast<std::uint64_t>(UInt128{b} * b % m);
        e >>= 1;
    }
    return result;
}

} // namespace

FractionRead ParseFraction(std::string_view text, std::uint8_t base) noexcept {
    FractionRead read;
    read.base = clampBase(base);
    const unsigned b = read.base;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    if (begin == end) {
        return refuse(read, FractionError::Empty, 0);
    }
    std::size_t i = begin;
    const std::size_t signAt = i;
    if (text[i] == '-' || text[i] == '+') {
        // The sign as written: "-0" keeps it although its value is 0.
        read.negative = text[i] == '-';
        ++i;
    } else if (text.substr(i, 3) == "\xE2\x88\x92") {
        read.negative = true;
        i += 3;
    }
    if (i == end) {
        return refuse(read, FractionError::MissingDigits, signAt);
    }
    // Where a quotient that is too large gets reported, since that shows only after the whole text
    // is read.
    const std::size_t digitsAt = i;
    // A numerator may exceed MaxZahl as long as the quotient does not.
    const std::uint64_t firstLimit =
        text.substr(i, end - i).find('/') == std::string_view::npos ? MaxZahl : MaxNumerator;

    // Up to two runs of digits with one mark between them.
    std::uint64_t first = 0;  // the integer part, or the numerator
    std::uint64_t second = 0; // the places as one number, or the denominator
    std::uint64_t scale = 1;  // B^places
    std::size_t firstDigits = 0;
    std::size_t secondDigits = 0;
    std::size_t markAt = 0;
    bool marked = false;
    for (; i < end; ++i) {
        const char c = text[i];
        const unsigned d = digitValue(c);
        if (d < b) {
            if (!marked) {
                first = first * b + d;
                ++firstDigits;
                // Tested after every digit, so first is within the limit before each step and
                // first * b + d cannot wrap.
                if (first > firstLimit) {
                    return refuse(read, FractionError::TooLarge, i);
                }
            } else if (read.form == FractionForm::Point) {
                // Tested before the place is taken: in base 10 the ninth place brings scale to
                // 10^9, and a tenth would pass 2^32. The same test keeps placeCount within the
                // places array, as even base 2 stops at 32.
                if (scale * b > MaxFractionDenominator) {
                    return refuse(read, FractionError::TooManyPlaces, i);
                }
                scale *= b;
                second = second * b + d;
                read.places[read.placeCount++] = static_cast<std::uint8_t>(d);
                ++secondDigits;
            } else {
                second = second * b + d;
                ++secondDigits;
                if (second > MaxFractionDenominator) {
                    return refuse(read, FractionError::LargeDenominator, i);
                }
            }
            continue;
        }
        // What is left up to 36 is a digit or letter the base lacks; marks, signs and inner blanks
        // have the value 99 and go on to the checks below.
        if (d <= 36) {
            return refuse(read, FractionError::BadDigit, i);
        }
        const bool point = c == ',' || c == '.';
        if (!point && c != '/') {
            return refuse(read, FractionError::BadCharacter, i);
        }
        if (marked) {
            return refuse(read, FractionError::ExtraMark, i);
        }
        if (firstDigits == 0) {
            return refuse(read, FractionError::MissingDigits, i);
        }
        marked = true;
        markAt = i;
        read.form = point ? FractionForm::Point : FractionForm::Quotient;
        read.point = point ? c : 0;
    }
    if (firstDigits == 0) {
        return refuse(read, FractionError::MissingDigits, signAt);
    }
    if (marked && secondDigits == 0) {
        return refuse(read, FractionError::MissingDigits, markAt);
    }

    Int128 num = 0;
    Int128 den = 1;
    switch (read.form) {
    case FractionForm::Whole:
        num = static_cast<Int128>(first);
        break;
    case FractionForm::Point:
        // "3,75" arrives as first 3, second 75 and scale 100, which makes 375/100. The sum stays
        // below 2^56.
        num = static_cast<Int128>(first * scale + second);
        den = static_cast<Int128>(scale);
        break;
    case FractionForm::Quotient:
        if (second == 0) {
            return refuse(read, FractionError::ZeroDenominator, markAt);
        }
        // The numerator alone does not decide: 33554430/2 is just MaxZahl and passes, 33554432/2
        // does not.
        if (first / second > static_cast<std::uint64_t>(MaxZahl)) {
            return refuse(read, FractionError::TooLarge, digitsAt);
        }
        num = static_cast<Int128>(first);
        den = static_cast<Int128>(second);
        break;
    }
    if (read.form != FractionForm::Quotient) {
        read.whole = static_cast<std::int32_t>(first);
    } else {
        // Cut towards zero and without the sign: "-7/3" gives 2.
        read.whole = static_cast<std::int32_t>(first / second);
    }
    // Within the limits the value always fits 64 bits.
    read.value = MakeRational(read.negative ? -num : num, den).value;
    return read;
}

std::uint64_t Expansion::numeratorAt(std::size_t i) const noexcept {
    if (i < lines.size()) {
        return lines[i].numerator;
    }
    // A whole number has no lines and nothing left over at any place.
    if (lines.empty()) {
        return 0;
    }
    if (status == ExpansionStatus::PeriodBeyondLimit) {
        // numerator_i = numerator_0 · B^i mod q.
        const UInt128 r = UInt128{lines[0].numerator} * powMod(base, i, denominator);
        return static_cast<std::uint64_t>(r % denominator);
    }
    // The expansion has ended. This must come before the modulo below, which would divide by 0.
    if (period == 0) {
        return 0;
    }
    return lines[preperiod + (i - preperiod) % period].numerator;
}

std::uint8_t Expansion::digit(std::size_t i) const noexcept {
    if (i < lines.size()) {
        return lines[i].digit;
    }
    return static_cast<std::uint8_t>(numeratorAt(i) * base / denominator);
}

Expansion ExpandFraction(Rational x, std::uint8_t base) noexcept {
    Expansion e;
    e.base = clampBase(base);
    // Every Rational is in lowest terms; one written out by hand is brought there.
    const RationalResult reduced = MakeRational(x.num, x.den);
    if (!reduced.ok()) {
        e.status = ExpansionStatus::DenominatorTooLarge; // no denominator at all
        return e;
    }
    e.negative = reduced.value.num < 0;
    const Rational a = Abs(reduced.value);
    const std::uint64_t b = e.base;
    const auto q = static_cast<std::uint64_t>(a.den);
    const auto whole = static_cast<std::uint64_t>(a.num) / q;
    if (whole > static_cast<std::uint64_t>(MaxZahl)) {
        e.status = ExpansionStatus::WholeTooLarge;
        return e;
    }
    if (q > MaxFractionDenominator) {
        e.status = ExpansionStatus::DenominatorTooLarge;
        return e;
    }
    e.whole = static_cast<std::int32_t>(whole);
    e.wholeDigits = DivideWithRemainders(e.whole, e.base);
    e.denominator = q;
    // r stays below q from here on, so each digit r * b / q is below the base.
    std::uint64_t r = static_cast<std::uint64_t>(a.num) % q;
    if (r == 0) {
        return e;
    }
    // The preperiod: q without the primes it shares with the base, one gcd per place. What
    // is left is prime to the base, and from there on the fractions repeat.
    std::uint32_t preperiod = 0;
    // For q = 12 in base 10 the gcds are 2 and 2, leaving 3: a preperiod of 2, as in 1/12 =
    // 0.08(3). Every round at least halves t, so there are at most 32.
    for (std::uint64_t t = q, g = std::gcd(t, b); g > 1; g = std::gcd(t, b)) {
        t /= g;
        ++preperiod;
    }
    // Writes one line and moves r on to the next numerator; the loops below watch r through the
    // captured reference.
    const auto line = [&] {
        const std::uint64_t product = r * b;
        const FractionLine next{r, static_cast<std::uint8_t>(product / q), product % q};
        e.lines.push_back(next);
        r = next.next;
    };
    e.lines.reserve(preperiod + 16);
    for (std::uint32_t i = 0; i < preperiod; ++i) {
        line();
    }
    e.preperiod = preperiod;
    // The expansion ends here, as 1/8 does in base 10 after 125. Going on would record a period of
    // a single 0.
    if (r == 0) {
        return e;
    }
    // With the rest of q prime to the base, multiplying by the base can be undone, so the first
    // numerator to come back is this one. Comparing with it alone finds the shortest period.
    const std::uint64_t start = r;
    do {
        line();
    } while (r != start && e.lines.size() < MaxExpansionLines);
    // Asks r and not the number of lines, because a period may close exactly on the last line
    // allowed.
    if (r != start) {
        e.status = ExpansionStatus::PeriodBeyondLimit;
        return e;
    }
    e.period = static_cast<std::uint32_t>(e.lines.size() - preperiod);
    return e;
}

Cut CutExpansion(const Expansion &expansion, std::uint32_t places) noexcept {
    Cut cut;
    cut.places = places;
    // PeriodBeyondLimit is let through: digits and numerators past the lines are still exact
    // there.
    if (expansion.status == ExpansionStatus::WholeTooLarge ||
        expansion.status == ExpansionStatus::DenominatorTooLarge) {
        cut.status = RationalStatus::Overflow;
        return cut;
    }
    // B^k·q must stay within 63 bits: the error's denominator before reducing.
    UInt128 scale = 1;
    std::uint64_t digits = 0;
    for (std::uint32_t i = 0; i < places; ++i) {
        scale *= expansion.base;
        // The test in each round also ends the loop early for a huge places, since scale at least
        // doubles. As digits stays below scale, it fits 64 bits too.
        if (scale * expansion.denominator >
            static_cast<UInt128>(std::numeric_limits<std::int64_t>::max())) {
            cut.status = RationalStatus::Overflow;
            return cut;
        }
        digits = digits * expansion.base + expansion.digit(i);
    }
    const Int128 sign = expansion.negative ? -1 : 1;
    const auto s = static_cast<Int128>(scale);
    const RationalResult value =
        MakeRational(sign * (Int128{expansion.whole} * s + static_cast<Int128>(digits)), s);
    // What is left after the cut is numeratorAt(places) / q, moved down by B^places. For −1/3 in
    // base 10 after 2 places the cut is −33/100 and the error −1/300.
    const RationalResult error =
        MakeRational(sign * static_cast<Int128>(expansion.numeratorAt(places)),
                     s * static_cast<Int128>(expansion.denominator));
    // The error fits where B^k·q does; the cut number may still leave 64 bits with a large
    // integer part (6577230,99 in base 12 after 12 places).
    cut.status = value.ok() ? error.status : value.status;
    // Both are set together or not at all, so a cut that failed keeps two zeros.
    if (cut.ok()) {
        cut.value = value.value;
        cut.error = error.value;
    }
    return cut;
}

PowerSum SumOfPowers(const FractionRead &read) noexcept {
    PowerSum sum;
    sum.base = read.base;
    sum.negative = read.negative;
    sum.whole = read.ok() ? read.whole : 0;
    if (!read.ok()) {
        return sum;
    }
    sum.value = read.value;
    // A quotient or whole number gets no terms. The fraction is taken from the absolute value, as
    // the sign is kept in negative: "-7/3" gives 1/3.
    if (read.form != FractionForm::Point) {
        sum.fraction = FractionPart(Abs(read.value));
        return sum;
    }
    std::int64_t power = 1;
    for (std::uint8_t i = 0; i < read.placeCount; ++i) {
        power *= read.base; // at most 2^32 within the reader's limits
        const RationalResult term = MakeRational(read.places[i], power);
        // A digit 0 gets its term too, so term i belongs to place i + 1. "0,101" in base 2 gives
        // 1/2, 0 and 1/8, together 5/8.
        sum.terms[sum.count++] = {read.places[i], static_cast<std::uint8_t>(i + 1), term.value};
        sum.fraction = Add(sum.fraction, term.value).value;
    }
    return sum;
}

} // namespace engine
