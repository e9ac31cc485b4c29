// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/tpractice.h"

#include "controls/tlabel.h"
#include "engine/alu_tasks.h"
#include "window/keymap.h"
#include "window/methods/tworkedsteps.h"
#include "window/numberrows.h"
#include "window/practice/codetasktexts.h"
#include "window/practice/pointtasktexts.h"
#include "window/practice/practicetexts.h"
#include "window/practice/tpracticebox.h"
#include "window/scaling.h"

#include "engine/point_tasks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>

using engine::AnswerVerdict;
using engine::HelpStage;
using engine::NumberSystem;
using Form = PracticeTexts::Form;

namespace {

// Where the panel stands: over the row of the first slot that takes no part, from the check
// boxes' right to the rows' right edge, down to just above the next row.
constexpr int PanelLeft = 60;
constexpr int PanelRight = 733;
constexpr int PanelHeight = 88;

// Characters that may stand in a written number; any other key of the key map typed in the
// answer line, Enter too, goes to the window.
bool writesNumber(const QString &text) {
    static const QString Allowed = QStringLiteral("0123456789abcdefABCDEFxXhHbB#'_ .-");
    return text.size() == 1 && text.front().isPrint() &&
           (Allowed.contains(text.front()) || text.front().isSpace());
}

// The characters of the first `bytes` bytes of a UTF-8 text.
int charactersIn(const QByteArray &utf8, std::size_t bytes) {
    return static_cast<int>(
        QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(bytes)).size());
}

// Where a typed text ends, without the spaces after it.
int endOfText(const QString &typed) {
    auto end = typed.size();
    while (end > 0 && typed[end - 1].isSpace()) {
        --end;
    }
    return static_cast<int>(end);
}

} // namespace

TPractice::TPractice(QWidget *window, const NumberRows &rows, const engine::CounterState &state,
                     TWorkedSteps *steps, TRowCover *cover)
    : QObject(window), window_(window), rows_(rows), state_(state), steps_(steps), cover_(cover) {}

TLabel *TPractice::row(NumberSystem system) const { return rows_.number(system); }

void TPractice::make() {
    box_ = new TPracticeBox(window_);
    box_->hide();
    connect(box_, &TPracticeBox::announced, this, &TPractice::announced);
    answer_ = new QLineEdit(window_);
    answer_->setObjectName(QStringLiteral("Antwort"));
    answer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    answer_->setMaxLength(80);
    answer_->hide();
    answer_->installEventFilter(this);
}

void TPractice::toggle() {
    if (active_) {
        stop();
    } else {
        start();
    }
}

void TPractice::start(std::optional<int> level, std::optional<quint64> seed) {
    if (active_) {
        return;
    }
    if (!box_) {
        make();
    }
    savedCovers_ = cover_->covers();
    startBasis_ = state_.Basis;
    cover_->uncoverAll();
    steps_->close();
    emit holdWanted(true);

    level_ = engine::ClampAnyLevel(level.value_or(level_));
    // Written arithmetic stands at the conversions' levels alone.
    if (engine::UnitOf(level_) != engine::LevelUnit::Conversions) {
        columns_ = false;
    }
    const engine::BaseSet bases =
        allBases_ ? engine::AllBases : engine::OnlyBase(static_cast<unsigned>(startBasis_));
    sitting_ = std::make_unique<engine::PracticeSitting>(
        seed.value_or(QRandomGenerator::global()->generate64()), level_, bases, sittingTasks());
    active_ = true;
    box_->show();
    box_->raise();
    showTask();
}

