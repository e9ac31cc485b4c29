// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The task set: the same settings give the same tasks, the kinds asked for only, the generators'
// shares, a fair set (no task twice, no trivial task, two's complement of values that are not
// negative too, written arithmetic among every kind), the limits, and the same tasks for a sheet
// and a practice sitting.

#include "engine/code_tasks.h"
#include "engine/levels.h"
#include "engine/practice_sitting.h"
#include "engine/task_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using enum TaskKind;

// "kind/zahl/basis/from/to/width/second" a task, separated by spaces.
std::string written(const std::vector<Task> &tasks) {
    std::ostringstream out;
    for (const Task &t : tasks) {
        out << (out.tellp() > 0 ? " " : "") << int(t.kind) << '/' << t.zahl << '/' << int(t.basis)
            << '/' << int(t.from) << '/' << int(t.to) << '/' << int(t.width) << '/' << t.second;
    }
    return out.str();
}

TaskSetSettings settingsOf(std::uint64_t seed, int level, BaseSet bases, TaskKindSet kinds,
                           int count = 12) {
    TaskSetSettings settings;
    settings.seed = seed;
    settings.level = level;
    settings.bases = bases;
    settings.kinds = kinds;
    settings.count = count;
    return settings;
}

// The tasks these settings draw: a sheet printed once is printed again the same. (They changed
// once, when sets became fair: no task twice, no trivial task, written arithmetic among every
// kind, positive values in two's complement, each kind asked for as likely as any other; and at the
// signed levels when sign and magnitude and one's complement joined them there; and when long
// multiplication and division joined written arithmetic, and the flags and the readings the
// signed levels.)
TEST(TaskSet, KnownSettingsPoseKnownTasks) {
    struct Case {
        const char *name;
        std::uint64_t seed;
        int level;
        BaseSet bases;
        TaskKindSet kinds;
        const char *tasks;
    };
    // clang-format off
    const Case cases[] = {
        {"every kind", 5, 1, AllBases, 0,
         "12/9/0/2/2/0/15 8/9/4/0/2/0/0 12/10/0/1/1/0/1 9/2/8/2/0/0/0 9/11/8/2/0/0/0 35/247/0/1/1/0/6"
         " 5/7/0/2/3/0/0 13/9/9/0/0/0/2 35/74/9/0/0/0/7 7/12/0/1/2/0/0 35/20/9/0/0/0/2 35/7/0/2/2/0/3"},
        {"every kind at level 2", 77, 2, AllBases, 0,
         "7/196/0/1/2/0/0 12/171/8/0/0/0/73 6/171/0/2/1/0/0 7/158/0/1/2/0/0 6/123/0/2/1/0/0 3/145/6/0/3/0/0"
         " 8/87/8/0/2/0/0 8/181/8/0/2/0/0 6/158/0/2/1/0/0 12/123/0/1/1/0/209 13/144/0/2/2/0/19 0/190/4/3/0/0/0"},
        {"written and conversions", 42, 3, AllBases, KindBit(ColumnAddition) | KindBit(DecimalToBinary),
         "12/1883/0/2/2/0/3125 12/3962/0/2/2/0/1343 12/2883/0/2/2/0/3540 12/1314/0/2/2/0/1657 2/2141/0/3/2/0/0 12/981/6/0/0/0/1195"
         " 2/3737/0/3/2/0/0 12/2885/5/0/0/0/1007 12/581/0/1/1/0/2318 12/2680/6/0/0/0/1366 12/3028/0/1/1/0/3407 2/3601/0/3/2/0/0"},
        {"grouping with base 8, subtraction", 555, 2, OnlyBase(8), KindBit(BinaryToBaseN) | KindBit(ColumnSubtraction),
         "9/84/8/2/0/0/0 13/229/0/2/2/0/221 13/134/0/2/2/0/92 9/125/8/2/0/0/0 9/58/8/2/0/0/0 13/153/0/1/1/0/124"
         " 9/171/8/2/0/0/0 13/93/8/0/0/0/71 9/34/8/2/0/0/0 9/28/8/2/0/0/0 13/240/0/2/2/0/42 9/38/8/2/0/0/0"},
        {"two's complement in 16 bits", 77, 7, AllBases, KindBit(SignedToBinary) | KindBit(BinaryToSigned),
         "11/25811/0/2/3/16/0 10/49984/0/3/2/16/0 11/30553/0/2/3/16/0 11/60979/0/2/3/16/0 11/54232/0/2/3/16/0 11/49556/0/2/3/16/0"
         " 10/38735/0/3/2/16/0 10/19707/0/3/2/16/0 10/38271/0/3/2/16/0 11/36048/0/2/3/16/0 10/38151/0/3/2/16/0 10/38585/0/3/2/16/0"},
        {"two written kinds, two conversions", 12345, 4, AllBases, KindBit(HexadecimalToDecimal) | KindBit(ColumnSubtraction) | KindBit(ColumnAddition) | KindBit(BaseNToDecimal),
         "13/61981/0/2/2/0/29386 13/22628/0/1/1/0/18454 12/22198/0/2/2/0/44828 12/15851/0/2/2/0/26881 4/35053/0/1/3/0/0 13/36764/0/2/2/0/4816"
         " 13/53911/0/1/1/0/15528 3/32322/9/0/3/0/0 12/32136/0/1/1/0/64262 4/61132/0/1/3/0/0 13/32697/0/2/2/0/29668 13/50843/0/1/1/0/19064"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(DrawTaskSet(settingsOf(c.seed, c.level, c.bases, c.kinds))), c.tasks);
    }
}

