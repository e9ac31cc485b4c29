// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice: the tasks a seed poses (the same on every run, every kind and level, never outside
// the level's numbers or the chosen bases), the check of a typed answer (every written form of
// the right one, and near misses naming their first wrong digit or the digits too many), the
// way each task is worked, its first step of help, and the rise of the level.

#include "engine/code_tasks.h"
#include "engine/column_tasks.h"
#include "engine/levels.h"
#include "engine/number_texts.h"
#include "engine/practice.h"
#include "engine/sign_codes.h"
#include "engine/signed_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// All tasks come from one generator in drawing order, so the task at place i depends on the i
// draws before it. Two lists can therefore be compared place by place, and a longer sitting begins
// with the tasks of a shorter one from the same seed, level and bases.
std::vector<Task> sitting(std::uint64_t seed, int level, BaseSet bases, int count) {
    TaskGenerator generator(seed, level, bases);
    std::vector<Task> tasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(generator.next());
    }
    return tasks;
}

// Leaves out width, which the signed tests compare on their own. A new Task field that the seed
// decides has to be added here, or the replay tests will not notice when it differs.
bool same(const Task &a, const Task &b) {
    return a.kind == b.kind && a.zahl == b.zahl && a.basis == b.basis && a.from == b.from &&
           a.to == b.to;
}

TEST(Practice, SplitMixGivesItsKnownNumbers) {
    // The published first outputs of splitmix64 from seed 1234567: a sitting replays on every
    // machine only while these hold.
    SplitMix64 random(1234567);
    // The three calls are consecutive outputs of one generator, so their order is part of the
    // check. The ull suffix is needed for the third number, which is larger than a signed 64-bit
    // integer can hold.
    EXPECT_EQ(random.next(), 6457827717110365317ull);
    EXPECT_EQ(random.next(), 3203168211198807973ull);
    EXPECT_EQ(random.next(), 9817491932198370423ull);
}

TEST(Practice, SameSeedSameTasks) {
    for (const int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        const std::vector<Task> first = sitting(7, level, AllBases, 200);
        const std::vector<Task> again = sitting(7, level, AllBases, 200);
        const std::vector<Task> other = sitting(8, level, AllBases, 200);
        // Counts the places where seeds 7 and 8 disagree. Single matches by chance are allowed,
        // most likely at level 1 with its 15 numbers, so the test asks for more than 150 of 200
        // and not for all of them.
        int differing = 0;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(same(first[i], again[i])) << "task " << i;
            differing += same(first[i], other[i]) ? 0 : 1;
        }
        EXPECT_GT(differing, 150) << "another seed poses other tasks";
    }
}

TEST(Practice, EveryKindAndLevelWithinRangeAndBases) {
    struct Case {
        const char *name;
        BaseSet bases;
        // Compared as a whole set after the sitting, so a base that is allowed but not drawn fails
        // just like one that is drawn but not allowed.
        std::set<unsigned> allowedBases;
        bool groupingWithBinary; // base N to and from binary can be posed
    };
    // Base N goes to and from binary only by whole groups of bits, which needs a power of two: 4
    // (two bits) or 8 (three bits). Base 7 alone and the empty set, which falls back to 7,
    // therefore lose two kinds, while the set of 4 and 5 keeps them because of the 4.
    const Case cases[] = {
        {"all bases", AllBases, {3, 4, 5, 6, 7, 8, 9}, true},
        {"base 7 only", OnlyBase(7), {7}, false},
        {"base 8 only", OnlyBase(8), {8}, true},
        {"base 4 and 5", static_cast<BaseSet>(OnlyBase(4) | OnlyBase(5)), {4, 5}, true},
        {"empty set: the start base", 0, {7}, false},
    };
    for (const Case &c : cases) {
        for (int level = MinLevel; level <= MaxLevel; ++level) {
            SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level));
            std::set<TaskKind> kinds;
            std::set<unsigned> bases;
            // Both start at the far end, lowest at the top and highest at 0, so that the first
            // task replaces them and they then close in on the numbers really drawn.
            std::int32_t lowest = MaxZahl;
            std::int32_t highest = 0;
            for (const Task &task : sitting(20261214, level, c.bases, 3000)) {
                kinds.insert(task.kind);
                // ASSERT leaves the test at the first bad task; with EXPECT one faulty range could
                // report thousands of failures, as each sitting has 3000 tasks.
                ASSERT_GE(task.zahl, LevelLowest(level));
                ASSERT_LE(task.zahl, LevelHighest(level));
                lowest = std::min(lowest, task.zahl);
                highest = std::max(highest, task.zahl);
                ASSERT_NE(task.from, task.to);
                ASSERT_EQ(task.from, GivenSystem(task.kind));
                ASSERT_EQ(task.to, AskedSystem(task.kind));
                // The basis has a meaning only when one side of the task is base N. In the other
                // tasks it has to be 0, so that equal tasks also compare equal in same().
                const bool baseN =
                    task.from == NumberSystem::BaseN || task.to == NumberSystem::BaseN;
                if (baseN) {
                    ASSERT_TRUE(c.allowedBases.count(task.basis)) << int(task.basis);
                    bases.insert(task.basis);
                } else {
                    ASSERT_EQ(task.basis, 0);
                }
                // Stricter than the allowed set: with bases 4 and 5 chosen, 5 may appear in
                // decimal tasks but not in these two kinds, because a base 5 digit is no whole
                // number of bits.
                if (task.kind == TaskKind::BaseNToBinary || task.kind == TaskKind::BinaryToBaseN) {
                    ASSERT_TRUE(task.basis == 4 || task.basis == 8) << int(task.basis);
                }
            }
            // The two kinds taken off are BaseNToBinary and BinaryToBaseN. Over 3000 tasks each
            // remaining kind has to turn up at least once.
            EXPECT_EQ(kinds.size(), c.groupingWithBinary ? TaskKindCount : TaskKindCount - 2);
            EXPECT_EQ(bases, c.allowedBases);
            // The draws reach both ends of the level's range (nearly, for the largest ranges).
            const std::int32_t span = LevelHighest(level) - LevelLowest(level);
            // The division drops the fraction, so small ranges get no slack. Level 1 spans 15 - 1
            // = 14 and 14 / 100 is 0, so both 1 and 15 must be drawn; level 2 spans 255 - 16 = 239
            // and may miss each end by 2.
            EXPECT_LE(lowest - LevelLowest(level), span / 100);
            EXPECT_LE(LevelHighest(level) - highest, span / 100);
        }
    }
}

