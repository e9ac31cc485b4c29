// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice sitting: the group each finished task counts in, the stages of help and what
// they reveal, what is ignored once a task is done, the rounds of ten and the level, and the
// replay of a whole sitting from its seed.

#include "engine/levels.h"
#include "engine/practice_sitting.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>

#include <string>
#include <vector>

namespace engine {
namespace {

// Plays practice sittings from start to end and checks what each answer, hint and call to next
// reports. act turns one letter into one action on the current task, so a short string such as WHR
// describes how a task was worked; where the finish is needed, the test carries out the last
// letter itself. The expected tasks come from separate generators started with the same seed,
// level and bases. A sitting moves on only after its task is done, and its score, round counts and
// level build up from task to task.
char digitChar(unsigned digit) {
    return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}

// The inverse of digitChar for 0 to 9 and the capitals A to F. It relies on '9' coming before 'A'
// in the character set; a small letter gives a number that is no digit, 'a' for example 42.
unsigned digitOf(char c) {
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'A' + 10);
}

// The solution with its last digit changed: a wrong number of the right length.
std::string wrongAnswer(const PracticeSitting &sitting) {
    std::string answer(sitting.solution().view());
    const unsigned base = sitting.task().toBase();
    // Adding 1 modulo the base gives a different digit that still belongs to the system: 7 becomes
    // 0 in octal, and a binary digit flips. The answer can therefore be read and is judged by its
    // digits. The solution must not be empty, or there is no last digit to change.
    answer.back() = digitChar((digitOf(answer.back()) + 1) % base);
    return answer;
}

// One action on the current task, by letter: R right, W a wrong digit, E a digit too many,
// U unreadable, O the number in another system, H the next stage of help.
void act(PracticeSitting &sitting, char action) {
    const std::string right(sitting.solution().view());
    switch (action) {
    case 'R':
        sitting.answer(right);
        break;
    case 'W':
        sitting.answer(wrongAnswer(sitting));
        break;
    case 'E':
        // The right digits stay in front, so the added 0 makes this a number one digit too long
        // and not one with a wrong digit.
        sitting.answer(right + "0");
        break;
    case 'U':
        sitting.answer("1+1");
        break;
    case 'O':
        // The number marked as binary, or as hexadecimal where binary is asked.
        // (Appended, not "#" + text: GCC 12 warns of a false overlap in that operator.)
        sitting.answer(sitting.task().to == NumberSystem::Binary
                           ? std::string("#").append(NumberDigits(sitting.task().zahl, 16).view())
                           : std::string("0b").append(NumberDigits(sitting.task().zahl, 2).view()));
        break;
    case 'H':
        sitting.hint();
        break;
    default:
        // FAIL returns from act alone, for which act has to be void; the calling test carries on.
        FAIL() << "no action " << action;
    }
}

// The group follows the furthest help taken and only then the tries. WHWR has two wrong tries but
// counts as WithHint, and once the whole method was shown even a right answer counts as Revealed.
// An unreadable text or a number in another system leaves the tries at 0.
TEST(PracticeSitting, EachFinishedTaskCountsInTheGroupOfItsHelp) {
    struct Case {
        const char *actions; // the last one finishes the task
        ScoreGroup group;
        int wrongTries;
        HelpStage stage;
    };
    const Case cases[] = {
        {"R", ScoreGroup::FirstTry, 0, HelpStage::None},
        {"UR", ScoreGroup::FirstTry, 0, HelpStage::None}, // no number: no try
        {"OR", ScoreGroup::FirstTry, 0, HelpStage::None}, // another system: no try
        {"WR", ScoreGroup::AfterTries, 1, HelpStage::None},
        {"EWR", ScoreGroup::AfterTries, 2, HelpStage::None},
        {"HR", ScoreGroup::WithHint, 0, HelpStage::FirstStep},
        {"WHWR", ScoreGroup::WithHint, 2, HelpStage::FirstStep},
        {"HHR", ScoreGroup::Revealed, 0, HelpStage::WholeMethod}, // typed off the method
        {"HHWR", ScoreGroup::Revealed, 1, HelpStage::WholeMethod},
        {"WHHR", ScoreGroup::Revealed, 1, HelpStage::WholeMethod},
        {"HHH", ScoreGroup::Revealed, 0, HelpStage::Solution},
        {"WWHHH", ScoreGroup::Revealed, 2, HelpStage::Solution},
    };
    // The grouping must not depend on the task posed, so the whole table is run over several seeds
    // and levels.
    for (const std::uint64_t seed : {3ull, 11ull, 2026ull}) {
        for (int level = MinLevel; level <= MaxLevel; ++level) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.actions) + ", seed " + std::to_string(seed) +
                             ", level " + std::to_string(level));
                // A new sitting for each case, so that the counts checked below are those of a
                // single task.
                PracticeSitting sitting(seed, level, AllBases);
                const std::string actions(c.actions);
                // Stops before the last action, whose result is needed below. Comparing i + 1
                // avoids size() − 1, which would wrap around for an empty string.
                for (std::size_t i = 0; i + 1 < actions.size(); ++i) {
                    act(sitting, actions[i]);
                    ASSERT_FALSE(sitting.done()) << "after " << actions[i];
                }
                TaskFinish finish;
                if (actions.back() == 'H') {
                    finish = sitting.hint().finish;
                } else {
                    // A last letter other than H is taken as R; the table has no other endings.
                    finish = sitting.answer(sitting.solution().view()).finish;
                }
                EXPECT_TRUE(finish.finished);
                EXPECT_EQ(finish.group, c.group);
                EXPECT_FALSE(finish.roundEnded);
                EXPECT_TRUE(sitting.done());
                EXPECT_EQ(sitting.wrongTries(), c.wrongTries);
                EXPECT_EQ(sitting.stage(), c.stage);
                EXPECT_EQ(sitting.score().of(c.group), 1);
                // Together with the check above, this shows that no other group has counted the
                // task as well.
                EXPECT_EQ(sitting.score().total(), 1);
                EXPECT_EQ(sitting.roundDone(), 1);
                // First tries are counted apart from the tasks done, because they alone can raise
                // the level.
                EXPECT_EQ(sitting.roundFirstTries(), c.group == ScoreGroup::FirstTry ? 1 : 0);
            }
        }
    }
}

