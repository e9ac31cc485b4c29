// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpractice.h"

#include "contentscale.h"

#include "keymap.h"
#include "numberrows.h"
#include "readnumber.h"
#include "tlabel.h"
#include "tpracticebox.h"
#include "worked_methods.h"
#include "workedmethod.h"
#include "workedsteps.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>

using zaehlen::NumberSystem;
using zaehlen::Verdict;

namespace {

// Where the panel stands: over the row of the first slot that takes no part, from the check
// boxes' right to the rows' right edge, down to just above the next row.
constexpr int PanelLeft = 60;
constexpr int PanelRight = 733;
// Sizes at zoom 1: place() makes a box 733 - 60 = 673 wide and 88 high from them and has it
// scaled.
constexpr int PanelHeight = 88;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QChar digitChar(unsigned digit) { return QChar(digit < 10 ? u'0' + digit : u'A' + digit - 10); }

QString digitValue(unsigned digit) {
    return digit < 10 ? QString::number(digit)
                      : QStringLiteral("%1 (%2)").arg(digit).arg(digitChar(digit));
}

// Characters that may stand in a written number; any other key of the key map typed in the
// answer line goes to the window.
bool writesNumber(const QString &text) {
    static const QString Allowed = QStringLiteral("0123456789abcdefABCDEFxXhHbB#'_ .");
    // A key that types nothing, such as F1 or an arrow, has an empty text and fails the size test,
    // so it may go to the window.
    return text.size() == 1 && (Allowed.contains(text.front()) || text.front().isSpace());
}

// What was typed, character by character, as a screen reader spells a row.
QString spelled(const QString &typed) {
    QString spaced;
    // Typed blanks are dropped and one blank goes between characters: "10 1" becomes "1 0 1".
    for (const QChar c : typed.trimmed()) {
        if (!c.isSpace()) {
            spaced += spaced.isEmpty() ? QString(c) : QStringLiteral(" ") + c;
        }
    }
    return spaced;
}

WorkedMethod workedMethod(zaehlen::TaskMethod method) {
    switch (method) {
    case zaehlen::TaskMethod::Division:
        return WorkedMethod::Division;
    case zaehlen::TaskMethod::Horner:
        return WorkedMethod::Horner;
    case zaehlen::TaskMethod::Grouping:
        break;
    }
    return WorkedMethod::Grouping;
}

} // namespace

// Makes no widgets: start() calls make() the first time, and place(), stop(), enter() and hint()
// test active_ before they touch the box or the answer line.
TPractice::TPractice(QWidget *window, const NumberRows &rows, const zaehlen::CounterState &state,
                     TWorkedSteps *steps, TRowCover *cover, const TContentScale *zoom)
    : QObject(window), window_(window), rows_(rows), state_(state), steps_(steps), cover_(cover),
      zoom_(zoom) {}

TLabel *TPractice::row(NumberSystem system) const { return rows_.number(system); }

void TPractice::make() {
    box_ = new TPracticeBox(window_);
    box_->hide();
    // Each new layout of the window places the box again; place() returns at once between
    // sittings, so the connection can stay.
    connect(zoom_, &TContentScale::laidOut, this, &TPractice::place);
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
    // Taken before uncoverAll and before the first task can change the base: stop() puts these
    // covers back, and startBasis_ stays the base for practice with one base.
    savedCovers_ = cover_->covers();
    startBasis_ = state_.Basis;
    cover_->uncoverAll();
    steps_->close();
    emit holdWanted(true);

    // Without a level given, the sitting goes on at level_, which stop() saved from the last one;
    // a level out of range is brought to the nearest bound.
    level_ = std::clamp(level.value_or(level_), zaehlen::MinLevel, zaehlen::MaxLevel);
    const zaehlen::BaseSet bases =
        allBases_ ? zaehlen::AllBases : zaehlen::OnlyBase(static_cast<unsigned>(startBasis_));
    generator_.emplace(seed.value_or(QRandomGenerator::global()->generate64()), level_, bases);
    score_ = {};
    taskNumber_ = 0;
    roundDone_ = 0;
    roundFirstTries_ = 0;
    // Set before nextTask(), whose call of place() would otherwise return without placing
    // anything.
    active_ = true;
    box_->show();
    box_->raise();
    nextTask();
}

