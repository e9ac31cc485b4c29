// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of task with a point: the verdicts on answers a teacher would check by hand, the
// solutions and first steps of tasks worked on paper, the period against the expansion of the
// fractions' own method, and the tasks the generators pose over many seeds: exact, short
// enough for the sheet's boxes, judged right in every form, and never given away by their first
// step.

#include "engine/point_tasks.h"
#include "engine/practice_sitting.h"
#include "engine/task_kinds.h"
#include "rational_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

namespace engine {
namespace {

// Builds tasks by hand and by generator and runs them through Solution, JudgeAnswer and
// FirstStepOf, which must agree with each other and with results worked on paper. Small builder
// functions pack a value into a Task, and the shared constants made from them feed the first
// tests. Later tests draw tasks from fixed random seeds through each kind's pose function and
// check properties of what was drawn instead of exact values. The last test drives a
// PracticeSitting at level 9, where a task has to be finished before the next one is given.
constexpr int Points = 9;

// The value is bits divided by 2 to the power of places: 45 is 101101 in binary, so with three
// places it reads 101,101 = 45/8. The same bits serve both directions, because the kind settles
// which system is given and which is asked.
Task fraction(TaskKind kind, std::int32_t bits, int places) {
    Task t;
    t.kind = kind;
    t.from = GivenSystem(kind);
    t.to = AskedSystem(kind);
    t.zahl = bits;
    t.places = static_cast<std::uint8_t>(places);
    return t;
}

// The numerator goes into zahl and the denominator into second. The target system is a parameter,
// unlike in the other builders, since this one kind asks for several systems. A basis is needed
// with BaseN and stays 0 for binary and hexadecimal.
Task period(std::int32_t p, std::int32_t q, NumberSystem to, std::uint8_t basis = 0) {
    Task t;
    t.kind = TaskKind::FractionPeriod;
    t.from = NumberSystem::Decimal;
    t.to = to;
    t.basis = basis;
    t.zahl = p;
    t.second = q;
    return t;
}

// The pattern is stored as raw bits without sign extension, and the format decides how its top bit
// counts. A negative number is therefore passed as its two's complement pattern: 0xD4 is 212, and
// 212 − 256 = −44.
Task fixed(TaskKind kind, std::int32_t pattern, int width, int places, bool twos) {
    Task t;
    t.kind = kind;
    t.from = GivenSystem(kind);
    t.to = AskedSystem(kind);
    t.zahl = pattern;
    t.width = static_cast<std::uint8_t>(width);
    t.places = static_cast<std::uint8_t>(places);
    t.format = twos ? PointFormat::FixedTwos : PointFormat::FixedUnsigned;
    return t;
}

Task floating(TaskKind kind, std::int32_t pattern, PointFormat format) {
    Task t;
    t.kind = kind;
    t.from = GivenSystem(kind);
    t.to = AskedSystem(kind);
    t.zahl = pattern;
    t.format = format;
    // The width comes from the format's description instead of a parameter, so the two cannot
    // disagree. The lookup is given the task itself, which is why the format is filled in first.
    t.width = FormatOf(FloatFormatOf(t)).bits;
    return t;
}

// 5,625 = 101,101; 1/10 = 0,0(0011) in binary; 5/6 = 0,D(5) in hexadecimal; 1011'0110 in
// Q4.4; −2,75 = 1101'0100 in Q4.4 in two's complement; 2,75 = 0 100 0110 in 1-3-4; the 8 + 4
// pattern 0001'0110 0011 (1,375), normalised 0101'1000 0001.
const Task ToBinary = fraction(TaskKind::DecimalToBinaryFraction, 45, 3);
const Task FromBinary = fraction(TaskKind::BinaryFractionToDecimal, 45, 3);
const Task Tenth = period(1, 10, NumberSystem::Binary);
const Task FiveSixths = period(5, 6, NumberSystem::Hexadecimal);
// 0xB6 is 182; unsigned with four places it is 182/16 = 11,375.
const Task FixedUnsigned = fixed(TaskKind::FixedToDecimal, 0xB6, 8, 4, false);
// The same bits in two's complement: 182 − 256 = −74, and −74/16 = −4,625.
const Task FixedTwos = fixed(TaskKind::FixedToDecimal, 0xB6, 8, 4, true);
const Task ToFixed = fixed(TaskKind::DecimalToFixed, 0xD4, 8, 4, true);
// The mantissa 0110 stands for 1 + 6/16 and the exponent is 4 − 3 = 1, so the value is 1,375 · 2.
const Task ToModel = floating(TaskKind::DecimalToFloat, 0x46, PointFormat::Model134);
// The mantissa comes before the exponent here: 0 0010110 is 22/128 and 0011 is 3, so the value is
// 22/128 · 8 = 1,375. Moving the mantissa two places left gives 88/128 with exponent 1, the same
// value.
const Task Unnormalised = floating(TaskKind::NormaliseMantissa, 0x163, PointFormat::Exam8x4);

// Periods are given as digits alone, without point or pre-period. For 1/6 in base 5 the steps are
// 5/6 = 0 rest 5 and 25/6 = 4 rest 1, and the rest 1 closes the period 04. The subnormal row works
// as 1/16 · 2⁻² = 1/64, and 0x81 in 1-4-3 as −1/8 · 2⁻⁶ = −1/512.
TEST(PointTasks, Solutions) {
    const struct {
        Task task;
        const char *solution;
    } cases[] = {
        {ToBinary, "101.101"},
        {FromBinary, "5.625"},
        {Tenth, "0011"},
        {period(2, 7, NumberSystem::Binary), "010"},
        {FiveSixths, "5"},
        {period(1, 6, NumberSystem::BaseN, 5), "04"}, // 0,(04) in base 5
        {period(1, 7, NumberSystem::BaseN, 3), "010212"},
        {FixedUnsigned, "11.375"},
        {FixedTwos, "-4.625"},
        {ToFixed, "11010100"},
        {floating(TaskKind::FloatToDecimal, 0x46, PointFormat::Model134), "2.75"},
        {floating(TaskKind::FloatToDecimal, 0x01, PointFormat::Model134), "0.015625"}, // subnormal
        {floating(TaskKind::FloatToDecimal, 0xB8, PointFormat::Model134), "-1.5"},
        {floating(TaskKind::FloatToDecimal, 0x44, PointFormat::Model143), "3"},
        {floating(TaskKind::FloatToDecimal, 0x81, PointFormat::Model143), "-0.001953125"},
        {floating(TaskKind::FloatToDecimal, 0x4100, PointFormat::Half), "2.5"},
        {ToModel, "01000110"},
        {Unnormalised, "010110000001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.solution);
        // Solution writes the point as a dot, so the expected text does too, although a typed
        // answer may use a comma.
        EXPECT_EQ(Solution(c.task), c.solution);
        EXPECT_EQ(JudgeAnswer(c.solution, c.task).verdict, AnswerVerdict::Right);
    }
}

// What each typed answer is judged, with the digit it names and where in the text.
TEST(PointTasks, Verdicts) {
    using enum AnswerVerdict;
    // Digits are counted from 1 over the digits alone, positions from 0 over the typed text with
    // its point. In 101,111 the wrong digit is the fifth and stands at index 5, because the comma
    // takes index 3. A missing digit is placed one past the end of the text: 101,10 lacks digit 6
    // at index 6.
    const struct {
        const char *name;
        Task task;
        const char *typed;
        AnswerVerdict verdict;
        int digit;
        std::size_t position;
        // Says why a text could not be read. It is None in each row whose answer could be read,
        // even where the form was not the one asked for.
        FractionError refusal;
    } cases[] = {
        // Binary digits with a point.
        {"comma", ToBinary, "101,101", Right, 0, 0, FractionError::None},
        {"point", ToBinary, "101.101", Right, 0, 0, FractionError::None},
        {"zeros around", ToBinary, " 0101,1010 ", Right, 0, 0, FractionError::None},
        {"point one place off", ToBinary, "1011,01", WrongPoint, 0, 4, FractionError::None},
        {"no point", ToBinary, "101101", WrongPoint, 0, 6, FractionError::None},
        {"fifth digit", ToBinary, "101,111", WrongDigit, 5, 5, FractionError::None},
        {"a place short", ToBinary, "101,10", MissingDigits, 6, 6, FractionError::None},
        {"a place more", ToBinary, "101,1011", ExtraDigits, 7, 7, FractionError::None},
        {"a digit short in front", ToBinary, "11,101", WrongDigit, 1, 0, FractionError::None},
        {"minus", ToBinary, "-101,101", WrongSign, 0, 0, FractionError::None},
        {"a slash", ToBinary, "101101/1000", OtherForm, 0, 6, FractionError::None},
        {"a two", ToBinary, "101,2", Unreadable, 0, 4, FractionError::BadDigit},
        {"two commas", ToBinary, "1,0,1", Unreadable, 0, 3, FractionError::ExtraMark},
        {"nothing", ToBinary, "  ", Unreadable, 0, 0, FractionError::Empty},
        // A value in decimal, or as a fraction.
        {"decimal comma", FromBinary, "5,625", Right, 0, 0, FractionError::None},
        {"decimal point", FromBinary, "5.625", Right, 0, 0, FractionError::None},
        {"fraction", FromBinary, "45/8", Right, 0, 0, FractionError::None},
        {"fraction not reduced", FromBinary, "90/16", Right, 0, 0, FractionError::None},
        {"minus too much", FromBinary, "-5,625", WrongSign, 0, 0, FractionError::None},
        {"minus sign on a fraction", FromBinary,
         "\xE2\x88\x92"
         "45/8",
         WrongSign, 0, 0, FractionError::None},
        {"point one place right", FromBinary, "56,25", WrongPoint, 0, 2, FractionError::None},
        {"third digit", FromBinary, "5,635", WrongDigit, 3, 3, FractionError::None},
        {"a decimal short", FromBinary, "5,62", MissingDigits, 4, 4, FractionError::None},
        {"a decimal more", FromBinary, "5,6251", ExtraDigits, 5, 5, FractionError::None},
        {"another fraction", FromBinary, "11/2", WrongValue, 0, 0, FractionError::None},
        {"comma and point", FromBinary, "5,625.1", Unreadable, 0, 5, FractionError::ExtraMark},
        {"hexadecimal mark", FromBinary, "0x5", Unreadable, 0, 1, FractionError::BadDigit},
        {"negative value", FixedTwos, "-4,625", Right, 0, 0, FractionError::None},
        {"minus missing", FixedTwos, "4,625", WrongSign, 0, 0, FractionError::None},
        {"read unsigned", FixedTwos, "11,375", WrongDigit, 1, 0, FractionError::None},
        {"negative fraction", FixedTwos, "-74/16", Right, 0, 0, FractionError::None},
        // The period's digits.
        {"the period", Tenth, "0011", Right, 0, 0, FractionError::None},
        {"spaced", Tenth, "0 0 1 1", Right, 0, 0, FractionError::None},
        {"with the mark", Tenth, "0b0011", Right, 0, 0, FractionError::None},
        {"begun elsewhere", Tenth, "0110", PeriodShifted, 0, 0, FractionError::None},
        {"twice", Tenth, "00110011", ExtraDigits, 5, 4, FractionError::None},
        {"with the pre-period", Tenth, "00011", WrongDigit, 3, 2, FractionError::None},
        {"a digit short", Tenth, "001", MissingDigits, 4, 3, FractionError::None},
        {"the expansion", Tenth, "0,0011", OtherForm, 0, 1, FractionError::None},
        {"not binary", Tenth, "0012", Unreadable, 0, 3, FractionError::BadDigit},
        {"hexadecimal", FiveSixths, "5", Right, 0, 0, FractionError::None},
        {"hexadecimal marks", FiveSixths, "0x5", Right, 0, 0, FractionError::None},
        {"suffix", FiveSixths, "5h", Right, 0, 0, FractionError::None},
        {"with the digit before it", FiveSixths, "D5", WrongDigit, 1, 0, FractionError::None},
        // Patterns.
        {"the pattern", ToFixed, "11010100", Right, 0, 0, FractionError::None},
        {"grouped", ToFixed, "1101 0100", Right, 0, 0, FractionError::None},
        {"apostrophe", ToFixed, "1101'0100", Right, 0, 0, FractionError::None},
        {"with its point", ToFixed, "1101,0100", Right, 0, 0, FractionError::None},
        {"with its point written as a dot", ToFixed, "1101.0100", Right, 0, 0, FractionError::None},
        {"binary mark", ToFixed, "0b11010100", Right, 0, 0, FractionError::None},
        {"point misplaced", ToFixed, "110,10100", WrongPoint, 0, 3, FractionError::None},
        {"a bit short", ToFixed, "1101010", MissingDigits, 8, 7, FractionError::None},
        {"a bit more", ToFixed, "110101000", ExtraDigits, 9, 8, FractionError::None},
        {"a zero in front", ToFixed, "011010100", ExtraDigits, 9, 0, FractionError::None},
        {"last bit", ToFixed, "11010101", WrongDigit, 8, 7, FractionError::None},
        {"no bit", ToFixed, "11020100", Unreadable, 0, 3, FractionError::BadDigit},
        {"fields", ToModel, "0 100 0110", Right, 0, 0, FractionError::None},
        {"a float has no point", ToModel, "0100,0110", WrongPoint, 0, 4, FractionError::None},
        {"normalised", Unnormalised, "01011000 0001", Right, 0, 0, FractionError::None},
        {"the given pattern", Unnormalised, "000101100011", WrongDigit, 2, 1, FractionError::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerJudgement j = JudgeAnswer(c.typed, c.task);
        EXPECT_EQ(j.verdict, c.verdict);
        // Digits count from 1, so a 0 in the table means that the field is not compared.
        if (c.digit != 0) {
            EXPECT_EQ(j.digit, c.digit);
        }
        // These four verdicts concern the answer as a whole, so the position in their rows is a
        // filler and not an expectation.
        if (c.verdict != Right && c.verdict != WrongSign && c.verdict != WrongValue &&
            c.verdict != PeriodShifted) {
            EXPECT_EQ(j.position, c.position);
        }
        EXPECT_EQ(j.fraction, c.refusal);
    }
    // A pattern's count is named before its digits.
    EXPECT_EQ(JudgeAnswer("1101010", ToFixed).missing, 1);
    EXPECT_EQ(JudgeAnswer("00110011", Tenth).extra, 4);
}

// Each step gives a start and holds back the answer. The point record is shared by the kinds of
// step, and fields such as digit, places or integer mean something different in each, so the
// blocks assert the kind before the first field is compared.
TEST(PointTasks, FirstSteps) {
    {
        // 5/8 · 2 = 1 + 2/8: the first place after the point.
        const FirstStep s = FirstStepOf(ToBinary);
        ASSERT_EQ(s.kind, FirstStepKind::MultiplicationLine);
        EXPECT_EQ(s.method, TaskMethod::Multiplication);
        EXPECT_EQ(s.base, 2);
        EXPECT_EQ(s.point.numerator, 5);
        EXPECT_EQ(s.point.denominator, 8);
        EXPECT_EQ(s.point.digit, 1);
        // The new fraction keeps the old denominator and is not reduced, so this 2 stands for 2/8.
        EXPECT_EQ(s.point.next, 2);
    }
    {
        // 5/6 · 16 = 13 + 2/6.
        const FirstStep s = FirstStepOf(FiveSixths);
        ASSERT_EQ(s.kind, FirstStepKind::MultiplicationLine);
        EXPECT_EQ(s.base, 16);
        EXPECT_EQ(s.point.numerator, 5);
        EXPECT_EQ(s.point.denominator, 6);
        EXPECT_EQ(s.point.digit, 13);
        EXPECT_EQ(s.point.next, 2);
    }
    {
        // 101 is 5; the first place after the point is 1 · 2⁻¹ = 1/2.
        const FirstStep s = FirstStepOf(FromBinary);
        ASSERT_EQ(s.kind, FirstStepKind::PowerTerm);
        EXPECT_EQ(s.method, TaskMethod::PowerSum);
        // The part before the point is handed over complete. With the term 1/2 below, the 1/8 of
        // the last place is still to be found.
        EXPECT_EQ(s.point.integer, 5);
        EXPECT_EQ(s.point.digit, 1);
        EXPECT_EQ(s.point.numerator, 1);
        EXPECT_EQ(s.point.denominator, 2);
    }
    {
        const FirstStep s = FirstStepOf(FixedTwos);
        ASSERT_EQ(s.kind, FirstStepKind::FixedInteger);
        // The pattern as a whole number, 182 − 256. Dividing it by 2⁴ is left to the learner.
        EXPECT_EQ(s.point.integer, -74);
        EXPECT_EQ(s.point.places, 4);
        EXPECT_EQ(s.width, 8);
    }
    {
        // −2,75 · 2⁴ = −44.
        const FirstStep s = FirstStepOf(ToFixed);
        ASSERT_EQ(s.kind, FirstStepKind::ScaledInteger);
        EXPECT_EQ(s.point.numerator, -11);
        EXPECT_EQ(s.point.denominator, 4);
        EXPECT_EQ(s.point.integer, -44);
    }
    {
        // 0 100 0110: exponent 4 − 3 = 1; subnormal 0 000 0001: exponent 1 − 3.
        const FirstStep s =
            FirstStepOf(floating(TaskKind::FloatToDecimal, 0x46, PointFormat::Model134));
        ASSERT_EQ(s.kind, FirstStepKind::FloatFields);
        // For a float the digit holds the sign bit.
        EXPECT_EQ(s.point.digit, 0);
        EXPECT_EQ(s.point.field, 4);
        EXPECT_EQ(s.point.bias, 3);
        EXPECT_EQ(s.point.exponent, 1);
        // Not the number of mantissa bits, which is four: places is 1 for this normal number and 0
        // for the subnormal one below, like the integer bit in front of the mantissa.
        EXPECT_EQ(s.point.places, 1);
        const FirstStep sub =
            FirstStepOf(floating(TaskKind::FloatToDecimal, 0x81, PointFormat::Model134));
        EXPECT_EQ(sub.point.digit, 1);
        EXPECT_EQ(sub.point.field, 0);
        // A zero exponent field counts as 1, so the exponent is 1 − 3; taking 0 − 3 = −3 would
        // halve the value.
        EXPECT_EQ(sub.point.exponent, -2);
        EXPECT_EQ(sub.point.places, 0);
    }
    {
        // 2,75 = 22/16 · 2¹.
        const FirstStep s = FirstStepOf(ToModel);
        ASSERT_EQ(s.kind, FirstStepKind::Normalised);
        // The sixteenths match the four mantissa bits, so the fraction stays unreduced: 22 = 16 +
        // 6, and 6 is the 0110 of the solution.
        EXPECT_EQ(s.point.numerator, 22);
        EXPECT_EQ(s.point.denominator, 16);
        EXPECT_EQ(s.point.exponent, 1);
    }
    {
        const FirstStep s = FirstStepOf(Unnormalised);
        ASSERT_EQ(s.kind, FirstStepKind::MantissaShift);
        EXPECT_EQ(s.point.shift, 2);
        // This is the exponent as given. The solution's exponent, 3 − 2 = 1, is left to the
        // learner.
        EXPECT_EQ(s.point.exponent, 3);
    }
}

// The period without the expansion's lines, for every fraction the generator could draw, in
// every base: as the fractions' own method finds it (where it is no longer than a solution).
TEST(PointTasks, PeriodAsTheExpansionFindsIt) {
    // Fractions that can be reduced, such as 2/4, and ones that terminate in the base, such as 1/2
    // in binary, are included and must give the same digits by both ways too.
    for (std::int32_t q = 2; q <= 30; ++q) {
        for (std::int32_t p = 1; p < q; ++p) {
            for (unsigned base = 2; base <= 16; ++base) {
                const NumberSystem to = base == 2    ? NumberSystem::Binary
                                        : base == 16 ? NumberSystem::Hexadecimal
                                                     : NumberSystem::BaseN;
                const Task t = period(p, q, to, to == NumberSystem::BaseN ? std::uint8_t(base) : 0);
                const Expansion e = PeriodExpansion(t);
                ASSERT_TRUE(e.ok());
                // A period can have up to q − 1 digits: 1/29 in binary has 28 and is passed over.
                if (e.period > ShortText<24>::capacity) {
                    continue; // longer than a solution holds, and far beyond any task's
                }
                std::string digits;
                for (std::uint32_t i = e.preperiod; i < e.preperiod + e.period; ++i) {
                    // The digit indexes the string directly, which works because it is below the
                    // base and the base is at most 16.
                    digits += "0123456789ABCDEF"[e.lines[i].digit];
                }
                ASSERT_EQ(Solution(t).view(), digits) << p << "/" << q << " in base " << base;
            }
        }
    }
}

// Tasks of every kind with a point, as a sitting's generator poses them.
std::vector<Task> posed(TaskKind kind, int count) {
    std::vector<Task> tasks;
    // Adding the kind gives each kind its own sequence, and the fixed seed makes a failure come
    // back on the next run.
    SplitMix64 random(0x5EED0000u + static_cast<unsigned>(kind));
    for (int i = 0; i < count; ++i) {
        Task t;
        t.kind = kind;
        t.from = GivenSystem(kind);
        t.to = AskedSystem(kind);
        // pose fills in the remaining fields and may replace the asked system: a period's target
        // varies between draws, although each task starts from the same AskedSystem.
        KindRow(kind).pose(t, random, Points, AllBases);
        tasks.push_back(t);
    }
    return tasks;
}

// d & (d − 1) clears the lowest set bit, so 0 is left when there was just one: 8 & 7 = 0, but 6 &
// 5 = 4. Without the check d > 0, zero would pass as well.
bool isPowerOfTwo(std::int64_t d) { return d > 0 && (d & (d - 1)) == 0; }

TEST(PointTasks, PosedTasksAreExactShortAndFair) {
    for (const TaskKindRow &row : TaskKinds()) {
        if (!IsPointKind(row.kind)) {
            continue;
        }
        SCOPED_TRACE(row.id);
        // Both limits are the same level, so the table confines these kinds to level 9.
        EXPECT_EQ(row.lowestLevel, Points);
        EXPECT_EQ(row.highestLevel, Points);
        for (const Task &t : posed(row.kind, 3000)) {
            SCOPED_TRACE(testing::Message() << t.zahl << "/" << t.second << " places "
                                            << int(t.places) << " width " << int(t.width));
            // Copied into a string because the view refers to the text Solution returned, which is
            // gone after this statement.
            const std::string solution(Solution(t).view());
            ASSERT_FALSE(solution.empty());
            EXPECT_LE(int(solution.size()), LongestPointAnswer(t.to));
            EXPECT_EQ(JudgeAnswer(solution, t).verdict, AnswerVerdict::Right);
            // The decimal comma is read as the point.
            std::string comma = solution;
            // Periods and bit patterns have no point, so for them this changes nothing and the
            // same text is judged again.
            std::replace(comma.begin(), comma.end(), '.', ',');
            EXPECT_EQ(JudgeAnswer(comma, t).verdict, AnswerVerdict::Right);
            const Rational value = PointValue(t);
            EXPECT_NE(value.num, 0);
            const FirstStep step = FirstStepOf(t);
            EXPECT_EQ(step.method, row.method);
            switch (row.kind) {
            case TaskKind::DecimalToBinaryFraction:
            case TaskKind::BinaryFractionToDecimal:
                // Ends exactly at its places, the last of them 1, after 2 to 6; the first step
                // is one place of several.
                EXPECT_GE(t.places, 2);
                EXPECT_LE(t.places, 6);
                // An even number would end in a zero place: 44 with three places is 101,100, for
                // which one place is enough.
                EXPECT_EQ(t.zahl & 1, 1);
                // Shifting out the places leaves the part before the point, at most four bits; 45
                // >> 3 is 5.
                EXPECT_LE(t.zahl >> t.places, 15);
                EXPECT_TRUE(isPowerOfTwo(value.den));
                if (step.kind == FirstStepKind::MultiplicationLine) {
                    // A rest of 0 would mean that the first line had already found the whole
                    // fraction, as 1/2 · 2 = 1 + 0 does.
                    EXPECT_NE(step.point.next, 0);
                }
                break;
            case TaskKind::FractionPeriod: {
                EXPECT_EQ(std::gcd(t.zahl, t.second), 1);
                EXPECT_LT(t.zahl, t.second);
                const Expansion e = PeriodExpansion(t);
                // A terminating fraction would have no period to ask for.
                EXPECT_GE(e.period, 1u);
                EXPECT_LE(e.preperiod, 3u);
                // With one line in all, the first step would be the whole answer. 1/3 in base 4 is
                // 0,(1): its first line, 4/3 = 1 rest 1, already closes the period.
                EXPECT_GE(e.preperiod + e.period, 2u);
                // The first line's new fraction is not yet the one that closes the period.
                EXPECT_EQ(step.point.digit, e.lines[0].digit);
                EXPECT_TRUE(t.to == NumberSystem::Binary || t.to == NumberSystem::Hexadecimal ||
                            (t.to == NumberSystem::BaseN && t.basis >= 3 && t.basis <= 9));
                break;
            }
            case TaskKind::FixedToDecimal:
            case TaskKind::DecimalToFixed:
                EXPECT_TRUE(t.width == 8 || t.width == 16);
                EXPECT_GT(t.zahl, 0);
                // Negative numbers too are held as unsigned bits, so the pattern stays below 2 to
                // the power of the width.
                EXPECT_LT(t.zahl, 1 << t.width);
                EXPECT_GE(t.places, 2);
                // The mask keeps the bits after the point. For 0xB6 with four places they are
                // 0110; were they all 0, the point would play no part.
                EXPECT_NE(t.zahl & ((1 << t.places) - 1), 0) << "a whole number";
                // The integer shown by the first step must differ from the answer, as −74 differs
                // from −4,625.
                EXPECT_NE(WholeRational(step.point.integer), value);
                break;
            case TaskKind::FloatToDecimal:
            case TaskKind::DecimalToFloat: {
                const FloatReading r = ReadFloat(t.zahl, FloatFormatOf(t));
                // Subnormal numbers come up for reading a pattern, not for writing one. Zero,
                // infinities and NaN are not posed in either direction.
                EXPECT_TRUE(r.kind == FloatClass::Normal || (r.kind == FloatClass::Subnormal &&
                                                             row.kind == TaskKind::FloatToDecimal));
                EXPECT_EQ(t.width, FormatOf(FloatFormatOf(t)).bits);
                break;
            }
            case TaskKind::NormaliseMantissa: {
                const FloatReading r = ReadFloat(t.zahl, FloatFormatOf(t));
                EXPECT_EQ(r.kind, FloatClass::NotNormalised);
                EXPECT_TRUE(r.normalisable);
                // Normalising changes the pattern but not the value: 0x163 and 0x581 both read as
                // 1,375.
                EXPECT_EQ(ReadFloat(r.normalisedPattern, FloatFormatOf(t)).value, r.value);
                EXPECT_GE(step.point.shift, 1);
                EXPECT_LE(step.point.shift, 3);
                break;
            }
            default:
                // A new kind with a point lands here until it has a case with checks of its own.
                ADD_FAILURE() << "a kind without a point";
            }
        }
    }
}

// Every float format posed, every sign and both ways come up; fixed point at both widths and
// signs; the period in every system.
TEST(PointTasks, GeneratorsReachEveryShape) {
    std::set<int> formats;
    for (const Task &t : posed(TaskKind::FloatToDecimal, 300)) {
        // Twice the format plus the sign bit gives each combination its own number, so six numbers
        // mean three formats with both signs.
        formats.insert(int(t.format) * 2 + ((t.zahl >> (t.width - 1)) & 1));
    }
    EXPECT_EQ(formats.size(), 6u);
    std::set<int> fixedShapes;
    for (const Task &t : posed(TaskKind::FixedToDecimal, 300)) {
        // The widths are 8 and 16, so the factor 100 keeps format and width apart; two formats at
        // two widths give four numbers.
        fixedShapes.insert(int(t.format) * 100 + t.width);
    }
    EXPECT_EQ(fixedShapes.size(), 4u);
    std::set<int> systems;
    for (const Task &t : posed(TaskKind::FractionPeriod, 300)) {
        systems.insert(int(t.to));
    }
    EXPECT_EQ(systems.size(), 3u);
    std::set<int> exams;
    for (const Task &t : posed(TaskKind::NormaliseMantissa, 300)) {
        exams.insert(int(t.format) * 2 + ((t.zahl >> (t.width - 1)) & 1));
    }
    EXPECT_EQ(exams.size(), 4u);
}

// A sitting at the level of numbers with a point poses only its kinds, each of them, and stays
// there after a round of ten right at the first try.
TEST(PointTasks, SittingAtTheirLevel) {
    // The 200 tasks below are twenty full rounds, each answered right at once, so the level has
    // twenty occasions to rise and must not.
    PracticeSitting sitting(20270103, Points, AllBases);
    std::set<TaskKind> kinds;
    for (int i = 0; i < 200; ++i) {
        const Task &t = sitting.task();
        ASSERT_TRUE(IsPointKind(t.kind)) << int(t.kind);
        kinds.insert(t.kind);
        const AnswerOutcome outcome = sitting.answer(Solution(t).view());
        ASSERT_EQ(outcome.judgement.verdict, AnswerVerdict::Right);
        EXPECT_FALSE(outcome.finish.levelRose);
        EXPECT_EQ(outcome.finish.level, Points);
        ASSERT_TRUE(sitting.next());
    }
    EXPECT_EQ(kinds.size(), 8u);
    // A wrong point is a try; a form not asked for is not.
    while (sitting.task().kind != TaskKind::BinaryFractionToDecimal) {
        // Three stages of help finish a task without an answer; before that next() would not move
        // on.
        sitting.hint();
        sitting.hint();
        sitting.hint();
        sitting.next();
    }
    std::string shifted(Solution(sitting.task()).view());
    // Turns a solution such as 5.625 into 5625: the digits are right and the point is gone. A dot
    // is there to be found because these tasks have at least two places, the last of them 1;
    // without one, erase would throw.
    shifted.erase(shifted.find('.'), 1);
    EXPECT_TRUE(sitting.answer(shifted).countedAsTry);
    // Wrong tries are counted for the current task, so the tasks passed over by help add nothing.
    EXPECT_EQ(sitting.wrongTries(), 1);
}

} // namespace
} // namespace engine