// The same settings give the same tasks, and each task is of a kind asked for, at the level,
// with a base of the set; another seed gives other tasks.
TEST(TaskSet, SameSettingsSameTasks) {
    const TaskKindSet mixes[] = {
        0,
        KindsOf(SittingTasks::Columns),
        KindBit(ColumnSubtraction) | KindBit(DecimalToBaseN) | KindBit(BinaryToHexadecimal),
        KindBit(SignedToBinary) | KindBit(ColumnAddition),
        KindBit(FractionPeriod) | KindBit(CodePointToUtf8),
    };
    for (const TaskKindSet kinds : mixes) {
        for (int level = MinLevel; level <= MaxAnyLevel(); ++level) {
            for (const BaseSet bases :
                 {AllBases, OnlyBase(3), BaseSet(OnlyBase(4) | OnlyBase(9))}) {
                const TaskSetSettings settings = settingsOf(20270103, level, bases, kinds, 40);
                SCOPED_TRACE(testing::Message()
                             << "kinds " << kinds << ", level " << level << ", bases " << bases);
                const std::vector<Task> tasks = DrawTaskSet(settings);
                ASSERT_EQ(TaskSetPossible(settings), !tasks.empty());
                EXPECT_EQ(written(DrawTaskSet(settings)), written(tasks));
                // Where the settings say the bases choose nothing, no task is in base N.
                const bool usesBases = TaskSetUsesBases(settings);
                for (const Task &task : tasks) {
                    ASSERT_TRUE(kinds == 0 || (kinds & KindBit(task.kind)) != 0);
                    ASSERT_TRUE(PosedAtLevel(task.kind, level));
                    ASSERT_TRUE(task.basis == 0 || (bases & OnlyBase(task.basis)) != 0);
                    ASSERT_TRUE(usesBases || (task.from != NumberSystem::BaseN &&
                                              task.to != NumberSystem::BaseN));
                }
                if (!tasks.empty()) {
                    EXPECT_EQ(tasks.size(), 40u);
                    TaskSetSettings other = settings;
                    other.seed += 1;
                    EXPECT_NE(written(DrawTaskSet(other)), written(tasks));
                }
            }
        }
    }
}