TEST(Practice, Levels) {
    const std::int32_t highest[] = {15, 255, 4095, 65535, MaxZahl};
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LevelHighest(level), highest[level - 1]);
        EXPECT_EQ(LevelLowest(level), level == 1 ? 1 : highest[level - 2] + 1);
    }
    // Out of range: the nearest level.
    EXPECT_EQ(LevelHighest(0), 15);
    EXPECT_EQ(LevelHighest(99), MaxZahl);
    EXPECT_EQ(TaskGenerator(1, -3, AllBases).level(), 1);
    EXPECT_EQ(TaskGenerator(1, 6, AllBases).level(), SignedLevel8);
    EXPECT_EQ(TaskGenerator(1, 99, AllBases).level(), MaxAnyLevel());

    struct Round {
        int level;
        int firstTries;
        int after;
    };
    // The levels of the ranges rise no further than 5; the signed levels from 6 to 7.
    for (const Round r :
         {Round{1, 8, 2}, Round{1, 10, 2}, Round{1, 7, 1}, Round{4, 9, 5}, Round{5, 10, 5},
          Round{3, 0, 3}, Round{6, 8, 7}, Round{6, 7, 6}, Round{7, 10, 7}}) {
        SCOPED_TRACE(std::to_string(r.level) + " with " + std::to_string(r.firstTries));
        EXPECT_EQ(LevelAfterRound(r.level, r.firstTries), r.after);
    }
}

// Tasks of levels 1 .. 5 as a seed posed them before the signed levels came: old seeds replay.
TEST(Practice, EarlierSeedsPoseTheirTasksUnchanged) {
    // The kind is kept as a plain number, not as an enumerator, so that reordering TaskKind fails
    // here too: the seed draws a number, and renumbering would turn old tasks into others.
    struct Known {
        int kind;
        std::int32_t zahl;
        int basis;
    };
    // Kinds and bases are the same six in all five rows, with base 7 in fourth place; only zahl
    // changes with the level. A draw added, dropped or moved inside next() shifts what follows it
    // and breaks these rows.
    const struct {
        int level;
        Known tasks[6];
    } cases[] = {
        {1, {{1, 3, 0}, {4, 2, 0}, {2, 1, 0}, {3, 12, 7}, {2, 14, 0}, {6, 6, 0}}},
        {2, {{1, 168, 0}, {4, 197, 0}, {2, 16, 0}, {3, 87, 7}, {2, 119, 0}, {6, 231, 0}}},
        {3, {{1, 2568, 0}, {4, 917, 0}, {2, 2416, 0}, {3, 3927, 7}, {2, 1319, 0}, {6, 951, 0}}},
        {4,
         {{1, 10248, 0},
          {4, 39317, 0},
          {2, 60016, 0},
          {3, 30807, 7},
          {2, 20519, 0},
          {6, 23991, 0}}},
        {5,
         {{1, 13649928, 0},
          {4, 7965077, 0},
          {2, 4483696, 0},
          {3, 460887, 7},
          {2, 11325479, 0},
          {6, 5983671, 0}}},
    };
    for (const auto &c : cases) {
        // One generator serves the whole row, since each task starts from the state the task
        // before it left behind.
        TaskGenerator generator(20261215, c.level, AllBases);
        for (const Known &known : c.tasks) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << known.zahl);
            const Task t = generator.next();
            EXPECT_EQ(static_cast<int>(t.kind), known.kind);
            EXPECT_EQ(t.zahl, known.zahl);
            EXPECT_EQ(t.basis, known.basis);
            // Width 0 marks a task without a sign; only the signed levels set 8 or 16.
            EXPECT_EQ(t.width, 0);
        }
    }
}

// The signed levels: the kinds of all three codes, values of the level's width beyond the level
// below, one in about four of them not negative, the pattern as the number, replayed from the seed.
TEST(Practice, SignedLevelsPoseTwosComplementTasks) {
    for (const int level : {SignedLevel8, SignedLevel16}) {
        SCOPED_TRACE(level);
        const int bits = level == SignedLevel8 ? 8 : 16;
        // The negative values, and those that are not: each range's ends.
        const std::int32_t lowestValue = level == SignedLevel8 ? -128 : -32768;
        const std::int32_t highestNegative = level == SignedLevel8 ? -1 : -129;
        const std::int32_t lowestPositive = level == SignedLevel8 ? 1 : 128;
        const std::int32_t highestValue = level == SignedLevel8 ? 127 : 32767;
        std::set<TaskKind> kinds;
        std::int32_t lowest = 0;
        std::int32_t highest = 0;
        std::int32_t nearestNegative = lowestValue;
        std::int32_t nearestPositive = highestValue;
        int positive = 0;
        const std::vector<Task> tasks = sitting(99, level, OnlyBase(7), 2000);
        const std::vector<Task> again = sitting(99, level, AllBases, 2000);
        int codeTasks = 0;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const Task &t = tasks[i];
            ASSERT_TRUE(IsSignedKind(t.kind));
            ASSERT_EQ(t.width, bits);
            ASSERT_EQ(t.basis, 0);
            ASSERT_EQ(t.from, GivenSystem(t.kind));
            ASSERT_EQ(t.to, AskedSystem(t.kind));
            ASSERT_TRUE(same(t, again[i]) && t.width == again[i].width) << "task " << i;
            kinds.insert(t.kind);
            // The arithmetic unit's kinds pose two patterns (alu_tasks_test).
            if (t.kind == TaskKind::FlagsOfOperation || t.kind == TaskKind::ReadingsOfResult) {
                continue;
            }
            ++codeTasks;
            ASSERT_GE(t.zahl, 0);
            ASSERT_LT(t.zahl, 1 << bits);
            const std::int32_t value = SignedValueOf(t);
            ASSERT_GE(value, lowestValue);
            ASSERT_LE(value, highestValue);
            ASSERT_TRUE(value <= highestNegative || value >= lowestPositive) << value;
            ASSERT_EQ(EncodeCode(value < 0 ? -value : value, value < 0, CodeOfTask(t),
                                 static_cast<SignedWidth>(bits))
                          .pattern,
                      t.zahl);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            if (value < 0) {
                nearestNegative = std::max(nearestNegative, value);
            } else {
                nearestPositive = std::min(nearestPositive, value);
                ++positive;
            }
        }
        // Each of the three codes, both ways; the readings, and at 8 bits the flags.
        EXPECT_EQ(kinds.size(), level == SignedLevel8 ? 8u : 7u);
        // Some 1'500 tasks: three standard deviations of a share of 1/4 are about 0.035.
        EXPECT_NEAR(double(positive) / codeTasks, 1.0 / PositiveSignedOneIn, 0.035);
        const std::int32_t span = highestValue - lowestValue;
        EXPECT_LE(lowest - lowestValue, span / 100);
        EXPECT_LE(highestValue - highest, span / 100);
        EXPECT_LE(highestNegative - nearestNegative, span / 100);
        EXPECT_LE(nearestPositive - lowestPositive, span / 100);
    }
    EXPECT_EQ(LevelWidth(SignedLevel8), 8);
    EXPECT_EQ(LevelWidth(SignedLevel16), 16);
    EXPECT_EQ(LevelWidth(MaxLevel), 0);
}

Task signedTask(TaskKind kind, std::int32_t value, int bits) {
    Task t;
    t.kind = kind;
    t.from = GivenSystem(kind);
    t.to = AskedSystem(kind);
    t.width = static_cast<std::uint8_t>(bits);
    t.zahl = EncodeCode(value < 0 ? -value : value, value < 0, CodeOfTask(t),
                        static_cast<SignedWidth>(bits))
                 .pattern;
    return t;
}

