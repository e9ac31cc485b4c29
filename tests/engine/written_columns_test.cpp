// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Written arithmetic in columns: the board's cases, then the column rule
// (a ± b ± carry-in = digit ± base·carry-out) and the result against the language's own
// arithmetic for every pair of small numbers and a spread of pairs over the whole range, in
// every base a row shows.

#include "engine/practice.h"
#include "engine/written_columns.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 10> RowBases{2, 3, 4, 5, 6, 7, 8, 9, 10, 16};

// The columns' digits from the top, as a text: "1212".
std::string digitsOf(const WrittenColumns &w) {
    std::string text;
    for (std::size_t i = w.count; i-- > 0;) {
        text += "0123456789ABCDEF"[w.columns[i].digit];
    }
    return text;
}
// The incoming carries from the top column down, as a text of 0 and 1.
std::string carriesOf(const WrittenColumns &w) {
    std::string text;
    for (std::size_t i = w.count; i-- > 0;) {
        text += static_cast<char>('0' + w.columns[i].carryIn);
    }
    return text;
}

struct BoardCase {
    const char *name;
    std::int32_t a;
    std::int32_t b;
    WrittenOp op;
    std::uint8_t base;
    std::uint8_t leading;
    const char *digits;
    const char *carries; // "" where the operation has none
    std::int64_t exact;
    WrittenOutcome outcome;
};

TEST(WrittenColumns, BoardCases) {
    using enum WrittenOp;
    using enum WrittenOutcome;
    const BoardCase cases[] = {
        // 1021₃ + 121₃: the carry from the threes into the nines.
        {"base 3", 34, 16, Add, 3, 0, "1212", "0100", 50, Fits},
        {"hex carry through", 0xFFFFFF, 1, Add, 16, 6, "1000000", "1111110", 0x1000000, Overflow},
        {"hex largest sum", 0xFFFFFE, 1, Add, 16, 6, "FFFFFF", "000000", MaxZahl, Fits},
        {"decimal 0 - 1", 0, 1, Subtract, 10, 8, "99999999", "11111110", -1, Negative},
        {"base 7 borrow", 49, 1, Subtract, 7, 0, "066", "110", 48, Fits},
        {"equal numbers", 1234, 1234, Subtract, 10, 0, "0000", "0000", 0, Fits},
        {"binary 1010 - 0111", 10, 7, ComplementSubtract, 2, 0, "00000011", "11110000", 3, Fits},
        {"binary 0111 - 1010", 7, 10, ComplementSubtract, 2, 0, "11111101", "00001100", -3,
         Negative},
        {"AND", 0xF0F0F0, 0x0FF00F, And, 16, 24, "000000001111000000000000", "", 0x00F000, Fits},
        {"OR", 0xF0F0F0, 0x0FF00F, Or, 16, 24, "111111111111000011111111", "", 0xFFF0FF, Fits},
        {"XOR", 0xF0F0F0, 0x0FF00F, Xor, 16, 24, "111111110000000011111111", "", 0xFF00FF, Fits},
        {"NOT", 0x0FF00F, 0, Not, 2, 0, "111100000000111111110000", "", 0xF00FF0, Fits},
        {"left into the top bit", 1, 23, ShiftLeft, 2, 0, "100000000000000000000000", "", 0x800000,
         Fits},
        {"left out of the top", 0x800000, 1, ShiftLeft, 2, 24, "000000000000000000000000", "",
         0x1000000, Overflow},
        {"right out of the bottom", 1, 1, ShiftRight, 2, 0, "0", "", 0, Fits},
        {"right by all places", MaxZahl, 24, ShiftRight, 2, 0, "000000000000000000000000", "", 0,
         Fits},
        {"places above 24 count as 24", MaxZahl, 99, ShiftRight, 2, 0, "000000000000000000000000",
         "", 0, Fits},
    };
    for (const BoardCase &c : cases) {
        SCOPED_TRACE(c.name);
        const WrittenColumns w = WriteColumns(c.a, c.b, c.op, c.base, c.leading);
        EXPECT_EQ(digitsOf(w), c.digits);
        if (*c.carries != '\0') {
            EXPECT_EQ(carriesOf(w), c.carries);
        }
        EXPECT_EQ(w.exact, c.exact);
        EXPECT_EQ(w.outcome, c.outcome);
        EXPECT_EQ(w.result(), c.outcome == Fits ? c.exact : 0);
    }
}