void TPractice::stop() {
    if (!active_) {
        return;
    }
    // Cleared first, so that a layout or a second stop() set off by the steps below returns at
    // once.
    active_ = false;
    steps_->close();
    box_->hide();
    answer_->hide();
    cover_->uncoverAll();
    emit holdWanted(false);
    // Comes after uncoverAll has taken the task's covers away, so the rows get back the covers
    // they had before start().
    cover_->restore(savedCovers_);
    level_ = generator_->level();
    // The panel is gone: the sitting's score stands below the rows for a few seconds, where a
    // screen reader hears it too.
    const QString summary = tr("Üben beendet: %1 auf Anhieb richtig, %2 mit Hilfe, %3 aufgedeckt.")
                                .arg(score_.firstTry)
                                .arg(score_.withHelp)
                                .arg(score_.revealed);
    emit finished(summary);
    emit announced(summary);
}

void TPractice::nextTask() {
    task_ = generator_->next();
    ++taskNumber_;
    // stage_ and wrongTries_ start at 0 for each task, since enter() counts a first try by both
    // being 0.
    stage_ = 0;
    wrongTries_ = 0;
    done_ = false;
    steps_->close();
    emit taskWanted(task_.zahl, task_.basis, task_.from, task_.to);
    // Every row but the given one is covered: the asked one to the eye, the hidden ones also
    // to a screen reader's look at hidden objects, as each tells the answer's number.
    panelRow_ = nullptr;
    for (const NumberRow &shown : rows_) {
        cover_->setCovered(shown.number, shown.system != task_.from);
        // The panel stands over the first row that takes no part.
        if (!panelRow_ && shown.system != task_.from && shown.system != task_.to) {
            // The reset to null above lets each task find its own panel row, and the null test
            // keeps the first one found.
            panelRow_ = shown.number;
        }
    }
    place();

    markAnswer(false);
    answer_->setAccessibleName(tr("Antwort als %1").arg(systemName(task_.to)));
    answer_->clear();
    answer_->setReadOnly(false);
    answer_->show();
    answer_->raise();
    answer_->setFocus();

    const QString given = latin1(zaehlen::NumberDigits(task_.zahl, task_.fromBase()));
    // A decimal number is spoken as a number, the others digit by digit; 101 in binary would
    // otherwise be heard as a hundred and one.
    const QString spokenGiven = task_.from == NumberSystem::Decimal ? given : spokenDigits(given);
    const QString taskText = tr("Aufgabe %1: %2 (%3) als %4")
                                 .arg(taskNumber_)
                                 .arg(given, systemName(task_.from), systemName(task_.to));
    const QString spokenTask = tr("Aufgabe %1: %2 (%3) als %4")
                                   .arg(taskNumber_)
                                   .arg(spokenGiven, systemName(task_.from), systemName(task_.to));
    box_->setTask(taskText);
    // Heard with the answer line whenever it takes the focus.
    answer_->setAccessibleDescription(spokenTask);
    box_->setHint(QString());
    writeScore();
    // The key's name comes from the key map, so the text follows it. The result is dereferenced:
    // the map must hold a binding for Hint.
    say(tr("Enter prüft, %1 hilft.")
            .arg(zaehlen1::keyText(*zaehlen1::bindingFor(zaehlen1::KeyCommand::Hint))),
        spokenTask);
}

void TPractice::place() {
    if (!active_ || !panelRow_) {
        return;
    }
    const TLabel *asked = row(task_.to);
    answer_->setGeometry(asked->geometry());
    answer_->setFont(asked->font());
    const qreal factor = zoom_->factor();
    // The designed top of 0 does not last: scaledBox supplies the left edge and the size, and
    // moveTop then sets the top from the panel's row, 4 units higher times the zoom. At factor 1.5
    // and a row at 200, the box starts at 194.
    const QRect designed(PanelLeft, 0, PanelRight - PanelLeft, PanelHeight);
    QRect box = TContentScale::scaledBox(designed, factor, zoom_->contentRect().topLeft());
    box.moveTop(panelRow_->y() - qRound(4 * factor));
    box_->setGeometry(box);
    box_->setScale(factor);
}

