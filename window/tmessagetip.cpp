// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tmessagetip.h"

#include "window/palette.h"
#include "window/placement.h"
#include "window/scaling.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

// Shows one message at a time in a tooltip-like window and hides it by a single-shot timer. A
// message is sized first, then moved and shown, and last pushed back inside its screen. Zoom and
// emphasis are kept as state and both go through applyFont(), so they may be set in either order;
// the wrap limit counts from the next sizing on.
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

void TMessageTip::setScale(qreal factor) {
    factor_ = factor;
    applyFont();
    // At least 1 pixel stays: a factor of 0.1 would round 0.4 down to 0.
    setMargin(std::max(1, qRound(4 * factor)));
    if (isVisible()) {
        fitText();
        if (const QScreen *screen = QGuiApplication::screenAt(frameGeometry().center())) {
            keepInside(this, screen->availableGeometry());
        }
    }
}

// The label is not sized anew here; the next showMessage() or a setScale() on the visible label
// does that.
void TMessageTip::setEmphasised(bool emphasised) {
    emphasised_ = emphasised;
    setPalette(emphasised ? cardPalette() : QToolTip::palette());
    applyFont();
}

// Wrapping goes off first, so that adjustSize() measures the text unwrapped. With a limit of 300,
// a text 420 wide becomes 300 wide and as high as its lines need; one 200 wide stays as it is.
void TMessageTip::fitText() {
    setWordWrap(false);
    adjustSize();
    if (wrapWidth_ > 0 && width() > wrapWidth_) {
        setWordWrap(true);
        resize(wrapWidth_, heightForWidth(wrapWidth_));
    }
}

void TMessageTip::applyFont() {
    // The practice panel's text size.
    constexpr int ResultPixels = 16;
    if (!emphasised_) {
        setFont(zoomedFont(QToolTip::font(), factor_));
        return;
    }
    QFont result = QToolTip::font();
    result.setPixelSize(std::max(1, qRound(ResultPixels * factor_)));
    result.setBold(true);
    setFont(result);
}

void TMessageTip::showMessage(const QString &message, QPoint at, int milliseconds) {
    setText(message);
    setAccessibleName(message);
    fitText();
    move(at);
    show();
    raise();
    // Wholly on the screen, also beside a row at the screen's edge; measured once shown, when
    // the platform's frame (if any) is known.
    if (const QScreen *screen = QGuiApplication::screenAt(at)) {
        keepInside(this, screen->availableGeometry());
    }
    // Starting a running timer begins its time again, so a message that replaces another gets its
    // full time.
    hide_.start(milliseconds);
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