void TPractice::stop() {
    if (!active_) {
        return;
    }
    active_ = false;
    level_ = sitting_->level();
    steps_->close();
    steps_->markPatternWidth(0);
    if (readingBefore_) {
        steps_->setPointReading(readingBefore_->point);
        steps_->setSignedWidth(readingBefore_->width);
        readingBefore_.reset();
    }
    cover_->uncoverAll();
    // The window gives the focus back before the answer line goes, so that it never passes
    // over another control on its way.
    emit holdWanted(false);
    box_->hide();
    answer_->hide();
    cover_->restore(savedCovers_);
    // The panel is gone: the sitting's score stands below the rows for a few seconds.
    const QString summary = PracticeTexts::summary(sitting_->score());
    emit finished(summary);
}

void TPractice::showTask() {
    const engine::Task &task = sitting_->task();
    steps_->close();
    emit taskWanted(task.zahl, task.basis, task.from, task.to);
    // Every row but the given one is covered: the asked one to the eye, the hidden ones also
    // to a screen reader's look at hidden objects, as each tells the answer's number.
    panelRow_ = nullptr;
    // A negative number is given only in the task's words: the decimal row holds its pattern.
    // Written arithmetic too: its rows hold the first number, and its answer line stands over
    // the row of its system.
    const bool givenInWords = engine::KindRow(task.kind).givenInWords;
    for (const NumberRow &shown : rows_) {
        cover_->setCovered(shown.number, shown.system != task.from || givenInWords);
        // The panel stands over the first row that takes no part.
        if (!panelRow_ && shown.system != task.from && shown.system != task.to) {
            panelRow_ = shown.number;
        }
    }
    // A pattern given in the binary row shows its width there, as the readings mark it.
    const bool pattern = engine::IsSignedKind(task.kind) ||
                         (engine::IsPointKind(task.kind) && !givenInWords && task.width != 0);
    steps_->markPatternWidth(pattern && task.from == engine::NumberSystem::Binary ? task.width : 0);
    place();

    answer_->setReadOnly(false);
    markAnswer(false);
    answer_->setAccessibleName(PracticeTexts::answerName(task));
    answer_->clear();
    answer_->show();
    answer_->raise();
    answer_->setFocus();

    // An answer of more than a number says how it is typed, beside the task.
    const QString form = PracticeTexts::answerForm(task);
    QString spokenTask = PracticeTexts::task(task, sitting_->taskNumber(), Form::Spoken);
    if (!form.isEmpty()) {
        // Two sentences, which a screen reader says with a pause between them.
        if (!spokenTask.endsWith(u'?') && !spokenTask.endsWith(u'.')) {
            spokenTask += u'.';
        }
        spokenTask += u' ' + form;
    }
    box_->setTask(PracticeTexts::task(task, sitting_->taskNumber(), Form::Shown));
    // Heard with the answer line whenever it takes the focus.
    answer_->setAccessibleDescription(spokenTask);
    box_->setHint(form);
    writeScore();
    say(PracticeTexts::keys(hintKey()), spokenTask);
}

void TPractice::setZoom(qreal factor, QRect content) {
    factor_ = factor;
    origin_ = content.topLeft();
    place();
}

void TPractice::place() {
    if (!active_ || !panelRow_) {
        return;
    }
    const TLabel *asked = row(sitting_->task().to);
    answer_->setGeometry(asked->geometry());
    answer_->setFont(asked->font());
    const QRect designed(PanelLeft, 0, PanelRight - PanelLeft, PanelHeight);
    QRect box = scaledBox(designed, factor_, origin_);
    box.moveTop(panelRow_->y() - qRound(4 * factor_));
    box_->setGeometry(box);
    box_->setScale(factor_);
    // Words longer than its lines take the room of the rows below it that show nothing (as a
    // task on two numbers hides them), down to just above the next row that is shown.
    const int needed =
        box_->hasHeightForWidth() ? box_->heightForWidth(box.width()) : box_->sizeHint().height();
    if (needed > box.height()) {
        int next = window_->height();
        for (const NumberRow &shown : rows_) {
            if (shown.number->isVisible() && shown.number->y() > panelRow_->y()) {
                next = std::min(next, shown.number->y());
            }
        }
        box.setHeight(
            std::max(box.height(), std::min(needed, next - qRound(4 * factor_) - box.top())));
        box_->setGeometry(box);
    }
}

