// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The small floating point formats: every half pattern against the platform's _Float16 and every
// bfloat16 pattern against the float whose high bits it is; the 8-bit model formats against a
// table and an enumeration written out by hand; the exam formats' readings and normal forms; the
// neighbours against the sorted values of all patterns; and rounding back from a fraction, ties
// to even, against the platform's own conversions.

#include "engine/float_formats.h"
#include "tests/engine/rational_print.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

using Id = FloatFormatId;

ScaledRational S(std::int64_t n, std::int64_t d, std::int32_t t) {
    return MakeScaled(n, d, t).value;
}

// A float's exact value: its 24-bit significand as an integer times a power of two.
ScaledRational exactOf(float f) {
    int e = 0;
    const float m = std::frexp(f, &e);
    return S(static_cast<std::int64_t>(std::ldexp(m, 24)), 1, e - 24);
}

#if defined(__FLT16_MAX__)
// The platform's own half precision.
float halfToFloat(std::uint16_t bits) {
    _Float16 h;
    std::memcpy(&h, &bits, sizeof h);
    return static_cast<float>(h);
}

std::uint16_t halfBits(double d) {
    const auto h = static_cast<_Float16>(d);
    std::uint16_t bits = 0;
    std::memcpy(&bits, &h, sizeof bits);
    return bits;
}
#else
// A compiler without _Float16 (Clang before 15 on x86-64): half precision by its definition,
// every step exact in float and double (scaling by powers of two, rounding an integer).
float halfToFloat(std::uint16_t bits) {
    const float sign = (bits & 0x8000u) != 0 ? -1.0f : 1.0f;
    const int exponent = (bits >> 10) & 0x1F;
    const int fraction = bits & 0x3FF;
    if (exponent == 31) {
        return fraction == 0 ? sign * std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::quiet_NaN();
    }
    if (exponent == 0) {
        return sign * std::ldexp(static_cast<float>(fraction), -24);
    }
    return sign * std::ldexp(static_cast<float>(1024 + fraction), exponent - 25);
}

// Nearest half, ties to even.
std::uint16_t halfBits(double d) {
    const std::uint16_t sign = std::signbit(d) ? 0x8000u : 0u;
    const double a = std::fabs(d);
    if (std::isnan(d)) {
        return 0x7E00u;
    }
    if (a >= 65520.0) { // halfway between 65504 and 65536 rounds to the even, infinity
        return sign | 0x7C00u;
    }
    if (a < std::ldexp(1.0, -14)) { // subnormal: a multiple of 2^-24; 1024 is the least normal
        return sign | static_cast<std::uint16_t>(std::nearbyint(std::ldexp(a, 24)));
    }
    int x = 0;
    std::frexp(a, &x); // a = m · 2^x, m in [0.5, 1)
    int e = x - 1;
    double significand = std::nearbyint(std::ldexp(a, 10 - e)); // 1024 .. 2048
    if (significand == 2048.0) {
        significand = 1024.0;
        ++e;
    }
    return sign |
           static_cast<std::uint16_t>(((e + 15) << 10) | (static_cast<int>(significand) - 1024));
}
#endif

float bfloatToFloat(std::uint16_t bits) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits) << 16);
}

// A float to bfloat16, nearest and ties to even, by the bits: a finite float only.
std::uint16_t bfloatBits(float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return static_cast<std::uint16_t>((bits + 0x7FFFu + ((bits >> 16) & 1u)) >> 16);
}

double toDouble(const Rational &r) {
    return static_cast<double>(r.num) / static_cast<double>(r.den); // both exact here
}

// The class a platform float of the format is in, from its value alone.
FloatClass classOf(float f, float leastNormal) {
    if (std::isnan(f)) {
        return FloatClass::NaN;
    }
    if (std::isinf(f)) {
        return FloatClass::Infinity;
    }
    if (f == 0) {
        return FloatClass::Zero;
    }
    return std::fabs(f) < leastNormal ? FloatClass::Subnormal : FloatClass::Normal;
}

void checkAgainstPlatform(Id id, std::uint16_t p, float f, float leastNormal, int &failures) {
    const FloatReading r = ReadFloat(p, id);
    bool good = r.kind == classOf(f, leastNormal) && r.pattern == p;
    if (good && r.kind != FloatClass::NaN && r.kind != FloatClass::Infinity) {
        good = r.value == exactOf(f) && r.negative == std::signbit(f);
    }
    if (good && r.kind == FloatClass::Infinity) {
        good = r.negative == std::signbit(f);
    }
    if (!good) {
        ++failures;
        ADD_FAILURE() << "format " << int(id) << " pattern " << std::hex << p << std::dec
                      << ": class " << int(r.kind) << " value " << r.value << ", platform " << f;
    }
}