// Each task's generator is drawn in proportion to the kinds asked of it that the level poses,
// and a kind not asked for is drawn again from the same generator: two written kinds against
// ten conversions give one written task in six, whether every kind is asked for (also as none,
// as the sheet's "alle Arten" asks) or the conversions are named one by one; one conversion and
// one written kind give half and half. Asked for no written kind, or for nothing but them, no
// task is of the other generator.
TEST(TaskSet, GeneratorsInProportionToTheKinds) {
    const TaskKindSet conversions =
        KindsOf(SittingTasks::Conversions) & ~(KindBit(SignedToBinary) | KindBit(BinaryToSigned));
    struct Case {
        TaskKindSet kinds;
        double share; // of the written tasks
    };
    const Case cases[] = {
        {0, 4.0 / 14},
        {AllTaskKinds, 4.0 / 14},
        {conversions | KindsOf(SittingTasks::Columns), 4.0 / 14},
        {conversions | KindBit(ColumnAddition), 1.0 / 11},
        {KindBit(DecimalToBinary) | KindBit(ColumnSubtraction), 1.0 / 2},
        {KindBit(HexadecimalToBinary) | KindBit(BaseNToDecimal) | KindsOf(SittingTasks::Columns),
         4.0 / 6},
        {conversions, 0},
        {KindsOf(SittingTasks::Columns), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kinds " << c.kinds);
        const TaskKindSet asked = c.kinds == 0 ? AllTaskKinds : c.kinds;
        std::map<TaskKind, int> counts;
        int total = 0;
        int columns = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            for (const Task &task : DrawTaskSet(settingsOf(seed, 2, AllBases, c.kinds, 60))) {
                ++counts[task.kind];
                ++total;
                columns += IsColumnTask(task.kind) ? 1 : 0;
            }
        }
        ASSERT_EQ(total, 40 * 60);
        // 2'400 tasks: three standard deviations of a share of 1/2 are about 0.031.
        EXPECT_NEAR(double(columns) / total, c.share, 0.032);
        for (const TaskKindRow &row : TaskKinds()) {
            EXPECT_EQ(counts.contains(row.kind),
                      (asked & KindBit(row.kind)) != 0 && PosedAtLevel(row.kind, 2))
                << row.id;
        }
    }
}

// A fair set, for many settings and seeds: no task twice, no conversion whose number is the
// same digit in both systems, about one two's complement task in four of a value that is not
// negative, and written arithmetic in proportion to its kinds wherever they are asked for.
TEST(TaskSet, FairSets) {
    const TaskKindSet signedKinds = KindBit(SignedToBinary) | KindBit(BinaryToSigned);
    struct Case {
        const char *name;
        int level;
        BaseSet bases;
        TaskKindSet kinds;
        int count;
        double written; // the share of written tasks, of the kinds the level poses
    };
    const Case cases[] = {
        {"every kind, level 1", 1, AllBases, 0, 60, 4.0 / 14},
        {"every kind, level 1, base 9", 1, OnlyBase(9), 0, 60, 4.0 / 12},
        {"every kind, level 2", 2, AllBases, AllTaskKinds, 60, 4.0 / 14},
        {"every kind, level 5, base 4", 5, OnlyBase(4), 0, 60, 4.0 / 14},
        {"every kind, level 6", 6, AllBases, 0, 60, 0},
        {"every kind, level 7", 7, AllBases, 0, 12, 0},
        {"two's complement and written, level 6", 6, AllBases,
         signedKinds | KindBit(ColumnAddition), 60, 0},
        {"conversions to and from base N, level 1", 1, AllBases,
         KindBit(DecimalToBaseN) | KindBit(BaseNToDecimal), 60, 0},
        {"written only, level 1", 1, OnlyBase(3), KindsOf(SittingTasks::Columns), 60, 1},
        {"one conversion, one written kind, level 3", 3, AllBases,
         KindBit(BinaryToHexadecimal) | KindBit(ColumnSubtraction), 20, 1.0 / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int tasks = 0;
        int written = 0;
        int signedTasks = 0;
        int positive = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const std::vector<Task> set =
                DrawTaskSet(settingsOf(seed, c.level, c.bases, c.kinds, c.count));
            ASSERT_EQ(set.size(), std::size_t(c.count)) << "seed " << seed;
            for (std::size_t i = 0; i < set.size(); ++i) {
                const Task &task = set[i];
                for (std::size_t before = 0; before < i; ++before) {
                    ASSERT_FALSE(set[before] == task)
                        << "seed " << seed << ": tasks " << before + 1 << " and " << i + 1;
                }
                ASSERT_FALSE(TrivialTask(task)) << "seed " << seed << ", task " << i + 1;
                ++tasks;
                written += IsColumnTask(task.kind) ? 1 : 0;
                // The arithmetic unit's kinds pose two patterns, not one signed value.
                if (IsSignedKind(task.kind) && task.kind != FlagsOfOperation &&
                    task.kind != ReadingsOfResult) {
                    ++signedTasks;
                    positive += SignedValueOf(task) >= 0 ? 1 : 0;
                }
            }
        }
        // At least 480 tasks: three standard deviations of a share of 1/2 are about 0.07.
        EXPECT_NEAR(double(written) / tasks, c.written, 0.07);
        if (signedTasks > 0) {
            // Of a share of 1/4, three standard deviations are at most 0.06 here.
            EXPECT_NEAR(double(positive) / signedTasks, 1.0 / PositiveSignedOneIn, 0.06);
        }
    }
}

