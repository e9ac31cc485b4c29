// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The fractions view: what its input line accepts and refuses and why, the multiplication
// method with its period overlined and in words, the cut with its exact error, the way back as
// a sum of powers; opened by its key and by a row's menu, typed into by keyboard, closed by
// Escape and its key, the window's number untouched.

#include "test_main.h"
#include "window/fractions/fractiontexts.h"
#include "window/fractions/tfractions.h"
#include "window/fractions/tfractionsview.h"
#include "window/practice/tpractice.h"
#include "window/readnumber.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The characters drawn with an overline in a text edit's document.
QString overlinedOf(const QTextEdit *edit) {
    QString marked;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontOverline()) {
                marked += it.fragment().text() + u'|';
            }
        }
    }
    return marked;
}

} // namespace

class FractionsViewTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // Every form a learner types, into a base, with the lines a teacher looks for.
    void acceptedIntoABase_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("places");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("spoken");
        const QStringList tenth{"Als Bruch: 1/10",
                                "  1/10 · 2 = 0 + 2/10",
                                "  8/10 · 2 = 1 + 6/10",
                                "  6/10 · 2 = 1 + 2/10",
                                "  2/10 kam schon vor: ab da wiederholen sich die Ziffern.",
                                "Ergebnis: 0,00011",
                                "Periode 0011, Länge 4",
                                "Vor der Periode: 1 Stelle",
                                "Abgeschnitten nach 8 Stellen: 0,00011001 = 25/256 = 0,09765625",
                                "Fehler: 3/1'280 = 0,00234375"};
        const QString tenthSaid = QStringLiteral(
            "Ergebnis null Komma null null null eins eins, Periode null null eins eins, Länge 4");
        QTest::newRow("comma") << "0,1" << 2 << 8 << tenth << tenthSaid;
        QTest::newRow("point") << "0.1" << 2 << 8 << tenth << tenthSaid;
        QTest::newRow("ends") << "3,75" << 2 << 4
                              << QStringList{"  3 : 2 = 1  Rest 1",
                                             "  1 : 2 = 0  Rest 1",
                                             "  Die Reste von unten nach oben: 11",
                                             "  2/4 · 2 = 1 + 0/4",
                                             "  Rest 0: die Darstellung endet.",
                                             "Ergebnis: 11,11",
                                             "Keine Periode: endet nach 2 Stellen",
                                             "Fehler: 0"}
                              << QString("Ergebnis eins eins Komma eins eins");
        QTest::newRow("quotient") << "1/3" << 2 << 8
                                  << QStringList{"Ergebnis: 0,01", "Periode 01, Länge 2",
                                                 "Fehler: 1/768 = 0,001302083"}
                                  << QString("Ergebnis null Komma null eins, Periode null eins, "
                                             "Länge 2");
        QTest::newRow("negative") << "-2,5" << 2 << 8
                                  << QStringList{"Als Bruch: −5/2", "Ergebnis: −10,1"}
                                  << QString("Ergebnis minus eins null Komma eins");
        QTest::newRow("hexadecimal") << " 1/3 " << 16 << 4
                                     << QStringList{"  1/3 · 16 = 5 + 1/3", "Ergebnis: 0,5",
                                                    "Abgeschnitten nach 4 Stellen: 0,5555 = "
                                                    "21'845/65'536 = 0,3333282470703125"}
                                     << QString("Ergebnis null Komma fünf, Periode fünf, Länge 1");
        QTest::newRow("digit above 9")
            << "0,6875" << 16 << 2 << QStringList{"  11/16 · 16 = 11 (B) + 0/16", "Ergebnis: 0,B"}
            << QString("Ergebnis null Komma B");
    }
    void acceptedIntoABase() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(int, places);
        QFETCH(QStringList, lines);
        QFETCH(QString, spoken);
        const FractionShown shown = FractionTexts::toBase(input, base, places);
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        const QStringList have = shown.written.split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(have.contains(line),
                     qPrintable(line + QStringLiteral("\n---\n") + shown.written));
        }
        QVERIFY2(shown.spoken.contains(spoken), qPrintable(shown.spoken));
    }

    // A base-B fraction back to its value, exactly.
    void fromABase_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("binary") << "0,101" << 2
                                << QStringList{"Nach dem Komma: 1·2⁻¹ + 0·2⁻² + 1·2⁻³",
                                               "  = 1/2 + 0 + 1/8", "  = 5/8", "Wert: 5/8 = 0,625"};
        QTest::newRow("hexadecimal")
            << "0,4" << 16 << QStringList{"Nach dem Komma: 4·16⁻¹", "Wert: 1/4 = 0,25"};
        QTest::newRow("periodic decimal") << "0.1" << 3 << QStringList{"Wert: 1/3 = 0,3"};
        QTest::newRow("with a whole part")
            << "-10,1" << 2 << QStringList{"Ganzer Teil: 2", "Wert: −5/2 = −2,5"};
    }
    void fromABase() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(QStringList, lines);
        const FractionShown shown = FractionTexts::fromBase(input, base);
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        const QStringList have = shown.written.split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(have.contains(line),
                     qPrintable(line + QStringLiteral("\n---\n") + shown.written));
        }
    }

    // What is refused, and that the reason names the fault; nothing is worked out then.
    void refused_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("fromBase");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << "  " << 2 << false
                               << "Bitte einen Bruch eingeben, etwa 0,1, 3,75, 1/3 oder -2,5.";
        QTest::newRow("sign") << "0,1#" << 2 << false
                              << "„#“ ist keine Ziffer, kein Komma oder Punkt und kein "
                                 "Bruchstrich.";
        QTest::newRow("letter in base 10")
            << "0,1x" << 2 << false << "„x“ ist keine Ziffer zur Basis 10.";
        QTest::newRow("digit of another base")
            << "0,12" << 2 << true << "„2“ ist keine Ziffer zur Basis 2.";
        QTest::newRow("two commas") << "1,2,3" << 10 << false
                                    << "„,“ ist einmal zu viel: ein Komma oder ein Bruchstrich, "
                                       "nicht beides und nicht zweimal.";
        QTest::newRow("division by zero")
            << "1/0" << 2 << false << "Durch 0 kann man nicht teilen.";
        QTest::newRow("too large")
            << "16777216,5" << 2 << false << "Zu groß: der ganze Teil höchstens 16'777'215.";
        QTest::newRow("too many places")
            << "0,1234567891" << 2 << false << "Zu viele Stellen nach dem Komma für die Basis 10.";
        QTest::newRow("large denominator")
            << "1/4294967297" << 2 << false << "Der Nenner ist zu groß: höchstens 4'294'967'296.";
    }
    void refused() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(bool, fromBase);
        QFETCH(QString, reason);
        const FractionShown shown =
            fromBase ? FractionTexts::fromBase(input, base) : FractionTexts::toBase(input, base, 8);
        QCOMPARE(shown.refusal, reason);
        QVERIFY(shown.written.isEmpty());
    }

    // F9 opens the view with the focus in its input line; typing works it out at once, the
    // period overlined; a refusal shows and clears; Enter says the result; Escape closes and
    // hands the focus back; the window's number stays.
    void byKeyboard() {
        window_->startWith(213, std::nullopt);
        QWidget *focused = find("CheckHex");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        TFractionsView *view = window_->fractions()->view();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), view->input());
        QTest::keyClicks(view->input(), QStringLiteral("1/3"));
        QCOMPARE(view->input()->text(), QStringLiteral("1/3"));
        QVERIFY(view->text().contains(QStringLiteral("Periode 01, Länge 2")));
        QCOMPARE(overlinedOf(view->steps()), QStringLiteral("01|3|"));
        QCOMPARE(view->steps()->accessibleDescription(), view->shown().spoken);

        QTest::keyClick(view->input(), Qt::Key_X);
        QVERIFY(view->refusal()->isVisible());
        QVERIFY(view->text().isEmpty());
        QCOMPARE(view->input()->accessibleDescription(), view->refusal()->text());
        QTest::keyClick(view->input(), Qt::Key_Backspace);
        QVERIFY(!view->refusal()->isVisible());

        QSignalSpy heard(window_->fractions(), &TFractions::announced);
        QTest::keyClick(view->input(), Qt::Key_Return);
        QCOMPARE(heard.count(), 1);
        QVERIFY(heard.last().at(0).toString().startsWith(QStringLiteral("1/3 zur Basis 2. ")));

        // The way back, the base and the places by Tab and the arrows.
        view->way()->setCurrentIndex(1);
        view->input()->setText(QStringLiteral("0,4"));
        view->base()->setValue(16);
        QVERIFY(view->text().contains(QStringLiteral("Wert: 1/4 = 0,25")));
        QVERIFY(!view->places()->isEnabled());

        QTest::keyClick(view->input(), Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(window_->state().Zahl, 213);
        // Opened again it keeps what was typed.
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->input()->text(), QStringLiteral("0,4"));
        QTRY_COMPARE(QApplication::focusWidget(), view->input());
        QTest::keyClick(view->input(), Qt::Key_F9);
        QTRY_VERIFY(!view->isVisible());
    }

    // The window's own entry keeps its number whole and says where fractions are read.
    void entryPointsToTheView() {
        for (const char *text : {"3,14", "0.5"}) {
            const ReadNumber read = readEntry(QString::fromUtf8(text));
            QVERIFY(!read.value);
            QCOMPARE(read.reason, QStringLiteral("Nur ganze Zahlen: Kommastellen werden nicht "
                                                 "gelesen. Brüche liest die Ansicht Brüche (F9)."));
        }
    }

    // Every row's menu has the entry, with its key; it opens the view.
    void fromTheRowMenu() {
        QMenu *menu = openRowMenu(QStringLiteral("Hex"));
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("Brüche in jeder Basis"))) {
                entry = action;
            }
        }
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F9));
        menu->close();
        entry->trigger();
        QTRY_VERIFY(window_->fractions()->isOpen());
    }

    // It would convert a task's number: a practice task closes it, and neither the key nor a
    // row menu offers it until practice ends.
    void notDuringATask() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(window_->fractions()->isOpen());
        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        TPractice *practice = window_->practice();
        QVERIFY(practice->active());
        QTRY_VERIFY(!window_->fractions()->isOpen());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QVERIFY(!window_->fractions()->isOpen());
        window_->fractions()->open();
        QVERIFY(!window_->fractions()->isOpen());
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(window_->fractions()->isOpen());
    }
};

VELMIRO_TEST_MAIN(FractionsViewTest)
#include "tfractionsview_test.moc"
