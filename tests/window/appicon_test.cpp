// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon stays legible on any panel: on dark, mid-gray and light panels its black digits
// stand out from what is right around them, at every size a desktop shows; at 16 x 16 it is
// drawn for its pixel grid, without blurred half-tones.

#include "contrast.h"
#include "window/appicon.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

QImage onPanel(int size, QRgb panel) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(panel);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, appIcon().pixmap(QSize(size, size)));
    return image;
}

// Where each digit stands, in the 32 x 32 terms of the design.
const QRectF DigitBoxes[] = {{4, 3, 8, 14}, {17, 3, 12, 14}, {10, 16, 13, 14}};

QRect scaled(const QRectF &box, int size) {
    const double f = size / 32.0;
    return QRectF(box.topLeft() * f, box.size() * f).toAlignedRect();
}

constexpr QRgb Cyan = 0xFF00FFFF;

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Within each digit's box, its darkest pixel against its lightest: the digit's black
    // against its halo on a dark panel, against the panel on a light one.
    void digitsStandOut_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QRgb>("panel");
        const std::pair<const char *, QRgb> panels[] = {{"black", 0xFF000000},
                                                        {"dark", 0xFF242424},
                                                        {"gray", 0xFF808080},
                                                        {"light", 0xFFF0F0F0},
                                                        {"white", 0xFFFFFFFF}};
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            for (const auto &[name, panel] : panels) {
                QTest::newRow(qPrintable(QStringLiteral("%1 px on %2").arg(size).arg(name)))
                    << size << panel;
            }
        }
    }

    void digitsStandOut() {
        QFETCH(int, size);
        QFETCH(QRgb, panel);
        const QImage image = onPanel(size, panel);
        for (const QRectF &digit : DigitBoxes) {
            const QRect box = scaled(digit, size);
            double darkest = 1;
            double lightest = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const double l = luminance(image.pixel(x, y));
                    darkest = std::min(darkest, l);
                    lightest = std::max(lightest, l);
                }
            }
            const double ratio = (lightest + 0.05) / (darkest + 0.05);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("digit at %1,%2: %3:1")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(ratio, 0, 'f', 2)));
            QVERIFY2(darkest < 0.01, "the digit is not black");
        }
    }

    // At 16 x 16: a frame of one cyan pixel, digits of whole black pixels each surrounded by
    // black or white ones, and nothing in between: no pixel is a blend.
    void smallSizeIsDrawnForItsPixelGrid() {
        const QImage image = appIcon().pixmap(QSize(16, 16)).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        int black = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool edge = x == 0 || y == 0 || x == 15 || y == 15;
                QCOMPARE(pixel == Cyan, edge);
                QVERIFY2(qAlpha(pixel) == 0 || pixel == Cyan || pixel == 0xFF000000 ||
                             pixel == 0xFFFFFFFF,
                         qPrintable(QStringLiteral("pixel %1,%2 is %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel, 8, 16, QLatin1Char('0'))));
                if (pixel != 0xFF000000) {
                    continue;
                }
                ++black;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb next = image.pixel(x + dx, y + dy);
                        QVERIFY2(
                            next == 0xFF000000 || next == 0xFFFFFFFF,
                            qPrintable(
                                QStringLiteral("black pixel %1,%2 without halo").arg(x).arg(y)));
                    }
                }
            }
        }
        for (const QRectF &digit : DigitBoxes) {
            const QRect box = scaled(digit, 16);
            int inDigit = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    inDigit += image.pixel(x, y) == 0xFF000000 ? 1 : 0;
                }
            }
            QVERIFY2(inDigit >= 5, qPrintable(QStringLiteral("%1 black pixels").arg(inDigit)));
        }
        QVERIFY(black >= 20);
    }

    // At 32 x 32 the design shows as drawn: the cyan frame two pixels wide, a black stroke
    // where the 1's stem stands, and the field transparent away from the digits.
    void designAt32() {
        const QImage image = appIcon().pixmap(QSize(32, 32)).toImage();
        for (const QPoint frame : {QPoint(0, 16), QPoint(1, 16), QPoint(16, 0), QPoint(30, 16),
                                   QPoint(31, 16), QPoint(16, 31)}) {
            QCOMPARE(image.pixel(frame), Cyan);
        }
        QCOMPARE(image.pixel(10, 10), 0xFF000000);
        for (const QPoint field : {QPoint(4, 24), QPoint(27, 24), QPoint(15, 9), QPoint(3, 3)}) {
            QCOMPARE(qAlpha(image.pixel(field)), 0);
        }
    }
};

QTEST_MAIN(AppIconTest)
#include "appicon_test.moc"
