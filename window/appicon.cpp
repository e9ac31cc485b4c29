#include "appicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);

        painter->setPen(QPen(QColor(0x00, 0xFF, 0xFF), 2, Qt::SolidLine, Qt::SquareCap,
                             Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(1, 1, 30, 30));

        QFont digits("Liberation Sans");
        digits.setPixelSize(14);
        digits.setBold(true);
        painter->setFont(digits);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(3, 2, 12, 14), Qt::AlignCenter, "1");
        painter->drawText(QRectF(17, 2, 12, 14), Qt::AlignCenter, "3");
        painter->drawText(QRectF(10, 15, 12, 14), Qt::AlignCenter, "2");
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon appIcon() { return QIcon(new AppIconEngine); }
