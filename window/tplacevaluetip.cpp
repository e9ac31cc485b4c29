// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tplacevaluetip.h"

#include "place_values.h"
#include "raisedexponents.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Answers the tooltip events of the watched rows with the place-value expansion of a number, as
// rich text. On such an event the source callback is asked for the content under the mouse;
// PlaceValues and raisedExponents turn it into text, and an optional first line and the zoom are
// wrapped around it.
TPlaceValueTip::TPlaceValueTip(QObject *parent, Source source)
    : QObject(parent), source_(std::move(source)) {}

void TPlaceValueTip::watch(QWidget *row) { row->installEventFilter(this); }

bool TPlaceValueTip::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto *row = static_cast<QWidget *>(watched);
    const auto *help = static_cast<QHelpEvent *>(event);
    const std::optional<Content> shown = source_(row, help->pos());
    if (!shown) {
        // True keeps the row's own tooltip from appearing, and an older text goes.
        QToolTip::hideText();
        return true;
    }
    const zaehlen::PlaceValueLines lines = zaehlen::PlaceValues(shown->zahl, shown->base);
    QString text = raisedExponents(lines.text());
    if (!shown->firstLine.isEmpty()) {
        text = QStringLiteral("<div>%1</div>").arg(shown->firstLine.toHtmlEscaped()) + text;
    }
    if (scale_ != 1.0) {
        const QFont font = QToolTip::font();
        // pixelSize() is -1 for a font set in points, so the point size is scaled then.
        const QString size = font.pixelSize() > 0
                                 ? QStringLiteral("%1px").arg(qRound(font.pixelSize() * scale_))
                                 : QStringLiteral("%1pt").arg(font.pointSizeF() * scale_);
        text = QStringLiteral("<div style=\"font-size:%1\">%2</div>").arg(size, text);
    }
    QToolTip::showText(help->globalPos(), text, row);
    return true;
}
