// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tspinbutton.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace {

// A black triangle 7 pixels wide at its base and 4 high, centred in a 9 x 6 glyph that is itself
// centred in `area`, all of it times `scale`. At scale 1 it is drawn as four rows of 1, 3, 5 and 7
// pixels, exact to the pixel; at any other scale as an antialiased shape of the same outline,
// sharp at every size.
void drawArrow(QPainter &painter, const QRect &area, bool pointsUp, qreal scale) {
    if (scale == 1.0) {
        const int glyphLeft = area.left() + (area.width() - 9) / 2;
        const int glyphTop = area.top() + (area.height() - 6) / 2;
        for (int row = 0; row < 4; ++row) {
            const int halfWidth = pointsUp ? row : 3 - row;
            painter.fillRect(glyphLeft + 4 - halfWidth, glyphTop + 1 + row, 2 * halfWidth + 1, 1,
                             Qt::black);
        }
        return;
    }
    const QPointF glyph(area.left() + (area.width() - 9 * scale) / 2,
                        area.top() + (area.height() - 6 * scale) / 2);
    const qreal tipY = pointsUp ? 1 : 5;
    const qreal baseY = pointsUp ? 5 : 1;
    const QPolygonF triangle({glyph + QPointF(4.5, tipY) * scale,
                              glyph + QPointF(8.5, baseY) * scale,
                              glyph + QPointF(0.5, baseY) * scale});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.restore();
}

// A classic raised button face: light edges top and left, dark edges bottom and right; a sunken
// face has a dark outline. Plain lines and fills, so that twelve halves cost next to nothing.
// Each edge is `width` lines thick, one line at the designed size.
void drawBevel(QPainter &painter, const QRect &r, const QPalette &palette, bool sunken, int width) {
    painter.fillRect(r, palette.button());
    if (sunken) {
        for (int i = 0; i < 2 * width; ++i) {
            painter.setPen(palette.color(i < width ? QPalette::Shadow : QPalette::Dark));
            painter.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
        }
        return;
    }
    for (int i = 0; i < width; ++i) {
        const QRect edge = r.adjusted(i, i, -i, -i);
        painter.setPen(palette.color(QPalette::Light));
        painter.drawLine(edge.topLeft(), edge.topRight() - QPoint(1, 0));
        painter.drawLine(edge.topLeft(), edge.bottomLeft() - QPoint(0, 1));
        painter.setPen(palette.color(QPalette::Shadow));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.setPen(palette.color(QPalette::Dark));
    for (int i = width; i < 2 * width; ++i) {
        const QRect edge = r.adjusted(i, i, -i, -i);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

} // namespace

TSpinButton::TSpinButton(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

QRect TSpinButton::halfRect(Half half) const {
    const int upperHeight = height() / 2;
    switch (half) {
    case Half::Up:
        return {0, 0, width(), upperHeight};
    case Half::Down:
        return {0, upperHeight, width(), height() - upperHeight};
    case Half::None:
        break;
    }
    return {};
}

TSpinButton::Half TSpinButton::halfAt(QPoint point) const {
    if (halfRect(Half::Up).contains(point)) {
        return Half::Up;
    }
    if (halfRect(Half::Down).contains(point)) {
        return Half::Down;
    }
    return Half::None;
}

void TSpinButton::setRepeatTiming(int firstDelay, int interval) {
    firstRepeatDelay_ = firstDelay;
    repeatInterval_ = interval;
}

void TSpinButton::setScale(qreal scale) {
    if (scale != scale_) {
        scale_ = scale;
        update();
    }
}

void TSpinButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    for (const Half half : {Half::Up, Half::Down}) {
        const QRect area = halfRect(half);
        const bool sunken = sunkenHalf() == half;
        const int edge = std::max(1, qRound(scale_));
        drawBevel(painter, area, palette(), sunken, edge);
        drawArrow(painter, area.translated(sunken ? edge : 0, sunken ? edge : 0), half == Half::Up,
                  scale_);
    }
}

void TSpinButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || pressed_ != Half::None) {
        event->ignore();
        return;
    }
    const Half half = halfAt(event->position().toPoint());
    if (half == Half::None) {
        return;
    }
    startHold(half, false);
}

