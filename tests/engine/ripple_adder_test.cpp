// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The ripple-carry adder: the full adder's truth table from its gates, then the chain's
// carries and sum against the written columns' for every pair of 4- and 8-bit numbers.

#include "engine/flags.h"
#include "engine/ripple_adder.h"
#include "engine/written_columns.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(RippleAdder, TruthTable) {
    // a b cin | a^b sum a&b (a^b)&cin cout
    const std::uint8_t rows[8][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 0, 0, 0}, {0, 1, 0, 1, 1, 0, 0, 0},
        {0, 1, 1, 1, 0, 0, 1, 1}, {1, 0, 0, 1, 1, 0, 0, 0}, {1, 0, 1, 1, 0, 0, 1, 1},
        {1, 1, 0, 0, 0, 1, 0, 1}, {1, 1, 1, 0, 1, 1, 0, 1},
    };
    for (std::uint8_t r = 0; r < TruthTableRows; ++r) {
        const FullAdder f = TruthTableRow(r);
        const std::uint8_t got[8] = {f.a,   f.b,     f.carryIn,     f.aXorB,
                                     f.sum, f.aAndB, f.xorAndCarry, f.carryOut};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(got[i], rows[r][i]) << "row " << int{r} << " entry " << i;
        }
        EXPECT_EQ(f.row, r);
        EXPECT_EQ(FullAdd(f.a, f.b, f.carryIn).row, r);
    }
    EXPECT_EQ(TruthTableRow(200).row, 7);
    EXPECT_EQ(FullAdd(5, 0, 9).row, 5) << "inputs other than 0 are 1";
}

TEST(RippleAdder, WidthAndLowBits) {
    EXPECT_EQ(RippleAdd(1, 1, 0).bits, 4);
    EXPECT_EQ(RippleAdd(1, 1, 5).bits, 8);
    EXPECT_EQ(RippleAdd(1, 1, 200).bits, 8);
    const RippleAdder r = RippleAdd(0x1F, 0x01, 4);
    EXPECT_EQ(r.a, 0xF);
    EXPECT_EQ(r.sum, 0);
    EXPECT_EQ(r.carryOut, 1);
    EXPECT_EQ(r.adders[3].row, 0b101) << "1 + 0 and the carry passed on";
    EXPECT_EQ(RippleAdd(-1, MaxZahl + 1, 8).a, 0);
}

// The chain against the columns of the written addition in the same bits, and its last carry
// against the flags' C.
void checkChain(std::int32_t a, std::int32_t b, std::uint8_t bits) {
    const RippleAdder r = RippleAdd(a, b, bits);
    const WrittenColumns w = WriteColumns(a, b, WrittenOp::Add, 2, bits);
    for (std::size_t i = 0; i < bits; ++i) {
        const FullAdder &f = r.adders[i];
        const WrittenColumn &c = w.columns[i];
        ASSERT_EQ(f.a, c.a) << a << " + " << b << " column " << i;
        ASSERT_EQ(f.b, c.b);
        ASSERT_EQ(f.carryIn, c.carryIn) << a << " + " << b << " column " << i;
        ASSERT_EQ(f.carryOut, c.carryOut) << a << " + " << b << " column " << i;
        ASSERT_EQ(f.sum, c.digit);
        ASSERT_EQ(f.row, 4 * c.a + 2 * c.b + c.carryIn);
        if (i > 0) {
            ASSERT_EQ(f.carryIn, r.adders[i - 1].carryOut) << "the carry passed to the left";
        }
    }
    ASSERT_EQ(r.sum, (a + b) & ((1 << bits) - 1));
    ASSERT_EQ(r.carryOut, (a + b) >> bits);
    if (bits == 8) {
        ASSERT_EQ(r.carryOut != 0, FlagsOf(a, b, WrittenOp::Add, SignedWidth::Bits8).c);
    }
}

TEST(Every8BitPair, RippleAdderAgainstTheColumns) {
    const std::int32_t step = Sampled ? 5 : 1;
    for (std::int32_t a = 0; a < 16; ++a) {
        for (std::int32_t b = 0; b < 16; ++b) {
            checkChain(a, b, 4);
        }
    }
    for (std::int32_t a = 0; a < 256; a += step) {
        for (std::int32_t b = 0; b < 256; b += step) {
            checkChain(a, b, 8);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace engine
