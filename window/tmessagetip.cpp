// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tmessagetip.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

TMessageTip::TMessageTip(QWidget *window) : QLabel(window, Qt::ToolTip) {
    setObjectName(QStringLiteral("Meldung"));
    setTextFormat(Qt::PlainText);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setFrameShape(QFrame::Box);
    setMargin(4);
    setAutoFillBackground(true);
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void TMessageTip::showMessage(const QString &message, QPoint at, int milliseconds) {
    setText(message);
    setAccessibleName(message);
    adjustSize();
    move(at);
    show();
    raise();
    // Wholly on the screen, also beside a row at the screen's edge; measured once shown, when
    // the platform's frame (if any) is known.
    if (const QScreen *screen = QGuiApplication::screenAt(at)) {
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        const int left = std::clamp(frame.left(), area.left(),
                                    std::max(area.left(), area.right() + 1 - frame.width()));
        const int top = std::clamp(frame.top(), area.top(),
                                   std::max(area.top(), area.bottom() + 1 - frame.height()));
        move(pos() + QPoint(left - frame.left(), top - frame.top()));
    }
    hide_.start(milliseconds);
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
