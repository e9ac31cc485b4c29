// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// At a device pixel ratio above 1 (QT_SCALE_FACTOR, set by the test runner) the arrows and the
// icon are drawn at the screen's resolution: a whole-number ratio gives exact black pixels,
// never a blurred small bitmap.

#include "controls/tspinbutton.h"
#include "test_main.h"
#include "window/appicon.h"
#include "window/zaehlen1.h"

#include <QtTest>

class HiDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        window_ = new TZaehlen;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        ratio_ = window_->devicePixelRatioF();
        const double expected = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QCOMPARE(ratio_, expected);
    }
    void cleanupTestCase() { delete window_; }

    void layoutKeepsItsLogicalPlaces() {
        QCOMPARE(window_->size(), QSize(769, 573));
        QCOMPARE(window_->findChild<QWidget *>("Bin")->geometry(), QRect(216, 224, 513, 41));
        QCOMPARE(window_->findChild<QWidget *>("SpinButton1")->geometry(), QRect(80, 432, 33, 49));
    }

    void arrowsAreExactAtWholeRatios() {
        if (ratio_ != std::floor(ratio_)) {
            QSKIP("a fractional ratio has no whole device pixels to check");
        }
        auto *spin = window_->findChild<TSpinButton *>("SpinButton1");
        const QImage image = spin->grab().toImage();
        QCOMPARE(image.size(), spin->size() * ratio_);
        // Inside the upper half, the triangle's pixels are pure black and nothing else is.
        const QRect half = spin->halfRect(TSpinButton::Half::Up);
        const QRect device(half.topLeft() * ratio_, half.size() * ratio_);
        const QColor face = spin->palette().color(QPalette::Button);
        int black = 0;
        for (int y = device.top() + 2 * int(ratio_); y < device.bottom() - 2 * int(ratio_); ++y) {
            for (int x = device.left() + 2 * int(ratio_); x < device.right() - 2 * int(ratio_);
                 ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == Qt::black) {
                    ++black;
                } else {
                    QCOMPARE(pixel, face);
                }
            }
        }
        // Rows of 1, 3, 5 and 7 pixels, each pixel ratio x ratio device pixels.
        QCOMPARE(black, int((1 + 3 + 5 + 7) * ratio_ * ratio_));
    }

    void iconIsDrawnAtTheDeviceResolution() {
        const QPixmap pixmap = appIcon().pixmap(QSize(32, 32), ratio_);
        QCOMPARE(pixmap.size(), QSize(32, 32) * ratio_);
        // The frame is two logical pixels of cyan along every edge.
        const QImage image = pixmap.toImage();
        const int frame = int(2 * ratio_);
        QCOMPARE(image.pixelColor(frame - 1, image.height() / 2), QColor(0, 255, 255));
        QVERIFY(image.pixelColor(frame + 1, image.height() / 2) != QColor(0, 255, 255));
    }

private:
    TZaehlen *window_ = nullptr;
    double ratio_ = 1;
};

VELMIRO_TEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
