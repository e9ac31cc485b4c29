// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice and the teacher's cover in the real window, driven by keys: a sitting from a seed
// (right, wrong, each stage of help, the reveal, the score, the level's rise), nothing of the
// answer to see or hear while a task stands, the number that stays put, and the window exactly
// as before once practice ends.

#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/column_tasks.h"
#include "engine/number_texts.h"
#include "engine/practice.h"
#include "test_main.h"
#include "window/keymap.h"
#include "window/latin1.h"
#include "window/methods/codetexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/alutexts.h"
#include "window/practice/codetasktexts.h"
#include "window/practice/practicetexts.h"
#include "window/practice/tpractice.h"
#include "window/practice/tpracticebox.h"
#include "window/tmessagetip.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>

#include <map>

using engine::NumberSystem;

namespace {

bool hasDigit(const QString &text) {
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return text.contains(digit);
}

QString accessible(QWidget *widget, QAccessible::Text kind) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// The right answer with its last digit changed to another digit of the base.
QString wrongAnswer(const QString &right, int base) {
    QString wrong = right;
    const int last = QString(right.back()).toInt(nullptr, base);
    wrong.back() = QString::number((last + 1) % base, base).toUpper().front();
    return wrong;
}

// What the window shows and is, outside the rows' colours: to compare before and after.
struct Look {
    engine::CounterState state;
    QStringList texts;
    QList<bool> visible;
    QList<bool> checked;
    QList<bool> enabled;
    QList<bool> covered;
    bool operator==(const Look &o) const {
        return state.Zahl == o.state.Zahl && state.Basis == o.state.Basis &&
               state.Digits == o.state.Digits && texts == o.texts && visible == o.visible &&
               checked == o.checked && enabled == o.enabled && covered == o.covered;
    }
};

} // namespace

class PracticeTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void sittingFromASeed() {
        track()->setPosition(4321);
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(1, 7);
        QVERIFY(practice->active());
        QCOMPARE(practice->answer(), QApplication::focusWidget());
        expectTaskStands(practice);
        QVERIFY(heard.last().first().toString().startsWith(QStringLiteral("Aufgabe 1: ")));

        // Right at the first try: the next Enter poses the next task.
        const QString right = solution(practice);
        QTest::keyClicks(practice->answer(), right);
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY2(practice->taskDone(), qPrintable(practice->answer()->text() + u' ' +
                                                  practice->box()->statusLabel()->text()));
        QVERIFY(heard.last().first().toString().contains(QStringLiteral("Richtig")));
        QVERIFY(practice->box()->statusLabel()->text().startsWith(QStringLiteral("Richtig")));
        QCOMPARE(practice->sitting()->score().firstTry, 1);
        QVERIFY(!practice->row(practice->task().to)->isCovered());
        expectAnswerStaysDone(practice, right);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QVERIFY(!practice->taskDone());
        QVERIFY(practice->box()->taskLabel()->text().startsWith(QStringLiteral("Aufgabe 2: ")));
        expectTaskStands(practice);

        // Wrong: the first wrong digit is marked and what was typed stays.
        const QString wrong = wrongAnswer(solution(practice), practice->task().toBase());
        QTest::keyClicks(practice->answer(), wrong);
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY(!practice->taskDone());
        QCOMPARE(practice->answer()->text(), wrong);
        QCOMPARE(practice->answer()->selectionStart(), int(wrong.size()) - 1);
        QCOMPARE(practice->answer()->selectedText().size(), 1);
        const QString said = heard.last().first().toString();
        QVERIFY2(said.contains(QStringLiteral("Ziffer von links stimmt nicht")), qPrintable(said));
        QVERIFY2(said.startsWith(QStringLiteral("Eingegeben: ")), qPrintable(said));
        expectTaskStands(practice);

