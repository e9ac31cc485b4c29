// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The flags and both readings: the board's cases, then every operation against a model of
// plain integer arithmetic for every pair of 8-bit operands and a spread of pairs at 16 and 24
// bits, and the carries against the written columns' own.

#include "engine/flags.h"
#include "engine/practice.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {
namespace {

// Checks what FlagsOf reports for a pair of operands: the W-bit result, the flags C, V, N and Z,
// and the unsigned and signed readings. Fixed cases come first, with expected values written out
// by hand, then a few checks of carries, rules and argument handling. After that,
// checkAgainstModel recomputes each expectation in 64-bit arithmetic, and two sweeps feed it
// operand pairs, one at 8 bits and one at 16 and 24. The model also runs WriteColumns on the same
// operands, so the carries are compared with a second calculation. Its ASSERT macros leave just
// the helper, so the sweeps must ask HasFatalFailure to stop.
constexpr std::array<WrittenOp, WrittenOpCount> AllOps{
    WrittenOp::Add, WrittenOp::Subtract,  WrittenOp::ComplementSubtract,
    WrittenOp::And, WrittenOp::Or,        WrittenOp::Xor,
    WrittenOp::Not, WrittenOp::ShiftLeft, WrittenOp::ShiftRight};

// One expected outcome. The result is the W-bit pattern read as unsigned, and signedResult is that
// same pattern in two's complement, so 254 goes with -2 at 8 bits. The two fits say on which side
// of the range the exact value falls in each reading.
struct FlagCase {
    const char *name;
    std::int32_t a;
    std::int32_t b;
    WrittenOp op;
    SignedWidth width;
    std::int32_t result;
    const char *cvnz; // the flags set, as "1000" for C, V, N, Z
    std::int32_t signedResult;
    ReadingFit unsignedFit;
    ReadingFit signedFit;
};

TEST(Flags, BoardCases) {
    using enum WrittenOp;
    using enum SignedWidth;
    using enum ReadingFit;
    // C and V need not agree with the fits for shifts. Left by three, 0x30 gives 48 · 8 = 384 =
    // 256 + 128: the last bit out is 1, so C is set, but V stays 0 because the count is not 1,
    // although the signed reading is Above.
    const FlagCase cases[] = {
        {"200 + 100 = 44, unsigned overflow", 200, 100, Add, Bits8, 44, "1000", 44, Above, Fits},
        {"100 + 50 = -106, signed overflow", 100, 50, Add, Bits8, 150, "0110", -106, Fits, Above},
        {"-1 + -1: carry, no overflow", 255, 255, Add, Bits8, 254, "1010", -2, Above, Fits},
        {"-128 + -128: both", 128, 128, Add, Bits8, 0, "1101", 0, Above, Below},
        {"5 - 7: borrow", 5, 7, Subtract, Bits8, 254, "1010", -2, Below, Fits},
        {"-128 - 1: overflow below", 128, 1, Subtract, Bits8, 127, "0100", 127, Fits, Below},
        {"by complement, like the borrow", 5, 7, ComplementSubtract, Bits8, 254, "1010", -2, Below,
         Fits},
        {"by complement, B = 100..0", 0, 128, ComplementSubtract, Bits8, 128, "1110", -128, Below,
         Above},
        {"by complement, B = 0", 9, 0, ComplementSubtract, Bits8, 9, "0000", 9, Fits, Fits},
        {"16 bits", 0x7FFF, 1, Add, Bits16, 0x8000, "0110", -32768, Fits, Above},
        {"24 bits", 0xFFFFFF, 1, Add, Bits24, 0, "1001", 0, Above, Fits},
        {"AND clears C and V", 0xF0, 0x3C, And, Bits8, 0x30, "0000", 48, Fits, Fits},
        {"XOR to zero", 0x5A, 0x5A, Xor, Bits8, 0, "0001", 0, Fits, Fits},
        {"NOT in 8 bits", 0x0F, 0, Not, Bits8, 0xF0, "0010", -16, Fits, Fits},
        {"left by one into the sign", 0x40, 1, ShiftLeft, Bits8, 0x80, "0110", -128, Fits, Above},
        {"left by one out of the top", 0x81, 1, ShiftLeft, Bits8, 0x02, "1100", 2, Above, Below},
        {"left by three, last out is 1", 0x30, 3, ShiftLeft, Bits8, 0x80, "1010", -128, Above,
         Above},
        {"right by one of a negative", 0x81, 1, ShiftRight, Bits8, 0x40, "1100", 64, Fits,
         SignLost},
        {"right by two", 0x06, 2, ShiftRight, Bits8, 0x01, "1000", 1, Fits, Fits},
        {"by none", 0x80, 0, ShiftLeft, Bits8, 0x80, "0010", -128, Fits, Fits},
        {"count above W is W", 0x01, 30, ShiftLeft, Bits8, 0, "1001", 0, Above, Above},
    };
    for (const FlagCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ArithmeticFlags f = FlagsOf(c.a, c.b, c.op, c.width);
        EXPECT_EQ(f.result, c.result);
        // Joining the four flags into one string makes a mismatch show them all at once.
        const char cvnz[] = {f.c ? '1' : '0', f.v ? '1' : '0', f.n ? '1' : '0', f.z ? '1' : '0',
                             '\0'};
        EXPECT_STREQ(cvnz, c.cvnz);
        EXPECT_EQ(f.asUnsigned.result, c.result);
        EXPECT_EQ(f.asSigned.result, c.signedResult);
        EXPECT_EQ(f.asUnsigned.fit, c.unsignedFit);
        EXPECT_EQ(f.asSigned.fit, c.signedFit);
    }
}

TEST(Flags, WhereAndWhyTheyAreSet) {
    // 100 + 50: the carry into column 7 is 1, none goes out of it.
    const ArithmeticFlags v = FlagsOf(100, 50, WrittenOp::Add, SignedWidth::Bits8);
    EXPECT_EQ(v.topColumn, 7);
    EXPECT_EQ(v.carryIntoTop, 1);
    EXPECT_EQ(v.carryOutOfTop, 0);
    EXPECT_EQ(v.vRule, FlagRule::TopCarries);
    EXPECT_EQ(v.cRule, FlagRule::CarryOut);
    EXPECT_EQ(v.asSigned.a, 100);
    EXPECT_EQ(v.asSigned.exact, 150);
    EXPECT_EQ(FlagsOf(1, 2, WrittenOp::Add, SignedWidth::Bits24).topColumn, 23);
    // The complement subtraction's one pass: 1 carried into column 0; C is 1 − the carry out.
    const ArithmeticFlags s = FlagsOf(7, 5, WrittenOp::ComplementSubtract, SignedWidth::Bits8);
    // Bit 0 of carries is the carry into column 0. Here 7 + 250 + 1 = 258 = 256 + 2, so a 1 leaves
    // the top column and there is no borrow.
    EXPECT_EQ(s.carries & 1u, 1u);
    EXPECT_EQ(s.carryOutOfTop, 1);
    EXPECT_FALSE(s.c);
    EXPECT_EQ(s.cRule, FlagRule::Borrow);
    EXPECT_EQ(FlagsOf(1, 2, WrittenOp::Or, SignedWidth::Bits8).cRule, FlagRule::Cleared);
    EXPECT_EQ(FlagsOf(1, 1, WrittenOp::ShiftRight, SignedWidth::Bits8).vRule,
              FlagRule::ShiftOneRight);
    // With a count of 2 the one-place shift rule no longer applies, so V is cleared.
    EXPECT_EQ(FlagsOf(1, 2, WrittenOp::ShiftLeft, SignedWidth::Bits8).vRule, FlagRule::Cleared);
    // Arguments: the low W bits of numbers in range, a width to the next of 8, 16, 24.
    const ArithmeticFlags low = FlagsOf(0x1FF, -3, WrittenOp::Add, SignedWidth{12});
    EXPECT_EQ(low.width, SignedWidth::Bits16);
    EXPECT_EQ(low.a, 0x1FF);
    EXPECT_EQ(low.b, 0);
    EXPECT_EQ(FlagsOf(0x1FF, 0x101, WrittenOp::Add, SignedWidth::Bits8).result, 0);
    EXPECT_EQ(FlagsOf(1, 5, WrittenOp::Not, SignedWidth::Bits8).b, 0) << "NOT has no B";
}

// The model: what each flag and reading is, by plain integer arithmetic on the operands.
void checkAgainstModel(std::int32_t a, std::int32_t b, WrittenOp op, SignedWidth width) {
    const int bits = BitCount(width);
    // 64 bits are needed: a 24-bit operand shifted left by 24 takes up to 48 bits.
    const std::int64_t size = std::int64_t{1} << bits;
    const std::int64_t half = size / 2;
    const std::int64_t ua = a % size;
    const bool shift = op == WrittenOp::ShiftLeft || op == WrittenOp::ShiftRight;
    // A shift count is limited to W, not reduced modulo 2^W: 30 at 8 bits becomes 8.
    const std::int64_t ub = shift ? std::min(b, bits) : op == WrittenOp::Not ? 0 : b % size;
    const std::int64_t sa = ua >= half ? ua - size : ua;
    const std::int64_t sb = shift ? ub : ub >= half ? ub - size : ub;
    const auto outside = [&](std::int64_t x, bool isSigned) {
        return isSigned ? x < -half || x >= half : x < 0 || x >= size;
    };
    std::int64_t uExact = 0;
    std::int64_t sExact = 0;
    bool c = false;
    bool v = false;
    switch (op) {
    case WrittenOp::Add:
        uExact = ua + ub;
        sExact = sa + sb;
        c = uExact >= size;
        v = outside(sExact, true);
        break;
    case WrittenOp::Subtract:
    // Both ways of subtracting share one expectation, so they must agree on the result, the flags
    // and the exact values.
    case WrittenOp::ComplementSubtract:
        uExact = ua - ub;
        sExact = sa - sb;
        c = ua < ub;
        v = outside(sExact, true);
        break;
    case WrittenOp::And:
        uExact = ua & ub;
        break;
    case WrittenOp::Or:
        uExact = ua | ub;
        break;
    case WrittenOp::Xor:
        uExact = ua ^ ub;
        break;
    case WrittenOp::Not:
        uExact = size - 1 - ua;
        break;
    case WrittenOp::ShiftLeft: {
        const std::int64_t times = std::int64_t{1} << ub;
        uExact = ua * times;
        sExact = sa * times;
        // The last bit shifted out is bit W of the full product: 0x81 · 2 = 258, and 258 / 256 = 1
        // is odd, so C is 1.
        c = ub > 0 && (ua * times / size) % 2 == 1;
        v = ub == 1 && outside(2 * sa, true);
        break;
    }
    case WrittenOp::ShiftRight: {
        const std::int64_t times = std::int64_t{1} << ub;
        uExact = ua / times;
        // Division in C++ truncates towards zero, while the signed reading expects rounding down.
        // For -127 by one place: -((127 + 2 - 1) / 2) = -64.
        sExact = sa >= 0 ? sa / times : -((-sa + times - 1) / times);
        // The last bit out is bit ub - 1, reached by dividing by 2^(ub - 1). The test for ub > 0
        // must come first, since a count of 0 makes times / 2 zero. For 6 by two places, 6 / 2 = 3
        // is odd, so C is 1.
        c = ub > 0 && (ua / (times / 2)) % 2 == 1;
        v = ub == 1 && ua >= half;
        break;
    }
    }
    // A logical operation has no signed value beyond its pattern, so the pattern is reread in
    // two's complement: 0xF0 becomes -16. Shifts and the complement subtraction keep the exact
    // values from the switch.
    if (IsBitOp(op) && !shift && op != WrittenOp::ComplementSubtract) {
        sExact = uExact >= half ? uExact - size : uExact;
    }
    // Adding size before the second % brings a negative remainder into range: 5 - 7 = -2 becomes
    // 254.
    const std::int64_t result = ((uExact % size) + size) % size;

    const ArithmeticFlags f = FlagsOf(a, b, op, width);
    const auto where = [&] {
        return testing::Message() << bits << " bits, op " << static_cast<int>(op) << ": " << a
                                  << ", " << b;
    };
    ASSERT_EQ(f.result, result) << where();
    ASSERT_EQ(f.c, c) << where();
    ASSERT_EQ(f.v, v) << where();
    ASSERT_EQ(f.n, result >= half) << where();
    ASSERT_EQ(f.z, result == 0) << where();
    ASSERT_EQ(f.asUnsigned.a, ua) << where();
    ASSERT_EQ(f.asSigned.a, sa) << where();
    ASSERT_EQ(f.asSigned.b, sb) << where();
    ASSERT_EQ(f.asUnsigned.exact, uExact) << where();
    ASSERT_EQ(f.asSigned.exact, sExact) << where();
    ASSERT_EQ(f.asSigned.result, result >= half ? result - size : result) << where();
    ASSERT_EQ(f.asUnsigned.overflows(), outside(uExact, false)) << where();
    // A negative operand shifted right gets a 0 as its sign bit, so the reading is wrong even
    // though the exact value is in range: 0x81 by one place is exactly -64 but reads 64.
    const bool signLost = op == WrittenOp::ShiftRight && sa < 0 && ub > 0;
    ASSERT_EQ(f.asSigned.overflows(), outside(sExact, true) || signLost) << where();
    // A reading that fits is the true result.
    if (!f.asUnsigned.overflows()) {
        ASSERT_EQ(f.asUnsigned.result, uExact) << where();
    }
    if (!f.asSigned.overflows()) {
        ASSERT_EQ(f.asSigned.result, sExact) << where();
    }

    // The carries are the written columns' in W bits. The complement subtraction's columns
    // form the complement first: C is 1 − the carry they drop, and V is read off their top
    // column but for B = 100…0, whose complement is itself.
    const WrittenColumns w =
        WriteColumns(static_cast<std::int32_t>(ua), static_cast<std::int32_t>(ub), op, 2,
                     static_cast<std::uint8_t>(bits));
    const WrittenColumn &top = w.columns.at(static_cast<std::size_t>(bits - 1));
    if (op == WrittenOp::Add || op == WrittenOp::Subtract) {
        for (int i = 0; i < bits; ++i) {
            // Bit i of carries is the carry into column i; for Subtract it is the borrow.
            ASSERT_EQ((f.carries >> i) & 1u, w.columns.at(static_cast<std::size_t>(i)).carryIn)
                << where() << " column " << i;
        }
        ASSERT_EQ(f.carryIntoTop, top.carryIn) << where();
        ASSERT_EQ(f.carryOutOfTop, top.carryOut) << where();
    } else if (op == WrittenOp::ComplementSubtract) {
        ASSERT_EQ(f.c, w.droppedCarry == 0) << where();
        // At 8 bits, 0 - 128 adds 0 and 128: the top column has no carry in or out, yet V is 1
        // because 128 exceeds 127.
        if (ub != half) {
            ASSERT_EQ(f.v, top.carryIn != top.carryOut) << where();
        }
    }
}

TEST(Every8BitPair, FlagsAgainstTheModel) {
    // The full run covers 256 · 256 pairs for each operation; the sampled one takes 37 values per
    // operand, 0 to 252.
    const std::int32_t step = Sampled ? 7 : 1;
    for (const WrittenOp op : AllOps) {
        for (std::int32_t a = 0; a < 256; a += step) {
            for (std::int32_t b = 0; b < 256; b += step) {
                checkAgainstModel(a, b, op, SignedWidth::Bits8);
                // Without this stop, a single wrong rule could report a failure for thousands of
                // pairs.
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(Flags, SpreadAt16And24Bits) {
    // A constant seed repeats the same pairs in each run, so a failure can be reproduced.
    SplitMix64 random(0xF1A65);
    const int pairs = Sampled ? 500 : 20000;
    for (const SignedWidth width : {SignedWidth::Bits16, SignedWidth::Bits24}) {
        const auto largest = static_cast<std::uint64_t>((1 << BitCount(width)) - 1);
        const std::int32_t top = 1 << (BitCount(width) - 1);
        // These values sit on both sides of each range limit: at 16 bits 32767 and 32768 straddle
        // the sign change, and 65535 reads as -1.
        const std::array<std::int32_t, 6> edges{0,   1,       top - 1,
                                                top, top + 1, static_cast<std::int32_t>(largest)};
        for (const WrittenOp op : AllOps) {
            for (const std::int32_t a : edges) {
                for (const std::int32_t b : edges) {
                    checkAgainstModel(a, b, op, width);
                }
            }
            for (int i = 0; i < pairs; ++i) {
                const auto a = static_cast<std::int32_t>(random.between(0, largest));
                const auto b = static_cast<std::int32_t>(random.between(0, largest));
                checkAgainstModel(a, b, op, width);
                // Random operands this wide would nearly always be limited to W as counts. The
                // remainder lies in 0 to 25, which includes a count above W even at 24 bits.
                checkAgainstModel(a, b % 26, op, width); // shifts by every count
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

} // namespace
} // namespace engine
