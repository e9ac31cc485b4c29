// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin button: a click on release over the pressed half, repeat while held on it, never
// the focus; and the up-down arrows built on it, which raise click() only when they moved.

#include "controls/tspinbutton.h"
#include "controls/tupdown.h"
#include "timing.h"

#include <QSignalSpy>
#include <QtTest>

class TSpinButtonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        spin_ = new TSpinButton;
        spin_->resize(33, 49);
        spin_->show();
        QVERIFY(QTest::qWaitForWindowExposed(spin_));
    }
    void cleanup() { delete spin_; }

    void halvesSplitTheButton() {
        QCOMPARE(spin_->halfRect(TSpinButton::Half::Up), QRect(0, 0, 33, 24));
        QCOMPARE(spin_->halfRect(TSpinButton::Half::Down), QRect(0, 24, 33, 25));
        QCOMPARE(spin_->halfAt({16, 23}), TSpinButton::Half::Up);
        QCOMPARE(spin_->halfAt({16, 24}), TSpinButton::Half::Down);
        QCOMPARE(spin_->focusPolicy(), Qt::NoFocus);
    }

    void clickOnEachHalfRaisesItsSignalOnce() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        QSignalSpy down(spin_, &TSpinButton::downClick);
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        QCOMPARE(up.count(), 0); // nothing before the release
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, upPoint());
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 0);
        QTest::mouseClick(spin_, Qt::LeftButton, {}, downPoint());
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 1);
    }

    void otherButtonsAndReleaseElsewhereRaiseNothing() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        QSignalSpy down(spin_, &TSpinButton::downClick);
        QTest::mouseClick(spin_, Qt::RightButton, {}, upPoint());
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        QTest::mouseMove(spin_, downPoint());
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, downPoint()); // on the other half
        QTest::mousePress(spin_, Qt::LeftButton, {}, downPoint());
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, QPoint(200, 200)); // outside
        QCOMPARE(up.count(), 0);
        QCOMPARE(down.count(), 0);
    }

    void repeatsWhileHeldAndStopsOnRelease() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        QElapsedTimer held;
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        held.start();
        QTRY_VERIFY_WITH_TIMEOUT(up.count() >= 1, 2000); // the first repeat, after 400 ms
        QVERIFY2(held.elapsed() >= 380, qPrintable(QString::number(held.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(up.count() >= 4, 2000); // then every 100 ms
        const qint64 elapsed = held.elapsed();
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, upPoint());
        const int afterRelease = up.count();
        // At most one repeat per 100 ms after the first 400 ms, plus the click on release.
        QVERIFY2(afterRelease <= 1 + 1 + (elapsed - 400) / 100 + 1,
                 qPrintable(QStringLiteral("%1 clicks in %2 ms").arg(afterRelease).arg(elapsed)));
        // Nothing more after the release.
        QTest::qWait(300);
        QCOMPARE(up.count(), afterRelease);
    }

    void repeatPausesWhileThePointerIsOffTheHalf() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        spin_->setRepeatTiming(50, 20);
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        QTest::mouseMove(spin_, downPoint());
        QCOMPARE(spin_->sunkenHalf(), TSpinButton::Half::None);
        QTest::qWait(200); // checking that nothing happens needs the time to pass
        QCOMPARE(up.count(), 0);
        QTest::mouseMove(spin_, upPoint());
        QCOMPARE(spin_->sunkenHalf(), TSpinButton::Half::Up);
        QTRY_VERIFY(up.count() >= 2);
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, upPoint());
    }

    void hidingEndsThePressWithoutAClick() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        spin_->setRepeatTiming(50, 20);
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        spin_->hide();
        QTest::qWait(150);
        QCOMPARE(up.count(), 0);
        QCOMPARE(spin_->sunkenHalf(), TSpinButton::Half::None);
    }

    // The n-th repeat is due 400 + (n - 1) * 100 ms after the press: each repeat is timed from
    // the press, so a late timer event does not push the ones after it. The band leaves room
    // for a loaded machine; the figures go to the log.
    void repeatKeepsItsRhythmFromThePress() {
        QList<qint64> at;
        QElapsedTimer clock;
        connect(spin_, &TSpinButton::upClick, this, [&] { at << clock.elapsed(); });
        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 11, 3000);
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, QPoint(200, 200)); // off: no click
        qint64 shortest = 1000;
        qint64 longest = 0;
        for (int i = 1; i < 11; ++i) {
            shortest = std::min(shortest, at[i] - at[i - 1]);
            longest = std::max(longest, at[i] - at[i - 1]);
        }
        qInfo("first repeat after %lld ms, then intervals of %lld to %lld ms", at[0], shortest,
              longest);
        // Never early, and late only by what the event loop adds to each one: the lateness
        // of one repeat does not carry over to the next.
        for (int i = 0; i < 11; ++i) {
            const qint64 due = 400 + 100 * i;
            QVERIFY2(at[i] >= due - 2 && at[i] <= due + lateness(),
                     qPrintable(QStringLiteral("repeat %1 at %2 ms, due at %3 ms")
                                    .arg(i + 1)
                                    .arg(at[i])
                                    .arg(due)));
        }
    }

    // A release over another window, delivered by the platform, ends the hold with no click.
    void releaseOverAnotherWindowEndsTheHold() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        spin_->setRepeatTiming(50, 20);
        QWidget other;
        other.setGeometry(spin_->geometry().translated(100, 0));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        spin_->activateWindow();
        QTRY_VERIFY(spin_->isActiveWindow());
        QTest::mousePress(spin_->windowHandle(), Qt::LeftButton, {}, upPoint());
        QTRY_VERIFY(up.count() >= 2);
        QVERIFY(spin_->isHeld());
        QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!spin_->isHeld());
        const int ended = int(up.count());
        QTest::qWait(100); // checking that nothing happens needs the time to pass
        QCOMPARE(up.count(), ended);
        QCOMPARE(spin_->sunkenHalf(), TSpinButton::Half::None);
    }

    // The release may never come when the window is minimised or another window is
    // activated: the hold ends there, by mouse and by key.
    void holdEndsWhenTheWindowIsMinimisedOrDeactivated_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("mouse, minimised") << false << true;
        QTest::newRow("mouse, deactivated") << false << false;
        QTest::newRow("key, minimised") << true << true;
        QTest::newRow("key, deactivated") << true << false;
    }

    void holdEndsWhenTheWindowIsMinimisedOrDeactivated() {
        QFETCH(bool, byKey);
        QFETCH(bool, minimise);
        QSignalSpy up(spin_, &TSpinButton::upClick);
        spin_->setRepeatTiming(50, 20);
        spin_->activateWindow();
        QTRY_VERIFY(spin_->isActiveWindow());
        QWidget other;
        if (byKey) {
            spin_->pressKey(TSpinButton::Half::Up);
        } else {
            QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        }
        QTRY_VERIFY(up.count() >= 2);
        if (minimise) {
            spin_->showMinimized();
        } else {
            other.show();
            other.activateWindow();
            QTRY_VERIFY(!spin_->isActiveWindow());
        }
        QTRY_VERIFY(!spin_->isHeld());
        const int ended = int(up.count());
        QTest::qWait(100);
        QCOMPARE(up.count(), ended);
    }

    // A key holds a half as the mouse does, but clicks at once; the mouse cannot take over a
    // half that a key holds, and a key does not take over the mouse's.
    void keyHoldClicksAtOnceAndEndsOnRelease() {
        QSignalSpy up(spin_, &TSpinButton::upClick);
        QSignalSpy down(spin_, &TSpinButton::downClick);
        spin_->setRepeatTiming(50, 20);
        spin_->pressKey(TSpinButton::Half::Down);
        QCOMPARE(down.count(), 1);
        QCOMPARE(spin_->sunkenHalf(), TSpinButton::Half::Down);
        QTest::mouseClick(spin_, Qt::LeftButton, {}, upPoint()); // ignored while the key holds
        QTRY_VERIFY(down.count() >= 3);
        spin_->releaseKey();
        const int released = int(down.count());
        QTest::qWait(100);
        QCOMPARE(down.count(), released);
        QCOMPARE(up.count(), 0);

        QTest::mousePress(spin_, Qt::LeftButton, {}, upPoint());
        spin_->pressKey(TSpinButton::Half::Down); // the mouse holds: ignored
        spin_->releaseKey();                      // and this does not end the mouse's hold
        QVERIFY(spin_->isHeld());
        QTest::mouseRelease(spin_, Qt::LeftButton, {}, upPoint());
        QCOMPARE(down.count(), released);
        QVERIFY(up.count() >= 1);
    }

    void upDownMovesWithinItsRangeWithoutWrap() {
        TUpDown upDown;
        upDown.resize(33, 41);
        upDown.setRange(3, 9);
        upDown.setPosition(7);
        upDown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upDown));
        QSignalSpy click(&upDown, &TUpDown::click);
        const QPoint up(16, 10);
        const QPoint down(16, 30);

        struct Step {
            QPoint at;
            int position;
            int clicks;
        };
        const Step steps[] = {{up, 8, 1},   {up, 9, 2},   {up, 9, 2},   {down, 8, 3},
                              {down, 7, 4}, {down, 6, 5}, {down, 5, 6}, {down, 4, 7},
                              {down, 3, 8}, {down, 3, 8}, {up, 4, 9}};
        for (const Step &step : steps) {
            QTest::mouseClick(&upDown, Qt::LeftButton, {}, step.at);
            QCOMPARE(upDown.position(), step.position);
            QCOMPARE(click.count(), step.clicks);
        }
        upDown.setPosition(100); // from code: clamped, and no click
        QCOMPARE(upDown.position(), 9);
        QCOMPARE(click.count(), 9);
        QCOMPARE(upDown.focusPolicy(), Qt::NoFocus);
    }

private:
    QPoint upPoint() const { return {16, 10}; }
    QPoint downPoint() const { return {16, 36}; }

    TSpinButton *spin_ = nullptr;
};

QTEST_MAIN(TSpinButtonTest)
#include "tspinbutton_test.moc"