void TSpinButton::mouseMoveEvent(QMouseEvent *event) {
    if (pressed_ == Half::None || byKey_) {
        return;
    }
    const bool onPressed = halfAt(event->position().toPoint()) == pressed_;
    if (onPressed != pointerOnPressed_) {
        pointerOnPressed_ = onPressed;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || pressed_ == Half::None || byKey_) {
        return;
    }
    const Half released = halfAt(event->position().toPoint()) == pressed_ ? pressed_ : Half::None;
    cancelPress();
    clickHalf(released);
}

void TSpinButton::pressKey(Half half) {
    if (pressed_ != Half::None || half == Half::None || !isEnabled()) {
        return;
    }
    startHold(half, true);
    clickHalf(half);
}

void TSpinButton::releaseKey() {
    if (byKey_) {
        cancelPress();
    }
}

void TSpinButton::startHold(Half half, bool byKey) {
    pressed_ = half;
    pointerOnPressed_ = true;
    byKey_ = byKey;
    // Where the platform delivers the press itself it also tracks the buttons, so a release
    // that went to another window can be noticed; events sent straight to the widget do not.
    platformReportsButtons_ = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    repeats_ = 0;
    heldFor_.start();
    // The release may never arrive when the window is unmapped or deactivated: watch for both.
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
    if (QWindow *handle = window()->windowHandle()) {
        watchedHandle_ = handle;
        handle->installEventFilter(this);
    }
    scheduleRepeat();
    update();
}

// The n-th repeat is due firstRepeatDelay + (n - 1) * repeatInterval after the press.
void TSpinButton::scheduleRepeat() {
    const qint64 due = firstRepeatDelay_ + qint64{repeats_} * repeatInterval_;
    const qint64 wait = std::max<qint64>(0, due - heldFor_.elapsed());
    repeat_.start(static_cast<int>(wait), Qt::PreciseTimer, this);
}

bool TSpinButton::buttonStillDown() const {
    return byKey_ || !platformReportsButtons_ ||
           QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

void TSpinButton::timerEvent(QTimerEvent *event) {
    if (event->timerId() != repeat_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    repeat_.stop();
    if (!buttonStillDown()) {
        cancelPress();
        return;
    }
    ++repeats_;
    if (pointerOnPressed_) {
        clickHalf(pressed_);
    }
    if (pressed_ != Half::None) { // the click may have ended the hold
        scheduleRepeat();
    }
}

bool TSpinButton::eventFilter(QObject *watched, QEvent *event) {
    if (pressed_ != Half::None) {
        const bool lost =
            (watched == watchedHandle_ && event->type() == QEvent::Expose &&
             !static_cast<QWindow *>(watched)->isExposed()) ||
            (watched == watchedWindow_ &&
             (event->type() == QEvent::WindowDeactivate ||
              (event->type() == QEvent::WindowStateChange && window()->isMinimized())));
        if (lost) {
            cancelPress();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TSpinButton::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const Half half = halfAt(help->pos());
        const QString tip = halfToolTip(half);
        if (half == Half::None || tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, halfRect(half));
        }
        return true;
    }
    return QWidget::event(event);
}

// A hidden or disabled button cannot be held: the press ends without a click.
void TSpinButton::hideEvent(QHideEvent *event) {
    cancelPress();
    QWidget::hideEvent(event);
}

void TSpinButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        cancelPress();
    }
    QWidget::changeEvent(event);
}

void TSpinButton::setHalfNames(const QString &up, const QString &down) {
    upName_ = up;
    downName_ = down;
}

void TSpinButton::clickHalf(Half half) {
    if (!isEnabled()) {
        return; // also a screen reader's press action does nothing on a disabled button
    }
    if (half == Half::Up) {
        emit upClick();
    } else if (half == Half::Down) {
        emit downClick();
    }
}

void TSpinButton::setHalfHelp(Half half, const QString &toolTip, const QString &keyBinding) {
    (half == Half::Up ? upTip_ : downTip_) = toolTip;
    (half == Half::Up ? upKey_ : downKey_) = keyBinding;
}

void TSpinButton::cancelPress() {
    repeat_.stop();
    for (QObject *watched : {watchedWindow_.data(), watchedHandle_.data()}) {
        if (watched) {
            watched->removeEventFilter(this);
        }
    }
    watchedWindow_ = nullptr;
    watchedHandle_ = nullptr;
    if (pressed_ != Half::None) {
        pressed_ = Half::None;
        pointerOnPressed_ = false;
        byKey_ = false;
        update();
    }
}
