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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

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
                           "3er-Stelle: 2 plus 2 gleich 1, Übertrag 1",
                           "9er-Stelle: 0 plus 1 plus Übertrag 1 gleich 2",
                           "27er-Stelle: 1 plus 0 gleich 1", "Ergebnis: 1212 (dezimal 50)"}
            << QStringList{"Ones place: 1 plus 1 equals 2", "3s place: 2 plus 2 equals 1, carry 1",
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
            << QStringList{"Einerstelle: 0 minus 1 gleich 9, Übertrag 1"}
            << QStringList{"Ones place: 0 minus 1 equals 9, borrow 1"};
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
        QVERIFY2(announced().contains(u"1021 − 121 = 200"), qPrintable(announced()));
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), 18); // 1021₃ − 121₃ = 200₃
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

    // A text that is no number in the row's system: a message beside the field, B and the
    // board unchanged; a number in any marked form is read.
    void badSecondNumber() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("12"));
        const engine::WrittenColumns before = view->columns();
        QTest::keyClick(view->field(), Qt::Key_End);
        QTest::keyClick(view->field(), Qt::Key_9); // "129" has no 9 in base 3
        QVERIFY(view->message()->isVisible());
        QVERIFY2(view->message()->text().contains(u"9"), qPrintable(view->message()->text()));
        QCOMPARE(announced(), view->message()->text());
        QCOMPARE(view->b(), 5);
        QCOMPARE(view->columns().exact, before.exact);
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), 34 + 5); // the last B that was a number
        typeB(QStringLiteral("0x10"));
        QVERIFY(!view->message()->isVisible());
        QCOMPARE(view->b(), 16);
        // Close to the field: below it, within the view.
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

    // Closed while a row is covered, and not opened by its key then.
    void withheldWhileCovered() {
        TColumnsView *view = openByKey();
        QVERIFY(view);
        window_->rowCover()->coverNext();
        QVERIFY(!view->isVisible());
        pressInWindow(Qt::Key_F7);
        QVERIFY(!view->isVisible());
        window_->rowCover()->uncoverAll();
        pressInWindow(Qt::Key_F7);
        QVERIFY(view->isVisible());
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
