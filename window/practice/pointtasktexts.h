// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/practice/practicetexts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string_view>

// The words of the tasks with a point (engine/point_tasks.h), for practice, the sheet and the
// question bank, which reach them through PracticeTexts: the task sentences, the first steps,
// the verdicts only these tasks have, the solution as shown, typed and said, and the way. A
// number is written with the language's decimal mark ("5,625" in German, "5.625" in English),
// a pattern given by fours (fixed point) or by its fields (a float), an answer's by fours.
//
// The way of a fraction (into binary, back, its period) is the fractions' method for the task's
// own fraction, which the window's number does not hold: it stands in the worked methods' view
// as steps given whole (TWorkedSteps::openSteps). Fixed and floating point are the worked
// methods "Festkomma" and "Gleitkomma" of the task's pattern, read as the task says.
class PointTaskTexts {
    Q_DECLARE_TR_FUNCTIONS(PointTaskTexts)

public:
    using Form = PracticeTexts::Form;

    // "Aufgabe 3: 5,625 als Binärzahl mit 3 Stellen nach dem Komma".
    static QString task(const engine::Task &task, int number, Form form);
    // The first step, after the name of the way.
    static QString firstStep(const engine::Task &task, const engine::FirstStep &step,
                             const QString &name, Form form);
    // The verdicts of WrongPoint, WrongValue, PeriodShifted and OtherForm, and why a text with a
    // point was not read (engine::AnswerJudgement::fraction).
    static QString verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                           std::string_view utf8, const QString &hintKey);
    // The answer as the sheet prints it ("−4,625", "1101'0100"), as the answer line shows it once
    // revealed (a form the judge takes: "-4,625", "11010100"), and as a screen reader says it.
    static QString shownSolution(const engine::Task &task);
    static QString typedSolution(const engine::Task &task);
    static QString spokenSolution(const engine::Task &task);

    // Whether the way is steps given whole (the fractions' method), not a worked method of the
    // window's number.
    static bool givenSteps(const engine::Task &task);
    // The way's title, its steps as written (each period in parentheses, as no bar is drawn
    // where they stand) and as said.
    static QString methodTitle(const engine::Task &task);
    static QString writtenMethod(const engine::Task &task);
    static QString spokenMethod(const engine::Task &task);
    // How Festkomma and Gleitkomma read the task's pattern; what the task does not fix stays as
    // `kept` has it.
    static PointReading pointReading(const engine::Task &task, const PointReading &kept);

    // The forms of the answer a learner may type, for a question bank to judge and list; and
    // the near misses worth a feedback of their own (the point one place off, the period begun
    // one place later).
    static QStringList answerForms(const engine::Task &task);
    static QStringList nearMisses(const engine::Task &task);
};
