// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Fractions with a point: the exact rationals' refusals, the reader's accepted and refused texts,
// the multiplication method with its period, cutting, the sum of negative powers; then every
// p/q with q ≤ 1000 in every base against number theory and a reconstruction in long arithmetic.

#include "engine/fractions.h"
#include "engine/rational.h"
#include "tests/engine/rational_print.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace engine {
namespace {

// Also the largest numerator or denominator a Rational accepts. The tests widen it to Int128 where
// they need one more, since Max64 + 1 in 64 bits would be signed overflow.
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

// Drops the status, so use it only for arguments known to be accepted. The checks of refusals call
// MakeRational directly.
Rational Q(std::int64_t n, std::int64_t d) { return MakeRational(n, d).value; }

TEST(Rational, ReducedAndRefusedBeyond64Bits) {
    // The sign moves to the numerator and the common factor 2 goes: 6/−4 becomes −3/2. The
    // comparisons below rely on each value having this one form.
    EXPECT_EQ(Q(6, -4), (Rational{-3, 2}));
    EXPECT_EQ(Q(0, -7), (Rational{0, 1}));
    EXPECT_EQ(MakeRational(1, 0).status, RationalStatus::DivisionByZero);
    // Reduced before the range is checked: 2^64 / 2^2 fits, 2^63 does not.
    EXPECT_EQ(MakeRational(Int128{1} << 64, 4).value, (Rational{Int128{1} << 62, 1}));
    EXPECT_EQ(MakeRational(Int128{1} << 63, 1).status, RationalStatus::Overflow);
    EXPECT_EQ(MakeRational(1, Int128{1} << 63).status, RationalStatus::Overflow);
    EXPECT_EQ(Add({Max64, 1}, {1, 1}).status, RationalStatus::Overflow);
    // The numerators add up to 2^63, one past the range, but over 2 the sum reduces to 2^62. The
    // range therefore has to be judged on the reduced result, not on the intermediate sum.
    EXPECT_EQ(Add({Max64, 2}, {1, 2}).value, (Rational{(Max64 + Int128{1}) / 2, 1}));
    EXPECT_EQ(Multiply({Max64, 3}, {3, Max64}).value, (Rational{1, 1}));
    EXPECT_EQ(Divide({1, 2}, {0, 1}).status, RationalStatus::DivisionByZero);
    EXPECT_EQ(Subtract(Rational{1, 3}, Rational{1, 2}).value, (Rational{-1, 6}));
    // Exact comparison where the cross products pass 64 bits.
    EXPECT_LT((Rational{Max64 - 1, Max64}), (Rational{Max64, Max64 - 1}));
    // Floor rounds towards minus infinity: −3.5 gives −4, where integer division would give −3.
    // The fraction part is then −3.5 − (−4) = 1/2, not negative even for a negative number.
    EXPECT_EQ(Floor({-7, 2}), -4);
    EXPECT_EQ(FractionPart({-7, 2}), (Rational{1, 2}));
    EXPECT_EQ(PowerOfTwo(-3).value, (Rational{1, 8}));
    EXPECT_EQ(PowerOfTwo(63).status, RationalStatus::Overflow);
}

TEST(ScaledRational, ComparesAndSubtractsFarApart) {
    // The third argument is the power of two that multiplies the quotient of the first two.
    const ScaledRational tiny = MakeScaled(3, 1, -140).value; // 3·2^−140
    const ScaledRational huge = MakeScaled(-5, 1, 127).value;
    EXPECT_EQ(tiny, (ScaledRational{{3, 1}, -140}));
    // Factors of two leave the quotient for the power: 12/5 is 3/5·2^2.
    EXPECT_EQ(MakeScaled(12, 5, 0).value, (ScaledRational{{3, 5}, 2}));
    // The powers lie 267 apart, so the order has to come out without shifting both to a common
    // power, which even 128 bits could not hold.
    EXPECT_LT(huge, tiny);
    EXPECT_LT(ScaledRational{}, tiny);
    EXPECT_GT(MakeScaled(1, 3, 2).value, MakeScaled(1, 1, 0).value); // 4/3 > 1
    EXPECT_EQ(Subtract(MakeScaled(1, 1, 0).value, MakeScaled(1, 1, -1).value).value,
              MakeScaled(1, 1, -1).value);
    // The exact difference would be (3 + 5·2^267)·2^−140, whose odd numerator cannot be shortened
    // to 64 bits. It is refused rather than rounded.
    EXPECT_EQ(Subtract(tiny, huge).status, RationalStatus::Overflow);
    // Zero's power 0 lies far from a tiny value's: nothing to align.
    EXPECT_EQ(Subtract(ScaledRational{}, tiny).value, (ScaledRational{{-3, 1}, -140}));
    EXPECT_EQ(Subtract(tiny, ScaledRational{}).value, tiny);
    EXPECT_EQ(ToRational(MakeScaled(3, 1, -4).value).value, (Rational{3, 16}));
    // As a plain quotient this is 3/2^140, far beyond a 64-bit denominator, although the scaled
    // form holds it exactly.
    EXPECT_EQ(ToRational(tiny).status, RationalStatus::Overflow);
}

// One text with the base it is read in. The expected value is in lowest terms even where the text
// is not, as with 6/4, while the form records how the text was written.
struct Accepted {
    const char *text;
    std::uint8_t base;
    Rational value;
    FractionForm form;
};

TEST(ParseFraction, AcceptedTexts) {
    // The UTF-8 minus sign stands in a literal of its own because a hex escape takes in every hex
    // digit after it, so a following 0 would become part of \x92. The largest cases sit right at
    // the limits: 33554430/2 has a numerator above 16777215 but is accepted, since only the
    // quotient's value counts.
    const Accepted cases[] = {
        {"0,1", 10, {1, 10}, FractionForm::Point},
        {"0.1", 10, {1, 10}, FractionForm::Point},
        {"3,75", 10, {15, 4}, FractionForm::Point},
        {"1/3", 10, {1, 3}, FractionForm::Quotient},
        {"-2,5", 10, {-5, 2}, FractionForm::Point},
        {"\xE2\x88\x92"
         "0,5",
         10,
         {-1, 2},
         FractionForm::Point},
        {"+1/4", 10, {1, 4}, FractionForm::Quotient},
        {" \t7 ", 10, {7, 1}, FractionForm::Whole},
        {"6/4", 10, {3, 2}, FractionForm::Quotient},
        {"0,101", 2, {5, 8}, FractionForm::Point},
        {"11,01", 2, {13, 4}, FractionForm::Point},
        {"0,4", 16, {1, 4}, FractionForm::Point},
        {"A,c", 16, {43, 4}, FractionForm::Point},
        {"10/11", 2, {2, 3}, FractionForm::Quotient},
        {"16777215,5", 10, {33'554'431, 2}, FractionForm::Point},
        {"33554430/2", 10, {16'777'215, 1}, FractionForm::Quotient},
        {"0,123456789", 10, {123'456'789, 1'000'000'000}, FractionForm::Point},
        {"1/4294967296", 10, {1, 4'294'967'296}, FractionForm::Quotient},
        {"0,11111111111111111111111111111111",
         2,
         {4'294'967'295, 4'294'967'296},
         FractionForm::Point},
        {"-0", 10, {0, 1}, FractionForm::Whole},
    };
    for (const Accepted &c : cases) {
        SCOPED_TRACE(c.text);
        const FractionRead r = ParseFraction(c.text, c.base);
        // ASSERT leaves the whole test, so the cases after the first refused text do not run. The
        // message gives the error and position the reader reported.
        ASSERT_TRUE(r.ok()) << static_cast<int>(r.error) << " at " << r.position;
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.form, c.form);
    }
    // The value reduces to −15/4, but the read also keeps the number as written: the sign apart
    // from the whole part 3, the comma, and all three places, including the trailing zero.
    const FractionRead r = ParseFraction("-3,750");
    EXPECT_TRUE(r.negative);
    EXPECT_EQ(r.point, ',');
    EXPECT_EQ(r.whole, 3);
    ASSERT_EQ(r.placeCount, 3);
    EXPECT_EQ(r.places[0], 7);
    EXPECT_EQ(r.places[2], 0);
}

// The position is a byte offset into the text, counted from 0 and including leading blanks.
struct Refused {
    const char *text;
    std::uint8_t base;
    FractionError error;
    std::size_t position;
};

TEST(ParseFraction, RefusedTextsWithTheirPlace) {
    // Where a limit is passed, the position is that of the digit passing it: in 16777216 the
    // eighth digit, offset 7. A quotient can be judged only once both parts are read, so
    // −33554432/2 points at its numerator's start, offset 1. The places allowed depend on the
    // base: the tenth is refused in base 10, the ninth in base 16. A letter that is a digit in
    // some larger base, such as e, is a BadDigit; a semicolon is a BadCharacter.
    const Refused cases[] = {
        {"", 10, FractionError::Empty, 0},
        {"  ", 10, FractionError::Empty, 0},
        {"-", 10, FractionError::MissingDigits, 0},
        {" -", 10, FractionError::MissingDigits, 1},
        {",5", 10, FractionError::MissingDigits, 0},
        {"-,5", 10, FractionError::MissingDigits, 1},
        {"5,", 10, FractionError::MissingDigits, 1},
        {"1/", 10, FractionError::MissingDigits, 1},
        {"/3", 10, FractionError::MissingDigits, 0},
        {"1,2,3", 10, FractionError::ExtraMark, 3},
        {"1,5/3", 10, FractionError::ExtraMark, 3},
        {"1/3,5", 10, FractionError::ExtraMark, 3},
        {"1//3", 10, FractionError::ExtraMark, 2},
        {"1/0", 10, FractionError::ZeroDenominator, 1},
        {"0,2", 2, FractionError::BadDigit, 2},
        {"0,G", 16, FractionError::BadDigit, 2},
        {"1e5", 10, FractionError::BadDigit, 1},
        {"1 5", 10, FractionError::BadCharacter, 1},
        {"- 5", 10, FractionError::BadCharacter, 1},
        {"1;5", 10, FractionError::BadCharacter, 1},
        {"1/-3", 10, FractionError::BadCharacter, 2},
        {"0,\xC3\xA4", 10, FractionError::BadCharacter, 2},
        {"16777216", 10, FractionError::TooLarge, 7},
        {"16777216,5", 10, FractionError::TooLarge, 7},
        {"-33554432/2", 10, FractionError::TooLarge, 1},
        {"0,1234567891", 10, FractionError::TooManyPlaces, 11},
        {"0,123456789", 16, FractionError::TooManyPlaces, 10},
        {"1/4294967297", 10, FractionError::LargeDenominator, 11},
        {"99999999999999999999999/3", 10, FractionError::TooLarge, 16}, // past 2^56
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.text);
        const FractionRead r = ParseFraction(c.text, c.base);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.position, c.position);
        // A refused text must leave the value at 0/1, never a partly read number.
        EXPECT_EQ(r.value, (Rational{0, 1}));
    }
}

std::string digitsOf(const Expansion &e) {
    std::string text;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        if (e.period != 0 && i == e.preperiod) {
            text += '(';
        }
        text += "0123456789ABCDEF"[e.lines[i].digit];
    }
    return e.period != 0 ? text + ')' : text;
}

// The whole part is expected without its sign: −5/2 in base 3 has whole 2 and digits (1). A period
// of 0 means that the expansion ends.
struct ExpansionCase {
    Rational x;
    std::uint8_t base;
    std::int32_t whole;
    const char *digits;
    std::uint32_t preperiod, period;
};

TEST(ExpandFraction, PreperiodAndPeriod) {
    const ExpansionCase cases[] = {
        {{1, 10}, 2, 0, "0(0011)", 1, 4},
        {{1, 3}, 10, 0, "(3)", 0, 1},
        {{1, 7}, 10, 0, "(142857)", 0, 6},
        {{1, 6}, 10, 0, "1(6)", 1, 1},
        {{15, 4}, 2, 3, "11", 2, 0},
        {{1, 4}, 16, 0, "4", 1, 0},
        {{1, 8}, 12, 0, "16", 2, 0},
        {{1, 10}, 16, 0, "1(9)", 1, 1},
        {{-5, 2}, 3, 2, "(1)", 0, 1},
        {{7, 1}, 2, 7, "", 0, 0},
        {{0, 1}, 5, 0, "", 0, 0},
        {{1, 12}, 6, 0, "03", 2, 0},
        {{16'777'215, 1}, 16, 16'777'215, "", 0, 0},
    };
    for (const ExpansionCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " base " << int{c.base});
        const Expansion e = ExpandFraction(c.x, c.base);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.negative, c.x.num < 0);
        EXPECT_EQ(e.whole, c.whole);
        EXPECT_EQ(digitsOf(e), c.digits);
        EXPECT_EQ(e.preperiod, c.preperiod);
        EXPECT_EQ(e.period, c.period);
    }
    // The board's lines for 0,1 in base 2: 1/10·2 = 0 + 2/10, 2/10·2 = 0 + 4/10, ...
    const Expansion tenth = ExpandFraction({1, 10}, 2);
    EXPECT_EQ(tenth.denominator, 10u);
    // Each numerator is the remainder left by the line before: 8·2 = 16 leaves 6 over 10, and 6·2
    // = 12 leaves 2, which has been seen already.
    const std::uint64_t numerators[] = {1, 2, 4, 8, 6};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(tenth.lines[i].numerator, numerators[i]);
    }
    EXPECT_EQ(tenth.lines[4].next, 2u); // back at 2/10: the period 0011 begins again
    // The integer part by the division method: 13 in base 2 is 1101.
    const Expansion thirteen = ExpandFraction({27, 2}, 2);
    ASSERT_EQ(thirteen.wholeDigits.count, 4);
    // The steps yield the units digit first: 13 = 6·2 + 1, then 6 = 3·2 + 0. Reading the
    // remainders from last to first gives the number.
    EXPECT_EQ(thirteen.wholeDigits.steps[0].remainder, 1);
    EXPECT_EQ(thirteen.wholeDigits.steps[1].remainder, 0);
    // Digits past the lines continue the period.
    EXPECT_EQ(tenth.digit(5), 0);
    // The period starts at index 1 and is 4 long, so index 7 falls on (7 − 1) mod 4 = 2, the third
    // digit of 0011.
    EXPECT_EQ(tenth.digit(7), 1);
    EXPECT_EQ(tenth.digit(8), 1);
    // An expansion that has ended goes on with zeros.
    EXPECT_EQ(ExpandFraction({3, 4}, 2).digit(9), 0);
}

