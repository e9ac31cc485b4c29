// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of task kinds: a complete row for every kind, and for each kind, over many seeds
// and each of its levels, a generator, a judge and a solution that agree with one another and
// with what the row says of the kind.

#include "engine/code_tasks.h"
#include "engine/column_tasks.h"
#include "engine/levels.h"
#include "engine/practice.h"
#include "engine/task_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string>

namespace engine {
namespace {

// Every kind has its row, in TaskKind's order, with every part filled in and an id of its own.
TEST(TaskKinds, EveryKindHasACompleteRow) {
    ASSERT_EQ(TaskKinds().size(), AllTaskKindCount);
    std::set<std::string> ids;
    for (std::size_t k = 0; k < AllTaskKindCount; ++k) {
        const TaskKindRow &row = TaskKinds()[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(row.kind, static_cast<TaskKind>(k));
        EXPECT_EQ(&KindRow(row.kind), &row);
        ASSERT_NE(row.id, nullptr);
        const std::string id = row.id;
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos)
            << id;
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_NE(row.given, 0);
        EXPECT_NE(row.asked, 0);
        EXPECT_LE(MinLevel, row.lowestLevel);
        EXPECT_LE(row.lowestLevel, row.highestLevel);
        EXPECT_LE(row.highestLevel, MaxAnyLevel());
        EXPECT_EQ(row.bases & ~AllBases, 0);
        EXPECT_NE(row.pose, nullptr);
        EXPECT_NE(row.judge, nullptr);
        EXPECT_NE(row.solution, nullptr);
        EXPECT_NE(row.firstStep, nullptr);
        // A conversion gives one system and asks another (a code's task may draw either of two
        // for one side; the period of a fraction is asked in one of several, which each task
        // draws; a mantissa normalised is given and asked as a pattern); written arithmetic
        // gives and asks in the same.
        if (row.sitting == SittingTasks::Conversions) {
            const int given = std::popcount(unsigned(row.given));
            const int asked = std::popcount(unsigned(row.asked));
            if (IsCodeKind(row.kind)) {
                EXPECT_EQ(given + asked, 2 + (given > 1 || asked > 1));
                EXPECT_TRUE(given == 1 || asked == 1) << "one side is fixed";
                EXPECT_EQ(row.given & row.asked, 0);
            } else {
                EXPECT_EQ(given, 1);
                EXPECT_EQ(asked, row.kind == TaskKind::FractionPeriod ? 3 : 1);
                EXPECT_TRUE(row.given != row.asked || row.kind == TaskKind::NormaliseMantissa);
            }
        } else {
            EXPECT_EQ(row.given, row.asked);
        }
        // Only a kind with a base-N row needs bases.
        EXPECT_TRUE(row.bases == 0 || ((row.given | row.asked) & SystemBit(NumberSystem::BaseN)));
    }
    // The conversions of levels 1 .. 5 come first.
    std::size_t conversions = 0;
    for (const TaskKindRow &row : TaskKinds()) {
        conversions += row.sitting == SittingTasks::Conversions && row.lowestLevel == MinLevel;
    }
    EXPECT_EQ(conversions, TaskKindCount);
}

// Tasks of the row's kind at each of its levels, each system of the row and each base it
// takes, posed by the row's own generator.
std::vector<Task> tasksOf(const TaskKindRow &row) {
    std::vector<Task> tasks;
    for (int level = row.lowestLevel; level <= row.highestLevel; ++level) {
        for (unsigned system = 0; system < 4; ++system) {
            const auto given = static_cast<NumberSystem>(system);
            if ((row.given & SystemBit(given)) == 0) {
                continue;
            }
            const BaseSet bases = row.bases != 0 ? row.bases : AllBases;
            for (std::uint64_t seed = 1; seed <= 300; ++seed) {
                SplitMix64 random(seed * 0x9E3779B97F4A7C15ull);
                Task task;
                task.kind = row.kind;
                task.from = given;
                task.to = row.sitting == SittingTasks::Conversions ? AskedSystem(row.kind) : given;
                row.pose(task, random, level, bases);
                tasks.push_back(task);
            }
        }
    }
    return tasks;
}

class EachKind : public testing::TestWithParam<TaskKind> {};

// The solution is judged right, in capitals and small letters; a wrong digit is found where the
// row says digits are counted from; the first step is never the answer; the way stands on the
// row the table names.
TEST_P(EachKind, GeneratorJudgeAndSolutionAgree) {
    const TaskKindRow &row = KindRow(GetParam());
    for (const Task &task : tasksOf(row)) {
        SCOPED_TRACE(testing::Message() << row.id << " " << task.zahl << " " << task.second
                                        << " in base " << int(task.toBase()));
        ASSERT_TRUE(PosedAtLevel(task.kind, row.lowestLevel));
        ASSERT_TRUE(task.basis == 0 ||
                    (row.bases == 0 ? AllBases : row.bases) & OnlyBase(task.basis));
        ASSERT_TRUE(task.zahl >= 0 && task.zahl <= MaxZahl);
        const ShortText<24> solution = Solution(task);
        ASSERT_GT(solution.size(), 0u);
        EXPECT_EQ(JudgeAnswer(solution.view(), task).verdict, AnswerVerdict::Right);
        std::string small(solution.view());
        for (char &c : small) {
            c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
        }
        if (!AnswerCaseCounts(task.kind)) {
            EXPECT_EQ(JudgeAnswer(small, task).verdict, AnswerVerdict::Right);
        }
        ASSERT_TRUE(task.from != task.to || row.givenInWords) << "the answer covers the given row";
        EXPECT_TRUE((row.given & SystemBit(task.from)) != 0);
        EXPECT_TRUE((row.asked & SystemBit(task.to)) != 0);
        EXPECT_EQ(FirstStepOf(task).method, row.method);
        EXPECT_EQ(WayOf(task).row, row.methodOnGiven ? task.from : task.to);

        const TaskWay way = WayOf(task);
        EXPECT_EQ(way.method, row.method);
        EXPECT_EQ(way.row, row.methodOnGiven ? task.from : task.to);
        const FirstStep step = FirstStepOf(task);
        EXPECT_EQ(step.method, row.method);

        // The last digit made wrong: the first wrong one from the right, or the last from the
        // left. Written arithmetic reads zeros alone as leading zeros: where the answer or the
        // wrong one is zero, a digit is missing or too many instead. An answer of parts (a
        // quotient and its remainder, two readings) or of letters (the flags) has its near
        // misses judged in its own test (alu_tasks_test).
        if (solution.view().find(' ') != std::string_view::npos ||
            task.kind == TaskKind::FlagsOfOperation) {
            continue;
        }
        std::string wrong(solution.view());
        // The digits, without a minus and a point.
        const auto digits = static_cast<std::size_t>(
            std::count_if(wrong.begin(), wrong.end(), [](char c) { return c != '-' && c != '.'; }));
        char &last = wrong.back();
        last = last != '1' ? '1' : task.toBase() > 2 && !IsCodeKind(task.kind) ? '2' : '0';
        if (solution.view() == "0" || wrong.find_first_not_of("0-") == std::string::npos) {
            continue;
        }
        const AnswerJudgement judged = JudgeAnswer(wrong, task);
        if (IsCodeKind(task.kind)) {
            // A character, bytes, a bit or a position: wrong, and a try (their own verdicts
            // are in code_tasks_test).
            EXPECT_NE(judged.verdict, AnswerVerdict::Right) << wrong;
            EXPECT_NE(judged.verdict, AnswerVerdict::Unreadable) << wrong;
            EXPECT_NE(judged.verdict, AnswerVerdict::NotOfForm) << wrong;
            continue;
        }
        ASSERT_EQ(judged.verdict, AnswerVerdict::WrongDigit) << wrong;
        EXPECT_EQ(judged.digit, row.fromRight ? 1u : digits) << wrong;
        EXPECT_EQ(judged.position, wrong.size() - 1);
    }
}

// Each generator poses every kind of its own at each of the kind's levels, and no other.
TEST_P(EachKind, PosedByItsGeneratorAtItsLevels) {
    const TaskKindRow &row = KindRow(GetParam());
    for (int level = MinLevel; level <= MaxAnyLevel(); ++level) {
        bool posed = false;
        if (row.sitting == SittingTasks::Conversions) {
            TaskGenerator generator(7, level, AllBases);
            for (int i = 0; i < 500 && !posed; ++i) {
                posed = generator.next().kind == row.kind;
            }
        } else if (UnitOf(level) == LevelUnit::Conversions) {
            ColumnTaskGenerator generator(7, level, AllBases);
            for (int i = 0; i < 500 && !posed; ++i) {
                posed = generator.next().kind == row.kind;
            }
        }
        EXPECT_EQ(posed, PosedAtLevel(row.kind, level)) << row.id << " at level " << level;
    }
}

std::string kindName(const testing::TestParamInfo<TaskKind> &info) {
    std::string id = KindRow(info.param).id;
    for (char &c : id) {
        c = c == '-' ? '_' : c;
    }
    return id;
}

std::vector<TaskKind> everyKind() {
    std::vector<TaskKind> kinds;
    for (std::size_t k = 0; k < AllTaskKindCount; ++k) {
        kinds.push_back(static_cast<TaskKind>(k));
    }
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(TaskKinds, EachKind, testing::ValuesIn(everyKind()), kindName);

} // namespace
} // namespace engine
