// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tzahlentry.h"

#include "readnumber.h"
#include "texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The box stands out from the gray window as a light card; the text is black on it (18:1) and
// the red of a bad entry dark enough to read on it and on the white line (above 7:1).
constexpr QRgb Card = 0xFFF0F0F0;
constexpr QRgb Bad = 0xFFA00000;

} // namespace

TZahlEntry::TZahlEntry(QWidget *parent)
    : QFrame(parent, Qt::Popup), line_(new QLineEdit(this)), status_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZahlEingabe"));
    setAttribute(Qt::WA_WindowPropagation); // the window's font
    setFrameShape(QFrame::Box);
    setAccessibleName(QString::fromUtf8(zaehlen1::texts::EntryTitle));
    QPalette card = palette();
    card.setColor(QPalette::Window, QColor::fromRgb(Card));
    card.setColor(QPalette::WindowText, Qt::black);
    setPalette(card);
    setAutoFillBackground(true);
    QFont larger = font();
    larger.setPixelSize(21);
    setFont(larger);

    auto *title = new QLabel(QString::fromUtf8(zaehlen1::texts::EntryTitle), this);
    QFont bold = larger;
    bold.setBold(true);
    title->setFont(bold);
    title->setBuddy(line_);
    line_->setObjectName(QStringLiteral("Zahl"));
    line_->setAccessibleName(QString::fromUtf8(zaehlen1::texts::EntryTitle));
    line_->setToolTip(QString::fromUtf8(zaehlen1::texts::EntryHint));
    line_->setMinimumWidth(320);
    status_->setObjectName(QStringLiteral("Grund"));
    status_->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(title);
    layout->addWidget(line_);
    layout->addWidget(status_);

    connect(line_, &QLineEdit::textChanged, this, &TZahlEntry::check);
    connect(line_, &QLineEdit::returnPressed, this, &TZahlEntry::accept);
}

void TZahlEntry::open(const QString &prefill, QPoint at) {
    line_->setText(prefill);
    check();
    line_->selectAll();
    adjustSize();
    move(at);
    show();
    line_->setFocus(Qt::PopupFocusReason);
}

QString TZahlEntry::reason() const { return typed_ ? QString() : status_->text(); }

void TZahlEntry::check() {
    const ReadNumber read = readNumber(line_->text());
    typed_ = read.value;
    const bool valid = typed_.has_value();
    QPalette colours = status_->palette();
    colours.setColor(QPalette::WindowText, valid ? QColor(Qt::black) : QColor::fromRgb(Bad));
    status_->setPalette(colours);
    status_->setText(valid ? QString::fromUtf8(zaehlen1::texts::EntryOk) : read.reason);
    line_->setStyleSheet(valid ? QString()
                               : QStringLiteral("QLineEdit { border: 2px solid #a00000; }"));
    status_->setAccessibleDescription(status_->text());
    line_->setAccessibleDescription(status_->text());
}

// The line was read on every change: Enter takes what that reading found.
void TZahlEntry::accept() {
    if (!typed_) {
        return; // the reason stands under the line already
    }
    close();
    emit entered(*typed_);
}
