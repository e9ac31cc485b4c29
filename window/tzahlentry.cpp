// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tzahlentry.h"

#include "engine/signed_numbers.h"
#include "engine/zahl.h"
#include "window/digittexts.h"
#include "window/palette.h"
#include "window/placement.h"
#include "window/readnumber.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The box stands out from the gray window as a light card; the text is black on it (18:1) and
// the red of a bad entry dark enough to read on it and on the white line (above 7:1).
constexpr QRgb Card = 0xFFF0F0F0;
constexpr QRgb Bad = 0xFFA00000;

// The sizes of the box at the window's designed size.
constexpr int TextPixels = 21;
constexpr int LineWidth = 320;
constexpr QMargins Margins{10, 8, 10, 8};

} // namespace

TZahlEntry::TZahlEntry(QWidget *parent)
    : QFrame(parent, Qt::Popup), title_(new QLabel(tr("Zahl eingeben"), this)),
      line_(new QLineEdit(this)), status_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZahlEingabe"));
    setFrameShape(QFrame::Box);
    setAccessibleName(tr("Zahl eingeben"));
    // A box of its own on the desktop does not inherit the window's colours and font: it takes
    // the window's fixed light colours, so that a dark desktop theme cannot darken its line.
    QPalette card = windowPalette();
    card.setColor(QPalette::Window, QColor::fromRgb(Card));
    card.setColor(QPalette::WindowText, Qt::black);
    setPalette(card);
    setAutoFillBackground(true);

    title_->setBuddy(line_);
    line_->setObjectName(QStringLiteral("Zahl"));
    line_->setAccessibleName(tr("Zahl eingeben"));
    line_->setToolTip(
        tr("Dezimal, #FF, 0xFF, FFh oder 0b1010, negativ mit Minus; Enter übernimmt, Esc bricht "
           "ab"));
    status_->setObjectName(QStringLiteral("Grund"));
    status_->setWordWrap(true);
    // The message wraps within the line's width instead of widening the box, and the box
    // takes the height the wrapped message needs, whatever it says.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(title_);
    layout->addWidget(line_);
    layout->addWidget(status_);
    setScale(1.0);

    connect(line_, &QLineEdit::textChanged, this, &TZahlEntry::check);
    connect(line_, &QLineEdit::returnPressed, this, &TZahlEntry::accept);
}

void TZahlEntry::setScale(qreal factor) {
    QFont larger = parentWidget()->font();
    larger.setPixelSize(std::max(1, qRound(TextPixels * factor)));
    setFont(larger);
    line_->setFont(larger);
    status_->setFont(larger);
    QFont bold = larger;
    bold.setBold(true);
    title_->setFont(bold);
    line_->setMinimumWidth(qRound(LineWidth * factor));
    layout()->setContentsMargins(qRound(Margins.left() * factor), qRound(Margins.top() * factor),
                                 qRound(Margins.right() * factor),
                                 qRound(Margins.bottom() * factor));
    if (isVisible()) {
        adjustSize();
        keepOnScreen();
    }
}

void TZahlEntry::open(const QString &prefill, QPoint at) {
    line_->setText(prefill);
    check();
    line_->selectAll();
    adjustSize();
    move(at);
    show();
    keepOnScreen();
    line_->setFocus(Qt::PopupFocusReason);
}

// Wholly on the screen, also where the window reaches past its edge or a longer message made
// the box taller; measured once shown, when the platform's frame (if any) is known.
void TZahlEntry::keepOnScreen() {
    const QScreen *screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) {
        screen = this->screen();
    }
    if (!screen) {
        return;
    }
    keepInside(this, screen->availableGeometry());
}

void TZahlEntry::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    if (isVisible()) {
        keepOnScreen();
    }
}

QString TZahlEntry::reason() const { return typed_ ? QString() : status_->text(); }

void TZahlEntry::check() {
    const ReadNumber read = readEntryOrCharacter(line_->text());
    typed_ = read.value;
    note_ = read.note;
    const bool valid = typed_.has_value();
    QPalette colours = status_->palette();
    colours.setColor(QPalette::WindowText, valid ? QColor(Qt::black) : QColor::fromRgb(Bad));
    status_->setPalette(colours);
    // The range with its negative part; for a negative number, what it became.
    status_->setText(!valid ? read.reason
                     : read.note.isEmpty()
                         ? tr("%1 bis %2 (#FFFFFF)")
                               .arg(signedDecimal(engine::MinSigned(engine::SignedWidth::Bits24)),
                                    groupedDecimal(engine::MaxZahl))
                         : read.note);
    // A style sheet takes its unset colours from the desktop, not from this box: the red mark
    // names the line's own colours too, so that a dark desktop theme cannot darken it.
    line_->setStyleSheet(valid ? QString()
                               : QStringLiteral("QLineEdit { border: 2px solid #a00000; "
                                                "background: white; color: black; }"));
    status_->setAccessibleDescription(status_->text());
    line_->setAccessibleDescription(status_->text());
}

// The line was read on every change: Enter takes what that reading found.
void TZahlEntry::accept() {
    if (!typed_) {
        emit refused(status_->text()); // seen under the line already, and now heard
        return;
    }
    close();
    emit entered(*typed_, note_);
}
