// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/levels.h"

#include "engine/task_kinds.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Keeps the fixed table of levels and answers which unit a level belongs to and which levels are
// offered. Whether a level is offered is read from the task kinds; the searches for a first or
// last level walk this table and ask that for each row. Rows must stay in rising order without
// gaps from 1, because lookups index by level − 1 and the searches rely on the order.
constexpr std::array<LevelRow, 9> Rows = {{
    {1, LevelUnit::Conversions, 0},
    {2, LevelUnit::Conversions, 0},
    {3, LevelUnit::Conversions, 0},
    {4, LevelUnit::Conversions, 0},
    {5, LevelUnit::Conversions, 0},
    {6, LevelUnit::Signed, 8},
    {7, LevelUnit::Signed, 16},
    {8, LevelUnit::Codes, 0},
    {9, LevelUnit::Points, 0},
}};

// Levels outside the table take the nearest row: 0 gives level 1, 12 gives level 9.
const LevelRow &rowOf(int level) noexcept {
    const auto index = static_cast<std::size_t>(std::clamp(level, 1, int(Rows.size())) - 1);
    return Rows[index];
}

} // namespace

std::span<const LevelRow> LevelRows() noexcept { return Rows; }

bool LevelOffered(int level) noexcept {
    const std::span<const TaskKindRow> kinds = TaskKinds();
    return std::any_of(kinds.begin(), kinds.end(), [level](const TaskKindRow &row) {
        return level >= row.lowestLevel && level <= row.highestLevel;
    });
}

// Worked out once, on the first call, and kept; 1 if no level is offered.
int MaxAnyLevel() noexcept {
    static const int highest = [] {
        int found = 1;
        for (const LevelRow &row : Rows) {
            if (LevelOffered(row.level)) {
                found = row.level;
            }
        }
        return found;
    }();
    return highest;
}

LevelUnit UnitOf(int level) noexcept { return rowOf(level).unit; }

int FirstLevelOf(LevelUnit unit) noexcept {
    for (const LevelRow &row : Rows) {
        if (row.unit == unit && LevelOffered(row.level)) {
            return row.level;
        }
    }
    return 0;
}

int LastLevelOf(LevelUnit unit) noexcept {
    int last = 0;
    for (const LevelRow &row : Rows) {
        if (row.unit == unit && LevelOffered(row.level)) {
            last = row.level;
        }
    }
    return last;
}

} // namespace engine