TEST(ExpandFraction, LimitsAreReported) {
    EXPECT_EQ(ExpandFraction({16'777'216, 1}, 10).status, ExpansionStatus::WholeTooLarge);
    // The cast to 64 bits comes before the shift, since shifting a 32-bit int by 32 is undefined.
    EXPECT_EQ(ExpandFraction({1, (std::int64_t{1} << 32) + 1}, 10).status,
              ExpansionStatus::DenominatorTooLarge);
    // 1/4294967291 (a prime) in base 10: a period far beyond the lines kept. The lines are
    // exact, and digits past them go on as the method would.
    constexpr std::uint64_t q = 4'294'967'291;
    const Expansion e = ExpandFraction({1, static_cast<std::int64_t>(q)}, 10);
    EXPECT_EQ(e.status, ExpansionStatus::PeriodBeyondLimit);
    ASSERT_EQ(e.lines.size(), MaxExpansionLines);
    // A separate run of the multiplication method to compare with. The remainder stays below q,
    // which is below 2^32, so r·10 cannot overflow.
    std::uint64_t r = 1;
    // The 500 steps past the kept lines check answers that cannot be read from a stored line.
    for (std::size_t i = 0; i < MaxExpansionLines + 500; ++i) {
        ASSERT_EQ(e.numeratorAt(i), r) << i;
        ASSERT_EQ(e.digit(i), r * 10 / q) << i;
        r = r * 10 % q;
    }
}

