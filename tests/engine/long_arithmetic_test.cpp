// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Long multiplication and division in columns: the board's cases, then the column identities
// (the partial products sum to A·B; A = q·B + r with 0 ≤ r < B) with every step's own rule for
// all pairs up to 260 and a spread of pairs in every base 2 .. 16, and the edges.

#include "engine/long_arithmetic.h"
#include "engine/practice.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Digits are stored with the ones place first, so the loop runs from the highest index down to
// write them in reading order. The test comes before the decrement, so a count of 0 gives an empty
// text without the unsigned index wrapping. Each digit must be below 16.
std::string digitsText(const std::uint8_t *digits, std::size_t count) {
    std::string text;
    for (std::size_t i = count; i-- > 0;) {
        text += "0123456789ABCDEF"[digits[i]];
    }
    return text;
}

// The same reversal as digitsText, but over the columns, where each digit is a member of a larger
// record.
std::string productText(const LongMultiplication &m) {
    std::string text;
    for (std::size_t i = m.count; i-- > 0;) {
        text += "0123456789ABCDEF"[m.columns[i].digit];
    }
    return text;
}

TEST(LongMultiplication, BoardCases) {
    // 347 × 28: 347 × 8 = 2776 (carries 5, 3, 2), 347 × 2 = 694 one place left, 9716.
    const LongMultiplication m = MultiplyColumns(347, 28, 10);
    ASSERT_EQ(m.rows, 2);
    EXPECT_EQ(m.partials[0].digit, 8);
    EXPECT_EQ(digitsText(m.partials[0].digits.data(), m.partials[0].count), "2776");
    // carries[i] is the carry going into digit i: 7·8 = 56 writes 6 and puts 5 at index 1, 4·8 + 5
    // = 37 puts 3 at index 2, 3·8 + 3 = 27 puts 2 at index 3, which becomes the leading digit.
    EXPECT_EQ((std::array<int, 4>{m.partials[0].carries[0], m.partials[0].carries[1],
                                  m.partials[0].carries[2], m.partials[0].carries[3]}),
              (std::array<int, 4>{0, 5, 3, 2}));
    EXPECT_EQ(m.partials[1].shift, 1);
    EXPECT_EQ(digitsText(m.partials[1].digits.data(), m.partials[1].count), "694");
    // The digits leave out the shift, but the value includes it: 694 one place left is 6940.
    EXPECT_EQ(m.partials[1].value, 6940);
    EXPECT_EQ(productText(m), "9716");
    // 7 from 2776 and 4 from the shifted 694 make 11, which writes 1 and carries 1 into column 2.
    EXPECT_EQ(m.columns[1].total, 7 + 4);
    EXPECT_EQ(m.columns[2].carryIn, 1);
    EXPECT_TRUE(m.fits());

    // Binary 1011 × 101: shift and add, the middle row adds nothing.
    const LongMultiplication s = MultiplyColumns(0b1011, 0b101, 2);
    ASSERT_EQ(s.rows, 3);
    EXPECT_EQ(s.partials[1].value, 0);
    // running is the sum of the rows so far, this one included: 11, 11 + 0, 11 + 44.
    EXPECT_EQ(s.partials[0].running, 11);
    EXPECT_EQ(s.partials[1].running, 11);
    EXPECT_EQ(s.partials[2].running, 55);
    EXPECT_EQ(productText(s), "110111");

    // 3000 × 80 fits 24 bits; FFFFFF × FFFFFF is written in full and marked.
    EXPECT_EQ(MultiplyColumns(3000, 80, 10).exact, 240000);
    const LongMultiplication big = MultiplyColumns(MaxZahl, MaxZahl, 2);
    EXPECT_EQ(big.rows, 24);
    EXPECT_EQ(big.count, 48);
    EXPECT_EQ(big.outcome, WrittenOutcome::Overflow);
    // 0x1000 · 0x1000 is exactly MaxZahl + 1, the smallest product that overflows.
    EXPECT_EQ(MultiplyColumns(0x1000, 0x1000, 16).outcome, WrittenOutcome::Overflow);
    EXPECT_EQ(MultiplyColumns(0x1000, 0xFFF, 16).outcome, WrittenOutcome::Fits);
    const LongMultiplication zero = MultiplyColumns(0, 12345, 10);
    EXPECT_EQ(zero.count, 1);
    EXPECT_EQ(productText(zero), "0");
}