// The answer line in the asked row's colour, framed red after a wrong answer. A style sheet
// takes its unset colours from the desktop: it names them all, so that a dark desktop theme
// cannot darken the line.
void TPractice::markAnswer(bool wrong) {
    const QColor row = this->row(task_.to)->palette().color(QPalette::Window);
    answer_->setStyleSheet(
        QStringLiteral("QLineEdit { border: %1; background: %2; color: black; "
                       "selection-background-color: #000080; "
                       "selection-color: white; }")
            .arg(wrong ? QStringLiteral("3px solid #a00000") : QStringLiteral("1px solid black"),
                 row.name()));
}

QString TPractice::systemName(NumberSystem system) const {
    switch (system) {
    case NumberSystem::BaseN:
        return tr("Zahl zur Basis %1").arg(task_.basis);
    case NumberSystem::Hexadecimal:
        return tr("Hexadezimalzahl");
    case NumberSystem::Binary:
        return tr("Binärzahl");
    case NumberSystem::Decimal:
        break;
    }
    return tr("Dezimalzahl");
}

void TPractice::writeScore() {
    box_->setScore(tr("Stufe %1 · auf Anhieb richtig: %2 · mit Hilfe: %3 · aufgedeckt: %4")
                       .arg(generator_->level())
                       .arg(score_.firstTry)
                       .arg(score_.withHelp)
                       .arg(score_.revealed));
}

void TPractice::say(const QString &shown, const QString &spoken) { box_->say(shown, spoken); }

void TPractice::enter() {
    if (!active_) {
        return;
    }
    if (done_) {
        nextTask();
        return;
    }
    const QString typed = answer_->text();
    const QString hintKey = zaehlen1::keyText(*zaehlen1::bindingFor(zaehlen1::KeyCommand::Hint));
    if (typed.trimmed().isEmpty()) {
        say(tr("Erst die Antwort eintippen, dann Enter."),
            tr("Erst die Antwort eintippen, dann Enter."));
        return;
    }
    // text points into utf8, which therefore stays in a local to the end of the method.
    // check.position counts its bytes.
    const QByteArray utf8 = typed.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const zaehlen::AnswerCheck check = zaehlen::CheckAnswer(text, task_);
    const QString heard = tr("Eingegeben: %1.").arg(spelled(typed));
    switch (check.verdict) {
    case Verdict::Right:
        // A wrong try or a hint before the right answer moves the task to withHelp: right at the
        // second attempt, wrongTries_ is 1 and firstTry stays as it is.
        if (wrongTries_ == 0 && stage_ == 0) {
            ++score_.firstTry;
            ++roundFirstTries_;
        } else {
            ++score_.withHelp;
        }
        // Said before finishTask(), which may read this status text back and add a new level to
        // its spoken form.
        say(tr("Richtig! Weiter mit Enter."), heard + u' ' + tr("Richtig! Weiter mit Enter."));
        finishTask();
        return;
    case Verdict::WrongDigit: {
        ++wrongTries_;
        const QString message = tr("Falsch: Die %1. Ziffer von links stimmt nicht. Hilfe: %2")
                                    .arg(check.digit)
                                    .arg(hintKey);
        // Turns a byte offset into a cursor position by decoding the bytes before it. In a line
        // that starts with 1 and a narrow no-break space (3 bytes), offset 4 becomes position 2.
        const auto at = static_cast<int>(
            QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(check.position)).size());
        answer_->setSelection(at, 1);
        markAnswer(true);
        say(message, heard + u' ' + message);
        return;
    }
    case Verdict::MissingDigits: {
        ++wrongTries_;
        const QString message =
            tr("Falsch: Ab der %1. Ziffer fehlen Ziffern. Hilfe: %2").arg(check.digit).arg(hintKey);
        // Here nothing is to be replaced: the cursor goes where the missing digits are to be
        // typed.
        answer_->setCursorPosition(static_cast<int>(
            QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(check.position)).size()));
        markAnswer(true);
        say(message, heard + u' ' + message);
        return;
    }
    // A number of another system and an unreadable one leave wrongTries_ alone, so a right answer
    // afterwards can still count as a first try.
    case Verdict::OtherSystem: {
        const QString message = tr("Das ist eine Zahl eines anderen Systems: gefragt ist die %1.")
                                    .arg(systemName(task_.to));
        say(message, heard + u' ' + message);
        return;
    }
    case Verdict::Unreadable:
        break;
    }
    const QString message = tr("Nicht gelesen: %1").arg(parseReason(check.parse, text));
    say(message, heard + u' ' + message);
}

