// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appicon.h"

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

constexpr QRgb Cyan = 0xFF00FFFF;
constexpr QRgb Halo = 0xFFFFFFFF;
constexpr QRgb Ink = 0xFF000000;

// How long after the first paint the window gets its icon.
constexpr int IconDelayMs = 100;

// Below this many device pixels the strokes would blur: the pixel grid takes over.
constexpr int SmallestDrawnSize = 20;

// The digits are drawn as strokes on a 32 x 32 grid: sharp at any size, and no font to load.
QPainterPath digitStrokes() {
    QPainterPath path;
    // 1, upper left
    path.moveTo(6.5, 7.5);
    path.lineTo(10, 5);
    path.lineTo(10, 15);
    // 3, upper right
    path.moveTo(19, 6.5);
    path.cubicTo(20, 4.5, 26, 4.3, 26, 7.5);
    path.cubicTo(26, 9.5, 24, 10, 22, 10);
    path.cubicTo(24.5, 10, 26.5, 10.8, 26.5, 12.8);
    path.cubicTo(26.5, 16.3, 20, 16.3, 18.8, 13.8);
    // 2, below between them
    path.moveTo(12, 20.5);
    path.cubicTo(12.5, 17.5, 20, 17.3, 20, 20.8);
    path.cubicTo(20, 23.5, 13, 25.5, 12, 28);
    path.lineTo(20.5, 28);
    return path;
}

// The same design on a 16 x 16 grid: '#' a black pixel of a digit, anything else transparent.
// The frame and the white halo around every black pixel are added when it is drawn.
constexpr std::array<const char *, 16> SmallDigits = {
    "................", //
    "................", //
    "....#....###....", //
    "...##.......#...", //
    "....#.....##....", //
    "....#.......#...", //
    "....#....###....", //
    "................", //
    "................", //
    "......##........", //
    ".....#..#.......", //
    ".......#........", //
    "......#.........", //
    ".....####.......", //
    "................", //
    "................", //
};

bool inked(int x, int y) {
    return x >= 0 && y >= 0 && x < 16 && y < 16 && SmallDigits[y][x] == '#';
}

// One pixel of the 16 x 16 grid: frame, digit, halo or transparent.
QRgb smallPixel(int x, int y) {
    if (x == 0 || y == 0 || x == 15 || y == 15) {
        return Cyan;
    }
    if (inked(x, y)) {
        return Ink;
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (inked(x + dx, y + dy)) {
                return Halo;
            }
        }
    }
    return 0;
}

void paintSmall(QPainter *painter, const QRect &rect) {
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (const QRgb colour = smallPixel(x, y); qAlpha(colour) != 0) {
                painter->fillRect(QRect(x, y, 1, 1), QColor::fromRgba(colour));
            }
        }
    }
    painter->restore();
}

void paintStrokes(QPainter *painter, const QRect &rect) {
    static const QPainterPath digits = digitStrokes();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 32.0, rect.height() / 32.0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor::fromRgba(Halo), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(digits);
    painter->setPen(QPen(QColor::fromRgba(Ink), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(digits);
    painter->setPen(QPen(QColor::fromRgba(Cyan), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(1, 1, 30, 30)); // a two-pixel frame along the edge
    painter->restore();
}

// Watches a window for its first paint and sets the icon right after it.
class IconOnceDrawn : public QObject {
public:
    explicit IconOnceDrawn(QWidget *window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // The paint event comes before the frame is drawn, and the X server shows it only
            // once it gets its turn: on a single core that turn would wait for the icon.
            QTimer::singleShot(IconDelayMs, window_,
                               [window = window_] { window->setWindowIcon(appIcon()); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
};

class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        // The size in the device's pixels, which is what blurs or stays sharp.
        const qreal devicePixels = rect.width() * painter->deviceTransform().m11();
        if (devicePixels < SmallestDrawnSize) {
            paintSmall(painter, rect);
        } else {
            paintStrokes(painter, rect);
        }
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The sizes a window system is offered; any other size is drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine *clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon appIcon() { return QIcon(new AppIconEngine); }

void setIconOnceDrawn(QWidget *window) { new IconOnceDrawn(window); }