TEST(CutExpansion, ExactErrorAfterKPlaces) {
    // 0,1 in base 2 cut after 5 places: 0.00011 = 3/32, the error 1/10 − 3/32 = 1/160.
    const Expansion tenth = ExpandFraction({1, 10}, 2);
    Cut cut = CutExpansion(tenth, 5);
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.value, (Rational{3, 32}));
    EXPECT_EQ(cut.error, (Rational{1, 160}));
    // Past the lines, the period continued: 9 places 0.000110011 = 51/512.
    cut = CutExpansion(tenth, 9);
    EXPECT_EQ(cut.value, (Rational{51, 512}));
    EXPECT_EQ(Add(cut.value, cut.error).value, (Rational{1, 10}));
    // Negative numbers cut towards zero: the error has the number's sign.
    cut = CutExpansion(ExpandFraction({-10, 3}, 10), 2);
    EXPECT_EQ(cut.value, (Rational{-333, 100}));
    EXPECT_EQ(cut.error, (Rational{-1, 300}));
    // An ending expansion cut after its end has no error; 0 places leave the integer part.
    cut = CutExpansion(ExpandFraction({15, 4}, 2), 6);
    EXPECT_EQ(cut.value, (Rational{15, 4}));
    EXPECT_EQ(cut.error, (Rational{0, 1}));
    EXPECT_EQ(CutExpansion(ExpandFraction({15, 4}, 2), 0).value, (Rational{3, 1}));
    // B^k·q beyond 63 bits is refused, not wrapped: 16^15·3 fits, 16^16·3 does not.
    const Expansion third = ExpandFraction({1, 3}, 16);
    EXPECT_TRUE(CutExpansion(third, 15).ok());
    EXPECT_EQ(CutExpansion(third, 16).status, RationalStatus::Overflow);
    // A large integer part takes the cut number past 64 bits before B^k·q gets there.
    const Expansion large = ExpandFraction({657'723'099, 100}, 12);
    // The cut number is about 6577230.99·12^k. At k = 11 that is near 4.9·10^18 and fits in 63
    // bits; at k = 12 it is near 5.9·10^19 and does not, although 12^12·100 is only about
    // 8.9·10^14.
    EXPECT_TRUE(CutExpansion(large, 11).ok());
    cut = CutExpansion(large, 12);
    EXPECT_EQ(cut.status, RationalStatus::Overflow);
    EXPECT_EQ(cut.value, (Rational{0, 1}));
}

