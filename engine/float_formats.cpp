// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/float_formats.h"

#include <algorithm>

namespace engine {
namespace {

__extension__ using UInt128 = unsigned __int128;

std::int32_t mask(int bits) noexcept { return static_cast<std::int32_t>((1u << bits) - 1u); }

// A field with its top bit set stands for itself minus 2^bits: 14 in 4 bits is 14 − 16 = −2.
std::int32_t signedField(std::int32_t field, int bits) noexcept {
    return field >= (1 << (bits - 1)) ? field - (1 << bits) : field;
}

ScaledRational dyadic(std::int64_t k, std::int32_t e) noexcept { return MakeScaled(k, 1, e).value; }

ScaledRational distance(const ScaledRational &a, const ScaledRational &b) noexcept {
    const ScaledRational d = Subtract(a, b).value;
    return {Abs(d.fraction), d.twoPower};
}

int bitLength(UInt128 v) noexcept {
    int n = 0;
    for (; v != 0; v >>= 1) {
        ++n;
    }
    return n;
}

// floor(log2(a / b)) for a, b > 0.
int floorLog2(UInt128 a, UInt128 b) noexcept {
    // The difference of the bit lengths is either the answer or one too large, and a single
    // comparison settles which. For 5/3 the lengths 3 and 2 give 1; 5 < 3 · 2, so the result is 0.
    // The side to shift depends on the sign of e, as a shift count must not be negative.
    const int e = bitLength(a) - bitLength(b);
    const bool below = e >= 0 ? a < (b << e) : (a << -e) < b;
    return below ? e - 1 : e;
}

bool isPowerOfTwo(UInt128 a, UInt128 b, int e) noexcept {
    return e >= 0 ? a == (b << e) : (a << -e) == b;
}

// a/b cut after the place 2^(place − 1): the kept bits, the first dropped bit and whether any
// bit after it is set. Within the callers' ranges the shifted operands stay below 2^126.
struct Cutting {
    std::uint64_t kept;
    bool roundBit;
    bool sticky;
};
Cutting cutAt(UInt128 a, UInt128 b, int place) noexcept {
    // Dividing one place finer than asked puts the round bit into the quotient's lowest bit, and a
    // remainder means further bits are set. For 11/4 at place 0 the division is 22 / 4 = 5
    // remainder 2: kept 2, round bit 1, sticky set.
    const int s = place - 1;
    UInt128 num = a;
    UInt128 den = b;
    if (s >= 0) {
        den <<= s;
    } else {
        num <<= -s;
    }
    const UInt128 h = num / den;
    return {static_cast<std::uint64_t>(h >> 1), (h & 1) != 0, num % den != 0};
}

// ---- IEEE rules

std::int32_t ieeeMagnitudeMax(const FloatFormat &f) noexcept {
    // The largest finite: exponent all ones but one, fraction all ones.
    return (mask(f.exponentBits) << f.mantissaBits) - 1;
}

// Fills in the reading without its neighbours. ieeeNeighbour calls this for the adjacent pattern,
// so looking up neighbours in here would recurse; ieeeNeighbours adds them afterwards.
FloatReading readIeeeFields(std::int32_t pattern, const FloatFormat &f) noexcept {
    FloatReading r;
    r.format = f.id;
    r.pattern = pattern;
    const int m = f.mantissaBits;
    r.signBit = static_cast<std::uint8_t>((pattern >> (f.bits - 1)) & 1);
    r.negative = r.signBit != 0;
    r.exponentField = static_cast<std::uint32_t>((pattern >> m) & mask(f.exponentBits));
    r.mantissaField = static_cast<std::uint32_t>(pattern & mask(m));
    r.pointPlaces = static_cast<std::uint8_t>(m);
    // Infinity and NaN leave early, so their value and significand stay 0.
    if (r.exponentField == static_cast<std::uint32_t>(mask(f.exponentBits))) {
        r.kind = r.mantissaField == 0 ? FloatClass::Infinity : FloatClass::NaN;
        r.quietNaN = r.kind == FloatClass::NaN && ((r.mantissaField >> (m - 1)) & 1) != 0;
        r.exponent = static_cast<std::int32_t>(r.exponentField) - f.bias;
        return r;
    }
    if (r.exponentField == 0) {
        r.kind = r.mantissaField == 0 ? FloatClass::Zero : FloatClass::Subnormal;
        // The same exponent as field 1 has, so subnormals continue the spacing of the least normal
        // numbers down to zero.
        r.exponent = 1 - f.bias;
    } else {
        r.kind = FloatClass::Normal;
        r.hiddenBit = 1;
        r.exponent = static_cast<std::int32_t>(r.exponentField) - f.bias;
    }
    // Half 0x3C00 has field 15 and fraction 0: exponent 0, significand 1024, value 1024 · 2^−10 =
    // 1.
    r.significand =
        static_cast<std::int32_t>(r.hiddenBit) << m | static_cast<std::int32_t>(r.mantissaField);
    r.value = dyadic(r.negative ? -r.significand : r.significand, r.exponent - m);
    return r;
}

FloatNeighbour ieeeNeighbour(const FloatReading &from, std::int32_t pattern,
                             const FloatFormat &f) noexcept {
    const FloatReading n = readIeeeFields(pattern, f);
    return {true, pattern, n.value, distance(n.value, from.value)};
}

void ieeeNeighbours(FloatReading &r, const FloatFormat &f) noexcept {
    if (r.kind == FloatClass::Infinity || r.kind == FloatClass::NaN) {
        return;
    }
    const std::int32_t signMask = 1 << (f.bits - 1);
    // Without the sign bit, the finite patterns count up in order of magnitude. Adding 1 to a
    // negative pattern therefore makes the value smaller, which is why the negative case below
    // sends outward to r.below.
    const std::int32_t magnitude = r.pattern & ~signMask;
    const std::int32_t max = ieeeMagnitudeMax(f);
    // Towards a larger magnitude the pattern counts up, towards zero down; zero's neighbours
    // are the least subnormals, theirs towards zero is +0.
    const auto outward = [&](FloatNeighbour &side) {
        // At the largest finite magnitude the side keeps exists = false; one step more would read
        // infinity.
        if (magnitude < max) {
            side = ieeeNeighbour(r, r.pattern + 1, f);
        }
    };
    const auto inward = [&](FloatNeighbour &side, std::int32_t zeroSide) {
        if (magnitude > 1) {
            side = ieeeNeighbour(r, r.pattern - 1, f);
        } else if (magnitude == 1) {
            // Set to 0 outright, since subtracting 1 from the least negative subnormal would give
            // the pattern of −0.
            side = ieeeNeighbour(r, 0, f);
        } else {
            // From zero, inward crosses to the other sign: −0 gets pattern 1 above it, +0 the
            // least negative subnormal below it.
            side = ieeeNeighbour(r, zeroSide, f);
        }
    };
    if (r.negative) {
        outward(r.below);
        inward(r.above, 1);
    } else {
        outward(r.above);
        inward(r.below, signMask | 1);
    }
}

// ---- Two's complement mantissa and exponent

struct ExamShape {
    int m; // mantissa bits
    int x; // exponent bits
    std::int64_t kMin, kMax;
    std::int32_t eMin, eMax;
};
// For 8 + 4 bits the mantissa runs from −128 to 127 and the exponent from −8 to 7.
ExamShape shapeOf(const FloatFormat &f) noexcept {
    return {f.mantissaBits,
            f.exponentBits,
            -(std::int64_t{1} << (f.mantissaBits - 1)),
            (std::int64_t{1} << (f.mantissaBits - 1)) - 1,
            -(1 << (f.exponentBits - 1)),
            (1 << (f.exponentBits - 1)) - 1};
}

bool examNormalised(std::int64_t k, const ExamShape &s) noexcept {
    // The conversion keeps the two's complement bits, so negative mantissas can be tested alike.
    // With 8 mantissa bits 64 (0100 0000) and −128 (1000 0000) are normalised, −64 (1100 0000) is
    // not.
    const auto bits = static_cast<std::uint64_t>(k);
    return ((bits >> (s.m - 1)) & 1) != ((bits >> (s.m - 2)) & 1);
}

// Expects k and e to be within the shape's limits, as the masks would silently cut off anything
// larger. In 8 + 4 bits k = −128, e = −1 packs to 0x80F.
std::int32_t examPack(std::int64_t k, std::int32_t e, const ExamShape &s) noexcept {
    return (static_cast<std::int32_t>(k) & mask(s.m)) << s.x | (e & mask(s.x));
}

// k·2^e shifted left while its first two bits are equal and the exponent can go lower.
struct Normalised {
    std::int64_t k;
    std::int32_t e;
    std::uint8_t shift;
};
Normalised examNormalise(std::int64_t k, std::int32_t e, const ExamShape &s) noexcept {
    Normalised n{k, e, 0};
    // Zero is excluded because its first two bits stay equal and it would slide down to the least
    // exponent. Doubling cannot leave the mantissa's range while those bits are equal. In 8 + 4
    // bits 3 · 2^0 takes five shifts to 96 with exponent −5.
    while (n.k != 0 && !examNormalised(n.k, s) && n.e > s.eMin) {
        n.k *= 2;
        --n.e;
        ++n.shift;
    }
    return n;
}

ScaledRational examValue(std::int64_t k, std::int32_t e, const ExamShape &s) noexcept {
    return dyadic(k, e - (s.m - 1));
}

// floor(k·2^d) for |k| < 2^17, saturated far beyond any mantissa.
std::int64_t floorShift(std::int64_t k, std::int64_t d) noexcept {
    if (d >= 0) {
        // Up to d = 40 the product stays below 2^57. Beyond that ±2^60 is enough, as callers only
        // compare it with the mantissa limits.
        return d > 40 ? (k > 0   ? std::int64_t{1} << 60
                         : k < 0 ? -(std::int64_t{1} << 60)
                                 : 0)
                      : k * (std::int64_t{1} << d);
    }
    return -d > 62 ? (k < 0 ? -1 : 0) : k >> -d; // arithmetic shift: the floor
}

// The nearest value of the format above (up) or below the value k·2^(e − m + 1), over every
// exponent: at each one the next mantissa past the value, the closest of them.
FloatNeighbour examNeighbour(std::int64_t k, std::int32_t e, const ExamShape &s, bool up) noexcept {
    const ScaledRational value = examValue(k, e, s);
    FloatNeighbour best;
    // A finer exponent can offer a closer neighbour than the value's own. Below 1/2 in 8 + 4 bits,
    // exponent 0 offers 63/128, but exponent −1 offers 127/256, which wins.
    for (std::int32_t c = s.eMin; c <= s.eMax; ++c) {
        // value / 2^(c − m + 1) = k · 2^(e − c).
        const std::int64_t d = std::int64_t{e} - c;
        std::int64_t candidate = 0;
        if (up) {
            // The floor plus 1 is the least integer strictly above the value. Where that lies
            // under the mantissa range, kMin is the first candidate at this exponent.
            candidate = std::max(floorShift(k, d) + 1, s.kMin);
            if (candidate > s.kMax) {
                continue;
            }
        } else {
            // Negating twice turns the floor into a ceiling; less 1, it is the greatest integer
            // strictly below the value, even when the value is itself an integer at this exponent.
            candidate = std::min(-floorShift(-k, d) - 1, s.kMax);
            if (candidate < s.kMin) {
                continue;
            }
        }
        const ScaledRational v = examValue(candidate, c, s);
        if (!best.exists || (up ? v < best.value : v > best.value)) {
            const Normalised n = examNormalise(candidate, c, s);
            // A zero mantissa has the same value at each exponent, so it is given the single
            // pattern 0.
            best = {true, candidate == 0 ? 0 : examPack(n.k, n.e, s), v, distance(v, value)};
        }
    }
    return best;
}

FloatReading readExam(std::int32_t pattern, const FloatFormat &f) noexcept {
    const ExamShape s = shapeOf(f);
    FloatReading r;
    r.format = f.id;
    r.pattern = pattern;
    r.mantissaField = static_cast<std::uint32_t>(pattern >> s.x);
    r.exponentField = static_cast<std::uint32_t>(pattern & mask(s.x));
    r.signBit = static_cast<std::uint8_t>((r.mantissaField >> (s.m - 1)) & 1);
    const std::int64_t k = signedField(static_cast<std::int32_t>(r.mantissaField), s.m);
    r.significand = static_cast<std::int32_t>(k);
    r.exponent = signedField(static_cast<std::int32_t>(r.exponentField), s.x);
    r.pointPlaces = static_cast<std::uint8_t>(s.m - 1);
    r.negative = k < 0;
    r.value = examValue(k, r.exponent, s);
    r.kind = k == 0                 ? FloatClass::Zero
             : examNormalised(k, s) ? FloatClass::Normal
                                    : FloatClass::NotNormalised;
    // In 8 + 4 bits the pattern 0x200 has mantissa 32 and exponent 0, value 1/4. One shift gives
    // 64 with exponent −1, pattern 0x40F, of the same value.
    const Normalised n = examNormalise(k, r.exponent, s);
    r.normalisedPattern = k == 0 ? 0 : examPack(n.k, n.e, s);
    r.normaliseShift = n.shift;
    r.normalisable = k == 0 || examNormalised(n.k, s);
    r.below = examNeighbour(k, r.exponent, s, false);
    r.above = examNeighbour(k, r.exponent, s, true);
    return r;
}

} // namespace

const FloatFormat &FormatOf(FloatFormatId id) noexcept {
    const auto i = static_cast<std::size_t>(id);
    return FloatFormats[i < FloatFormats.size() ? i : 0];
}

FloatReading ReadFloat(std::int32_t z, FloatFormatId format) noexcept {
    const FloatFormat &f = FormatOf(format);
    const std::int32_t pattern = std::clamp(z, 0, MaxZahl) & mask(f.bits);
    if (f.rules == FloatRules::TwosComplement) {
        return readExam(pattern, f);
    }
    FloatReading r = readIeeeFields(pattern, f);
    ieeeNeighbours(r, f);
    return r;
}

FloatEncoding NearestFloat(Rational x, FloatFormatId format) noexcept {
    const FloatFormat &f = FormatOf(format);
    FloatEncoding enc;
    enc.format = f.id;
    enc.binary = ExpandFraction(x, 2);
    // floorLog2 needs a positive numerator, so zero leaves here with the outcome still Exact.
    if (x.num == 0) {
        enc.packed = ReadFloat(0, f.id);
        return enc;
    }
    const bool negative = x.num < 0;
    const Rational ax = Abs(x);
    const auto a = static_cast<UInt128>(ax.num);
    const auto b = static_cast<UInt128>(ax.den);
    const int e = floorLog2(a, b);
    std::int32_t pattern = 0;

    if (f.rules == FloatRules::Ieee) {
        const int m = f.mantissaBits;
        const std::int32_t eMin = 1 - f.bias;
        const std::int32_t eMax = mask(f.exponentBits) - 1 - f.bias;
        enc.exponent = e;
        enc.belowRange = e < eMin;
        // Raising the exponent fixes the last place for small x: in Half it goes no lower than
        // 2^−24, and fewer significant bits are kept.
        std::int32_t exp = std::max(e, eMin);
        enc.lastPlace = exp - m;
        const Cutting cut = cutAt(a, b, enc.lastPlace);
        enc.kept = cut.kept;
        enc.roundBit = cut.roundBit;
        enc.sticky = cut.sticky;
        enc.tie = cut.roundBit && !cut.sticky;
        // Up when more than half is dropped, or exactly half with an odd kept value.
        enc.roundedUp = cut.roundBit && (cut.sticky || (cut.kept & 1) != 0);
        enc.rounded = cut.kept + (enc.roundedUp ? 1 : 0);
        std::uint64_t k = enc.rounded;
        // Half, x = 65520: kept is 2047 with a tie and is odd, so it rounds to 2048. That becomes
        // 1024 with exponent 16, past the largest exponent 15, hence the overflow test comes after
        // this step. enc.exponent and enc.lastPlace keep their values from before the carry.
        if (k == std::uint64_t{2} << m) { // carried into the next binade
            k >>= 1;
            ++exp;
        }
        const std::int32_t sign = negative ? 1 << (f.bits - 1) : 0;
        if (exp > eMax) {
            enc.outcome = FloatOutcome::Overflow;
            enc.packed = ReadFloat(sign | mask(f.exponentBits) << m, f.id);
            return enc;
        }
        // Bit m decides whether the number is normal. A subnormal that rounds up to 2^m has that
        // bit set and gets field 1, so it becomes the least normal number without a separate case.
        const std::int32_t field = k >> m != 0 ? exp + f.bias : 0;
        pattern = sign | field << m | (static_cast<std::int32_t>(k) & mask(m));
    } else {
        const ExamShape s = shapeOf(f);
        // The mantissa's exponent: |x| / 2^E in [1/2, 1) for a positive x, in (1/2, 1] for a
        // negative one, whose mantissa reaches −1.
        std::int32_t exp = negative && isPowerOfTwo(a, b, e) ? e : e + 1;
        const auto overflow = [&] {
            enc.outcome = FloatOutcome::Overflow;
            enc.packed = ReadFloat(
                negative ? examPack(s.kMin, s.eMax, s) : examPack(s.kMax, s.eMax, s), f.id);
            enc.error = Subtract(enc.packed.value, ScaledOf(x)).value;
            return enc;
        };
        // Just beyond the least value −2^eMax, a negative x may still round to it, as the
        // rounding with the exponent unbounded would: −2^eMax is −1/2 · 2^(eMax + 1).
        const bool belowLeast = negative && exp == s.eMax + 1;
        enc.exponent = exp;
        if (exp > s.eMax && !belowLeast) {
            return overflow();
        }
        enc.belowRange = exp < s.eMin;
        exp = std::max(exp, s.eMin);
        enc.lastPlace = exp - (s.m - 1);
        const Cutting cut = cutAt(a, b, enc.lastPlace);
        enc.kept = cut.kept;
        enc.roundBit = cut.roundBit;
        enc.sticky = cut.sticky;
        enc.tie = cut.roundBit && !cut.sticky;
        enc.roundedUp = cut.roundBit && (cut.sticky || (cut.kept & 1) != 0);
        enc.rounded = cut.kept + (enc.roundedUp ? 1 : 0);
        auto k = static_cast<std::int64_t>(enc.rounded);
        // In 8 + 4 bits −129 has exponent 8 and |x| / 2 = 64.5, a tie that goes to the even 64;
        // normalising −64 · 2 below then yields −128 with exponent 7, which can be packed. −130
        // gives 65 and overflows.
        if (belowLeast && k != -s.kMin / 2) {
            return overflow();
        }
        // With 8 mantissa bits 127.5 rounds to 128, which no positive mantissa holds, so it
        // becomes 64 one exponent higher. A negative x needs no such step, since −128 is a valid
        // mantissa.
        if (!negative && k > s.kMax) { // carried to 1: one binade up
            k >>= 1;
            ++exp;
            if (exp > s.eMax) {
                return overflow();
            }
        }
        if (negative) {
            k = -k;
        }
        // Rounding a negative x can land on half the least mantissa, such as −64 in 8 bits, whose
        // first two bits are equal; normalising turns it into −128 with the exponent one lower.
        const Normalised n = examNormalise(k, exp, s);
        pattern = k == 0 ? 0 : examPack(n.k, n.e, s);
    }
    enc.packed = ReadFloat(pattern, f.id);
    // Zero is tested first, because a value rounded to zero has dropped bits as well and would
    // otherwise count as Rounded.
    enc.outcome = enc.rounded == 0             ? FloatOutcome::Underflow
                  : enc.roundBit || enc.sticky ? FloatOutcome::Rounded
                                               : FloatOutcome::Exact;
    // The value lies within a factor 2 of x (or is 0): aligning their powers stays well within
    // 128 bits for every Rational x.
    enc.error = Subtract(enc.packed.value, ScaledOf(x)).value;
    return enc;
}

} // namespace engine