        // Help in three stages, by F1 from the answer line.
        const engine::TaskWay way = engine::WayOf(practice->task());
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QCOMPARE(practice->sitting()->stage(), engine::HelpStage::FirstStep);
        QVERIFY(practice->box()->hintLabel()->text().contains(u':'));
        expectTaskStands(practice);
        // The whole method shows the answer: the learner is told that the task counts as shown
        // before any score says so.
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QCOMPARE(practice->sitting()->stage(), engine::HelpStage::WholeMethod);
        const TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view && view->row() == practice->row(way.row));
        QVERIFY2(heard.last().first().toString().contains(
                     QStringLiteral("Die Aufgabe zählt jetzt als gezeigt.")),
                 qPrintable(heard.last().first().toString()));
        QCOMPARE(practice->box()->hintLabel()->text(),
                 QStringLiteral("Die Aufgabe zählt jetzt als gezeigt."));
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        expectBoxFits(practice);
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QCOMPARE(practice->sitting()->stage(), engine::HelpStage::Solution);
        QVERIFY(practice->taskDone());
        QCOMPARE(practice->sitting()->score().revealed, 1);
        QVERIFY(!practice->row(practice->task().to)->isCovered());
        QVERIFY(heard.last().first().toString().startsWith(QStringLiteral("Lösung: ")));
        expectAnswerStaysDone(practice, solution(practice));
        expectBoxFits(practice);

        // Wrong, then right: right with help.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QTest::keyClicks(practice->answer(),
                         wrongAnswer(solution(practice), practice->task().toBase()));
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        practice->answer()->clear();
        QTest::keyClicks(practice->answer(), solution(practice).toLower());
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QCOMPARE(practice->sitting()->score().afterTries, 1);
        QCOMPARE(practice->sitting()->score().total(), 3);
        QCOMPARE(
            practice->box()->scoreLabel()->text(),
            QStringLiteral("Stufe 1 · auf Anhieb: 1 · nach Fehlversuchen: 1 · mit Hinweis: 0 · "
                           "gezeigt: 1"));
        expectBoxFits(practice);

        // The first step only, then right: right with a hint.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QTest::keyClicks(practice->answer(), solution(practice));
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QCOMPARE(practice->sitting()->score().withHint, 1);

        // U typed in the answer line is no digit of any base: it ends practice.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 4321);
        // The score of the sitting stays in view and is heard once the panel has gone.
        const TMessageTip *summary = window_->rowActions()->message();
        QVERIFY(summary && summary->isVisible());
        QCOMPARE(summary->accessibleName(),
                 QStringLiteral("Üben beendet: auf Anhieb richtig: 1, nach Fehlversuchen richtig: "
                                "1, mit Hinweis richtig: 1, Lösung gezeigt: 1."));
        // As visible as the task was: in bold at the panel's text size, not a tooltip's.
        QVERIFY(summary->font().bold());
        QCOMPARE(summary->font().pixelSize(), practice->box()->taskLabel()->font().pixelSize());
        QVERIFY(summary->width() <= label(QStringLiteral("Dez"))->geometry().right() -
                                        label(QStringLiteral("LDez"))->x());
        // A message after it is a plain note again.
        window_->rowActions()->pasteText(QStringLiteral("xyz"));
        QVERIFY(!summary->font().bold());
    }

    // The three codes at levels 6 and 7: one task of each kind, of a negative value and of one
    // that is not, through a wrong sign or digit, the three stages of help, and a right answer
    // typed with the typographic minus.
    void twosComplementSitting_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bits");
        QTest::newRow("level 6") << engine::SignedLevel8 << 8;
        QTest::newRow("level 7") << engine::SignedLevel16 << 16;
    }

    void twosComplementSitting() {
        QFETCH(int, level);
        QFETCH(int, bits);
        track()->setPosition(4321);
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(level, 11);
        // Each code both ways, of a negative value and of one that is not.
        bool helped[12] = {};
        bool answered[12] = {};
        const auto allDone = [&] {
            return std::all_of(std::begin(helped), std::end(helped), [](bool b) { return b; }) &&
                   std::all_of(std::begin(answered), std::end(answered), [](bool b) { return b; });
        };
        int revealed = 0;
        // The codes' names, their methods' and the bits m stands in towards the pattern.
        const QString codes[] = {QStringLiteral("Vorzeichen und Betrag"),
                                 QStringLiteral("Einerkomplement"),
                                 QStringLiteral("Zweierkomplement")};
        const WorkedMethod methods[] = {WorkedMethod::SignMagnitude, WorkedMethod::OnesComplement,
                                        WorkedMethod::TwosComplement};
        for (int n = 1; n <= 200 && !allDone(); ++n) {
            const engine::Task task = practice->task();
            QVERIFY(engine::IsSignedKind(task.kind));
            if (engine::IsOperationTask(task.kind)) {
                // The flags and the readings have tests of their own: shown and passed over.
                for (int stage = 0; stage < 3; ++stage) {
                    QTest::keyClick(practice->answer(), Qt::Key_F1);
                }
                QVERIFY(practice->taskDone());
                ++revealed;
                QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
                continue;
            }
            const auto code = static_cast<int>(engine::CodeOfTask(task));
            const bool toBinary = task.to == engine::NumberSystem::Binary;
            QCOMPARE(task.width, bits);
            QCOMPARE(window_->state().Zahl, task.zahl);
            const std::int32_t value = engine::SignedValueOf(task);
            const bool negative = value < 0;
            const QString magnitude = QString::number(negative ? -value : value);
            const QString sign = negative ? QStringLiteral("-") : QString();
            // Every bit of the width, the leading zeros too.
            const QString pattern = QString::number(task.zahl, 2).rightJustified(bits, u'0');
            const QString shownTask = practice->box()->taskLabel()->text();
            // The given number stands in the task; no row tells the answer.
            if (toBinary) {
                const QString expected =
                    code == 0 ? QStringLiteral("Aufgabe %1: %2%3 in %4 Bit als %5 (binär)")
                              : QStringLiteral("Aufgabe %1: %2%3 als %4-Bit-%5 (binär)");
                QCOMPARE(shownTask, expected.arg(n)
                                        .arg(negative ? QStringLiteral("−") : QString(), magnitude)
                                        .arg(bits)
                                        .arg(codes[code]));
                QCOMPARE(heard.last().first().toString().contains(QStringLiteral("minus ")),
                         negative);
            } else {
                QVERIFY2(shownTask.startsWith(
                             QStringLiteral("Aufgabe %1: %2").arg(n).arg(pattern.left(4))) &&
                             shownTask.endsWith(QStringLiteral(" (%1 Bit, %2) als Dezimalzahl")
                                                    .arg(bits)
                                                    .arg(codes[code])),
                         qPrintable(shownTask));
                QCOMPARE(QString(shownTask).remove(u'\'').count(pattern), 1);
                QVERIFY(!label(QStringLiteral("Bin"))->isCovered());
            }
            for (const char *name : {"BaseN", "Hex", "Dez", toBinary ? "Bin" : "Dez"}) {
                QVERIFY2(label(QString::fromLatin1(name))->isCovered(), name);
            }
            // A given pattern stands in the binary row with its width marked: its sign bit,
            // and the 24 − width bits left of it struck through.
            expectWidthMarked(toBinary ? 0 : bits);
            const int kind = code * 4 + (toBinary ? 0 : 1) + (negative ? 0 : 2);
            if (!helped[kind] || answered[kind]) {
                // A near miss first: the sign wrong, or the pattern without its one added.
                const QString nearMiss =
                    toBinary ? QString::number(task.zahl - 1, 2).rightJustified(bits, u'0')
                             : (negative ? QString() : QStringLiteral("-")) + magnitude;
                QTest::keyClicks(practice->answer(), nearMiss);
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QVERIFY(!practice->taskDone());
                const QString said = heard.last().first().toString();
                QVERIFY2(said.contains(toBinary ? QStringLiteral("Ziffer von links stimmt nicht")
                                                : QStringLiteral("das Vorzeichen nicht")),
                         qPrintable(said));
                // Help 1: the first step, which is not the answer.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const QString step = practice->box()->hintLabel()->text();
                const QString stepSays =
                    toBinary ? (negative ? QStringLiteral(" in %1 Bit").arg(bits - (code == 0))
                                         : QStringLiteral("ist nicht negativ"))
                             : QStringLiteral("Vorzeichenbit %1").arg(negative ? 1 : 0);
                QVERIFY2(step.startsWith(codes[code] + QStringLiteral(": ")) &&
                             step.contains(stepSays),
                         qPrintable(step));
                // Neither the pattern nor the value as a number of its own (its digits may stand
                // inside the bits).
                const QRegularExpression answer(
                    QStringLiteral("(?<![0-9])%1(?![0-9])").arg(toBinary ? pattern : magnitude));
                QVERIFY2(!QString(step).remove(u'\'').contains(answer) ||
                             (!toBinary && magnitude.size() == 1),
                         qPrintable(step));
                // Help 2: the method in the view, on the binary row, at the task's width.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const TWorkedMethodsView *view = window_->workedSteps()->view();
                QVERIFY(view && view->row() == label(QStringLiteral("Bin")));
                QCOMPARE(view->method(), methods[code]);
                QCOMPARE(window_->workedSteps()->signedWidth(), bits);
                QCOMPARE(QApplication::focusWidget(), practice->answer());
                // Help 3: the solution, in the line and in words.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                QVERIFY(practice->taskDone());
                QCOMPARE(practice->answer()->text(), toBinary ? pattern : sign + magnitude);
                const QString solution = heard.last().first().toString();
                QVERIFY2(solution.startsWith(QStringLiteral("Lösung: ")) &&
                             (toBinary || solution.contains(QStringLiteral("minus ")) == negative),
                         qPrintable(solution));
                helped[kind] = true;
                ++revealed;
            } else {
                // Right, with the typographic minus and a blank, or the pattern grouped.
                QInputMethodEvent commit;
                commit.setCommitString(toBinary ? QStringLiteral("0b") + pattern
                                                : (negative ? QStringLiteral("− ") : QString()) +
                                                      magnitude);
                QApplication::sendEvent(practice->answer(), &commit);
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QVERIFY2(practice->taskDone(), qPrintable(practice->answer()->text()));
                QVERIFY(heard.last().first().toString().contains(QStringLiteral("Richtig")));
                answered[kind] = true;
            }
            QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        }
        QVERIFY(allDone());
        // Twelve answered at the first try, too few in any round for the level to rise.
        QCOMPARE(int(practice->sitting()->score().revealed), revealed);
        QCOMPARE(practice->sitting()->score().firstTry, 12);
        QVERIFY(practice->box()->scoreLabel()->text().startsWith(
            QStringLiteral("Stufe %1 · ").arg(level)));
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 4321);
        expectWidthMarked(0);
    }

    // The practice menu switches to the signed numbers and back: a new sitting of that unit.
    void menuSwitchesToSignedNumbers() {
        TPractice *practice = window_->practice();
        practice->start(3, 5);
        QMenu menu;
        practice->fillMenu(&menu);
        QAction *signedLevels = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->text() == u"Zahlen mit Vorzeichen (Stufen 6 und 7)") {
                signedLevels = action;
            }
        }
        QVERIFY(signedLevels && signedLevels->isCheckable() && !signedLevels->isChecked());
        signedLevels->trigger();
        QCOMPARE(practice->sitting()->level(), engine::SignedLevel8);
        QVERIFY(engine::IsSignedKind(practice->task().kind));
        QCOMPARE(window_->state().Zahl, practice->task().zahl);
        QCOMPARE(practice->box()->taskLabel()->text().left(11), QStringLiteral("Aufgabe 1: "));
        QMenu again;
        practice->fillMenu(&again);
        for (QAction *action : again.actions()) {
            if (action->text() == u"Zahlen mit Vorzeichen (Stufen 6 und 7)") {
                QVERIFY(action->isChecked());
                action->trigger();
            }
        }
        QCOMPARE(practice->sitting()->level(), engine::MinLevel);
        QVERIFY(!engine::IsSignedKind(practice->task().kind));
    }

    // A sitting of characters and codes at level 8, from the menu's entry: every kind once
    // through a near miss and the three stages of help, and once answered right as a learner
    // types it: a character (also one whose key is a window's key, as U, A or +), bytes with
    // blanks, a code point with "u+", a bit, a position. The given number stands in its row where
    // a row shows it; the task tells it in words, spoken with a character's name and the bytes a
    // byte at a time; the answer is in no row.
    void codesSitting() {
        track()->setPosition(4321);
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(1, 20270103);
        QMenu menu;
        practice->fillMenu(&menu);
        QAction *codes = nullptr;
        for (QAction *action : menu.actions()) {
            codes = action->text() == u"Zeichen und Codes (Stufe 8)" ? action : codes;
        }
        QVERIFY(codes && codes->isCheckable() && !codes->isChecked());
        codes->trigger();
        QCOMPARE(practice->sitting()->level(), engine::CodesLevel);

        using engine::TaskKind;
        std::map<TaskKind, std::pair<bool, bool>> done; // helped, answered right
        const auto allDone = [&] {
            return done.size() == 8 && std::all_of(done.begin(), done.end(), [](const auto &d) {
                       return d.second.first && d.second.second;
                   });
        };
        for (int n = 1; n <= 300 && !allDone(); ++n) {
            const engine::Task task = practice->task();
            QVERIFY(engine::IsCodeKind(task.kind));
            QCOMPARE(window_->state().Zahl, task.zahl);
            const engine::TaskKindRow &row = engine::KindRow(task.kind);
            QCOMPARE(practice->row(task.from)->isCovered(), row.givenInWords);
            QVERIFY(practice->row(task.to)->isCovered());
            const QString shown = practice->box()->taskLabel()->text();
            const QString spoken = heard.last().first().toString();
            const QString right = solution(practice);
            QVERIFY2(shown.startsWith(QStringLiteral("Aufgabe %1: ").arg(n)), qPrintable(shown));
            if (right.size() > 2) {
                QVERIFY2(!shown.contains(right) && !spoken.contains(right), qPrintable(shown));
            }
            const QChar character(static_cast<char16_t>(task.zahl));
            switch (task.kind) {
            case TaskKind::CharacterToCode:
                QVERIFY2(shown.contains(QStringLiteral("„%1“").arg(character)), qPrintable(shown));
                QVERIFY2(spoken.contains(CodeTaskTexts::spokenAscii(task.zahl)),
                         qPrintable(spoken));
                break;
            case TaskKind::CodePointToUtf8:
                QVERIFY2(shown.contains(CodeTexts::codePointName(task.zahl)), qPrintable(shown));
                QVERIFY2(spoken.contains(CodeTexts::spokenName(task.zahl)), qPrintable(spoken));
                break;
            case TaskKind::Utf8ToCodePoint: {
                // Bytes in the task, in groups, and no name that tells the character.
                const QString bytes = latin1(engine::Utf8Solution([&] {
                    engine::Task back = task;
                    back.zahl = engine::TaskCodePoint(task);
                    return back;
                }()));
                QVERIFY2(shown.contains(bytes), qPrintable(shown));
                QString spelled = bytes;
                spelled.replace(QStringLiteral(" "), QStringLiteral(", "));
                for (qsizetype at = spelled.size() - 1; at > 0; --at) {
                    if (spelled[at] != u' ' && spelled[at] != u',' && spelled[at - 1] != u' ') {
                        spelled.insert(at, u' ');
                    }
                }
                QVERIFY2(spoken.contains(spelled), qPrintable(spoken + u'|' + spelled));
                QVERIFY(!spoken.contains(CodeTexts::spokenName(engine::TaskCodePoint(task))));
                break;
            }
            default:
                break;
            }
            auto &[helped, answered] = done[task.kind];
            if (!helped) {
                // A near miss, named as such, and a try.
                QString nearMiss;
                QString says;
                switch (task.kind) {
                case TaskKind::CodeToCharacter:
                    nearMiss =
                        character.isLetter()
                            ? (character.isUpper() ? character.toLower() : character.toUpper())
                            : QChar(character.unicode() == u'!' ? u'"' : u'!');
                    says = character.isLetter() ? QStringLiteral("Groß- und Kleinbuchstaben")
                                                : QStringLiteral("anderen Code");
                    break;
                case TaskKind::CodePointToUtf8:
                    nearMiss = right.left(right.size() - 1) +
                               (right.endsWith(u'0') ? QStringLiteral("1") : QStringLiteral("0"));
                    says = QStringLiteral("%1. Byte stimmt nicht").arg((right.size() + 1) / 3);
                    break;
                case TaskKind::ParityBitOfWord:
                    nearMiss = right == u"0" ? QStringLiteral("1") : QStringLiteral("0");
                    says = QStringLiteral("wäre die Zahl der Einsen");
                    break;
                case TaskKind::FlippedHammingBit:
                    nearMiss = QString::number(right.toInt() - 1);
                    says = right == u"1" ? QStringLiteral("Position") : QStringLiteral("ab 1");
                    break;
                default:
                    nearMiss =
                        wrongAnswer(right.startsWith(QStringLiteral("U+")) ? right.mid(2) : right,
                                    task.toBase());
                    says = QStringLiteral("Ziffer von links stimmt nicht");
                    break;
                }
                QTest::keyClicks(practice->answer(), nearMiss);
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QCOMPARE(practice->answer()->text(), nearMiss);
                QVERIFY(!practice->taskDone());
                QCOMPARE(practice->sitting()->wrongTries(), 1);
                const QString verdict = heard.last().first().toString();
                QVERIFY2(verdict.contains(says), qPrintable(nearMiss + u' ' + verdict));
                // A character typed is heard by its name.
                if (task.kind == TaskKind::CodeToCharacter) {
                    QVERIFY2(verdict.startsWith(
                                 QStringLiteral("Eingegeben: %1.")
                                     .arg(CodeTaskTexts::spokenAscii(nearMiss.front().unicode()))),
                             qPrintable(verdict));
                }
                // Help 1: a step of the kind's method, which leaves work to do.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const QString step = practice->box()->hintLabel()->text();
                QVERIFY2(step.startsWith(WorkedMethodTexts::name(workedMethodFor(task)) + u':'),
                         qPrintable(step));
                // Help 2: the method, on its row; a Hamming word's at the task's data bits.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const TWorkedMethodsView *view = window_->workedSteps()->view();
                QVERIFY(view && view->row() == practice->row(engine::WayOf(task).row));
                QCOMPARE(view->method(), workedMethodFor(task));
                if (task.kind == TaskKind::FlippedHammingBit) {
                    QCOMPARE(window_->workedSteps()->hammingBits(), int(task.width));
                    QVERIFY2(view->text().contains(
                                 QStringLiteral("Bit an Position %1 gekippt").arg(right)) ||
                                 view->text().contains(QStringLiteral("Paritätsbit (Position")),
                             qPrintable(view->text()));
                }
                QCOMPARE(QApplication::focusWidget(), practice->answer());
                // Help 3: the solution in the line and in words.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                QVERIFY(practice->taskDone());
                QCOMPARE(practice->answer()->text(), right);
                const QString said = heard.last().first().toString();
                QVERIFY2(said.startsWith(QStringLiteral("Lösung: ")), qPrintable(said));
                if (task.kind == TaskKind::CodeToCharacter) {
                    QVERIFY2(said.contains(CodeTaskTexts::spokenAscii(task.zahl)),
                             qPrintable(said));
                }
                helped = true;
            } else {
                // Right as typed: the character by its key, the bytes with blanks, the code
                // point with a small u and small letters.
                QString typed = right;
                if (task.kind == TaskKind::Utf8ToCodePoint) {
                    typed = right.toLower();
                } else if (task.kind == TaskKind::CodePointToUtf8) {
                    typed = QStringLiteral(" ") + right.toLower();
                }
                QTest::keyClicks(practice->answer(), typed);
                QCOMPARE(practice->answer()->text(), typed);
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QVERIFY2(practice->taskDone(),
                         qPrintable(typed + u' ' + heard.last().first().toString()));
                answered = true;
            }
            QVERIFY(!practice->row(task.to)->isCovered());
            QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        }
        QVERIFY(allDone());
        QCOMPARE(practice->sitting()->level(), engine::CodesLevel); // no level above in its unit
        // Once a task is done, U is the window's key again: practice ends.
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QVERIFY(practice->taskDone());
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 4321);
    }

    // A sitting of written arithmetic from the menu's entry: the window holds the first number,
    // its one row under the answer line and covered, before and after the answer; a wrong digit
    // is named from the right; the three stages of help are words in the panel.
    void columnSitting() {
        track()->setPosition(4321);
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(2, 17);
        QMenu menu;
        practice->fillMenu(&menu);
        QAction *written = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->text() == u"Schriftlich rechnen") {
                written = action;
            }
        }
        QVERIFY(written && written->isCheckable() && !written->isChecked());
        written->trigger();
        QVERIFY(practice->columns());
        QCOMPARE(practice->sitting()->level(), 2);
        QCOMPARE(practice->sitting()->score().total(), 0);
        practice->stop();
        // The same seed poses the same written tasks.
        practice->start(2, 17);
        const engine::PracticeSitting replay(17, 2, practice->sitting()->bases(),
                                             engine::SittingTasks::Columns);
        QCOMPARE(practice->task().zahl, replay.task().zahl);
        QCOMPARE(practice->task().second, replay.task().second);

        auto expectColumnTaskStands = [&](int number) {
            const engine::Task &task = practice->task();
            QVERIFY(engine::IsColumnTask(task.kind));
            QCOMPARE(window_->state().Zahl, task.zahl);
            const QString shown = practice->box()->taskLabel()->text();
            const QChar sign = task.kind == engine::TaskKind::ColumnAddition         ? u'+'
                               : task.kind == engine::TaskKind::ColumnSubtraction    ? u'−'
                               : task.kind == engine::TaskKind::ColumnMultiplication ? u'·'
                                                                                     : u':';
            QVERIFY2(shown == PracticeTexts::task(task, number, PracticeTexts::Form::Shown) &&
                         shown.contains(sign),
                     qPrintable(shown));
            QVERIFY(heard.last().first().toString().startsWith(
                PracticeTexts::task(task, number, PracticeTexts::Form::Spoken)));
            TLabel *own = practice->row(task.to);
            QCOMPARE(practice->answer()->geometry(), own->geometry());
            QCOMPARE(QApplication::focusWidget(), practice->answer());
            for (TLabel *row : {label(QStringLiteral("BaseN")), label(QStringLiteral("Hex")),
                                label(QStringLiteral("Bin")), label(QStringLiteral("Dez"))}) {
                QCOMPARE(row->isVisible(), row == own);
                QVERIFY(!hasDigit(row->text()));
                QVERIFY(!hasDigit(accessible(row, QAccessible::Name)));
            }
            expectBoxFits(practice);
        };

        // Right at the first try, and the row stays covered under the result.
        expectColumnTaskStands(1);
        const QString right = solution(practice);
        QTest::keyClicks(practice->answer(), right);
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY(practice->taskDone());
        QVERIFY(heard.last().first().toString().contains(QStringLiteral("Richtig")));
        QCOMPARE(practice->answer()->text(), right);
        QVERIFY(practice->row(practice->task().to)->isCovered());
        QCOMPARE(practice->sitting()->score().firstTry, 1);

        // An addition or subtraction whose result has three digits at least, to miss the second
        // from the right (the long ones have tests of their own).
        const auto addition = [&] {
            return practice->task().kind == engine::TaskKind::ColumnAddition ||
                   practice->task().kind == engine::TaskKind::ColumnSubtraction;
        };
        int number = 1;
        do {
            if (practice->taskDone()) {
                QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
                ++number;
            } else {
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                QTest::keyClick(practice->answer(), Qt::Key_F1);
            }
        } while (practice->taskDone() || solution(practice).size() < 3 || !addition());
        expectColumnTaskStands(number);
        QString wrong = solution(practice);
        const int base = practice->task().toBase();
        const int at = int(wrong.size()) - 2;
        wrong[at] = QString::number((QString(wrong[at]).toInt(nullptr, base) + 1) % base, base)
                        .toUpper()
                        .front();
        QTest::keyClicks(practice->answer(), wrong);
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY(!practice->taskDone());
        const QString said = heard.last().first().toString();
        QVERIFY2(said.contains(QStringLiteral("Die 2. Ziffer von rechts stimmt nicht")),
                 qPrintable(said));
        QCOMPARE(practice->answer()->selectionStart(), int(wrong.size()) - 2);
        QCOMPARE(practice->answer()->selectedText().size(), 1);

        // Help 1: the first column.
        const engine::Task task = practice->task();
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QCOMPARE(practice->box()->hintLabel()->text(),
                 PracticeTexts::firstStep(task, PracticeTexts::Form::Shown));
        QVERIFY(practice->box()->hintLabel()->text().contains(QStringLiteral("Einerstelle")));
        QVERIFY(heard.last().first().toString().contains(QStringLiteral("Einerstelle")));
        // Help 2: the carries, in the panel and heard; no worked method opens.
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QCOMPARE(practice->sitting()->stage(), engine::HelpStage::WholeMethod);
        QCOMPARE(practice->box()->hintLabel()->text(), PracticeTexts::wholeMethodGiven(task));
        QVERIFY(practice->box()->hintLabel()->text().startsWith(QStringLiteral("Hilfe 2 von 3: ")));
        QVERIFY(heard.last().first().toString().startsWith(PracticeTexts::wholeMethodGiven(task)));
        QVERIFY(heard.last().first().toString().contains(PracticeTexts::countsAsShown()));
        QVERIFY(!window_->workedSteps()->view() || !window_->workedSteps()->view()->isVisible());
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        QVERIFY(!practice->taskDone());
        expectBoxFits(practice);
        // Help 3: the solution, in the line and in words.
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QVERIFY(practice->taskDone());
        QCOMPARE(practice->answer()->text(), solution(practice));
        QCOMPARE(heard.last().first().toString(),
                 PracticeTexts::solutionGiven(task, PracticeTexts::Form::Spoken));
        QVERIFY(practice->row(task.to)->isCovered());

        // The entry again: conversions at the sitting's level.
        QMenu again;
        practice->fillMenu(&again);
        for (QAction *action : again.actions()) {
            if (action->text() == u"Schriftlich rechnen") {
                QVERIFY(action->isChecked());
                action->trigger();
            }
        }
        QVERIFY(!practice->columns());
        QVERIFY(!engine::IsColumnTask(practice->task().kind));
        expectTaskStands(practice);
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 4321);
        expectWidthMarked(0);
    }

    // While a task stands, F6 opens no worked method (it would show the answer), but the one
    // that help showed can be read by F6, and Esc there closes it with the focus back on the
    // answer line.
    // A written addition's words through the same functions as every kind: the task with its
    // bases, the three stages of help (the units column, the carries, the result), and a wrong
    // digit named from the right.
    void columnTaskWords() {
        engine::Task task;
        task.kind = engine::TaskKind::ColumnAddition;
        task.from = task.to = engine::NumberSystem::BaseN;
        task.basis = 3;
        task.zahl = 34;   // 1021₃
        task.second = 16; // 121₃
        using Form = PracticeTexts::Form;
        QCOMPARE(PracticeTexts::task(task, 2, Form::Shown),
                 QStringLiteral("Aufgabe 2: 1021₃ + 121₃"));
        QCOMPARE(PracticeTexts::task(task, 2, Form::Spoken),
                 QStringLiteral("Aufgabe 2: 1 0 2 1 plus 1 2 1, als Zahl zur Basis 3"));
        QCOMPARE(PracticeTexts::firstStep(task, Form::Shown),
                 QStringLiteral("Schriftliche Addition: Einerstelle: 1 plus 1 gleich 2"));
        QCOMPARE(PracticeTexts::wholeMethodGiven(task),
                 QStringLiteral("Hilfe 2 von 3: Übertrag 1 in die 9er-Stelle."));
        QCOMPARE(
            PracticeTexts::solutionGiven(task, Form::Spoken),
            QStringLiteral("Lösung: 1 2 1 2. Die Aufgabe zählt als gezeigt. Weiter mit Enter."));
        QCOMPARE(engine::Solution(task).str(), std::string("1212"));
        const engine::AnswerJudgement wrong = engine::JudgeAnswer("1202", task);
        QCOMPARE(PracticeTexts::verdict(wrong, task, "1202", QStringLiteral("F1")),
                 QStringLiteral("Falsch: Die 2. Ziffer von rechts stimmt nicht. Hilfe: F1"));
        task.kind = engine::TaskKind::ColumnSubtraction;
        task.second = 7; // 1021₃ − 21₃ = 1000₃
        QCOMPARE(PracticeTexts::wholeMethodGiven(task),
                 QStringLiteral("Hilfe 2 von 3: Es gibt keine Überträge."));
    }

    // The arithmetic unit's kinds in a sitting: the task with how its answer is typed, a near
    // miss typed key by key with its letters and marks and named for what it is, the three
    // stages of help as words in the panel (no view opens, the rows stay covered), the solution
    // as a learner types it in the line and in words, and a right answer typed as a learner
    // writes it.
    void arithmeticUnitSitting_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        using engine::TaskKind;
        QTest::newRow("flags") << int(TaskKind::FlagsOfOperation) << engine::SignedLevel8;
        QTest::newRow("readings, 8 bits")
            << int(TaskKind::ReadingsOfResult) << engine::SignedLevel8;
        QTest::newRow("readings, 16 bits")
            << int(TaskKind::ReadingsOfResult) << engine::SignedLevel16;
        QTest::newRow("multiplication") << int(TaskKind::ColumnMultiplication) << 2;
        QTest::newRow("division") << int(TaskKind::ColumnDivision) << 2;
        QTest::newRow("division, level 1") << int(TaskKind::ColumnDivision) << 1;
    }

    void arithmeticUnitSitting() {
        QFETCH(int, kind);
        QFETCH(int, level);
        const auto wanted = static_cast<engine::TaskKind>(kind);
        track()->setPosition(4321);
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(level, 23);
        if (engine::IsColumnTask(wanted)) {
            practice->setColumns(true);
        }
        const auto toWanted = [&] {
            for (int n = 0; n < 100 && (practice->taskDone() || practice->task().kind != wanted);
                 ++n) {
                while (!practice->taskDone()) {
                    QTest::keyClick(practice->answer(), Qt::Key_F1);
                }
                QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
            }
            return !practice->taskDone() && practice->task().kind == wanted;
        };
        QVERIFY(toWanted());
        const engine::Task task = practice->task();
        QCOMPARE(practice->sitting()->level(), level);
        QLineEdit *answer = practice->answer();

        // It stands: no row tells a number, the answer's form stands beside the task.
        for (TLabel *row : {label(QStringLiteral("BaseN")), label(QStringLiteral("Hex")),
                            label(QStringLiteral("Bin")), label(QStringLiteral("Dez"))}) {
            QVERIFY(!hasDigit(row->text()));
            QVERIFY(!hasDigit(accessible(row, QAccessible::Name)));
        }
        const QString form = PracticeTexts::answerForm(task);
        QCOMPARE(practice->box()->hintLabel()->text(), form);
        QVERIFY(heard.last().first().toString().startsWith(PracticeTexts::task(
            task, practice->sitting()->taskNumber(), PracticeTexts::Form::Spoken)));
        QVERIFY(heard.last().first().toString().contains(form));
        // Two sentences, which a screen reader says apart.
        const QRegularExpression apart(QStringLiteral("[.?] ") + QRegularExpression::escape(form));
        QVERIFY2(form.isEmpty() || heard.last().first().toString().contains(apart),
                 qPrintable(heard.last().first().toString()));
        QCOMPARE(answer->accessibleName(), PracticeTexts::answerName(task));
        expectBoxFits(practice);

        // A near miss, every key of it into the line.
        const QStringList misses = AluTexts::nearMissForms(task);
        const QString miss = misses.isEmpty()
                                 ? wrongAnswer(PracticeTexts::solutionText(task), task.toBase())
                                 : misses.first();
        QTest::keyClicks(answer, miss);
        QCOMPARE(answer->text(), miss);
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(!practice->taskDone());
        const QByteArray judged = PracticeTexts::judgedText(miss, task);
        const engine::AnswerJudgement judgement = engine::JudgeAnswer(
            std::string_view(judged.constData(), std::size_t(judged.size())), task);
        QVERIFY(judgement.verdict != engine::AnswerVerdict::Right &&
                judgement.verdict != engine::AnswerVerdict::Unreadable);
        const QByteArray typed = miss.toUtf8();
        QVERIFY(heard.last().first().toString().endsWith(PracticeTexts::verdict(
            judgement, task, std::string_view(typed.constData(), std::size_t(typed.size())),
            QStringLiteral("F1"))));
        QCOMPARE(practice->sitting()->wrongTries(), 1);
        answer->clear();

        // Help 1, 2 and 3, each in the panel, which holds them.
        QTest::keyClick(answer, Qt::Key_F1);
        const QString step = practice->box()->hintLabel()->text();
        QCOMPARE(step, PracticeTexts::firstStep(task, PracticeTexts::Form::Shown));
        QVERIFY2(!step.contains(PracticeTexts::solutionText(task)), qPrintable(step));
        expectBoxFits(practice);
        QTest::keyClick(answer, Qt::Key_F1);
        QCOMPARE(practice->sitting()->stage(), engine::HelpStage::WholeMethod);
        QCOMPARE(practice->box()->hintLabel()->text(), PracticeTexts::wholeMethodGiven(task));
        QVERIFY(heard.last().first().toString().startsWith(
            PracticeTexts::wholeMethodGiven(task, PracticeTexts::Form::Spoken)));
        QVERIFY(heard.last().first().toString().contains(PracticeTexts::countsAsShown()));
        QVERIFY(!window_->workedSteps()->view() || !window_->workedSteps()->view()->isVisible());
        QCOMPARE(QApplication::focusWidget(), answer);
        expectBoxFits(practice);
        QTest::keyClick(answer, Qt::Key_F1);
        QVERIFY(practice->taskDone());
        QCOMPARE(answer->text(), PracticeTexts::solutionText(task));
        QCOMPARE(heard.last().first().toString(),
                 PracticeTexts::solutionGiven(task, PracticeTexts::Form::Spoken));
        QVERIFY(practice->row(task.to)->isCovered());

        // The next of the kind, answered right as a learner types it.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QVERIFY(toWanted());
        const engine::Task next = practice->task();
        QString right = PracticeTexts::solutionText(next);
        if (wanted == engine::TaskKind::FlagsOfOperation) {
            right = right.toLower().remove(u' '); // "vn", "keine"
        }
        if (wanted == engine::TaskKind::ReadingsOfResult) {
            // The typographic minus, as a word processor writes it.
            QInputMethodEvent commit;
            commit.setCommitString(right.replace(u'-', QChar(0x2212)));
            QApplication::sendEvent(answer, &commit);
        } else {
            QTest::keyClicks(answer, right);
        }
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY2(practice->taskDone(),
                 qPrintable(answer->text() + u' ' + practice->box()->statusLabel()->text()));
        QVERIFY(heard.last().first().toString().contains(QStringLiteral("Richtig")));
        QTest::keyClick(answer, Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 4321);
    }

    // The words a learner types for the marks: each becomes the engine's mark in its place, so
    // that a fault after it is found where it was typed.
    void answerWords() {
        engine::Task division;
        division.kind = engine::TaskKind::ColumnDivision;
        division.from = division.to = engine::NumberSystem::Hexadecimal;
        division.zahl = 0x5A; // 5A : 7 = C Rest 6
        division.second = 7;
        QCOMPARE(PracticeTexts::judgedText(QStringLiteral("C Rest 6"), division),
                 QByteArray("C R    6"));
        QCOMPARE(PracticeTexts::judgedText(QStringLiteral("C rest6"), division),
                 QByteArray("C R   6"));
        // A word that is no remainder stays, and is not read.
        QCOMPARE(PracticeTexts::judgedText(QStringLiteral("C Resto 6"), division),
                 QByteArray("C Resto 6"));
        QCOMPARE(PracticeTexts::solutionText(division), QStringLiteral("C Rest 6"));
        const QByteArray wrong = PracticeTexts::judgedText(QStringLiteral("C Rest 7"), division);
        const engine::AnswerJudgement j = engine::JudgeAnswer(
            std::string_view(wrong.constData(), std::size_t(wrong.size())), division);
        QCOMPARE(j.position, std::size_t(7));
        QCOMPARE(PracticeTexts::verdict(j, division, "C Rest 7", QStringLiteral("F1")),
                 QStringLiteral("Falsch: Der Quotient stimmt, der Rest nicht. Hilfe: F1"));

        engine::Task flags;
        flags.kind = engine::TaskKind::FlagsOfOperation;
        flags.from = engine::NumberSystem::Binary;
        flags.to = engine::NumberSystem::Decimal;
        flags.width = 8;
        flags.zahl = 1;
        flags.second = 1; // 1 + 1 = 2: no flag
        QCOMPARE(PracticeTexts::solutionText(flags), QStringLiteral("keine"));
        for (const QString &none : {QStringLiteral("keine"), QStringLiteral(" Keine "),
                                    QStringLiteral("KEINS"), QStringLiteral("-")}) {
            const QByteArray text = PracticeTexts::judgedText(none, flags);
            QCOMPARE(text.size(), none.toUtf8().size());
            QCOMPARE(engine::JudgeAnswer(
                         std::string_view(text.constData(), std::size_t(text.size())), flags)
                         .verdict,
                     engine::AnswerVerdict::Right);
        }
        // Only the whole answer is the word: "keine C" names a flag that is not set.
        const QByteArray some = PracticeTexts::judgedText(QStringLiteral("keine C"), flags);
        QCOMPARE(some, QByteArray("keine C"));
        flags.second = 0x7F; // 1 + 127 = −128 signed: V and N
        const engine::AnswerJudgement extra = engine::JudgeAnswer("V N C", flags);
        QCOMPARE(PracticeTexts::verdict(extra, flags, "V N C", QStringLiteral("F1")),
                 QStringLiteral("Falsch: C ist nicht gesetzt. Hilfe: F1"));
        const engine::AnswerJudgement missing = engine::JudgeAnswer("N", flags);
        QCOMPARE(PracticeTexts::verdict(missing, flags, "N", QStringLiteral("F1")),
                 QStringLiteral("Falsch: Ein gesetztes Flag fehlt. Hilfe: F1"));
        const engine::AnswerJudgement letter = engine::JudgeAnswer("V Q", flags);
        QVERIFY(PracticeTexts::verdict(letter, flags, "V Q", QStringLiteral("F1"))
                    .startsWith(QStringLiteral("Nicht gelesen: „Q“.")));
    }

    // The arithmetic unit's kinds as a screen reader has them: the second help's numbers
    // spelled and its signs in words, where the panel writes bit groups, "5A : 7 = C Rest 6" and
    // "−32'768"; a typed answer read back in its parts, a word whole ("C, Rest, 7", where a
    // spelling "C R e s t 7" hides the word and "2 2 3 minus 3 3" sounds like a subtraction).
    void arithmeticUnitHeard_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("subtract");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedHeard");
        using engine::TaskKind;
        const int binary = int(engine::NumberSystem::Binary);
        const int hex = int(engine::NumberSystem::Hexadecimal);
        QTest::newRow("flags")
            << int(TaskKind::FlagsOfOperation) << binary << 8 << 1 << 0x7F << false
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 1000'0000, Übertrag in Bit 7: 1, aus "
                              "Bit 7: 0.")
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 1 0 0 0 0 0 0 0, Übertrag in Bit 7: 1, "
                              "aus Bit 7: 0.")
            << QStringLiteral("v n") << QStringLiteral("Eingegeben: v, n.");
        QTest::newRow("no flag, typed as the word")
            << int(TaskKind::FlagsOfOperation) << binary << 8 << 1 << 1 << false
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 0000'0010, Übertrag in Bit 7: 0, aus "
                              "Bit 7: 0.")
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 0 0 0 0 0 0 1 0, Übertrag in Bit 7: 0, "
                              "aus Bit 7: 0.")
            << QStringLiteral("Keine") << QStringLiteral("Eingegeben: Keine.");
        QTest::newRow("readings, 16 bits")
            << int(TaskKind::ReadingsOfResult) << binary << 16 << 0x7FFF << 1 << false
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 1000'0000'0000'0000, Vorzeichenbit 1: Es "
                              "zählt mit Vorzeichen −32'768 statt 32'768.")
            << QStringLiteral("Hilfe 2 von 3: Ergebnis 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0, "
                              "Vorzeichenbit 1: Es zählt mit Vorzeichen minus 32768 statt 32768.")
            << QStringLiteral("32768  -32768")
            << QStringLiteral("Eingegeben: 3 2 7 6 8, minus 3 2 7 6 8.");
        QTest::newRow("division in hexadecimal")
            << int(TaskKind::ColumnDivision) << hex << 0 << 0x5A << 7 << false
            << QStringLiteral("Hilfe 2 von 3: 5A : 7 = C Rest 6.")
            << QStringLiteral("Hilfe 2 von 3: 5 A geteilt durch 7 gleich C Rest 6.")
            << QStringLiteral("C Rest 7") << QStringLiteral("Eingegeben: C, Rest, 7.");
        QTest::newRow("multiplication in binary")
            << int(TaskKind::ColumnMultiplication) << binary << 0 << 11 << 5 << false
            << QStringLiteral("Hilfe 2 von 3: die Teilprodukte 1011, 0, 10'1100.")
            << QStringLiteral("Hilfe 2 von 3: die Teilprodukte 1 0 1 1, 0, 1 0 1 1 0 0.")
            << QStringLiteral("110111") << QStringLiteral("Eingegeben: 1 1 0 1 1 1.");
    }
    void arithmeticUnitHeard() {
        QFETCH(int, kind);
        QFETCH(int, system);
        QFETCH(int, width);
        QFETCH(int, zahl);
        QFETCH(int, second);
        QFETCH(bool, subtract);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QFETCH(QString, typed);
        QFETCH(QString, typedHeard);
        engine::Task task;
        task.kind = static_cast<engine::TaskKind>(kind);
        task.from = static_cast<engine::NumberSystem>(system);
        task.to = engine::IsColumnTask(task.kind) ? task.from : engine::NumberSystem::Decimal;
        task.width = static_cast<std::uint8_t>(width);
        task.zahl = zahl;
        task.second = second;
        task.op = subtract ? engine::WrittenOp::Subtract : engine::WrittenOp::Add;
        using Form = PracticeTexts::Form;
        QCOMPARE(PracticeTexts::wholeMethodGiven(task), shown);
        QCOMPARE(PracticeTexts::wholeMethodGiven(task, Form::Spoken), spoken);
        QCOMPARE(PracticeTexts::typed(typed, task), typedHeard);
    }

    // The verdicts' words where the count of digits is the fault: a pattern of a fixed width
    // that lacks bits, whatever they are, and a written result with digits after it.
    void countFaultWords_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        const int pattern = int(engine::TaskKind::SignedToBinary);
        const int column = int(engine::TaskKind::ColumnAddition);
        QTest::newRow("sign bit wrong")
            << pattern << QStringLiteral("01111000")
            << QStringLiteral("Falsch: Die 1. Ziffer von links stimmt nicht. Hilfe: F1");
        QTest::newRow("seven bits")
            << pattern << QStringLiteral("1111000")
            << QStringLiteral("Falsch: Eine Ziffer fehlt, das Muster hat 8 Bit. Hilfe: F1");
        QTest::newRow("three bits")
            << pattern << QStringLiteral("111")
            << QStringLiteral("Falsch: 5 Ziffern fehlen, das Muster hat 8 Bit. Hilfe: F1");
        QTest::newRow("nine bits") << pattern << QStringLiteral("011111000")
                                   << QStringLiteral("Falsch: eine Ziffer zu viel. Hilfe: F1");
        QTest::newRow("written, one after")
            << column << QStringLiteral("12120")
            << QStringLiteral("Falsch: eine Ziffer zu viel. Hilfe: F1");
        QTest::newRow("written, two after")
            << column << QStringLiteral("121200")
            << QStringLiteral("Falsch: 2 Ziffern zu viel. Hilfe: F1");
    }
    void countFaultWords() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        engine::Task task;
        task.kind = engine::TaskKind(kind);
        if (task.kind == engine::TaskKind::SignedToBinary) {
            task.from = engine::NumberSystem::Decimal;
            task.to = engine::NumberSystem::Binary;
            task.width = 8;
            task.zahl = 0xF8; // −8
        } else {
            task.from = task.to = engine::NumberSystem::BaseN;
            task.basis = 3;
            task.zahl = 34;   // 1021₃
            task.second = 16; // 121₃, and the sum 1212₃
        }
        const QByteArray utf8 = typed.toUtf8();
        const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
        QCOMPARE(PracticeTexts::verdict(engine::JudgeAnswer(text, task), task, text,
                                        QStringLiteral("F1")),
                 says);
    }

    // A fixed-width pattern is spoken with all its bits, the leading zeros too.
    void patternsSpokenWithEveryBit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QString>("said");
        const int toBinary = int(engine::TaskKind::SignedToBinary);
        const int toSigned = int(engine::TaskKind::BinaryToSigned);
        QTest::newRow("−118: 118 in 8 bits")
            << toBinary << 0x8A
            << QStringLiteral("Zweierkomplement: 118 in 8 Bit: 0 1 1 1 0 1 1 0");
        QTest::newRow("−9: 9 in 8 bits")
            << toBinary << 0xF7 << QStringLiteral("Zweierkomplement: 9 in 8 Bit: 0 0 0 0 1 0 0 1");
        QTest::newRow("1000'1001 inverted")
            << toSigned << 0x89
            << QStringLiteral("Zweierkomplement: Vorzeichenbit 1, also negativ. Jedes Bit "
                              "umgekehrt: 0 1 1 1 0 1 1 0");
    }
    void patternsSpokenWithEveryBit() {
        QFETCH(int, kind);
        QFETCH(int, pattern);
        QFETCH(QString, said);
        engine::Task task;
        task.kind = engine::TaskKind(kind);
        task.from = engine::GivenSystem(task.kind);
        task.to = engine::AskedSystem(task.kind);
        task.width = 8;
        task.zahl = pattern;
        QCOMPARE(PracticeTexts::firstStep(task, PracticeTexts::Form::Spoken), said);
    }

    // The echo of what was typed says a minus as the solution does ("minus 10").
    void echoSaysTheMinus_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("hyphen-minus")
            << QStringLiteral("-10") << QStringLiteral("Eingegeben: minus 1 0.");
        QTest::newRow("minus sign, blank")
            << QStringLiteral(" \u2212 37 ") << QStringLiteral("Eingegeben: minus 3 7.");
        QTest::newRow("en dash") << QStringLiteral("\u20135")
                                 << QStringLiteral("Eingegeben: minus 5.");
        QTest::newRow("digits") << QStringLiteral("1 01") << QStringLiteral("Eingegeben: 1 0 1.");
    }
    void echoSaysTheMinus() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QCOMPARE(PracticeTexts::typed(typed), said);
    }

    void helpsMethodReadByF6() {
        TPractice *practice = window_->practice();
        practice->start(1, 7);
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        QTest::keyClick(practice->answer(), Qt::Key_F6);
        const TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(!view || !view->row());
        QCOMPARE(QApplication::focusWidget(), practice->answer());

        QTest::keyClick(practice->answer(), Qt::Key_F1);
        QTest::keyClick(practice->answer(), Qt::Key_F1);
        view = window_->workedSteps()->view();
        QVERIFY(view && view->row());
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        QTest::keyClick(practice->answer(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), view->steps());
        QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), practice->answer());
        QVERIFY(practice->active());
        QVERIFY(!practice->taskDone());
    }

    // Every answer that is not a number says why, and counts for nothing.
    void unreadableAnswers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QString() << QStringLiteral("Erst die Antwort eintippen");
        QTest::newRow("sign") << QStringLiteral("-5") << QStringLiteral("Nicht gelesen: ");
        QTest::newRow("fraction") << QStringLiteral("1,5") << QStringLiteral("Nicht gelesen: ");
        QTest::newRow("letters") << QStringLiteral("zwölf") << QStringLiteral("Nicht gelesen: ");
        QTest::newRow("control character")
            << QStringLiteral("1\u00072") << QStringLiteral("Nicht gelesen: ");
    }
    void unreadableAnswers() {
        QFETCH(QString, typed);
        QFETCH(QString, says);
        TPractice *practice = window_->practice();
        practice->start(2, 11);
        practice->answer()->setText(typed);
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY2(practice->box()->statusLabel()->text().contains(says),
                 qPrintable(practice->box()->statusLabel()->text()));
        QVERIFY(!practice->taskDone());
        QCOMPARE(practice->sitting()->score().total(), 0);
        expectBoxFits(practice);
        QTest::keyClicks(practice->answer(), QString()); // nothing else changed
        expectTaskStands(practice);
    }

    // Digits too many after a right start are named as such, and the extra ones marked.
    void digitsTooMany_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("says");
        QTest::newRow("one") << QStringLiteral("0")
                             << QStringLiteral("Falsch: eine Ziffer zu viel.");
        QTest::newRow("three") << QStringLiteral("101")
                               << QStringLiteral("Falsch: 3 Ziffern zu viel.");
    }
    void digitsTooMany() {
        QFETCH(QString, extra);
        QFETCH(QString, says);
        TPractice *practice = window_->practice();
        practice->start(3, 5);
        const QString right = solution(practice);
        QTest::keyClicks(practice->answer(), right + extra + QStringLiteral("  "));
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY2(practice->box()->statusLabel()->text().startsWith(says),
                 qPrintable(practice->box()->statusLabel()->text()));
        QVERIFY(!practice->taskDone());
        QCOMPARE(practice->sitting()->wrongTries(), 1);
        QCOMPARE(practice->answer()->selectionStart(), int(right.size()));
        QCOMPARE(practice->answer()->selectedText(), extra);
        expectTaskStands(practice);
    }

    // The focus stays on the answer line all the sitting long, a done task's too, and goes
    // back where it was when practice ends by U; it never passes over a button on its way.
    // Space after that never reaches "Ende".
    void focusStaysOnTheAnswer_data() {
        QTest::addColumn<QString>("before"); // empty: no control has the focus
        QTest::newRow("slider") << QStringLiteral("TrackZahl");
        QTest::newRow("check box") << QStringLiteral("CheckHex");
        QTest::newRow("reset") << QStringLiteral("Reset");
        QTest::newRow("no control") << QString();
    }
    void focusStaysOnTheAnswer() {
        QFETCH(QString, before);
        QWidget *focused = before.isEmpty() ? nullptr : find(before);
        if (focused) {
            focused->setFocus();
        } else if (QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        // Every widget the focus visits, and whether it was disabled then.
        QStringList visited;
        const auto watch = qScopeGuard(
            [connection = connect(qApp, &QApplication::focusChanged, this,
                                  [&visited](QWidget *, QWidget *now) {
                                      visited << (now ? now->objectName() : QStringLiteral("-"));
                                      if (now && !now->isEnabled()) {
                                          visited << QStringLiteral("disabled!");
                                      }
                                  })] { disconnect(connection); });

        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        TPractice *practice = window_->practice();
        QVERIFY(practice->active());
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        QTest::keyClicks(practice->answer(), solution(practice));
        QTest::keyClick(practice->answer(), Qt::Key_Return);
        QVERIFY(practice->taskDone());
        expectAnswerStaysDone(practice, solution(practice));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QVERIFY(!practice->taskDone());
        QCOMPARE(QApplication::focusWidget(), practice->answer());
        QVERIFY(!practice->answer()->isReadOnly());
        QVERIFY(practice->answer()->text().isEmpty());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        }
        QVERIFY(practice->taskDone());
        QCOMPARE(QApplication::focusWidget(), practice->answer());

        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        QVERIFY(!practice->active());
        if (focused) {
            QCOMPARE(QApplication::focusWidget(), focused);
        } else {
            QCOMPARE(QApplication::focusWidget(), window_); // the window, no control
        }
        QVERIFY2(!visited.contains(QStringLiteral("Ende")) &&
                     !visited.contains(QStringLiteral("disabled!")),
                 qPrintable(visited.join(u' ')));
        const int zahl = window_->state().Zahl;
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->state().Zahl, zahl);
    }

    // Started before the window is shown, as by the command line: U ends practice with the
    // focus on no control, and Space then closes nothing.
    void practiceFromTheStart() {
        closeWindow();
        window_ = new TZaehlen;
        window_->practice()->start(1, 9);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTRY_COMPARE(QApplication::focusWidget(), window_->practice()->answer());
        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        QVERIFY(!window_->practice()->active());
        QCOMPARE(QApplication::focusWidget(), window_);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
        QVERIFY(window_->isVisible());
    }

    // Ten tasks right at the first try: the level rises, and the learner is told.
    void levelRises() {
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(1, 3);
        for (int i = 0; i < engine::TasksPerRound; ++i) {
            QCOMPARE(practice->sitting()->level(), 1);
            QVERIFY(practice->task().zahl <= 15);
            QTest::keyClicks(practice->answer(), solution(practice));
            QTest::keyClick(practice->answer(), Qt::Key_Return);
            QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        }
        QVERIFY(practice->task().zahl > 15 && practice->task().zahl <= 255);
        bool told = false;
        for (const QList<QVariant> &said : heard) {
            told = told || said.first().toString().contains(QStringLiteral("Stufe 2 erreicht"));
        }
        QVERIFY(told);
        QVERIFY(practice->box()->scoreLabel()->text().startsWith(QStringLiteral("Stufe 2")));
    }

    // Practice from a row's menu and ended by U restores the number, the base, d, the rows,
    // their check boxes and covers, and every control's state.
    void leavingRestoresTheWindow() {
        track()->setPosition(777);
        for (int i = 0; i < 3; ++i) {
            spinButton(QStringLiteral("SpinZ"))->clickHalf(TSpinButton::Half::Up);
        }
        find<QCheckBox>(QStringLiteral("CheckHex"))->click();
        window_->rowCover()->setCovered(label(QStringLiteral("Bin")), true);
        const Look before = look();

        QMenu *menu = openRowMenu(QStringLiteral("Dez"));
        QVERIFY(menu);
        QAction *start = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("Üben"))) {
                start = action;
            }
        }
        QVERIFY(start);
        start->trigger();
        menu->close();
        TPractice *practice = window_->practice();
        QVERIFY(practice->active());
        expectTaskStands(practice);
        QVERIFY(!(look() == before));

        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        QVERIFY(!practice->active());
        QVERIFY(look() == before);
        QVERIFY(!practice->box()->isVisible());
        QVERIFY(!practice->answer()->isVisible());
        QVERIFY(track()->isVisible());
    }

    // The teacher's cover: by the row's menu, by A in turn, all off by Strg+Umschalt+U. A
    // covered row follows the number unseen and shows it when uncovered; while any row is
    // covered, no worked step shows the number.
    void teacherCover() {
        track()->setPosition(213);
        TLabel *bin = label(QStringLiteral("Bin"));
        QMenu *menu = openRowMenu(QStringLiteral("Bin"));
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Abdecken") {
                QVERIFY(action->isCheckable() && !action->isChecked());
                action->trigger();
            }
        }
        menu->close();
        QVERIFY(bin->isCovered());
        QVERIFY(!hasDigit(bin->text()));
        QCOMPARE(accessible(bin, QAccessible::Name), QStringLiteral("abgedeckt"));
        QVERIFY(!hasDigit(accessible(bin, QAccessible::Value)));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Plus);
        QCOMPARE(window_->state().Zahl, 214);
        QVERIFY(!hasDigit(bin->text()));
        // No tooltip tells the digits, on the covered row nor on another.
        for (TLabel *row : {bin, label(QStringLiteral("Dez"))}) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(20, 10), row->mapToGlobal(QPoint(20, 10)));
            QApplication::sendEvent(row, &tip);
            QVERIFY(!QToolTip::isVisible());
        }
        // Copy keys copy no covered row, nor does its menu, by mouse or by the keyboard's menu:
        // its copy entries are disabled or absent.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_B,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        menu = openRowMenu(QStringLiteral("Bin"));
        QVERIFY(menu);
        int copies = 0;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(u"Kopieren")) {
                ++copies;
                QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
                QCOMPARE(action->text(), QStringLiteral("Kopieren (abgedeckt)"));
                action->trigger();
            }
        }
        QCOMPARE(copies, 1);
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Menu);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        copies = 0;
        for (QAction *entry : menu->actions()) {
            for (QAction *action : entry->menu() ? entry->menu()->actions() : QList<QAction *>()) {
                if (action->text().startsWith(u"Kopieren")) {
                    ++copies;
                    QCOMPARE(action->isEnabled(), !entry->text().startsWith(u"Binär"));
                }
            }
        }
        QVERIFY(copies >= 4);
        menu->close();
        QTest::keyClick(window_->windowHandle(), Qt::Key_S);
        QTest::keyClick(window_->windowHandle(), Qt::Key_W);
        QVERIFY(!window_->workedSteps()->view() || !window_->workedSteps()->view()->row());

        // A: the cover moves down the shown rows, then all are uncovered.
        QTest::keyClick(window_->windowHandle(), Qt::Key_A);
        QVERIFY(!bin->isCovered());
        QVERIFY(label(QStringLiteral("Dez"))->isCovered());
        QTest::keyClick(window_->windowHandle(), Qt::Key_A);
        QVERIFY(!window_->rowCover()->anyCovered());
        QTest::keyClick(window_->windowHandle(), Qt::Key_A);
        QVERIFY(label(QStringLiteral("BaseN"))->isCovered());
        QTest::keyClick(window_->windowHandle(), Qt::Key_U,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!window_->rowCover()->anyCovered());
        expectRowsShowTheState();
        QTest::keyClick(window_->windowHandle(), Qt::Key_W);
        QVERIFY(window_->workedSteps()->view() && window_->workedSteps()->view()->row());
        // Covering closes what shows the number.
        QTest::keyClick(window_->windowHandle(), Qt::Key_A);
        QVERIFY(!window_->workedSteps()->view()->row());
    }