TEST(SumOfPowers, DigitsTimesNegativePowers) {
    const PowerSum binary = SumOfPowers(ParseFraction("0,101", 2));
    ASSERT_EQ(binary.count, 3);
    EXPECT_EQ(binary.terms[0].value, (Rational{1, 2}));
    // A zero digit keeps its term, so a term's index always matches its place.
    EXPECT_EQ(binary.terms[1].value, (Rational{0, 1}));
    EXPECT_EQ(binary.terms[2].value, (Rational{1, 8}));
    // The power is stored without its minus sign: 3 stands for 2^−3.
    EXPECT_EQ(binary.terms[2].power, 3);
    EXPECT_EQ(binary.fraction, (Rational{5, 8}));
    const PowerSum hex = SumOfPowers(ParseFraction("-1,4", 16));
    EXPECT_EQ(hex.whole, 1);
    EXPECT_TRUE(hex.negative);
    // The fraction stays positive and only the value carries the sign: −(1 + 1/4) = −5/4.
    EXPECT_EQ(hex.fraction, (Rational{1, 4}));
    EXPECT_EQ(hex.value, (Rational{-5, 4}));
    // 32 binary places: the last term 2^−32.
    const PowerSum longest = SumOfPowers(ParseFraction("0,00000000000000000000000000000001", 2));
    EXPECT_EQ(longest.terms[31].value, (Rational{1, std::int64_t{1} << 32}));
    // A quotient has no places to sum, yet its fraction is still filled in. A refused text, as in
    // the next check, gives no terms.
    EXPECT_EQ(SumOfPowers(ParseFraction("1/3")).fraction, (Rational{1, 3}));
    EXPECT_EQ(SumOfPowers(ParseFraction("1/0")).count, 0);
}

