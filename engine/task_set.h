// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One set of tasks for a sheet, a practice sitting or a file for a learning platform: the same
// kinds, level, bases, count and seed give the same tasks wherever they are read.
//
// The conversions' generator (TaskGenerator) and written arithmetic's (ColumnTaskGenerator)
// each draw from the seed. Where kinds of both are asked for, a third draw from the seed picks
// each task's generator, in proportion to the kinds of each that are asked for and can be posed
// at the level with the bases; a task of a kind not asked for is drawn again from the same
// generator, so every kind asked for comes about as often as any other.
//
// A set is fair to the learner:
// - No conversion is trivial: a number below both bases, which is the same single digit in the
//   given and the asked system ("6 (Basis 9) als Dezimalzahl"), is drawn again (TrivialTask).
//   Only level 1 has such numbers.
// - No task comes twice: one posed already since the set began (or since forget()) is drawn
//   again. Where the settings hold fewer tasks than are asked for (level 1, one kind, 60
//   tasks), every task comes once before any comes twice: once FreshTries draws in a row found
//   none that is new, the set forgets and starts over, and from then on it starts over after
//   as many tasks as it found.
// - Two's complement poses values that are not negative too (see PoseSigned).

#include "engine/column_tasks.h"
#include "engine/practice.h"
#include "engine/task.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Kinds, one bit each.
using TaskKindSet = std::uint64_t;
static_assert(AllTaskKindCount < 64, "a TaskKindSet holds one bit a kind");
constexpr TaskKindSet KindBit(TaskKind kind) noexcept {
    return TaskKindSet{1} << static_cast<unsigned>(kind);
}
// The kinds that one generator poses.
TaskKindSet KindsOf(SittingTasks tasks) noexcept;
// Every kind of the table.
inline constexpr TaskKindSet AllTaskKinds = (TaskKindSet{1} << AllTaskKindCount) - 1;

// How many tasks a set holds.
inline constexpr int MinSetTasks = 1;
inline constexpr int MaxSetTasks = 60;

struct TaskSetSettings {
    std::uint64_t seed = 0;
    int level = MinLevel;
    BaseSet bases = AllBases;
    // The kinds that may be posed; none: every kind of the table, written arithmetic too.
    TaskKindSet kinds = 0;
    int count = 12; // brought into MinSetTasks .. MaxSetTasks
};

// Whether at least one of the kinds can be posed at the level with the bases.
bool TaskSetPossible(const TaskSetSettings &settings) noexcept;
// Whether a kind that the settings pose stands on the base-N row, so that the bases choose
// something: none does at the levels of signed numbers and of characters and codes.
bool TaskSetUsesBases(const TaskSetSettings &settings) noexcept;

// Draws the tasks one by one. Arguments out of range are brought into range as the generators
// do.
class TaskSet {
public:
    // Kinds none: every kind of the table.
    TaskSet(std::uint64_t seed, int level, BaseSet bases, TaskKindSet kinds) noexcept;

    // The next task of a kind asked for, or none where no kind asked for can be posed.
    std::optional<Task> next() noexcept;
    // From the next task on, the tasks posed so far may come again (a sitting's new round).
    void forget() noexcept { posedCount_ = 0; }

    int level() const noexcept { return conversions_.level(); }
    // Written arithmetic stays at the levels 1 .. 5.
    void setLevel(int level) noexcept;
    BaseSet bases() const noexcept { return conversions_.bases(); }
    void setBases(BaseSet bases) noexcept;

    // Enough draws to find a kind that the generator poses once in a few hundred tasks: it
    // picks a kind among at most ten first, so a kind it can pose comes within far fewer.
    static constexpr int DrawsPerTask = 1000;
    // Draws in a row that find only tasks posed already, after which the set starts over. The
    // rarest task of a kind asked for alone comes about once in 70 draws (level 1, one base of
    // seven): a new one left is missed once in about two million sets.
    static constexpr int FreshTries = 1000;

private:
    bool wanted(TaskKind kind) const noexcept;
    bool posed(const Task &task) const noexcept;
    std::optional<Task> draw() noexcept;
    void countShares() noexcept;

    TaskGenerator conversions_;
    ColumnTaskGenerator columns_;
    SplitMix64 generators_;
    TaskKindSet kinds_;
    int columnShare_ = 0;
    int conversionShare_ = 0;
    // The tasks posed since the set began or forgot: as many as a set holds.
    std::array<Task, MaxSetTasks> posed_{};
    int posedCount_ = 0;
    // How many tasks the settings hold, once a search for a new one found none; else 0.
    int held_ = 0;
};

// The settings' tasks: `count` of them, or none where none of the kinds can be posed.
std::vector<Task> DrawTaskSet(const TaskSetSettings &settings);

} // namespace engine
