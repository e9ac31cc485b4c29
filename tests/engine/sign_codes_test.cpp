// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Sign and magnitude, one's and two's complement: the ranges and zeros, the board's steps,
// every pattern at 8 and 16 bits read and written back, and one's-complement addition with
// its end-around carry for every pair of 8-bit patterns.

#include "engine/sign_codes.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace engine {
namespace {

using enum SignCode;

TEST(SignCodes, RangesAndZeros) {
    struct Case {
        SignCode code;
        SignedWidth width;
        CodeRange range;
    };
    const Case cases[] = {
        {SignMagnitude, SignedWidth::Bits8, {-127, 127, 0, 0x80}},
        {OnesComplement, SignedWidth::Bits8, {-127, 127, 0, 0xFF}},
        {TwosComplement, SignedWidth::Bits8, {-128, 127, 0, -1}},
        {SignMagnitude, SignedWidth::Bits16, {-32767, 32767, 0, 0x8000}},
        {OnesComplement, SignedWidth::Bits24, {-8388607, 8388607, 0, 0xFFFFFF}},
        {TwosComplement, SignedWidth::Bits24, {-8388608, 8388607, 0, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code) * 100 + BitCount(c.width));
        const CodeRange r = RangeOf(c.code, c.width);
        EXPECT_EQ(r.lowest, c.range.lowest);
        EXPECT_EQ(r.highest, c.range.highest);
        EXPECT_EQ(r.minusZero, c.range.minusZero);
        EXPECT_EQ(r.twoZeros(), c.code != TwosComplement);
        if (r.twoZeros()) {
            const CodeReading minus = ReadCode(r.minusZero, c.code, c.width);
            EXPECT_TRUE(minus.minusZero());
            EXPECT_EQ(minus.value, 0);
            EXPECT_EQ(EncodeCode(0, true, c.code, c.width).pattern, r.minusZero);
        }
        EXPECT_FALSE(ReadCode(0, c.code, c.width).minusZero());
    }
}

TEST(SignCodes, MinusFiveInEightBits) {
    const CodeSteps sm = EncodeCode(5, true, SignMagnitude, SignedWidth::Bits8);
    EXPECT_EQ(sm.magnitude, 5);
    EXPECT_EQ(sm.signBit, 0x80);
    EXPECT_EQ(sm.pattern, 0b10000101);
    const CodeSteps oc = EncodeCode(5, true, OnesComplement, SignedWidth::Bits8);
    EXPECT_EQ(oc.inverted, 0b11111010);
    EXPECT_EQ(oc.pattern, 0b11111010);
    const CodeSteps tc = EncodeCode(5, true, TwosComplement, SignedWidth::Bits8);
    EXPECT_EQ(tc.inverted, 0b11111010);
    EXPECT_EQ(tc.plusOne.carries, 0u);
    EXPECT_EQ(tc.pattern, 0b11111011);
    // A positive number is itself in every code, with no steps.
    const CodeSteps plus = EncodeCode(5, false, OnesComplement, SignedWidth::Bits8);
    EXPECT_EQ(plus.pattern, 5);
    EXPECT_EQ(plus.inverted, 0);
    // −0 in two's complement: all ones plus one carries out and is dropped.
    const CodeSteps zero = EncodeCode(0, true, TwosComplement, SignedWidth::Bits8);
    EXPECT_EQ(zero.inverted, 0xFF);
    EXPECT_EQ(zero.plusOne.carries, 0x1FEu);
    EXPECT_EQ(zero.pattern, 0);
    // Magnitudes into the code's range: 128 only for a negative two's complement.
    EXPECT_EQ(EncodeCode(128, true, TwosComplement, SignedWidth::Bits8).pattern, 0x80);
    EXPECT_EQ(EncodeCode(128, true, SignMagnitude, SignedWidth::Bits8).pattern, 0xFF);
    EXPECT_EQ(EncodeCode(999, false, TwosComplement, SignedWidth::Bits8).pattern, 127);
    EXPECT_EQ(EncodeCode(-4, true, OnesComplement, SignedWidth::Bits8).pattern, 0xFF);
    // One pattern, three readings.
    EXPECT_EQ(ReadCode(0b10000101, SignMagnitude, SignedWidth::Bits8).value, -5);
    EXPECT_EQ(ReadCode(0b10000101, OnesComplement, SignedWidth::Bits8).value, -122);
    EXPECT_EQ(ReadCode(0b10000101, TwosComplement, SignedWidth::Bits8).value, -123);
    EXPECT_EQ(ReadCode(0x1FF, SignMagnitude, SignedWidth::Bits8).value, -127) << "low 8 bits";
}

// Each pattern read, then written back from its sign and m, against the codes' definitions.
void roundTrip(SignedWidth width) {
    const int bits = BitCount(width);
    const std::int32_t size = 1 << bits;
    const std::int32_t top = size / 2;
    const std::int32_t step = Sampled ? 61 : 1;
    for (std::int32_t p = 0; p < size; p += step) {
        const std::int32_t model[] = {p < top ? p : -(p - top), p < top ? p : -(size - 1 - p),
                                      p < top ? p : p - size};
        for (const SignCode code : SignCodes) {
            const CodeReading r = ReadCode(p, code, width);
            ASSERT_EQ(r.value, model[static_cast<int>(code)]) << bits << ' ' << p;
            ASSERT_EQ(r.negative, p >= top);
            ASSERT_EQ(r.value, r.negative ? -r.magnitude : r.magnitude);
            const CodeSteps s = EncodeCode(r.magnitude, r.negative, code, width);
            ASSERT_EQ(s.pattern, p) << bits << " bits, code " << static_cast<int>(code);
            const CodeRange range = RangeOf(code, width);
            ASSERT_GE(r.value, range.lowest);
            ASSERT_LE(r.value, range.highest);
        }
    }
}

TEST(EveryCodePattern, RoundTripsAt8And16Bits) {
    roundTrip(SignedWidth::Bits8);
    roundTrip(SignedWidth::Bits16);
}

TEST(SignCodes, OnesComplementSumBoardCases) {
    // 5 + (−5) is −0: no end-around carry.
    const OnesComplementSum zero = AddOnesComplement(5, 0b11111010, SignedWidth::Bits8);
    EXPECT_EQ(zero.endAroundCarry, 0);
    EXPECT_EQ(zero.result, 0xFF);
    EXPECT_TRUE(zero.readResult.minusZero());
    EXPECT_FALSE(zero.overflow);
    // −1 + −1: 11111110 + 11111110 = 1 11111100, the carry added back: 11111101 = −2.
    const OnesComplementSum two = AddOnesComplement(0xFE, 0xFE, SignedWidth::Bits8);
    EXPECT_EQ(two.endAroundCarry, 1);
    EXPECT_EQ(two.endAround.addend, 0xFC);
    EXPECT_EQ(two.endAround.carries, 0u);
    EXPECT_EQ(two.result, 0xFD);
    EXPECT_EQ(two.readResult.value, -2);
    EXPECT_EQ(two.exact, -2);
    // 6 + (−2): the end-around carry runs through the ones at the right.
    const OnesComplementSum four = AddOnesComplement(6, 0xFD, SignedWidth::Bits8);
    EXPECT_EQ(four.endAround.addend, 0x03);
    EXPECT_EQ(four.endAround.carries, 0b110u);
    EXPECT_EQ(four.result, 4);
    // 100 + 100 overflows the range ±127.
    const OnesComplementSum over = AddOnesComplement(100, 100, SignedWidth::Bits8);
    EXPECT_TRUE(over.overflow);
    EXPECT_EQ(over.exact, 200);
    EXPECT_EQ(AddOnesComplement(1, 2, SignedWidth::Bits24).count, 24);
}

// Every pair: the columns' rule, the end-around carry, and the result against the sum taken
// modulo 2^W − 1, which is what the carry added back makes of it.
TEST(Every8BitPair, OnesComplementSum) {
    const std::int32_t step = Sampled ? 7 : 1;
    for (std::int32_t a = 0; a < 256; a += step) {
        for (std::int32_t b = 0; b < 256; b += step) {
            const OnesComplementSum s = AddOnesComplement(a, b, SignedWidth::Bits8);
            std::int32_t low = 0;
            std::uint8_t carry = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                const WrittenColumn &c = s.columns[i];
                ASSERT_EQ(c.carryIn, carry);
                ASSERT_EQ(c.a + c.b + c.carryIn, c.digit + 2 * c.carryOut);
                carry = c.carryOut;
                low |= c.digit << i;
            }
            ASSERT_EQ(s.endAroundCarry, a + b > 255 ? 1 : 0) << a << " + " << b;
            ASSERT_EQ(s.endAround.addend, low);
            ASSERT_EQ(s.result, a + b > 255 ? a + b - 255 : a + b) << a << " + " << b;
            const auto value = [](std::int32_t p) { return p < 128 ? p : -(255 - p); };
            ASSERT_EQ(s.exact, value(a) + value(b));
            ASSERT_EQ(s.overflow, s.exact < -127 || s.exact > 127);
            if (!s.overflow) {
                ASSERT_EQ(s.readResult.value, s.exact) << a << " + " << b;
            }
            // The flags: C the carry added back, V the overflow, N the sign, Z either zero.
            ASSERT_EQ(s.c, a + b > 255);
            ASSERT_EQ(s.v, s.overflow) << a << " + " << b;
            ASSERT_EQ(s.n, s.result >= 128);
            ASSERT_EQ(s.z, s.result == 0 || s.result == 255) << a << " + " << b;
        }
    }
}