TEST(LongDivision, BoardCases) {
    // 1234 ÷ 5: 1 is too small, 12 → 2, 23 → 4, 34 → 6: 246 remainder 4.
    const LongDivision d = DivideColumns(1234, 5, 10);
    ASSERT_TRUE(d.done());
    ASSERT_EQ(d.count, 4);
    // first is the index of the step that writes the first quotient digit; step 0 gives only a
    // leading 0.
    EXPECT_EQ(d.first, 1);
    const int expected[][4] = {{1, 0, 0, 1}, {12, 2, 10, 2}, {23, 4, 20, 3}, {34, 6, 30, 4}};
    for (int i = 0; i < 4; ++i) {
        const LongDivisionStep &s = d.steps[static_cast<std::size_t>(i)];
        EXPECT_EQ(
            (std::array<int, 4>{s.current, s.times, s.product, s.remainder}),
            (std::array<int, 4>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << "step " << i;
    }
    // place counts from the right, so the first of four steps has place 3.
    EXPECT_EQ(d.steps[0].place, 3);
    EXPECT_EQ(d.steps[0].broughtDown, 1);
    EXPECT_EQ(d.quotient, 246);
    EXPECT_EQ(d.remainder, 4);
    // FF ÷ 10 in hexadecimal: F, then FF goes F times: F remainder F.
    const LongDivision h = DivideColumns(0xFF, 0x10, 16);
    EXPECT_EQ(h.quotient, 0xF);
    EXPECT_EQ(h.remainder, 0xF);
    // The second step has F·16 + F = 255 at hand; 15 · 16 = 240 = F0 leaves F.
    EXPECT_EQ(h.steps[1].product, 0xF0);
    // A smaller A: the quotient is 0, the last step is the first written.
    const LongDivision small = DivideColumns(3, 7, 10);
    EXPECT_EQ(small.quotient, 0);
    EXPECT_EQ(small.remainder, 3);
    EXPECT_EQ(small.first, small.count - 1);
    // Division by zero is refused, with no steps.
    const LongDivision none = DivideColumns(42, 0, 10);
    EXPECT_EQ(none.outcome, DivisionOutcome::ByZero);
    EXPECT_FALSE(none.done());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.quotient, 0);
    EXPECT_EQ(DivideColumns(0, 0, 2).outcome, DivisionOutcome::ByZero);
    EXPECT_EQ(DivideColumns(MaxZahl, 1, 2).count, 24);
    EXPECT_EQ(DivideColumns(MaxZahl, 1, 2).quotient, MaxZahl);
    EXPECT_EQ(DivideColumns(MaxZahl, MaxZahl, 16).quotient, 1);
    EXPECT_EQ(DivideColumns(-4, 9, 99).base, 16) << "arguments into range";
}

// Recomputes every row and column in 64 bits and compares them with the result. It expects a and b
// from 0 to MaxZahl and a base from 2 to 16. A failed ASSERT leaves only this helper, so callers
// have to ask HasFatalFailure to stop.
void checkMultiplication(std::int32_t a, std::int32_t b, std::uint8_t base) {
    const LongMultiplication m = MultiplyColumns(a, b, base);
    const auto where = [&] { return testing::Message() << int{base} << ": " << a << " x " << b; };
    std::int64_t sum = 0;
    std::int64_t weight = 1;
    std::int64_t restB = b;
    std::int32_t rowsB = 0;
    // The body runs once even for b = 0, which still has one digit and so one row.
    do {
        ++rowsB;
        restB /= base;
    } while (restB > 0);
    ASSERT_EQ(m.rows, rowsB) << where();
    for (std::size_t row = 0; row < m.rows; ++row) {
        const PartialProduct &p = m.partials[row];
        ASSERT_EQ(p.digit, b / weight % base) << where();
        ASSERT_EQ(p.shift, row);
        // Each digit of A times B's digit, with the carry from the right.
        std::int64_t value = 0;
        std::int64_t place = 1;
        std::int64_t restA = a;
        for (std::size_t i = 0; i < p.count; ++i) {
            // The carry out of digit i is kept as the carry into i + 1. Taking 0 after the
            // leftmost digit also checks that nothing is carried out of the row.
            const std::uint8_t next = i + 1 < p.count ? p.carries[i + 1] : 0;
            // Once A's digits are used up, a further digit can only be the carry left over, like
            // the 2 of 2776. The test for i == 0 lets A = 0 count as the single digit 0.
            if (restA > 0 || i == 0) {
                ASSERT_EQ(restA % base * p.digit + p.carries[i], p.digits[i] + base * next)
                    << where() << " row " << row << " digit " << i;
            } else {
                ASSERT_EQ(p.digits[i], p.carries[i]) << where() << " the last carry";
            }
            restA /= base;
            value += p.digits[i] * place;
            place *= base;
        }
        ASSERT_EQ(restA, 0) << where();
        ASSERT_EQ(value * weight, p.value) << where();
        ASSERT_EQ(p.value, std::int64_t{a} * p.digit * weight) << where();
        sum += p.value;
        ASSERT_EQ(p.running, sum) << where();
        weight *= base;
    }
    ASSERT_EQ(sum, std::int64_t{a} * b) << where();
    // The sum in columns: each column's digits and carry, and the product they write.
    std::int64_t product = 0;
    std::int64_t place = 1;
    // A column carry may exceed one digit of the base: four ones in a binary column total 4, which
    // writes 0 and carries 2.
    std::uint8_t carry = 0;
    for (std::size_t i = 0; i < m.count; ++i) {
        const ProductColumn &c = m.columns[i];
        ASSERT_EQ(c.carryIn, carry) << where();
        unsigned total = carry;
        for (std::size_t row = 0; row < m.rows; ++row) {
            const PartialProduct &p = m.partials[row];
            // The comparison with the shift must come first, since the unsigned subtraction would
            // wrap for columns right of the row's start.
            if (i >= p.shift && i - p.shift < p.count) {
                total += p.digits[i - p.shift];
            }
        }
        ASSERT_EQ(c.total, total) << where() << " column " << i;
        ASSERT_EQ(c.total, c.digit + base * c.carryOut) << where();
        // With the digit below the base, the split of the total into digit and carry has only one
        // solution.
        ASSERT_LT(c.digit, base);
        carry = c.carryOut;
        product += c.digit * place;
        place *= base;
    }
    ASSERT_EQ(carry, 0) << where();
    ASSERT_EQ(product, std::int64_t{a} * b) << where();
    // No leading zeros, except that a product of 0 keeps its one column.
    ASSERT_TRUE(m.count == 1 || m.columns[m.count - 1].digit != 0) << where();
    ASSERT_EQ(m.exact, std::int64_t{a} * b);
    ASSERT_EQ(m.fits(), m.exact <= MaxZahl) << where();
}

// Replays the division step by step, carrying the remainder along and rebuilding both the quotient
// and A from the steps. Division by zero returns early, as it has no steps to replay.
void checkDivision(std::int32_t a, std::int32_t b, std::uint8_t base) {
    const LongDivision d = DivideColumns(a, b, base);
    const auto where = [&] { return testing::Message() << int{base} << ": " << a << " / " << b; };
    if (b == 0) {
        ASSERT_EQ(d.outcome, DivisionOutcome::ByZero) << where();
        ASSERT_EQ(d.count, 0);
        return;
    }
    ASSERT_TRUE(d.done());
    ASSERT_EQ(std::int64_t{d.quotient} * b + d.remainder, a) << where();
    ASSERT_GE(d.remainder, 0);
    ASSERT_LT(d.remainder, b) << where();
    std::int32_t remainder = 0;
    std::int64_t quotient = 0;
    std::int64_t restA = 0;
    for (std::size_t i = 0; i < d.count; ++i) {
        const LongDivisionStep &s = d.steps[i];
        ASSERT_EQ(s.place, d.count - 1 - i);
        std::int64_t power = 1;
        for (int k = 0; k < s.place; ++k) {
            power *= base;
        }
        ASSERT_EQ(s.broughtDown, a / power % base) << where();
        // The remainder moves one place left and the next digit joins it: in 1234 ÷ 5, 1·10 + 2 =
        // 12, then 2·10 + 3 = 23.
        ASSERT_EQ(s.current, remainder * base + s.broughtDown) << where();
        // Since the previous remainder is at most b - 1, current is at most b·base - 1, so the
        // quotient digit always fits one place.
        ASSERT_LT(s.times, base);
        ASSERT_EQ(s.product, s.times * b);
        ASSERT_EQ(s.remainder, s.current - s.product);
        ASSERT_GE(s.remainder, 0) << where() << " step " << i;
        ASSERT_LT(s.remainder, b) << where() << " step " << i;
        remainder = s.remainder;
        quotient = quotient * base + s.times;
        restA = restA * base + s.broughtDown;
        if (i < d.first) {
            ASSERT_EQ(s.times, 0) << where();
        }
    }
    ASSERT_EQ(restA, a) << where() << ": every digit brought down";
    ASSERT_EQ(quotient, d.quotient);
    // first points at a nonzero quotient digit, or at the last step when the quotient is 0, so
    // that one 0 is still written.
    ASSERT_TRUE(d.quotient == 0 ? d.first == d.count - 1 : d.steps[d.first].times != 0);
}

// All pairs in 15 bases come to about a million; a sampled run stops at 40 and checks about
// 25,000.
TEST(LongColumnsEveryPair, UpTo260InEveryBase) {
    const std::int32_t highest = Sampled ? 40 : 260;
    for (std::uint8_t base = 2; base <= 16; ++base) {
        for (std::int32_t a = 0; a <= highest; ++a) {
            for (std::int32_t b = 0; b <= highest; ++b) {
                checkMultiplication(a, b, base);
                checkDivision(a, b, base);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(LongColumnsEveryPair, SpreadAndEdgesInEveryBase) {
    // The constant seed repeats the same pairs on each run, so a failure can be reproduced.
    SplitMix64 random(0x10C0111);
    const int pairs = Sampled ? 300 : 20000;
    // 4095 · 4096 still fits while 4096 · 4096 is one above MaxZahl; the 0 also reaches the
    // refused division.
    constexpr std::array<std::int32_t, 7> edges{0, 1, 2, 4095, 4096, MaxZahl - 1, MaxZahl};
    for (std::uint8_t base = 2; base <= 16; ++base) {
        for (const std::int32_t a : edges) {
            for (const std::int32_t b : edges) {
                checkMultiplication(a, b, base);
                checkDivision(a, b, base);
            }
        }
        for (int i = 0; i < pairs; ++i) {
            const auto a = static_cast<std::int32_t>(random.between(0, MaxZahl));
            // Divisors of every size, from one digit to as long as A.
            const auto b =
                static_cast<std::int32_t>(random.between(0, MaxZahl) >> random.between(0, 23));
            checkMultiplication(a, b, base);
            checkDivision(a, b, base);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace engine
