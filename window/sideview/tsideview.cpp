// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sideview/tsideview.h"

#include "window/placement.h"

#include <QApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

namespace {

// Room between the main window's frame and the view's.
constexpr int Gap = 8;

} // namespace

TSideView::TSideView(QWidget *window, Focus focus)
    : QWidget(window,
              focus == Focus::OnRequest ? Qt::Tool | Qt::WindowDoesNotAcceptFocus : Qt::Tool),
      window_(window), focus_(focus) {
    setAutoFillBackground(true);
    if (focus == Focus::OnRequest) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }
}

void TSideView::setDigitRows(const QList<QWidget *> &rows) {
    digitRows_.clear();
    for (QWidget *row : rows) {
        digitRows_.append(row);
    }
}

void TSideView::setScale(qreal factor) {
    factor_ = factor;
    scaleContents(factor);
    if (isVisible()) {
        sizeToContents();
        keepOnScreen();
    }
}

void TSideView::showBeside() {
    if (!isVisible()) {
        // A platform that activates every window it shows (as some without a window manager
        // do) gives the activation straight back to a view that does not take it.
        const bool active = window_ && window_->isActiveWindow();
        frameKnown_ = false;
        sizeToContents();
        placeBeside();
        show();
        if (focus_ == Focus::OnRequest && active) {
            window_->activateWindow();
        }
    }
    if (focus_ == Focus::Always) {
        raise();
        enter();
    }
}

bool TSideView::hasFocusInside() const {
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == this;
}

void TSideView::enter() {
    if (!isVisible()) {
        return;
    }
    if (!hasFocusInside()) {
        focusBefore_ = QApplication::focusWidget();
    }
    setTakesFocus(true);
    activateWindow();
    if (QWidget *target = focusTarget()) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

bool TSideView::leave() {
    const bool inside = hasFocusInside() || isActiveWindow();
    setTakesFocus(false);
    if (!inside || !window_) {
        return false;
    }
    window_->activateWindow();
    QWidget *back = focusBefore_;
    if (back && back->window() == window_ && back->isVisible() && back->isEnabled()) {
        back->setFocus(Qt::OtherFocusReason);
    } else if (!window_->focusWidget()) {
        window_->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// A view that is only read takes the focus only while the user has taken it there: a window
// that may not take it cannot be activated.
void TSideView::setTakesFocus(bool takes) {
    if (focus_ != Focus::OnRequest) {
        return;
    }
    if (QWindow *handle = windowHandle()) {
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    }
}

// Closed while it has the focus: the focus goes back before the view goes, so that the window
// system never finds the focus in a hidden window.
void TSideView::setVisible(bool visible) {
    if (!visible && isVisible()) {
        leave();
    }
    QWidget::setVisible(visible);
}

void TSideView::keepOnScreenSoon() {
    if (!keepPending_ && isVisible()) {
        keepPending_ = true;
        QMetaObject::invokeMethod(this, &TSideView::keepOnScreen, Qt::QueuedConnection);
    }
}

// A longer text makes the view grow to the right and downwards, and the window manager's frame
// may be larger than the one assumed: the view takes its place again where it reaches past the
// screen's available area or over the digits.
void TSideView::keepOnScreen() {
    keepPending_ = false;
    if (!isVisible() || !window_) {
        return;
    }
    if (layout()) {
        layout()->activate();
    }
    const QScreen *at = window_->screen();
    if (!at) {
        return;
    }
    const QRect frame(pos(), size() + frameMargins());
    if (!at->availableGeometry().contains(frame) || frame.intersects(digitsBox())) {
        placeBeside();
    }
}

// Beside the main window by ::placeBeside(); the main window moves aside where that needs it
// and goes back when the view closes. A full screen or maximised main window stays where it is.
void TSideView::placeBeside() {
    if (!window_) {
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QScreen *screen = window_->screen();
    const QRect free = screen ? screen->availableGeometry() : frame;
    const bool movable = !(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const BesidePlacement placed =
        ::placeBeside(free, frame, digitsBox(), size() + frameMargins(), Gap, movable);
    if (placed.window != frame.topLeft()) {
        if (!windowMoved_) {
            windowWasAt_ = window_->pos();
        }
        window_->move(placed.window);
        windowMovedTo_ = placed.window;
        windowMoved_ = true;
    }
    // Moved also where it stands already: a window that was never moved is placed by the
    // window manager.
    if (placed.view != pos() || !isVisible()) {
        move(placed.view);
    }
}

// The view's frame once it has one; before, the main window's, or an assumed one.
QSize TSideView::frameMargins() const {
    const QSize own = frameGeometry().size() - size();
    if (own != QSize(0, 0)) {
        return own;
    }
    if (window_ && !window_->isFullScreen()) {
        const QSize main = window_->frameGeometry().size() - window_->size();
        if (main != QSize(0, 0)) {
            return main;
        }
    }
    return AssumedFrame;
}

// The digits of the shown rows, in global coordinates; the main window where none is given.
QRect TSideView::digitsBox() const {
    QRect box;
    for (const QPointer<QWidget> &row : digitRows_) {
        if (row && row->isVisible()) {
            box |= QRect(row->mapToGlobal(QPoint(0, 0)), row->size());
        }
    }
    return box.isEmpty() && window_ ? window_->frameGeometry() : box;
}

void TSideView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    keepOnScreenSoon();
}

// The view is placed before the window manager frames it; once it has, it is placed again with
// the frame it has.
void TSideView::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (isVisible() && !frameKnown_ && frameGeometry().size() != size()) {
        frameKnown_ = true;
        keepOnScreenSoon();
    }
}

void TSideView::hideEvent(QHideEvent *event) {
    if (windowMoved_ && window_ && window_->pos() == windowMovedTo_) {
        window_->move(windowWasAt_);
    }
    windowMoved_ = false;
    QWidget::hideEvent(event);
}