TEST(EveryPattern, HalfAgainstFloat16) {
    int failures = 0;
    for (std::uint32_t p = 0; p <= 0xFFFF && failures < 10; ++p) {
        checkAgainstPlatform(Id::Half, static_cast<std::uint16_t>(p),
                             halfToFloat(static_cast<std::uint16_t>(p)), 0x1p-14f, failures);
    }
    EXPECT_TRUE(ReadFloat(0x7E00, Id::Half).quietNaN);
    EXPECT_FALSE(ReadFloat(0x7D00, Id::Half).quietNaN);
}

TEST(EveryPattern, BFloat16AgainstFloatBits) {
    int failures = 0;
    for (std::uint32_t p = 0; p <= 0xFFFF && failures < 10; ++p) {
        const auto bits = static_cast<std::uint16_t>(p);
        checkAgainstPlatform(Id::BFloat16, bits, bfloatToFloat(bits), 0x1p-126f, failures);
        const FloatReading r = ReadFloat(bits, Id::BFloat16);
        if (r.kind == FloatClass::NaN && r.quietNaN != ((bits >> 6) & 1)) {
            ++failures;
            ADD_FAILURE() << std::hex << p << ": quiet NaN";
        }
    }
}

// ---- The 8-bit model formats, by hand.

struct ModelCase {
    std::int32_t pattern;
    FloatClass kind;
    ScaledRational value;
};

TEST(ModelFormats, SpecialAndBoundaryPatterns) {
    const ScaledRational zero{};
    const ModelCase e3m4[] = {
        {0x00, FloatClass::Zero, zero},
        {0x80, FloatClass::Zero, zero},
        {0x01, FloatClass::Subnormal, S(1, 64, 0)},  // the least: 2^(1−3) · 1/16
        {0x0F, FloatClass::Subnormal, S(15, 64, 0)}, // the largest subnormal
        {0x10, FloatClass::Normal, S(1, 4, 0)},      // the least normal: 2^(1−3)
        {0x30, FloatClass::Normal, S(1, 1, 0)},      // 1.0: field 3 = bias
        {0x38, FloatClass::Normal, S(3, 2, 0)},      // 1.1000
        {0x6F, FloatClass::Normal, S(31, 2, 0)},     // the largest: 1.1111 · 2^3 = 15.5
        {0xEF, FloatClass::Normal, S(-31, 2, 0)},
        {0x70, FloatClass::Infinity, zero},
        {0xF0, FloatClass::Infinity, zero},
        {0x71, FloatClass::NaN, zero},
        {0x7F, FloatClass::NaN, zero},
        {0xF8, FloatClass::NaN, zero},
    };
    const ModelCase e4m3[] = {
        {0x00, FloatClass::Zero, zero},
        {0x01, FloatClass::Subnormal, S(1, 512, 0)}, // 2^(1−7) · 1/8
        {0x07, FloatClass::Subnormal, S(7, 512, 0)},
        {0x08, FloatClass::Normal, S(1, 64, 0)},  // 2^−6
        {0x38, FloatClass::Normal, S(1, 1, 0)},   // field 7 = bias
        {0x77, FloatClass::Normal, S(240, 1, 0)}, // 1.111 · 2^7
        {0xF7, FloatClass::Normal, S(-240, 1, 0)},
        {0x78, FloatClass::Infinity, zero},
        {0x79, FloatClass::NaN, zero},
        {0xFF, FloatClass::NaN, zero},
    };
    for (const auto &[id, table] :
         {std::pair{Id::Model134, std::vector<ModelCase>(std::begin(e3m4), std::end(e3m4))},
          std::pair{Id::Model143, std::vector<ModelCase>(std::begin(e4m3), std::end(e4m3))}}) {
        for (const ModelCase &c : table) {
            SCOPED_TRACE(testing::Message() << int(id) << " pattern " << c.pattern);
            const FloatReading r = ReadFloat(c.pattern, id);
            EXPECT_EQ(r.kind, c.kind);
            EXPECT_EQ(r.value, c.value);
        }
    }
    EXPECT_EQ(FormatOf(Id::Model134).bias, 3);
    EXPECT_EQ(FormatOf(Id::Model143).bias, 7);
    const FloatReading one = ReadFloat(0x30, Id::Model134);
    EXPECT_EQ(one.exponentField, 3u);
    EXPECT_EQ(one.exponent, 0);
    EXPECT_EQ(one.hiddenBit, 1);
    EXPECT_EQ(one.significand, 16);
    const FloatReading sub = ReadFloat(0x05, Id::Model134);
    EXPECT_EQ(sub.exponent, -2); // 1 − bias
    EXPECT_EQ(sub.hiddenBit, 0);
    EXPECT_EQ(sub.significand, 5);
}

