// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Practice in written arithmetic: an addition or subtraction of two numbers in base N,
// hexadecimal or binary ("1021₃ + 121₃"), posed from a seed at a level, checked from the right
// as the columns are worked, and helped in stages: the first column, then the carries, then the
// solution.
//
// A task is a Task of kind ColumnAddition or ColumnSubtraction: zahl and second are the two
// numbers, from and to the one system. Both numbers lie in the level's range of numbers
// (LevelLowest .. LevelHighest, as for the conversions); a sum never passes MaxZahl and a
// difference is never negative.

#include "engine/short_text.h"
#include "engine/task.h"
#include "engine/task_kinds.h"
#include "engine/written_columns.h"

#include <cstdint>
#include <string_view>

namespace engine {

// The systems a column task may be written in, one bit each.
using ColumnSystems = std::uint8_t;
constexpr ColumnSystems OnlySystem(NumberSystem system) noexcept {
    return system == NumberSystem::Decimal
               ? 0
               : static_cast<ColumnSystems>(1u << static_cast<unsigned>(system));
}
inline constexpr ColumnSystems AllColumnSystems = OnlySystem(NumberSystem::BaseN) |
                                                  OnlySystem(NumberSystem::Hexadecimal) |
                                                  OnlySystem(NumberSystem::Binary);

// Poses column tasks: a system of the set (base N with a base of `bases`), a kind of written
// arithmetic of the table of kinds, then the two numbers. Arguments are brought into range as
// TaskGenerator does; an empty set of systems counts as all.
class ColumnTaskGenerator {
public:
    ColumnTaskGenerator(std::uint64_t seed, int level, BaseSet bases,
                        ColumnSystems systems = AllColumnSystems) noexcept;
    Task next() noexcept;
    int level() const noexcept { return level_; }
    void setLevel(int level) noexcept;
    // The bases for base-N tasks from the next one on; an empty set keeps StartBasis.
    void setBases(BaseSet bases) noexcept;

private:
    SplitMix64 random_;
    int level_;
    BaseSet bases_;
    ColumnSystems systems_;
};

// The columns of a column task, without leading zeros, as written on the board.
WrittenColumns ColumnsOfTask(const Task &task) noexcept;
// Its result.
std::int32_t ColumnResult(const Task &task) noexcept;
// Judges a typed answer: the digits are compared from the right, and the first wrong one
// (WrongDigit), the first missing one (MissingDigits) or the first too many (ExtraDigits) is
// counted from the right in `digit`; position is its byte offset (for MissingDigits: the first
// digit typed, to whose left the missing ones belong). The whole result followed by more digits
// is ExtraDigits at the first of those.
AnswerJudgement JudgeColumnAnswer(std::string_view utf8, const Task &task) noexcept;
// The same against any result in a base (long multiplication's product).
AnswerJudgement JudgeDigitsFromRight(std::string_view utf8, std::int32_t result,
                                     std::uint8_t base) noexcept;

// The rest of a column task whose kind and system are set: the base where it is base N, then
// the two numbers.
void PoseColumns(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
// The result's digits.
ShortText<24> ColumnSolution(const Task &task) noexcept;
// The units column where the result has more digits than one (FirstColumn), else OneDigit.
FirstStep ColumnFirstStep(const Task &task) noexcept;

} // namespace engine
