// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin button: a click on release over the pressed half, repeat while held on it, never
// the focus; and the up-down arrows built on it, which raise click() only when they moved.

#include "tspinbutton.h"
#include "tupdown.h"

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
