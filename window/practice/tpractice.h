// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "engine/levels.h"
#include "engine/practice_sitting.h"
#include "window/numberrows.h"
#include "window/trowcover.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

class QLineEdit;
class QMenu;
class TPracticeBox;
class TWorkedSteps;

// Practice: the window poses the tasks of a sitting (PracticeSitting), the learner types the
// answer over the covered row, Enter checks it, and help comes in three stages (the method's
// first step, the whole worked method, the solution). The sitting keeps the task, the tries,
// the help and the score; this class makes the widgets on first use, wires the answer line
// and the panel, and turns what the sitting reports into words (PracticeTexts) and
// announcements. While a task stands, the number cannot move: the window holds its controls
// (holdWanted) and shows each task's number (taskWanted), and puts all of it back as it was,
// the focus too, when practice ends. The focus stays on the answer line all the sitting long;
// the keys of the key map typed there, Enter too, act as the window's keys.
class TPractice : public QObject {
    Q_OBJECT

public:
    TPractice(QWidget *window, const NumberRows &rows, const engine::CounterState &state,
              TWorkedSteps *steps, TRowCover *cover);

    // A sitting of the level (else the last one, at first 1) from the seed (else a new one).
    void start(std::optional<int> level = std::nullopt, std::optional<quint64> seed = std::nullopt);
    void stop();
    void toggle();
    bool active() const { return active_; }

    // Enter: checks the answer, or poses the next task once the last one is done.
    void enter();
    // The next stage of help.
    void hint();
    // The bases that take part: all of 3 .. 9, or the base-N row's N at the start.
    void setAllBases(bool all);
    bool allBases() const { return allBases_; }
    // A unit of levels (signed numbers at levels 6 and 7, characters and codes ...) from its
    // first level, or the conversions from level 1: a new sitting at once, with a new score,
    // where the unit changes.
    void setUnit(engine::LevelUnit unit);
    // Written arithmetic (addition and subtraction in columns) at the sitting's level 1 .. 5, or
    // the conversions again: while practising, a new sitting at once with a new score; kept for
    // the next sitting.
    void setColumns(bool on);
    bool columns() const { return columns_; }
    // The row menu's entries: "Üben", or while a task stands the menu of practice (fillMenu).
    void addTo(QMenu *menu, TLabel *row, bool task);
    // The row menu while practising.
    void fillMenu(QMenu *menu);
    // The window's zoom: the panel and the answer line stand over their rows at `factor`, in
    // the designed client area that stands at `content`.
    void setZoom(qreal factor, QRect content);

    // The sitting under way, or the last one; null before the first.
    const engine::PracticeSitting *sitting() const { return sitting_.get(); }
    const engine::Task &task() const { return sitting_->task(); } // once a sitting began
    bool taskDone() const { return sitting_ && sitting_->done(); }
    QLineEdit *answer() const { return answer_; }
    TPracticeBox *box() const { return box_; }
    TLabel *row(engine::NumberSystem system) const;

signals:
    void announced(const QString &spoken);
    // Practice starts (true) or ends (false): the window holds what would move the number, d or
    // the base or show a row, and puts it back exactly as it was.
    void holdWanted(bool held);
    // A task's number, in the base it asks for (0: the base stays), with its given and its asked
    // row shown and the others hidden.
    void taskWanted(int zahl, int basis, engine::NumberSystem given, engine::NumberSystem asked);
    // Practice ended, with the sitting's score.
    void finished(const QString &summary);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void make();
    void showTask();
    // The panel and the answer line at the window's zoom, over their rows.
    void place();
    void finishTask(const engine::TaskFinish &finish, const QString &shown, const QString &spoken);
    void writeScore();
    // The answer line in the asked row's colours: framed red after a wrong try, read-only with
    // the row's text once the task is done.
    void markAnswer(bool wrong);
    // Every announcement of practice: shown in the panel's status line, heard by a screen
    // reader.
    void say(const QString &shown, const QString &spoken);
    QString hintKey() const;
    engine::SittingTasks sittingTasks() const;

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    TWorkedSteps *steps_;
    TRowCover *cover_;
    qreal factor_ = 1.0;
    QPoint origin_; // of the designed client area in the window
    TPracticeBox *box_ = nullptr;
    QLineEdit *answer_ = nullptr;
    const TLabel *panelRow_ = nullptr; // the row the panel stands over
    std::unique_ptr<engine::PracticeSitting> sitting_;
    TRowCover::Covers savedCovers_{};
    int startBasis_ = engine::StartBasis;
    int level_ = engine::MinLevel; // of the next sitting: where the last one ended
    bool active_ = false;
    bool allBases_ = false;
    bool columns_ = false; // the next sitting poses written arithmetic
};
