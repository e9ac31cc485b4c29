// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's events, driven by real mouse and key events on the real controls: what the four
// rows, the base caption and the digits show after each step, and how often the slider's
// change reaches the window.

#include "controls/tupdown.h"
#include "test_main.h"
#include "window/trowactions.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives the window through its real controls and checks label texts, the state and the number of
// slider changes. The fixture opens the window before each test and closes it afterwards, so a
// test starts from number 0 and base 7. A step or a key moves the slider, and its change signal
// goes with a refresh of the rows; the spies count that signal to tell a refused step from a real
// one. The rows begin with a bare 0 and take their padded form at the first change, so a bare 0 in
// Dez, Hex or Bin also proves that nothing was refreshed.
class ZaehlenEventsTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // If the check fails here, Qt Test skips the test function, so the tests themselves can use
    // the window without checking it first.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Later tests lean on these short texts: they compare against them to show that no refresh has
    // happened.
    void startShowsTheLaidOutTexts() {
        QCOMPARE(rows(), (QStringList{"0 ", "0 ", "0 ", "0 "}));
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      7"));
        QCOMPARE(digits(), QStringLiteral("0000"));
        QCOMPARE(window_->state().Zahl, 0);
        QCOMPARE(window_->state().Basis, 7);
    }

    void stepUpByOneShowsTheFullForms() {
        QSignalSpy change(track(), &TTrackBar::change);
        click("SpinButton1", UpperHalf);
        QCOMPARE(change.count(), 1);
        // The first change switches to fixed widths: 8 decimal, 6 hexadecimal and 24 binary
        // digits. The base row is not padded. The blanks at the end, two of them in the
        // hexadecimal row, belong to the expected text.
        QCOMPARE(rows(), (QStringList{"00'000'001 ", "00'00'01  ", "0000'0000'0000'0000'0000'0001 ",
                                      "1 "}));
    }

    // A refused step must not even raise a change with the same number, since that would turn the
    // short 0 texts into the padded ones.
    void stepDownAtZeroChangesNothing() {
        QSignalSpy change(track(), &TTrackBar::change);
        click("SpinButton1", LowerHalf);
        QCOMPARE(change.count(), 0);
        QCOMPARE(rows(), (QStringList{"0 ", "0 ", "0 ", "0 "}));
        QCOMPARE(window_->state().Zahl, 0);
    }

    void baseSelectorRewritesTheBaseRow() {
        track()->setPosition(255);
        auto *upDown = window_->findChild<TUpDown *>("UpDownN");
        // This spy hides the click() helper inside this test. The helper looks for a TSpinButton
        // anyway, so the steps on the TUpDown call QTest::mouseClick directly.
        QSignalSpy click(upDown, &TUpDown::click);
        QSignalSpy change(track(), &TTrackBar::change);

        QTest::mouseClick(upDown, Qt::LeftButton, {}, UpArrow);
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      8"));
        QCOMPARE(text("BaseN"), QStringLiteral("377 "));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, UpArrow);
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      9"));
        QCOMPARE(text("BaseN"), QStringLiteral("313 "));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, UpArrow); // at 9: no click, no change
        QCOMPARE(click.count(), 2);
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      9"));
        QCOMPARE(window_->state().Basis, 9);

        // From 9 only six steps lead down to 3 and the seventh is ignored, so the count goes from
        // 2 to 2 + 6 = 8.
        for (int i = 0; i < 7; ++i) {
            QTest::mouseClick(upDown, Qt::LeftButton, {}, DownArrow);
        }
        QCOMPARE(click.count(), 8);
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      3"));
        // 255 = 243 + 9 + 3, which is 100110 in base 3.
        QCOMPARE(text("BaseN"), QStringLiteral("100110 "));
        QCOMPARE(change.count(), 0); // the other rows were not refreshed
        QCOMPARE(text("Dez"), QStringLiteral("00'000'255 "));
    }

    void digitsSetTheStepWidthWithoutTouchingTheRows() {
        QSignalSpy change(track(), &TTrackBar::change);
        // One step on SpinZ counts 10 and each step on SpinE counts 1, so d becomes 10 + 5 = 15.
        // Only a later step on SpinButton2 applies d to the number.
        click("SpinZ", UpperHalf);
        for (int i = 0; i < 5; ++i) {
            click("SpinE", UpperHalf);
        }
        QCOMPARE(digits(), QStringLiteral("0015"));
        QCOMPARE(window_->state().d, 15);
        QCOMPARE(change.count(), 0);
        QCOMPARE(rows(), (QStringList{"0 ", "0 ", "0 ", "0 "}));

        click("SpinButton2", UpperHalf);
        QCOMPARE(change.count(), 1);
        QCOMPARE(text("Dez"), QStringLiteral("00'000'015 "));
        // 15 = 2 * 7 + 1, so base 7 shows 21.
        QCOMPARE(text("BaseN"), QStringLiteral("21 "));

        click("SpinButton2", LowerHalf); // 15 - 15 = 0
        QCOMPARE(text("Dez"), QStringLiteral("00'000'000 "));
        click("SpinButton2", LowerHalf); // 0 - 15 would be negative: stays, nothing raised
        QCOMPARE(change.count(), 2);
        QCOMPARE(window_->state().Zahl, 0);
    }

    void digitsStopAtZeroAndNine() {
        // Twelve steps are three more than the digit can take. It must stop at 9, neither wrapping
        // to 0 nor carrying into another digit.
        for (int i = 0; i < 12; ++i) {
            click("SpinT", UpperHalf);
        }
        click("SpinH", LowerHalf);
        QCOMPARE(digits(), QStringLiteral("9000"));
        QCOMPARE(window_->state().d, 9000);
    }

    // A step that would pass the top is refused as a whole and not cut down to the top: 16777210 +
    // 6 = 16777216 is one too many, while 16777210 + 5 = 16777215 just fits.
    void stepByDStopsShortOfTheTop() {
        track()->setPosition(16777210);
        for (int i = 0; i < 6; ++i) {
            click("SpinE", UpperHalf);
        }
        QSignalSpy change(track(), &TTrackBar::change);
        click("SpinButton2", UpperHalf); // 16777210 + 6 is out of range: stays
        QCOMPARE(change.count(), 0);
        QCOMPARE(window_->state().Zahl, 16777210);
        click("SpinE", LowerHalf);
        click("SpinButton2", UpperHalf);
        QCOMPARE(change.count(), 1);
        QCOMPARE(rows(), (QStringList{"16'777'215 ", "FF'FF'FF  ", "1111'1111'1111'1111'1111'1111 ",
                                      "262414110 "}));
    }

    void hiddenRowKeepsFollowingTheNumber() {
        auto *checkHex = window_->findChild<QCheckBox *>("CheckHex");
        // The point lies near the left edge, on the box itself. Without a position the click would
        // go to the centre of the widget, which a check box wider than its content may ignore.
        QTest::mouseClick(checkHex, Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(!checkHex->isChecked());
        QVERIFY(!label("Hex")->isVisible());
        QVERIFY(label("LHex")->isVisible());
        QVERIFY(checkHex->isVisible());

        track()->setFocus();
        // The number changes while the row is hidden. The text checked at the end can only be
        // right if hidden rows are refreshed too, because showing the row again raises no slider
        // change here.
        QTest::keyClick(track(), Qt::Key_End);
        QTest::mouseClick(checkHex, Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(label("Hex")->isVisible());
        QCOMPARE(text("Hex"), QStringLiteral("FF'FF'FF  "));
    }

    void checkBoxesToggleTheirRowByMouseAndKeyboard_data() {
        // The column names and types must match the QFETCH lines of the test function, which runs
        // once for each row below with its own init() and cleanup().
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("row");
        QTest::newRow("Dez") << "CheckDez"
                             << "Dez";
        QTest::newRow("Bin") << "CheckBin"
                             << "Bin";
        QTest::newRow("Hex") << "CheckHex"
                             << "Hex";
        QTest::newRow("BaseN") << "CheckBaseN"
                               << "BaseN";
    }

    void checkBoxesToggleTheirRowByMouseAndKeyboard() {
        QFETCH(QString, box);
        QFETCH(QString, row);
        auto *check = window_->findChild<QCheckBox *>(box);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(!label(row)->isVisible());
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(label(row)->isVisible());
        // The row that was toggled must be back, and the other three must not have been hidden
        // along the way.
        for (const char *other : {"Dez", "Bin", "Hex", "BaseN"}) {
            QVERIFY(label(other)->isVisible());
        }
    }

    void sliderKeysRefreshEveryRow() {
        track()->setFocus();
        QSignalSpy change(track(), &TTrackBar::change);
        // A page is 100, so the next single step gives 101, which is 65 in hexadecimal.
        QTest::keyClick(track(), Qt::Key_PageUp);
        QCOMPARE(text("Dez"), QStringLiteral("00'000'100 "));
        QTest::keyClick(track(), Qt::Key_Right);
        QCOMPARE(text("Hex"), QStringLiteral("00'00'65  "));
        QTest::keyClick(track(), Qt::Key_Home);
        QTest::keyClick(track(), Qt::Key_Home); // stays at 0, still a change
        // PageUp, Right and both Home keys count. Unlike a refused step on a spin button, a key
        // that leaves the slider where it is still raises a change.
        QCOMPARE(change.count(), 4);
        QCOMPARE(rows(), (QStringList{"00'000'000 ", "00'00'00  ", "0000'0000'0000'0000'0000'0000 ",
                                      "0 "}));
    }

    void resetBringsBackTheStartValues() {
        // Number, base, digits and one check box are all moved away from their start values first,
        // so that the checks after the reset can tell what it restores and what it leaves alone.
        track()->setPosition(4096);
        auto *upDown = window_->findChild<TUpDown *>("UpDownN");
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(upDown, Qt::LeftButton, {}, DownArrow);
        }
        click("SpinZ", UpperHalf);
        for (int i = 0; i < 5; ++i) {
            click("SpinE", UpperHalf);
        }
        auto *checkBin = window_->findChild<QCheckBox *>("CheckBin");
        QTest::mouseClick(checkBin, Qt::LeftButton, {}, QPoint(8, 12));
        // Four steps down took the base from 7 to 3, and 4096 in base 3 is 12121201.
        QCOMPARE(text("BaseN"), QStringLiteral("12121201 "));

        QTest::mouseClick(window_->findChild<QPushButton *>("Reset"), Qt::LeftButton);
        QCOMPARE(rows(), (QStringList{"00'000'000 ", "00'00'00  ", "0000'0000'0000'0000'0000'0000 ",
                                      "0 "}));
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      7"));
        QCOMPARE(digits(), QStringLiteral("0000"));
        QCOMPARE(window_->state().d, 0);
        // The selector holds a position of its own beside the caption. If only the caption went
        // back to 7, the step below would go on from 3 and show 4.
        QCOMPARE(upDown->position(), 7);
        QVERIFY(!checkBin->isChecked()); // check boxes and visibility stay as they were
        QVERIFY(!label("Bin")->isVisible());

        // The base selector steps on from the base the window shows.
        QTest::mouseClick(upDown, Qt::LeftButton, {}, UpArrow);
        QCOMPARE(text("LBaseN"), QStringLiteral("Basis (3..9):      8"));
    }

    // The slider is already at 0, so the reset raises no change and the rows keep their short
    // texts, unlike after a reset from another number.
    void resetAtZeroKeepsWhatTheRowsShow() {
        QSignalSpy change(track(), &TTrackBar::change);
        QTest::mouseClick(window_->findChild<QPushButton *>("Reset"), Qt::LeftButton);
        QCOMPARE(change.count(), 0);
        QCOMPARE(rows(), (QStringList{"0 ", "0 ", "0 ", "0 "}));
    }

    void holdingStepUpRepeats() {
        auto *spin = window_->findChild<TSpinButton *>("SpinButton1");
        QElapsedTimer held;
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        held.start();
        QTRY_VERIFY_WITH_TIMEOUT(window_->state().Zahl >= 5, 3000);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        const qint64 elapsed = held.elapsed();
        const int reached = window_->state().Zahl;
        // The limit grows by one for each full 100 ms after the first 400. At 800 ms, for example,
        // it is 2 + 4 + 1 = 7, so a repeat that runs too fast fails here.
        QVERIFY2(reached <= 2 + (elapsed - 400) / 100 + 1,
                 qPrintable(QStringLiteral("%1 after %2 ms").arg(reached).arg(elapsed)));
        // The number is padded to three digits behind a fixed prefix, so 7 gives 00'000'007. This
        // holds as long as the number reached stays below 1000.
        QCOMPARE(text("Dez"), QStringLiteral("00'000'%1 ").arg(reached, 3, 10, QLatin1Char('0')));
        QTest::qWait(300); // nothing more may come after the release
        QCOMPARE(window_->state().Zahl, reached);
    }

    void copyBeforeTheFirstChangeGivesZero() {
        // The label itself reads 0 with a blank after it; the copied text must come without the
        // blank.
        window_->rowActions()->copyRow(label("Bin"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
    }

    void endeClosesTheWindow() {
        QTest::mouseClick(window_->findChild<QPushButton *>("Ende"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
    }

private:
    // Sends a press and a release to the spin button with this object name. The point is relative
    // to the button and picks the half, and with it the direction of the step.
    void click(const char *spin, QPoint at) {
        QTest::mouseClick(window_->findChild<TSpinButton *>(spin), Qt::LeftButton, {}, at);
    }
};

VELMIRO_TEST_MAIN(ZaehlenEventsTest)
#include "zaehlen_events_test.moc"
