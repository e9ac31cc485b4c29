// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tlabel.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void TLabel::setSizing(Sizing sizing) {
    sizing_ = sizing;
    fitToText();
}

void TLabel::setCaption(const QString &caption) {
    if (covered_) {
        caption_ = caption;
        return;
    }
    if (caption == text()) {
        return;
    }
    display(caption);
}

void TLabel::setCover(const QString &cover, const QString &spoken) {
    if (!covered_) {
        caption_ = text();
        covered_ = true;
    }
    spokenCover_ = spoken;
    display(cover);
}

void TLabel::uncover() {
    if (!covered_) {
        return;
    }
    covered_ = false;
    display(caption_);
    caption_.clear();
}

void TLabel::display(const QString &text) {
    setText(text);
    paintPending_ = true;
    fitToText();
    // A screen reader hears each new value through the changed name. QLabel itself reports a
    // changed name only where the name is the text; a digit's name carries its value too. A
    // label has no value interface, so no value event is sent: the platform could not answer
    // it. Without a screen reader the events are not made: Qt looks up the label's accessible
    // interface for each one even then.
    if (QAccessible::isActive() && !accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

QString TLabel::spokenText() const {
    if (covered_) {
        return spokenCover_;
    }
    return speaker_ ? speaker_(text()) : text().simplified();
}

QSize TLabel::textSize(const QString &text) const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
}

// Measuring text loads the fonts. Before the window is on screen that would delay its first
// appearance, so the measuring waits for the event loop, which runs it before the first paint.
void TLabel::fitToText() {
    if (sizing_ != Sizing::ToText || fitPending_) {
        return;
    }
    const QWindow *handle = window()->windowHandle();
    if (!handle || !handle->isVisible()) {
        fitPending_ = true;
        QMetaObject::invokeMethod(this, &TLabel::fitNow, Qt::QueuedConnection);
        return;
    }
    fitNow();
}

void TLabel::fitNow() {
    fitPending_ = false;
    if (sizing_ != Sizing::ToText) {
        return;
    }
    const QSize size = textSize(text());
    const QRect box = geometry();
    const int left = alignment() & Qt::AlignRight ? box.right() + 1 - size.width() : box.left();
    setGeometry(left, box.top(), size.width(), size.height());
}

void TLabel::setGlyphTouch(bool on) {
    touch_ = on;
    setMouseTracking(on);
}

// The text stands at the top of the contents, at its left or right edge or centred, as QLabel
// draws one line of plain text.
QRect TLabel::glyphRect(int index) const {
    const QString shown = text();
    if (index < 0 || index >= shown.size()) {
        return {};
    }
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const qreal width = metrics.horizontalAdvance(shown);
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    const qreal start = horizontal & Qt::AlignRight     ? area.right() + 1 - width
                        : horizontal & Qt::AlignHCenter ? area.left() + (area.width() - width) / 2
                                                        : area.left();
    const qreal left = start + metrics.horizontalAdvance(shown.left(index));
    const qreal right = start + metrics.horizontalAdvance(shown.left(index + 1));
    return QRectF(QPointF(left, area.top()), QPointF(right, area.top() + metrics.height()))
               .toAlignedRect()
               .adjusted(0, 0, -1, 0) &
           rect();
}

int TLabel::glyphAt(QPoint at) const {
    for (int i = 0; i < text().size(); ++i) {
        if (glyphRect(i).contains(at)) {
            return i;
        }
    }
    return -1;
}

// Marks usually change with the text, whose change has asked for the whole label to be painted
// already: asking again would only cost.
void TLabel::setMarkedGlyphs(quint64 indices) {
    if (indices != marked_) {
        marked_ = indices;
        if (!paintPending_) {
            update();
        }
    }
}

void TLabel::setHoveredGlyph(int index) {
    if (index != hovered_) {
        hovered_ = index;
        update();
    }
}

// A screen reader follows the cursor as the focus moving to the digit, which is the row's one
// child while the cursor is there; a new reading of the same digit is its changed name.
void TLabel::setWidthMarks(int sign, quint64 outside) {
    if (sign != sign_ || outside != outside_) {
        sign_ = sign;
        outside_ = outside;
        update();
    }
}

void TLabel::setCursorGlyph(int index, const QString &spoken) {
    const bool moved = index != cursor_;
    const bool reread = spoken != cursorText_;
    if (!moved && !reread) {
        return;
    }
    cursor_ = index;
    cursorText_ = index >= 0 ? spoken : QString();
    update();
    if (!QAccessible::isActive() || index < 0) {
        return;
    }
    QAccessibleEvent event(this, moved ? QAccessible::Focus : QAccessible::NameChanged);
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}

// Nothing is drawn over the text while no character is marked, pointed at or under the cursor.
void TLabel::paintEvent(QPaintEvent *event) {
    paintPending_ = false;
    QLabel::paintEvent(event);
    if (marked_ == 0 && hovered_ < 0 && cursor_ < 0 && sign_ < 0 && outside_ == 0) {
        return;
    }
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    const QFontMetrics metrics(font());
    // Lines in proportion to the font, so that the marks grow and shrink with the digits.
    const int stroke = std::max(2, metrics.height() / 16);
    const int bar = stroke + 1;
    QColor wash = palette().color(backgroundRole());
    wash.setAlpha(170);
    for (int index = 0; index < 64 && (outside_ >> index) != 0; ++index) {
        const QRect glyph = (outside_ >> index & 1) != 0 ? glyphRect(index) : QRect();
        if (!glyph.isEmpty()) {
            painter.fillRect(glyph, wash);
            const int middle = glyph.top() + metrics.ascent() - metrics.xHeight() / 2 - stroke / 2;
            painter.fillRect(glyph.left(), middle, glyph.width(), std::max(1, stroke / 2 + 1), ink);
        }
    }
    if (const QRect glyph = glyphRect(sign_); !glyph.isEmpty()) {
        const int above =
            std::max(0, glyph.top() + metrics.ascent() - metrics.capHeight() - stroke - bar);
        painter.fillRect(glyph.left() + 1, above, glyph.width() - 2, bar, ink);
    }
    for (int index = 0; index < 64 && (marked_ >> index) != 0; ++index) {
        const QRect glyph = (marked_ >> index & 1) != 0 ? glyphRect(index) : QRect();
        if (!glyph.isEmpty()) {
            const int below = std::min(glyph.top() + metrics.ascent() + stroke, height() - bar);
            painter.fillRect(glyph.left() + 1, below, glyph.width() - 2, bar, ink);
        }
    }
    if (const QRect glyph = glyphRect(hovered_); !glyph.isEmpty() && hovered_ != cursor_) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(glyph.adjusted(0, 0, -1, -1));
    }
    if (const QRect glyph = glyphRect(cursor_); !glyph.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const QRegion frame =
            QRegion(glyph) - QRegion(glyph.adjusted(stroke, stroke, -stroke, -stroke));
        painter.setClipRegion(frame);
        painter.fillRect(glyph, ink);
    }
}

