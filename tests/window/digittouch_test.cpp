// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Touched digits on the real window: a click on each bit, the wheel on each place of each row,
// the digit cursor by keys and what a screen reader hears of it, the marks of the digits that
// changed, the tooltip of a bit. The points clicked come from the font's advances here, not
// from the label's own arithmetic.

#include "controls/tupdown.h"
#include "test_main.h"
#include "window/touch/tdigittouch.h"
#include "window/trowcover.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

const QStringList RowNames = {"BaseN", "Hex", "Bin", "Dez"};

// The index of the character that shows place k (0 = ones), counted from the right past the
// group marks and the blanks; -1 beyond the text's digits.
int indexOfPlace(const QString &text, int k) {
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text[i] != u' ' && text[i] != u'\'' && k-- == 0) {
            return i;
        }
    }
    return -1;
}

int placeCount(const QString &text) {
    return int(text.count(QRegularExpression(QStringLiteral("[0-9A-F]"))));
}

// The middle of a character of a right-aligned row, from the font's advances.
QPoint middleOf(const TLabel *row, int index) {
    const QFontMetricsF metrics(row->font());
    const QString text = row->text();
    const qreal start = row->contentsRect().right() + 1 - metrics.horizontalAdvance(text);
    const qreal left = start + metrics.horizontalAdvance(text.left(index));
    const qreal right = start + metrics.horizontalAdvance(text.left(index + 1));
    return QPointF((left + right) / 2, metrics.height() / 2).toPoint();
}

// z with the digit of place k in base b one up or down alone, or z where that cannot be.
int steppedPlace(int z, int base, int k, bool up) {
    qint64 power = 1;
    for (int i = 0; i < k; ++i) {
        power *= base;
    }
    const qint64 digit = z / power % base;
    if (up ? digit == base - 1 || z + power > engine::MaxZahl : digit == 0) {
        return z;
    }
    return int(up ? z + power : z - power);
}

void wheel(TLabel *row, QPoint at, int notches) {
    QWheelEvent event(at, row->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(row, &event);
}

} // namespace

class DigitTouchTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void clickOnEachBitSwitchesIt_data() {
        QTest::addColumn<int>("zahl");
        QTest::newRow("0") << 0;
        QTest::newRow("#A5A5A5") << 0xA5A5A5;
        QTest::newRow("16'777'215") << engine::MaxZahl;
    }
    void clickOnEachBitSwitchesIt() {
        QFETCH(int, zahl);
        track()->setPosition(zahl);
        TLabel *bin = label("Bin");
        QSignalSpy changes(track(), &TTrackBar::change);
        for (int k = 0; k < 24; ++k) {
            const int before = window_->state().Zahl;
            const QPoint at = middleOf(bin, indexOfPlace(bin->text(), k));
            QTest::mouseClick(bin, Qt::LeftButton, {}, at);
            QCOMPARE(window_->state().Zahl, before ^ (1 << k));
            QCOMPARE(changes.count(), k + 1);
            expectRowsShowTheState();
        }
        QCOMPARE(window_->state().Zahl, zahl ^ engine::MaxZahl);
    }

    // Between the digits, on the blank and in the other rows a click changes nothing; nor does
    // a press on one bit released on another, or the right button.
    void clickElsewhereChangesNothing() {
        track()->setPosition(5);
        QSignalSpy changes(track(), &TTrackBar::change);
        TLabel *bin = label("Bin");
        const QString shown = bin->text();
        QTest::mouseClick(bin, Qt::LeftButton, {}, middleOf(bin, int(shown.indexOf(u'\''))));
        QTest::mouseClick(bin, Qt::LeftButton, {}, middleOf(bin, int(shown.size()) - 1));
        QTest::mouseClick(bin, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(bin, Qt::LeftButton, {}, middleOf(bin, indexOfPlace(shown, 0)));
        QTest::mouseRelease(bin, Qt::LeftButton, {}, middleOf(bin, indexOfPlace(shown, 1)));
        for (const QString row : {"Dez", "Hex", "BaseN"}) {
            QTest::mouseClick(label(row), Qt::LeftButton, {},
                              middleOf(label(row), indexOfPlace(text(row), 0)));
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(window_->state().Zahl, 5);
    }

    // A covered row has no digits to touch: a click, the wheel, the cursor and the tooltip tell
    // nothing and change nothing, and a cursor in a row leaves it when the row is covered.
    // While practice holds the number, no row moves it.
    void coveredRowsAndAHeldNumberAreNotTouched() {
        track()->setPosition(0xA5);
        TLabel *bin = label("Bin");
        const QPoint bit0 = middleOf(bin, indexOfPlace(bin->text(), 0));
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier); // BaseN
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier); // Hex
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier); // Bin
        QCOMPARE(window_->digitTouch()->cursorRow(), bin);
        window_->rowCover()->setCovered(bin, true);
        QCOMPARE(window_->digitTouch()->cursorRow(), nullptr);

        QSignalSpy changes(track(), &TTrackBar::change);
        QTest::mouseClick(bin, Qt::LeftButton, {}, bit0);
        wheel(bin, bit0, 1);
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(window_->digitTouch()->cursorRow(), label("Hex")); // the covered row is passed
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(window_->digitTouch()->cursorRow(), label("Dez"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(bin->markedGlyphs(), quint64{0});

        window_->rowCover()->setCovered(bin, false);
        QTest::mouseClick(bin, Qt::LeftButton, {}, bit0); // uncovered, it switches again
        QCOMPARE(window_->state().Zahl, 0xA4);

        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window_->digitTouch()->cursorRow());
        QTest::keyClick(window_->windowHandle(), Qt::Key_U); // practice: the number is held
        QCOMPARE(window_->digitTouch()->cursorRow(), nullptr);
        const int held = window_->state().Zahl;
        for (const QString &row : RowNames) {
            TLabel *target = label(row);
            if (target->isVisible() && !target->isCovered()) {
                const QPoint at = middleOf(target, indexOfPlace(target->text(), 0));
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
                wheel(target, at, 1);
            }
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_Up);
        QCOMPARE(window_->state().Zahl, held);
    }

    void wheelStepsOnePlaceAlone_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("zahl");
        for (const QString &row : RowNames) {
            for (const int zahl : {0x5A5A5A, 0, engine::MaxZahl, 2428308}) {
                QTest::addRow("%s at %d", qPrintable(row), zahl) << row << zahl;
            }
        }
    }
    void wheelStepsOnePlaceAlone() {
        QFETCH(QString, row);
        QFETCH(int, zahl);
        window_->startWith(zahl, 3); // base 3: the most places
        const int base = row == u"Hex" ? 16 : row == u"Bin" ? 2 : row == u"Dez" ? 10 : 3;
        TLabel *target = label(row);
        const int places = placeCount(target->text());
        QVERIFY(places >= 1);
        for (int k = 0; k < places; ++k) {
            for (const int notches : {1, -1, -1, 1}) {
                if (k >= placeCount(target->text())) {
                    break; // the base-N row's leading digit stepped down to 0 is gone
                }
                const int before = window_->state().Zahl;
                wheel(target, middleOf(target, indexOfPlace(target->text(), k)), notches);
                QCOMPARE(window_->state().Zahl, steppedPlace(before, base, k, notches > 0));
                expectRowsShowTheState();
            }
        }
    }

    // A fine wheel's parts of a notch add up: eight eighths of a notch step once.
    void wheelPartsAddUp() {
        TLabel *dez = label("Dez");
        track()->setPosition(500);
        const QPoint hundreds = middleOf(dez, indexOfPlace(dez->text(), 2));
        for (int i = 0; i < 7; ++i) {
            QWheelEvent event(hundreds, dez->mapToGlobal(hundreds), {}, QPoint(0, 15), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(dez, &event);
        }
        QCOMPARE(window_->state().Zahl, 500);
        QWheelEvent last(hundreds, dez->mapToGlobal(hundreds), {}, QPoint(0, 15), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dez, &last);
        QCOMPARE(window_->state().Zahl, 600);
    }

    // The cursor goes from row to row with Strg+D and away after the last; the arrows, Space
    // and Escape are its own only while it is there; the focus never moves.
    void cursorByKeys() {
        QWidget *slider = track();
        slider->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), slider);
        TDigitTouch *touch = window_->digitTouch();
        QWindow *handle = window_->windowHandle();
        track()->setPosition(6);

        for (const QString &row : RowNames) {
            QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE(touch->cursorRow(), label(row));
            QCOMPARE(touch->cursorPlace(), 0);
            QCOMPARE(label(row)->cursorGlyph(), indexOfPlace(text(row), 0));
        }
        QTest::keyClick(handle, Qt::Key_Left); // in the decimal row: to the tens
        QTest::keyClick(handle, Qt::Key_Up);
        QCOMPARE(window_->state().Zahl, 16);
        QCOMPARE(label("Dez")->cursorText(), QStringLiteral("Zehnerstelle von Dezimalzahl: 1"));
        QTest::keyClick(handle, Qt::Key_Right);
        QTest::keyClick(handle, Qt::Key_Right); // stays on the ones
        QCOMPARE(touch->cursorPlace(), 0);
        QTest::keyClick(handle, Qt::Key_Up, Qt::NoModifier);
        QTest::keyClick(handle, Qt::Key_Up, Qt::NoModifier);
        QTest::keyClick(handle, Qt::Key_Up, Qt::NoModifier);
        QTest::keyClick(handle, Qt::Key_Up, Qt::NoModifier);
        QCOMPARE(window_->state().Zahl, 19);    // the ones stop at 9
        QTest::keyClick(handle, Qt::Key_Space); // no bits here
        QCOMPARE(window_->state().Zahl, 19);
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier); // after the last row: away
        QCOMPARE(touch->cursorRow(), nullptr);
        QCOMPARE(label("Dez")->cursorGlyph(), -1);
        QTest::keyClick(handle, Qt::Key_Right); // the slider's again
        QCOMPARE(window_->state().Zahl, 20);

        // Into the binary row: a hidden row is passed over.
        QTest::mouseClick(find<QCheckBox>("CheckHex"), Qt::LeftButton, {}, QPoint(8, 12));
        slider->setFocus();
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(touch->cursorRow(), label("Bin"));
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(handle, Qt::Key_Left);
        }
        QCOMPARE(touch->cursorPlace(), 23); // the leftmost bit
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(window_->state().Zahl, 20 + (1 << 23));
        QCOMPARE(label("Bin")->cursorText(), QStringLiteral("Bit 23 von Binärzahl: 1"));
        QTest::keyClick(handle, Qt::Key_Up); // a bit stops at 1
        QCOMPARE(window_->state().Zahl, 20 + (1 << 23));
        QTest::keyClick(handle, Qt::Key_Down);
        QCOMPARE(window_->state().Zahl, 20);
        QTest::keyClick(handle, Qt::Key_Escape);
        QCOMPARE(touch->cursorRow(), nullptr);
        QCOMPARE(QApplication::focusWidget(), slider);

        // Hiding the row takes the cursor away.
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(touch->cursorRow(), label("BaseN"));
        QTest::mouseClick(find<QCheckBox>("CheckBaseN"), Qt::LeftButton, {}, QPoint(8, 12));
        QCOMPARE(touch->cursorRow(), nullptr);
    }

    // At the start the rows show the laid-out "0 ": the cursor brings out every place.
    void cursorAtTheStartHasEveryPlace() {
        QCOMPARE(text("Bin"), QStringLiteral("0 "));
        QWindow *handle = window_->windowHandle();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        }
        QCOMPARE(text("Bin"), QStringLiteral("0000'0000'0000'0000'0000'0000 "));
        QCOMPARE(text("Dez"), QStringLiteral("00'000'000 "));
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(handle, Qt::Key_Left);
        }
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(window_->state().Zahl, 32);
        // 32 is "44" in base 7, "20" in hexadecimal, one bit, and "32": the marks of 0 to 32.
        const QList<int> marks = {2, 1, 1, 2};
        for (int i = 0; i < RowNames.size(); ++i) {
            QCOMPARE(qPopulationCount(label(RowNames[i])->markedGlyphs()), marks[i]);
        }
    }

    // The base-N row gains and loses places: the cursor keeps its place while it can.
    void cursorInTheBaseRowFollowsItsLength() {
        window_->startWith(48, 7); // "66"
        TDigitTouch *touch = window_->digitTouch();
        QWindow *handle = window_->windowHandle();
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(handle, Qt::Key_Left);
        QCOMPARE(touch->cursorPlace(), 1);
        QTest::keyClick(handle, Qt::Key_Left); // no third place yet
        QCOMPARE(touch->cursorPlace(), 1);
        QCOMPARE(label("BaseN")->cursorText(),
                 QStringLiteral("7er-Stelle von Zahl zur Basis 7: 6"));
        QTest::keyClick(handle, Qt::Key_Plus); // "100"
        QCOMPARE(label("BaseN")->cursorGlyph(), 1);
        QCOMPARE(label("BaseN")->cursorText(),
                 QStringLiteral("7er-Stelle von Zahl zur Basis 7: 0"));
        track()->setPosition(3); // "3": one place left
        QCOMPARE(touch->cursorPlace(), 0);
        QCOMPARE(label("BaseN")->cursorGlyph(), 0);
        QTest::keyClick(handle, Qt::Key_Escape);
    }

    // What a screen reader sees: the digit as the row's one focused child while the cursor is
    // there, named by its place, row and digit. (The events that tell it so need a platform
    // with a screen reader's bridge: the AT-SPI test hears them.)
    void cursorIsTheRowsFocusedChild() {
        track()->setFocus();
        track()->setPosition(0x80);
        QWindow *handle = window_->windowHandle();
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(handle, Qt::Key_D, Qt::ControlModifier);
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(handle, Qt::Key_Left);
        }
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(label("Bin"));
        QCOMPARE(row->childCount(), 1);
        QAccessibleInterface *digit = row->child(0);
        QVERIFY(digit);
        QCOMPARE(digit->text(QAccessible::Name), QStringLiteral("Bit 7 von Binärzahl: 1"));
        QVERIFY(digit->state().focused);
        QCOMPARE(digit->parent(), row);
        QCOMPARE(row->indexOfChild(digit), 0);
        QVERIFY(row->rect().contains(digit->rect()));
        QCOMPARE(row->childAt(digit->rect().center().x(), digit->rect().center().y()), digit);
        QTest::keyClick(handle, Qt::Key_Space);
        QCOMPARE(digit->text(QAccessible::Name), QStringLiteral("Bit 7 von Binärzahl: 0"));
        QTest::keyClick(handle, Qt::Key_Escape);
        QCOMPARE(row->childCount(), 0);
        QCOMPARE(row->child(0), nullptr);
    }

    void spokenPlaces_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("decimal hundreds") << "Dez" << 2 << "Hunderterstelle von Dezimalzahl: 2";
        QTest::newRow("decimal ten millions")
            << "Dez" << 7 << "Zehnmillionenstelle von Dezimalzahl: 0";
        QTest::newRow("bit 7") << "Bin" << 7 << "Bit 7 von Binärzahl: 1";
        QTest::newRow("hex ones") << "Hex" << 0 << "Einerstelle von Hexadezimalzahl: 5";
        QTest::newRow("hex 16s") << "Hex" << 1 << "16er-Stelle von Hexadezimalzahl: D";
        QTest::newRow("base 8, 64s") << "BaseN" << 2 << "64er-Stelle von Zahl zur Basis 8: 3";
    }
    void spokenPlaces() {
        QFETCH(QString, row);
        QFETCH(int, place);
        QFETCH(QString, spoken);
        window_->startWith(213, 8);
        QCOMPARE(window_->digitTouch()->spokenPlace(label(row), place), spoken);
    }

    // The seven focusable controls, in their order; the rows take no focus, with the cursor in
    // one of them or not.
    void focusOrderStays() {
        const QStringList order = {"CheckDez",   "CheckBin", "CheckHex", "TrackZahl",
                                   "CheckBaseN", "Reset",    "Ende"};
        QTest::keyClick(window_->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        find(order.first())->setFocus();
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        for (const QString &row : RowNames) {
            QCOMPARE(label(row)->focusPolicy(), Qt::NoFocus);
        }
    }

    // 0111 + 1 = 1000: the four binary digits are marked, and one digit of each other row
    // (base 7: "10" to "11"); the next change marks only its own digits, and the row
    // menu's setting turns the marks off.
    void marksShowTheCarry() {
        for (const QString &row : RowNames) {
            QCOMPARE(label(row)->markedGlyphs(), 0u); // the window at rest
        }
        track()->setPosition(6);
        track()->setPosition(7);
        QTest::mouseClick(spinButton("SpinButton1"), Qt::LeftButton, {}, UpperHalf);
        QCOMPARE(window_->state().Zahl, 8);
        const auto places = [this](const QString &row, int count) {
            quint64 indices = 0;
            for (int k = 0; k < count; ++k) {
                indices |= quint64{1} << indexOfPlace(text(row), k);
            }
            return indices;
        };
        QCOMPARE(label("Bin")->markedGlyphs(), places("Bin", 4));
        QCOMPARE(label("Dez")->markedGlyphs(), places("Dez", 1));
        QCOMPARE(label("Hex")->markedGlyphs(), places("Hex", 1));
        QCOMPARE(label("BaseN")->markedGlyphs(), places("BaseN", 1));

        // The marks are drawn: the row looks different from the same text without them.
        TLabel *bin = label("Bin");
        const QImage marked = bin->grab().toImage();
        bin->setMarkedGlyphs(0);
        QVERIFY(bin->grab().toImage() != marked);
        bin->setMarkedGlyphs(places("Bin", 4));

        QTest::mouseClick(spinButton("SpinButton1"), Qt::LeftButton, {}, UpperHalf);
        QCOMPARE(label("Bin")->markedGlyphs(), places("Bin", 1));
        // A base change is no change of the number: the base row shows no marks.
        QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, UpArrow);
        QCOMPARE(label("BaseN")->markedGlyphs(), 0u);
        QCOMPARE(label("Bin")->markedGlyphs(), places("Bin", 1));

        QMenu *menu = openRowMenu("Dez");
        QVERIFY(menu);
        QAction *setting = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Änderungen markieren") {
                setting = action;
            }
        }
        QVERIFY(setting);
        QVERIFY(setting->isCheckable() && setting->isChecked());
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("Rechenweg"));
        setting->trigger();
        menu->close();
        QVERIFY(!window_->digitTouch()->marksShown());
        for (const QString &row : RowNames) {
            QCOMPARE(label(row)->markedGlyphs(), 0u);
        }
        QTest::mouseClick(spinButton("SpinButton1"), Qt::LeftButton, {}, UpperHalf);
        QCOMPARE(label("Bin")->markedGlyphs(), 0u);
    }

    // The pointer over a bit frames it and its tooltip names it; off the digits, nothing.
    void hoverAndTooltipOfABit() {
        TLabel *bin = label("Bin");
        track()->setPosition(0x80);
        const int seven = indexOfPlace(bin->text(), 7);
        const auto moveTo = [bin](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, bin->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bin, &move);
        };
        moveTo(middleOf(bin, seven));
        QCOMPARE(bin->hoveredGlyph(), seven);
        const QPoint at = middleOf(bin, seven);
        QHelpEvent help(QEvent::ToolTip, at, bin->mapToGlobal(at));
        QApplication::sendEvent(bin, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(u"Bit 7: 128"), qPrintable(QToolTip::text()));
        QToolTip::hideText();
        moveTo(middleOf(bin, int(bin->text().indexOf(u'\''))));
        QCOMPARE(bin->hoveredGlyph(), -1);
        moveTo(middleOf(bin, seven));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bin, &leave);
        QCOMPARE(bin->hoveredGlyph(), -1);
    }

    // A covered row's number shows in no other row's tooltip either: over any digit of any row,
    // the bit's line included, no tooltip comes while a row is covered; uncovered, it comes.
    void coveredNumberShowsInNoTooltip_data() {
        QTest::addColumn<QString>("covered");
        for (const QString &row : RowNames) {
            QTest::newRow(qPrintable(row)) << row;
        }
    }
    void coveredNumberShowsInNoTooltip() {
        QFETCH(QString, covered);
        track()->setPosition(213);
        window_->rowCover()->setCovered(label(covered), true);
        const auto tipOver = [](TLabel *row) {
            QToolTip::hideText();
            const QPoint at = middleOf(row, indexOfPlace(row->text(), 0));
            QHelpEvent help(QEvent::ToolTip, at, row->mapToGlobal(at));
            QApplication::sendEvent(row, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        for (const QString &name : RowNames) {
            if (name != covered) {
                QVERIFY2(tipOver(label(name)).isEmpty(), qPrintable(name));
            }
        }
        window_->rowCover()->uncoverAll();
        QVERIFY(tipOver(label("Bin")).contains(u"= 213"));
        QToolTip::hideText();
    }
};

VELMIRO_TEST_MAIN(DigitTouchTest)
#include "digittouch_test.moc"