// ---- Every p/q with q ≤ 1000 in every base.

// The preperiod and period by number theory: s is the least s for which q / gcd(q, B^s) is
// prime to B; the period is the order of B modulo what is left.
struct Theory {
    std::uint32_t preperiod, period;
};
// B^s is kept modulo q, which leaves its gcd with q unchanged; a residue of 0 means q divides B^s.
// For q = 12 and B = 10, the values of left are 12, 6 and 3, so s = 2; 10 mod 3 is 1, so the
// period is 1, matching 1/12 = 0.08(3).
Theory theory(std::uint64_t q, std::uint64_t b) {
    std::uint32_t s = 0;
    std::uint64_t power = 1 % q; // B^s mod q
    std::uint64_t left = q;
    for (;; ++s, power = power * b % q) {
        left = q / std::gcd(q, power == 0 ? q : power);
        if (std::gcd(left, b) == 1) {
            break;
        }
    }
    // Has to come before the order is sought: modulo 1 every power is 0, so the loop below would
    // never reach 1.
    if (left == 1) {
        return {s, 0};
    }
    std::uint32_t order = 1;
    for (std::uint64_t p = b % left; p != 1; p = p * b % left) {
        ++order;
    }
    return {s, order};
}

// p/q = 0.d1..ds(ds+1..ds+L) exactly: with P the preperiod's digits and R the period's as
// integers, a = B^s·p − P·q must lie in 0 .. q−1, and q·R = a·(B^L − 1). Both sides of that are
// written out digit by digit in base B, from the units up, so that no number grows.
bool reconstructs(const Expansion &e, std::uint64_t p, std::uint64_t q, std::string &why) {
    const std::uint64_t b = e.base;
    // Stays small for q up to 1000: the preperiod is at most 9, and the largest power is 14^9,
    // about 2·10^10, so the products with p and q fit easily.
    std::int64_t powerS = 1;
    std::int64_t pre = 0;
    for (std::uint32_t i = 0; i < e.preperiod; ++i) {
        powerS *= static_cast<std::int64_t>(b);
        pre = pre * static_cast<std::int64_t>(b) + e.lines[i].digit;
    }
    const std::int64_t a =
        powerS * static_cast<std::int64_t>(p) - pre * static_cast<std::int64_t>(q);
    if (a < 0 || a >= static_cast<std::int64_t>(q)) {
        why = "preperiod digits off: a = " + std::to_string(a);
        return false;
    }
    const std::uint32_t L = e.period;
    if (L == 0) {
        // Set before the result is known, so the text means something only when the function
        // returns false.
        why = "ends with a remainder";
        return a == 0;
    }
    // a's digits, units first.
    std::uint8_t aDigits[16] = {};
    // a is below q ≤ 1000, which takes at most 10 digits in base 2, so 16 entries are enough.
    std::size_t aLength = 0;
    for (auto t = static_cast<std::uint64_t>(a); t != 0; t /= b) {
        aDigits[aLength++] = static_cast<std::uint8_t>(t % b);
    }
    const auto aDigit = [&](std::size_t j) -> std::int64_t { return j < aLength ? aDigits[j] : 0; };
    std::uint64_t carry = 0; // of q·R
    std::int64_t borrow = 0; // of a·B^L − a
    // a·(B^L − 1) has at most L + aLength digits. The extra places let any surplus in q·R show up
    // against zeros, or remain in the carry tested at the end.
    for (std::size_t j = 0; j < L + aLength + 2; ++j) {
        std::uint64_t left = 0;
        if (j < L) {
            // The units digit of R is the period's last line, so the lines are read backwards as j
            // grows.
            const std::uint64_t t = e.lines[e.preperiod + L - 1 - j].digit * q + carry;
            left = t % b;
            carry = t / b;
        } else {
            left = carry % b;
            carry /= b;
        }
        // Digit j of a·B^L is a's digit j − L. The difference is never below −B, so adding B once
        // is enough and the borrow is at most 1.
        std::int64_t right = (j >= L ? aDigit(j - L) : 0) - aDigit(j) - borrow;
        borrow = right < 0 ? 1 : 0;
        right += borrow * static_cast<std::int64_t>(b);
        if (static_cast<std::int64_t>(left) != right) {
            why = "period digits off at place " + std::to_string(j);
            return false;
        }
    }
    return carry == 0 && borrow == 0;
}

