// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/task.h"
#include "window/safewrite.h"
#include "window/worksheet/worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The worksheet's tasks as a question bank for a learning platform: Moodle XML, or GIFT, the
// plain-text format. The tasks are the worksheet's task set (worksheetTasks), so the same
// settings give the same tasks on the sheet and on the platform, numbered as on the sheet.
//
// Each task is one question, in a category per kind and level
// ("$course$/Zahlensysteme/Dezimal → binär/Stufe 1"), worded as practice words it: its task
// sentence and the system the answer is asked in, the first step and the worked method as the
// two hints (so the learner has three tries, as practice has two stages of help before the
// solution), the worked method and the solution as the general feedback. A decimal answer is a
// numerical question with tolerance 0; an answer in another system a short answer, with every
// form of it the practice takes that a learner is likely to type (small and capital letters,
// group marks, leading zeros, the system's mark) as a further right answer, each checked with
// the practice's judge. Near misses (the digits right and the sign wrong, the remainders read
// the wrong way) are answers at 0 % with the practice's verdict as their feedback.
//
// QTI 2.1 (a zip of one item a task and a manifest, for platforms such as OPAL) has neither
// categories nor hints: each item has one text gap whose right answers are the same forms,
// matched with no tolerance (case sensitive, each case listed), and the worked method and the
// solution as its feedback.

// A text of a question: paragraphs, then a worked method laid out for a fixed-pitch font.
struct BankText {
    QStringList paragraphs;
    QString preformatted;
    // As HTML: each paragraph a <p>, the method a <pre>, every text escaped.
    QString html() const;
};

struct BankAnswer {
    QString text; // as a learner types it
    int fraction = 100;
    QString feedback; // plain text; empty for none
};

struct BankQuestion {
    enum class Type { Numerical, ShortAnswer };
    Type type = Type::ShortAnswer;
    int number = 0; // as on the sheet
    QString name;
    BankText text;
    BankText generalFeedback;
    QList<BankText> hints;
    QList<BankAnswer> answers; // the right ones first
    // Whether small and capital letters differ in the answer (a letter as a character): Moodle
    // XML says so, and GIFT, which cannot, asks it as a choice among the near misses.
    bool caseSensitive = false;
};

struct BankCategory {
    QString path; // "$course$/Zahlensysteme/…", each name's own "/" written "//"
    QString info; // the small print of the sheet: level, bases, seed, kinds
    QList<BankQuestion> questions;
};

struct QuestionBank {
    QList<BankCategory> categories;
};

enum class BankFormat { MoodleXml, Gift, Qti };

// A question's default grade and its penalty for each wrong try: right at the first try it
// counts in full, after the first step half, after the whole method (which shows the way, so
// that practice counts the task as shown) nothing.
inline constexpr double BankDefaultGrade = 1.0;
inline constexpr double BankPenalty = 0.5;

// The settings' tasks as questions, in the program's language.
QuestionBank questionBank(const WorksheetSettings &settings);
// One task's question, numbered as on the sheet.
BankQuestion bankQuestion(const engine::Task &task, int number);
// The forms of the task's answer that a question takes as right: each one the practice's judge
// takes as right, the solution first.
QStringList acceptedForms(const engine::Task &task);
// The near misses, each with the practice's verdict as feedback, at 0 %.
QList<BankAnswer> nearMisses(const engine::Task &task);
// The category of a kind at a level, as a path.
QString bankCategoryPath(engine::TaskKind kind, int level);

// The files. Both carry this program's name and the SHA-256 digest of the file in their first
// comment, which tells an unchanged file of this program's from any other.
QByteArray moodleXml(const QuestionBank &bank);
QByteArray giftText(const QuestionBank &bank);
// The zip's first entry is the manifest; its comment carries the program's name and digest.
QByteArray qtiPackage(const QuestionBank &bank);
// Whether a file is a question bank that this program wrote, changed since, or another file.
FileOrigin questionBankOrigin(const QString &path);

// Writes the settings' question bank as a worksheet is written (writeFileSafely): a file
// replaced without `overwrite` only where it is this program's own unchanged question bank.
WriteResult writeQuestionBank(const QString &path, BankFormat format,
                              const WorksheetSettings &settings, bool overwrite,
                              QString *reason = nullptr);
// What the command line says of a question bank that was to be written with the option
// ("--moodle", "--gift", "--qti"), and the status it ends with, as for a worksheet.
SheetOutcome questionBankOutcome(const QString &option, const QString &path, WriteResult result,
                                 const QString &reason);

class QuestionBankTexts {
    Q_DECLARE_TR_FUNCTIONS(QuestionBankTexts)

public:
    // The top of the categories, "Zahlensysteme", and a level's category, "Stufe 3".
    static QString topCategory();
    static QString levelCategory(int level);
    // Where the practice names its help key: the platform's button that gives the next hint.
    static QString tryAgain();
};