struct SignedAnswer {
    TaskKind kind;
    std::int32_t value;
    int bits;
    // A view is enough because each row is given a string literal, which lives as long as the
    // program.
    std::string_view typed;
    AnswerVerdict verdict;
    int digit; // WrongDigit, MissingDigits, ExtraDigits: the place named
};

TEST(Practice, SignedAnswers) {
    using enum TaskKind;
    using enum AnswerVerdict;
    const SignedAnswer cases[] = {
        // The signed decimal: every minus an entry takes, blanks, group marks.
        {BinaryToSigned, -37, 8, "-37", Right, 0},
        {BinaryToSigned, -37, 8,
         "\xE2\x88\x92"
         "37",
         Right, 0},
        {BinaryToSigned, -37, 8, "- 37", Right, 0},
        {BinaryToSigned, -37, 8, " \xE2\x80\x93 37 ", Right, 0},
        {BinaryToSigned, -32768, 16, "-32'768", Right, 0},
        {BinaryToSigned, -32768, 16, "-32.768", Right, 0},
        {BinaryToSigned, -1, 8, "-01", Right, 0},
        // The sign wrong with the digits right; wrong digits are named first.
        {BinaryToSigned, -37, 8, "37", WrongSign, 0},
        {BinaryToSigned, -37, 8, "-38", WrongDigit, 2},
        {BinaryToSigned, -37, 8, "38", WrongDigit, 2},
        {BinaryToSigned, -37, 8, "-219", WrongDigit, 1},
        {BinaryToSigned, -37, 8, "219", WrongDigit, 1},
        {BinaryToSigned, -37, 8, "-3", MissingDigits, 2},
        {BinaryToSigned, -37, 8, "-370", ExtraDigits, 3},
        // No number, or one of another system.
        {BinaryToSigned, -37, 8, "-", Unreadable, 0},
        {BinaryToSigned, -37, 8, "--37", Unreadable, 0},
        {BinaryToSigned, -37, 8, "+37", Unreadable, 0},
        {BinaryToSigned, -37, 8, "-0x25", OtherSystem, 0},
        // The pattern: all W bits, as the row writes them or not.
        {SignedToBinary, -37, 8, "11011011", Right, 0},
        {SignedToBinary, -37, 8, "1101'1011", Right, 0},
        {SignedToBinary, -37, 8, "0b1101 1011", Right, 0},
        {SignedToBinary, -128, 8, "10000000", Right, 0},
        {SignedToBinary, -129, 16, "1111'1111'0111'1111", Right, 0},
        {SignedToBinary, -37, 8, "11011010", WrongDigit, 8}, // one not added
        // Every bit of the width counts, the leading zeros and the sign bit too.
        {SignedToBinary, -37, 8, "00100101", WrongDigit, 1}, // 37 itself
        {SignedToBinary, -8, 8, "01111000", WrongDigit, 1},
        {SignedToBinary, -8, 8, "00001000", WrongDigit, 1},
        {SignedToBinary, -8, 8, "0b0111'1000", WrongDigit, 1},
        {SignedToBinary, -8, 8, "1111'1001", WrongDigit, 8},
        {SignedToBinary, -1, 16, "1111'1111'0111'1111", WrongDigit, 9},
        // A wrong count is named before any digit.
        {SignedToBinary, -8, 8, "1111000", MissingDigits, 8},
        {SignedToBinary, -37, 8, "1011011", MissingDigits, 8}, // the sign bit dropped
        {SignedToBinary, -37, 8, "1101101", MissingDigits, 8},
        {SignedToBinary, -37, 8, "0b1101", MissingDigits, 5},
        {SignedToBinary, -8, 8, "011111000", ExtraDigits, 9},
        {SignedToBinary, -37, 8, "1111111111011011", ExtraDigits, 9}, // 16 bits for 8
        {SignedToBinary, -37, 8, "-100101", Unreadable, 0},
        {SignedToBinary, -37, 8, "0xDB", OtherSystem, 0},
        // Sign and magnitude: the sign bit over m's seven bits.
        {SignedToSignMagnitude, -37, 8, "1010'0101", Right, 0},
        {SignedToSignMagnitude, -300, 16, "1000'0001'0010'1100", Right, 0},
        {SignedToSignMagnitude, 37, 8, "00100101", Right, 0},
        {SignedToSignMagnitude, -37, 8, "11011011", WrongDigit, 2},   // two's complement
        {SignedToSignMagnitude, -37, 8, "0100101", MissingDigits, 8}, // m without the sign bit
        {SignMagnitudeToSigned, -37, 8, "-37", Right, 0},
        {SignMagnitudeToSigned, -37, 8, "37", WrongSign, 0},
        {SignMagnitudeToSigned, -37, 8, "-165", WrongDigit, 1}, // the pattern read unsigned
        {SignMagnitudeToSigned, -32767, 16, "-32'767", Right, 0},
        // One's complement: m inverted, no one added.
        {SignedToOnesComplement, -37, 8, "1101'1010", Right, 0},
        {SignedToOnesComplement, -127, 8, "10000000", Right, 0},
        {SignedToOnesComplement, -37, 8, "11011011", WrongDigit, 8}, // two's complement
        {OnesComplementToSigned, -37, 8, "-37", Right, 0},
        {OnesComplementToSigned, -37, 8, "-38", WrongDigit, 2}, // read as two's complement
        {OnesComplementToSigned, 300, 16, "300", Right, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " in " << c.bits << " bits: \"" << c.typed << "\"");
        const Task t = signedTask(c.kind, c.value, c.bits);
        const AnswerJudgement j = JudgeAnswer(c.typed, t);
        EXPECT_EQ(j.verdict, c.verdict);
        if (c.verdict == WrongDigit || c.verdict == MissingDigits || c.verdict == ExtraDigits) {
            EXPECT_EQ(j.digit, c.digit);
        }
        if (c.verdict == Unreadable) {
            EXPECT_FALSE(j.parse.ok());
            EXPECT_LE(j.parse.position, c.typed.size());
        }
        // The solution is right, and reads back as the task's value.
        EXPECT_EQ(JudgeAnswer(Solution(t).view(), t).verdict, Right);
    }
    EXPECT_EQ(Solution(signedTask(BinaryToSigned, -37, 8)).view(), "-37");
    EXPECT_EQ(Solution(signedTask(SignedToBinary, -37, 8)).view(), "11011011");
    EXPECT_EQ(Solution(signedTask(SignedToBinary, -129, 16)).view(), "1111111101111111");
    EXPECT_EQ(Solution(signedTask(SignedToSignMagnitude, -37, 8)).view(), "10100101");
    EXPECT_EQ(Solution(signedTask(SignedToOnesComplement, -37, 8)).view(), "11011010");
    EXPECT_EQ(Solution(signedTask(SignMagnitudeToSigned, -127, 8)).view(), "-127");
    EXPECT_EQ(Solution(signedTask(OnesComplementToSigned, -32767, 16)).view(), "-32767");
}