// Every finite pattern, walked upwards from zero: the values grow by the least subnormal over
// the subnormals and the first binade, and the step doubles after each further binade of
// 2^mantissaBits patterns. The negative patterns mirror them; the rest is ∞ and NaN.
void walkModel(Id id, int mantissaBits, int leastPower, std::int32_t firstInfinity) {
    const std::int32_t binade = 1 << mantissaBits;
    ScaledRational value{};
    for (std::int32_t p = 0; p < firstInfinity; ++p) {
        SCOPED_TRACE(testing::Message() << int(id) << " pattern " << p);
        const FloatReading r = ReadFloat(p, id);
        const FloatReading n = ReadFloat(p | 0x80, id);
        EXPECT_EQ(r.value, value);
        EXPECT_EQ(n.value, (ScaledRational{Negate(value.fraction), value.twoPower}));
        EXPECT_EQ(r.kind, p == 0       ? FloatClass::Zero
                          : p < binade ? FloatClass::Subnormal
                                       : FloatClass::Normal);
        const int step = leastPower + std::max(0, p / binade - 1);
        value = ScaledOf(Add(ToRational(value).value, PowerOfTwo(step).value).value);
    }
    for (std::int32_t p = firstInfinity; p < 0x80; ++p) {
        EXPECT_EQ(ReadFloat(p, id).kind,
                  p == firstInfinity ? FloatClass::Infinity : FloatClass::NaN);
        EXPECT_EQ(ReadFloat(p | 0x80, id).kind,
                  p == firstInfinity ? FloatClass::Infinity : FloatClass::NaN);
    }
}

TEST(ModelFormats, EveryPatternWalkedFromZero) {
    walkModel(Id::Model134, 4, -6, 0x70);
    walkModel(Id::Model143, 3, -9, 0x78);
}

// ---- The exam formats.

struct ExamCase {
    Id id;
    std::int32_t pattern;
    FloatClass kind;
    ScaledRational value;
    std::int32_t normalised;
    std::uint8_t shift;
    bool normalisable;
};

TEST(ExamFormats, ReadingsAndNormalForms) {
    const ExamCase cases[] = {
        // 8 + 4: mantissa 0.1000000, exponent 0001: 0.5 · 2 = 1.
        {Id::Exam8x4, 0x401, FloatClass::Normal, S(1, 1, 0), 0x401, 0, true},
        {Id::Exam8x4, 0x800, FloatClass::Normal, S(-1, 1, 0), 0x800, 0, true},
        {Id::Exam8x4, 0x603, FloatClass::Normal, S(6, 1, 0), 0x603, 0, true},
        // 0.0110000 · 2^2 = 1.5, normalised 0.1100000 · 2^1.
        {Id::Exam8x4, 0x302, FloatClass::NotNormalised, S(3, 2, 0), 0x601, 1, true},
        // 1.1100000 · 2^0 = −0.25, normalised 1.0000000 · 2^−2.
        {Id::Exam8x4, 0xE00, FloatClass::NotNormalised, S(-1, 4, 0), 0x80E, 2, true},
        // At the least exponent −8 nothing can be shifted.
        {Id::Exam8x4, 0x208, FloatClass::NotNormalised, S(1, 4, -8), 0x208, 0, false},
        // 0.0100000 · 2^−7: one shift, then the exponent is at its least.
        {Id::Exam8x4, 0x209, FloatClass::NotNormalised, S(1, 4, -7), 0x408, 1, true},
        {Id::Exam8x4, 0x018, FloatClass::NotNormalised, S(1, 1, -15), 0x018, 0, false},
        {Id::Exam8x4, 0x7F7, FloatClass::Normal, S(127, 1, 0), 0x7F7, 0, true},
        {Id::Exam8x4, 0x807, FloatClass::Normal, S(-128, 1, 0), 0x807, 0, true},
        {Id::Exam8x4, 0x005, FloatClass::Zero, S(0, 1, 0), 0x000, 0, true},
        // 10 + 6: 0.110000000 · 2^−32 (exponent 100000).
        {Id::Exam10x6, 0x180 << 6 | 0x20, FloatClass::Normal, S(3, 4, -32), 0x180 << 6 | 0x20, 0,
         true},
        // 16 + 8: 1.011111111111111 · 2^127.
        {Id::Exam16x8, 0xBFFF << 8 | 0x7F, FloatClass::Normal, S(-16'385, 1, 127 - 15),
         0xBFFF << 8 | 0x7F, 0, true},
    };
    for (const ExamCase &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.id) << " pattern " << std::hex << c.pattern);
        const FloatReading r = ReadFloat(c.pattern, c.id);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.normalisedPattern, c.normalised);
        EXPECT_EQ(r.normaliseShift, c.shift);
        EXPECT_EQ(r.normalisable, c.normalisable);
        if (c.kind != FloatClass::Zero) {
            EXPECT_EQ(ReadFloat(c.normalised, c.id).value, c.value);
        }
    }
    const FloatReading six = ReadFloat(0x603, Id::Exam8x4);
    EXPECT_EQ(six.mantissaField, 0x60u);
    EXPECT_EQ(six.exponentField, 3u);
    EXPECT_EQ(six.significand, 96);
    EXPECT_EQ(six.pointPlaces, 7);
    EXPECT_EQ(six.exponent, 3);
    const FloatReading one = ReadFloat(0x401, Id::Exam8x4);
    EXPECT_EQ(one.above.pattern, 0x411); // 0.1000001 · 2^1
    EXPECT_EQ(one.above.gap, S(1, 64, 0));
    EXPECT_EQ(one.below.pattern, 0x7F0); // 0.1111111 · 2^0
    EXPECT_EQ(one.below.gap, S(1, 128, 0));
}