TEST(PracticeSitting, AnswersReportTheirVerdictAndWhetherTheyCount) {
    PracticeSitting sitting(7, 2, AllBases);
    const std::string right(sitting.solution().view());
    struct Case {
        std::string typed;
        AnswerVerdict verdict;
        bool countedAsTry;
    };
    // The wrong answers are built from the first task before the loop starts. They stay fitting
    // because no row finishes that task, which the loop checks each time.
    const Case cases[] = {
        {"", AnswerVerdict::Unreadable, false},
        {"zz", AnswerVerdict::Unreadable, false},
        {right + "0", AnswerVerdict::ExtraDigits, true},
        {right.substr(0, right.size() - 1) + "?", AnswerVerdict::Unreadable, false},
        {wrongAnswer(sitting), AnswerVerdict::WrongDigit, true},
    };
    // Runs along with the sitting's own count. Unreadable texts leave it alone, so it stands at 2
    // after the five rows.
    int tries = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerOutcome outcome = sitting.answer(c.typed);
        EXPECT_TRUE(outcome.taken);
        EXPECT_EQ(outcome.judgement.verdict, c.verdict);
        EXPECT_EQ(outcome.countedAsTry, c.countedAsTry);
        EXPECT_FALSE(outcome.finish.finished);
        tries += c.countedAsTry ? 1 : 0;
        EXPECT_EQ(sitting.wrongTries(), tries);
    }
    // The right answer is not a try itself, but the two wrong ones before it put the task into
    // AfterTries.
    const AnswerOutcome outcome = sitting.answer(right);
    EXPECT_EQ(outcome.judgement.verdict, AnswerVerdict::Right);
    EXPECT_FALSE(outcome.countedAsTry);
    EXPECT_TRUE(outcome.finish.finished);
    EXPECT_EQ(outcome.finish.group, ScoreGroup::AfterTries);
}

