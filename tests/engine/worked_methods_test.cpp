// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The division with remainders, the Horner scheme and the grouping of digits: hand-written
// cases as a learner meets them, then every number of the range in every base the window
// shows, checked against the standard library's digits.

#include "engine/worked_methods.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Digits from 10 up become capital letters, so 13 gives 'D'. The helpers below compare against
// these characters, so the case has to match what expectedDigits produces.
char digitChar(unsigned digit) {
    return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}

// The division's remainders as a learner must read them: from the last step to the first.
std::string readUpwards(const Division &division) {
    std::string digits;
    // The test runs before the decrement, so the body sees count - 1 down to 0 and the unsigned
    // index never wraps inside it. A count of 0 gives an empty text.
    for (std::size_t i = division.count; i-- > 0;) {
        digits += digitChar(division.steps[i].remainder);
    }
    return digits;
}

// Reads the steps forwards, unlike readUpwards, because the Horner scheme takes in the highest
// digit first.
std::string hornerDigits(const Horner &horner) {
    std::string digits;
    for (std::size_t i = 0; i < horner.count; ++i) {
        digits += digitChar(horner.steps[i].digit);
    }
    return digits;
}

// "0011'0101 > 3 5": each group's small digits (padding included), then the large digits.
std::string groupsText(const Grouping &grouping) {
    std::string text;
    std::string large;
    for (std::size_t g = 0; g < grouping.count; ++g) {
        // The separator goes in front of each group but the first, so none trails at the end.
        if (g != 0) {
            text += '\'';
        }
        for (std::size_t d = 0; d < grouping.width; ++d) {
            text += digitChar(grouping.groups[g].digits[d]);
        }
        large += digitChar(grouping.groups[g].value);
    }
    return text + " > " + large + " padding " + std::to_string(grouping.padding);
}

TEST(WorkedMethods, DivisionWithRemainders) {
    struct Case {
        std::int32_t z;
        std::uint8_t base;
        // Each step is written as dividend, quotient, remainder: 213 in base 8 starts with 213 =
        // 26 * 8 + 5, and the quotient 26 is the dividend of the next step.
        std::vector<DivisionStep> steps;
        std::string_view upwards;
    };
    const Case cases[] = {
        {213, 8, {{213, 26, 5}, {26, 3, 2}, {3, 0, 3}}, "325"},
        {213, 16, {{213, 13, 5}, {13, 0, 13}}, "D5"},
        {0, 7, {{0, 0, 0}}, "0"},
        {6, 7, {{6, 0, 6}}, "6"},
        {7, 7, {{7, 1, 0}, {1, 0, 1}}, "10"},
        {1000,
         3,
         {{1000, 333, 1},
          {333, 111, 0},
          {111, 37, 0},
          {37, 12, 1},
          {12, 4, 0},
          {4, 1, 1},
          {1, 0, 1}},
         "1101001"},
        {MaxZahl,
         16,
         {{MaxZahl, 1048575, 15},
          {1048575, 65535, 15},
          {65535, 4095, 15},
          {4095, 255, 15},
          {255, 15, 15},
          {15, 0, 15}},
         "FFFFFF"},
        // Out of range: the number is clamped, the base brought into 2 .. 16.
        {-5, 10, {{0, 0, 0}}, "0"},
        {5, 0, {{5, 2, 1}, {2, 1, 0}, {1, 0, 1}}, "101"},
        {31, 200, {{31, 1, 15}, {1, 0, 1}}, "1F"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + " in base " + std::to_string(c.base));
        const Division division = DivideWithRemainders(c.z, c.base);
        // A wrong count ends the test here, before the loop below compares steps that the division
        // did not fill in.
        ASSERT_EQ(division.count, c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(division.steps[i].dividend, c.steps[i].dividend) << i;
            EXPECT_EQ(division.steps[i].quotient, c.steps[i].quotient) << i;
            EXPECT_EQ(division.steps[i].remainder, c.steps[i].remainder) << i;
        }
        EXPECT_EQ(readUpwards(division), c.upwards);
    }
    // Both numbers lie above the range and are clamped to MaxZahl, which is 24 ones in binary.
    // Without the clamp, MaxZahl + 1 would need a 25th step.
    EXPECT_EQ(DivideWithRemainders(MaxZahl + 1, 2).count, 24);
    EXPECT_EQ(DivideWithRemainders(std::numeric_limits<std::int32_t>::max(), 2).count, 24);
}

