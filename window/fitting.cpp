// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fitting.h"

#include <QWidget>

#include <algorithm>

int widestTextWidth(const QFontMetrics &metrics, const zaehlen::TextShape &shape) {
    char widestDigit = shape.digits.empty() ? '0' : shape.digits.front();
    for (const char digit : shape.digits) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) >
            metrics.horizontalAdvance(QLatin1Char(widestDigit))) {
            widestDigit = digit;
        }
    }
    // Measured as one string: glyph positions in a line are not the sum of rounded advances.
    QString widest =
        QString::fromLatin1(shape.pattern.data(), static_cast<qsizetype>(shape.pattern.size()));
    widest.replace(QLatin1Char('d'), QLatin1Char(widestDigit));
    return metrics.horizontalAdvance(widest);
}

void shrinkFontToFit(QWidget *widget, std::initializer_list<zaehlen::TextShape> shapes) {
    constexpr int SmallestPixelSize = 6;
    QFont font = widget->font();
    auto widest = [&shapes](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        int width = 0;
        for (const zaehlen::TextShape &shape : shapes) {
            width = std::max(width, widestTextWidth(metrics, shape));
        }
        return width;
    };
    while (widest(font) > widget->width() && font.pixelSize() > SmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (font != widget->font()) {
        widget->setFont(font);
    }
}
