// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider's change signal: from code only when the position really moves; on every move by
// the user, also when the position ends where it was.

#include "controls/ttrackbar.h"

#include <QSignalSpy>
#include <QtTest>

// Drives a fresh, exposed TTrackBar through setPosition(), key clicks, wheel events and mouse
// events, and checks the resulting position together with the number of change signals a
// QSignalSpy has counted. QtTest runs init() before and cleanup() after each test function, and
// around each data row of the key test, so a test starts with a new slider and no position carries
// over.
class TTrackBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        track_ = new TTrackBar;
        track_->setRange(0, 16777215);
        track_->setPageStep(100);
        track_->setSingleStep(1);
        // The mouse tests use fixed pixels that rely on this width: x = 356 is about the middle of
        // 713.
        track_->resize(713, 25);
        track_->show();
        QVERIFY(QTest::qWaitForWindowExposed(track_));
    }
    void cleanup() { delete track_; }

    void setFromCodeClampsAndRaisesOnlyOnAMove() {
        QSignalSpy change(track_, &TTrackBar::change);
        struct Step {
            int set;
            int position;
            int changes;
        };
        // The steps run in order on one slider and the changes add up: the first -5 moves 1 to 0
        // and makes the count 2, the second is clamped to 0 again and leaves it at 2.
        const Step steps[] = {{0, 0, 0},
                              {1, 1, 1},
                              {1, 1, 1},
                              {-5, 0, 2},
                              {-5, 0, 2},
                              {16777215, 16777215, 3},
                              {1 << 30, 16777215, 3},
                              {16777214, 16777214, 4}};
        for (const Step &step : steps) {
            track_->setPosition(step.set);
            QCOMPARE(track_->position(), step.position);
            QCOMPARE(change.count(), step.changes);
        }
    }

    void keysRaiseAChangeEvenWhenThePositionStays_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right") << 10 << int(Qt::Key_Right) << 11;
        QTest::newRow("Left") << 10 << int(Qt::Key_Left) << 9;
        // Rows whose start equals the expected position show that a key raises the signal without
        // a move.
        QTest::newRow("Left at 0") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("PageUp") << 10 << int(Qt::Key_PageUp) << 110;
        QTest::newRow("PageDown") << 150 << int(Qt::Key_PageDown) << 50;
        QTest::newRow("PageDown near 0") << 50 << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Home") << 500 << int(Qt::Key_Home) << 0;
        QTest::newRow("Home at 0") << 0 << int(Qt::Key_Home) << 0;
        QTest::newRow("End") << 0 << int(Qt::Key_End) << 16777215;
        QTest::newRow("End at the top") << 16777215 << int(Qt::Key_End) << 16777215;
        QTest::newRow("Right at the top") << 16777215 << int(Qt::Key_Right) << 16777215;
    }

    void keysRaiseAChangeEvenWhenThePositionStays() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        track_->setPosition(start);
        track_->setFocus();
        // Created after setPosition(), so that the move to the start value is not counted.
        QSignalSpy change(track_, &TTrackBar::change);
        QTest::keyClick(track_, Qt::Key(key));
        QCOMPARE(track_->position(), position);
        QCOMPARE(change.count(), 1);
    }

    void wheelRaisesAChangeEvenAtTheEnd() {
        QSignalSpy change(track_, &TTrackBar::change);
        QWheelEvent towardsZero(QPointF(100, 12), track_->mapToGlobal(QPointF(100, 12)), {},
                                QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                false);
        // sendEvent() delivers before it returns, so the checks can follow without waiting.
        QApplication::sendEvent(track_, &towardsZero);
        QCOMPARE(track_->position(), 0);
        QCOMPARE(change.count(), 1);
        QWheelEvent up(QPointF(100, 12), track_->mapToGlobal(QPointF(100, 12)), {}, QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(track_, &up);
        QVERIFY(track_->position() > 0);
        QCOMPARE(change.count(), 2);
    }

    void clickInTheChannelStepsByAPage() {
        QSignalSpy change(track_, &TTrackBar::change);
        // Far right of the thumb at 0: the position goes up by one page to 100, not to the place
        // clicked, which would be around 14 million.
        QTest::mouseClick(track_, Qt::LeftButton, {}, QPoint(600, 12));
        QCOMPARE(track_->position(), 100);
        QCOMPARE(change.count(), 1);
    }

    void dragMovesAndRaisesOnEveryMove() {
        QSignalSpy change(track_, &TTrackBar::change);
        const QPoint thumb(5, 12); // the thumb at position 0
        QTest::mousePress(track_, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(track_, QPoint(356, 12));
        const int middle = track_->position();
        // Half the range is about 8388607; the band leaves room for the thumb's width and pixel
        // rounding.
        QVERIFY2(middle > 8000000 && middle < 8800000, qPrintable(QString::number(middle)));
        QTest::mouseMove(track_, thumb);
        QTest::mouseRelease(track_, Qt::LeftButton, {}, thumb);
        QCOMPARE(track_->position(), 0);
        // One signal for each of the two mouse moves; the press and the release add none.
        QCOMPARE(change.count(), 2);
    }

private:
    TTrackBar *track_ = nullptr;
};

QTEST_MAIN(TTrackBarTest)
#include "ttrackbar_test.moc"