TEST(WorkedMethods, HornerRunsTheDivisionBackwards) {
    const Horner horner = HornerScheme(213, 8);
    ASSERT_EQ(horner.count, 3);
    // Each value is carried * 8 + digit: 0 * 8 + 3 = 3, 3 * 8 + 2 = 26, 26 * 8 + 5 = 213. These
    // are the dividends of the division in reverse order.
    const HornerStep expected[] = {{0, 3, 3}, {3, 2, 26}, {26, 5, 213}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(horner.steps[i].carried, expected[i].carried);
        EXPECT_EQ(horner.steps[i].digit, expected[i].digit);
        EXPECT_EQ(horner.steps[i].value, expected[i].value);
    }
    const Horner zero = HornerScheme(0, 16);
    // Zero still has one digit and so one step, just as its division has one.
    ASSERT_EQ(zero.count, 1);
    EXPECT_EQ(zero.steps[0].value, 0);
    EXPECT_EQ(hornerDigits(HornerScheme(213, 16)), "D5");
    // Both arguments are out of range. The number is brought to 0, which is written "0" in
    // whatever base is used.
    EXPECT_EQ(hornerDigits(HornerScheme(-1, 1)), "0");
}

TEST(WorkedMethods, WhereGroupingApplies) {
    struct Case {
        std::uint8_t rowBase;
        std::uint8_t small;
        std::uint8_t large;
        std::uint8_t width;
    };
    // The width is the exponent that turns the small base into the large one: 16 = 2^4 gives 4 and
    // 9 = 3^2 gives 2. A row that does not group yields bases 0 and 0, for which GroupWidth must
    // also return 0.
    const Case cases[] = {
        {2, 2, 16, 4}, {16, 2, 16, 4}, {4, 2, 4, 2}, {8, 2, 8, 3}, {9, 3, 9, 2},
        {3, 0, 0, 0},  {5, 0, 0, 0},   {6, 0, 0, 0}, {7, 0, 0, 0}, {10, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rowBase);
        const GroupBases bases = GroupingFor(c.rowBase);
        EXPECT_EQ(bases.small, c.small);
        EXPECT_EQ(bases.large, c.large);
        EXPECT_EQ(GroupWidth(bases.small, bases.large), c.width);
    }
    // Bases that are no power of one another, or out of range, do not group.
    EXPECT_EQ(GroupWidth(2, 10), 0);
    // Both are powers of two, but 8 is no whole power of 4, so no fixed number of base 4 digits
    // makes up one octal digit.
    EXPECT_EQ(GroupWidth(4, 8), 0);
    EXPECT_EQ(GroupWidth(4, 16), 2);
    // Equal bases count as not grouping, although one digit would stand for one digit.
    EXPECT_EQ(GroupWidth(2, 2), 0);
    EXPECT_EQ(GroupWidth(1, 16), 0);
    // 32 is 2^5, yet it lies above the largest base, 16, and is refused rather than brought into
    // range.
    EXPECT_EQ(GroupWidth(2, 32), 0);
    EXPECT_EQ(GroupDigits(213, 2, 10).count, 0);
}

// Groups are counted from the right: the leftmost group is the one that is padded.
TEST(WorkedMethods, GroupsFromTheRight) {
    struct Case {
        std::int32_t z;
        std::uint8_t small;
        std::uint8_t large;
        std::string_view text;
    };
    // 213 in base 3 is 21220, five digits, so one zero is padded on the left to make pairs: 02, 12
    // and 20 have the values 2, 5 and 6, the base 9 digits.
    const Case cases[] = {
        {213, 2, 16, "1101'0101 > D5 padding 0"},
        {21, 2, 16, "0001'0101 > 15 padding 3"},
        {213, 2, 8, "011'010'101 > 325 padding 1"},
        {213, 2, 4, "11'01'01'01 > 3111 padding 0"},
        {213, 3, 9, "02'12'20 > 256 padding 1"},
        {0, 2, 16, "0000 > 0 padding 3"},
        {1, 2, 8, "001 > 1 padding 2"},
        {MaxZahl, 2, 16, "1111'1111'1111'1111'1111'1111 > FFFFFF padding 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.small) + "/" +
                     std::to_string(c.large));
        EXPECT_EQ(groupsText(GroupDigits(c.z, c.small, c.large)), c.text);
    }
}

// Under the sanitizers every number takes too long: there a sample of them is checked.
constexpr std::int32_t Stride = Sampled ? 997 : 1;

// The returned view points into the caller's buffer, which must outlive it and must not be reused
// while the view is read. The 32 characters hold the longest row, the 24 binary digits of MaxZahl.
std::string_view expectedDigits(char (&buffer)[32], std::int32_t z, unsigned base) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, z, static_cast<int>(base)).ptr;
    for (char *c = buffer; c != end; ++c) {
        // std::to_chars writes lower-case letters for digits above 9, while digitChar writes
        // capitals. The characters '0' to '9' sort below 'a' and stay as they are.
        if (*c >= 'a') {
            *c = static_cast<char>(*c - 'a' + 'A');
        }
    }
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