// What is trivial: a conversion's number below both bases, the same single digit in both.
TEST(TaskSet, TrivialTasks) {
    const auto conversion = [](TaskKind kind, std::int32_t zahl, std::uint8_t basis = 0) {
        Task task;
        task.kind = kind;
        task.from = GivenSystem(kind);
        task.to = AskedSystem(kind);
        task.zahl = zahl;
        task.basis = basis;
        return task;
    };
    struct Case {
        Task task;
        bool trivial;
    };
    const Case cases[] = {
        {conversion(BaseNToDecimal, 6, 9), true},
        {conversion(BaseNToDecimal, 9, 9), false}, // 10 in base 9
        {conversion(DecimalToBaseN, 8, 9), true},
        {conversion(DecimalToBaseN, 8, 7), false},
        {conversion(HexadecimalToDecimal, 9), true},
        {conversion(HexadecimalToDecimal, 10), false}, // A
        {conversion(DecimalToHexadecimal, 15), false},
        {conversion(DecimalToBinary, 1), true},
        {conversion(DecimalToBinary, 2), false},
        {conversion(BinaryToHexadecimal, 1), true},
        {conversion(BinaryToHexadecimal, 3), false},
        {conversion(BaseNToBinary, 1, 4), true},
        {conversion(BinaryToBaseN, 3, 4), false}, // 11 in binary
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << KindRow(c.task.kind).id << " " << c.task.zahl << " base "
                                        << int(c.task.basis));
        EXPECT_EQ(TrivialTask(c.task), c.trivial);
    }
    // Two's complement and written arithmetic never are.
    Task pattern = conversion(BinaryToSigned, 1);
    pattern.width = 8;
    EXPECT_FALSE(TrivialTask(pattern));
    Task sum;
    sum.kind = ColumnAddition;
    sum.from = sum.to = NumberSystem::Hexadecimal;
    sum.zahl = 1;
    sum.second = 2;
    EXPECT_FALSE(TrivialTask(sum));
}