// A style sheet takes its unset colours from the desktop: it names them all, so that a dark
// desktop theme cannot darken the line. A done task's line has the row's look: its frame
// takes the row's colour.
void TPractice::markAnswer(bool wrong) {
    const QColor row = this->row(sitting_->task().to)->palette().color(QPalette::Window);
    const QString border = wrong                   ? QStringLiteral("3px solid #a00000")
                           : answer_->isReadOnly() ? QStringLiteral("1px solid ") + row.name()
                                                   : QStringLiteral("1px solid black");
    answer_->setStyleSheet(QStringLiteral("QLineEdit { border: %1; background: %2; color: black; "
                                          "selection-background-color: #000080; "
                                          "selection-color: white; }")
                               .arg(border, row.name()));
}

void TPractice::writeScore() {
    box_->setScore(PracticeTexts::scoreLine(sitting_->score(), sitting_->level()));
}

// The one way practice speaks: the panel's status line shows the words and tells a screen
// reader; once the panel is gone, only the signal carries them.
void TPractice::say(const QString &shown, const QString &spoken) {
    if (active_) {
        box_->say(shown, spoken);
        place(); // the panel's words may have grown
    } else {
        emit announced(spoken);
    }
}

QString TPractice::hintKey() const { return ui::keyText(*ui::bindingFor(ui::KeyCommand::Hint)); }

void TPractice::enter() {
    if (!active_) {
        return;
    }
    if (sitting_->next()) {
        showTask();
        return;
    }
    const QString typed = answer_->text();
    if (typed.trimmed().isEmpty()) {
        say(PracticeTexts::emptyAnswer(), PracticeTexts::emptyAnswer());
        return;
    }
    const QByteArray utf8 = typed.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // The words a kind takes for its marks are read as those, each byte where it was typed.
    const QByteArray judged = PracticeTexts::judgedText(typed, sitting_->task());
    const engine::AnswerOutcome outcome = sitting_->answer(
        std::string_view(judged.constData(), static_cast<std::size_t>(judged.size())));
    const QString heard = PracticeTexts::typed(typed, sitting_->task()) + u' ';
    if (outcome.finish.finished) {
        const QString right = PracticeTexts::right(outcome.finish.group);
        finishTask(outcome.finish, right, heard + right);
        return;
    }
    const engine::AnswerJudgement &judgement = outcome.judgement;
    const int at = charactersIn(utf8, judgement.position);
    switch (judgement.verdict) {
    case AnswerVerdict::WrongDigit:
        answer_->setSelection(at, 1);
        break;
    case AnswerVerdict::ExtraDigits:
        answer_->setSelection(at, endOfText(typed) - at);
        break;
    case AnswerVerdict::MissingDigits:
    case AnswerVerdict::WrongPoint:
        answer_->setCursorPosition(at);
        break;
    case AnswerVerdict::WrongValue:
    case AnswerVerdict::PeriodShifted:
    case AnswerVerdict::OtherForm:
    case AnswerVerdict::Right:
    case AnswerVerdict::WrongSign:
    case AnswerVerdict::OtherSystem:
    case AnswerVerdict::Unreadable:
    case AnswerVerdict::WrongAnswer:
    case AnswerVerdict::WrongCase:
    case AnswerVerdict::CountedFromZero:
    case AnswerVerdict::NotOfForm:
        break;
    }
    if (outcome.countedAsTry) {
        markAnswer(true);
    }
    const QString message = PracticeTexts::verdict(judgement, sitting_->task(), text, hintKey());
    say(message, heard + message);
}

