// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <cmath>

// A box begins at its rounded scaled edge and ends at the last whole pixel inside its scaled
// end: boxes that touch at the designed size still touch or leave a pixel between them, never
// overlap, and a text that follows a box keeps clear of it.
QRect scaledBox(const QRect &designed, qreal factor, QPoint offset) {
    const QPoint topLeft(qRound(designed.left() * factor), qRound(designed.top() * factor));
    const QPoint end(int(std::floor((designed.right() + 1) * factor + 1e-9)),
                     int(std::floor((designed.bottom() + 1) * factor + 1e-9)));
    return QRect(topLeft, end - QPoint(1, 1)).translated(offset);
}

QFont zoomedFont(QFont font, qreal factor) {
    if (std::abs(factor - 1.0) < 1e-6) {
        return font;
    }
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

void zoomMenu(QMenu *menu, qreal factor) {
    menu->setFont(zoomedFont(QApplication::font(menu), factor));
    for (QMenu *submenu : menu->findChildren<QMenu *>()) {
        submenu->setFont(zoomedFont(QApplication::font(submenu), factor));
    }
}

TIndicatorStyle::TIndicatorStyle(QObject *owner) { setParent(owner); }

void TIndicatorStyle::scale(QWidget *within, qreal factor) {
    factor_ = factor;
    const bool designed = std::abs(factor - 1.0) < 1e-6;
    for (QAbstractButton *button : within->findChildren<QAbstractButton *>()) {
        if (button->inherits("QCheckBox") || button->inherits("QRadioButton")) {
            button->setStyle(designed ? nullptr : this);
            button->updateGeometry();
        }
    }
}

int TIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return qRound(designed * factor_);
    default:
        return designed;
    }
}
