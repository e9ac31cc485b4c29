// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Practice in what an arithmetic unit does, four kinds of the table of kinds:
//
// - Long multiplication and long division in columns (long_arithmetic.h), posed with written
//   addition at the levels 1 .. 5 in base N, hexadecimal or binary. Their sizes are counted in
//   digits of the task's base, binary and the bases 3 and 4 with longer numbers, so that a task
//   fits a sheet's squares and a learner's patience at each level (MultiplicationSizes,
//   DivisionSizes); a product never passes MaxZahl, a divisor is at least 2 and smaller than
//   the dividend: no division by zero is posed.
// - At the signed levels, an addition or subtraction of two patterns of W bits: which of the
//   flags C, V, N and Z it sets (flags.h, as x86 sets them; at 8 bits), and its result read
//   unsigned and in two's complement (at 8 and 16 bits).
//
// The answers, as a learner types them (digits in either case, as the rows' parser reads them):
// - a product: its digits, judged from the right as written arithmetic is;
// - a division: the quotient, the mark R (or r), the remainder: "1A R 3", "1A r3"; a remainder
//   of 0 may be left out. Longer words for the mark are the window's to turn into it;
// - the flags: the letters of those that are set, in any order and case, with or without
//   blanks, commas or plus signs between them ("C V", "vc", "C, V"), or each as "C=1", "V = 0"
//   (a flag not named is 0); none set: "-" or "0" (the window turns its word into that);
// - the readings: two decimal numbers, the unsigned reading first, then the signed one, apart
//   by blanks, a comma, semicolon or slash ("150 -106", "150; −106").
// Near misses are judged as such and named in AnswerJudgement::detail (AluDetail).
//
// Every result is held inline: no call allocates.

#include "engine/flags.h"
#include "engine/long_arithmetic.h"
#include "engine/short_text.h"
#include "engine/task.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// How many digits a number of the task has, in its base.
struct DigitRange {
    std::uint8_t lowest = 1;
    std::uint8_t highest = 1;
};
struct LongSizes {
    DigitRange a; // the first factor; the dividend
    DigitRange b; // the second factor; the divisor
};
// At a level 1 .. 5 (brought into range), in a base (binary: 2, any other its own digits).
LongSizes MultiplicationSizes(int level, std::uint8_t base) noexcept;
LongSizes DivisionSizes(int level, std::uint8_t base) noexcept;
// The most digits a product's or a quotient's answer takes at the level in the base (the
// quotient's with the remainder's: quotient, then remainder), for a sheet's boxes.
int LongestProductDigits(int level, std::uint8_t base) noexcept;
int LongestQuotientDigits(int level, std::uint8_t base) noexcept;
int LongestRemainderDigits(int level, std::uint8_t base) noexcept;

// The rest of a task whose kind and systems are set: the base where it is base N, then the
// numbers; the flags and the readings also the operation and the width.
void PoseMultiplication(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseDivision(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
// One task in ZeroResultOneIn of the flags has the result 0, so that Z is set now and then.
inline constexpr int ZeroResultOneIn = 8;
void PoseFlags(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseReadings(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;

LongMultiplication MultiplicationOfTask(const Task &task) noexcept;
LongDivision DivisionOfTask(const Task &task) noexcept;
ArithmeticFlags FlagsOfTask(const Task &task) noexcept;

// The four flags as a set, one bit each, in the order C, V, N, Z.
using FlagSet = std::uint8_t;
inline constexpr std::array<char, 4> FlagLetters{'C', 'V', 'N', 'Z'};
constexpr FlagSet FlagBit(std::size_t index) noexcept { return static_cast<FlagSet>(1u << index); }
FlagSet SetFlags(const ArithmeticFlags &flags) noexcept;

// What a wrong answer to one of these kinds got wrong, beyond its verdict.
enum class AluDetail : std::uint8_t {
    None,
    // Flags. `digit` names a flag from 1 (C) to 4 (Z), `missing` and `extra` count them.
    FlagsMissing, // MissingDigits: every flag typed is set, `missing` set ones are not typed
    FlagsExtra,   // ExtraDigits: every set flag is typed, and `extra` that are not; `digit` and
                  // `position` the first of those
    FlagsWrong,   // WrongDigit: `digit` is typed and not set, and `missing` set ones not typed
    NotAFlag,     // Unreadable: the character at `position` is no flag and no mark
    // Readings: the first number is the unsigned reading, the second the signed one.
    UnsignedWrong,   // WrongDigit at the first number
    UnsignedExact,   // WrongDigit: the first number is the true result, outside the W bits
    SignedWrong,     // WrongDigit at the second number
    SignedExact,     // WrongDigit: the second number is the true result, outside the W bits
    SignedSign,      // WrongSign: the second number's digits are right, its sign is not
    ReadingsSwapped, // WrongDigit: both numbers right, the signed reading first
    ReadingMissing,  // MissingDigits: only the unsigned reading is typed
    // Division.
    QuotientDigits,    // the quotient's digits, judged from the left (WrongDigit, MissingDigits,
                       // ExtraDigits, with `digit` and `position` as for a conversion)
    RemainderWrong,    // WrongDigit: the quotient is right, the remainder at `position` is not
    RemainderMissing,  // MissingDigits: the quotient is right, no remainder follows (not 0)
    RemainderTooLarge, // WrongDigit: quotient·B + remainder is A, but the remainder is not below
                       // B: B goes into it once more
    PartsSwapped,      // WrongDigit: the remainder typed first, then the quotient
};

AnswerJudgement JudgeProductAnswer(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeQuotientAnswer(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeFlagsAnswer(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeReadingsAnswer(std::string_view utf8, const Task &task) noexcept;

// The answers as above: "10110", "1A R 3", "C V" (none: "-"), "150 -106".
ShortText<24> ProductSolution(const Task &task) noexcept;
ShortText<24> QuotientSolution(const Task &task) noexcept;
ShortText<24> FlagsSolution(const Task &task) noexcept;
ShortText<24> ReadingsSolution(const Task &task) noexcept;
// The mark between quotient and remainder, and the one for no flag set.
inline constexpr char RemainderMark = 'R';
inline constexpr char NoFlagMark = '-';

// The first steps: the first partial product (a factor of one digit: its units column), the
// first step of the division that writes a digit (a quotient of one digit: B's multiples), the
// result's W bits.
FirstStep ProductFirstStep(const Task &task) noexcept;
FirstStep QuotientFirstStep(const Task &task) noexcept;
FirstStep ResultFirstStep(const Task &task) noexcept;

// The kinds of an operation on two numbers: written arithmetic and the arithmetic unit's. The
// rows hold the first number, not the answer, and the whole method is given in words.
bool IsOperationTask(TaskKind kind) noexcept;

} // namespace engine
