// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/column_tasks.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The operation of a kind of written arithmetic.
WrittenOp opOf(const Task &task) {
    return task.kind == TaskKind::ColumnSubtraction ? WrittenOp::Subtract : WrittenOp::Add;
}

ColumnSystems validSystems(ColumnSystems systems) {
    const ColumnSystems valid = systems & AllColumnSystems;
    return valid != 0 ? valid : AllColumnSystems;
}

} // namespace

ColumnTaskGenerator::ColumnTaskGenerator(std::uint64_t seed, int level, BaseSet bases,
                                         ColumnSystems systems) noexcept
    : random_(seed), level_(std::clamp(level, MinLevel, MaxLevel)), bases_(ValidBases(bases)),
      systems_(validSystems(systems)) {}

void ColumnTaskGenerator::setLevel(int level) noexcept {
    level_ = std::clamp(level, MinLevel, MaxLevel);
}

void ColumnTaskGenerator::setBases(BaseSet bases) noexcept { bases_ = ValidBases(bases); }

// A system of the set, then a kind among written arithmetic's of the level, in TaskKind's
// order; then its row draws the rest.
Task ColumnTaskGenerator::next() noexcept {
    std::array<NumberSystem, 3> systems{};
    std::size_t count = 0;
    for (const NumberSystem system :
         {NumberSystem::BaseN, NumberSystem::Hexadecimal, NumberSystem::Binary}) {
        if (systems_ & OnlySystem(system)) {
            systems[count++] = system;
        }
    }
    Task task;
    task.from = task.to = systems[random_.between(0, count - 1)];
    std::array<TaskKind, AllTaskKindCount> kinds{};
    std::size_t kindCount = 0;
    for (const TaskKindRow &row : TaskKinds()) {
        if (row.sitting == SittingTasks::Columns && PosedAtLevel(row.kind, level_)) {
            kinds[kindCount++] = row.kind;
        }
    }
    task.kind = kinds[random_.between(0, kindCount - 1)];
    KindRow(task.kind).pose(task, random_, level_, bases_);
    return task;
}

void PoseColumns(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept {
    if (task.from == NumberSystem::BaseN) {
        task.basis = DrawBase(random, bases);
    }
    const auto lowest = static_cast<std::uint64_t>(LevelLowest(level));
    const auto highest = static_cast<std::uint64_t>(LevelHighest(level));
    auto a = static_cast<std::int32_t>(random.between(lowest, highest));
    auto b = static_cast<std::int32_t>(random.between(lowest, highest));
    if (opOf(task) == WrittenOp::Subtract) {
        if (a < b) {
            std::swap(a, b);
        }
    } else if (a > MaxZahl - b) {
        // The sum stays a number of the window: the larger number comes down.
        a = MaxZahl - b;
    }
    task.zahl = a;
    task.second = b;
}

ShortText<24> ColumnSolution(const Task &task) noexcept {
    return NumberDigits(ColumnResult(task), task.toBase());
}

FirstStep ColumnFirstStep(const Task &task) noexcept {
    // A one-digit result is its units column: that column would be the answer.
    FirstStep step;
    step.kind =
        ColumnSolution(task).size() < 2 ? FirstStepKind::OneDigit : FirstStepKind::FirstColumn;
    step.base = task.toBase();
    return step;
}

WrittenColumns ColumnsOfTask(const Task &task) noexcept {
    return WriteColumns(task.zahl, task.second, opOf(task), task.toBase(), 0);
}

std::int32_t ColumnResult(const Task &task) noexcept {
    const WrittenColumns columns = ColumnsOfTask(task);
    // The clamp matters for a task not drawn by next(), whose result could leave the range.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(columns.exact, 0, MaxZahl));
}

AnswerJudgement JudgeColumnAnswer(std::string_view utf8, const Task &task) noexcept {
    return JudgeDigitsFromRight(utf8, ColumnResult(task), task.toBase());
}

AnswerJudgement JudgeDigitsFromRight(std::string_view utf8, std::int32_t result,
                                     std::uint8_t base) noexcept {
    AnswerJudgement judgement;
    judgement.parse = ParseNumber(utf8, base);
    if (!judgement.parse.ok() && judgement.parse.error != ParseError::TooLarge) {
        judgement.verdict = AnswerVerdict::Unreadable;
        return judgement;
    }
    if (judgement.parse.base != base) {
        judgement.verdict = AnswerVerdict::OtherSystem;
        return judgement;
    }
    // The typed digits' offsets, after the leading zeros (zero itself keeps its last one). A
    // mark's letters and the separators are no digits of the base.
    std::array<std::size_t, 64> offsets{};
    std::size_t typed = 0;
    for (std::size_t i = 0; i < utf8.size() && typed < offsets.size(); ++i) {
        const unsigned value = AsciiDigitValue(utf8[i]);
        if (value >= base || (typed == 0 && value == 0)) {
            continue;
        }
        offsets[typed++] = i;
    }
    const ShortText<24> expected = NumberDigits(result, base);
    // Zero is the one number whose digit is a leading zero.
    const std::size_t wanted = expected.view() == "0" ? 0 : expected.size();
    const std::size_t compared = std::min(typed, wanted);
    // The whole result typed, and digits too many after it: those are the fault, not the
    // units digit that the comparison from the right would name.
    bool resultFirst = typed > wanted && wanted != 0;
    for (std::size_t place = 0; resultFirst && place < wanted; ++place) {
        resultFirst =
            AsciiDigitValue(utf8[offsets[place]]) == AsciiDigitValue(expected.view()[place]);
    }
    if (resultFirst) {
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(wanted + 1);
        judgement.extra = static_cast<std::uint8_t>(std::min<std::size_t>(typed - wanted, 255));
        judgement.position = offsets[wanted];
        return judgement;
    }
    for (std::size_t place = 0; place < compared; ++place) {
        const std::size_t at = offsets[typed - 1 - place];
        if (AsciiDigitValue(utf8[at]) != AsciiDigitValue(expected.view()[wanted - 1 - place])) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(place + 1);
            judgement.position = at;
            return judgement;
        }
    }
    if (typed > wanted) {
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(wanted + 1);
        judgement.extra = static_cast<std::uint8_t>(std::min<std::size_t>(typed - wanted, 255));
        judgement.position = offsets[typed - wanted - 1];
        return judgement;
    }
    if (typed < wanted) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(typed + 1);
        judgement.position = typed == 0 ? 0 : offsets[0];
        return judgement;
    }
    judgement.verdict = AnswerVerdict::Right;
    return judgement;
}

} // namespace engine
