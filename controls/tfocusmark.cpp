// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tfocusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

// Draws a black frame around the focused widget by laying a mouse-transparent sibling over it. The
// application's focus changes arrive in follow(), which moves the event filter to the new target.
// Through that filter the target's moves, resizes, hides and shows keep the frame in step. Only
// the four edges are painted, so the control stays visible inside.
TFocusMark::TFocusMark(QWidget *window) : QWidget(window) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void TFocusMark::follow(QWidget *focused) {
    if (target_) {
        target_->removeEventFilter(this);
    }
    // Only a visible direct child of the window qualifies, since place() uses its geometry
    // unconverted in the shared parent's coordinates.
    const bool ours = focused && focused != parentWidget() &&
                      focused->parentWidget() == parentWidget() && focused->isVisible();
    target_ = ours ? focused : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    place();
    raise();
    show();
}

void TFocusMark::setScale(qreal scale) {
    // Never thinner than Width: scale 1.5 gives 3 pixels, 0.5 still gives 2.
    width_ = std::max(Width, qRound(Width * scale));
    if (target_) {
        place();
    }
    update();
}

void TFocusMark::place() {
    // With width 2, a target at (10, 10) sized 100 x 20 gets a mark at (8, 8) sized 104 x 24.
    setGeometry(target_->geometry().adjusted(-width_, -width_, width_, width_));
}

bool TFocusMark::eventFilter(QObject *watched, QEvent *event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Hide:
            // target_ and the filter stay, so a later Show can bring the mark back.
            hide();
            break;
        case QEvent::Show:
            follow(target_);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect frame = rect();
    painter.fillRect(frame.left(), frame.top(), frame.width(), width_, Qt::black);
    // QRect::bottom() is the last row inside, hence the + 1: height 24 and width 2 fill rows 22
    // and 23.
    painter.fillRect(frame.left(), frame.bottom() - width_ + 1, frame.width(), width_, Qt::black);
    painter.fillRect(frame.left(), frame.top(), width_, frame.height(), Qt::black);
    painter.fillRect(frame.right() - width_ + 1, frame.top(), width_, frame.height(), Qt::black);
}
