// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/tplacevaluetip.h"

#include "engine/place_values.h"
#include "window/methods/methodtexts.h"
#include "window/methods/raisedexponents.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

// The label Qt shows tooltips in: one at a time, made anew after the last one has gone, and
// shared by the tooltips of all widgets while it is up.
QWidget *tooltipLabel() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible() &&
            widget->objectName() == QLatin1String("qtooltip_label")) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

TPlaceValueTip::TPlaceValueTip(QObject *parent, Source source)
    : QObject(parent), source_(std::move(source)) {}

void TPlaceValueTip::watch(QWidget *row) { row->installEventFilter(this); }

bool TPlaceValueTip::eventFilter(QObject *watched, QEvent *event) {
    if ((event->type() == QEvent::Leave || event->type() == QEvent::Hide) && shownIn_) {
        // Another widget's tooltip may take the label over before it goes: it must not be
        // heard with the place values.
        shownIn_->setAccessibleName(QString());
        shownIn_ = nullptr;
    }
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto *row = static_cast<QWidget *>(watched);
    const auto *help = static_cast<QHelpEvent *>(event);
    const std::optional<Content> shown = source_(row, help->pos());
    if (!shown) {
        QToolTip::hideText();
        return true;
    }
    const engine::PlaceValueLines lines = engine::PlaceValues(shown->zahl, shown->base);
    QString text = raisedExponents(lines.text());
    if (!shown->firstLine.isEmpty()) {
        text = QStringLiteral("<div>%1</div>").arg(shown->firstLine.toHtmlEscaped()) + text;
    }
    if (scale_ != 1.0) {
        const QFont font = QToolTip::font();
        const QString size = font.pixelSize() > 0
                                 ? QStringLiteral("%1px").arg(qRound(font.pixelSize() * scale_))
                                 : QStringLiteral("%1pt").arg(font.pointSizeF() * scale_);
        text = QStringLiteral("<div style=\"font-size:%1\">%2</div>").arg(size, text);
    }
    QToolTip::showText(help->globalPos(), text, row);
    // A screen reader reads the raised exponents as plain digits, 2⁷ as "27": it hears the
    // powers spoken instead, as the worked method speaks them.
    shownIn_ = tooltipLabel();
    if (shownIn_) {
        const QString spoken =
            WorkedMethodTexts::spoken(WorkedMethod::PlaceValues, shown->zahl, shown->base);
        shownIn_->setAccessibleName(
            shown->firstLine.isEmpty() ? spoken : shown->firstLine + QStringLiteral(". ") + spoken);
    }
    return true;
}