TEST(WrittenColumns, OverflowCarryStandsAlone) {
    // The last carry of an addition has a column of its own, where neither number writes.
    const WrittenColumns w = WriteColumns(MaxZahl, 1, WrittenOp::Add, 16, 6);
    ASSERT_EQ(w.count, 7);
    EXPECT_FALSE(w.columns[6].hasA);
    EXPECT_FALSE(w.columns[6].hasB);
    EXPECT_TRUE(w.columns[5].hasA) << "the row's leading zeros are written";
    // Without leading zeros, the shorter number writes no digit where the longer goes on.
    const WrittenColumns base3 = WriteColumns(34, 16, WrittenOp::Add, 3, 0);
    ASSERT_EQ(base3.count, 4);
    EXPECT_TRUE(base3.columns[3].hasA);
    EXPECT_FALSE(base3.columns[3].hasB);
    EXPECT_TRUE(base3.columns[2].hasB);
    // A negative difference keeps its last borrow as the top column's outgoing carry.
    const WrittenColumns d = WriteColumns(5, 70, WrittenOp::Subtract, 10, 0);
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.columns[1].carryOut, 1);
    EXPECT_EQ(d.outcome, WrittenOutcome::Negative);
}

TEST(WrittenColumns, TwoComplementSteps) {
    const WrittenColumns w = WriteColumns(10, 7, WrittenOp::ComplementSubtract, 10, 0);
    EXPECT_EQ(w.base, 2) << "the complement is always binary";
    EXPECT_EQ(w.width, SignedWidth::Bits8);
    EXPECT_EQ(w.complement.addend, 0b11111000);
    EXPECT_EQ(w.complement.sum, 0b11111001);
    EXPECT_EQ(w.complement.carries, 0u) << "inverted 0111 ends in 0: one added carries nothing";
    EXPECT_EQ(w.droppedCarry, 1);
    // The width grows with the larger number; zero's complement carries through every bit.
    const WrittenColumns z = WriteColumns(0x1234, 0, WrittenOp::ComplementSubtract, 2, 0);
    EXPECT_EQ(z.width, SignedWidth::Bits16);
    EXPECT_EQ(z.complement.sum, 0);
    EXPECT_EQ(z.complement.carries, 0x1FFFEu);
    EXPECT_EQ(z.result(), 0x1234);
    EXPECT_EQ(WriteColumns(1, 2, WrittenOp::ComplementSubtract, 2, 24).width, SignedWidth::Bits24);
}

TEST(WrittenColumns, ArgumentsBroughtIntoRange) {
    EXPECT_EQ(WriteColumns(-5, 3, WrittenOp::Add, 10).exact, 3);
    EXPECT_EQ(WriteColumns(MaxZahl + 9, 0, WrittenOp::Add, 10).exact, MaxZahl);
    EXPECT_EQ(WriteColumns(5, 3, WrittenOp::Add, 0).base, 2);
    EXPECT_EQ(WriteColumns(5, 3, WrittenOp::Add, 200).base, 16);
    EXPECT_EQ(WriteColumns(5, 3, WrittenOp::Xor, 16).base, 2);
    EXPECT_EQ(WriteColumns(1, 1, WrittenOp::Add, 10, 200).count, 24);
}

