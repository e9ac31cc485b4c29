// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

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

class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        static const QPainterPath digits = digitStrokes();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(
            QPen(QColor(0x00, 0xFF, 0xFF), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(QRectF(1, 1, 30, 30)); // a two-pixel frame along the edge
        painter->setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(digits);
        painter->restore();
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