// A pattern's bits all count: the judgement says where the fault is and how many digits are
// off, and marks the place in the text.
TEST(Practice, PatternJudgementNamesPlaceAndCount) {
    using enum AnswerVerdict;
    const Task t = signedTask(TaskKind::SignedToBinary, -8, 8); // 11111000
    const struct {
        std::string_view typed;
        AnswerVerdict verdict;
        int digit;
        int count; // MissingDigits: missing; ExtraDigits: extra
        std::size_t position;
    } cases[] = {
        {"01111000", WrongDigit, 1, 0, 0},
        {" 0b0111'1000", WrongDigit, 1, 0, 3},
        {"1111'1010", WrongDigit, 7, 0, 7},
        {"1111000", MissingDigits, 8, 1, 7},
        {"111", MissingDigits, 4, 5, 3},
        {"0b", Unreadable, 0, 0, 0},
        {"111110000", ExtraDigits, 9, 1, 8},        // the answer, then a digit too many
        {"0001111'1000", ExtraDigits, 9, 3, 0},     // the answer after digits too many
        {"0b1_1111_0000_1", ExtraDigits, 9, 2, 12}, // neither: after the width
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement j = JudgeAnswer(c.typed, t);
        EXPECT_EQ(j.verdict, c.verdict);
        if (c.verdict == Unreadable) {
            continue;
        }
        EXPECT_EQ(j.digit, c.digit);
        EXPECT_EQ(j.position, c.position);
        EXPECT_EQ(c.verdict == MissingDigits ? j.missing : j.extra, c.count);
    }
}

// Every 8-bit pattern, every bit flipped and every bit left out: a flip is named at its own
// place, and a pattern a bit short is one digit missing, never a wrong digit.
TEST(Practice, PatternFaultsAtEveryBit) {
    for (int value = -128; value <= -1; ++value) {
        const Task t = signedTask(TaskKind::SignedToBinary, value, 8);
        const std::string bits = std::string(Solution(t).view());
        ASSERT_EQ(bits.size(), 8u);
        for (std::size_t place = 0; place < 8; ++place) {
            SCOPED_TRACE(testing::Message() << bits << " at " << place);
            std::string flipped = bits;
            flipped[place] = flipped[place] == '0' ? '1' : '0';
            const AnswerJudgement wrong = JudgeAnswer(flipped, t);
            EXPECT_EQ(wrong.verdict, AnswerVerdict::WrongDigit);
            EXPECT_EQ(wrong.digit, place + 1);
            EXPECT_EQ(wrong.position, place);
            std::string shorter = bits;
            shorter.erase(place, 1);
            const AnswerJudgement missing = JudgeAnswer(shorter, t);
            EXPECT_EQ(missing.verdict, AnswerVerdict::MissingDigits);
            EXPECT_EQ(missing.missing, 1);
        }
    }
}