// The column rule and the result, for one pair in one base.
void checkPair(std::int32_t a, std::int32_t b, std::uint8_t base) {
    for (const WrittenOp op : {WrittenOp::Add, WrittenOp::Subtract}) {
        const WrittenColumns w = WriteColumns(a, b, op, base, RowLeadingColumns(base));
        const bool add = op == WrittenOp::Add;
        std::int64_t value = 0;
        std::int64_t weight = 1;
        std::uint8_t carry = 0;
        for (std::size_t i = 0; i < w.count; ++i) {
            const WrittenColumn &c = w.columns[i];
            ASSERT_EQ(c.carryIn, carry) << int{base} << ' ' << a << ' ' << b << " column " << i;
            ASSERT_LT(c.digit, base);
            ASSERT_LE(c.carryOut, 1);
            if (add) {
                ASSERT_EQ(c.a + c.b + c.carryIn, c.digit + base * c.carryOut)
                    << int{base} << ": " << a << " + " << b << " column " << i;
            } else {
                ASSERT_EQ(c.a - c.b - c.carryIn, c.digit - base * c.carryOut)
                    << int{base} << ": " << a << " - " << b << " column " << i;
            }
            carry = c.carryOut;
            value += c.digit * weight;
            weight *= base;
        }
        ASSERT_EQ(carry, add ? 0 : (a < b ? 1 : 0));
        const std::int64_t exact = add ? std::int64_t{a} + b : std::int64_t{a} - b;
        ASSERT_EQ(w.exact, exact);
        // The digits hold the result, a negative one as base^count + result.
        ASSERT_EQ(value, exact < 0 ? exact + weight : exact);
        ASSERT_EQ(w.outcome, exact < 0         ? WrittenOutcome::Negative
                             : exact > MaxZahl ? WrittenOutcome::Overflow
                                               : WrittenOutcome::Fits);
    }
    const WrittenColumns c = WriteColumns(a, b, WrittenOp::ComplementSubtract, 2);
    const int bits = BitCount(c.width);
    ASSERT_EQ(c.count, bits);
    ASSERT_GE(1 << bits, std::max(a, b) + 1);
    ASSERT_EQ(c.complement.sum, ((1 << bits) - b) % (1 << bits));
    ASSERT_EQ(c.droppedCarry, a >= b ? 1 : 0);
    std::int64_t low = 0;
    for (int i = 0; i < bits; ++i) {
        // at(): the optimiser cannot see that a width has at most 24 bits, and warns of [].
        const WrittenColumn &col = c.columns.at(static_cast<std::size_t>(i));
        ASSERT_EQ(col.a + col.b + col.carryIn, col.digit + 2 * col.carryOut);
        low |= std::int64_t{col.digit} << i;
    }
    ASSERT_EQ(low, (std::int64_t{a} - b) & ((1 << bits) - 1));
    ASSERT_EQ(c.exact, std::int64_t{a} - b);

    ASSERT_EQ(WriteColumns(a, b, WrittenOp::And, 2).exact, a & b);
    ASSERT_EQ(WriteColumns(a, b, WrittenOp::Or, 2).exact, a | b);
    ASSERT_EQ(WriteColumns(a, b, WrittenOp::Xor, 2).exact, a ^ b);
    ASSERT_EQ(WriteColumns(a, 0, WrittenOp::Not, 2).exact, ~a & MaxZahl);
    const std::int32_t k = b % 25;
    ASSERT_EQ(WriteColumns(a, k, WrittenOp::ShiftLeft, 2).exact, std::int64_t{a} << k);
    ASSERT_EQ(WriteColumns(a, k, WrittenOp::ShiftRight, 2).exact, a >> k);
}

// Every pair of small numbers, where carries and borrows run through every digit of the low
// columns, in every base.
TEST(WrittenColumns, EveryPairOfSmallNumbers) {
    const std::int32_t highest = Sampled ? 40 : 260;
    for (const std::uint8_t base : RowBases) {
        for (std::int32_t a = 0; a <= highest; ++a) {
            for (std::int32_t b = 0; b <= highest; ++b) {
                checkPair(a, b, base);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

// A spread of pairs over the whole range, and the edges of it, in every base.
TEST(WrittenColumns, SpreadAndEdgePairs) {
    SplitMix64 random(0xC0111115);
    const int pairs = Sampled ? 300 : 20000;
    constexpr std::array<std::int32_t, 6> edges{0, 1, 2, 0x7FFFFF, MaxZahl - 1, MaxZahl};
    for (const std::uint8_t base : RowBases) {
        for (const std::int32_t a : edges) {
            for (const std::int32_t b : edges) {
                checkPair(a, b, base);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
        for (int i = 0; i < pairs; ++i) {
            const auto a = static_cast<std::int32_t>(random.between(0, MaxZahl));
            const auto b = static_cast<std::int32_t>(random.between(0, MaxZahl));
            checkPair(a, b, base);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace engine
