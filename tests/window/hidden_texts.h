// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finds the texts of a window that a user cannot read whole, from the pixels each label draws:
// a label's text pixels under a control created after it (and so drawn over it), its text
// pixels under the text pixels of a transparent label created after it, a text wider than its
// label's box, and a label's box past the client area's edge.

#include "controls/tlabel.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

namespace hidden_texts {

using Pixels = std::set<std::pair<int, int>>; // (x, y) in the window's device pixels

// The device pixels where the label draws its text: those that differ from its background.
inline Pixels inkOf(TLabel *label) {
    const QImage image = label->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    const QPoint origin = (QPointF(label->pos()) * ratio).toPoint();
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000) != background) {
                pixels.emplace(origin.x() + x, origin.y() + y);
            }
        }
    }
    return pixels;
}

inline QRect deviceRect(const QRect &logical, double ratio) {
    return {(QPointF(logical.topLeft()) * ratio).toPoint(),
            (QSizeF(logical.size()) * ratio).toSize()};
}

// One line for each text that does not show whole; empty when all do.
inline QStringList hiddenTexts(const QWidget *window) {
    QStringList faults;
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const double ratio = window->devicePixelRatioF();
    std::vector<Pixels> inks(children.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (auto *label = qobject_cast<TLabel *>(children[i]); label && label->isVisible()) {
            inks[i] = inkOf(label);
        }
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        auto *label = qobject_cast<TLabel *>(children[i]);
        if (!label || !label->isVisible()) {
            continue;
        }
        const QString name = label->objectName();
        if (!window->rect().contains(label->geometry())) {
            faults << QStringLiteral("%1 reaches past the client area").arg(name);
        }
        if (label->textSize(label->text()).width() > label->width()) {
            faults << QStringLiteral("%1's text is wider than its box").arg(name);
        }
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            const QWidget *above = children[j];
            if (!above->isVisible()) {
                continue;
            }
            // A label without a background of its own covers only with its text's pixels.
            const auto *aboveLabel = qobject_cast<const TLabel *>(above);
            const bool transparent = aboveLabel && !aboveLabel->autoFillBackground();
            const QRect box = deviceRect(above->geometry(), ratio);
            int covered = 0;
            for (const auto &pixel : inks[i]) {
                if (transparent ? inks[j].count(pixel) != 0
                                : box.contains(pixel.first, pixel.second)) {
                    ++covered;
                }
            }
            if (covered > 0) {
                faults << QStringLiteral("%1: %2 text pixels under %3")
                              .arg(name)
                              .arg(covered)
                              .arg(above->objectName());
            }
        }
    }
    return faults;
}

} // namespace hidden_texts