void TPractice::hint() {
    if (!active_ || done_) {
        return;
    }
    // Each call goes one stage further. Stage 3 ends in finishTask(), which sets done_, so a
    // fourth call returns above.
    stage_ = std::min(stage_ + 1, 3);
    const zaehlen::TaskWay way = zaehlen::WayOf(task_);
    const QString name = WorkedMethodTexts::name(workedMethod(way.method));
    if (stage_ == 1) {
        const QString step = firstStep(false);
        box_->setHint(step);
        say(tr("Hilfe 1 von 3: erster Schritt."), firstStep(true));
    } else if (stage_ == 2) {
        steps_->openMethod(row(way.row), workedMethod(way.method));
        const QString message = tr("Hilfe 2 von 3: %1 ganz, im Fenster daneben.").arg(name);
        say(message, message);
    } else {
        // With done_ set by finishTask(), the next Enter poses a new task, so a revealed one is
        // counted in this score alone; it still uses up one of the round's ten.
        ++score_.revealed;
        // The row shows the solution; the words say it for a screen reader.
        const QString solution = latin1(zaehlen::Solution(task_));
        say(tr("Die Lösung steht in der Zeile; die Aufgabe zählt als nicht gelöst. Weiter mit "
               "Enter."),
            tr("Lösung: %1. Die Aufgabe zählt als nicht gelöst. Weiter mit Enter.")
                .arg(task_.to == NumberSystem::Decimal ? solution : spokenDigits(solution)));
        finishTask();
    }
}

// The method's name and its first step for this number, as the worked method writes it or,
// for a screen reader, says it.
QString TPractice::firstStep(bool spoken) const {
    const zaehlen::TaskWay way = zaehlen::WayOf(task_);
    const QString name = WorkedMethodTexts::name(workedMethod(way.method));
    switch (way.method) {
    case zaehlen::TaskMethod::Division: {
        const zaehlen::Division division =
            zaehlen::DivideWithRemainders(task_.zahl, task_.toBase());
        // The first division yields the last digit. For 213 in base 8 it is 213 : 8 = 26 Rest 5.
        const zaehlen::DivisionStep &step = division.steps[0];
        return (spoken ? tr("%1: %2 geteilt durch %3 gleich %4 Rest %5")
                       : tr("%1: %2 : %3 = %4 Rest %5"))
            .arg(name)
            .arg(step.dividend)
            .arg(division.base)
            .arg(step.quotient)
            .arg(digitValue(step.remainder));
    }
    case zaehlen::TaskMethod::Horner: {
        const zaehlen::Horner horner = zaehlen::HornerScheme(task_.zahl, task_.fromBase());
        // A number of one digit has no multiplication to show, so its digit is the whole step.
        if (horner.count < 2) {
            return tr("%1: %2").arg(name, digitValue(horner.steps[0].digit));
        }
        // steps[0] merely takes the first digit over; the first calculation is steps[1]. For 325
        // in base 8 it reads 3·8 + 2 = 26.
        const zaehlen::HornerStep &step = horner.steps[1];
        return (spoken ? tr("%1: %2 mal %3 plus %4 gleich %5") : tr("%1: %2·%3 + %4 = %5"))
            .arg(name)
            .arg(step.carried)
            .arg(horner.base)
            .arg(digitValue(step.digit))
            .arg(step.value);
    }
    case zaehlen::TaskMethod::Grouping:
        break;
    }
    // From binary the target's base picks the grouping, otherwise the given number's base does, so
    // both directions share one split and differ in the order of the words. For 213 and base 16
    // the last group is 0101: "0101 → 5" one way, "5 → 0101" the other.
    const zaehlen::GroupBases bases = zaehlen::GroupingFor(
        task_.from == NumberSystem::Binary ? task_.toBase() : task_.fromBase());
    const zaehlen::Grouping grouping = zaehlen::GroupDigits(task_.zahl, bases.small, bases.large);
    // The rightmost group: groups are counted from the right.
    const zaehlen::DigitGroup &group = grouping.groups[grouping.count - 1];
    QString small;
    for (std::size_t d = 0; d < grouping.width; ++d) {
        small += spoken && d != 0 ? QStringLiteral(" ") : QString();
        small += digitChar(group.digits[d]);
    }
    const QString large(digitChar(group.value));
    if (spoken) {
        return task_.from == NumberSystem::Binary ? tr("%1: %2 wird %3").arg(name, small, large)
                                                  : tr("%1: %2 wird %3").arg(name, large, small);
    }
    return task_.from == NumberSystem::Binary ? tr("%1: %2 → %3").arg(name, small, large)
                                              : tr("%1: %2 → %3").arg(name, large, small);
}

