// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Practice: conversions between the rows' systems, posed from a seed, and the check of a
// typed answer.
//
// A sitting is replayed exactly from its seed, level and bases: the generator draws from a
// small generator of its own (splitmix64), not from the standard library's distributions,
// whose results differ between implementations. The checker reads the answer with the same
// parser as a paste (parse_number.h), so every form the rows write and the reader takes is
// right; a wrong answer names its first wrong digit from the left.
//
// The conversions' kinds (and the two's complement's) draw, judge and help by the functions
// below, which their rows in the table of kinds (task_kinds.h) name.

#include "engine/short_text.h"
#include "engine/task.h"
#include "engine/task_kinds.h"

#include <cstdint>
#include <string_view>

namespace engine {

// Poses tasks: a kind among those of the level that the bases allow (base N to and from binary
// needs 4 or 8), then a base of the set for that kind, then a number of the level. Out-of-range
// arguments are brought into range: the level into 1 .. 7, an empty base set to the start base.
class TaskGenerator {
public:
    TaskGenerator(std::uint64_t seed, int level, BaseSet bases) noexcept;

    Task next() noexcept;
    int level() const noexcept { return level_; }
    void setLevel(int level) noexcept;
    BaseSet bases() const noexcept { return bases_; }
    void setBases(BaseSet bases) noexcept;

private:
    SplitMix64 random_;
    int level_;
    BaseSet bases_;
};

// A conversion's base where it has a base-N row, then a number of the level.
void PoseConversion(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
// A two's complement task: a value of the level's width, beyond the range of the level below.
// One task in PositiveSignedOneIn is not negative, so that a learner sees a pattern with the
// sign bit 0 is the number itself: 1 .. 127 in 8 bits, 128 .. 32'767 in 16 bits; the others
// are -1 .. -128 and -129 .. -32'768.
inline constexpr int PositiveSignedOneIn = 4;
void PoseSigned(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;

// The answer's digits in the asked system, judged from the left.
AnswerJudgement JudgeDigits(std::string_view utf8, const Task &task) noexcept;
// The same for any number in a base, and for a signed decimal number (a minus, then the digits
// of its magnitude), for the kinds whose answer has parts.
AnswerJudgement JudgeNumberDigits(std::string_view utf8, std::int32_t zahl,
                                  std::uint8_t base) noexcept;
AnswerJudgement JudgeSignedNumber(std::string_view utf8, std::int32_t value) noexcept;
// A signed decimal answer: a minus, then the digits of the value's magnitude.
AnswerJudgement JudgeSignedAnswer(std::string_view utf8, const Task &task) noexcept;
// A two's complement pattern of the task's width: every bit counts, leading zeros and the sign
// bit too, and a wrong count of bits is named before any digit.
AnswerJudgement JudgePatternAnswer(std::string_view utf8, const Task &task) noexcept;

// The number in the asked system; a two's complement pattern with all its bits ("00100101");
// a signed value ("-37").
ShortText<24> ConversionSolution(const Task &task) noexcept;
ShortText<24> PatternSolution(const Task &task) noexcept;
ShortText<24> SignedSolution(const Task &task) noexcept;

// The first steps of the conversions' methods (FirstStepKind says which step each gives).
FirstStep DivisionFirstStep(const Task &task) noexcept;
FirstStep HornerFirstStep(const Task &task) noexcept;
FirstStep GroupingFirstStep(const Task &task) noexcept;
// Two's complement towards the pattern: m in W bits, which is then inverted (a value that is not
// negative: its digits filled to W bits); back from it: the sign bit says negative, and the
// pattern inverted, which still wants one added (sign bit 0: the pattern is the value).
FirstStep MagnitudeFirstStep(const Task &task) noexcept;
FirstStep SignBitFirstStep(const Task &task) noexcept;

// After every round of ten tasks the level rises by one when at least eight of them were right
// at the first try.
inline constexpr int TasksPerRound = 10;
inline constexpr int FirstTriesToRise = 8;
int LevelAfterRound(int level, int firstTriesInRound) noexcept;

// A signed task's value: -37 for the pattern 1101'1011 in 8 bits.
std::int32_t SignedValueOf(const Task &task) noexcept;
enum class SignCode : std::uint8_t; // sign_codes.h
// The code a signed kind's pattern is in: two's complement for every other kind.
SignCode CodeOfTask(const Task &task) noexcept;

} // namespace engine
