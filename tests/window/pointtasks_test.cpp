// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The tasks with a point in the real window, driven by keys: a sitting at their level poses
// each kind, words it, hides its answer, judges a near miss with its own words, gives the three
// stages of help (the first step, the way in the view beside, the solution in the language's
// form) and takes the answer with a decimal comma or a point; the user's reading of the bits
// comes back when practice ends. Then the words of every verdict only these tasks have.

// Qt's headers first: after them moc reads the standard headers the engine's with a point need.
#include "test_main.h"

#include "engine/fractions.h"
#include "engine/point_tasks.h"
#include "engine/task_kinds.h"
#include "window/latin1.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/pointtasktexts.h"
#include "window/practice/practicetexts.h"
#include "window/practice/tpractice.h"
#include "window/practice/tpracticebox.h"
#include "window_fixture.h"

#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>

#include <set>

using engine::TaskKind;

namespace {

constexpr int Points = 9;

// A wrong answer of each kind that only its own verdict names: the point one place off, the
// period begun one place later, the last bit of a pattern wrong.
QString nearMiss(const engine::Task &task, const QString &solution) {
    if (task.kind == TaskKind::FractionPeriod) {
        return solution.mid(1) + solution.left(1);
    }
    const qsizetype point = solution.indexOf(u'.');
    if (point < 0) {
        QString wrong = solution;
        wrong.back() = wrong.back() == u'0' ? u'1' : u'0';
        return wrong;
    }
    return QString(solution).remove(point, 1); // the digits without their point
}

// Whether the words the near miss gets are its own.
QString nearMissSays(const engine::Task &task, const QString &solution) {
    if (task.kind == TaskKind::FractionPeriod) {
        return solution.size() > 1 && solution.mid(1) + solution.left(1) != solution
                   ? QStringLiteral("die Periode beginnt aber früher")
                   : QStringLiteral("Ziffer");
    }
    return solution.contains(u'.') ? QStringLiteral("das Komma nicht")
                                   : QStringLiteral("Ziffer von links stimmt nicht");
}

} // namespace

class PointTasksTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void sittingByKeys() {
        track()->setPosition(1234);
        TWorkedSteps *steps = window_->workedSteps();
        const PointReading before = steps->pointReading();
        const int widthBefore = steps->signedWidth();
        TPractice *practice = window_->practice();
        QSignalSpy heard(practice, &TPractice::announced);
        practice->start(Points, 20270103);
        std::set<TaskKind> helped;
        std::set<TaskKind> answered;
        bool point = false; // the last right answer was typed with a point
        for (int n = 1; n <= 300 && (helped.size() < 8 || answered.size() < 8); ++n) {
            const engine::Task task = practice->task();
            QVERIFY(engine::IsPointKind(task.kind));
            QCOMPARE(window_->state().Zahl, task.zahl);
            const QString solution = latin1(engine::Solution(task));
            const QString shownTask = practice->box()->taskLabel()->text();
            QCOMPARE(shownTask, PracticeTexts::task(task, n, PracticeTexts::Form::Shown));
            QVERIFY(practice->row(task.to)->isCovered());
            // A pattern to read stands in the binary row; every other task is in its words.
            const bool rowGiven = !engine::KindRow(task.kind).givenInWords;
            QCOMPARE(!label(QStringLiteral("Bin"))->isCovered(), rowGiven);
            QVERIFY(!shownTask.contains(PointTaskTexts::shownSolution(task)) ||
                    task.kind == TaskKind::FractionPeriod);
            expectBoxFits(practice);
            if (!helped.contains(task.kind)) {
                // A near miss, which counts as a try, in words of its own.
                QTest::keyClicks(practice->answer(), nearMiss(task, solution));
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QVERIFY(!practice->taskDone());
                const QString said = heard.last().first().toString();
                QVERIFY2(said.contains(nearMissSays(task, solution)), qPrintable(said));
                QCOMPARE(practice->sitting()->wrongTries(), 1);
                // Help 1: the first step, after the way's name, without the answer.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const QString step = practice->box()->hintLabel()->text();
                QVERIFY2(step.contains(QStringLiteral(": ")) &&
                             !step.contains(PointTaskTexts::shownSolution(task)),
                         qPrintable(step));
                expectBoxFits(practice);
                // Help 2: the way in the view beside, the focus on the answer line.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                const TWorkedMethodsView *view = steps->view();
                QVERIFY(view && view->row());
                QCOMPARE(QApplication::focusWidget(), practice->answer());
                QCOMPARE(view->text(), PointTaskTexts::writtenMethod(task));
                QVERIFY2(view->title()->text().startsWith(PointTaskTexts::methodTitle(task)) ||
                             !PointTaskTexts::givenSteps(task),
                         qPrintable(view->title()->text()));
                QCOMPARE(view->showsGivenSteps(), PointTaskTexts::givenSteps(task));
                if (!PointTaskTexts::givenSteps(task)) {
                    const bool fixed = task.kind == TaskKind::FixedToDecimal ||
                                       task.kind == TaskKind::DecimalToFixed;
                    QCOMPARE(view->method(),
                             fixed ? WorkedMethod::FixedPoint : WorkedMethod::FloatingPoint);
                    if (fixed) {
                        QCOMPARE(int(steps->pointReading().fractionBits), int(task.places));
                        QCOMPARE(steps->signedWidth(), int(task.width));
                    } else {
                        QCOMPARE(steps->pointReading().format, engine::FloatFormatOf(task));
                    }
                }
                // Help 3: the solution, in the language's form and in words.
                QTest::keyClick(practice->answer(), Qt::Key_F1);
                QVERIFY(practice->taskDone());
                QCOMPARE(practice->answer()->text(), PointTaskTexts::typedSolution(task));
                QVERIFY(heard.last().first().toString().startsWith(QStringLiteral("Lösung: ")));
                helped.insert(task.kind);
            } else {
                // Right, with a decimal comma and with a point by turns.
                QString typed = solution;
                if (!point) {
                    typed.replace(u'.', u',');
                }
                point = !point;
                QTest::keyClicks(practice->answer(), typed);
                QTest::keyClick(practice->answer(), Qt::Key_Return);
                QVERIFY2(practice->taskDone(),
                         qPrintable(typed + u' ' + heard.last().first().toString()));
                QVERIFY(heard.last().first().toString().contains(QStringLiteral("Richtig")));
                answered.insert(task.kind);
            }
            QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        }
        QCOMPARE(helped.size(), 8u);
        QCOMPARE(answered.size(), 8u);
        QCOMPARE(practice->sitting()->level(), Points);
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QCOMPARE(window_->state().Zahl, 1234);
        QCOMPARE(steps->pointReading(), before);
        QCOMPARE(steps->signedWidth(), widthBefore);
    }

    // The words of the verdicts only tasks with a point have, and of their readers' refusals.
    void verdictWords_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        const auto row = [](const char *name, TaskKind kind, const char *typed, const char *says) {
            QTest::newRow(name) << int(kind) << QString::fromUtf8(typed) << QString::fromUtf8(says);
        };
        row("point misplaced", TaskKind::DecimalToBinaryFraction, "1011,01",
            "Falsch: Die Ziffern stimmen, das Komma nicht. Hilfe: F1");
        row("a slash where digits are asked", TaskKind::DecimalToBinaryFraction, "101101/1000",
            "Gefragt sind die Binärziffern mit Komma, kein Bruch mit Strich.");
        row("a digit of no binary", TaskKind::DecimalToBinaryFraction, "101,2",
            "Nicht gelesen: „2“ ist keine Ziffer zur Basis 2.");
        row("another fraction", TaskKind::BinaryFractionToDecimal, "11/2",
            "Falsch: Der Bruch hat einen anderen Wert. Hilfe: F1");
        row("two marks", TaskKind::BinaryFractionToDecimal, "5,625.1",
            "Nicht gelesen: „.“ ist einmal zu viel");
        row("the period begun elsewhere", TaskKind::FractionPeriod, "0110",
            "Falsch: Die Ziffern wiederholen sich, die Periode beginnt aber früher. Hilfe: F1");
        row("the expansion for its period", TaskKind::FractionPeriod, "0,0011",
            "Gefragt sind nur die Ziffern der Periode, ohne Komma.");
        row("fixed point's point elsewhere", TaskKind::DecimalToFixed, "110,10100",
            "Falsch: Die Bits stimmen, das Komma steht nach 4 Bit. Hilfe: F1");
        row("a float has no point", TaskKind::DecimalToFloat, "0100,0110",
            "Falsch: Die Bits stimmen, aber ein Muster hat kein Komma. Hilfe: F1");
    }
    void verdictWords() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        // 5,625 = 101,101; 1/10 in base 2; −2,75 in Q4.4; 2,75 in 1-3-4.
        engine::Task task;
        task.kind = TaskKind(kind);
        task.from = engine::GivenSystem(task.kind);
        task.to = engine::AskedSystem(task.kind);
        switch (task.kind) {
        case TaskKind::FractionPeriod:
            task.to = engine::NumberSystem::Binary;
            task.zahl = 1;
            task.second = 10;
            break;
        case TaskKind::DecimalToFixed:
            task.zahl = 0xD4;
            task.width = 8;
            task.places = 4;
            task.format = engine::PointFormat::FixedTwos;
            break;
        case TaskKind::DecimalToFloat:
            task.zahl = 0x46;
            task.width = 8;
            task.format = engine::PointFormat::Model134;
            break;
        default:
            task.zahl = 45;
            task.places = 3;
        }
        const QByteArray utf8 = typed.toUtf8();
        const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
        const QString words = PracticeTexts::verdict(engine::JudgeAnswer(text, task), task, text,
                                                     QStringLiteral("F1"));
        QVERIFY2(words.startsWith(says), qPrintable(words));
    }

    // A fraction's way as plain text (the practice's view beside, the solution sheet, the
    // question bank), where no bar can be drawn: each period stands in parentheses, so that
    // 6/7 does not read as the 0,110 that ends, nor its error as a decimal cut short.
    void periodsInParenthesesOnPaper_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("absent");
        QTest::newRow("6/7 in base 2")
            << int(TaskKind::FractionPeriod) << 6 << 7
            << QStringList{"Ergebnis: 0,(110)", "Periode 110, Länge 3",
                           "Abgeschnitten nach 3 Stellen: 0,110 = 3/4 = 0,75",
                           "Fehler: 3/28 = 0,10(714285)"}
            << QString();
        QTest::newRow("15/28 after two places")
            << int(TaskKind::FractionPeriod) << 15 << 28
            << QStringList{"Ergebnis: 0,10(001)", "Fehler: 1/224 = 0,00446(428571)"} << QString();
        QTest::newRow("5,625 ends")
            << int(TaskKind::DecimalToBinaryFraction) << 45 << 0
            << QStringList{"Ergebnis: 101,101", "Fehler: 0"} << QStringLiteral("(");
    }
    void periodsInParenthesesOnPaper() {
        QFETCH(int, kind);
        QFETCH(int, zahl);
        QFETCH(int, second);
        QFETCH(QStringList, lines);
        QFETCH(QString, absent);
        engine::Task task;
        task.kind = TaskKind(kind);
        task.from = engine::GivenSystem(task.kind);
        task.to = engine::NumberSystem::Binary;
        task.zahl = zahl;
        task.second = second;
        task.places = 3; // 45 / 2³ = 5,625
        const QStringList written = PointTaskTexts::writtenMethod(task).split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(written.contains(line), qPrintable(line + u'|' + written.join(u'|')));
        }
        if (!absent.isEmpty()) {
            QVERIFY2(!written.join(u'\n').contains(absent), qPrintable(written.join(u'|')));
        }
    }

private:
    // The panel holds every line it shows, however the texts wrap.
    void expectBoxFits(TPractice *practice) {
        QLayout *layout = practice->box()->layout();
        layout->activate();
        const int width = practice->box()->width();
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
        QVERIFY2(needed <= practice->box()->height(),
                 qPrintable(QStringLiteral("%1 > %2: %3 / %4")
                                .arg(needed)
                                .arg(practice->box()->height())
                                .arg(practice->box()->taskLabel()->text(),
                                     practice->box()->hintLabel()->text())));
    }
};

VELMIRO_TEST_MAIN(PointTasksTest)
#include "pointtasks_test.moc"
