// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The ASCII table: its cells as shown and as a screen reader reads them, the mark on the
// number's low seven bits, choosing a cell by mouse and keyboard, the key that opens and closes
// it, the row menu's entry, and none of it while a practice task stands.

#include "test_main.h"

#include "engine/windows1252.h"
#include "window/ascii/tasciitable.h"
#include "window/ascii/tasciiview.h"
#include "window/practice/tpractice.h"
#include "window/trowcover.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>

class AsciiTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    TAsciiView *openByKey() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F4);
        TAsciiView *view = window_->ascii()->view();
        return view && QTest::qWaitFor([view] { return view->isVisible(); }) ? view : nullptr;
    }
    static QTableWidgetItem *cell(TAsciiView *view, int code) {
        return view->grid()->item(code / 16, code % 16);
    }
    QAction *menuEntry() {
        QMenu *menu = openRowMenu(QStringLiteral("Hex"));
        if (!menu) {
            return nullptr;
        }
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("ASCII-Tabelle"))) {
                entry = action;
            }
        }
        menu->close();
        return entry;
    }

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void cells_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("A") << 0x41 << "A\n41"
                           << "A, 65, hex 41";
        QTest::newRow("space") << 0x20 << "SP\n20"
                               << "Leerzeichen, 32, hex 20";
        QTest::newRow("LF") << 0x0A << "LF\n0A"
                            << "Steuerzeichen LF, 10, hex 0A";
        QTest::newRow("NUL") << 0x00 << "NUL\n00"
                             << "Steuerzeichen NUL, 0, hex 00";
        QTest::newRow("DEL") << 0x7F << "DEL\n7F"
                             << "Steuerzeichen DEL, 127, hex 7F";
        QTest::newRow("tilde") << 0x7E << "~\n7E"
                               << "Tilde, 126, hex 7E";
    }
    void cells() {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        TAsciiView *view = openByKey();
        QVERIFY(view);
        QCOMPARE(view->grid()->rowCount() * view->grid()->columnCount(), 128);
        QCOMPARE(cell(view, code)->text(), shown);
        QCOMPARE(cell(view, code)->data(Qt::AccessibleTextRole).toString(), spoken);
    }

    // No cell draws a control character itself; the bytes 80 .. 9F show Windows-1252 over
    // Latin-1's C1 control.
    void noControlDrawnAndTheHighBytes() {
        TAsciiView *view = openByKey();
        QVERIFY(view);
        for (int code = 0; code < 128; ++code) {
            for (QChar c : cell(view, code)->text()) {
                QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control,
                         qPrintable(QString::number(code)));
            }
        }
        QTableWidgetItem *euro = view->high()->item(0, 0);
        QCOMPARE(euro->text(), QStringLiteral("€\nPAD"));
        QCOMPARE(euro->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("80: Windows-1252 €, Latin-1 Steuerzeichen PAD"));
        QCOMPARE(view->high()->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("81: Windows-1252 nicht belegt, Latin-1 Steuerzeichen HOP"));
        // A byte Windows-1252 leaves free shows no character, where one that it gives shows
        // its own: a dash in a free byte's cell would read as byte 96, the en dash.
        for (int byte = 0x80; byte <= 0x9F; ++byte) {
            const std::int32_t given =
                engine::Windows1252CodePoint(static_cast<std::uint8_t>(byte));
            const QString shown =
                view->high()->item((byte - 0x80) / 16, byte % 16)->text().section(u'\n', 0, 0);
            QCOMPARE(shown, given ? QString(QChar(given)) : QString());
        }
    }

    // The mark and the current cell follow the number's low seven bits.
    void markFollowsTheNumber() {
        window_->startWith(0x41, std::nullopt);
        TAsciiView *view = openByKey();
        QVERIFY(view);
        QCOMPARE(view->marked(), 0x41);
        QVERIFY(cell(view, 0x41)->background().style() != Qt::NoBrush);
        track()->setPosition(0x1234 + 0x80 * 3); // low seven bits 0x34
        QCOMPARE(view->marked(), 0x34);
        QCOMPARE(cell(view, 0x41)->background().style(), Qt::NoBrush);
        QCOMPARE(view->grid()->currentRow() * 16 + view->grid()->currentColumn(), 0x34);
        QCOMPARE(view->detail()->text(), QStringLiteral("4: dezimal 52, hex 34, binär 0110100"));
    }

    // The arrows move, Enter and Space choose, a click chooses: each once, with its code.
    void choosing() {
        window_->startWith(0x41, std::nullopt);
        TAsciiView *view = openByKey();
        QVERIFY(view);
        QTRY_COMPARE(QApplication::focusWidget(), view->grid());
        QSignalSpy wanted(window_->ascii(), &TAsciiTable::numberWanted);
        QTest::keyClick(view->grid(), Qt::Key_Right);
        QTest::keyClick(view->grid(), Qt::Key_Down);
        QCOMPARE(wanted.count(), 0);
        QTest::keyClick(view->grid(), Qt::Key_Return);
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(wanted.takeFirst().at(0).toInt(), 0x52);
        QCOMPARE(window_->state().Zahl, 0x52);
        QTest::keyClick(view->grid(), Qt::Key_Left);
        QTest::keyClick(view->grid(), Qt::Key_Space);
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(wanted.takeFirst().at(0).toInt(), 0x51);
        const QRect tilde = view->grid()->visualItemRect(cell(view, 0x7E));
        QTest::mouseClick(view->grid()->viewport(), Qt::LeftButton, {}, tilde.center());
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(wanted.takeFirst().at(0).toInt(), 0x7E);
        QCOMPARE(window_->state().Zahl, 0x7E);
        QCOMPARE(view->marked(), 0x7E);
    }

    // F4 opens and closes it, Escape closes it, the focus goes back; the row menu has it.
    void keyAndMenu() {
        QWidget *focused = find("CheckHex");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        TAsciiView *view = openByKey();
        QVERIFY(view);
        QTRY_COMPARE(QApplication::focusWidget(), view->grid());
        QTest::keyClick(view->grid(), Qt::Key_F4);
        QTRY_VERIFY(!view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QVERIFY(openByKey());
        QTest::keyClick(view->grid(), Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());

        QAction *entry = menuEntry();
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F4));
        entry->trigger();
        QTRY_VERIFY(window_->ascii()->isOpen());
    }

    // A practice task closes it, and neither the key nor the row menu offers it then.
    void notDuringATask() {
        QVERIFY(openByKey());
        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        TPractice *practice = window_->practice();
        QVERIFY(practice->active());
        QTRY_VERIFY(!window_->ascii()->isOpen());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F4);
        QVERIFY(!window_->ascii()->isOpen());
        QVERIFY(!menuEntry());
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        QVERIFY(openByKey());
    }

    // A covered row closes it too: its mark would show the number.
    void notWhileARowIsCovered() {
        QVERIFY(openByKey());
        window_->rowCover()->setCovered(label(QStringLiteral("Hex")), true);
        QVERIFY(!window_->ascii()->isOpen());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F4);
        QVERIFY(!window_->ascii()->isOpen());
        window_->rowCover()->setCovered(label(QStringLiteral("Hex")), false);
        QVERIFY(openByKey());
    }
};

VELMIRO_TEST_MAIN(AsciiTest)
#include "tascii_test.moc"