void TLabel::mousePressEvent(QMouseEvent *event) {
    if (!touch_ || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressed_ = glyphAt(event->position().toPoint());
    event->accept();
}

// A click is a press and a release on the same character.
void TLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (!touch_ || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const int released = glyphAt(event->position().toPoint());
    const int pressed = std::exchange(pressed_, -1);
    event->accept();
    if (released >= 0 && released == pressed) {
        emit glyphClicked(released);
    }
}

void TLabel::mouseMoveEvent(QMouseEvent *event) {
    QLabel::mouseMoveEvent(event);
    if (!touch_) {
        return;
    }
    const int at = glyphAt(event->position().toPoint());
    if (at != pointed_) {
        pointed_ = at;
        emit glyphHovered(at);
    }
}

void TLabel::leaveEvent(QEvent *event) {
    QLabel::leaveEvent(event);
    if (touch_ && pointed_ >= 0) {
        pointed_ = -1;
        emit glyphHovered(-1);
    }
}

// A wheel turns in notches of 15 degrees (120 eighths); a fine wheel or a touchpad sends parts
// of a notch, which add up to whole steps.
void TLabel::wheelEvent(QWheelEvent *event) {
    const int at = touch_ ? glyphAt(event->position().toPoint()) : -1;
    if (at < 0) {
        wheelAngle_ = 0;
        QLabel::wheelEvent(event);
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0) {
        emit glyphWheeled(at, steps);
    }
}