void TPractice::hint() {
    if (!active_) {
        return;
    }
    const engine::HintOutcome outcome = sitting_->hint();
    const engine::Task &task = sitting_->task();
    switch (outcome.stage) {
    case HelpStage::None:
        return; // the task is done: no more help
    case HelpStage::FirstStep:
        box_->setHint(PracticeTexts::firstStep(task, Form::Shown));
        say(PracticeTexts::firstStepGiven(), PracticeTexts::firstStep(task, Form::Spoken));
        return;
    case HelpStage::WholeMethod: {
        if (engine::IsOperationTask(task.kind)) {
            // The carries or the like, as words in the panel: no worked method opens beside it.
            box_->setHint(PracticeTexts::wholeMethodGiven(task, Form::Shown));
            say(PracticeTexts::countsAsShown(),
                PracticeTexts::wholeMethodGiven(task, Form::Spoken) + u' ' +
                    PracticeTexts::countsAsShown());
            return;
        }
        // The whole method, on the row whose method it is.
        const engine::TaskWay way = sitting_->way();
        if (PointTaskTexts::givenSteps(task)) {
            // A fraction's way, which the window's number does not hold: given whole.
            steps_->openSteps(row(way.row), PointTaskTexts::methodTitle(task),
                              PointTaskTexts::writtenMethod(task),
                              PointTaskTexts::spokenMethod(task));
        } else {
            if (engine::IsPointKind(task.kind)) {
                // Read as the task says, until practice ends: the user's reading comes back.
                if (!readingBefore_) {
                    readingBefore_ = {steps_->pointReading(), steps_->signedWidth()};
                }
                steps_->setPointReading(PointTaskTexts::pointReading(task, steps_->pointReading()));
            }
            if (engine::IsSignedKind(task.kind) ||
                (engine::IsPointKind(task.kind) && (task.width == 8 || task.width == 16))) {
                steps_->setSignedWidth(task.width);
            }
            if (task.kind == engine::TaskKind::FlippedHammingBit) {
                steps_->setHammingBits(task.width);
            }
            steps_->openMethod(row(way.row), workedMethodFor(task));
        }
        // It ends with the answer: the learner is told at once how the task now counts.
        const QString message = PracticeTexts::wholeMethodGiven(task);
        box_->setHint(PracticeTexts::countsAsShown());
        say(message, message + u' ' + PracticeTexts::countsAsShown());
        return;
    }
    case HelpStage::Solution:
        break;
    }
    // The answer line shows the solution; the words say it for a screen reader.
    answer_->setText(engine::IsPointKind(task.kind) ? PointTaskTexts::typedSolution(task)
                                                    : PracticeTexts::solutionText(task));
    finishTask(outcome.finish, PracticeTexts::solutionGiven(task, Form::Shown),
               PracticeTexts::solutionGiven(task, Form::Spoken));
}

// The task is over: the answer line stays where it was, with the focus, read-only in the
// row's look, and the next Enter poses the next task. After every round of ten the level may
// rise, and the learner is told.
void TPractice::finishTask(const engine::TaskFinish &finish, const QString &shown,
                           const QString &spoken) {
    // The rows of an operation on two numbers hold its first number, not the result, and those
    // of a period the fraction's numerator: they stay covered.
    if (!engine::IsOperationTask(sitting_->task().kind) &&
        sitting_->task().kind != engine::TaskKind::FractionPeriod) {
        cover_->uncoverAll();
    }
    answer_->deselect();
    answer_->setReadOnly(true);
    markAnswer(false);
    writeScore();
    if (finish.levelRose) {
        const QString rise = PracticeTexts::levelReached(finish.level);
        box_->setHint(rise);
        say(shown, spoken + u' ' + rise);
        return;
    }
    say(shown, spoken);
}

void TPractice::setAllBases(bool all) {
    allBases_ = all;
    if (sitting_) {
        sitting_->setBases(all ? engine::AllBases
                               : engine::OnlyBase(static_cast<unsigned>(startBasis_)));
    }
}