// The neighbours of every pattern against the sorted values of all patterns of the format.
void checkNeighbours(Id id, std::int32_t stride) {
    const FloatFormat &f = FormatOf(id);
    const std::int32_t count = 1 << f.bits;
    std::vector<ScaledRational> values;
    for (std::int32_t p = 0; p < count; ++p) {
        const FloatReading r = ReadFloat(p, id);
        if (r.kind != FloatClass::NaN && r.kind != FloatClass::Infinity) {
            values.push_back(r.value);
        }
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    int failures = 0;
    for (std::int32_t p = 0; p < count && failures < 10; p += stride) {
        const FloatReading r = ReadFloat(p, id);
        if (r.kind == FloatClass::NaN || r.kind == FloatClass::Infinity) {
            if (r.above.exists || r.below.exists) {
                ++failures;
                ADD_FAILURE() << "pattern " << p << " has neighbours";
            }
            continue;
        }
        const auto at = std::lower_bound(values.begin(), values.end(), r.value) - values.begin();
        const bool hasAbove = at + 1 < static_cast<std::ptrdiff_t>(values.size());
        const auto fine = [&](const FloatNeighbour &n, bool exists, std::ptrdiff_t i) {
            if (n.exists != exists) {
                return false;
            }
            if (!exists) {
                return true;
            }
            const ScaledRational gap = Subtract(values[static_cast<std::size_t>(i)], r.value).value;
            return n.value == values[static_cast<std::size_t>(i)] &&
                   ReadFloat(n.pattern, id).value == n.value &&
                   n.gap == ScaledRational{Abs(gap.fraction), gap.twoPower};
        };
        if (!fine(r.above, hasAbove, at + 1) || !fine(r.below, at > 0, at - 1)) {
            ++failures;
            ADD_FAILURE() << "format " << int(id) << " pattern " << std::hex << p << std::dec
                          << " value " << r.value << ": above " << r.above.value << ", below "
                          << r.below.value;
        }
    }
}

TEST(EveryPattern, NeighboursOfTheSixteenBitFormats) {
    checkNeighbours(Id::Half, Sampled ? 7 : 1);
    checkNeighbours(Id::BFloat16, Sampled ? 7 : 1);
    checkNeighbours(Id::Exam10x6, Sampled ? 31 : 1);
}

// The 24-bit exam format has too many patterns to sort: a spread of them, each the neighbour
// below its neighbour above and above its neighbour below, with the gap between them.
TEST(EveryPattern, NeighboursOfTheExam16x8Spread) {
    int failures = 0;
    for (std::int32_t p = 0; p <= MaxZahl && failures < 10; p += Sampled ? 65'521 : 4099) {
        const FloatReading r = ReadFloat(p, Id::Exam16x8);
        for (const FloatNeighbour *n : {&r.above, &r.below}) {
            if (!n->exists) {
                continue;
            }
            const FloatReading back = ReadFloat(n->pattern, Id::Exam16x8);
            const FloatNeighbour &other = n == &r.above ? back.below : back.above;
            if (!other.exists || other.value != r.value || other.gap != n->gap ||
                back.normalisedPattern != n->pattern) {
                ++failures;
                ADD_FAILURE() << std::hex << p << " and " << n->pattern;
            }
        }
    }
    EXPECT_FALSE(ReadFloat(0x7FFF7F, Id::Exam16x8).above.exists);
    EXPECT_FALSE(ReadFloat(0x80007F, Id::Exam16x8).below.exists);
}

TEST(FloatNeighbours, SmallFormats) {
    checkNeighbours(Id::Model134, 1);
    checkNeighbours(Id::Model143, 1);
    checkNeighbours(Id::Exam8x4, 1);
    // Zero's neighbours are the least subnormals; a least subnormal's towards zero is +0.
    const FloatReading negativeZero = ReadFloat(0x8000, Id::Half);
    EXPECT_EQ(negativeZero.above.pattern, 0x0001);
    EXPECT_EQ(negativeZero.below.pattern, 0x8001);
    EXPECT_EQ(ReadFloat(0x8001, Id::Half).above.pattern, 0x0000);
    // The gaps grow with the binade: 1 in half has 2^−10 above and 2^−11 below.
    const FloatReading one = ReadFloat(0x3C00, Id::Half);
    EXPECT_EQ(one.above.gap, S(1, 1, -10));
    EXPECT_EQ(one.below.gap, S(1, 1, -11));
    EXPECT_FALSE(ReadFloat(0x7BFF, Id::Half).above.exists); // the largest: ∞ is no neighbour
}

// ---- From a fraction to the nearest float.

// Every positive finite half and bfloat16 value in reach of a Rational, with the points a
// quarter, a half and three quarters of the way to the next, and their negatives, against
// the platform's conversion.
void checkRounding(Id id, int &failures) {
    const bool half = id == Id::Half;
    for (std::uint32_t p = 1; p < (half ? 0x7C00u : 0x7F80u) && failures < 10;
         p += Sampled ? 13 : 1) {
        const FloatReading r = ReadFloat(static_cast<std::int32_t>(p), id);
        const RationalResult v = ToRational(r.value);
        const ScaledRational gap = r.above.exists ? r.above.gap : ReadFloat(p - 1, id).above.gap;
        const RationalResult g = ToRational(gap);
        if (!v.ok() || !g.ok() || v.value.den > (std::int64_t{1} << 40) ||
            v.value.num > (std::int64_t{1} << 40)) {
            continue; // beyond the reach of a typed fraction
        }
        for (const std::int64_t quarter : {0, 1, 2, 3}) {
            for (const bool negative : {false, true}) {
                Rational x = Add(v.value, Multiply(g.value, {quarter, 4}).value).value;
                x = negative ? Negate(x) : x;
                const double d = toDouble(x);
                const std::uint16_t expected =
                    half ? halfBits(d) : bfloatBits(static_cast<float>(d));
                const FloatEncoding e = NearestFloat(x, id);
                const bool good = e.packed.pattern == expected && e.tie == (quarter == 2) &&
                                  (e.outcome == FloatOutcome::Exact) == (quarter == 0);
                if (!good) {
                    ++failures;
                    ADD_FAILURE() << "format " << int(id) << " x " << x << ": " << std::hex
                                  << e.packed.pattern << ", platform " << expected;
                }
            }
        }
    }
}

TEST(EveryPattern, HalfAndBFloat16RoundingAgainstThePlatform) {
    int failures = 0;
    checkRounding(Id::Half, failures);
    checkRounding(Id::BFloat16, failures);
}

TEST(EveryPattern, ExamFormatsWriteBackTheirValues) {
    for (const Id id : {Id::Exam8x4, Id::Exam10x6}) {
        int failures = 0;
        for (std::int32_t p = 0; p < (1 << FormatOf(id).bits) && failures < 10;
             p += Sampled ? 31 : 1) {
            const FloatReading r = ReadFloat(p, id);
            const RationalResult v = ToRational(r.value);
            if (!v.ok()) {
                continue;
            }
            const FloatEncoding e = NearestFloat(v.value, id);
            if (e.outcome != FloatOutcome::Exact || e.packed.value != r.value ||
                e.packed.pattern != r.normalisedPattern) {
                ++failures;
                ADD_FAILURE() << "format " << int(id) << " pattern " << std::hex << p << " gave "
                              << e.packed.pattern << " outcome " << int(e.outcome);
            }
        }
    }
}

// ---- The 8-bit model formats and the exam format 8 + 4, rounded against the nearest value
// found by hand: every value of the format, read by its rules written out anew, in units of
// 2^−18 (a quarter of the least gap of either), and every point a quarter, a half and three
// quarters of the way between two neighbours, searched for the nearest value.

constexpr int Units = 18; // x = units / 2^18

struct Candidate {
    std::int64_t units;
    std::int32_t pattern;
    bool even;     // the last mantissa bit of the pattern is 0: a tie goes here
    bool overflow; // ±∞, or one step beyond the range where the format has no ∞
    bool negative; // IEEE: the sign bit (−0 stands with the negatives)
};

// IEEE rules: 1 sign bit, e exponent bits, m fraction bits, bias; ∞ at 2^(largest exponent + 1),
// where the rounding with the exponent unbounded would put the next binade.
std::vector<Candidate> ieeeByHand(int e, int m, int bias) {
    std::vector<Candidate> all;
    const int allOnes = (1 << e) - 1;
    for (std::int32_t p = 0; p < 256; ++p) {
        const bool negative = (p & 0x80) != 0;
        const int field = (p >> m) & allOnes;
        const int fraction = p & ((1 << m) - 1);
        std::int64_t units = 0;
        if (field == allOnes) {
            if (fraction != 0) {
                continue; // NaN
            }
            units = std::int64_t{1} << (allOnes - bias + Units);
        } else {
            const std::int64_t significand = field == 0 ? fraction : (1 << m) + fraction;
            units = significand << ((field == 0 ? 1 : field) - bias - m + Units);
        }
        all.push_back(
            {negative ? -units : units, p, (fraction & 1) == 0, field == allOnes, negative});
    }
    return all;
}

// 8 + 4: mantissa k (two's complement, point after the sign) and exponent (two's complement),
// value k/128 · 2^exp. A value has several patterns: the normal form has the least exponent.
// Past the range the next values with the exponent unbounded, 64/128 · 2^8 = 128 and
// −65/128 · 2^8 = −130, stand for overflow.
std::vector<Candidate> exam8x4ByHand() {
    std::vector<Candidate> all;
    for (std::int32_t p = 0; p < 4096; ++p) {
        const int k = (p >> 4) >= 128 ? (p >> 4) - 256 : p >> 4;
        const int exp = (p & 15) >= 8 ? (p & 15) - 16 : p & 15;
        const std::int64_t units = k * (std::int64_t{1} << (exp - 7 + Units));
        const auto same = std::find_if(all.begin(), all.end(),
                                       [units](const Candidate &c) { return c.units == units; });
        // The patterns come with the exponent rising from 0 to 7, then from −8 to −1.
        const bool lower =
            same != all.end() &&
            exp < ((same->pattern & 15) >= 8 ? (same->pattern & 15) - 16 : same->pattern & 15);
        const Candidate c{units, k == 0 ? 0 : p, (k & 1) == 0, false, units < 0};
        if (same == all.end()) {
            all.push_back(c);
        } else if (lower && k != 0) {
            *same = c;
        }
    }
    all.push_back({std::int64_t{128} << Units, 0x7F7, true, true, false});
    all.push_back({-(std::int64_t{130} << Units), 0x807, false, true, true});
    return all;
}

struct Expected {
    const Candidate *nearest;
    bool tie;
};
Expected nearestByHand(const std::vector<Candidate> &all, std::int64_t x, bool ieee) {
    Expected best{nullptr, false};
    std::int64_t bestDistance = 0;
    for (const Candidate &c : all) {
        if (ieee && c.negative != (x < 0)) {
            continue;
        }
        const std::int64_t d = c.units > x ? c.units - x : x - c.units;
        if (!best.nearest || d < bestDistance) {
            best = {&c, false};
            bestDistance = d;
        } else if (d == bestDistance && c.units != best.nearest->units) {
            best.tie = true;
            if (c.even) {
                best.nearest = &c;
            }
        }
    }
    return best;
}

void checkAgainstHand(Id id, const std::vector<Candidate> &all, int &failures) {
    const bool ieee = FormatOf(id).rules == FloatRules::Ieee;
    std::vector<std::int64_t> values;
    for (const Candidate &c : all) {
        values.push_back(c.units);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::int64_t> points;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const std::int64_t a = values[i];
        const std::int64_t gap = values[i + 1] - a;
        for (const std::int64_t q : {0, 1, 2, 3}) {
            points.push_back(a + gap * q / 4);
        }
    }
    // The outermost, and past them by one and a quarter gaps (no tie of the binade beyond).
    const std::int64_t top = values.back() - values[values.size() - 2];
    const std::int64_t bottom = values[1] - values.front();
    points.push_back(values.back());
    points.push_back(values.back() + top + top / 4);
    points.push_back(values.front() - bottom - bottom / 4);
    for (const std::int64_t x : points) {
        if (x == 0 || failures >= 10) {
            continue;
        }
        const Rational r = MakeRational(x, Int128{1} << Units).value;
        const Expected want = nearestByHand(all, x, ieee);
        const FloatEncoding e = NearestFloat(r, id);
        const Candidate &c = *want.nearest;
        const FloatOutcome outcome = c.overflow     ? FloatOutcome::Overflow
                                     : c.units == x ? FloatOutcome::Exact
                                     : c.units == 0 ? FloatOutcome::Underflow
                                                    : FloatOutcome::Rounded;
        // ∞ carries no error; a format without ∞ gives its outermost value and the distance.
        const std::int64_t packed = c.overflow && !ieee ? (x > 0 ? 127 : -128) << Units : c.units;
        const Rational error =
            c.overflow && ieee ? Rational{} : MakeRational(packed - x, Int128{1} << Units).value;
        if (e.packed.pattern != c.pattern || e.outcome != outcome || e.tie != want.tie ||
            ToRational(e.error).value != error) {
            ++failures;
            ADD_FAILURE() << "format " << int(id) << " x " << r << ": pattern " << std::hex
                          << e.packed.pattern << " expected " << c.pattern << std::dec
                          << ", outcome " << int(e.outcome) << " expected " << int(outcome)
                          << ", tie " << e.tie << ", error " << e.error;
        }
    }
}

TEST(EveryPattern, SmallFormatsRoundToTheNearestFoundByHand) {
    int failures = 0;
    checkAgainstHand(Id::Model134, ieeeByHand(3, 4, 3), failures);
    checkAgainstHand(Id::Model143, ieeeByHand(4, 3, 7), failures);
    checkAgainstHand(Id::Exam8x4, exam8x4ByHand(), failures);
}

struct RoundCase {
    Id id;
    Rational x;
    FloatOutcome outcome;
    bool tie;
    std::int32_t pattern;
    ScaledRational error;
};

TEST(NearestFloat, TiesToEvenOverflowAndUnderflow) {
    const RoundCase cases[] = {
        {Id::Half, {1, 10}, FloatOutcome::Rounded, false, 0x2E66, S(-1, 40960, 0)},
        {Id::Half, {1, 3}, FloatOutcome::Rounded, false, 0x3555, S(-1, 3 * 4096, 0)},
        {Id::Half, {-5, 2}, FloatOutcome::Exact, false, 0xC100, S(0, 1, 0)},
        // 1 + 2^−11 lies halfway between 1 and 1 + 2^−10: the even 1; 1 + 3·2^−11 goes up.
        {Id::Half, {2049, 2048}, FloatOutcome::Rounded, true, 0x3C00, S(-1, 2048, 0)},
        {Id::Half, {2051, 2048}, FloatOutcome::Rounded, true, 0x3C02, S(1, 2048, 0)},
        {Id::Half, {65'519, 1}, FloatOutcome::Rounded, false, 0x7BFF, S(-15, 1, 0)},
        {Id::Half, {65'520, 1}, FloatOutcome::Overflow, true, 0x7C00, S(0, 1, 0)},
        {Id::Half, {-70'000, 1}, FloatOutcome::Overflow, false, 0xFC00, S(0, 1, 0)},
        // Halfway between 0 and the least subnormal 2^−24: the even 0, an underflow.
        {Id::Half, {1, 1 << 25}, FloatOutcome::Underflow, true, 0x0000, S(-1, 1, -25)},
        {Id::Half, {-3, 1 << 26}, FloatOutcome::Rounded, false, 0x8001, S(-1, 1, -26)},
        {Id::BFloat16, {1, 10}, FloatOutcome::Rounded, false, 0x3DCD, S(1, 5 * 128, -4)},
        {Id::Model134, {1, 10}, FloatOutcome::Rounded, false, 0x06, S(-1, 160, 0)},
        {Id::Model134, {16, 1}, FloatOutcome::Overflow, false, 0x70, S(0, 1, 0)},
        // Halfway past the largest, 15.5 + 1/4: the even neighbour is 16, beyond: ∞.
        {Id::Model134, {63, 4}, FloatOutcome::Overflow, true, 0x70, S(0, 1, 0)},
        {Id::Model134, {-251, 16}, FloatOutcome::Rounded, false, 0xEF, S(3, 16, 0)},
        {Id::Model143, {1, 10}, FloatOutcome::Rounded, false, 0x1D, S(1, 640, 0)},
        {Id::Exam8x4, {1, 10}, FloatOutcome::Rounded, false, 0x66D, S(-1, 2560, 0)},
        {Id::Exam8x4, {-1, 2}, FloatOutcome::Exact, false, 0x80F, S(0, 1, 0)},
        {Id::Exam8x4, {129, 256}, FloatOutcome::Rounded, true, 0x400, S(-1, 256, 0)},
        {Id::Exam8x4, {131, 256}, FloatOutcome::Rounded, true, 0x420, S(1, 256, 0)},
        {Id::Exam8x4, {255, 256}, FloatOutcome::Rounded, true, 0x401, S(1, 256, 0)},
        {Id::Exam8x4, {200, 1}, FloatOutcome::Overflow, false, 0x7F7, S(-73, 1, 0)},
        {Id::Exam8x4, {-128, 1}, FloatOutcome::Exact, false, 0x807, S(0, 1, 0)},
        // Beyond the least value −128 = −1/2 · 2^8 the next one would be −130 = −65/128 · 2^8:
        // −128,5 is nearer −128, −129 halfway goes to the even −64/128, −129,5 beyond.
        {Id::Exam8x4, {-257, 2}, FloatOutcome::Rounded, false, 0x807, S(1, 2, 0)},
        {Id::Exam8x4, {-129, 1}, FloatOutcome::Rounded, true, 0x807, S(1, 1, 0)},
        {Id::Exam8x4, {-259, 2}, FloatOutcome::Overflow, false, 0x807, S(3, 2, 0)},
        {Id::Exam8x4, {-131, 1}, FloatOutcome::Overflow, true, 0x807, S(3, 1, 0)},
        // Halfway above the largest, 127,5: the even neighbour 128 lies beyond.
        {Id::Exam8x4, {255, 2}, FloatOutcome::Overflow, true, 0x7F7, S(-1, 2, 0)},
        {Id::Exam8x4, {2549, 20}, FloatOutcome::Rounded, false, 0x7F7, S(-9, 20, 0)},
        {Id::Exam8x4, {1, 1 << 17}, FloatOutcome::Underflow, false, 0x000, S(-1, 1, -17)},
        {Id::Exam8x4, {3, 1 << 17}, FloatOutcome::Rounded, false, 0x018, S(1, 1, -17)},
    };
    for (const RoundCase &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.id) << " x " << c.x);
        const FloatEncoding e = NearestFloat(c.x, c.id);
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.tie, c.tie);
        EXPECT_EQ(e.packed.pattern, c.pattern);
        if (c.outcome != FloatOutcome::Overflow || c.id >= Id::Exam8x4) {
            EXPECT_EQ(e.error, c.error);
        }
    }
}

TEST(NearestFloat, StepsForATenthInHalf) {
    const FloatEncoding e = NearestFloat({1, 10}, Id::Half);
    // To binary: 0.0(0011); normalise: 1.1001100110011… · 2^−4; round after 10 places.
    EXPECT_EQ(e.binary.preperiod, 1u);
    EXPECT_EQ(e.binary.period, 4u);
    EXPECT_EQ(e.exponent, -4);
    EXPECT_FALSE(e.belowRange);
    EXPECT_EQ(e.lastPlace, -14);
    EXPECT_EQ(e.kept, 0b110'0110'0110u);
    EXPECT_FALSE(e.roundBit);
    EXPECT_TRUE(e.sticky);
    EXPECT_FALSE(e.roundedUp);
    // Pack: sign 0, exponent −4 + 15 = 01011, fraction 1001100110.
    EXPECT_EQ(e.packed.exponentField, 11u);
    EXPECT_EQ(e.packed.mantissaField, 0b10'0110'0110u);
    // A third, 1.0101010101|01… · 2^−2: the first dropped bit is 0, the cut stays.
    const FloatEncoding third = NearestFloat({1, 3}, Id::Half);
    EXPECT_FALSE(third.roundedUp);
    EXPECT_EQ(third.packed.pattern, 0x3555);
    // A fifth: 1.1001100110|011… · 2^−3, round bit 0: 0x3266; 0,2 · 3 = 0,6: 1.0011001100|11…,
    // round bit 1 and more: up to 0x38CD.
    EXPECT_EQ(NearestFloat({1, 5}, Id::Half).packed.pattern, 0x3266);
    const FloatEncoding six = NearestFloat({3, 5}, Id::Half);
    EXPECT_TRUE(six.roundBit);
    EXPECT_TRUE(six.roundedUp);
    EXPECT_EQ(six.packed.pattern, 0x38CD);
}

} // namespace
} // namespace engine
