// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tplacevaluepanel.h"

#include "place_values.h"
#include "raisedexponents.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view view(const QByteArray &bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

TPlaceValuePanel::TPlaceValuePanel(QWidget *parent) : QFrame(parent), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("Stellenwerte"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QFont panelFont = font(); // the window's family
    panelFont.setPixelSize(FontPixels);
    panelFont.setBold(false);
    setFont(panelFont);

    text_->setObjectName(QStringLiteral("StellenwerteText"));
    text_->setTextFormat(Qt::RichText);
    text_->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 5, 8, 6);
    layout->addWidget(text_);

    announce_.setSingleShot(true);
    announce_.setInterval(AnnounceAfter);
    connect(&announce_, &QTimer::timeout, this, &TPlaceValuePanel::announce);
    hide();
}

void TPlaceValuePanel::open(QWidget *row, std::int32_t zahl, std::uint8_t base) {
    if (row_ != row) {
        if (row_) {
            row_->removeEventFilter(this);
        }
        row_ = row;
        row->installEventFilter(this);
    }
    // The row's colour with black text: every row colour is light enough for it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, row->palette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    zahl_ = -1;
    write(zahl, base);
    place();
    show();
    raise();
    // Opened on request: heard at once.
    announce_.stop();
    announce();
}

void TPlaceValuePanel::follow(std::int32_t zahl, std::uint8_t base) {
    if (!isVisible() || (zahl == zahl_ && base == base_)) {
        return;
    }
    write(zahl, base);
    announce_.start();
}

void TPlaceValuePanel::write(std::int32_t zahl, std::uint8_t base) {
    zahl_ = zahl;
    base_ = base;
    const zaehlen::PlaceValueLines lines = zaehlen::PlaceValues(zahl, base);
    plain_ = utf8(lines.text());
    text_->setText(raisedExponents(lines.text()));
    // Measuring the text shapes it, which costs many times what the rest of a change does.
    // Changes come faster than the screen is drawn while the slider is dragged, so the panel
    // is measured and placed once, on the way to the next paint.
    if (!placePending_) {
        placePending_ = true;
        QMetaObject::invokeMethod(this, &TPlaceValuePanel::place, Qt::QueuedConnection);
    }
}

void TPlaceValuePanel::announce() {
    // The words between the numbers, as a screen reader says them: "3 mal 8 hoch 2 plus …,
    // gleich 213". The engine takes them as UTF-8.
    const QByteArray times = tr("mal").toUtf8();
    const QByteArray power = tr("hoch").toUtf8();
    const QByteArray plus = tr("plus").toUtf8();
    const QByteArray equals = tr("gleich").toUtf8();
    const zaehlen::PlaceValueWords words{view(times), view(power), view(plus), view(equals)};
    const QString spoken = utf8(zaehlen::SpokenPlaceValues(zahl_, base_, words).view());
    text_->setAccessibleName(spoken);
    emit announced(spoken);
}

// Right-aligned with the row, as its digits are: below the row where the panel fits in the
// area of the rows, above it otherwise, and within that area as far as it goes. So it never
// covers the step buttons and the slider that move the number.
void TPlaceValuePanel::place() {
    placePending_ = false;
    if (!row_ || !parentWidget()) {
        return;
    }
    const QRect area = area_.isValid() ? area_ : parentWidget()->rect();
    const QSize size = sizeHint();
    const QRect row = row_->geometry();
    int top = row.bottom() + 1;
    if (top + size.height() > area.bottom() + 1) {
        top = row.top() - size.height();
        if (top < area.top()) {
            top = std::max(area.top(), area.bottom() + 1 - size.height());
        }
    }
    const int left = std::max(area.left(), row.right() + 1 - size.width());
    setGeometry(left, top, size.width(), size.height());
}

bool TPlaceValuePanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == row_) {
        if (event->type() == QEvent::Hide) {
            hide();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            place();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TPlaceValuePanel::hideEvent(QHideEvent *event) {
    announce_.stop(); // nothing left to announce about a closed panel
    QFrame::hideEvent(event);
}
