// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Sequences a user is not meant to try, kept as fixed cases: the window must neither crash nor
// show a number other than its state, and no repeat may outlive its press.

#include "test_main.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Disturbs held buttons and drags with events that do not normally arrive in the middle of them: a
// close, a delete, a reset or clicks on other controls. The test mouse calls deliver each event
// straight to the widget they name, so a second control can be clicked while the first is still
// pressed. The usual path is to press, wait until the number or a spy proves that the repeat runs,
// disturb it, release, and then compare the state with the rows.
class ZaehlenHostileTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(openWindow());
        for (TSpinButton *spin : window_->findChildren<TSpinButton *>()) {
            // The short timing lets several repeats fit into a test, and a repeat that outlives
            // its press shows up within the waits of 100 to 150 ms.
            spin->setRepeatTiming(40, 20);
        }
    }
    void cleanup() { closeWindow(); }

    void closingWhileAStepButtonIsHeld() {
        TSpinButton *spin = spinButton("SpinButton1");
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        // One press alone gives one step, so a number of 2 proves that the repeat is running
        // before the window is closed.
        QTRY_VERIFY(window_->state().Zahl >= 2);
        QTest::mouseClick(window_->findChild<QPushButton *>("Ende"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
        const int atClose = window_->state().Zahl;
        QTest::qWait(150); // no repeat may follow the close
        QCOMPARE(window_->state().Zahl, atClose);
        // The release reaches a button whose window is already hidden. It must not add a step
        // either.
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        QCOMPARE(window_->state().Zahl, atClose);
        expectRowsShowTheState();
    }

    void destroyingWhileAStepButtonIsHeld() {
        // QPointer turns null when its object is destroyed, so the check below proves that the
        // button went away together with the window, with its press never released.
        QPointer<TSpinButton> spin = spinButton("SpinButton2");
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        delete window_;
        window_ = nullptr;
        QVERIFY(spin.isNull());
        QTest::qWait(100); // a timer left behind would fire into freed memory here
        // cleanup() still runs after this test and works on window_, so a new window takes the
        // place of the deleted one.
        window_ = new TZaehlen;
    }

    void resetWhileARepeatRuns() {
        TSpinButton *spin = spinButton("SpinButton1");
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        QTRY_VERIFY(window_->state().Zahl >= 3);
        QTest::mouseClick(window_->findChild<QPushButton *>("Reset"), Qt::LeftButton);
        expectRowsShowTheState();
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        // The button is still held when the reset comes, so the repeat may have counted up again
        // from 0. The test therefore takes the number at the release as its reference and does not
        // expect 0.
        const int released = window_->state().Zahl;
        expectRowsShowTheState();
        QTest::qWait(100);
        QCOMPARE(window_->state().Zahl, released);
    }

    void pressingTheOtherHalfWithoutReleasing() {
        TSpinButton *spin = spinButton("SpinButton1");
        QSignalSpy up(spin, &TSpinButton::upClick);
        QSignalSpy down(spin, &TSpinButton::downClick);
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        QTest::mousePress(spin, Qt::LeftButton, {}, LowerHalf); // ignored: one press at a time
        QTest::mouseClick(spin, Qt::RightButton, {}, LowerHalf);
        QTest::mouseMove(spin, LowerHalf);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, LowerHalf);
        QCOMPARE(down.count(), 0);
        // The number starts at 0 and each upClick adds 1, so both must agree however many repeats
        // came through. The cast keeps both sides of the comparison int.
        QCOMPARE(window_->state().Zahl, int(up.count()));
        expectRowsShowTheState();
    }

    void holdingPlusOnePastTheTop() {
        TTrackBar *track = window_->findChild<TTrackBar *>("TrackZahl");
        track->setPosition(16777210);
        // The spy is created after setPosition(), so that only changes caused by the held button
        // are counted.
        QSignalSpy change(track, &TTrackBar::change);
        TSpinButton *spin = spinButton("SpinButton1");
        QSignalSpy clicks(spin, &TSpinButton::upClick);
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        QTRY_VERIFY(clicks.count() >= 8); // three more than it takes to reach the top
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        // The button goes on raising upClick at the top, but only 16777215 - 16777210 = 5 of the
        // eight or more clicks can move the number.
        QCOMPARE(window_->state().Zahl, engine::MaxZahl);
        QCOMPARE(change.count(), 5); // 11, 12, 13, 14, 15: nothing at the top
        expectRowsShowTheState();
    }

    void holdingMinusDWithDLargerThanTheNumber() {
        window_->findChild<TTrackBar *>("TrackZahl")->setPosition(10);
        QTest::mouseClick(spinButton("SpinZ"), Qt::LeftButton, {}, UpperHalf);
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(spinButton("SpinE"), Qt::LeftButton, {}, UpperHalf);
        }
        QCOMPARE(window_->state().d, 15);
        QSignalSpy change(window_->findChild<TTrackBar *>("TrackZahl"), &TTrackBar::change);
        TSpinButton *spin = spinButton("SpinButton2");
        QSignalSpy clicks(spin, &TSpinButton::downClick);
        QTest::mousePress(spin, Qt::LeftButton, {}, LowerHalf);
        // Waiting for three clicks makes sure that repeated steps are refused as well as the
        // first. Each would give 10 - 15 = -5, and the number must stay at 10 and not drop to 0.
        QTRY_VERIFY(clicks.count() >= 3);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, LowerHalf);
        QCOMPARE(window_->state().Zahl, 10);
        QCOMPARE(change.count(), 0);
        QCOMPARE(label("Dez")->text(), QStringLiteral("00'000'010 "));
    }

    void checkBoxesOffAndOnDuringADrag() {
        TTrackBar *track = window_->findChild<TTrackBar *>("TrackZahl");
        // At number 0 the thumb sits at the left end of the slider, so the press has to land there
        // to start a drag.
        const QPoint thumb(5, 12);
        QTest::mousePress(track, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(track, QPoint(200, 12));
        const QStringList boxes = {"CheckDez", "CheckBin", "CheckHex", "CheckBaseN"};
        for (const QString &name : boxes) {
            QTest::mouseClick(window_->findChild<QCheckBox *>(name), Qt::LeftButton, {},
                              QPoint(8, 12));
        }
        // This move comes while all four rows are switched off; the next one comes after they are
        // back on.
        QTest::mouseMove(track, QPoint(400, 12));
        for (const QString &name : boxes) {
            QTest::mouseClick(window_->findChild<QCheckBox *>(name), Qt::LeftButton, {},
                              QPoint(8, 12));
        }
        QTest::mouseMove(track, QPoint(300, 12));
        QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(300, 12));
        QCOMPARE(window_->state().Zahl, track->position());
        // If the drag had never taken hold, the state and the slider would both be 0 and the
        // comparison above would pass without proving anything.
        QVERIFY(window_->state().Zahl > 0);
        for (const char *row : {"Dez", "Bin", "Hex", "BaseN"}) {
            QVERIFY(label(row)->isVisible());
        }
        expectRowsShowTheState();
    }
};

// The moc include after this line has to stay, because the class with Q_OBJECT is defined in a
// .cpp file and not in a header.
VELMIRO_TEST_MAIN(ZaehlenHostileTest)
#include "zaehlen_hostile_test.moc"