private:
    // The binary row marks a width of `bits` (0: no marks): the sign bit is the bits-th digit
    // from the right, and every digit left of it, and only those, is struck through.
    void expectWidthMarked(int bits) const {
        const TLabel *bin = label(QStringLiteral("Bin"));
        if (bits == 0) {
            QCOMPARE(bin->signGlyph(), -1);
            QCOMPARE(bin->outsideGlyphs(), quint64{0});
            return;
        }
        const QString text = bin->text();
        int sign = -1;
        quint64 left = 0;
        for (int i = int(text.size()) - 1, place = 0; i >= 0; --i) {
            if (text[i] == u'0' || text[i] == u'1') {
                if (place == bits - 1) {
                    sign = i;
                } else if (place >= bits) {
                    left |= quint64{1} << i;
                }
                ++place;
            }
        }
        QVERIFY2(sign >= 0, qPrintable(text));
        QCOMPARE(bin->signGlyph(), sign);
        QCOMPARE(bin->outsideGlyphs(), left);
        QCOMPARE(qPopulationCount(left), uint(24 - bits));
    }

    QString solution(const TPractice *practice) const {
        const auto digits = engine::Solution(practice->task());
        return QString::fromLatin1(digits.view().data(), qsizetype(digits.size()));
    }

    // A done task's answer line keeps the focus, read-only, with the answer in the row's
    // colours and no red frame, and the asked row is uncovered under it.
    void expectAnswerStaysDone(TPractice *practice, const QString &shows) {
        QLineEdit *answer = practice->answer();
        QCOMPARE(QApplication::focusWidget(), answer);
        QVERIFY(answer->isVisible() && answer->isReadOnly());
        QCOMPARE(answer->text(), shows);
        QVERIFY(!answer->styleSheet().contains(QStringLiteral("#a00000")));
        QVERIFY(answer->styleSheet().contains(
            practice->row(practice->task().to)->palette().color(QPalette::Window).name()));
        QVERIFY(!practice->row(practice->task().to)->isCovered());
    }

    // The panel holds every line it shows, however the texts wrap.
    void expectBoxFits(TPractice *practice) {
        QLayout *layout = practice->box()->layout();
        layout->activate();
        const int width = practice->box()->width();
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
        QVERIFY2(needed <= practice->box()->height(),
                 qPrintable(QStringLiteral("%1 > %2: %3")
                                .arg(needed)
                                .arg(practice->box()->height())
                                .arg(practice->box()->statusLabel()->text())));
    }

    // While a task stands: the given row shows the number, the asked one is covered to eye and
    // ear, the others and the slider are hidden, and no key moves the number.
    void expectTaskStands(TPractice *practice) {
        const engine::Task &task = practice->task();
        QCOMPARE(window_->state().Zahl, task.zahl);
        TLabel *given = practice->row(task.from);
        TLabel *asked = practice->row(task.to);
        QVERIFY(given->isVisible() && asked->isVisible());
        QVERIFY(!given->isCovered());
        QVERIFY(asked->isCovered());
        for (TLabel *row : {label(QStringLiteral("BaseN")), label(QStringLiteral("Hex")),
                            label(QStringLiteral("Bin")), label(QStringLiteral("Dez"))}) {
            QCOMPARE(row->isVisible(), row == given || row == asked);
            if (row != given) {
                QVERIFY(!hasDigit(row->text()));
                QVERIFY(!hasDigit(accessible(row, QAccessible::Name)));
            }
        }
        QVERIFY(!hasDigit(asked->text()));
        QVERIFY(!hasDigit(accessible(asked, QAccessible::Name)));
        QVERIFY(!hasDigit(accessible(asked, QAccessible::Value)));
        QCOMPARE(practice->answer()->accessibleName(),
                 QStringLiteral("Antwort als ") +
                     (task.to == NumberSystem::BaseN
                          ? QStringLiteral("Zahl zur Basis %1").arg(task.basis)
                          : asked->describedBy()->text().chopped(1)));
        expectBoxFits(practice);
        QVERIFY(!track()->isVisible());
        // The hidden slider holds the number, and tells it nobody.
        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(track());
        QVERIFY(slider->text(QAccessible::Value).isEmpty());
        QVERIFY(slider->valueInterface() && !slider->valueInterface()->currentValue().isValid());
        QVERIFY(window_->workedSteps()->withheld());
        const int zahl = window_->state().Zahl;
        const int basis = window_->state().Basis;
        // B is a hexadecimal digit: it is typed into the answer, which is put back after.
        const QString typed = practice->answer()->text();
        for (const auto key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_B, Qt::Key_T, Qt::Key_S}) {
            QTest::keyClick(window_->windowHandle(), key);
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        spinButton(QStringLiteral("SpinButton1"))->clickHalf(TSpinButton::Half::Up);
        practice->answer()->setText(typed);
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(window_->state().Basis, basis);
        QVERIFY(asked->isCovered());
        QVERIFY(!window_->workedSteps()->view() || !window_->workedSteps()->view()->row());
    }

    Look look() const {
        Look l;
        l.state = window_->state();
        for (QWidget *control : controls()) {
            if (control->objectName() == u"Ueben" || control->objectName() == u"Antwort") {
                continue; // practice's own, made on its first start
            }
            if (auto *lab = qobject_cast<TLabel *>(control)) {
                l.texts << lab->text();
                l.covered << lab->isCovered();
            }
            if (auto *box = qobject_cast<QCheckBox *>(control)) {
                l.checked << box->isChecked();
            }
            l.visible << control->isVisible();
            l.enabled << control->isEnabled();
        }
        return l;
    }
};

VELMIRO_TEST_MAIN(PracticeTest)
#include "practice_test.moc"