void TPractice::setUnit(engine::LevelUnit unit) {
    const int first = engine::FirstLevelOf(unit);
    if (!active_ || first == 0 || engine::UnitOf(sitting_->level()) == unit) {
        return;
    }
    level_ = first;
    columns_ = false;
    sitting_ = std::make_unique<engine::PracticeSitting>(QRandomGenerator::global()->generate64(),
                                                         level_, sitting_->bases());
    showTask();
}

void TPractice::setColumns(bool on) {
    if (columns_ == on) {
        return;
    }
    columns_ = on;
    if (!active_) {
        return;
    }
    // The level carries over between written arithmetic and the conversions; another unit
    // gives way to level 1.
    const int level = sitting_->level();
    level_ = engine::UnitOf(level) == engine::LevelUnit::Conversions ? level : engine::MinLevel;
    sitting_ = std::make_unique<engine::PracticeSitting>(QRandomGenerator::global()->generate64(),
                                                         level_, sitting_->bases(), sittingTasks());
    showTask();
}

engine::SittingTasks TPractice::sittingTasks() const {
    return columns_ ? engine::SittingTasks::Columns : engine::SittingTasks::Conversions;
}

void TPractice::addTo(QMenu *menu, TLabel * /*row*/, bool task) {
    if (task) {
        fillMenu(menu);
        return;
    }
    ui::setMenuKey(menu->addAction(tr("Üben"), this, [this] { start(); }),
                   *ui::bindingFor(ui::KeyCommand::Practice));
}

void TPractice::fillMenu(QMenu *menu) {
    using ui::bindingFor;
    using ui::KeyCommand;
    using ui::setMenuKey;
    QAction *help = menu->addAction(tr("Hilfe"), this, &TPractice::hint);
    setMenuKey(help, *bindingFor(KeyCommand::Hint));
    help->setEnabled(!taskDone());
    QAction *all =
        menu->addAction(tr("Alle Basen 3..9"), this, [this](bool on) { setAllBases(on); });
    all->setCheckable(true);
    all->setChecked(allBases_);
    // The units beyond the conversions, each that poses tasks: checked, the one practised;
    // unchecked, back to the conversions.
    const engine::LevelUnit practised = engine::UnitOf(sitting_->level());
    for (const engine::LevelRow &row : engine::LevelRows()) {
        const engine::LevelUnit unit = row.unit;
        if (unit == engine::LevelUnit::Conversions || engine::FirstLevelOf(unit) != row.level) {
            continue;
        }
        QAction *entry =
            menu->addAction(PracticeTexts::unitEntry(unit), this, [this, unit](bool on) {
                setUnit(on ? unit : engine::LevelUnit::Conversions);
            });
        entry->setCheckable(true);
        entry->setChecked(practised == unit);
    }
    QAction *written =
        menu->addAction(tr("Schriftlich rechnen"), this, [this](bool on) { setColumns(on); });
    written->setCheckable(true);
    written->setChecked(columns_);
    menu->addSeparator();
    setMenuKey(menu->addAction(tr("Üben beenden"), this, &TPractice::stop),
               *bindingFor(KeyCommand::Practice));
}

bool TPractice::writesAnswer(const QString &text) const {
    if (answer_->isReadOnly()) {
        return false;
    }
    if (active_ && PracticeTexts::writesAnswer(text, sitting_->task())) {
        return true; // a mark or word of the arithmetic unit's answers ("Rest", "C V")
    }
    return CodeTaskTexts::writesAnswer(sitting_->task(), text).value_or(writesNumber(text));
}

// A key of the window's key map typed in the answer line that cannot be part of a number (Enter,
// U, F1, the step keys) acts as a key of the window.
bool TPractice::eventFilter(QObject *watched, QEvent *event) {
    if (watched == answer_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (ui::bindingFor(*key) && !writesAnswer(key->text())) {
            QCoreApplication::sendEvent(window_, key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
