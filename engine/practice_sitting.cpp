// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_sitting.h"

#include <algorithm>

namespace engine {

// Runs a practice sitting as a small state machine around one current task. The constructor and
// next() draw a task; answer() and hint() act on it until one of them calls finish(), which sets
// done_, books the task in the score and, at the end of a round, settles the level. While done_ is
// set, answer() and hint() change nothing, and next() refuses until it is set, so a task is booked
// once. stage_ and wrongTries_ gather what finish() needs to choose the group.
std::uint16_t SittingScore::of(ScoreGroup group) const noexcept {
    switch (group) {
    case ScoreGroup::FirstTry:
        return firstTry;
    case ScoreGroup::AfterTries:
        return afterTries;
    case ScoreGroup::WithHint:
        return withHint;
    case ScoreGroup::Revealed:
        break;
    }
    return revealed;
}

// set_ is declared before task_ and is ready when the body draws the first task. Only Columns
// clamps the level here; any other sitting hands it to set_ as given.
PracticeSitting::PracticeSitting(std::uint64_t seed, int level, BaseSet bases,
                                 SittingTasks tasks) noexcept
    : seed_(seed), tasks_(tasks),
      set_(seed, tasks == SittingTasks::Columns ? std::clamp(level, MinLevel, MaxLevel) : level,
           bases, KindsOf(tasks)) {
    task_ = draw();
    taskNumber_ = 1;
}

void PracticeSitting::setBases(BaseSet bases) noexcept { set_.setBases(bases); }

// A sitting asks for no more than its generator poses: its set never runs out of draws.
Task PracticeSitting::draw() noexcept { return set_.next().value_or(Task{}); }

bool PracticeSitting::next() noexcept {
    if (!done_) {
        return false;
    }
    task_ = draw();
    ++taskNumber_;
    stage_ = HelpStage::None;
    wrongTries_ = 0;
    done_ = false;
    return true;
}

AnswerOutcome PracticeSitting::answer(std::string_view utf8) noexcept {
    AnswerOutcome outcome;
    if (done_) {
        return outcome;
    }
    outcome.taken = true;
    outcome.judgement = JudgeAnswer(utf8, task_);
    switch (outcome.judgement.verdict) {
    case AnswerVerdict::Right:
        outcome.finish = finish();
        break;
    case AnswerVerdict::WrongDigit:
    case AnswerVerdict::WrongSign:
    case AnswerVerdict::MissingDigits:
    case AnswerVerdict::ExtraDigits:
    case AnswerVerdict::WrongAnswer:
    case AnswerVerdict::WrongCase:
    case AnswerVerdict::CountedFromZero:
    case AnswerVerdict::WrongPoint:
    case AnswerVerdict::WrongValue:
    case AnswerVerdict::PeriodShifted:
        outcome.countedAsTry = true;
        ++wrongTries_;
        break;
    // These verdicts leave wrongTries_ alone, so a right answer after an unreadable one can still
    // count as FirstTry.
    case AnswerVerdict::OtherSystem:
    case AnswerVerdict::Unreadable:
    case AnswerVerdict::NotOfForm:
    case AnswerVerdict::OtherForm:
        break;
    }
    return outcome;
}

HintOutcome PracticeSitting::hint() noexcept {
    HintOutcome outcome;
    if (done_) {
        return outcome;
    }
    // The cast cannot pass LastHelpStage: reaching it finishes the task, and done_ then turns
    // further calls away.
    stage_ = static_cast<HelpStage>(static_cast<int>(stage_) + 1);
    outcome.given = true;
    outcome.stage = stage_;
    outcome.reveals = Reveals(stage_);
    if (stage_ == LastHelpStage) {
        outcome.finish = finish();
    }
    return outcome;
}

// The task is done: it counts in the group of the most help it had, and the tenth of a round
// decides the level.
TaskFinish PracticeSitting::finish() noexcept {
    TaskFinish result;
    result.finished = true;
    done_ = true;
    // Help is tested before tries: two wrong tries and then the first step give WithHint, not
    // AfterTries.
    if (Reveals(stage_)) {
        result.group = ScoreGroup::Revealed;
        ++score_.revealed;
    } else if (stage_ == HelpStage::FirstStep) {
        result.group = ScoreGroup::WithHint;
        ++score_.withHint;
    } else if (wrongTries_ > 0) {
        result.group = ScoreGroup::AfterTries;
        ++score_.afterTries;
    } else {
        result.group = ScoreGroup::FirstTry;
        ++score_.firstTry;
        ++roundFirstTries_;
    }
    if (++roundDone_ == TasksPerRound) {
        set_.forget(); // no task twice in a round
        // The old level is kept to compare with the one set_ ends up at, so levelRose stays false
        // where the level did not rise.
        const int before = set_.level();
        set_.setLevel(LevelAfterRound(before, roundFirstTries_));
        result.roundEnded = true;
        result.roundFirstTries = static_cast<std::uint8_t>(roundFirstTries_);
        result.levelRose = set_.level() > before;
        roundDone_ = 0;
        roundFirstTries_ = 0;
    }
    result.level = static_cast<std::uint8_t>(set_.level());
    return result;
}

} // namespace engine