TEST(PracticeSitting, HelpStagesAndWhatTheyReveal) {
    PracticeSitting sitting(5, 3, AllBases);
    // A copy and not a reference, so that the comparison at the end is with the task as it was
    // before the help.
    const Task task = sitting.task();
    struct Stage {
        HelpStage stage;
        bool reveals;
        bool finishes;
    };
    // Each pass asks for one hint, so the rows have to stand in the order in which the sitting
    // gives its stages. WholeMethod already reveals the solution but leaves the task open; the
    // last stage finishes it.
    for (const Stage s :
         {Stage{HelpStage::FirstStep, false, false}, Stage{HelpStage::WholeMethod, true, false},
          Stage{HelpStage::Solution, true, true}}) {
        SCOPED_TRACE(static_cast<int>(s.stage));
        const HintOutcome outcome = sitting.hint();
        EXPECT_TRUE(outcome.given);
        EXPECT_EQ(outcome.stage, s.stage);
        EXPECT_EQ(outcome.reveals, s.reveals);
        // The free function and the outcome must say the same about a stage.
        EXPECT_EQ(Reveals(s.stage), s.reveals);
        EXPECT_EQ(outcome.finish.finished, s.finishes);
        EXPECT_EQ(sitting.done(), s.finishes);
        EXPECT_EQ(sitting.stage(), s.stage);
    }
    // The task ended by help alone, without a typed answer, and still counts once in the score.
    EXPECT_EQ(sitting.score().revealed, 1);
    // The task stays until the next one is asked for.
    EXPECT_EQ(sitting.task().zahl, task.zahl);
    EXPECT_EQ(sitting.taskNumber(), 1);
}

TEST(PracticeSitting, NothingChangesOnceTheTaskIsDone) {
    // Done by a right answer, by the full help, and by a right answer after a wrong one.
    for (const char *finishing : {"R", "HHH", "WR"}) {
        SCOPED_TRACE(finishing);
        PracticeSitting sitting(9, 1, AllBases);
        for (const char *a = finishing; *a; ++a) {
            act(sitting, *a);
        }
        ASSERT_TRUE(sitting.done());
        // Snapshots taken by value; the calls that follow must leave the sitting equal to them.
        const SittingScore score = sitting.score();
        const HelpStage stage = sitting.stage();
        const int tries = sitting.wrongTries();

        const HintOutcome hint = sitting.hint();
        EXPECT_FALSE(hint.given);
        EXPECT_FALSE(hint.finish.finished);
        // Even the right answer is refused, or sending it twice would score one task twice.
        const AnswerOutcome again = sitting.answer(sitting.solution().view());
        EXPECT_FALSE(again.taken);
        EXPECT_FALSE(again.finish.finished);
        const AnswerOutcome wrong = sitting.answer(wrongAnswer(sitting));
        EXPECT_FALSE(wrong.taken);
        EXPECT_FALSE(wrong.countedAsTry);

        EXPECT_EQ(sitting.score().total(), score.total());
        EXPECT_EQ(sitting.score().firstTry, score.firstTry);
        EXPECT_EQ(sitting.score().afterTries, score.afterTries);
        EXPECT_EQ(sitting.score().revealed, score.revealed);
        EXPECT_EQ(sitting.stage(), stage);
        EXPECT_EQ(sitting.wrongTries(), tries);
        EXPECT_EQ(sitting.roundDone(), 1);
    }
}

TEST(PracticeSitting, NextOnlyOnceTheTaskIsDone) {
    PracticeSitting sitting(12, 2, AllBases);
    // A generator with the same arguments foretells the sitting's tasks. The plain comparison
    // works as long as neither of the first two draws is one the sitting passes over, as it does
    // with trivial or repeated tasks.
    TaskGenerator generator(12, 2, AllBases);
    const Task first = generator.next();
    EXPECT_EQ(sitting.taskNumber(), 1);
    EXPECT_EQ(sitting.task().zahl, first.zahl);
    act(sitting, 'W');
    act(sitting, 'H');
    // Neither a wrong answer nor the first hint finishes a task, so next() returns false and
    // leaves the task in place.
    EXPECT_FALSE(sitting.next());
    EXPECT_EQ(sitting.taskNumber(), 1);
    EXPECT_EQ(sitting.task().zahl, first.zahl);
    act(sitting, 'R');
    EXPECT_TRUE(sitting.next());
    const Task second = generator.next();
    EXPECT_EQ(sitting.taskNumber(), 2);
    EXPECT_EQ(sitting.task().kind, second.kind);
    EXPECT_EQ(sitting.task().zahl, second.zahl);
    EXPECT_FALSE(sitting.done());
    EXPECT_EQ(sitting.stage(), HelpStage::None);
    EXPECT_EQ(sitting.wrongTries(), 0);
    // The second task is open, so next() refuses again.
    EXPECT_FALSE(sitting.next());
}