// The first fault of the division and the Horner scheme of z, or an empty text.
std::string divisionAndHornerFault(std::int32_t z, std::uint8_t base) {
    char buffer[32];
    const std::string_view digits = expectedDigits(buffer, z, base);
    const Division division = DivideWithRemainders(z, base);
    // The count is compared first: a row has at least one digit, so equal counts mean that
    // steps[0] exists and that the indexing into digits below stays in bounds.
    if (division.count != digits.size() || division.steps[0].dividend != z) {
        return "division has " + std::to_string(division.count) + " steps";
    }
    for (std::size_t i = 0; i < division.count; ++i) {
        const DivisionStep &step = division.steps[i];
        // Checks three things: the remainder is a digit of the base, the step multiplies back to
        // its dividend, and its quotient is handed on as the next dividend.
        if (step.remainder >= base || step.quotient * base + step.remainder != step.dividend ||
            (i + 1 < division.count && division.steps[i + 1].dividend != step.quotient)) {
            return "division step " + std::to_string(i);
        }
        // The first remainder is the last digit: for 213 in base 8, step 0 leaves 5, which is
        // digits[2] of "325".
        if (digitChar(step.remainder) != digits[division.count - 1 - i]) {
            return "remainder " + std::to_string(i) + " read upwards is no digit of the row";
        }
    }
    if (division.steps[division.count - 1].quotient != 0) {
        return "division does not end at 0";
    }
    const Horner horner = HornerScheme(z, base);
    if (horner.count != digits.size() || horner.steps[0].carried != 0 ||
        horner.steps[horner.count - 1].value != z) {
        return "Horner does not end at the number";
    }
    for (std::size_t i = 0; i < horner.count; ++i) {
        const HornerStep &step = horner.steps[i];
        // The value must be recomputed from the step's own parts, its digit must stand at the same
        // place in the row, and what it carries must be the value of the step before.
        if (step.carried * base + step.digit != step.value || digitChar(step.digit) != digits[i] ||
            (i != 0 && step.carried != horner.steps[i - 1].value)) {
            return "Horner step " + std::to_string(i);
        }
    }
    return {};
}

// The groups read back: their values are the large base's digits, their small digits without
// the padding are the small base's digits.
std::string groupingFault(std::int32_t z, std::uint8_t small, std::uint8_t large) {
    char smallBuffer[32];
    char largeBuffer[32];
    const std::string_view smallDigits = expectedDigits(smallBuffer, z, small);
    const std::string_view largeDigits = expectedDigits(largeBuffer, z, large);
    const Grouping grouping = GroupDigits(z, small, large);
    if (grouping.count != largeDigits.size()) {
        return "groups: " + std::to_string(grouping.count);
    }
    // Counts the small digits consumed across all groups, so that the groups together must spell
    // the whole row, with nothing skipped or repeated.
    std::size_t read = 0;
    for (std::size_t g = 0; g < grouping.count; ++g) {
        const DigitGroup &group = grouping.groups[g];
        if (digitChar(group.value) != largeDigits[g]) {
            return "group " + std::to_string(g) + " value";
        }
        // Only the first group can start with padding. For 21 in bases 2 and 16, "0001'0101", it
        // starts at its fourth digit, and the five digits read are 10101.
        for (std::size_t d = g == 0 ? grouping.padding : 0; d < grouping.width; ++d) {
            // The bound is tested before smallDigits is indexed, and read advances only when that
            // test has passed.
            if (read >= smallDigits.size() || digitChar(group.digits[d]) != smallDigits[read++]) {
                return "group " + std::to_string(g) + " digit " + std::to_string(d);
            }
        }
        for (std::size_t d = 0; g == 0 && d < grouping.padding; ++d) {
            if (group.digits[d] != 0) {
                return "padding is not zero";
            }
        }
    }
    // Catches groups that hold too few small digits, which the comparisons above cannot notice.
    return read == smallDigits.size() ? std::string() : "small digits left over";
}

// The parameter is unsigned rather than std::uint8_t, which a stream would print as a character
// instead of a number.
class AllSteps : public testing::TestWithParam<unsigned> {};

TEST_P(AllSteps, DivisionHornerAndGroupingReadBackAsTheRows) {
    const auto base = static_cast<std::uint8_t>(GetParam());
    const GroupBases grouped = GroupingFor(base);
    // Each pair of grouped bases is checked once, with its larger base.
    const bool group = grouped.large == base;
    int faults = 0;
    // Stopping after ten faults keeps a broken base from flooding the output with millions of
    // messages.
    for (std::int32_t z = 0; z <= MaxZahl && faults < 10; z += Stride) {
        std::string fault = divisionAndHornerFault(z, base);
        // Grouping is checked only once the division and the Horner scheme agree, so a number adds
        // at most one fault.
        if (fault.empty() && group) {
            fault = groupingFault(z, grouped.small, grouped.large);
        }
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << z << " in base " << GetParam() << ": " << fault;
        }
    }
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(WorkedMethods, AllSteps,
                         testing::Values(2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 16u),
                         [](const testing::TestParamInfo<unsigned> &info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // may hold only letters, digits and underscores.
                             return "Base" + std::to_string(info.param);
                         });

} // namespace
} // namespace engine
