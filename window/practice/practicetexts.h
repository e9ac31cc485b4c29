// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/levels.h"
#include "engine/practice_sitting.h"
#include "window/methods/methodtexts.h"

#include <QCoreApplication>
#include <QString>

#include <span>
#include <string_view>

// The words of practice, in one place for the panel, the screen reader and a printed sheet:
// the task, the first step of help in each of its kinds, the verdict on an answer, the stages
// of help, the score's groups and the summary at the end. Most texts come in two forms: shown
// (as written on a board) and spoken (as a screen reader reads it out).
class PracticeTexts {
    Q_DECLARE_TR_FUNCTIONS(PracticeTexts)

public:
    enum class Form { Shown, Spoken };

    // "Binärzahl", "Zahl zur Basis 7": what a task gives and asks for.
    static QString systemName(engine::NumberSystem system, int basis);
    // "Aufgabe 3: 1011 (Binärzahl) als Dezimalzahl"; spoken, the given digits one by one.
    static QString task(const engine::Task &task, int number, Form form);
    // The answer line's name for a screen reader.
    static QString answerName(const engine::Task &task);
    // Which keys check and help.
    static QString keys(const QString &hintKey);
    // The first step of help, after the name of the task's worked method.
    static QString firstStep(const engine::Task &task, Form form);
    // How the answer is typed where it is more than a number ("Antwort: der Quotient, dann
    // „Rest“ oder „R“ und der Rest."); empty otherwise.
    static QString answerForm(const engine::Task &task);
    // The solution as the answer line shows it.
    static QString solutionText(const engine::Task &task);
    // What is typed, as the engine judges it (UTF-8, every byte where it was typed), and whether
    // a character belongs to the task's answer beyond the characters of a number.
    static QByteArray judgedText(const QString &typed, const engine::Task &task);
    static bool writesAnswer(const QString &text, const engine::Task &task);

    // What was typed, spelled, heard before the verdict.
    static QString typed(const QString &typed);
    // The same as an answer to the task: a character asked for is heard by its name.
    static QString typed(const QString &typed, const engine::Task &task);
    static QString emptyAnswer();
    // A right answer, and how the task counts where help had come before.
    static QString right(engine::ScoreGroup group);
    // The verdict on a judged answer to the task; the help key is named where a try was wrong.
    static QString verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                           std::string_view utf8, const QString &hintKey);

    // The stages of help.
    static QString firstStepGiven();
    static QString wholeMethodGiven(const engine::Task &task, Form form = Form::Shown);
    // Said with the whole method, which ends with the answer.
    static QString countsAsShown();
    static QString solutionGiven(const engine::Task &task, Form form);
    static QString levelReached(int level);

    // A unit of levels by its name ("Zeichen und Codes"), and as practice's menu offers it,
    // with its levels ("Zahlen mit Vorzeichen (Stufen 6 und 7)").
    static QString unitName(engine::LevelUnit unit);
    static QString unitEntry(engine::LevelUnit unit);
    // What a level asks: "Zahlen bis 255", "Zahlen mit Vorzeichen in 8 Bit", or its unit's name.
    static QString levelRange(int level);
    // Levels in a sentence: "8", "6 und 7", "6, 7 und 9".
    static QString levelList(const QList<int> &levels);

    // The score's groups: what happened to a task ("mit Hinweis richtig").
    static QString groupName(engine::ScoreGroup group);
    // The same, short, for the panel's one line ("mit Hinweis").
    static QString groupShortName(engine::ScoreGroup group);
    // The panel's line: the level and each group's count.
    static QString scoreLine(const engine::SittingScore &score, int level);
    // The sitting's score when practice ends.
    static QString summary(const engine::SittingScore &score);
};

// The words of one kind of task, a row for each row of the engine's table of kinds: its name
// for the worksheet's dialog and small print, and its task sentence. The rows stand in the
// order the dialog lists them.
struct TaskKindText {
    engine::TaskKind kind;
    const char *name; // for tr() in the context "WorksheetTexts"
    // "Aufgabe 3: 1011 (Binärzahl) als Dezimalzahl"; spoken, the given digits one by one.
    QString (*task)(const engine::Task &task, int number, PracticeTexts::Form form);
    // Where the kind's method is named by the kind ("Schriftliche Addition"), for tr() in the
    // context "PracticeTexts"; else null, and the worked method names it.
    const char *methodName;
};
std::span<const TaskKindText> taskKindTexts();
// The kind's row.
const TaskKindText &taskKindText(engine::TaskKind kind);

// The worked method the window shows for a task's way.
WorkedMethod workedMethodFor(const engine::Task &task);