constexpr std::uint64_t MaxQ = 1000;
// A sampled run takes q = 1, 38, 75 and so on up to 1000, still with every p below each q.
constexpr std::uint64_t QStride = Sampled ? 37 : 1;

class EveryFraction : public testing::TestWithParam<int> {};

TEST_P(EveryFraction, PeriodAndDigitsAreExact) {
    const auto b = static_cast<std::uint8_t>(GetParam());
    int failures = 0;
    std::vector<Theory> theories(MaxQ + 1);
    // Filled for every q even in a sampled run, because the lookup uses the reduced denominator,
    // which may lie off the stride: 2/38 needs the entry for 19.
    for (std::uint64_t q = 1; q <= MaxQ; ++q) {
        theories[q] = theory(q, b);
    }
    // Both loops stop after ten failures, which keeps a general breakage from flooding the log.
    for (std::uint64_t q = 1; q <= MaxQ && failures < 10; q += QStride) {
        for (std::uint64_t p = 0; p < q && failures < 10; ++p) {
            // gcd(0, q) is q, so p = 0 becomes 0/1.
            const std::uint64_t g = std::gcd(p, q);
            const std::uint64_t rp = p / g;
            const std::uint64_t rq = q / g;
            const Expansion e = ExpandFraction(
                MakeRational(static_cast<Int128>(p), static_cast<Int128>(q)).value, b);
            const Theory t = p == 0 ? Theory{0, 0} : theories[rq];
            std::string why;
            // The size check also guards what follows, since reconstructs indexes lines up to
            // preperiod + period without testing the bounds.
            bool good = e.ok() && e.whole == 0 && e.denominator == (p == 0 ? 1 : rq) &&
                        e.preperiod == t.preperiod && e.period == t.period &&
                        e.lines.size() == t.preperiod + t.period;
            for (std::size_t i = 0; good && i < e.lines.size(); ++i) {
                const FractionLine &l = e.lines[i];
                // One step of the method: numerator·B splits into digit·denominator plus the next
                // numerator. The two bounds make that split the only possible one.
                good = l.numerator * b == l.digit * e.denominator + l.next &&
                       l.next < e.denominator && l.digit < b;
            }
            if (good && !reconstructs(e, rp, rq, why)) {
                good = false;
            }
            if (!good) {
                ++failures;
                ADD_FAILURE() << p << '/' << q << " base " << int{b} << ": preperiod "
                              << e.preperiod << " period " << e.period << " (expected "
                              << t.preperiod << ", " << t.period << ") " << why;
            }
        }
    }
}

// The range excludes its end, so the bases are 2 to 16.
INSTANTIATE_TEST_SUITE_P(AllBases, EveryFraction, testing::Range(2, 17));

} // namespace
} // namespace engine