TEST(Practice, SignedFirstSteps) {
    using enum TaskKind;
    const struct {
        TaskKind kind;
        std::int32_t value;
        int bits;
        FirstStepKind step;
        std::int32_t shown; // the magnitude, or the pattern inverted
    } cases[] = {
        {SignedToBinary, -37, 8, FirstStepKind::Magnitude, 37},
        {SignedToBinary, -127, 8, FirstStepKind::Magnitude, 127},
        {SignedToBinary, -128, 8, FirstStepKind::Inverted, 0b0111'1111},
        {SignedToBinary, -32768, 16, FirstStepKind::Inverted, 0x7FFF},
        {SignedToBinary, -300, 16, FirstStepKind::Magnitude, 300},
        {BinaryToSigned, -37, 8, FirstStepKind::SignBit, 0b0010'0100},
        {BinaryToSigned, -1, 8, FirstStepKind::SignBit, 0},
        {BinaryToSigned, -32768, 16, FirstStepKind::SignBit, 0x7FFF},
        // Not negative: the number's own digits, filled to the width; back, the sign bit 0.
        {SignedToBinary, 37, 8, FirstStepKind::NotNegative, 37},
        {SignedToBinary, 127, 8, FirstStepKind::NotNegative, 127},
        {SignedToBinary, 300, 16, FirstStepKind::NotNegative, 300},
        {BinaryToSigned, 37, 8, FirstStepKind::SignBitZero, 0},
        {BinaryToSigned, 32767, 16, FirstStepKind::SignBitZero, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.bits << " bits");
        const Task t = signedTask(c.kind, c.value, c.bits);
        const TaskWay way = WayOf(t);
        EXPECT_EQ(way.method, TaskMethod::TwosComplement);
        EXPECT_EQ(way.row, NumberSystem::Binary);
        const FirstStep step = FirstStepOf(t);
        EXPECT_EQ(step.kind, c.step);
        EXPECT_EQ(step.method, TaskMethod::TwosComplement);
        EXPECT_EQ(step.width, c.bits);
        const bool magnitude =
            c.step == FirstStepKind::Magnitude || c.step == FirstStepKind::NotNegative;
        EXPECT_EQ(magnitude ? step.magnitude : step.inverted, c.shown);
        if (c.kind == SignedToBinary) {
            EXPECT_EQ(step.magnitude, c.value < 0 ? -c.value : c.value);
        }
    }
}

// Sign and magnitude, and one's complement: their first steps and methods, never the answer
// (one's complement's m inverted is its pattern, so m comes first even for −127).
TEST(Practice, OtherCodesFirstSteps) {
    using enum TaskKind;
    using enum FirstStepKind;
    const struct {
        TaskKind kind;
        std::int32_t value;
        int bits;
        FirstStepKind step;
        int width;
        std::int32_t shown; // the magnitude, or the pattern inverted
        TaskMethod method;
    } cases[] = {
        {SignedToSignMagnitude, -37, 8, Magnitude, 7, 37, TaskMethod::SignMagnitude},
        {SignedToSignMagnitude, 37, 8, NotNegative, 8, 37, TaskMethod::SignMagnitude},
        {SignMagnitudeToSigned, -37, 8, SignBitMagnitude, 7, 37, TaskMethod::SignMagnitude},
        {SignMagnitudeToSigned, -32767, 16, SignBitMagnitude, 15, 32767, TaskMethod::SignMagnitude},
        {SignMagnitudeToSigned, 37, 8, SignBitZero, 8, 0, TaskMethod::SignMagnitude},
        {SignedToOnesComplement, -37, 8, Magnitude, 8, 37, TaskMethod::OnesComplement},
        {SignedToOnesComplement, -127, 8, Magnitude, 8, 127, TaskMethod::OnesComplement},
        {OnesComplementToSigned, -37, 8, SignBit, 8, 37, TaskMethod::OnesComplement},
        {OnesComplementToSigned, 300, 16, SignBitZero, 16, 0, TaskMethod::OnesComplement},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << ": " << c.value << " in " << c.bits);
        const Task t = signedTask(c.kind, c.value, c.bits);
        EXPECT_EQ(SignedValueOf(t), c.value);
        EXPECT_EQ(WayOf(t).method, c.method);
        EXPECT_EQ(WayOf(t).row, NumberSystem::Binary);
        const FirstStep step = FirstStepOf(t);
        EXPECT_EQ(step.kind, c.step);
        EXPECT_EQ(step.method, c.method);
        EXPECT_EQ(step.width, c.width);
        EXPECT_EQ(c.step == SignBit ? step.inverted : step.magnitude, c.shown);
    }
}

// Builds an unsigned task, with from and to derived from the kind so that they cannot contradict
// it. A kind with base N needs a basis from the caller; the default 0 suits only the other kinds.
Task task(TaskKind kind, std::int32_t zahl, std::uint8_t basis = 0) {
    Task t;
    t.kind = kind;
    t.zahl = zahl;
    t.basis = basis;
    t.from = GivenSystem(kind);
    t.to = AskedSystem(kind);
    return t;
}

TEST(Practice, EveryWrittenFormOfTheRightAnswerIsRight) {
    struct Case {
        Task task;
        const char *typed;
    };
    const Task toBinary = task(TaskKind::DecimalToBinary, 213);
    const Task toHex = task(TaskKind::DecimalToHexadecimal, 213);
    const Task toDecimal = task(TaskKind::HexadecimalToDecimal, 1000000);
    const Task toBase8 = task(TaskKind::BinaryToBaseN, 213, 8);
    // No level poses 0, yet it is the edge case of dropping leading zeros: 00'00'00 consists of
    // nothing else and must still read as 0, not as an empty number.
    const Task zero = task(TaskKind::DecimalToHexadecimal, 0);
    // 213 is 11010101 in binary, D5 in hexadecimal and 325 in base 8 (3 * 64 + 2 * 8 + 5). The
    // rows vary the group marks, prefixes and suffixes, letter case, leading zeros and surrounding
    // blanks around these digits.
    const Case cases[] = {
        {toBinary, "11010101"},
        {toBinary, "0000'0000'0000'0000'1101'0101 "}, // the row's text
        {toBinary, "1101'0101"},
        {toBinary, "1101 0101"},
        {toBinary, "1101_0101"},
        {toBinary, "0b11010101"},
        {toBinary, "0B1101'0101"},
        {toBinary, "  011010101\n"},
        {toHex, "D5"},
        {toHex, "d5"},
        {toHex, "00'00'D5  "}, // the row's text
        {toHex, "0xd5"},
        {toHex, "#D5"},
        {toHex, "d5h"},
        {toHex, "00D5"},
        {toDecimal, "1000000"},
        {toDecimal, "01'000'000 "}, // the row's text
        {toDecimal, "1.000.000"},
        {toDecimal, "1 000 000"},
        {toDecimal, "1\u00a0000\u00a0000"},
        {toBase8, "325"},
        {toBase8, "0325 "},
        {zero, "0"},
        {zero, "00'00'00  "},
        {zero, "#0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(JudgeAnswer(c.typed, c.task).verdict, AnswerVerdict::Right);
    }
    // Each row's own text of every task kind, as the window writes it.
    for (const Task &t : sitting(99, 5, AllBases, 500)) {
        // Tasks without base N carry basis 0, which is no base to write a number in. The 7 only
        // stands in so that the texts can be made; the base N text is not picked for those tasks.
        const DisplayTexts texts = MakeDisplayTexts(t.zahl, t.basis ? t.basis : 7);
        // The view points into texts, so texts has to live as long as row is used; both last for
        // one turn of the loop.
        const std::string_view row = t.to == NumberSystem::Decimal       ? texts.dez.view()
                                     : t.to == NumberSystem::Hexadecimal ? texts.hex.view()
                                     : t.to == NumberSystem::Binary      ? texts.bin.view()
                                                                         : texts.baseN.view();
        SCOPED_TRACE(std::string(row));
        EXPECT_EQ(JudgeAnswer(row, t).verdict, AnswerVerdict::Right);
        EXPECT_EQ(JudgeAnswer(Solution(t).view(), t).verdict, AnswerVerdict::Right);
    }
}

TEST(Practice, NearMissesNameTheirFirstWrongDigit) {
    struct Case {
        Task task;
        const char *typed;
        AnswerVerdict verdict;
        int digit;        // from the left, after leading zeros
        // Unlike digit, this counts every byte before the place, including prefix, leading zeros
        // and group marks. In 0b1101'0100 the wrong last digit is digit 8 but stands at byte 10.
        std::size_t byte; // where it stands in the text
    };
    const Task toBinary = task(TaskKind::DecimalToBinary, 213);  // 11010101
    const Task toHex = task(TaskKind::BinaryToHexadecimal, 213); // D5
    const Task toDecimal = task(TaskKind::BinaryToDecimal, 213);
    const Task toBase7 = task(TaskKind::DecimalToBaseN, 213, 7); // 423
    // Missing digits are reported at the first absent place and at the end of the text: 1101010
    // has seven digits, so digit 8 and byte 7. A text that is a valid number in another system is
    // OtherSystem even when its value is right, as with #D5 for 213.
    const Case cases[] = {
        {toBinary, "11011101", AnswerVerdict::WrongDigit, 5, 4},
        {toBinary, "01010101", AnswerVerdict::WrongDigit, 2, 2}, // a leading zero: 1010101
        {toBinary, "10010101", AnswerVerdict::WrongDigit, 2, 1},
        {toBinary, "1101'1101", AnswerVerdict::WrongDigit, 5, 5},
        {toBinary, "0b1101'0100", AnswerVerdict::WrongDigit, 8, 10},
        {toBinary, "110101011", AnswerVerdict::ExtraDigits, 9, 8}, // one digit too many
        {toBinary, "1101010", AnswerVerdict::MissingDigits, 8, 7},
        {toBinary, "1101 0101 1", AnswerVerdict::Unreadable, 0, 0}, // groups that make none
        {toBinary, "11012", AnswerVerdict::Unreadable, 0, 0},
        {toBinary, "#D5", AnswerVerdict::OtherSystem, 0, 0}, // the right number, another system
        {toBinary, "", AnswerVerdict::Unreadable, 0, 0},
        {toHex, "D6", AnswerVerdict::WrongDigit, 2, 1},
        {toHex, "0xC5", AnswerVerdict::WrongDigit, 1, 2},
        {toHex, "5D", AnswerVerdict::WrongDigit, 1, 0},
        {toHex, "0b11010101", AnswerVerdict::OtherSystem, 0, 0},
        {toHex, "D", AnswerVerdict::MissingDigits, 2, 1},
        {toDecimal, "231", AnswerVerdict::WrongDigit, 2, 1},
        {toDecimal, "2'13'", AnswerVerdict::Unreadable, 0, 0},
        {toDecimal, "0b11010101", AnswerVerdict::OtherSystem, 0, 0}, // the given text back
        {toDecimal, "-213", AnswerVerdict::Unreadable, 0, 0},
        {toDecimal, "213.5", AnswerVerdict::Unreadable, 0, 0},
        {toDecimal, "99999999", AnswerVerdict::WrongDigit, 1, 0}, // too large, still digits
        {toBase7, "432", AnswerVerdict::WrongDigit, 2, 1},
        {toBase7, "428", AnswerVerdict::Unreadable, 0, 0}, // 8 is no digit in base 7
        {toBase7, "0x1A", AnswerVerdict::OtherSystem, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement check = JudgeAnswer(c.typed, c.task);
        EXPECT_EQ(check.verdict, c.verdict);
        // Rows with the other verdicts carry zeros as fillers, so digit and byte are compared only
        // where the verdict names a place.
        if (c.verdict == AnswerVerdict::WrongDigit || c.verdict == AnswerVerdict::MissingDigits ||
            c.verdict == AnswerVerdict::ExtraDigits) {
            EXPECT_EQ(check.digit, c.digit);
            EXPECT_EQ(check.position, c.byte);
        }
    }
}

TEST(Practice, WayOfEachKind) {
    struct Case {
        TaskKind kind;
        TaskMethod method;
        // For division and Horner the row is the side that is not decimal, for grouping the side
        // that is not binary. A task and its reverse therefore share the same row: both
        // hexadecimal to binary and binary to hexadecimal use the hexadecimal one.
        NumberSystem row;
    };
    const Case cases[] = {
        {TaskKind::DecimalToBaseN, TaskMethod::Division, NumberSystem::BaseN},
        {TaskKind::DecimalToHexadecimal, TaskMethod::Division, NumberSystem::Hexadecimal},
        {TaskKind::DecimalToBinary, TaskMethod::Division, NumberSystem::Binary},
        {TaskKind::BaseNToDecimal, TaskMethod::Horner, NumberSystem::BaseN},
        {TaskKind::HexadecimalToDecimal, TaskMethod::Horner, NumberSystem::Hexadecimal},
        {TaskKind::BinaryToDecimal, TaskMethod::Horner, NumberSystem::Binary},
        {TaskKind::BinaryToHexadecimal, TaskMethod::Grouping, NumberSystem::Hexadecimal},
        {TaskKind::HexadecimalToBinary, TaskMethod::Grouping, NumberSystem::Hexadecimal},
        {TaskKind::BaseNToBinary, TaskMethod::Grouping, NumberSystem::BaseN},
        {TaskKind::BinaryToBaseN, TaskMethod::Grouping, NumberSystem::BaseN},
    };
    // Stops the build when TaskKindCount grows without a new row here. It compares only the number
    // of rows, so a doubled kind would pass. The signed kinds are not part of this count.
    static_assert(std::size(cases) == TaskKindCount);
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // One base has to suit all ten kinds, and the grouping ones need a power of two, so 8 is
        // passed even where the kind does not use it.
        const TaskWay way = WayOf(task(c.kind, 213, 8));
        EXPECT_EQ(way.method, c.method);
        EXPECT_EQ(way.row, c.row);
    }
}

TEST(Practice, JudgeAnswerNamesDigitsTooManyAfterARightStart) {
    struct Case {
        Task task;
        const char *typed;
        AnswerVerdict verdict;
        int digit;        // the first wrong, missing or extra digit, from the left
        int extra;        // ExtraDigits: how many too many
        std::size_t byte; // where the wrong or first extra digit stands, or the end
    };
    const Task ten = task(TaskKind::DecimalToBinary, 10);        // 1010
    const Task toHex = task(TaskKind::BinaryToHexadecimal, 213); // D5
    const Task toDecimal = task(TaskKind::HexadecimalToDecimal, 213);
    const Task toBase8 = task(TaskKind::BinaryToBaseN, 213, 8); // 325
    // The digits are compared from the left before the length counts. For 1010, the entry 10100
    // starts with the whole answer and has one digit too many, while 10110 already differs at
    // digit 4. An entry with an impossible digit is not judged in part: 3259 is unreadable in base
    // 8 although it starts with 325.
    const Case cases[] = {
        {ten, "1010", AnswerVerdict::Right, 0, 0, 0},
        {ten, "01010", AnswerVerdict::Right, 0, 0, 0},
        {ten, "10100", AnswerVerdict::ExtraDigits, 5, 1, 4},
        {ten, "1010'0000", AnswerVerdict::ExtraDigits, 5, 4, 5},
        {ten, "0b101000", AnswerVerdict::ExtraDigits, 5, 2, 6},
        {ten, "00010101", AnswerVerdict::ExtraDigits, 5, 1, 7}, // leading zeros are no extra
        // Longer and wrong before the end of the answer: the first wrong digit wins.
        {ten, "11100", AnswerVerdict::WrongDigit, 2, 0, 1},
        {ten, "10110", AnswerVerdict::WrongDigit, 4, 0, 3},
        {ten, "1011", AnswerVerdict::WrongDigit, 4, 0, 3},
        {ten, "101", AnswerVerdict::MissingDigits, 4, 0, 3},
        {toHex, "D50", AnswerVerdict::ExtraDigits, 3, 1, 2},
        {toHex, "#D5F", AnswerVerdict::ExtraDigits, 3, 1, 3},
        {toHex, "d5fh", AnswerVerdict::ExtraDigits, 3, 1, 2},
        {toHex, "5D5", AnswerVerdict::WrongDigit, 1, 0, 0},
        {toDecimal, "2130", AnswerVerdict::ExtraDigits, 4, 1, 3},
        {toDecimal, "2.130", AnswerVerdict::ExtraDigits, 4, 1, 4},
        {toDecimal, "2130000000", AnswerVerdict::ExtraDigits, 4, 7, 3}, // too large, still
        {toDecimal, "99999999", AnswerVerdict::WrongDigit, 1, 0, 0},
        {toBase8, "3250", AnswerVerdict::ExtraDigits, 4, 1, 3},
        {toBase8, "0x325", AnswerVerdict::OtherSystem, 0, 0, 0},
        {toBase8, "3259", AnswerVerdict::Unreadable, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement judgement = JudgeAnswer(c.typed, c.task);
        EXPECT_EQ(judgement.verdict, c.verdict);
        // The three verdicts left over name a place. For WrongDigit and MissingDigits this also
        // checks that extra stays 0, even when the entry is longer than the answer, as 11100 is
        // for 1010.
        if (c.verdict != AnswerVerdict::Right && c.verdict != AnswerVerdict::OtherSystem &&
            c.verdict != AnswerVerdict::Unreadable) {
            EXPECT_EQ(judgement.digit, c.digit);
            EXPECT_EQ(judgement.extra, c.extra);
            EXPECT_EQ(judgement.position, c.byte);
        }
    }
    // Of every kind: the answer with one digit more names the place after its last digit.
    for (const Task &t : sitting(5, 4, AllBases, 300)) {
        // Copied into a string because Solution returns a temporary: a view of it would dangle
        // after this statement, and the text is needed again below.
        const std::string right(Solution(t).view());
        SCOPED_TRACE(right);
        EXPECT_EQ(JudgeAnswer(right, t).verdict, AnswerVerdict::Right);
        // 0 is a digit in every base, so the longer text stays readable in the asked system. Digit
        // and byte can both be derived from right.size() because Solution writes bare digits,
        // without prefix, marks or leading zeros.
        const AnswerJudgement longer = JudgeAnswer(right + "0", t);
        EXPECT_EQ(longer.verdict, AnswerVerdict::ExtraDigits);
        EXPECT_EQ(longer.digit, right.size() + 1);
        EXPECT_EQ(longer.extra, 1);
        EXPECT_EQ(longer.position, right.size());
    }
}

TEST(Practice, FirstStepOfEachMethod) {
    struct Case {
        const char *name;
        Task task;
        FirstStepKind kind;
        std::uint8_t base;
        std::int32_t a, b, c; // DivisionLine: dividend, quotient, remainder; HornerLine:
                              // carried, digit, value; Group: value, small, large
        int line;             // HornerLine; GroupWidth: the width
    };
    const Case cases[] = {
        {"213 to base 8", task(TaskKind::DecimalToBaseN, 213, 8), FirstStepKind::DivisionLine, 8,
         213, 26, 5, 0},
        {"2 to binary: two lines", task(TaskKind::DecimalToBinary, 2), FirstStepKind::DivisionLine,
         2, 2, 1, 0, 0},
        {"12 to hexadecimal: one digit", task(TaskKind::DecimalToHexadecimal, 12),
         FirstStepKind::OneDigit, 16, 0, 0, 0, 0},
        {"5 to base 7: one digit", task(TaskKind::DecimalToBaseN, 5, 7), FirstStepKind::OneDigit, 7,
         0, 0, 0, 0},
        {"1 to binary: one digit", task(TaskKind::DecimalToBinary, 1), FirstStepKind::OneDigit, 2,
         0, 0, 0, 0},
        {"binary 1101: the second line", task(TaskKind::BinaryToDecimal, 13),
         FirstStepKind::HornerLine, 2, 1, 1, 3, 1},
        {"binary 10: the first line", task(TaskKind::BinaryToDecimal, 2), FirstStepKind::HornerLine,
         2, 0, 1, 1, 0},
        {"C5: the first line", task(TaskKind::HexadecimalToDecimal, 197), FirstStepKind::HornerLine,
         16, 0, 12, 12, 0},
        {"C: one digit", task(TaskKind::HexadecimalToDecimal, 12), FirstStepKind::OneDigit, 16, 0,
         0, 0, 0},
        {"base 7 325", task(TaskKind::BaseNToDecimal, 166, 7), FirstStepKind::HornerLine, 7, 3, 2,
         23, 1},
        {"binary 11010101 to hexadecimal", task(TaskKind::BinaryToHexadecimal, 213),
         FirstStepKind::Group, 0, 5, 2, 16, 0},
        {"1F to binary", task(TaskKind::HexadecimalToBinary, 31), FirstStepKind::Group, 0, 15, 2,
         16, 0},
        {"binary 110 to base 4", task(TaskKind::BinaryToBaseN, 6, 4), FirstStepKind::Group, 0, 2, 2,
         4, 0},
        {"binary 101 to hexadecimal: one group", task(TaskKind::BinaryToHexadecimal, 5),
         FirstStepKind::GroupWidth, 0, 0, 2, 16, 4},
        {"base 8 5 to binary: one group", task(TaskKind::BaseNToBinary, 5, 8),
         FirstStepKind::GroupWidth, 0, 0, 2, 8, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FirstStep step = FirstStepOf(c.task);
        ASSERT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.method, WayOf(c.task).method);
        switch (c.kind) {
        case FirstStepKind::Magnitude:
        case FirstStepKind::Inverted:
        case FirstStepKind::NotNegative:
        case FirstStepKind::SignBit:
        case FirstStepKind::SignBitMagnitude:
        case FirstStepKind::SignBitZero:
            break; // in SignedFirstSteps
        case FirstStepKind::DivisionLine:
            EXPECT_EQ(step.base, c.base);
            EXPECT_EQ(step.division.dividend, c.a);
            EXPECT_EQ(step.division.quotient, c.b);
            EXPECT_EQ(step.division.remainder, c.c);
            break;
        case FirstStepKind::HornerLine:
            EXPECT_EQ(step.base, c.base);
            EXPECT_EQ(step.horner.carried, c.a);
            EXPECT_EQ(step.horner.digit, c.b);
            EXPECT_EQ(step.horner.value, c.c);
            EXPECT_EQ(step.line, c.line);
            break;
        case FirstStepKind::Group:
            EXPECT_EQ(step.group.value, c.a);
            EXPECT_EQ(step.small, c.b);
            EXPECT_EQ(step.large, c.c);
            break;
        case FirstStepKind::OneDigit:
            EXPECT_EQ(step.base, c.base);
            break;
        case FirstStepKind::GroupWidth:
            EXPECT_EQ(step.small, c.b);
            EXPECT_EQ(step.large, c.c);
            EXPECT_EQ(step.width, c.line);
            break;
        case FirstStepKind::FirstColumn:
        case FirstStepKind::AsciiLandmark:
        case FirstStepKind::Utf8Form:
        case FirstStepKind::Utf8Lead:
        case FirstStepKind::ParityOnes:
        case FirstStepKind::HammingCheck:
        case FirstStepKind::GrayShift:
        case FirstStepKind::GrayTopBits:
            break; // in code_tasks_test
        case FirstStepKind::MultiplicationLine:
        case FirstStepKind::PowerTerm:
        case FirstStepKind::FixedInteger:
        case FirstStepKind::ScaledInteger:
        case FirstStepKind::FloatFields:
        case FirstStepKind::Normalised:
        case FirstStepKind::MantissaShift:
            break; // in point_tasks_test
        case FirstStepKind::ResultBits:
        case FirstStepKind::PartialProduct:
        case FirstStepKind::ProductUnits:
        case FirstStepKind::QuotientDigit:
        case FirstStepKind::DivisorMultiples:
            break; // column tasks and the arithmetic unit's have tests of their own
        }
    }
}

// Why a first step would give the task away, or an empty text when it leaves work to do: it
// must be a step of the task's method other than the last, and show no number that is the
// answer.
std::string givesAway(const Task &t) {
    const FirstStep step = FirstStepOf(t);
    const TaskWay way = WayOf(t);
    std::ostringstream why;
    if (step.method != way.method) {
        why << "another method";
    }
    const bool toPattern = IsSignedKind(t.kind) && t.to == NumberSystem::Binary;
    const bool fromPattern = IsSignedKind(t.kind) && t.from == NumberSystem::Binary;
    const SignCode code = CodeOfTask(t);
    switch (step.kind) {
    case FirstStepKind::DivisionLine: {
        const Division division = DivideWithRemainders(t.zahl, t.toBase());
        if (way.method != TaskMethod::Division || division.count < 2 ||
            step.division.dividend != division.steps[0].dividend || step.division.quotient == 0) {
            why << "division line " << step.division.dividend << " is the last";
        }
        break;
    }
    case FirstStepKind::HornerLine: {
        const Horner horner = HornerScheme(t.zahl, t.fromBase());
        if (way.method != TaskMethod::Horner || step.line + 1 >= horner.count ||
            step.horner.value != horner.steps[step.line].value || step.horner.value >= t.zahl) {
            why << "Horner line " << int(step.line) << " of " << int(horner.count) << " gives "
                << step.horner.value;
        }
        break;
    }
    case FirstStepKind::Group: {
        const GroupBases bases =
            GroupingFor(t.from == NumberSystem::Binary ? t.toBase() : t.fromBase());
        const Grouping grouping = GroupDigits(t.zahl, bases.small, bases.large);
        if (way.method != TaskMethod::Grouping || grouping.count < 2 ||
            step.group.value != grouping.groups[grouping.count - 1].value ||
            step.group.value >= t.zahl) {
            why << "the group " << int(step.group.value) << " is the whole number";
        }
        break;
    }
    case FirstStepKind::OneDigit:
        // Only where the method has a single line, which would be the answer.
        if (way.method == TaskMethod::Grouping ||
            (way.method == TaskMethod::Division ? t.zahl >= t.toBase() : t.zahl >= t.fromBase())) {
            why << "one digit for a number of several";
        }
        break;
    case FirstStepKind::GroupWidth: {
        const GroupBases bases =
            GroupingFor(t.from == NumberSystem::Binary ? t.toBase() : t.fromBase());
        if (way.method != TaskMethod::Grouping || t.zahl >= bases.large ||
            step.width != GroupWidth(bases.small, bases.large)) {
            why << "the group width for several groups";
        }
        break;
    }
    case FirstStepKind::Magnitude:
        // m itself, never its pattern.
        if (!toPattern || step.magnitude != -SignedValueOf(t) || step.magnitude == t.zahl) {
            why << "the magnitude " << step.magnitude;
        }
        break;
    case FirstStepKind::Inverted:
        // m's bits inverted, one short of the pattern.
        if (t.kind != TaskKind::SignedToBinary || step.inverted + 1 != t.zahl) {
            why << "m inverted " << step.inverted;
        }
        break;
    case FirstStepKind::SignBit:
        // The pattern inverted: one short of m in two's complement, m in one's complement.
        if (!fromPattern || code == SignCode::SignMagnitude ||
            step.inverted + (code == SignCode::TwosComplement) != -SignedValueOf(t)) {
            why << "the inverted pattern " << step.inverted;
        }
        break;
    case FirstStepKind::SignBitMagnitude:
        // The bits of m below the sign bit: their value is left to read.
        if (code != SignCode::SignMagnitude || !fromPattern ||
            step.magnitude != -SignedValueOf(t) || step.width + 1 != t.width) {
            why << "the magnitude " << step.magnitude;
        }
        break;
    case FirstStepKind::NotNegative:
        // The value, which the task gives, never its pattern's digits.
        if (!toPattern || step.magnitude != SignedValueOf(t) || step.magnitude < 0) {
            why << "a negative value as not negative " << step.magnitude;
        }
        break;
    case FirstStepKind::SignBitZero:
        // Only the sign: the value is left to read.
        if (!fromPattern || SignedValueOf(t) < 0 || step.magnitude != 0) {
            why << "the sign bit 0 of a negative pattern";
        }
        break;
    case FirstStepKind::FirstColumn:
        // The units column is the whole answer where the result has one digit.
        if (way.method != TaskMethod::Columns || Solution(t).size() < 2) {
            why << "the first column is the answer " << Solution(t);
        }
        break;
    case FirstStepKind::AsciiLandmark:
        // A character below the task's, never its own.
        if (step.code >= t.zahl || step.code + step.offset != t.zahl) {
            why << "the landmark " << step.code << " for " << t.zahl;
        }
        break;
    case FirstStepKind::Utf8Form:
    case FirstStepKind::Utf8Lead:
        // The form's length and its bits: the bytes or the code point are left to write.
        if (step.width < 2 || step.width > 4) {
            why << "a form of " << int(step.width) << " bytes";
        }
        break;
    case FirstStepKind::ParityOnes:
    case FirstStepKind::HammingCheck:
        // A count of ones: the bit or the position is left to find.
        if (step.magnitude < 0 || step.magnitude > 22) {
            why << step.magnitude << " ones";
        }
        break;
    case FirstStepKind::GrayShift:
        // b shifted, which is never its Gray code (b > 0).
        if (step.magnitude != t.zahl >> 1 || Solution(t).size() < 2) {
            why << "the shifted bits " << step.magnitude;
        }
        break;
    case FirstStepKind::GrayTopBits:
        // Two of the answer's four or more bits.
        if (step.width < 4 || step.offset != t.zahl >> (step.width - 2)) {
            why << "the top bits " << step.offset << " of " << int(step.width);
        }
        break;
    case FirstStepKind::MultiplicationLine:
    case FirstStepKind::PowerTerm:
    case FirstStepKind::FixedInteger:
    case FirstStepKind::ScaledInteger:
    case FirstStepKind::FloatFields:
    case FirstStepKind::Normalised:
    case FirstStepKind::MantissaShift:
        why << "a step with a point for a task without one"; // point_tasks_test has their own
        break;
    case FirstStepKind::ResultBits:
    case FirstStepKind::PartialProduct:
    case FirstStepKind::ProductUnits:
    case FirstStepKind::QuotientDigit:
    case FirstStepKind::DivisorMultiples:
        why << "a step of the arithmetic unit's kinds"; // alu_tasks_test
        break;
    }
    return why.str();
}

TEST(Practice, FirstStepNeverGivesTheTaskAway) {
    // Every kind and base on the small numbers, where a method has one or two lines…
    int checked = 0;
    for (std::size_t k = 0; k < TaskKindCount; ++k) {
        const auto kind = static_cast<TaskKind>(k);
        for (unsigned basis = MinBasis; basis <= MaxBasis; ++basis) {
            if (!KindAvailable(kind, OnlyBase(basis))) {
                continue;
            }
            const NumberSystem given = GivenSystem(kind);
            const NumberSystem asked = AskedSystem(kind);
            const bool baseN = given == NumberSystem::BaseN || asked == NumberSystem::BaseN;
            if (!baseN && basis != MinBasis) {
                continue;
            }
            for (std::int32_t z = 1; z <= 4096; ++z) {
                const Task t = task(kind, z, baseN ? static_cast<std::uint8_t>(basis) : 0);
                const std::string why = givesAway(t);
                ASSERT_TRUE(why.empty())
                    << "kind " << k << ", base " << basis << ", " << z << ": " << why;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 10 * 4096);
    // …and the tasks of many seeds on every level, and on the level of codes.
    std::vector<int> levels;
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        levels.push_back(level);
    }
    levels.push_back(CodesLevel);
    for (const int level : levels) {
        for (const std::uint64_t seed : {1ull, 7ull, 20261214ull}) {
            for (const Task &t : sitting(seed, level, AllBases, 2000)) {
                const std::string why = givesAway(t);
                ASSERT_TRUE(why.empty()) << "level " << level << ", seed " << seed << ", kind "
                                         << int(t.kind) << ", " << t.zahl << ": " << why;
            }
        }
    }
}

TEST(Practice, SignedFirstStepNeverGivesTheTaskAway) {
    for (const int bits : {8, 16}) {
        // Every value of the width, the negative ones and those that are not.
        for (std::int32_t value = -(1 << (bits - 1)); value < 1 << (bits - 1); ++value) {
            for (const TaskKind kind : {TaskKind::SignedToBinary, TaskKind::BinaryToSigned}) {
                const std::string why = givesAway(signedTask(kind, value, bits));
                ASSERT_TRUE(why.empty()) << value << " in " << bits << " bits: " << why;
            }
        }
    }
}

} // namespace
} // namespace engine
