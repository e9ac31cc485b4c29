// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Written arithmetic in the window: made on first use, opened and worked by keys alone, with
// the window's number as A and B typed in the chosen row's system; the columns a screen reader
// reads, from the units to the left, in the run's language; a text that is no number changes
// nothing and says why; the result goes into the window through the slider, and only where it
// is one of its numbers; the view follows the number and the base, takes the zoom, closes with
// Escape and while a row is covered, and covers none of the rows' digits.

#include "controls/tannouncer.h"
#include "controls/tupdown.h"
#include "test_main.h"
#include "window/columns/columntexts.h"
#include "window/columns/tcolumnboard.h"
#include "window/columns/tcolumns.h"
#include "window/columns/tcolumnsview.h"
#include "window/language.h"
#include "window/trowcover.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>

using engine::WrittenOp;

namespace {

bool english() { return programLanguage() == Language::English; }

// The row chooser's places: the window's rows from the top.
enum Row { BaseNRow = 0, HexRow = 1, BinRow = 2, DecRow = 3 };

} // namespace

class ColumnsViewTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void nothingMadeBeforeFirstUse() {
        QVERIFY(!window_->columns()->view());
        QVERIFY(window_->findChildren<TColumnsView *>().isEmpty());
        pressInWindow(Qt::Key_F7);
        QVERIFY(window_->columns()->view());
    }

    // What a screen reader reads, line by line from the units, and the board's result, in the
    // run's language.
    void columnsRightToLeft_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("1021₃ + 121₃")
            << 34 << 3 << int{BaseNRow} << int(WrittenOp::Add) << QStringLiteral("121")
            << QStringList{"Einerstelle: 1 plus 1 gleich 2",
                           "3er-Stelle: 2 plus 2 gleich 4, das ist 11 zur Basis 3: schreibe 1, "
                           "Übertrag 1",
                           "9er-Stelle: 0 plus 1 plus Übertrag 1 gleich 2",
                           "27er-Stelle: 1 plus 0 gleich 1", "Ergebnis: 1212 (dezimal 50)"}
            << QStringList{"Ones place: 1 plus 1 equals 2",
                           "3s place: 2 plus 2 equals 4, which is 11 in base 3: write 1, carry 1",
                           "9s place: 0 plus 1 plus carry 1 equals 2",
                           "27s place: 1 plus 0 equals 1", "Result: 1212 (decimal 50)"};
        QTest::newRow("binary 1010 − 0111 by the complement")
            << 10 << 7 << int{BinRow} << int(WrittenOp::ComplementSubtract)
            << QStringLiteral("0111")
            << QStringList{"Zweierkomplement von 0000'0111 in 8 Bit:",
                           "invertiert 1111'1000, plus 1 gleich 1111'1001",
                           "Einerstelle: 0 plus 1 gleich 1"}
            << QStringList{"Two's complement of 0000'0111 in 8 bits:",
                           "inverted 1111'1000, plus 1 equals 1111'1001",
                           "Ones place: 0 plus 1 equals 1"};
        QTest::newRow("0 − 1 below zero")
            << 0 << 7 << int{DecRow} << int(WrittenOp::Subtract) << QStringLiteral("1")
            << QStringList{"Einerstelle: 10 minus 1 gleich 9 (1 geborgt)"}
            << QStringList{"Ones place: 10 minus 1 equals 9 (1 borrowed)"};
        QTest::newRow("7 + 5 and 3 − 6 in hexadecimal")
            << 0x73 << 7 << int{HexRow} << int(WrittenOp::Subtract) << QStringLiteral("16")
            << QStringList{"Einerstelle: 13 minus 6 gleich D (1 geborgt)",
                           "16er-Stelle: 7 minus 1 minus Übertrag 1 gleich 5"}
            << QStringList{"Ones place: 13 minus 6 equals D (1 borrowed)",
                           "16s place: 7 minus 1 minus borrow 1 equals 5"};
        QTest::newRow("decimal carry")
            << 7 << 7 << int{DecRow} << int(WrittenOp::Add) << QStringLiteral("5")
            << QStringList{"Einerstelle: 7 plus 5 gleich 12: schreibe 2, Übertrag 1"}
            << QStringList{"Ones place: 7 plus 5 equals 12: write 2, carry 1"};
        QTest::newRow("AND in 24 bits, B in hexadecimal")
            << 0xF0F0F0 << 7 << int{HexRow} << int(WrittenOp::And) << QStringLiteral("0FF00F")
            << QStringList{"Einerstelle: 0 UND 1 gleich 0"}
            << QStringList{"Ones place: 0 AND 1 equals 0"};
    }
    void columnsRightToLeft() {
        QFETCH(int, a);
        QFETCH(int, basis);
        QFETCH(int, row);
        QFETCH(int, op);
        QFETCH(QString, b);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        setBasis(basis);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(row);
        view->setOperation(static_cast<WrittenOp>(op));
        typeB(b);
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        const QStringList expected = ::english() ? english : german;
        QVERIFY2(lines.size() >= expected.size(), qPrintable(lines.join(u'|')));
        // The first lines are the first columns; a list of five ends with the outcome.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const qsizetype at = expected.size() == 5 && i == 4 ? lines.size() - 1 : i;
            QCOMPARE(lines[at], expected[i]);
        }
    }

    // What a screen reader hears of a whole task: each number spelled as its row spells it,
    // decimal whole and any other base digit by digit, never a base-3 "200" as two hundred.
    void spokenSummaries_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("german");
        QTest::newRow("base 3") << 34 << 16 << int(WrittenOp::Subtract) << 3
                                << QStringLiteral("1 0 2 1 minus 1 2 1 gleich 2 0 0");
        QTest::newRow("hexadecimal") << 0xF0 << 0x10 << int(WrittenOp::Add) << 16
                                     << QStringLiteral("F 0 plus 1 0 gleich 1 0 0");
        QTest::newRow("decimal") << 1000 << 1 << int(WrittenOp::Subtract) << 10
                                 << QStringLiteral("1000 minus 1 gleich 999");
        QTest::newRow("AND") << 12 << 10 << int(WrittenOp::And) << 2
                             << QStringLiteral("1 1 0 0 UND 1 0 1 0 gleich 1 0 0 0");
        QTest::newRow("shift") << 3 << 2 << int(WrittenOp::ShiftLeft) << 2
                               << QStringLiteral("1 1 um 2 nach links verschoben gleich 1 1 0 0");
        QTest::newRow("overflow")
            << engine::MaxZahl << 1 << int(WrittenOp::Add) << 10
            << QStringLiteral("16777215 plus 1 gleich Überlauf: 16'777'216 ist größer als "
                              "16'777'215");
    }
    void spokenSummaries() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, op);
        QFETCH(int, base);
        QFETCH(QString, german);
        if (::english()) {
            QSKIP("the German words are the ones compared");
        }
        QCOMPARE(ColumnTexts::spokenSummary(
                     engine::WriteColumns(a, b, WrittenOp(op), std::uint8_t(base))),
                 german);
    }

    // Every column's sentence, for many columns in every base, states a true equation: read
    // back, its numbers add up (or subtract) to what it says, the digit written and the carry
    // are the column's, and the carried sum or borrowed top digit is written in the base.
    void columnWordsAreTrue() {
        const bool en = ::english();
        // X plus|minus Y [plus|minus carry C] equals Z, then what is written and carried.
        const QString digits = QStringLiteral("[0-9A-F]+");
        const QRegularExpression sentence(
            QStringLiteral("^(%1) (plus|minus) (%1)(?: (?:plus|minus) %2 (%1))? %3 (%1)"
                           "(?:%4|%5|%6)?$")
                .arg(digits, en ? QStringLiteral("(?:carry|borrow)") : QStringLiteral("Übertrag"),
                     en ? QStringLiteral("equals") : QStringLiteral("gleich"),
                     en ? QStringLiteral(", which is (%1) in base (\\d+): write (%1), carry (%1)")
                              .arg(digits)
                        : QStringLiteral(
                              ", das ist (%1) zur Basis (\\d+): schreibe (%1), Übertrag (%1)")
                              .arg(digits),
                     en ? QStringLiteral(": write (%1), carry (%1)").arg(digits)
                        : QStringLiteral(": schreibe (%1), Übertrag (%1)").arg(digits),
                     en ? QStringLiteral(" \\((%1) borrowed\\)").arg(digits)
                        : QStringLiteral(" \\((%1) geborgt\\)").arg(digits)));
        QVERIFY(sentence.isValid());
        QRandomGenerator random(20270103);
        int carried = 0;
        int borrowed = 0;
        for (int base = 2; base <= 16; ++base) {
            for (const WrittenOp op :
                 {WrittenOp::Add, WrittenOp::Subtract, WrittenOp::ComplementSubtract}) {
                if (op == WrittenOp::ComplementSubtract && base != 2) {
                    continue;
                }
                for (int n = 0; n < 60; ++n) {
                    const int a = random.bounded(engine::MaxZahl + 1) >> random.bounded(24);
                    const int b = random.bounded(engine::MaxZahl + 1) >> random.bounded(24);
                    const engine::WrittenColumns w =
                        engine::WriteColumns(a, b, op, std::uint8_t(base));
                    for (int i = 0; i < w.count; ++i) {
                        const engine::WrittenColumn &c = w.columns[std::size_t(i)];
                        const QString line = ColumnTexts::spokenColumn(w, i);
                        const QString place = ColumnTexts::placeName(w, i) + QStringLiteral(": ");
                        QVERIFY2(line.startsWith(place), qPrintable(line));
                        if (!c.hasA && !c.hasB) {
                            continue; // a carry alone: "Übertrag 1 gleich 1"
                        }
                        const QRegularExpressionMatch m = sentence.match(line.mid(place.size()));
                        QVERIFY2(m.hasMatch(), qPrintable(line));
                        const auto in = [base](const QString &t) {
                            bool ok = false;
                            const int v = t.toInt(&ok, base);
                            return ok ? v : -1;
                        };
                        const bool add = op != WrittenOp::Subtract;
                        QCOMPARE(m.captured(2),
                                 add ? QStringLiteral("plus") : QStringLiteral("minus"));
                        const int x = in(m.captured(1));
                        const int y = in(m.captured(3));
                        const int carryIn = m.captured(4).isEmpty() ? 0 : in(m.captured(4));
                        QCOMPARE(y, int(c.b));
                        QCOMPARE(carryIn, int(c.carryIn));
                        // The digit written and the carry going out.
                        const QString written = !m.captured(8).isEmpty()    ? m.captured(8)
                                                : !m.captured(10).isEmpty() ? m.captured(10)
                                                                            : m.captured(5);
                        const QString out = !m.captured(9).isEmpty()    ? m.captured(9)
                                            : !m.captured(11).isEmpty() ? m.captured(11)
                                                                        : m.captured(12);
                        QCOMPARE(in(written), int(c.digit));
                        QCOMPARE(out.isEmpty() ? 0 : in(out), int(c.carryOut));
                        if (add) {
                            QCOMPARE(x, int(c.a));
                            const int sum = x + y + carryIn;
                            if (c.carryOut != 0) {
                                ++carried;
                                // The sum in decimal, then in the base: carry, digit.
                                QCOMPARE(m.captured(5).toInt(), sum);
                                const QString inBase = base == 10 ? m.captured(5) : m.captured(6);
                                if (base != 10) {
                                    QCOMPARE(m.captured(7).toInt(), base);
                                }
                                QCOMPARE(in(inBase), sum);
                                QCOMPARE(inBase, out + written);
                            } else {
                                QCOMPARE(in(m.captured(5)), sum);
                                QVERIFY(sum < base);
                            }
                        } else {
                            // The top digit, with the borrowed one before it in the base.
                            QCOMPARE(x, int(c.a) + base * int(c.carryOut));
                            borrowed += c.carryOut;
                            QCOMPARE(in(m.captured(5)), x - y - carryIn);
                        }
                    }
                }
            }
        }
        QVERIFY(carried > 100 && borrowed > 100);
    }

    // Only keys: open, type B, choose the operation, adopt, close; the focus comes back.
    void keyboardOnly() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QCOMPARE(QApplication::focusWidget(), view->field());
        QTest::keyClick(view->field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view->field(), QStringLiteral("121"));
        QCOMPARE(view->b(), 16);
        QCOMPARE(view->operation(), WrittenOp::Add);
        pressInView(Qt::Key_F8);
        QCOMPARE(view->operation(), WrittenOp::Subtract);
        // Heard with the digits spelled as the base row spells them, not as decimal numbers.
        QVERIFY2(announced().contains(english() ? u"1 0 2 1 minus 1 2 1 equals 2 0 0"
                                                : u"1 0 2 1 minus 1 2 1 gleich 2 0 0"),
                 qPrintable(announced()));
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), 18); // 1021₃ − 121₃ = 200₃
        QCOMPARE(announced(), english() ? QStringLiteral("Adopted: 2 0 0")
                                        : QStringLiteral("Übernommen: 2 0 0"));
        QCOMPARE(text("BaseN").trimmed(), QStringLiteral("200"));
        QCOMPARE(view->columns().a, 18); // A follows the adopted number
        pressInView(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QTRY_VERIFY(window_->isActiveWindow());
        // The key that opened it closes it from inside, too.
        QVERIFY(openByKey());
        pressInView(Qt::Key_F7);
        QVERIFY(!view->isVisible());
    }

    // B typed is heard once the typing rests, as what B is with the result: not after every
    // key. A refusal is heard at once, and not again when the typing rests.
    void typedBIsHeardOnceTypingRests() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QSignalSpy heard(view, &TColumnsView::announced);
        QTest::keyClick(view->field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view->field(), QStringLiteral("121"));
        QVERIFY(view->typing().isActive());
        QCOMPARE(heard.count(), 0);
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.last().at(0).toString(), ColumnTexts::spokenSummary(view->columns()));
        QCOMPARE(announced(), english() ? QStringLiteral("1 0 2 1 plus 1 2 1 equals 1 2 1 2")
                                        : QStringLiteral("1 0 2 1 plus 1 2 1 gleich 1 2 1 2"));
        // The field's description, read with it, spells the numbers too.
        QCOMPARE(view->field()->accessibleDescription(), announced());

        QTest::keyClick(view->field(), Qt::Key_5); // no digit of base 3
        QCOMPARE(heard.count(), 2);
        QCOMPARE(heard.last().at(0).toString(), view->refusal());
        QTRY_VERIFY(!view->typing().isActive());
        QCOMPARE(heard.count(), 2);

        // Adopted before the typing rests: what came of it is the last word.
        QTest::keyClick(view->field(), Qt::Key_Backspace);
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!view->typing().isActive());
        QCOMPARE(heard.count(), 3);
        QVERIFY2(announced().startsWith(english() ? u"Adopted" : u"Übernommen"),
                 qPrintable(announced()));
    }

    // The column words are read from the units: Tab into them finds the caret in the first
    // line, wherever writing them left it.
    void columnWordsReadFromTheUnits() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("121"));
        QTRY_VERIFY(!view->textPending());
        QVERIFY(view->spoken()->blockCount() > 2);
        while (QApplication::focusWidget() != view->spoken()) {
            QWidget *before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != before);
        }
        QCOMPARE(view->spoken()->textCursor().position(), 0);
        QCOMPARE(view->spoken()->textCursor().block().text(),
                 ColumnTexts::spokenLines(view->columns()).front());
    }

    // Adopted by the button; a result out of range is not adopted, and says why.
    void adoptOnlyNumbersOfTheWindow() {
        track()->setPosition(engine::MaxZahl);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(HexRow);
        typeB(QStringLiteral("1"));
        QCOMPARE(view->columns().outcome, engine::WrittenOutcome::Overflow);
        QVERIFY(!view->adoptButton()->isEnabled());
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), engine::MaxZahl);
        QVERIFY2(announced().contains(english() ? u"Overflow" : u"Überlauf"),
                 qPrintable(announced()));

        view->setOperation(WrittenOp::Subtract);
        typeB(QStringLiteral("FF'FF'FE"));
        QVERIFY(view->adoptButton()->isEnabled());
        QTest::mouseClick(view->adoptButton(), Qt::LeftButton);
        QCOMPARE(track()->position(), 1);
        QCOMPARE(text("Hex").trimmed(), QStringLiteral("00'00'01"));
    }

    // A text that is no number in the row's system: a message beside the field, and until B
    // is a number again no result anywhere: the board shows A and the operator alone, the
    // words and the board's name say why, Übernehmen is disabled, and Strg+Return adopts
    // nothing and says why, seen and heard. A number again brings all back. B starts as 121₃.
    void refusedSecondNumber_data() {
        QTest::addColumn<QString>("typed"); // "⌫3": three backspaces at the end
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("deleted whole") << QString() << QStringLiteral("Bitte eine Zahl eingeben.")
                                       << QStringLiteral("Please enter a number.");
        QTest::newRow("deleted digit by digit")
            << QStringLiteral("⌫3") << QStringLiteral("Bitte eine Zahl eingeben.")
            << QStringLiteral("Please enter a number.");
        QTest::newRow("no digit of base 3")
            << QStringLiteral("125") << QStringLiteral("„5“ ist keine Ziffer zur Basis 3.")
            << QStringLiteral("“5” is not a digit in base 3.");
        QTest::newRow("too large") << QStringLiteral("100000000000000000") // 3¹⁷
                                   << QStringLiteral("Zu groß") << QStringLiteral("Too large");
    }
    void refusedSecondNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, german);
        QFETCH(QString, english);
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("121"));
        QCOMPARE(view->b(), 16);
        QSignalSpy adopted(view, &TColumnsView::adopted);

        if (typed == u"⌫3") {
            QTest::keyClick(view->field(), Qt::Key_End);
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(view->field(), Qt::Key_Backspace);
            }
        } else {
            typeB(typed);
        }
        const QString reason = view->refusal();
        const QString expected = ::english() ? english : german;
        QVERIFY2(!reason.isEmpty() && reason.startsWith(expected), qPrintable(reason));
        QVERIFY(view->message()->isVisible());
        QCOMPARE(view->message()->text(), reason);
        QCOMPARE(announced(), reason);
        QVERIFY(view->board()->withoutB());
        QVERIFY(!view->adoptButton()->isEnabled());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(), reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name),
                 reason);
        pressInView(Qt::Key_F8); // another operation has no result either
        QVERIFY2(announced().endsWith(reason), qPrintable(announced()));
        QVERIFY(!view->adoptButton()->isEnabled());
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(view->adoptButton(), Qt::LeftButton);
        QCOMPARE(adopted.count(), 0);
        QCOMPARE(track()->position(), 34);
        const QString notAdopted =
            (::english() ? QStringLiteral("Not adopted: ") : QStringLiteral("Nicht übernommen: ")) +
            reason;
        QCOMPARE(announced(), notAdopted);
        QVERIFY(view->message()->isVisible());
        QCOMPARE(view->message()->text(), notAdopted);

        // A number again: the result is back, and adopted once.
        view->setOperation(WrittenOp::Add);
        typeB(QStringLiteral("2"));
        QCOMPARE(view->refusal(), QString());
        QVERIFY(!view->message()->isVisible());
        QVERIFY(!view->board()->withoutB());
        QVERIFY(view->adoptButton()->isEnabled());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(),
                 ColumnTexts::spokenLines(view->columns()).join(u'\n'));
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(adopted.count(), 1);
        QCOMPARE(adopted.at(0).at(0).toInt(), 36);
        QCOMPARE(track()->position(), 36);
    }

    // Another row writes the refused B's last number in its system: the field holds a number
    // again, and the result is back.
    void anotherRowEndsARefusal() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("12"));
        typeB(QStringLiteral("129"));
        QVERIFY(!view->refusal().isEmpty());
        view->setRow(DecRow);
        QCOMPARE(view->field()->text(), QStringLiteral("5"));
        QCOMPARE(view->refusal(), QString());
        QVERIFY(!view->board()->withoutB());
        QVERIFY(view->adoptButton()->isEnabled());
        QCOMPARE(view->columns().exact, 39);
    }

    // A number in any marked form is read; the message stands close to the field.
    void markedSecondNumber() {
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("0x10"));
        QVERIFY(!view->message()->isVisible());
        QCOMPARE(view->b(), 16);
        typeB(QStringLiteral(""));
        QVERIFY(view->message()->isVisible());
        QVERIFY(view->message()->geometry().top() >= view->field()->geometry().bottom());
        QVERIFY(view->message()->geometry().top() - view->field()->geometry().bottom() < 40);
    }

    // A follows the slider; the base-N row's base reads B anew; another row writes B anew.
    void followsNumberAndBase() {
        setBasis(3);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("12"));
        QCOMPARE(view->b(), 5);
        track()->setPosition(100);
        QCOMPARE(view->columns().a, 100);
        QCOMPARE(view->columns().exact, 105);
        setBasis(5);
        QCOMPARE(view->b(), 7); // 12 read in base 5
        QVERIFY(view->rowChooser()->currentText().contains(u"5"));
        view->setRow(BinRow);
        QCOMPARE(view->field()->text(), QStringLiteral("111"));
        QCOMPARE(view->b(), 7);
        // The words follow line by line through longer and shorter texts, and end up as a text
        // written whole would be.
        for (const auto &[row, op] :
             {std::pair{BinRow, WrittenOp::Xor}, std::pair{BaseNRow, WrittenOp::Add},
              std::pair{HexRow, WrittenOp::ComplementSubtract},
              std::pair{DecRow, WrittenOp::Subtract}}) {
            view->setRow(row);
            view->setOperation(op);
            track()->setPosition(track()->position() * 7 + 3);
            QTRY_VERIFY(!view->textPending());
            QCOMPARE(view->spoken()->toPlainText(),
                     ColumnTexts::spokenLines(view->columns()).join(u'\n'));
        }
    }

    // Closed while a row is covered, and not opened by its key then; the closed view, still in
    // the accessibility tree, keeps no word or name that tells the number.
    void withheldWhileCovered() {
        track()->setPosition(213);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        QTRY_VERIFY(!view->textPending());
        QVERIFY(view->spoken()->toPlainText().endsWith(u"214 (dezimal 214)") ||
                view->spoken()->toPlainText().endsWith(u"214 (decimal 214)"));
        QVERIFY(view->board()->accessibleName().contains(u"213"));
        window_->rowCover()->coverNext();
        QVERIFY(!view->isVisible());
        QCOMPARE(view->spoken()->toPlainText(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name),
                 QString());
        QCOMPARE(view->field()->accessibleDescription(), QString());
        pressInWindow(Qt::Key_F7);
        QVERIFY(!view->isVisible());
        window_->rowCover()->uncoverAll();
        pressInWindow(Qt::Key_F7);
        QVERIFY(view->isVisible());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(),
                 ColumnTexts::spokenLines(view->columns()).join(u'\n'));
    }

    // The zoom: the board's digits and the view's texts grow with it, and shrink back with it.
    // A view opened after the zoom changed takes it too, as far as it stands clear of the digits
    // on this screen.
    void takesTheZoom() {
        window_->columns()->setScale(2.0);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QVERIFY(view->contentScale() <= 2.0 && view->contentScale() >= TSideView::SmallestScale);
        QCOMPARE(view->field()->font().pixelSize(),
                 qRound(view->contentScale() * TColumnsView::FontPixels));
        view->setRow(BinRow);
        QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        // Closed, the view takes the zoom whole, and gives it back whole.
        window_->columns()->setScale(1.0);
        QTRY_VERIFY(!view->textPending());
        const QSize designedList = view->operations()->minimumSizeHint();
        const QSize designedView = view->sizeHint();
        window_->columns()->setScale(2.0);
        const QSize large = view->board()->sizeHint();
        QCOMPARE(view->field()->font().pixelSize(), 2 * TColumnsView::FontPixels);
        QVERIFY(view->operations()->minimumSizeHint().width() > designedList.width() * 17 / 10);
        window_->columns()->setScale(1.0);
        const QSize small = view->board()->sizeHint();
        QVERIFY2(large.width() > small.width() * 17 / 10,
                 qPrintable(QString::number(large.width())));
        QVERIFY(large.height() > small.height() * 17 / 10);
        QCOMPARE(view->field()->font().pixelSize(), TColumnsView::FontPixels);
        QCOMPARE(view->operations()->minimumSizeHint(), designedList);
        QCOMPARE(view->sizeHint(), designedView);
    }

    // Beside the main window: none of the rows' digits under the view.
    void coversNoDigits() {
        const QRect screen = window_->screen()->availableGeometry();
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        view->setOperation(WrittenOp::Xor);
        if (view->frameGeometry().width() + window_->frameGeometry().width() > screen.width()) {
            QSKIP("the screen has no room beside the window");
        }
        for (const char *row : {"Dez", "Hex", "Bin", "BaseN"}) {
            const QRect digits(label(QString::fromLatin1(row))->mapToGlobal(QPoint(0, 0)),
                               label(QString::fromLatin1(row))->size());
            QVERIFY2(!view->frameGeometry().intersects(digits), qPrintable(row));
        }
    }

private:
    void pressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    void pressInView(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == window_->columns()->view());
        QTest::keyClick(focus, key, modifiers);
    }
    TColumnsView *openByKey() {
        pressInWindow(Qt::Key_F7);
        TColumnsView *view = window_->columns()->view();
        return view && QTest::qWaitFor([view] { return view->isActiveWindow(); }) ? view : nullptr;
    }
    void typeB(const QString &b) {
        TColumnsView *view = window_->columns()->view();
        view->field()->selectAll();
        if (b.isEmpty()) {
            QTest::keyClick(view->field(), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(view->field(), b);
        }
    }
    void setBasis(int basis) {
        auto *arrows = find<TUpDown>(QStringLiteral("UpDownN"));
        arrows->setPosition(basis);
        emit arrows->click(); // as a click on the arrows: the window and its features follow
    }
    QString announced() const {
        auto *announcer = window_->findChild<TAnnouncer *>(QStringLiteral("Ansage"));
        return announcer ? announcer->announced() : QString();
    }
};

VELMIRO_TEST_MAIN(ColumnsViewTest)
#include "tcolumnsview_test.moc"
