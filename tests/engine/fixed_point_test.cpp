// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixed point Qm.n: readings of edge patterns, rounding back with ties to even and the range,
// then every pattern of 8 and 16 bits at every point position (and a spread at 24 bits) read
// and written back, its decimal against the value.

#include "engine/fixed_point.h"
#include "tests/engine/rational_print.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

constexpr SignedWidth W8 = SignedWidth::Bits8;
constexpr SignedWidth W16 = SignedWidth::Bits16;
constexpr SignedWidth W24 = SignedWidth::Bits24;

std::string decimalText(const DecimalDigits &d) {
    std::string text;
    if (d.negative) {
        text += '-';
    }
    text += std::to_string(d.whole);
    if (d.count != 0) {
        text += ',';
        for (std::uint8_t i = 0; i < d.count; ++i) {
            text += static_cast<char>('0' + d.places[i]);
        }
    }
    return text;
}

struct ReadCase {
    std::int32_t z;
    FixedFormat format;
    Rational value;
    const char *decimal;
};

TEST(FixedPoint, ReadingsOfEdgePatterns) {
    const ReadCase cases[] = {
        {0b1011'0110, {W8, 4, false}, {91, 8}, "11,375"},
        {0b1011'0110, {W8, 4, true}, {-37, 8}, "-4,625"},
        {0x80, {W8, 7, true}, {-1, 1}, "-1"},
        {0x7F, {W8, 7, true}, {127, 128}, "0,9921875"},
        {0xFF, {W8, 8, false}, {255, 256}, "0,99609375"},
        {0x01, {W8, 8, true}, {1, 256}, "0,00390625"},
        {0xFFFFFF, {W24, 24, false}, {16'777'215, 16'777'216}, "0,999999940395355224609375"},
        {0x000001, {W24, 24, true}, {1, 16'777'216}, "0,000000059604644775390625"},
        {0x800000, {W24, 0, true}, {-8'388'608, 1}, "-8388608"},
        {0x12345, {W16, 8, false}, {0x2345, 256}, "35,26953125"}, // the low 16 bits
        // Brought into range: n above the width counts as the width, z below 0 as 0.
        {0xFF, {W8, 30, false}, {255, 256}, "0,99609375"},
        {-5, {W8, 2, false}, {0, 1}, "0"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " n " << int{c.format.fractionBits});
        const FixedReading r = ReadFixed(c.z, c.format);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(decimalText(r.decimal), c.decimal);
    }
    const FixedReading q = ReadFixed(0, {W16, 4, true});
    EXPECT_EQ(q.resolution, (Rational{1, 16}));
    EXPECT_EQ(q.minimum, (Rational{-2048, 1}));
    EXPECT_EQ(q.maximum, (Rational{32'767, 16}));
    const FixedReading u = ReadFixed(0, {W8, 3, false});
    EXPECT_EQ(u.minimum, (Rational{0, 1}));
    EXPECT_EQ(u.maximum, (Rational{255, 8}));
}

struct NearestCase {
    Rational x;
    FixedFormat format;
    FixedFit fit;
    bool tie;
    std::int32_t pattern;
    Rational error;
};

TEST(FixedPoint, NearestPatternTiesToEvenAndRange) {
    const NearestCase cases[] = {
        {{1, 10}, {W8, 4, false}, FixedFit::Rounded, false, 0x02, {1, 40}},
        {{-5, 2}, {W8, 4, true}, FixedFit::Exact, false, 0xD8, {0, 1}},
        // Halfway: 1/32 lies between 0 and 1/16, 3/32 between 1/16 and 2/16: the even one.
        {{1, 32}, {W8, 4, false}, FixedFit::Rounded, true, 0x00, {-1, 32}},
        {{3, 32}, {W8, 4, false}, FixedFit::Rounded, true, 0x02, {1, 32}},
        {{-1, 32}, {W8, 4, true}, FixedFit::Rounded, true, 0x00, {1, 32}},
        {{-3, 32}, {W8, 4, true}, FixedFit::Rounded, true, 0xFE, {-1, 32}},
        {{5, 2}, {W8, 0, false}, FixedFit::Rounded, true, 0x02, {-1, 2}},
        // Just above the largest value, but rounding into it.
        {{509, 32}, {W8, 4, false}, FixedFit::Rounded, true, 0xFE, {-1, 32}},
        // Halfway above the largest value: the even neighbour lies outside.
        {{511, 32}, {W8, 4, false}, FixedFit::AboveMaximum, false, 0xFF, {-1, 32}},
        {{8, 1}, {W8, 4, true}, FixedFit::AboveMaximum, false, 0x7F, {-1, 16}},
        {{-9, 1}, {W8, 4, true}, FixedFit::BelowMinimum, false, 0x80, {1, 1}},
        {{-1, 1000}, {W8, 4, false}, FixedFit::Rounded, false, 0x00, {1, 1000}},
        {{-1, 10}, {W8, 4, false}, FixedFit::BelowMinimum, false, 0x00, {1, 10}},
        {{1, 3}, {W24, 24, false}, FixedFit::Rounded, false, 0x555555, {-1, 50'331'648}},
    };
    for (const NearestCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " n " << int{c.format.fractionBits});
        const FixedNearest n = NearestFixed(c.x, c.format);
        EXPECT_EQ(n.fit, c.fit);
        EXPECT_EQ(n.tie, c.tie);
        EXPECT_EQ(n.pattern, c.pattern);
        EXPECT_EQ(n.error, c.error);
        EXPECT_EQ(Add(c.x, n.error).value, n.value);
    }
}

// A pattern read, its value written back, and the neighbours' midpoints rounded to the even one;
// its decimal read back as a fraction equals the value.
bool checkPattern(std::int32_t p, FixedFormat f) {
    const FixedReading r = ReadFixed(p, f);
    const FixedNearest back = NearestFixed(r.value, f);
    bool good = back.fit == FixedFit::Exact && back.pattern == p && back.integer == r.integer;
    Int128 places = 0; // up to 24 decimal places
    Int128 scale = 1;
    for (std::uint8_t i = 0; i < r.decimal.count; ++i) {
        places = places * 10 + r.decimal.places[i];
        scale *= 10;
    }
    const Rational decimal =
        MakeRational((r.decimal.negative ? -1 : 1) * (r.decimal.whole * scale + places), scale)
            .value;
    good = good && decimal == r.value && r.decimal.count <= f.fractionBits &&
           (r.decimal.count == 0 || r.decimal.places[r.decimal.count - 1] != 0);
    // Halfway to the next pattern up: ties to the even integer.
    const Rational half = Add(r.value, {1, std::int64_t{2} << f.fractionBits}).value;
    const FixedNearest mid = NearestFixed(half, f);
    const std::int32_t even = (r.integer & 1) == 0 ? r.integer : r.integer + 1;
    if (r.value < r.maximum) {
        good = good && mid.tie && mid.integer == even;
    } else {
        good = good && mid.fit == FixedFit::AboveMaximum && mid.integer == r.integer;
    }
    if (!good) {
        ADD_FAILURE() << "pattern " << p << " n " << int{f.fractionBits} << " signed "
                      << f.twosComplement << ": value " << r.value;
    }
    return good;
}

TEST(EveryPattern, FixedPointAt8And16Bits) {
    int failures = 0;
    for (const SignedWidth w : {W8, W16}) {
        const int bits = static_cast<int>(w);
        for (int n = 0; n <= bits; ++n) {
            for (const bool twos : {false, true}) {
                for (std::int32_t p = 0; p < (1 << bits) && failures < 10;
                     p += Sampled && bits == 16 ? 97 : 1) {
                    failures += checkPattern(p, {w, static_cast<std::uint8_t>(n), twos}) ? 0 : 1;
                }
            }
        }
    }
}

TEST(EveryPattern, FixedPointAt24BitsSpread) {
    int failures = 0;
    for (const int n : {0, 1, 8, 12, 23, 24}) {
        for (const bool twos : {false, true}) {
            for (std::int32_t p = 0; p <= MaxZahl && failures < 10; p += Sampled ? 9973 : 101) {
                failures += checkPattern(p, {W24, static_cast<std::uint8_t>(n), twos}) ? 0 : 1;
            }
            for (const std::int32_t p : {0x7FFFFF, 0x800000, 0xFFFFFF}) {
                checkPattern(p, {W24, static_cast<std::uint8_t>(n), twos});
            }
        }
    }
}

} // namespace
} // namespace engine
