// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/task_set.h"

#include <algorithm>

namespace engine {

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
    return std::ranges::any_of(TaskKinds(), [&](const TaskKindRow &row) {
        return (settings.kinds & KindBit(row.kind)) != 0 &&
               PosedAtLevel(row.kind, settings.level) && KindAvailable(row.kind, bases);
    });
}

TaskSet::TaskSet(std::uint64_t seed, int level, BaseSet bases, TaskKindSet kinds,
                 int draws) noexcept
    : conversions_(seed, level, bases),
      columns_(seed, std::clamp(level, MinLevel, MaxLevel), bases), generators_(seed ^ 0x5EED5047u),
      kinds_(kinds), maxDraws_(draws) {
    // The shares of the generators: written arithmetic's kinds asked for where the level poses
    // them, and the others. Asked for none, the conversions' generator poses every kind.
    for (const TaskKindRow &row : TaskKinds()) {
        if ((kinds & KindBit(row.kind)) == 0) {
            continue;
        }
        if (row.sitting == SittingTasks::Conversions) {
            ++conversionShare_;
        } else if (PosedAtLevel(row.kind, level)) {
            ++columnShare_;
        }
    }
}

void TaskSet::setLevel(int level) noexcept {
    conversions_.setLevel(level);
    columns_.setLevel(conversions_.level());
}

void TaskSet::setBases(BaseSet bases) noexcept {
    conversions_.setBases(bases);
    columns_.setBases(conversions_.bases());
}

bool TaskSet::wanted(TaskKind kind) const noexcept {
    return kinds_ == 0 || (kinds_ & KindBit(kind)) != 0;
}

std::optional<Task> TaskSet::next() noexcept {
    while (draws_ < maxDraws_) {
        const bool column =
            columnShare_ > 0 &&
            (conversionShare_ == 0 ||
             generators_.between(1, static_cast<std::uint64_t>(columnShare_ + conversionShare_)) <=
                 static_cast<std::uint64_t>(columnShare_));
        Task task = column ? columns_.next() : conversions_.next();
        while (column && !wanted(task.kind) && draws_ < maxDraws_) {
            task = columns_.next();
            ++draws_;
        }
        ++draws_;
        if (wanted(task.kind)) {
            return task;
        }
    }
    return std::nullopt;
}

std::vector<Task> DrawTaskSet(const TaskSetSettings &settings) {
    std::vector<Task> tasks;
    if (!TaskSetPossible(settings)) {
        return tasks;
    }
    const int count = std::clamp(settings.count, MinSetTasks, MaxSetTasks);
    TaskSet set(settings.seed, settings.level, settings.bases, settings.kinds,
                count * TaskSet::DrawsPerTask);
    tasks.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(tasks.size()) < count) {
        const std::optional<Task> task = set.next();
        if (!task) {
            break;
        }
        tasks.push_back(*task);
    }
    return tasks;
}

} // namespace engine