// At 16 and 24 bits, pairs from a fixed seed and the edges (both zeros, the largest and the
// smallest numbers), against the same model: the sum modulo 2^W − 1, all ones for a nonzero
// multiple of it.
TEST(OnesComplementSum, SampledAt16And24Bits) {
    std::mt19937 random(37);
    for (const SignedWidth width : {SignedWidth::Bits16, SignedWidth::Bits24}) {
        const int bits = BitCount(width);
        const std::int64_t all = (std::int64_t{1} << bits) - 1;
        const std::int64_t top = std::int64_t{1} << (bits - 1);
        std::vector<std::int64_t> patterns{0, 1, top - 1, top, top + 1, all - 1, all};
        std::uniform_int_distribution<std::int64_t> any(0, all);
        for (int i = 0; i < 2000; ++i) {
            patterns.push_back(any(random));
        }
        const auto value = [&](std::int64_t p) { return p < top ? p : -(all - p); };
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            const std::int64_t a = patterns[i];
            const std::int64_t b = patterns[(i * 7 + 3) % patterns.size()];
            const OnesComplementSum s = AddOnesComplement(static_cast<std::int32_t>(a),
                                                          static_cast<std::int32_t>(b), width);
            const std::int64_t result = a + b > all ? a + b - all : a + b;
            ASSERT_EQ(s.result, result) << bits << ": " << a << " + " << b;
            ASSERT_EQ(s.count, bits);
            ASSERT_EQ(s.endAroundCarry, a + b > all ? 1 : 0);
            const std::int64_t exact = value(a) + value(b);
            ASSERT_EQ(s.exact, exact);
            ASSERT_EQ(s.v, exact < -(top - 1) || exact > top - 1) << a << " + " << b;
            ASSERT_EQ(s.z, value(result) == 0);
            ASSERT_EQ(s.n, result >= top);
        }
    }
}

} // namespace
} // namespace engine
