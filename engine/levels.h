// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of levels: one row a level, each in a unit of teaching. Practice rises through a
// unit's levels and stays in its unit; the worksheet, the export and the command line take any
// level that is offered. A level is offered where a row of the task-kinds table is posed at it,
// so a unit's level appears with its first kind and nothing else needs to know of it.

#include <cstdint>
#include <span>

namespace engine {

enum class LevelUnit : std::uint8_t {
    Conversions, // levels 1 .. 5: numbers up to 15, 255, 4'095, 65'535, 16'777'215
    Signed,      // levels 6 and 7: signed numbers in 8 and 16 bits
    Codes,       // level 8: characters and codes
    Points,      // level 9: numbers with a point
};
inline constexpr std::size_t LevelUnitCount = 4;

struct LevelRow {
    std::uint8_t level;
    LevelUnit unit;
    // The bits of the patterns a level poses (8 or 16 at the signed levels); 0 elsewhere.
    std::uint8_t width;
};

// Every level there is, offered or not, from 1 on.
std::span<const LevelRow> LevelRows() noexcept;

// Whether some kind of task is posed at the level.
bool LevelOffered(int level) noexcept;
// The highest level offered.
int MaxAnyLevel() noexcept;
// The unit of a level brought into the levels there are.
LevelUnit UnitOf(int level) noexcept;
// The lowest and the highest level offered in a unit; 0 where it has none.
int FirstLevelOf(LevelUnit unit) noexcept;
int LastLevelOf(LevelUnit unit) noexcept;

} // namespace engine
