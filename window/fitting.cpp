// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fitting.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// Measures text in pixels and shrinks a widget's font until its text fits. shrinkFontToFit() gives
// shrinkFontUntil() a test built on widestTextWidth(), which works with advances. inkSpan() and
// inkEndBound() look at the painted pixels instead, the first exactly by drawing, the second as a
// cheaper upper bound.
int widestTextWidth(const QFontMetrics &metrics, const engine::TextShape &shape) {
    // A shape without digits falls back to '0', so front() is never called on an empty set.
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
    // Each 'd' in the pattern is a digit place and everything else stays: with '0' as the widest
    // digit, "dd'ddd" is measured as "00'000".
    widest.replace(QLatin1Char('d'), QLatin1Char(widestDigit));
    return metrics.horizontalAdvance(widest);
}

InkSpan inkSpan(const QFont &font, const QString &text) { return inkSpan(font, QStringList{text}); }

InkSpan inkSpan(const QFont &font, const QStringList &texts) {
    const QFontMetrics metrics(font);
    // Room on either side for glyphs that reach past their advance.
    const int pad = std::max(metrics.height(), 1);
    int widest = 0;
    for (const QString &text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    QImage canvas(widest + 2 * pad, metrics.height() + 2 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // All drawn over one another: a column is inked where any text inks it.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const QString &text : texts) {
            painter.drawText(pad, pad + metrics.ascent(), text);
        }
    }
    // Read through the bits directly: a call per pixel cost more than the drawing.
    const uchar *const bits = canvas.constBits();
    const qsizetype bytesPerLine = canvas.bytesPerLine();
    const int height = canvas.height();
    auto inked = [bits, bytesPerLine, height](int x) {
        for (int y = 0; y < height; ++y) {
            if (qAlpha(reinterpret_cast<const QRgb *>(bits + y * bytesPerLine)[x]) != 0) {
                return true;
            }
        }
        return false;
    };
    int first = 0;
    while (first < canvas.width() && !inked(first)) {
        ++first;
    }
    if (first == canvas.width()) {
        return {};
    }
    int end = canvas.width();
    while (!inked(end - 1)) {
        --end;
    }
    return {first - pad, end - pad};
}

int inkEndBound(const QFontMetrics &metrics, const QString &text) {
    const QRect bounds = metrics.tightBoundingRect(text);
    // One column more for the antialiased edge of a glyph whose bounds end on a pixel's border.
    return bounds.isEmpty() ? 0 : bounds.x() + bounds.width() + 1;
}

void shrinkFontUntil(QWidget *widget, const std::function<bool(const QFont &)> &fits) {
    constexpr int SmallestPixelSize = 6;
    QFont font = widget->font();
    // Needs a font sized in pixels, since pixelSize() is -1 for one sized in points. At the
    // smallest size the loop ends even if the text still does not fit.
    while (!fits(font) && font.pixelSize() > SmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (font != widget->font()) {
        widget->setFont(font);
    }
}

void shrinkFontToFit(QWidget *widget, std::initializer_list<engine::TextShape> shapes) {
    shrinkFontUntil(widget, [widget, &shapes](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        // The widest shape decides; with no shapes the width stays 0 and the font is kept.
        int width = 0;
        for (const engine::TextShape &shape : shapes) {
            width = std::max(width, widestTextWidth(metrics, shape));
        }
        return width <= widget->width();
    });
}
