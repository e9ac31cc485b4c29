// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of task kinds: one row a kind, in TaskKind's order, which practice, the worksheet
// and every other reader of tasks look up instead of asking for a kind by name. A row says
// which systems a kind gives and asks, at which levels and with which bases it is posed, which
// generator poses it and how it draws its numbers, how an answer is judged, what the solution
// and the first step of help are, and which worked method shows its way. A new kind is a value
// of TaskKind and its row here; the window adds the words for it (practicetexts.cpp).

#include "engine/short_text.h"
#include "engine/task.h"

#include <span>
#include <string_view>

namespace engine {

struct TaskKindRow {
    TaskKind kind;
    // A stable ASCII name, for files and options ("decimal-to-binary").
    const char *id;
    // The generator that poses it: the conversions' (TaskGenerator) or written arithmetic's
    // (ColumnTaskGenerator).
    SittingTasks sitting;
    // The systems given and asked. A conversion gives one and asks another; written arithmetic
    // is given and asked in one system, drawn for each task among those of the set.
    SystemSet given;
    SystemSet asked;
    // The levels at which it is posed.
    std::uint8_t lowestLevel;
    std::uint8_t highestLevel;
    // The bases of the base-N row it can be posed with; 0 where it needs none (a written task
    // in base N takes any base of the chosen ones).
    BaseSet bases;
    // The worked method, and whether it stands on the given row (else on the asked one).
    TaskMethod method;
    bool methodOnGiven;
    // Whether its answer's digits are judged and counted from the right, as written
    // arithmetic is worked, rather than from the left.
    bool fromRight;
    // Whether the rows show none of the given numbers, which only the task's words give: a
    // negative number (the decimal row holds its pattern), or written arithmetic's two.
    bool givenInWords;
    // Draws the rest of a task whose kind, from and to are set: its base, its numbers.
    void (*pose)(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept;
    AnswerJudgement (*judge)(std::string_view utf8, const Task &task) noexcept;
    ShortText<24> (*solution)(const Task &task) noexcept;
    FirstStep (*firstStep)(const Task &task) noexcept;
};

// Every row, in TaskKind's order.
std::span<const TaskKindRow> TaskKinds() noexcept;
const TaskKindRow &KindRow(TaskKind kind) noexcept;

// Whether the kind is posed at the level (brought into 1 .. MaxSignedLevel).
bool PosedAtLevel(TaskKind kind, int level) noexcept;
// Whether a kind can be posed with these bases.
bool KindAvailable(TaskKind kind, BaseSet bases) noexcept;
// Written arithmetic: posed by ColumnTaskGenerator.
bool IsColumnTask(TaskKind kind) noexcept;
// A kind of the signed levels.
bool IsSignedKind(TaskKind kind) noexcept;

// Whether a conversion's number is the same single digit in the given and the asked system: a
// number below both bases ("6 (Basis 9) als Dezimalzahl"). No two's complement task and no
// written task is.
bool TrivialTask(const Task &task) noexcept;

// The systems of a conversion; for written arithmetic the first of its set.
NumberSystem GivenSystem(TaskKind kind) noexcept;
NumberSystem AskedSystem(TaskKind kind) noexcept;

// Judges a typed answer to a task. A column task's digits are compared from the right, as
// written arithmetic goes, and `digit` counts from the right there. Every form a row writes or
// the parser reads is taken:
// leading zeros, apostrophes, underscores and group marks, small or capital letters, the
// asked system's own mark ("#D5", "0xd5", "D5h", "0b1101").
AnswerJudgement JudgeAnswer(std::string_view utf8, const Task &task) noexcept;

// The answer as the row writes it without padding and group marks.
ShortText<24> Solution(const Task &task) noexcept;

// The worked method that shows the way, and its row.
TaskWay WayOf(const Task &task) noexcept;

// The first help (see FirstStepKind).
FirstStep FirstStepOf(const Task &task) noexcept;

} // namespace engine
