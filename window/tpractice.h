// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlfactory.h"
#include "counter_state.h"
#include "practice.h"
#include "rowcover.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenu;
class TPracticeBox;
class TWorkedSteps;
class TZaehlen;

// Practice: the window poses conversions from the engine's generator, the learner types the
// answer over the covered row, Enter checks it, and help comes in three stages (the method's
// first step, the whole worked method, the solution). While a task stands, the number cannot
// move: the slider is hidden and every control that changes the number, d, the base or the
// rows is disabled; leaving practice puts all of it back as it was. Made on first use.
class TPractice : public QObject {
    Q_OBJECT

public:
    TPractice(TZaehlen *window, const WindowControls &controls, TWorkedSteps *steps,
              TRowCover *cover);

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
    // The row menu while practising.
    void fillMenu(QMenu *menu);

    const zaehlen::Task &task() const { return task_; }
    const zaehlen::Score &score() const { return score_; }
    int level() const { return level_; }
    int hintStage() const { return stage_; }
    bool taskDone() const { return done_; }
    QLineEdit *answer() const { return answer_; }
    TPracticeBox *box() const { return box_; }
    TLabel *row(zaehlen::NumberSystem system) const;

signals:
    void announced(const QString &spoken);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Saved {
        int zahl = 0;
        int basis = 0;
        std::array<QString, 4> rows;
        std::array<bool, 4> checked{};
        std::array<bool, 4> visible{};
        TRowCover::Covers covers{};
        QPointer<QWidget> focus;
    };

    void make();
    void nextTask();
    void showRows();
    // The panel and the answer line at the window's zoom, over their rows.
    void place();
    void finishTask();
    void setControlsEnabled(bool enabled);
    void writeScore();
    void markAnswer(bool wrong);
    void say(const QString &shown, const QString &spoken);
    QString firstStep(bool spoken) const;
    QString systemName(zaehlen::NumberSystem system) const;
    std::size_t indexOf(zaehlen::NumberSystem system) const;
    // Top to bottom, as the rows.
    std::array<QCheckBox *, 4> checkBoxes() const;
    std::array<TLabel *, 4> captions() const;

    TZaehlen *window_;
    WindowControls controls_;
    TWorkedSteps *steps_;
    TRowCover *cover_;
    TPracticeBox *box_ = nullptr;
    QLineEdit *answer_ = nullptr;
    const TLabel *panelRow_ = nullptr; // the row the panel stands over
    std::optional<zaehlen::TaskGenerator> generator_;
    zaehlen::Task task_;
    zaehlen::Score score_;
    Saved saved_;
    bool active_ = false;
    bool allBases_ = false;
    bool done_ = false;
    int level_ = zaehlen::MinLevel;
    int stage_ = 0;
    int wrongTries_ = 0;
    int taskNumber_ = 0;
    int roundDone_ = 0;
    int roundFirstTries_ = 0;
};
