// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in written arithmetic: the checker from the right, the tasks a seed poses, and the
// way and first step the help starts from.

#include "engine/column_tasks.h"
#include "engine/practice.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

Task columnTask(TaskKind kind, NumberSystem system, std::int32_t a, std::int32_t b,
                std::uint8_t basis = 0) {
    Task task;
    task.kind = kind;
    task.from = task.to = system;
    task.basis = basis;
    task.zahl = a;
    task.second = b;
    return task;
}

struct JudgeCase {
    const char *typed;
    AnswerVerdict verdict;
    int digit; // counted from the right
    std::size_t position;
};

TEST(ColumnTasks, CheckerMarksFromTheRight) {
    // 1021₃ + 121₃ = 1212₃
    const Task task = columnTask(TaskKind::ColumnAddition, NumberSystem::BaseN, 34, 16, 3);
    ASSERT_EQ(Solution(task), "1212");
    const JudgeCase cases[] = {
        {"1212", AnswerVerdict::Right, 0, 0},
        {"001212", AnswerVerdict::Right, 0, 0},
        {" 12'12 ", AnswerVerdict::Right, 0, 0},
        {"1211", AnswerVerdict::WrongDigit, 1, 3},
        {"1202", AnswerVerdict::WrongDigit, 2, 2},
        // Two wrong digits: the one further right is marked, as the columns are worked.
        {"2202", AnswerVerdict::WrongDigit, 2, 2},
        {"212", AnswerVerdict::MissingDigits, 4, 0},
        {"11212", AnswerVerdict::ExtraDigits, 5, 0},
        {"21212", AnswerVerdict::ExtraDigits, 5, 0},
        // The result, then digits too many: they are the fault, not the units digit.
        {"12120", AnswerVerdict::ExtraDigits, 5, 4},
        {"1212'01", AnswerVerdict::ExtraDigits, 5, 5},
        {"12121", AnswerVerdict::ExtraDigits, 5, 4},
        {"12101", AnswerVerdict::WrongDigit, 1, 4},
        {"0x32", AnswerVerdict::OtherSystem, 0, 0},
        {"1213", AnswerVerdict::Unreadable, 0, 0},
        {"", AnswerVerdict::Unreadable, 0, 0},
    };
    for (const JudgeCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement judgement = JudgeAnswer(c.typed, task);
        EXPECT_EQ(judgement.verdict, c.verdict);
        if (c.verdict != AnswerVerdict::Right && c.verdict != AnswerVerdict::OtherSystem &&
            c.verdict != AnswerVerdict::Unreadable) {
            EXPECT_EQ(judgement.digit, c.digit);
            EXPECT_EQ(judgement.position, c.position);
        }
    }
}

TEST(ColumnTasks, SubtractionToZeroAndHexadecimal) {
    const Task zero = columnTask(TaskKind::ColumnSubtraction, NumberSystem::Binary, 5, 5);
    EXPECT_EQ(Solution(zero), "0");
    EXPECT_EQ(JudgeAnswer("0", zero).verdict, AnswerVerdict::Right);
    EXPECT_EQ(JudgeAnswer("000", zero).verdict, AnswerVerdict::Right);
    EXPECT_EQ(JudgeAnswer("10", zero).verdict, AnswerVerdict::ExtraDigits);

    const Task hex = columnTask(TaskKind::ColumnSubtraction, NumberSystem::Hexadecimal, 0x1000, 1);
    EXPECT_EQ(Solution(hex), "FFF");
    EXPECT_EQ(JudgeAnswer("fff", hex).verdict, AnswerVerdict::Right);
    EXPECT_EQ(JudgeAnswer("#FFF", hex).verdict, AnswerVerdict::Right);
    const AnswerJudgement wrong = JudgeAnswer("FEF", hex);
    EXPECT_EQ(wrong.verdict, AnswerVerdict::WrongDigit);
    EXPECT_EQ(wrong.digit, 2);
}

TEST(ColumnTasks, WayAndFirstStep) {
    const Task task = columnTask(TaskKind::ColumnAddition, NumberSystem::BaseN, 34, 16, 3);
    EXPECT_EQ(WayOf(task).method, TaskMethod::Columns);
    EXPECT_EQ(WayOf(task).row, NumberSystem::BaseN);
    const FirstStep step = FirstStepOf(task);
    EXPECT_EQ(step.kind, FirstStepKind::FirstColumn);
    EXPECT_EQ(step.base, 3);
    const WrittenColumns columns = ColumnsOfTask(task);
    EXPECT_EQ(columns.count, 4);
    EXPECT_EQ(columns.columns[1].carryOut, 1);
    EXPECT_EQ(ColumnResult(task), 50);
}

TEST(ColumnTasks, OneDigitResultHasNoFirstColumn) {
    const Task task = columnTask(TaskKind::ColumnAddition, NumberSystem::Hexadecimal, 3, 4);
    EXPECT_EQ(FirstStepOf(task).kind, FirstStepKind::OneDigit);
    EXPECT_EQ(FirstStepOf(task).base, 16);
}

// Every task of many seeds at every level: in the level's range, in the systems and bases
// asked for, a sum within the window's numbers and a difference not below 0; the same seed
// gives the same tasks.
TEST(ColumnTasks, GeneratorStaysInItsRanges) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const BaseSet bases = OnlyBase(3) | OnlyBase(9);
            const ColumnSystems systems =
                seed % 2 ? AllColumnSystems : OnlySystem(NumberSystem::BaseN);
            ColumnTaskGenerator generator(seed, level, bases, systems);
            ColumnTaskGenerator again(seed, level, bases, systems);
            for (int i = 0; i < 25; ++i) {
                const Task task = generator.next();
                const Task same = again.next();
                ASSERT_EQ(task.zahl, same.zahl);
                ASSERT_EQ(task.second, same.second);
                ASSERT_EQ(task.kind, same.kind);
                ASSERT_TRUE(IsColumnTask(task.kind));
                ASSERT_EQ(task.from, task.to);
                ASSERT_TRUE(systems & OnlySystem(task.from));
                if (task.from == NumberSystem::BaseN) {
                    ASSERT_TRUE(task.basis == 3 || task.basis == 9) << int{task.basis};
                }
                ASSERT_EQ(JudgeAnswer(Solution(task).view(), task).verdict, AnswerVerdict::Right);
                // Long multiplication and division have their sizes in digits (alu_tasks_test).
                if (task.kind != TaskKind::ColumnAddition &&
                    task.kind != TaskKind::ColumnSubtraction) {
                    continue;
                }
                ASSERT_GE(task.second, LevelLowest(level));
                ASSERT_LE(task.second, LevelHighest(level));
                ASSERT_LE(task.zahl, LevelHighest(level));
                const WrittenColumns columns = ColumnsOfTask(task);
                ASSERT_TRUE(columns.fits()) << task.zahl << ", " << task.second;
                // The first column is help only where it is not the whole answer.
                ASSERT_EQ(FirstStepOf(task).kind, Solution(task).size() < 2
                                                      ? FirstStepKind::OneDigit
                                                      : FirstStepKind::FirstColumn);
            }
        }
    }
}

// The conversions' generator poses exactly the tasks it did: column tasks are never among them.
TEST(ColumnTasks, ConversionsUntouched) {
    TaskGenerator generator(20261215, 3, AllBases);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_FALSE(IsColumnTask(generator.next().kind));
    }
}

} // namespace
} // namespace engine