// Settings with fewer tasks than are asked for: every task comes once before any comes twice.
// Level 1 from decimal to hexadecimal has six (10 .. 15, the others being one digit in both).
TEST(TaskSet, FewerTasksThanAskedForComeInTurns) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Task> set =
            DrawTaskSet(settingsOf(seed, 1, AllBases, KindBit(DecimalToHexadecimal), 60));
        ASSERT_EQ(set.size(), 60u);
        for (std::size_t turn = 0; turn < 10; ++turn) {
            std::set<std::int32_t> numbers;
            for (std::size_t i = 0; i < 6; ++i) {
                numbers.insert(set[turn * 6 + i].zahl);
            }
            EXPECT_EQ(numbers, (std::set<std::int32_t>{10, 11, 12, 13, 14, 15})) << "turn " << turn;
        }
    }
}

// A sitting poses no task twice within a round of ten; a new round may pose one again.
TEST(TaskSet, NoTaskTwiceInASittingsRound) {
    for (const int level : {1, 6, 7, CodesLevel}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
            PracticeSitting sitting(seed, level, OnlyBase(9));
            std::vector<Task> round;
            for (int i = 0; i < 3 * TasksPerRound; ++i) {
                const int level = sitting.level();
                const Task task = sitting.task();
                ASSERT_FALSE(TrivialTask(task));
                ASSERT_EQ(std::ranges::find(round, task), round.end()) << "task " << i + 1;
                round.push_back(task);
                while (!sitting.done()) {
                    sitting.answer(sitting.solution().view());
                }
                sitting.next();
                if (round.size() == TasksPerRound || sitting.level() != level) {
                    round.clear();
                }
            }
        }
    }
}

// No kind asked for can be posed: no tasks. The count is brought into its limits.
TEST(TaskSet, PossibleKindsAndLimits) {
    struct Case {
        const char *name;
        int level;
        BaseSet bases;
        TaskKindSet kinds;
        bool possible;
    };
    const Case cases[] = {
        {"grouping without base 4 or 8", 1, OnlyBase(3), KindBit(BinaryToBaseN), false},
        {"grouping with base 8", 1, OnlyBase(8), KindBit(BinaryToBaseN), true},
        {"two's complement below its levels", 3, AllBases, KindBit(SignedToBinary), false},
        {"a conversion at a signed level", 6, AllBases, KindBit(DecimalToBinary), false},
        {"written arithmetic at a signed level", 7, AllBases, KindBit(ColumnAddition), false},
        {"a level above all, brought to the highest", 99, AllBases, AllTaskKinds, true},
        {"a level below all, brought to 1", -4, AllBases, KindBit(ColumnAddition), true},
        {"every kind", 6, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TaskSetSettings settings = settingsOf(3, c.level, c.bases, c.kinds);
        EXPECT_EQ(TaskSetPossible(settings), c.possible);
        EXPECT_EQ(DrawTaskSet(settings).size(), c.possible ? 12u : 0u);
    }
    EXPECT_EQ(DrawTaskSet(settingsOf(3, 2, AllBases, 0, 0)).size(), std::size_t(MinSetTasks));
    EXPECT_EQ(DrawTaskSet(settingsOf(3, 2, AllBases, 0, 999)).size(), std::size_t(MaxSetTasks));
}

// A sitting poses the tasks of the set with the same seed, level and bases: the first round of
// ten, before the level may rise, is the sheet's first ten tasks.
TEST(TaskSet, SheetAndSittingPoseTheSameTasks) {
    for (const SittingTasks sort : {SittingTasks::Conversions, SittingTasks::Columns}) {
        for (const int level : {1, 4, 6}) {
            if (sort == SittingTasks::Columns && IsSignedLevel(level)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "level " << level);
            PracticeSitting sitting(99, level, AllBases, sort);
            std::vector<Task> posed;
            for (int i = 0; i < TasksPerRound; ++i) {
                posed.push_back(sitting.task());
                while (!sitting.done()) {
                    sitting.hint();
                }
                sitting.next();
            }
            EXPECT_EQ(written(posed), written(DrawTaskSet(settingsOf(
                                          99, level, AllBases, KindsOf(sort), TasksPerRound))));
        }
    }
}

} // namespace
} // namespace engine
