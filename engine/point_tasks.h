// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The kinds of task with a point, each a row of the table of kinds (task_kinds.h), posed at the
// level of numbers with a point:
//
// - A decimal fraction into binary (5,625 → 101,101) and a binary fraction back to its decimal.
//   Each ends after the places the task names: zahl holds its bits, the value is zahl / 2^places
//   with 2 to 6 places, the last of them 1.
// - The period of a fraction zahl / second in base 2, a base of the base-N row or 16: the digits
//   of the shortest period, from where it first begins (0,1 in base 2 is 0,0(0011): "0011"). The
//   same digits begun at another place of the cycle are the period shifted, not the period.
// - Fixed point Qm.n (n = places) at 8 or 16 bits, unsigned or in two's complement: a pattern to
//   its value, and a value to its pattern; every value has a part after the point.
// - Floating point in the 8-bit model formats (1-3-4, 1-4-3) and IEEE half: a pattern to its
//   value, and a value (normal in the format) to its pattern. Half poses exponents −3 .. 5 and
//   four fraction bits, so that every value is a short decimal.
// - An exam format's pattern (8 + 4 or 10 + 6 bits, mantissa and exponent in two's complement)
//   that is not normalised, to its normalised pattern of the same value.
//
// An answer is read with a decimal comma or a point ("0,375", "0.375"); a value also as a
// fraction with a slash ("3/8"). Digits are compared place by place, aligned at the point, from
// the left: the first wrong one is named; all of them right with the point elsewhere (or
// missing) is WrongPoint. A pattern counts every bit of its width, leading zeros too, with
// blanks, apostrophes or underscores between them as the learner likes; fixed point's may carry
// its point, after its m bits. Every value posed is exact: its decimal ends.

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/fractions.h"
#include "engine/short_text.h"
#include "engine/task.h"

#include <string_view>

namespace engine {

// Whether the kind is one of those above.
bool IsPointKind(TaskKind kind) noexcept;

// The generators (see above). A period task draws its base among 2, the bases of the set (on the
// base-N row) and 16, and sets the task's asked system by it.
void PoseBinaryFraction(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PosePeriod(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseFixed(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseFloat(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
void PoseNormalise(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;

// The judges: binary digits with a point; a value in decimal or as a fraction; the period's
// digits in the asked base; a pattern of the task's width.
AnswerJudgement JudgeBinaryFraction(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgeValue(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgePeriod(std::string_view utf8, const Task &task) noexcept;
AnswerJudgement JudgePointPattern(std::string_view utf8, const Task &task) noexcept;

// The solutions, with a point (never a comma) and a hyphen-minus: "101.101", "-2.75"; the
// period's digits ("0011", capitals above 9); a pattern with all its bits ("00101100"), for
// normalising the normalised one.
ShortText<24> BinaryFractionSolution(const Task &task) noexcept;
ShortText<24> ValueSolution(const Task &task) noexcept;
ShortText<24> PeriodSolution(const Task &task) noexcept;
ShortText<24> PointPatternSolution(const Task &task) noexcept;

// The first steps (FirstStepKind's MultiplicationLine .. MantissaShift): the first line of the
// multiplication method; the integer part and the first place's power; the pattern read as the
// integer k; x times 2^n; the sign and the exponent; x in the format's normal form; the shift of
// the mantissa.
FirstStep MultiplicationFirstStep(const Task &task) noexcept;
FirstStep PowerTermFirstStep(const Task &task) noexcept;
FirstStep FixedIntegerFirstStep(const Task &task) noexcept;
FirstStep ScaledIntegerFirstStep(const Task &task) noexcept;
FirstStep FloatFieldsFirstStep(const Task &task) noexcept;
FirstStep NormalisedFirstStep(const Task &task) noexcept;
FirstStep MantissaShiftFirstStep(const Task &task) noexcept;

// What the window words a task by: the fraction a task is about (a binary fraction's value, the
// period task's zahl / second, a pattern's value), the fixed point format and the floating point
// format of its pattern, and the period task's expansion in its base.
Rational PointValue(const Task &task) noexcept;
FixedFormat FixedFormatOf(const Task &task) noexcept;
FloatFormatId FloatFormatOf(const Task &task) noexcept;
Expansion PeriodExpansion(const Task &task);

// The longest solution a point kind has in the asked system: the answer boxes of a sheet.
int LongestPointAnswer(NumberSystem asked) noexcept;

// x written in `base` with a point, where its expansion ends within 20 places: "-2.75"; empty
// where it does not, or where it would not fit.
ShortText<24> PointDigits(Rational x, std::uint8_t base);

} // namespace engine
