// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlabel.h"

#include <QAccessible>
#include <QEvent>
#include <QWindow>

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
