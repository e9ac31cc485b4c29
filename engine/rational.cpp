// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/rational.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Computes exact fractions by doing the arithmetic in 128 bits and then normalizing through
// fromMagnitudes, which settles zero, reduces by the greatest common divisor and checks the 64-bit
// range. Add, Multiply and Divide reach it through MakeRational; MakeScaled first moves the
// factors of two into the power, so large powers do not count against the range. Operations take
// operands already in lowest terms with a positive denominator; comparison and Floor rely on that
// sign.
__extension__ using UInt128 = unsigned __int128;

constexpr Int128 Max64 = std::numeric_limits<std::int64_t>::max();

// Subtracting from zero in unsigned arithmetic also handles −2^127, whose negation does not fit
// Int128.
UInt128 magnitude(Int128 v) noexcept {
    return v < 0 ? UInt128{0} - static_cast<UInt128>(v) : static_cast<UInt128>(v);
}

UInt128 gcd(UInt128 a, UInt128 b) noexcept {
    while (b != 0) {
        const UInt128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// n/d from magnitudes and a sign, reduced and checked.
RationalResult fromMagnitudes(bool negative, UInt128 n, UInt128 d) noexcept {
    if (d == 0) {
        return {{}, RationalStatus::DivisionByZero};
    }
    if (n == 0) {
        return {};
    }
    const UInt128 g = gcd(n, d);
    n /= g;
    d /= g;
    // The bound is the same for both signs, so num is never −2^63 and negating it, here or in
    // Negate, cannot overflow.
    if (n > static_cast<UInt128>(Max64) || d > static_cast<UInt128>(Max64)) {
        return {{}, RationalStatus::Overflow};
    }
    const auto num = static_cast<std::int64_t>(n);
    return {{negative ? -num : num, static_cast<std::int64_t>(d)}, RationalStatus::Ok};
}

} // namespace

RationalResult MakeRational(Int128 n, Int128 d) noexcept {
    return fromMagnitudes((n < 0) != (d < 0), magnitude(n), magnitude(d));
}

RationalResult Add(Rational a, Rational b) noexcept {
    // |a.num·b.den| and |b.num·a.den| are below 2^126 each: their sum fits 128 bits.
    return MakeRational(Int128{a.num} * b.den + Int128{b.num} * a.den, Int128{a.den} * b.den);
}

RationalResult Subtract(Rational a, Rational b) noexcept { return Add(a, Negate(b)); }

RationalResult Multiply(Rational a, Rational b) noexcept {
    return MakeRational(Int128{a.num} * b.num, Int128{a.den} * b.den);
}

// A zero b puts 0 in the denominator and gives DivisionByZero; a negative b makes it negative, and
// MakeRational moves the sign to the numerator.
RationalResult Divide(Rational a, Rational b) noexcept {
    return MakeRational(Int128{a.num} * b.den, Int128{a.den} * b.num);
}

Rational Negate(Rational a) noexcept { return {-a.num, a.den}; }

Rational Abs(Rational a) noexcept { return {a.num < 0 ? -a.num : a.num, a.den}; }

// Both denominators are positive, so cross-multiplying keeps the order.
std::strong_ordering operator<=>(Rational a, Rational b) noexcept {
    return Int128{a.num} * b.den <=> Int128{b.num} * a.den;
}

std::int64_t Floor(Rational a) noexcept {
    const std::int64_t q = a.num / a.den;
    // Division truncates towards zero, so a negative remainder means q is one too high: −7/2 gives
    // q = −3, remainder −1, and Floor −4.
    return a.num % a.den < 0 ? q - 1 : q;
}

Rational FractionPart(Rational a) noexcept {
    const std::int64_t r = a.num % a.den;
    // a.num − Floor(a)·a.den, in lowest terms since gcd(r, den) = gcd(num, den) = 1.
    return {r < 0 ? r + a.den : r, r == 0 ? 1 : a.den};
}

RationalResult PowerOfTwo(int e) noexcept {
    if (e < -62 || e > 62) {
        return {{}, RationalStatus::Overflow};
    }
    return e >= 0 ? RationalResult{{std::int64_t{1} << e, 1}, RationalStatus::Ok}
                  : RationalResult{{1, std::int64_t{1} << -e}, RationalStatus::Ok};
}

namespace {

int bitLength(UInt128 v) noexcept {
    int n = 0;
    while (v != 0) {
        v >>= 1;
        ++n;
    }
    return n;
}

int twos(UInt128 v) noexcept {
    int n = 0;
    while (v != 0 && (v & 1) == 0) {
        v >>= 1;
        ++n;
    }
    return n;
}

} // namespace

ScaledResult MakeScaled(Int128 n, Int128 d, std::int32_t twoPower) noexcept {
    if (d == 0) {
        return {{}, RationalStatus::DivisionByZero};
    }
    if (n == 0) {
        return {};
    }
    const bool negative = (n < 0) != (d < 0);
    UInt128 un = magnitude(n);
    UInt128 ud = magnitude(d);
    const int tn = twos(un);
    const int td = twos(ud);
    // Twos leave both parts before the range check: 12/5 becomes 3/5 with tn = 2, so the power
    // rises by 2.
    un >>= tn;
    ud >>= td;
    const RationalResult r = fromMagnitudes(negative, un, ud);
    if (!r.ok()) {
        return {{}, r.status};
    }
    return {{r.value, twoPower + tn - td}, RationalStatus::Ok};
}

// No status but Ok can arise: r.den is at least 1, and taking out twos only makes the parts
// smaller.
ScaledRational ScaledOf(Rational r) noexcept { return MakeScaled(r.num, r.den, 0).value; }

std::strong_ordering operator<=>(const ScaledRational &a, const ScaledRational &b) noexcept {
    const int sa = (a.fraction.num > 0) - (a.fraction.num < 0);
    const int sb = (b.fraction.num > 0) - (b.fraction.num < 0);
    if (sa != sb || sa == 0) {
        return sa <=> sb;
    }
    // Same sign: compare |p|·2^d with |q|, p = a.num·b.den, q = b.num·a.den, d = powers apart.
    const bool negative = a.fraction.num < 0;
    UInt128 p = magnitude(Int128{a.fraction.num} * b.fraction.den);
    UInt128 q = magnitude(Int128{b.fraction.num} * a.fraction.den);
    const std::int64_t d = std::int64_t{a.twoPower} - b.twoPower;
    // The lengths after shifting are compared first, so a huge d is never shifted. For 3·2^4
    // against 5·2^3, d = 1 and both lengths are 3, so p becomes 6 and beats 5.
    const std::int64_t lp = bitLength(p) + (d > 0 ? d : 0);
    const std::int64_t lq = bitLength(q) + (d < 0 ? -d : 0);
    std::strong_ordering magnitudeOrder = std::strong_ordering::equal;
    if (lp != lq) {
        magnitudeOrder = lp <=> lq;
    } else {
        // Equal lengths, at most 126 + 1 bits: the shifted one fits.
        if (d > 0) {
            p <<= d;
        } else {
            q <<= -d;
        }
        magnitudeOrder = p <=> q;
    }
    // Of two negative values the one with the larger magnitude is the smaller, so the order is
    // turned round.
    return negative ? 0 <=> magnitudeOrder : magnitudeOrder;
}

ScaledResult Subtract(const ScaledRational &a, const ScaledRational &b) noexcept {
    // Zero has the power 0, which may lie far from the other's: nothing to align.
    if (b.fraction.num == 0) {
        return {a, RationalStatus::Ok};
    }
    if (a.fraction.num == 0) {
        return {{Negate(b.fraction), b.twoPower}, RationalStatus::Ok};
    }
    const std::int32_t low = a.twoPower < b.twoPower ? a.twoPower : b.twoPower;
    Int128 p = Int128{a.fraction.num} * b.fraction.den;
    Int128 q = Int128{b.fraction.num} * a.fraction.den;
    const std::int64_t sa = std::int64_t{a.twoPower} - low;
    const std::int64_t sb = std::int64_t{b.twoPower} - low;
    // At 125 bits each, the aligned parts stay below 2^125 and p − q below 2^126, inside Int128;
    // the test also bounds the shifts below.
    if (bitLength(magnitude(p)) + sa > 125 || bitLength(magnitude(q)) + sb > 125) {
        return {{}, RationalStatus::Overflow};
    }
    p *= Int128{1} << sa;
    q *= Int128{1} << sb;
    return MakeScaled(p - q, Int128{a.fraction.den} * b.fraction.den, low);
}

RationalResult ToRational(const ScaledRational &a) noexcept {
    const std::int32_t t = a.twoPower;
    // With numerator and denominator odd, a power past 62 either way cannot cancel, so one part
    // would reach 2^63.
    if (t > 62 || t < -62) {
        return a.fraction.num == 0 ? RationalResult{}
                                   : RationalResult{{}, RationalStatus::Overflow};
    }
    return t >= 0 ? MakeRational(Int128{a.fraction.num} << t, a.fraction.den)
                  : MakeRational(a.fraction.num, Int128{a.fraction.den} << -t);
}

} // namespace engine
