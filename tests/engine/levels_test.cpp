// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/levels.h"
#include "engine/practice.h"
#include "engine/task_kinds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The rows stand in the order of their levels, and only the signed levels have a width.
TEST(Levels, RowsInOrderWithTheirWidths) {
    int expected = 1;
    for (const LevelRow &row : LevelRows()) {
        EXPECT_EQ(row.level, expected++);
        EXPECT_EQ(row.width != 0, row.unit == LevelUnit::Signed) << int(row.level);
        EXPECT_EQ(LevelWidth(row.level), row.width);
    }
    EXPECT_EQ(LevelWidth(SignedLevel8), 8);
    EXPECT_EQ(LevelWidth(SignedLevel16), 16);
}

// A kind is posed within one unit: practice, which stays in its unit, meets all of its levels.
TEST(Levels, EveryKindStaysInOneUnit) {
    for (const TaskKindRow &row : TaskKinds()) {
        EXPECT_EQ(UnitOf(row.lowestLevel), UnitOf(row.highestLevel)) << row.id;
        EXPECT_LE(row.highestLevel, MaxAnyLevel()) << row.id;
    }
}

// The levels offered are those some kind is posed at; any other level is brought to one.
TEST(Levels, OfferedWhereAKindIsPosed) {
    EXPECT_EQ(FirstLevelOf(LevelUnit::Conversions), MinLevel);
    EXPECT_EQ(LastLevelOf(LevelUnit::Conversions), MaxLevel);
    EXPECT_EQ(FirstLevelOf(LevelUnit::Signed), SignedLevel8);
    EXPECT_EQ(LastLevelOf(LevelUnit::Signed), SignedLevel16);
    for (const LevelRow &row : LevelRows()) {
        bool posed = false;
        for (const TaskKindRow &kind : TaskKinds()) {
            posed = posed || (row.level >= kind.lowestLevel && row.level <= kind.highestLevel);
        }
        EXPECT_EQ(LevelOffered(row.level), posed) << int(row.level);
        if (posed) {
            EXPECT_EQ(ClampAnyLevel(row.level), row.level);
            EXPECT_LE(row.level, MaxAnyLevel());
        } else {
            EXPECT_TRUE(LevelOffered(ClampAnyLevel(row.level))) << int(row.level);
            EXPECT_LT(ClampAnyLevel(row.level), row.level);
        }
    }
    EXPECT_EQ(ClampAnyLevel(0), MinLevel);
    EXPECT_EQ(ClampAnyLevel(-5), MinLevel);
    EXPECT_EQ(ClampAnyLevel(99), MaxAnyLevel());
    EXPECT_TRUE(LevelOffered(MaxAnyLevel()));
}

// A good round rises to the next level of the same unit, never into the next unit.
TEST(Levels, ARoundRisesWithinItsUnit) {
    for (const LevelRow &row : LevelRows()) {
        if (!LevelOffered(row.level)) {
            continue;
        }
        const int risen = LevelAfterRound(row.level, FirstTriesToRise);
        const bool last = row.level == LastLevelOf(row.unit);
        EXPECT_EQ(risen, last ? row.level : row.level + 1) << int(row.level);
        EXPECT_EQ(UnitOf(risen), row.unit);
        EXPECT_EQ(LevelAfterRound(row.level, FirstTriesToRise - 1), row.level);
    }
}

} // namespace
} // namespace engine
