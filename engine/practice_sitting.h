// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A practice sitting: the tasks of one seed (no task twice in a round of ten: see TaskSet), the
// tries and the help for the current one, the score and the rounds of ten after which the level
// may rise. It reports what happened as codes; the window words and shows them. The same seed,
// level, bases and actions give the same sitting on every machine.

#include "engine/practice.h"
#include "engine/task_kinds.h"
#include "engine/task_set.h"

#include <cstdint>
#include <string_view>

namespace engine {

// The help for a task comes in stages, each shown on top of the ones before.
enum class HelpStage : std::uint8_t {
    None,
    FirstStep,   // FirstStepOf(task): one step that leaves work to do
    WholeMethod, // the whole worked method, which ends with the answer: the task is revealed
    Solution,    // the answer in the asked row: revealed, and the task is done
};
inline constexpr HelpStage LastHelpStage = HelpStage::Solution;

// Whether a stage shows the answer.
constexpr bool Reveals(HelpStage stage) noexcept { return stage >= HelpStage::WholeMethod; }

// How a finished task counts: by the most help it had, then by its tries.
enum class ScoreGroup : std::uint8_t {
    FirstTry,   // right at the first try, no help
    AfterTries, // right after wrong tries, no help
    WithHint,   // right with the first step as the only help
    Revealed,   // the whole method or the solution was seen, typed in or not
};

struct SittingScore {
    std::uint16_t firstTry = 0;
    std::uint16_t afterTries = 0;
    std::uint16_t withHint = 0;
    std::uint16_t revealed = 0;
    int total() const noexcept { return firstTry + afterTries + withHint + revealed; }
    std::uint16_t of(ScoreGroup group) const noexcept;
};

// What finishing a task did: its group, and whether it closed a round of ten and the level
// rose with it.
struct TaskFinish {
    bool finished = false;
    ScoreGroup group = ScoreGroup::FirstTry;
    bool roundEnded = false;
    std::uint8_t roundFirstTries = 0; // when a round ended: its first tries
    bool levelRose = false;
    std::uint8_t level = MinLevel; // the level from now on
};

struct AnswerOutcome {
    // False when the task was already done: nothing was judged and nothing changed.
    bool taken = false;
    AnswerJudgement judgement;
    // A wrong number counts as a try (WrongDigit, WrongSign, MissingDigits, ExtraDigits, and with
    // a point WrongPoint, WrongValue, PeriodShifted), and so does a wrong answer of a code's form
    // (WrongAnswer, WrongCase, CountedFromZero); a text that is no number of the asked system,
    // or not of the form asked for, does not.
    bool countedAsTry = false;
    TaskFinish finish; // a right answer finishes the task
};

struct HintOutcome {
    // False when the task was already done: no further stage.
    bool given = false;
    HelpStage stage = HelpStage::None;
    bool reveals = false;
    TaskFinish finish; // the last stage finishes the task
};

class PracticeSitting {
public:
    // Poses the first task at once. Arguments out of range are brought into range as
    // TaskGenerator does; a sitting of written arithmetic stays at the levels 1 .. 5.
    PracticeSitting(std::uint64_t seed, int level, BaseSet bases,
                    SittingTasks tasks = SittingTasks::Conversions) noexcept;

    // Judges a typed answer to the current task.
    AnswerOutcome answer(std::string_view utf8) noexcept;
    // The next stage of help for the current task.
    HintOutcome hint() noexcept;
    // Poses the next task once the current one is done; false (and nothing changes) before.
    bool next() noexcept;

    // The bases for the tasks from the next one on.
    void setBases(BaseSet bases) noexcept;

    std::uint64_t seed() const noexcept { return seed_; }
    SittingTasks tasks() const noexcept { return tasks_; }
    const Task &task() const noexcept { return task_; }
    int taskNumber() const noexcept { return taskNumber_; } // from 1
    int level() const noexcept { return set_.level(); }
    BaseSet bases() const noexcept { return set_.bases(); }
    HelpStage stage() const noexcept { return stage_; }
    int wrongTries() const noexcept { return wrongTries_; }
    bool done() const noexcept { return done_; }
    const SittingScore &score() const noexcept { return score_; }
    // Tasks finished in the current round of ten, and how many of them at the first try.
    int roundDone() const noexcept { return roundDone_; }
    int roundFirstTries() const noexcept { return roundFirstTries_; }

    TaskWay way() const noexcept { return WayOf(task_); }
    FirstStep firstStep() const noexcept { return FirstStepOf(task_); }
    ShortText<24> solution() const noexcept { return Solution(task_); }

private:
    TaskFinish finish() noexcept;
    Task draw() noexcept;

    std::uint64_t seed_;
    SittingTasks tasks_;
    // The kinds of the sitting's generator, at the sitting's level and bases.
    TaskSet set_;
    Task task_;
    SittingScore score_;
    HelpStage stage_ = HelpStage::None;
    int taskNumber_ = 0;
    int wrongTries_ = 0;
    int roundDone_ = 0;
    int roundFirstTries_ = 0;
    bool done_ = false;
};

} // namespace engine
