// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One set of tasks for a sheet, a practice sitting or a file for a learning platform: the same
// kinds, level, bases, count and seed give the same tasks wherever they are read.
//
// The conversions' generator (TaskGenerator) and written arithmetic's (ColumnTaskGenerator)
// each draw from the seed. Where kinds of both are asked for, a third draw from the seed picks
// each task's generator, in proportion to the kinds asked of each. A written task of a kind
// not asked for is drawn again from its generator; a conversion of a kind not asked for is
// dropped, and the next draw picks a generator again. So the proportion holds where every
// conversion of the level is asked for; asked for fewer, written tasks come more often.

#include "engine/column_tasks.h"
#include "engine/practice.h"
#include "engine/task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Kinds, one bit each.
using TaskKindSet = std::uint32_t;
static_assert(AllTaskKindCount <= 32, "a TaskKindSet holds one bit a kind");
constexpr TaskKindSet KindBit(TaskKind kind) noexcept {
    return TaskKindSet{1} << static_cast<unsigned>(kind);
}
// The kinds that one generator poses.
TaskKindSet KindsOf(SittingTasks tasks) noexcept;

// How many tasks a set holds.
inline constexpr int MinSetTasks = 1;
inline constexpr int MaxSetTasks = 60;

struct TaskSetSettings {
    std::uint64_t seed = 0;
    int level = MinLevel;
    BaseSet bases = AllBases;
    // The kinds that may be posed; none: every kind the conversions' generator poses at the
    // level.
    TaskKindSet kinds = 0;
    int count = 12; // brought into MinSetTasks .. MaxSetTasks
};

// Whether at least one of the kinds can be posed at the level with the bases.
bool TaskSetPossible(const TaskSetSettings &settings) noexcept;

// Draws the tasks one by one. Arguments out of range are brought into range as the generators
// do.
class TaskSet {
public:
    // At most `draws` tasks are drawn from the generators, all tasks together.
    TaskSet(std::uint64_t seed, int level, BaseSet bases, TaskKindSet kinds,
            int draws = MaxDraws) noexcept;

    // The next task of a kind asked for, or none once the draws are spent.
    std::optional<Task> next() noexcept;

    int level() const noexcept { return conversions_.level(); }
    // Written arithmetic stays at the levels 1 .. 5.
    void setLevel(int level) noexcept;
    BaseSet bases() const noexcept { return conversions_.bases(); }
    void setBases(BaseSet bases) noexcept;

    // Enough draws to find a kind that the generator poses once in a few hundred tasks: it
    // picks a kind among at most ten first, so a kind it can pose comes within far fewer.
    static constexpr int DrawsPerTask = 1000;
    static constexpr int MaxDraws = 1 << 30;

private:
    bool wanted(TaskKind kind) const noexcept;

    TaskGenerator conversions_;
    ColumnTaskGenerator columns_;
    SplitMix64 generators_;
    TaskKindSet kinds_;
    int columnShare_ = 0;
    int conversionShare_ = 0;
    int draws_ = 0;
    int maxDraws_;
};

// The settings' tasks: `count` of them, or none where none of the kinds can be posed.
std::vector<Task> DrawTaskSet(const TaskSetSettings &settings);

} // namespace engine
