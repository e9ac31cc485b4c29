// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sideview/tsideview.h"

#include "window/placement.h"
#include "window/scaling.h"

#include <QApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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
    applyScale(factor);
    if (isVisible()) {
        sizeToContents();
        keepOnScreen();
    }
}

void TSideView::applyScale(qreal scale) {
    contentScale_ = scale;
    scaleContents(scale);
    if (!indicators_ && qFuzzyCompare(scale, 1.0)) {
        return; // at the designed scale the application's style draws them itself
    }
    if (!indicators_) {
        indicators_ = new TIndicatorStyle(this);
    }
    indicators_->scale(this, scale);
}

void TSideView::restoreScale() {
    if (contentScale_ != factor_) {
        applyScale(factor_);
    }
}

void TSideView::showBeside() {
    if (!isVisible()) {
        // A platform that activates every window it shows (as some without a window manager
        // do) gives the activation straight back to a view that does not take it.
        const bool active = window_ && window_->isActiveWindow();
        frameKnown_ = false;
        restoreScale(); // shrunk while it was open before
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

// Beside the main window by ::placeBeside(), clear of the digits and of as much of the main
// window's controls as the screen allows; where no place is clear of the digits, the contents
// shrink until one is. The main window moves aside where that needs it and goes back when the
// view closes. A full screen or maximised main window stays where it is.
void TSideView::placeBeside() {
    if (!window_) {
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QScreen *screen = window_->screen();
    const QRect free = screen ? screen->availableGeometry() : frame;
    const bool movable = !(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const QRect digits = digitsBox();
    const QRect content(window_->mapToGlobal(window_->childrenRect().topLeft()),
                        window_->childrenRect().size());
    const auto place = [&](const QSize &view) {
        return ::placeBeside(free, frame, digits, view, Gap, movable, content);
    };
    QSize view = size() + frameMargins();
    BesidePlacement placed = place(view);
    // A view's size follows its scale closely but not exactly (margins, rounding of the fonts,
    // a text laid out anew only once it is drawn): a few rounds, each a little smaller, find it.
    const QSize room = roomBeside(free, frame, digits, Gap, movable);
    for (int round = 0; round < 8 && !placed.clear && contentScale_ > SmallestScale; ++round) {
        // What does not scale: the window manager's frame and the layout's margins.
        const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
        const QSize margins = frameMargins() + QSize(m.left() + m.right(), m.top() + m.bottom());
        const QSize drawn = view - margins;
        const QSize fits = room - margins;
        if (drawn.width() <= 0 || drawn.height() <= 0 || fits.width() <= 0 || fits.height() <= 0) {
            break;
        }
        const qreal by =
            std::min(qreal(fits.width()) / drawn.width(), qreal(fits.height()) / drawn.height());
        applyScale(std::max(SmallestScale, contentScale_ * std::min(by, 0.97)));
        sizeToContents();
        view = contentsSize() + frameMargins();
        placed = place(view);
    }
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