// The task is over: its row shows the answer, and the next Enter poses the next task. After
// every round of ten the level may rise.
void TPractice::finishTask() {
    done_ = true;
    cover_->uncoverAll();
    answer_->hide();
    // Revealed tasks count towards the round too, whereas roundFirstTries_ grows in enter() alone
    // and goes into the choice of the new level.
    if (++roundDone_ == zaehlen::TasksPerRound) {
        const int before = generator_->level();
        generator_->setLevel(zaehlen::LevelAfterRound(before, roundFirstTries_));
        roundDone_ = 0;
        roundFirstTries_ = 0;
        if (generator_->level() > before) {
            const QString rise = tr("Stufe %1 erreicht: Zahlen bis %2.")
                                     .arg(generator_->level())
                                     .arg(zaehlen::LevelHighest(generator_->level()));
            box_->setHint(rise);
            // Repeats the status just said: the shown text stays as it was, the spoken one gains
            // the new level.
            say(box_->statusLabel()->text(), box_->statusLabel()->accessibleName() + u' ' + rise);
        }
    }
    writeScore();
    // Enter from wherever the focus went reaches the window's keys.
    window_->setFocus();
}

void TPractice::setAllBases(bool all) {
    allBases_ = all;
    // Before the first start there is no generator; the flag alone is kept and start() reads it.
    // The task being solved is left as it is.
    if (generator_) {
        generator_->setBases(all ? zaehlen::AllBases
                                 : zaehlen::OnlyBase(static_cast<unsigned>(startBasis_)));
    }
}

void TPractice::fillMenu(QMenu *menu) {
    using zaehlen1::bindingFor;
    using zaehlen1::KeyCommand;
    using zaehlen1::keyText;
    // The tab puts the key's name in the menu's shortcut column; it is text and sets no shortcut
    // on the action.
    QAction *help = menu->addAction(tr("Hilfe") + u'\t' + keyText(*bindingFor(KeyCommand::Hint)),
                                    this, &TPractice::hint);
    help->setEnabled(!done_);
    QAction *all =
        menu->addAction(tr("Alle Basen 3..9"), this, [this](bool on) { setAllBases(on); });
    all->setCheckable(true);
    // addAction connected triggered, which setChecked does not emit, so this does not call
    // setAllBases().
    all->setChecked(allBases_);
    menu->addSeparator();
    menu->addAction(tr("Üben beenden") + u'\t' + keyText(*bindingFor(KeyCommand::Practice)), this,
                    &TPractice::stop);
}

// The answer line takes its own Enter. A key of the window's key map typed there that cannot be
// part of a number (U, F1, the step keys) acts as a key of the window.
bool TPractice::eventFilter(QObject *watched, QEvent *event) {
    if (watched == answer_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // A held Enter would check the answer and then run on into the next task; its repeats
            // are taken without effect.
            if (!key->isAutoRepeat()) {
                enter();
            }
            return true;
        }
        // Both tests are needed: a letter that is bound in the key map but is also a hexadecimal
        // digit stays with the answer line. True keeps the line from handling a key the window was
        // sent.
        if (zaehlen1::bindingFor(*key) && !writesNumber(key->text())) {
            QCoreApplication::sendEvent(window_, key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
