/*
 * A single-line plain-text label that, under Sizing::ToText, fits its own geometry to the text
 * whenever the sizing, caption or font changes; setText() alone does not refit it.
 */
#include "tlabel.h"

#include <QEvent>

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
    if (caption == text()) {
        return;
    }
    setText(caption);
    fitToText();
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

void TLabel::fitToText() {
    if (sizing_ != Sizing::ToText) {
        return;
    }
    const QSize size = textSize(text());
    const QRect box = geometry();
    // Right-aligned text keeps its right edge and grows leftwards. QRect::right() is left + width
    // - 1, hence the + 1: a box at 10, 50 wide, with text 30 wide moves to 30 and still ends at
    // 60.
    const int left = alignment() & Qt::AlignRight ? box.right() + 1 - size.width() : box.left();
    setGeometry(left, box.top(), size.width(), size.height());
}
