// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window opens whole: its frame lies in the screen's available area, centred where it fits,
// with its title bar and top-left part showing where the screen is smaller; started by the
// program, it starts as large as fits the screen. The test runner
// starts this test on virtual screens of several sizes (SCREEN_SIZE, in device pixels) and at
// several scale factors.

#include "test_main.h"
#include "window/placement.h"
#include "window/zaehlen1.h"
#include "window/zoom/tcontentscale.h"

#include <QScreen>
#include <QtTest>

class PlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framePosition_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        const QSize frame(777, 600);
        QTest::newRow("centred") << QRect(0, 0, 1920, 1080) << frame << QPoint(571, 240);
        QTest::newRow("below a panel") << QRect(0, 27, 1280, 873) << frame << QPoint(251, 163);
        QTest::newRow("exactly fits") << QRect(0, 0, 777, 600) << frame << QPoint(0, 0);
        QTest::newRow("one pixel to spare") << QRect(0, 0, 778, 601) << frame << QPoint(0, 0);
        QTest::newRow("too wide and too high") << QRect(0, 0, 640, 450) << frame << QPoint(0, 0);
        QTest::newRow("too high only") << QRect(0, 0, 1024, 500) << frame << QPoint(123, 0);
        QTest::newRow("too wide only") << QRect(0, 0, 700, 800) << frame << QPoint(0, 100);
        QTest::newRow("too large, area offset")
            << QRect(100, 50, 500, 400) << frame << QPoint(100, 50);
        QTest::newRow("second screen right")
            << QRect(1920, 0, 1280, 1024) << frame << QPoint(2171, 212);
        QTest::newRow("screen left of the primary")
            << QRect(-1280, -24, 1280, 1024) << frame << QPoint(-1029, 188);
        QTest::newRow("empty area") << QRect() << frame << QPoint(0, 0);
        QTest::newRow("empty frame") << QRect(0, 0, 800, 600) << QSize(0, 0) << QPoint(400, 300);
    }

    void framePosition() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(::framePosition(available, frame), expected);
    }

    // A view beside the main window (frames, gap 8): wholly in the area, clear of the digits as
    // long as the area allows, and over as little of the main window's controls as it can. The
    // main window's frame (771 x 598 at the designed size, 1417 x 1079 at zoom 1.84) and its
    // rows' boxes as the window lays them out.
    void placeBeside_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("keepClear");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<QPoint>("expectedView");
        QTest::addColumn<QPoint>("expectedWindow");
        QTest::addColumn<bool>("clear");
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect small(0, 0, 1024, 768);
        const QSize division(391, 277);
        const QRect none;
        QTest::newRow("room on the right")
            << fullHd << QRect(100, 100, 771, 598) << QRect(317, 133, 513, 329) << none << division
            << true << QPoint(879, 100) << QPoint(100, 100) << true;
        QTest::newRow("room on the left only")
            << fullHd << QRect(1100, 100, 771, 598) << QRect(1317, 133, 513, 329) << none
            << division << true << QPoint(701, 100) << QPoint(1100, 100) << true;
        QTest::newRow("main window moves left by less")
            << QRect(0, 0, 1280, 800) << QRect(250, 100, 771, 598) << QRect(467, 133, 513, 329)
            << none << division << true << QPoint(889, 100) << QPoint(110, 100) << true;
        QTest::newRow("main window moves right by less")
            << QRect(0, 0, 1280, 800) << QRect(300, 100, 771, 598) << QRect(517, 133, 513, 329)
            << none << division << true << QPoint(0, 100) << QPoint(399, 100) << true;
        QTest::newRow("second screen, right of the primary")
            << QRect(1920, 0, 1280, 1024) << QRect(2000, 100, 771, 598)
            << QRect(2217, 133, 513, 329) << none << division << true << QPoint(2779, 100)
            << QPoint(2000, 100) << true;
        // Too wide side by side: the main window goes to the far edge, so that the view covers
        // as little of it as it can, on the captions' side.
        QTest::newRow("zoom 1.84 on full HD: the free margin, then the captions")
            << fullHd << QRect(251, 0, 1417, 1079) << QRect(870, 79, 723, 75) << none
            << QSize(690, 287) << true << QPoint(0, 0) << QPoint(503, 0) << true;
        QTest::newRow("the same with all four rows and the controls")
            << fullHd << QRect(251, 0, 1417, 1079) << QRect(655, 79, 946, 613)
            << QRect(286, 57, 1341, 980) << QSize(704, 673) << true << QPoint(0, 0)
            << QPoint(503, 0) << true;
        QTest::newRow("1024x768: the main window moves right to clear the digits")
            << small << QRect(126, 85, 771, 598) << QRect(463, 137, 393, 41) << none
            << QSize(484, 144) << true << QPoint(0, 85) << QPoint(253, 85) << true;
        // A full screen window: its grey margins are free, its captions come next.
        QTest::newRow("full screen main window: the margin, then its captions")
            << fullHd << fullHd << QRect(644, 62, 990, 635) << QRect(227, 32, 1466, 1016)
            << QSize(600, 294) << false << QPoint(0, 0) << QPoint(0, 0) << true;
        QTest::newRow("full screen, a narrow view: in the free margin on the right")
            << fullHd << fullHd << QRect(644, 62, 990, 635) << QRect(227, 32, 1466, 1016)
            << QSize(220, 294) << false << QPoint(1700, 0) << QPoint(0, 0) << true;
        // No room clear of the digits: over as little of them as the area allows.
        QTest::newRow("full screen, no room: the larger side")
            << small << QRect(0, 0, 1024, 768) << QRect(300, 50, 700, 300) << none << division
            << false << QPoint(0, 0) << QPoint(0, 0) << false;
        QTest::newRow("no keep-clear box: the whole window, equal room, right wins")
            << small << QRect(126, 85, 771, 598) << QRect() << none << QSize(484, 144) << true
            << QPoint(540, 85) << QPoint(0, 85) << false;
        QTest::newRow("view larger than the area: top-left corner in it, the window stays")
            << QRect(0, 0, 800, 600) << QRect(10, 10, 771, 598) << QRect(227, 259, 513, 41) << none
            << QSize(900, 700) << true << QPoint(0, 0) << QPoint(10, 10) << false;
        QTest::newRow("main window low: the view moves up into the area")
            << fullHd << QRect(100, 900, 771, 598) << QRect(317, 933, 513, 329) << none << division
            << true << QPoint(879, 803) << QPoint(100, 900) << true;
        QTest::newRow("below a panel")
            << QRect(0, 27, 1280, 773) << QRect(250, 0, 771, 598) << QRect(467, 33, 513, 329)
            << none << division << true << QPoint(889, 27) << QPoint(110, 0) << true;
    }

    void placeBeside() {
        QFETCH(QRect, available);
        QFETCH(QRect, window);
        QFETCH(QRect, keepClear);
        QFETCH(QRect, content);
        QFETCH(QSize, view);
        QFETCH(bool, movable);
        QFETCH(QPoint, expectedView);
        QFETCH(QPoint, expectedWindow);
        QFETCH(bool, clear);
        const BesidePlacement placed =
            ::placeBeside(available, window, keepClear, view, 8, movable, content);
        QCOMPARE(placed.view, expectedView);
        QCOMPARE(placed.window, expectedWindow);
        QCOMPARE(placed.clear, clear);
        const QRect viewFrame(placed.view, view);
        if (view.width() <= available.width() && view.height() <= available.height()) {
            QVERIFY(available.contains(viewFrame));
        } else {
            QVERIFY(available.contains(placed.view));
        }
        if (!movable) {
            QCOMPARE(placed.window, window.topLeft());
        }
        const QRect movedClear = keepClear.translated(placed.window - window.topLeft());
        QCOMPARE(!viewFrame.intersects(keepClear.isValid() ? movedClear
                                                           : QRect(placed.window, window.size())),
                 clear);
        // Clear of the digits wherever the room beside them allows a frame of this size.
        const QSize room = roomBeside(available, window, keepClear, 8, movable);
        if (view.width() <= room.width() && view.height() <= room.height()) {
            QVERIFY(clear);
        }
    }

    // The real window on the virtual screen this run was started with.
    void windowOpensWhole() {
        TZaehlen window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents(); // the steps that follow the first show

        const QScreen *screen = window.screen();
        QVERIFY(screen);
        const QString size = qEnvironmentVariable("SCREEN_SIZE");
        if (!size.isEmpty()) {
            const QSize native(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt());
            const QSizeF logical = QSizeF(native) / screen->devicePixelRatio();
            QVERIFY2(qAbs(screen->geometry().width() - logical.width()) <= 1 &&
                         qAbs(screen->geometry().height() - logical.height()) <= 1,
                     "the virtual screen is not the one the test runner set up");
        }
        const QRect available = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        QCOMPARE(window.size(), QSize(769, 573));
        const QString where = QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.x())
                                  .arg(available.y())
                                  .arg(available.width())
                                  .arg(available.height());
        // Along each axis: inside and centred where it fits, from the area's edge otherwise.
        if (frame.width() <= available.width()) {
            QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
                     qPrintable(where));
            QVERIFY2(qAbs(frame.center().x() - available.center().x()) <= 1, qPrintable(where));
        } else {
            QVERIFY2(frame.left() == available.left(), qPrintable(where));
        }
        if (frame.height() <= available.height()) {
            QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
                     qPrintable(where));
            QVERIFY2(qAbs(frame.center().y() - available.center().y()) <= 1, qPrintable(where));
        } else {
            QVERIFY2(frame.top() == available.top(), qPrintable(where));
        }
    }

    // Started by the program: where the designed size with its frame does not fit the screen's
    // available area, the window starts at the largest factor that does with the frame it gets,
    // never below the readable minimum, and stands whole on the screen. A factor asked for by
    // --zoom is limited the same way.
    void startsWholeAtTheLargestFactorThatFits_data() {
        QTest::addColumn<double>("asked"); // 0: none
        QTest::newRow("designed size") << 0.0;
        QTest::newRow("--zoom 3") << 3.0;
        QTest::newRow("--zoom 1.37") << 1.37;
        QTest::newRow("--zoom 0.5") << 0.5;
    }

    void startsWholeAtTheLargestFactorThatFits() {
        QFETCH(double, asked);
        TZaehlen window;
        window.contentScale()->startAt(asked > 0 ? std::optional<qreal>(asked) : std::nullopt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents(); // the steps that follow the first show

        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        const qreal factor = window.contentScale()->factor();
        const qreal wanted = asked > 0 ? asked : 1.0;
        const qreal fits =
            TContentScale::fittingFactor(available.size() - (frame.size() - window.size()));
        const QString where = QStringLiteral("factor %1, frame %2,%3 %4x%5 in %6x%7")
                                  .arg(factor)
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.width())
                                  .arg(available.height());
        QCOMPARE(window.size(), TContentScale::scaledSize(factor));
        QVERIFY2(factor <= wanted && factor >= TContentScale::MinFactor, qPrintable(where));
        // As large as fits with the frame it has, to a hundredth.
        QVERIFY2(factor >= std::min(wanted, std::max(TContentScale::MinFactor, fits - 0.01)),
                 qPrintable(where));
        if (factor > TContentScale::MinFactor) {
            QVERIFY2(available.contains(frame), qPrintable(where));
        } else {
            QVERIFY2(available.contains(frame.topLeft()), qPrintable(where));
        }
    }
};

VELMIRO_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