// Runs a round: task i is finished by the actions of rounds[i].
std::vector<TaskFinish> round(PracticeSitting &sitting, const std::vector<const char *> &tasks) {
    std::vector<TaskFinish> finishes;
    for (const char *actions : tasks) {
        const std::string a(actions);
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            act(sitting, a[i]);
        }
        // The finish is taken from the last action of each task. An entry has to end in R, or in H
        // as the third hint; otherwise the task would stay open and next() would not move on.
        finishes.push_back(a.back() == 'H' ? sitting.hint().finish
                                           : sitting.answer(sitting.solution().view()).finish);
        // Also called after the last task, so the sitting already shows the first task of the
        // following round when this function returns.
        sitting.next();
    }
    return finishes;
}

// Eight first tries out of ten raise the level by one, and seven do not. Tasks solved after wrong
// tries, with a hint or after the whole method add nothing to the eight.
TEST(PracticeSitting, RoundsOfTenRaiseTheLevelOnFirstTriesOnly) {
    struct Case {
        const char *name;
        int level;
        std::vector<const char *> tasks;
        int firstTries;
        int after;
    };
    const Case cases[] = {
        {"exactly eight first tries",
         1,
         {"R", "R", "WR", "R", "R", "HHH", "R", "R", "R", "R"},
         8,
         2},
        {"seven first tries", 2, {"R", "R", "WR", "R", "R", "HR", "R", "R", "WR", "R"}, 7, 2},
        {"right after tries counts for nothing",
         3,
         {"WR", "WR", "WR", "WR", "WR", "WR", "WR", "WR", "WR", "WR"},
         0,
         3},
        {"copied off the whole method",
         1,
         {"HHR", "HHR", "HHR", "HHR", "HHR", "HHR", "HHR", "HHR", "HHR", "HHR"},
         0,
         1},
        {"ten first tries at level 4",
         4,
         {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R"},
         10,
         5},
        {"level 5 is the top", 5, {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R"}, 10, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A list of another length would shift the end of the round, and the last finish would no
        // longer be the tenth.
        ASSERT_EQ(c.tasks.size(), static_cast<std::size_t>(TasksPerRound));
        PracticeSitting sitting(31, c.level, AllBases);
        const std::vector<TaskFinish> finishes = round(sitting, c.tasks);
        // The first nine finishes still carry the starting level; a rise is reported with the
        // tenth.
        for (std::size_t i = 0; i + 1 < finishes.size(); ++i) {
            EXPECT_FALSE(finishes[i].roundEnded) << "task " << i + 1;
            EXPECT_EQ(finishes[i].level, c.level);
        }
        const TaskFinish &tenth = finishes.back();
        EXPECT_TRUE(tenth.roundEnded);
        EXPECT_EQ(tenth.roundFirstTries, c.firstTries);
        // In the last row both levels are 5, so no rise may be reported although all ten were
        // first tries.
        EXPECT_EQ(tenth.levelRose, c.after > c.level);
        EXPECT_EQ(tenth.level, c.after);
        EXPECT_EQ(sitting.level(), c.after);
        EXPECT_EQ(sitting.score().firstTry, c.firstTries);
        EXPECT_EQ(sitting.score().total(), TasksPerRound);
        // The counts of the round start again at 0, while the score above goes on over the whole
        // sitting.
        EXPECT_EQ(sitting.roundDone(), 0);
        EXPECT_EQ(sitting.roundFirstTries(), 0);
        // The eleventh task is one of the level reached.
        EXPECT_EQ(sitting.taskNumber(), TasksPerRound + 1);
        EXPECT_GE(sitting.task().zahl, LevelLowest(c.after));
        EXPECT_LE(sitting.task().zahl, LevelHighest(c.after));
    }
    // First tries of one round do not carry into the next.
    PracticeSitting sitting(31, 1, AllBases);
    // Seven first tries here and two in the next round: carried over they would make nine and
    // raise the level, but taken by themselves neither round reaches eight.
    round(sitting, {"R", "R", "R", "R", "R", "R", "R", "WR", "WR", "WR"});
    const std::vector<TaskFinish> second =
        round(sitting, {"R", "WR", "WR", "WR", "WR", "WR", "WR", "WR", "WR", "R"});
    EXPECT_FALSE(second.back().levelRose);
    EXPECT_EQ(sitting.level(), 1);
    EXPECT_EQ(sitting.score().firstTry, 9);
}

// What a sitting did, task by task, for comparing two runs.
struct Record {
    // Held by value, because the sitting replaces its task at next().
    Task task;
    AnswerVerdict verdict;
    TaskFinish finish;
};

// Plays count tasks with a fixed pattern of endings, so two runs can differ only through their
// arguments.
std::vector<Record> run(std::uint64_t seed, int level, BaseSet bases, int count) {
    PracticeSitting sitting(seed, level, bases);
    std::vector<Record> records;
    // Every other round with eight first tries, so that the level rises over the run.
    const char *const patterns[2][TasksPerRound] = {
        {"R", "WR", "R", "R", "R", "R", "R", "R", "R", "HHH"},
        {"ER", "R", "HR", "R", "R", "HHR", "R", "R", "UR", "WWHHH"}};
    for (int i = 0; i < count; ++i) {
        if (i == count / 2) {
            // At this moment the task with index count / 2 is already posed and keeps its old
            // base; the one after it is the first to use base 8.
            sitting.setBases(OnlyBase(8));
        }
        // The first index changes after each ten tasks, the second is the place within the round.
        // The first row has eight first tries and raises the level; the second has six, counting
        // UR, and does not.
        const std::string actions(patterns[(i / TasksPerRound) % 2][i % TasksPerRound]);
        for (std::size_t a = 0; a + 1 < actions.size(); ++a) {
            act(sitting, actions[a]);
        }
        // The verdict keeps this starting value where the task ends by a hint, since no final
        // answer is judged then.
        Record record{sitting.task(), AnswerVerdict::Unreadable, {}};
        if (actions.back() == 'H') {
            record.finish = sitting.hint().finish;
        } else {
            const AnswerOutcome outcome = sitting.answer(sitting.solution().view());
            record.verdict = outcome.judgement.verdict;
            record.finish = outcome.finish;
        }
        records.push_back(record);
        sitting.next();
    }
    return records;
}

TEST(PracticeSitting, ReplaysExactlyFromItsSeed) {
    const std::vector<Record> first = run(424242, 1, AllBases, 60);
    const std::vector<Record> again = run(424242, 1, AllBases, 60);
    const std::vector<Record> other = run(424243, 1, AllBases, 60);
    ASSERT_EQ(first.size(), again.size());
    int differing = 0;
    int rises = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        const Record &a = first[i];
        const Record &b = again[i];
        EXPECT_EQ(a.task.kind, b.task.kind);
        EXPECT_EQ(a.task.zahl, b.task.zahl);
        EXPECT_EQ(a.task.basis, b.task.basis);
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.finish.group, b.finish.group);
        EXPECT_EQ(a.finish.level, b.finish.level);
        EXPECT_EQ(a.finish.levelRose, b.finish.levelRose);
        // Differences are counted and not demanded for each task, because two seeds may draw the
        // same number by chance.
        differing += a.task.zahl != other[i].task.zahl ? 1 : 0;
        rises += a.finish.levelRose ? 1 : 0;
        // The bases changed halfway apply from the next task on.
        if (i > first.size() / 2 && a.task.basis != 0) {
            // With 60 tasks the change comes at index 30, so the check starts at 31. Tasks with a
            // basis of 0 have no free base and are left out.
            EXPECT_EQ(a.task.basis, 8);
        }
    }
    // Of the six rounds the first, third and fifth have eight first tries, which takes the level
    // from 1 to 2, 3 and 4.
    EXPECT_EQ(rises, 3);
    EXPECT_EQ(first.back().finish.level, 4);
    EXPECT_GT(differing, 40) << "another seed poses other tasks";
}

TEST(PracticeSitting, ArgumentsAreBroughtIntoRange) {
    // Level 99 comes down to the highest level there is, and an empty set of bases gives way to
    // the start base alone.
    const PracticeSitting high(1, 99, 0);
    EXPECT_EQ(high.level(), MaxAnyLevel());
    EXPECT_EQ(high.bases(), OnlyBase(StartBasis));
    EXPECT_EQ(high.seed(), 1u);
    // The level must be corrected before the first task is posed, which the range of that task's
    // number shows below.
    const PracticeSitting low(1, -2, AllBases);
    EXPECT_EQ(low.level(), MinLevel);
    EXPECT_GE(low.task().zahl, LevelLowest(MinLevel));
    EXPECT_LE(low.task().zahl, LevelHighest(MinLevel));
}

// A sitting poses the tasks its generator draws from the seed: conversions exactly as
// TaskGenerator, written arithmetic exactly as ColumnTaskGenerator, both replayable.
TEST(PracticeSitting, PosesTheTasksOfItsKindFromTheSeed) {
    struct Case {
        std::uint64_t seed;
        int level;
        BaseSet bases;
        SittingTasks tasks;
    };
    const Case cases[] = {
        {7, 1, OnlyBase(3), SittingTasks::Conversions},
        {99, 4, AllBases, SittingTasks::Conversions},
        {5, SignedLevel8, AllBases, SittingTasks::Conversions},
        {7, 1, OnlyBase(3), SittingTasks::Columns},
        {123456789, 3, AllBases, SittingTasks::Columns},
        {42, MaxLevel, OnlyBase(9), SittingTasks::Columns},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " level " << c.level);
        PracticeSitting sitting(c.seed, c.level, c.bases, c.tasks);
        // Worked side by side with the first sitting, so that two sittings with equal arguments
        // are compared as well as sitting and generator.
        PracticeSitting again(c.seed, c.level, c.bases, c.tasks);
        EXPECT_EQ(sitting.tasks(), c.tasks);
        TaskGenerator conversions(c.seed, c.level, c.bases);
        // Both generators are set up for each row, but tasks are drawn from the one that fits the
        // row's kind of sitting.
        ColumnTaskGenerator columns(c.seed, c.level, c.bases);
        bool systems[3] = {false, false, false};
        std::set<TaskKind> kinds;
        // The generator's tasks, less those that are trivial or came before in the round.
        std::vector<Task> posed;
        // Repeats the sitting's own filtering: a draw is thrown away while it is trivial or equal
        // to an earlier one. The list grows with each call, so the lambda has to be called once
        // for each task, in order.
        const auto nextOfGenerator = [&] {
            Task t;
            do {
                t = c.tasks == SittingTasks::Columns ? columns.next() : conversions.next();
            } while (TrivialTask(t) || std::ranges::find(posed, t) != posed.end());
            posed.push_back(t);
            return t;
        };
        // A tenth first try would raise the sitting's level, while the generator keeps the one it
        // was built with.
        for (int i = 0; i < 9; ++i) { // below a round: the level stays
            const Task &task = sitting.task();
            const Task expected = nextOfGenerator();
            EXPECT_EQ(task.kind, expected.kind);
            EXPECT_EQ(task.zahl, expected.zahl);
            EXPECT_EQ(task.second, expected.second);
            EXPECT_EQ(task.basis, expected.basis);
            EXPECT_EQ(task.from, expected.from);
            EXPECT_EQ(task.to, expected.to);
            EXPECT_EQ(again.task().zahl, task.zahl);
            EXPECT_EQ(again.task().second, task.second);
            EXPECT_EQ(IsColumnTask(task.kind), c.tasks == SittingTasks::Columns);
            if (IsColumnTask(task.kind)) {
                // Written arithmetic is posed and answered in one and the same system.
                EXPECT_EQ(task.from, task.to);
                if (task.kind == TaskKind::ColumnAddition ||
                    task.kind == TaskKind::ColumnSubtraction) {
                    // Sums and differences are held to the level's range; nothing is asserted here
                    // about the size of factors, dividends or divisors.
                    EXPECT_GE(task.second, LevelLowest(c.level));
                    EXPECT_LE(task.zahl, LevelHighest(c.level));
                }
                // The remainder keeps the index inside the array. One system gives one remainder,
                // so two flags set prove at least two systems.
                systems[static_cast<int>(task.to) % 3] = true;
                kinds.insert(task.kind);
                if (task.to == NumberSystem::BaseN) {
                    // The bases are a set of bits, so a base is allowed when its own bit is in the
                    // set.
                    EXPECT_NE(c.bases & OnlyBase(task.basis), 0);
                }
            }
            ASSERT_TRUE(sitting.answer(sitting.solution().view()).finish.finished);
            // The second sitting is answered and advanced in step, or the next pass would compare
            // different tasks.
            again.answer(again.solution().view());
            ASSERT_TRUE(sitting.next());
            again.next();
        }
        if (c.tasks == SittingTasks::Columns) {
            EXPECT_GE(kinds.size(), 3u) << "additions, subtractions, products, quotients";
            EXPECT_GE(systems[0] + systems[1] + systems[2], 2) << "more than one system";
        }
    }
}

