// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/task_set.h"

#include <algorithm>

namespace engine {

// Draws tasks from two seeded generators and passes on those that are asked for, not trivial and
// not posed before. DrawTaskSet checks that the settings can give a task, then calls
// TaskSet::next, which repeats draw until a task is missing from posed_. draw chooses the
// generator by two shares that depend on level, bases and kinds, so both setters count them again
// and drop held_, the number of tasks found under the former settings.
TaskKindSet KindsOf(SittingTasks tasks) noexcept {
    TaskKindSet kinds = 0;
    for (const TaskKindRow &row : TaskKinds()) {
        if (row.sitting == tasks) {
            kinds |= KindBit(row.kind);
        }
    }
    return kinds;
}

bool TaskSetPossible(const TaskSetSettings &settings) noexcept {
    if (settings.kinds == 0) {
        return true; // the generator always finds a kind: it falls back to the start base
    }
    const BaseSet bases = settings.bases ? settings.bases : AllBases;
    // One row has to meet all three conditions itself; a kind asked for at the wrong level is not
    // made up for by an unwanted one at the right level.
    return std::ranges::any_of(TaskKinds(), [&](const TaskKindRow &row) {
        return (settings.kinds & KindBit(row.kind)) != 0 &&
               PosedAtLevel(row.kind, settings.level) && KindAvailable(row.kind, bases);
    });
}

bool TaskSetUsesBases(const TaskSetSettings &settings) noexcept {
    const TaskKindSet kinds = settings.kinds != 0 ? settings.kinds : AllTaskKinds;
    const BaseSet bases = settings.bases ? settings.bases : AllBases;
    const SystemSet baseN = SystemBit(NumberSystem::BaseN);
    return std::ranges::any_of(TaskKinds(), [&](const TaskKindRow &row) {
        return (kinds & KindBit(row.kind)) != 0 && ((row.given | row.asked) & baseN) != 0 &&
               PosedAtLevel(row.kind, settings.level) && KindAvailable(row.kind, bases);
    });
}

// The third generator gets an altered seed, so it does not start from the same seed as the other
// two. The shares are counted in the body because they read level and bases back from
// conversions_. If kinds holds only bits outside the table, nothing is wanted and next() gives
// none.
TaskSet::TaskSet(std::uint64_t seed, int level, BaseSet bases, TaskKindSet kinds) noexcept
    : conversions_(seed, level, bases),
      columns_(seed, std::clamp(level, MinLevel, MaxLevel), bases), generators_(seed ^ 0x5EED5047u),
      kinds_(kinds != 0 ? kinds & AllTaskKinds : AllTaskKinds) {
    countShares();
}

// The shares of the generators: the kinds of each asked for that the level and the bases pose.
void TaskSet::countShares() noexcept {
    columnShare_ = 0;
    conversionShare_ = 0;
    for (const TaskKindRow &row : TaskKinds()) {
        if (!wanted(row.kind) || !PosedAtLevel(row.kind, level()) ||
            !KindAvailable(row.kind, bases())) {
            continue;
        }
        // With two conversions and one written kind the shares are 2 and 1, and draw takes the
        // written generator when a number from 1 to 3 is at most 1, so in a third of the draws.
        ++(row.sitting == SittingTasks::Conversions ? conversionShare_ : columnShare_);
    }
}

void TaskSet::setLevel(int level) noexcept {
    conversions_.setLevel(level);
    columns_.setLevel(conversions_.level());
    countShares();
    // The posed tasks are kept, so they stay barred after the change.
    held_ = 0;
}

void TaskSet::setBases(BaseSet bases) noexcept {
    conversions_.setBases(bases);
    columns_.setBases(conversions_.bases());
    countShares();
    held_ = 0;
}

bool TaskSet::wanted(TaskKind kind) const noexcept { return (kinds_ & KindBit(kind)) != 0; }

bool TaskSet::posed(const Task &task) const noexcept {
    // Only the first posedCount_ entries count; forget() leaves older tasks in the array behind
    // them.
    return std::find(posed_.begin(), posed_.begin() + posedCount_, task) !=
           posed_.begin() + posedCount_;
}

// A generator by the shares, then its tasks until one is of a kind asked for and not trivial.
std::optional<Task> TaskSet::draw() noexcept {
    // Returns before the random choice, whose range 1 to 0 would be empty.
    if (columnShare_ + conversionShare_ == 0) {
        return std::nullopt;
    }
    const bool column =
        columnShare_ > 0 &&
        (conversionShare_ == 0 ||
         generators_.between(1, static_cast<std::uint64_t>(columnShare_ + conversionShare_)) <=
             static_cast<std::uint64_t>(columnShare_));
    for (int draws = 0; draws < DrawsPerTask; ++draws) {
        const Task task = column ? columns_.next() : conversions_.next();
        if (wanted(task.kind) && !TrivialTask(task)) {
            return task;
        }
    }
    return std::nullopt;
}

std::optional<Task> TaskSet::next() noexcept {
    // The test for a full array also keeps the write below within posed_.
    if (posedCount_ == MaxSetTasks || (held_ != 0 && posedCount_ == held_)) {
        forget(); // every task of the settings came once: they start over
    }
    for (int tries = 0;; ++tries) {
        const std::optional<Task> task = draw();
        if (!task) {
            return std::nullopt;
        }
        const bool fresh = !posed(*task);
        if (fresh || tries == FreshTries) {
            if (!fresh) {
                // Must come before forget(), which sets the count to 0. If the settings hold 7
                // tasks, the eighth call finds only repeats, sets held_ to 7 and stores its task
                // as the first of the new round; later rounds end at 7 without that search.
                held_ = posedCount_; // the next turns start over without searching
                forget();
            }
            posed_[static_cast<std::size_t>(posedCount_++)] = *task;
            return task;
        }
    }
}

std::vector<Task> DrawTaskSet(const TaskSetSettings &settings) {
    std::vector<Task> tasks;
    if (!TaskSetPossible(settings)) {
        return tasks;
    }
    const int count = std::clamp(settings.count, MinSetTasks, MaxSetTasks);
    TaskSet set(settings.seed, settings.level, settings.bases, settings.kinds);
    tasks.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(tasks.size()) < count) {
        const std::optional<Task> task = set.next();
        // A draw that gives up ends the set early, so the result can be shorter than count.
        if (!task) {
            break;
        }
        tasks.push_back(*task);
    }
    return tasks;
}

} // namespace engine
