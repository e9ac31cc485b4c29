// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/task.h"
#include "window/practice/practicetexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The words of the arithmetic unit's kinds of task (engine/alu_tasks.h): long multiplication
// and division, the flags and the two readings of an 8- or 16-bit sum or difference. How their
// answers are typed, the words a learner may type for the remainder's mark ("Rest") and for no
// flag ("keine"), their verdicts, first steps and whole method, their solutions as typed, said
// and printed, and their working as the solution sheet writes it. Practice, the sheet and the
// question bank ask here for these kinds; every other kind keeps its words in PracticeTexts.
class AluTexts {
    Q_DECLARE_TR_FUNCTIONS(AluTexts)

public:
    static bool owns(engine::TaskKind kind);

    // How the answer is typed ("Antwort: der Quotient, dann „Rest“ oder „R“ und der Rest."),
    // shown in the panel with the task; empty where the answer is a number of the asked row.
    static QString answerForm(const engine::Task &task);
    // The answer line's name for a screen reader; empty for the usual one.
    static QString answerName(const engine::Task &task);
    // Whether a typed character belongs to an answer of the task beyond a number's: a flag's
    // letter, a letter of a word above, a mark between two parts.
    static bool writesAnswer(const QString &text, const engine::Task &task);
    // The typed answer as the engine judges it, in UTF-8: a word for the remainder's mark or for
    // no flag (in this language or in German) becomes the engine's mark, padded with blanks to
    // the word's length, so that every byte offset the judge reports stands where it was.
    static QByteArray forJudge(const QString &typed, const engine::Task &task);
    // Whether a typed word is one of the kind's own words (a remainder's mark, no flag), which
    // is said whole where the answer is read back.
    static bool isOwnWord(QStringView word, const engine::Task &task);

    // The verdict on a wrong answer where these kinds word it their own way; none otherwise.
    static std::optional<QString> verdict(const engine::AnswerJudgement &judgement,
                                          const engine::Task &task, std::string_view utf8,
                                          const QString &hintKey);
    // A first step of these kinds' own (FirstStepKind::ResultBits and after), after the name.
    static QString firstStep(const engine::Task &task, const engine::FirstStep &step,
                             const QString &name, PracticeTexts::Form form);
    // The second stage of help in words: the partial products, the division's steps, how the
    // flags come about, both readings; spoken, the numbers spelled and the signs in words.
    static QString wholeMethod(const engine::Task &task,
                               PracticeTexts::Form form = PracticeTexts::Form::Shown);

    // The solution as a learner types it ("C Rest 6", "V N", "keine", "150 −106"), as a screen
    // reader says it, and as the sheet's table prints it (the flags each with 1 or 0, as their
    // boxes ask: "C = 0, V = 1, N = 1, Z = 0"), each of them judged right as typed.
    static QString typedSolution(const engine::Task &task);
    static QString spokenSolution(const engine::Task &task);
    static QString sheetSolution(const engine::Task &task);
    // The working as the solution sheet writes it, for a fixed-pitch font: the long
    // multiplication's or division's board, or the columns of the W bits with the flags or the
    // readings.
    static QString methodText(const engine::Task &task);

    // The forms of the answer a learner is likely to type, to be judged: a question bank's right
    // answers (none for a product, which takes those of any number in its base). And the near
    // misses a learner is likely to type, for its wrong ones.
    static QStringList answerForms(const engine::Task &task);
    static QStringList nearMissForms(const engine::Task &task);

    // The sheet's labels beside the answer boxes.
    static QString quotientLabel();
    static QString remainderLabel();
    static QString unsignedLabel();
    static QString signedLabel();
    static QString flagBoxesNote();

private:
    // This language's words, and with `german` the German ones too.
    static QStringList remainderWords(bool german = true);
    static QStringList noFlagWords(bool german = true);
};
