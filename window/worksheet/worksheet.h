// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/practice.h"
#include "engine/task_set.h"
#include "window/practice/practicetexts.h"
#include "window/safewrite.h"

#include <QCoreApplication>
#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;

// A worksheet of practice tasks to print: a header for the pupil's name, class and date, the
// numbered tasks with a row of answer boxes and room for working under each (written arithmetic
// set in columns on squares, with an empty row for the carries), and on pages of its own the
// solution sheet: one table of the answers, and with the methods each task worked out. The
// tasks are the engine's task set (engine/task_set.h), so the same seed, level, bases and kinds
// give the same sheet, and the same tasks as practice. Every page names the sheet, its seed
// and its page ("Seite 2 von 3").
//
// The tasks' pages, the solution sheet, or both; and in two groups A and B, whose tasks differ
// and whose kinds, bases and level are the same task by task, with one solution table for both.
//
// Every kind the practice poses prints from its row in the engine's table of kinds and its
// words (taskKindTexts()): the sheet has no list of kinds of its own.

// The kinds in the order the dialog lists them, with their names.
std::span<const TaskKindText> sheetKinds();
// The kind's name in the program's language.
QString sheetKindName(engine::TaskKind kind);

struct WorksheetSettings {
    std::uint64_t seed = 0;
    int level = engine::MinLevel;
    engine::BaseSet bases = engine::AllBases;
    // The kinds that may be posed; empty: every kind the bases allow.
    QList<engine::TaskKind> kinds;
    int tasks = 12;
    bool solutions = false;     // the solution sheet after the tasks
    bool solutionsOnly = false; // the solution sheet alone, without the tasks' pages
    bool methods = false;       // the worked method of each task on the solution sheet
    bool groups = false;        // groups A and B
    bool solutionPages() const { return solutions || solutionsOnly; }
};

// A group's tasks: group A's are the task set, group B's the same kinds (and bases) in the
// same order from a seed derived from the sheet's, each other than A's.
enum class SheetGroup { A, B };

// How many tasks a sheet holds: as many as a task set.
inline constexpr int MinSheetTasks = engine::MinSetTasks;
inline constexpr int MaxSheetTasks = engine::MaxSetTasks;

// The settings' task set (engine/task_set.h), drawn as practice draws them and keeping the
// kinds asked for. Empty where none of the kinds can be posed with the bases.
std::vector<engine::Task> worksheetTasks(const WorksheetSettings &settings,
                                         SheetGroup group = SheetGroup::A);
// Whether at least one of the settings' kinds can be posed with its bases.
bool worksheetPossible(const WorksheetSettings &settings);

// The answer boxes of a task at the level: as many for every task that asks the same system
// (and base), the longest answer of that system at the level and one more, so that the boxes
// do not give an answer's length away. For written arithmetic, the columns of its result.
int answerBoxes(const engine::Task &task, int level);

// The task's worked method, as the window shows it on the row whose method it is; for written
// arithmetic, its columns.
QString methodText(const engine::Task &task);

// The paper of the default locale (the user's, unless set): Letter where the US measures, A4
// elsewhere.
QPageSize::PageSizeId localePaper();

// The locale's paper with the sheet's margins, for a file and as a printer's first choice.
QPageLayout worksheetLayout();

// The pages and copies of a sheet that is printed: pages counted from 1, none for all of them;
// collated copies come one after the other (1 2 1 2), else each page its copies (1 1 2 2).
struct SheetPrint {
    QPageRanges pages;
    int copies = 1;
    bool collate = true;
};

// Draws the sheet and, if asked, the solution sheet onto a printer or a PDF writer, whose page
// size and margins it keeps: the pages and copies of `print`. False where the device could not
// begin painting or could not start a new page, or where no page of the range exists.
bool paintWorksheet(QPagedPaintDevice &device, const WorksheetSettings &settings,
                    const SheetPrint &print = {});
// The number of pages the sheet takes on the layout at the resolution (dots per inch).
int worksheetPageCount(const WorksheetSettings &settings, const QPageLayout &layout,
                       int resolution);

// A worksheet is written to a file as writeFileSafely (window/safewrite.h) writes one: Changed
// is a sheet of this program's changed since, as by a note added in a PDF viewer.
// The paper and the pages of a sheet written to a file; the layout is worksheetLayout() unless
// given.
struct PdfOutput {
    std::optional<QPageLayout> layout;
    SheetPrint print;
};
// Writes the sheet as a PDF. Where it is not written, `reason` (if given) says why, in the
// program's language, for NotAFile and Failed.
WriteResult writeWorksheetPdf(const QString &path, const WorksheetSettings &settings,
                              bool overwrite, QString *reason = nullptr,
                              const PdfOutput &output = {});

// What the command line says of a worksheet that was to be written (nothing where it was),
// and the status the program ends with: 2 for a file that is not replaced, 1 for a failed write.
struct SheetOutcome {
    int status = 0;
    QString text;
};
SheetOutcome worksheetOutcome(const QString &path, WriteResult result, const QString &reason);
// Whether the file is a PDF that this program wrote and that is still as written: its
// information names this creator, and its metadata holds the SHA-256 digest of the file as
// written (with the digest's own digits as zeros).
bool isOwnPdf(const QString &path);
QString worksheetCreator();

class WorksheetTexts {
    Q_DECLARE_TR_FUNCTIONS(WorksheetTexts)

public:
    static QString title();
    static QString solutionTitle();
    // "Name: ____ Klasse: ____ Datum: ____"
    static QString pupilLine();
    // The small print: level, bases and seed, to print the same sheet again.
    static QString smallPrint(const WorksheetSettings &settings);
    static QString solution(const QString &digits);
    // A task's answer as the sheet prints it: binary grouped by four, a minus as U+2212.
    static QString shownSolution(const engine::Task &task);
    // The task's line on the sheet: practice's words, or for written arithmetic its kind and
    // system, the numbers standing in columns below.
    static QString task(const engine::Task &task, int number);
    // "Gruppe A"
    static QString groupName(SheetGroup group);
    // The line at the foot of each page: the sheet's title and seed, and the page.
    static QString footer(const QString &title, const WorksheetSettings &settings);
    static QString pageOf(int page, int pages);
    // The solution table's heads, and the mark beside written arithmetic's row of carries.
    static QString keyNumber();
    static QString keyAnswer();
    static QString carries();
};
