// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of task of characters and codes: what a teacher would check by hand of each judge
// (the forms of an answer it takes, the near misses it names, what it refuses without counting
// a try), the solutions and first steps, and what the generators pose over many seeds, the
// characters checked against ICU.

#include "engine/code_tasks.h"
#include "engine/error_codes.h"
#include "engine/levels.h"
#include "engine/practice_sitting.h"
#include "engine/task_kinds.h"
#include "engine/unicode_codes.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <array>
#include <set>
#include <string>

namespace engine {
namespace {

using enum TaskKind;
using V = AnswerVerdict;

// Checks judges, solutions, first steps and generators for tasks on ASCII codes, UTF-8, parity
// bits, Hamming words and Gray numbers. The tables build a Task by hand with codeTask and pass it
// to JudgeAnswer, Solution and FirstStepOf; a solution is also typed back into the judge, so the
// two cannot drift apart. The generator test lets each kind's row pose tasks from seeded random
// numbers instead, checks the properties of each one and gathers in sets what has to turn up. One
// test goes through PracticeSitting to see verdicts become counted tries. What zahl, second and
// width hold depends on the kind, so a task only makes sense together with its kind.
Task codeTask(TaskKind kind, std::int32_t zahl, NumberSystem from, NumberSystem to,
              std::uint8_t width = 0, std::int32_t second = 0) {
    // Fields not set here keep the defaults of Task. For a parity task second is 0 for even and 1
    // for odd. For a Hamming task width counts the data bits, not the bits of the word: 4 stands
    // for a word of 8 bits with its overall parity bit.
    Task task;
    task.kind = kind;
    task.zahl = zahl;
    task.from = from;
    task.to = to;
    task.width = width;
    task.second = second;
    return task;
}

// Both systems are passed even where one side of the task is no number: CodeToCharacter gets Bin
// as its target although the answer is a character.
constexpr auto Bin = NumberSystem::Binary;
constexpr auto Dec = NumberSystem::Decimal;
constexpr auto Hex = NumberSystem::Hexadecimal;

// The code word of 0 over 4 data bits is all zeros: position 3 flipped is bit 2.
constexpr std::int32_t HammingWord4 = 0b0000'0100;

TEST(CodeTasks, JudgesTakeTheFormsAndNameTheNearMisses) {
    // A value of -1 means that the row does not check it. The fields are filled in order, so a row
    // that gives a count has to give digit and position too. digit counts from 1 and position from
    // 0 in the typed text: in "E2 83 AC" the wrong byte is digit 2 at position 3.
    struct Case {
        const char *name;
        Task task;
        const char *typed;
        AnswerVerdict verdict;
        int digit = -1;    // where it matters: the byte, the digit
        int position = -1; // where it matters
        int count = -1;    // missing or extra, where it matters
    };
    const Task letterA = codeTask(CodeToCharacter, 'A', Hex, Bin);
    const Task small = codeTask(CodeToCharacter, 'q', Dec, Bin);
    const Task euro = codeTask(CodePointToUtf8, 0x20AC, Bin, Hex);
    const Task grin = codeTask(CodePointToUtf8, 0x1F600, Bin, Hex);
    // zahl holds the bytes themselves, the first one highest: E2 82 AC is 0xE282AC, not the code
    // point 0x20AC.
    const Task euroBytes = codeTask(Utf8ToCodePoint, 0xE282AC, Bin, Hex);
    const Task umlautBytes = codeTask(Utf8ToCodePoint, 0xC3A4, Bin, Hex);
    const Task even = codeTask(ParityBitOfWord, 0b1011001, Bin, Dec, 7, 0); // four ones: 0
    const Task odd = codeTask(ParityBitOfWord, 0b1011001, Bin, Dec, 7, 1);  // 1
    const Task hamming = codeTask(FlippedHammingBit, HammingWord4, Bin, Dec, 4);
    const Task toGray = codeTask(BinaryToGray, 0b1011, Dec, Bin); // Gray 1110
    // zahl is the binary number in both directions. Here 1011 is the answer and its Gray code 1110
    // is what the learner is given; typing 1110 back is wrong from digit 2 on.
    const Task fromGray = codeTask(GrayToBinary, 0b1011, Dec, Bin);
    const Task codeHex = codeTask(CharacterToCode, 'A', Bin, Hex);
    const Task codeDec = codeTask(CharacterToCode, 'A', Bin, Dec);
    // Digits are compared from the left, and a wrong one comes before a missing one: "20 AC" for
    // E2 82 AC is one byte short, but its first byte already differs, so it is WrongDigit 1. If
    // what is there agrees, the first absent digit is named: "U+20A" lacks digit 4. A missing byte
    // is placed at the end of the text (position 5 in "E2 82"), a surplus one where it begins
    // (position 9 in "E2 82 AC 00"). In "E2 8 2AC" position 4 is the blank that cuts a byte in
    // half.
    const Case cases[] = {
        {"the character", letterA, "A", V::Right},
        {"blanks around it", letterA, "  A\t", V::Right},
        {"the small letter", letterA, "a", V::WrongCase},
        {"the capital letter", small, "Q", V::WrongCase},
        {"another letter", letterA, "B", V::WrongAnswer},
        {"a character beyond ASCII", letterA, "Ä", V::WrongAnswer},
        {"its code instead", letterA, "41", V::NotOfForm},
        {"two characters", letterA, "AA", V::NotOfForm},
        {"nothing", letterA, "   ", V::NotOfForm},
        {"bytes that are no UTF-8", letterA, "\xC3", V::NotOfForm},

        {"bytes with blanks", euro, "E2 82 AC", V::Right},
        {"bytes without", euro, "e282ac", V::Right},
        {"bytes in runs", euro, " E282 ac ", V::Right},
        {"four bytes", grin, "F0 9F 98 80", V::Right},
        {"the second byte wrong", euro, "E2 83 AC", V::WrongDigit, 2, 3},
        {"the code point's digits", euro, "20 AC", V::WrongDigit, 1, 0},
        {"a byte missing", euro, "E2 82", V::MissingDigits, 3, 5, 1},
        {"two bytes missing", euro, "E2", V::MissingDigits, 2, 2, 2},
        {"a byte too many", euro, "E2 82 AC 00", V::ExtraDigits, 4, 9, 1},
        {"half a byte", euro, "E2 8 2AC", V::NotOfForm, -1, 4},
        {"a mark", euro, "0xE2 0x82 0xAC", V::NotOfForm, -1, 1},
        {"no bytes", euro, "", V::NotOfForm},

        {"U+", euroBytes, "U+20AC", V::Right},
        {"small u+", euroBytes, "u+20ac", V::Right},
        {"plain digits", euroBytes, "20AC", V::Right},
        {"a hexadecimal mark", euroBytes, "0x20ac", V::Right},
        {"a leading zero", euroBytes, " U+020AC", V::Right},
        {"fewer than four digits", umlautBytes, "U+E4", V::Right},
        {"padded", umlautBytes, "U+00E4", V::Right},
        {"the last digit wrong", euroBytes, "U+20AD", V::WrongDigit, 4, 5},
        {"the decimal value", euroBytes, "8364", V::WrongDigit, 1, 0},
        {"a digit missing", euroBytes, "U+20A", V::MissingDigits, 4},
        {"U+ alone", euroBytes, "U+", V::Unreadable},
        {"no digit after U+", euroBytes, "U+G1", V::Unreadable},

        {"even parity", even, "0", V::Right},
        {"the bit of odd parity", even, "1", V::WrongAnswer},
        {"with the binary mark", even, "0b0", V::Right},
        {"odd parity", odd, "1", V::Right},
        {"the bit of even parity", odd, "0", V::WrongAnswer},
        {"no bit", odd, "2", V::Unreadable},
        {"two bits", odd, "11", V::NotOfForm},
        {"a bit in hexadecimal", odd, "0x1", V::NotOfForm},

        {"the position", hamming, "3", V::Right},
        {"with a leading zero", hamming, "03", V::Right},
        {"counted from 0", hamming, "2", V::CountedFromZero},
        {"another position", hamming, "5", V::WrongAnswer},
        {"the overall parity bit", hamming, "8", V::WrongAnswer},
        {"no position of the word", hamming, "9", V::NotOfForm},
        {"position 0 where 1 is not it", hamming, "0", V::NotOfForm},
        {"no number", hamming, "drei", V::Unreadable},
        {"in hexadecimal", hamming, "0x3", V::OtherSystem},

        {"the Gray code", toGray, "1110", V::Right},
        {"grouped, with its mark", toGray, "0b0000'1110", V::Right},
        {"its last bit wrong", toGray, "1111", V::WrongDigit, 4},
        {"a bit missing", toGray, "111", V::MissingDigits, 4},
        {"a bit too many", toGray, "11100", V::ExtraDigits, 5},
        {"the binary number", fromGray, "1011", V::Right},
        {"the Gray code given", fromGray, "1110", V::WrongDigit, 2},

        {"the code in hexadecimal", codeHex, "41", V::Right},
        {"with its mark", codeHex, "0x41", V::Right},
        {"the decimal code for the hexadecimal", codeHex, "65", V::WrongDigit, 1},
        {"the code in decimal", codeDec, "65", V::Right},
        {"hexadecimal where decimal is asked", codeDec, "0x41", V::OtherSystem},
    };
    for (const Case &c : cases) {
        // The rows share the lines below, so the trace is what tells in a failure message which
        // row and which text it was.
        SCOPED_TRACE(testing::Message() << c.name << ": \"" << c.typed << "\"");
        const AnswerJudgement judged = JudgeAnswer(c.typed, c.task);
        EXPECT_EQ(judged.verdict, c.verdict);
        if (c.digit >= 0) {
            EXPECT_EQ(judged.digit, c.digit);
        }
        if (c.position >= 0) {
            EXPECT_EQ(judged.position, std::size_t(c.position));
        }
        if (c.count >= 0) {
            // Only rows with MissingDigits or ExtraDigits give a count, so a verdict other than
            // the first means the extra digits.
            EXPECT_EQ(c.verdict == V::MissingDigits ? judged.missing : judged.extra, c.count);
        }
    }
}

// A near miss is a try; a text not of the answer's form is not, and changes nothing.
TEST(CodeTasks, NearMissesCountAsTriesAndFormsDoNot) {
    // The seed decides which kind comes first, so the loop looks for a sitting that opens with
    // CodeToCharacter and tests that one alone. Without the FAIL at the end the test would pass
    // without having checked anything if no seed fitted.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        PracticeSitting sitting(seed, CodesLevel, AllBases);
        if (sitting.task().kind != CodeToCharacter) {
            continue;
        }
        const char letter = static_cast<char>(sitting.task().zahl);
        // The refused text comes first, while the count is still 0; after a real wrong answer it
        // could not be told whether the text had added to it.
        const AnswerOutcome form = sitting.answer("two characters");
        EXPECT_FALSE(form.countedAsTry);
        EXPECT_EQ(sitting.wrongTries(), 0);
        // '!' is wrong for each character but itself, and then '"' takes its place.
        const std::string other(1, letter == '!' ? '"' : '!');
        EXPECT_TRUE(sitting.answer(other).countedAsTry);
        EXPECT_EQ(sitting.wrongTries(), 1);
        EXPECT_TRUE(sitting.answer(std::string(1, letter)).finish.finished);
        EXPECT_EQ(sitting.score().afterTries, 1);
        return;
    }
    FAIL() << "no task of a character in 200 sittings";
}

TEST(CodeTasks, SolutionsAndFirstSteps) {
    // The step decides which of the last four fields count: the switch below compares only those
    // its kind uses, and a field it leaves out is not checked, whatever the row says.
    struct Case {
        const char *name;
        Task task;
        const char *solution;
        FirstStepKind step;
        std::int32_t code;      // the step's code, where it has one
        std::int32_t offset;    // its offset
        std::uint8_t width;     // its width
        std::int32_t magnitude; // its magnitude
    };
    // The numbers can be traced by hand. P is 80 = 65 + 15, from 'A'; A itself is 65 = 48 + 17,
    // from '0'. In Utf8Form the magnitude is the number of bits the form has room for: 11, 16 or
    // 21. In Utf8Lead it is the bits the first byte carries: 5 in C3, 4 in E2. ParityOnes counts
    // ones, three in 1000'0011. GrayShift holds 1011 shifted right by one, 101. GrayTopBits has
    // the two top bits of the Gray code 1110 in code and those of the binary number 1011 in
    // offset.
    const Case cases[] = {
        {"P in decimal", codeTask(CharacterToCode, 'P', Bin, Dec), "80",
         FirstStepKind::AsciiLandmark, 'A', 15, 0, 0},
        {"P in hexadecimal", codeTask(CharacterToCode, 'P', Bin, Hex), "50",
         FirstStepKind::AsciiLandmark, 'A', 15, 0, 0},
        // A landmark is never the character itself: the answer.
        {"A from the digits", codeTask(CodeToCharacter, 'A', Dec, Bin), "A",
         FirstStepKind::AsciiLandmark, '0', 17, 0, 0},
        {"! from the space", codeTask(CodeToCharacter, '!', Hex, Bin), "!",
         FirstStepKind::AsciiLandmark, ' ', 1, 0, 0},
        {"a from the capitals", codeTask(CodeToCharacter, 'a', Hex, Bin), "a",
         FirstStepKind::AsciiLandmark, 'A', 32, 0, 0},
        {"~ from the small letters", codeTask(CharacterToCode, '~', Bin, Dec), "126",
         FirstStepKind::AsciiLandmark, 'a', 29, 0, 0},
        {"ä, two bytes", codeTask(CodePointToUtf8, 0xE4, Bin, Hex), "C3 A4",
         FirstStepKind::Utf8Form, 0xE4, 0, 2, 11},
        {"€, three bytes", codeTask(CodePointToUtf8, 0x20AC, Bin, Hex), "E2 82 AC",
         FirstStepKind::Utf8Form, 0x20AC, 0, 3, 16},
        {"😀, four bytes", codeTask(CodePointToUtf8, 0x1F600, Bin, Hex), "F0 9F 98 80",
         FirstStepKind::Utf8Form, 0x1F600, 0, 4, 21},
        {"C3 A4 back", codeTask(Utf8ToCodePoint, 0xC3A4, Bin, Hex), "U+00E4",
         FirstStepKind::Utf8Lead, 0xC3, 0, 2, 5},
        {"E2 82 AC back", codeTask(Utf8ToCodePoint, 0xE282AC, Bin, Hex), "U+20AC",
         FirstStepKind::Utf8Lead, 0xE2, 0, 3, 4},
        {"even parity of 8 bits", codeTask(ParityBitOfWord, 0b1000'0011, Bin, Dec, 8, 0), "1",
         FirstStepKind::ParityOnes, 0, 0, 8, 3},
        {"odd parity of 8 bits", codeTask(ParityBitOfWord, 0b1000'0011, Bin, Dec, 8, 1), "0",
         FirstStepKind::ParityOnes, 0, 0, 8, 3},
        // P1 covers 1 3 5 7: bit 2 (position 3) is its one one.
        {"position 3 of 4 data bits", codeTask(FlippedHammingBit, HammingWord4, Bin, Dec, 4), "3",
         FirstStepKind::HammingCheck, 1, 1, 4, 1},
        {"binary to Gray", codeTask(BinaryToGray, 0b1011, Dec, Bin), "1110",
         FirstStepKind::GrayShift, 0, 0, 4, 0b101},
        {"Gray to binary", codeTask(GrayToBinary, 0b1011, Dec, Bin), "1011",
         FirstStepKind::GrayTopBits, 0b11, 0b10, 4, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Solution(c.task).view(), c.solution);
        EXPECT_EQ(JudgeAnswer(c.solution, c.task).verdict, V::Right);
        const FirstStep step = FirstStepOf(c.task);
        EXPECT_EQ(step.kind, c.step);
        // The help for a step has to belong to the same method that the kind's row names.
        EXPECT_EQ(step.method, KindRow(c.task.kind).method);
        switch (c.step) {
        case FirstStepKind::AsciiLandmark:
            EXPECT_EQ(step.code, c.code);
            EXPECT_EQ(step.offset, c.offset);
            break;
        case FirstStepKind::Utf8Form:
        case FirstStepKind::Utf8Lead:
            EXPECT_EQ(step.code, c.code);
            EXPECT_EQ(step.width, c.width);
            EXPECT_EQ(step.magnitude, c.magnitude);
            break;
        case FirstStepKind::ParityOnes:
            EXPECT_EQ(step.width, c.width);
            EXPECT_EQ(step.magnitude, c.magnitude);
            break;
        case FirstStepKind::HammingCheck:
            EXPECT_EQ(step.code, c.code);
            // Bit p - 1 of the mask stands for position p, so bits 0, 2, 4 and 6 are positions 1,
            // 3, 5 and 7. The overall parity bit at position 8 is not among them.
            EXPECT_EQ(step.covers, 0b101'0101u);
            EXPECT_EQ(step.magnitude, c.magnitude);
            EXPECT_EQ(step.offset, c.offset); // it fails
            break;
        case FirstStepKind::GrayShift:
            EXPECT_EQ(step.width, c.width);
            EXPECT_EQ(step.magnitude, c.magnitude);
            break;
        case FirstStepKind::GrayTopBits:
            EXPECT_EQ(step.width, c.width);
            EXPECT_EQ(step.code, c.code);
            EXPECT_EQ(step.offset, c.offset);
            break;
        default:
            // A row with a step kind that has no case above fails here instead of passing with its
            // numbers unchecked.
            ADD_FAILURE() << "no step of a code";
        }
    }
}

// What the generators pose, over many seeds: printable ASCII in both systems, assigned
// characters (as ICU knows them) of every length of UTF-8 the kind asks for, parity of 7 and 8
// bits both ways, a Hamming word of every width with each of its positions flipped, Gray
// numbers of 4 to 8 bits; each kind at the level of codes alone.
TEST(CodeTasks, GeneratorsPoseWhatTheKindSays) {
    // The assertions in the loop show that nothing wrong is posed; these sets, filled across all
    // seeds and compared at the end, show that nothing is left out.
    std::set<int> asciiSystems;
    std::set<int> utf8Lengths;
    std::set<int> readLengths;
    std::set<std::pair<int, int>> parities;
    std::set<std::pair<int, int>> flips; // width, position
    std::set<int> grayBits;
    for (const TaskKind kind : {CharacterToCode, CodeToCharacter, CodePointToUtf8, Utf8ToCodePoint,
                                ParityBitOfWord, FlippedHammingBit, BinaryToGray, GrayToBinary}) {
        const TaskKindRow &row = KindRow(kind);
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(IsCodeKind(kind));
        for (int level = MinLevel; level <= MaxAnyLevel(); ++level) {
            // Comparing the two truth values checks both directions: the kind is posed at
            // CodesLevel and at no other level.
            EXPECT_EQ(PosedAtLevel(kind, level), level == CodesLevel) << level;
        }
        for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
            // The multiplier is odd, so modulo 2^64 different seeds stay different start values;
            // the product wraps, which is well defined for unsigned numbers.
            SplitMix64 random(seed * 0x9E3779B97F4A7C15ull);
            Task task;
            task.kind = kind;
            // These are only the starting values. The pose function may replace them, and for the
            // two ASCII kinds it has to, since both systems must turn up in asciiSystems.
            task.from = GivenSystem(kind);
            task.to = AskedSystem(kind);
            row.pose(task, random, CodesLevel, AllBases);
            ASSERT_FALSE(TrivialTask(task));
            switch (kind) {
            case CharacterToCode:
            case CodeToCharacter:
                ASSERT_GE(task.zahl, FirstPrintableAscii);
                ASSERT_LE(task.zahl, LastPrintableAscii);
                // Packs kind and system into one number. The system is taken from the side that
                // holds the code: the target for CharacterToCode, the source for CodeToCharacter.
                asciiSystems.insert(int(kind) * 8 +
                                    int(kind == CharacterToCode ? task.to : task.from));
                break;
            case CodePointToUtf8:
            case Utf8ToCodePoint: {
                const std::int32_t value = TaskCodePoint(task);
                // This rests on the Unicode data of the ICU library in use: a character newer than
                // that data counts as unassigned there and would fail.
                ASSERT_NE(u_charType(value), U_UNASSIGNED) << std::hex << value;
                ASSERT_EQ(ReadCodePoint(value).kind, CodePointKind::Character) << std::hex << value;
                const Utf8Encoding encoding = EncodeUtf8(value);
                // A single byte would be ASCII, where UTF-8 is the code itself and there is
                // nothing to convert.
                ASSERT_GE(encoding.count, 2);
                (kind == CodePointToUtf8 ? utf8Lengths : readLengths).insert(encoding.count);
                if (kind == Utf8ToCodePoint) {
                    // Both sides are the packed bytes, such as 0xC3A4 for U+00E4.
                    ASSERT_EQ(std::uint32_t(task.zahl), encoding.value());
                }
                break;
            }
            case ParityBitOfWord:
                ASSERT_TRUE(task.width == 7 || task.width == 8);
                ASSERT_GT(task.zahl, 0);
                // The word has to fit its width: with 7 bits the largest is 127.
                ASSERT_LT(task.zahl, 1 << task.width);
                parities.insert({task.width, task.second});
                break;
            case FlippedHammingBit: {
                // Reads the posed word back with the engine's own decoder. One flipped position
                // must come out as one of the two verdicts below, the second being for the overall
                // parity bit, and it must be the position the task counts as its answer.
                const HammingReading reading = ReadHamming(task.zahl, task.width, true);
                ASSERT_TRUE(reading.verdict == HammingVerdict::Corrected ||
                            reading.verdict == HammingVerdict::OverallBit);
                ASSERT_EQ(reading.flipped, TaskFlippedPosition(task));
                ASSERT_LT(task.zahl, 1 << reading.layout.wordBits());
                flips.insert({task.width, reading.flipped});
                break;
            }
            case BinaryToGray:
            case GrayToBinary:
                grayBits.insert(TaskWordBits(task));
                // The Gray code is as long as the binary number because the top bit is the same in
                // both: 1011 gives 1110. The given number therefore has no leading zero that would
                // have to be shown.
                ASSERT_EQ(TaskWordBits(task), std::bit_width(std::uint32_t(TaskGray(task))));
                break;
            default:
                break;
            }
        }
    }
    // Two kinds, each in decimal and hexadecimal.
    EXPECT_EQ(asciiSystems.size(), 4u);
    EXPECT_EQ(utf8Lengths, (std::set<int>{2, 3, 4}));
    // No four bytes here: such a form begins with F0 or more, and packed into zahl it would exceed
    // the positive range of 32 signed bits.
    EXPECT_EQ(readLengths, (std::set<int>{2, 3}));
    // Widths 7 and 8, each with even and odd parity.
    EXPECT_EQ(parities.size(), 4u);
    // 4 data bits: 8 positions with the overall bit; 8: 13; 11: 16; 16: 22.
    EXPECT_EQ(flips.size(), 8u + 13u + 16u + 22u);
    EXPECT_EQ(grayBits, (std::set<int>{4, 5, 6, 7, 8}));
}

// Every word of 4, 8 and 11 data bits with each of its positions flipped: the position is the
// answer, and the position one below counted from 0.
TEST(CodeTasks, EveryFlippedPositionIsTheAnswer) {
    // The three widths make 16 · 8 + 256 · 13 + 2048 · 16 = 36224 words. 16 data bits would add
    // 65536 · 22 = 1441792 more; in this test they are left out.
    for (const std::uint8_t width : {4, 8, 11}) {
        for (std::int32_t data = 0; data < 1 << width; ++data) {
            const HammingCode code = EncodeHamming(data, width, true);
            for (int position = 1; position <= code.layout.wordBits(); ++position) {
                // Positions count from 1 and bits from 0, so position p is flipped by an exclusive
                // or with 1 << (p - 1): position 3 of the word 0 gives 0b100, the word in
                // HammingWord4.
                Task task =
                    codeTask(FlippedHammingBit, std::int32_t(code.word ^ (1u << (position - 1))),
                             Bin, Dec, width);
                const std::string answer = std::to_string(position);
                ASSERT_EQ(Solution(task).view(), answer) << int(width) << " " << data;
                ASSERT_EQ(JudgeAnswer(answer, task).verdict, V::Right);
                // For position 1 the text would be "0", which is no position of the word, so the
                // near miss is tried from position 2 on.
                if (position > 1) {
                    ASSERT_EQ(JudgeAnswer(std::to_string(position - 1), task).verdict,
                              V::CountedFromZero);
                }
            }
        }
    }
}

// The boxes of a sheet: the longest answer of the kind in its asked system.
TEST(CodeTasks, LongestAnswers) {
    // Printable ASCII ends at 126, which takes three digits in decimal but only two in
    // hexadecimal, 7E.
    EXPECT_EQ(LongestCodeAnswer(codeTask(CharacterToCode, '~', Bin, Dec)), 3);
    EXPECT_EQ(LongestCodeAnswer(codeTask(CharacterToCode, '!', Bin, Hex)), 2);
    EXPECT_EQ(LongestCodeAnswer(codeTask(CodeToCharacter, '!', Hex, Bin)), 1);
    // U+10FFFD takes four bytes, F4 8F BF BD, which is 11 characters with the blanks between them;
    // the length includes those.
    EXPECT_EQ(LongestCodeAnswer(codeTask(CodePointToUtf8, 0x10FFFD, Bin, Hex)),
              int(Solution(codeTask(CodePointToUtf8, 0x10FFFD, Bin, Hex)).size()));
    // EF BF BD is U+FFFD. Three bytes lead to at most four hexadecimal digits, and the length
    // counts the U+ as well.
    EXPECT_EQ(LongestCodeAnswer(codeTask(Utf8ToCodePoint, 0xEFBFBD, Bin, Hex)),
              int(Solution(codeTask(Utf8ToCodePoint, 0xEFBFBD, Bin, Hex)).size()));
    // 16 data bits make a word of 22 positions, so two digits are enough.
    EXPECT_EQ(LongestCodeAnswer(codeTask(FlippedHammingBit, 1, Bin, Dec, 16)), 2);
    // The Gray code has as many bits as the number: 1111'1111 becomes 1000'0000, still 8.
    EXPECT_EQ(LongestCodeAnswer(codeTask(BinaryToGray, 0xFF, Dec, Bin)), 8);
}

} // namespace
} // namespace engine