// Written arithmetic keeps to the levels 1 .. 5, rises after a good round and then poses the
// next level's numbers, and takes new bases from the next task on.
TEST(PracticeSitting, ColumnSittingLevelsAndBases) {
    // Conversions can go above MaxLevel, as to the signed levels; a sitting of written arithmetic
    // is brought down to MaxLevel instead.
    EXPECT_EQ(PracticeSitting(1, SignedLevel16, AllBases, SittingTasks::Columns).level(), MaxLevel);
    EXPECT_EQ(PracticeSitting(1, -3, AllBases, SittingTasks::Columns).level(), MinLevel);

    PracticeSitting sitting(31, 2, OnlyBase(3), SittingTasks::Columns);
    // The first task was posed with base 3 when the sitting was made, so the new set takes effect
    // from the second.
    sitting.setBases(OnlyBase(7));
    bool sawBaseN = false;
    for (int i = 0; i < TasksPerRound; ++i) {
        if (sitting.task().to == NumberSystem::BaseN) {
            EXPECT_EQ(sitting.task().basis, i == 0 ? 3 : 7) << i;
        }
        // Makes sure that the check above met base 7 at least once; a round without a task in a
        // free base would pass it untested.
        sawBaseN = sawBaseN || (i > 0 && sitting.task().to == NumberSystem::BaseN);
        const AnswerOutcome outcome = sitting.answer(sitting.solution().view());
        ASSERT_EQ(outcome.judgement.verdict, AnswerVerdict::Right);
        // All ten answers are first tries, but the rise is reported with the last one, when the
        // round ends.
        EXPECT_EQ(outcome.finish.levelRose, i == TasksPerRound - 1);
        sitting.next();
    }
    EXPECT_TRUE(sawBaseN);
    EXPECT_EQ(sitting.level(), 3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(IsColumnTask(sitting.task().kind));
        if (sitting.task().kind == TaskKind::ColumnAddition ||
            sitting.task().kind == TaskKind::ColumnSubtraction) {
            // Taking the smaller of the two numbers checks both against the lower limit of the
            // level just reached.
            EXPECT_GE(std::min(sitting.task().zahl, sitting.task().second), LevelLowest(3));
        }
        // Three hints finish the task, so that next() can move on. Five tasks do not end a round,
        // so the level stays at 3.
        sitting.hint();
        sitting.hint();
        sitting.hint();
        sitting.next();
    }
    // At the top level a round of first tries keeps it there.
    PracticeSitting top(8, MaxLevel, AllBases, SittingTasks::Columns);
    for (int i = 0; i < TasksPerRound; ++i) {
        top.answer(top.solution().view());
        top.next();
    }
    // Ten first tries would be enough for a rise, but MaxLevel is the limit for written arithmetic
    // even though higher levels exist.
    EXPECT_EQ(top.level(), MaxLevel);
    EXPECT_TRUE(IsColumnTask(top.task().kind));
}

} // namespace
} // namespace engine
