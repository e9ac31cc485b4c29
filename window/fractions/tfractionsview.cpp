// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fractions/tfractionsview.h"

#include "engine/fractions.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

TFractionsView::TFractionsView(QWidget *window)
    : TSideView(window, Focus::Always), title_(new QLabel(this)), input_(new QLineEdit(this)),
      way_(new QComboBox(this)), base_(new QSpinBox(this)), places_(new QSpinBox(this)),
      refusal_(new QLabel(this)), steps_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("Brueche"));
    setWindowTitle(tr("Brüche"));
    title_->setText(tr("Brüche in jeder Basis"));
    title_->setObjectName(QStringLiteral("BruecheTitel"));
    input_->setObjectName(QStringLiteral("BruchEingabe"));
    input_->setPlaceholderText(tr("0,1 oder 1/3"));
    input_->setText(QStringLiteral("0,1"));
    way_->setObjectName(QStringLiteral("BruchRichtung"));
    way_->addItem(tr("Dezimalbruch zur Basis B"));
    way_->addItem(tr("Zur Basis B gelesen, als Dezimalbruch"));
    base_->setObjectName(QStringLiteral("BruchBasis"));
    base_->setRange(2, 16);
    base_->setValue(2);
    places_->setObjectName(QStringLiteral("BruchStellen"));
    places_->setRange(1, static_cast<int>(engine::MaxPlaces));
    places_->setValue(8);
    refusal_->setObjectName(QStringLiteral("BruchMeldung"));
    refusal_->setWordWrap(true);
    refusal_->hide();
    steps_->setObjectName(QStringLiteral("BruchSchritte"));
    steps_->setReadOnly(true);
    steps_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    steps_->setLineWrapMode(QTextEdit::NoWrap);
    steps_->setFrameShape(QFrame::NoFrame);
    steps_->setAccessibleName(tr("Rechenweg des Bruchs"));

    auto *fields = new QFormLayout;
    const auto add = [fields](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label);
        caption->setBuddy(field);
        fields->addRow(caption, field);
    };
    add(tr("&Bruch:"), input_);
    add(tr("&Weg:"), way_);
    add(tr("Ba&sis:"), base_);
    add(tr("Abschneiden nach &Stellen:"), places_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addLayout(fields);
    layout->addWidget(refusal_);
    layout->addWidget(steps_, 1);

    connect(input_, &QLineEdit::textChanged, this, &TFractionsView::work);
    connect(way_, &QComboBox::currentIndexChanged, this, &TFractionsView::work);
    connect(base_, &QSpinBox::valueChanged, this, &TFractionsView::work);
    connect(places_, &QSpinBox::valueChanged, this, &TFractionsView::work);
    connect(input_, &QLineEdit::returnPressed, this,
            [this] { emit announced(shown_.refused() ? shown_.refusal : shown_.spoken); });
    scaleContents(1.0);
    work();
}

void TFractionsView::open() {
    if (!isVisible()) {
        showBeside();
    }
    enter();
    input_->selectAll();
}

void TFractionsView::work() {
    const bool toBase = way_->currentIndex() == 0;
    places_->setEnabled(toBase);
    shown_ = toBase ? FractionTexts::toBase(input_->text(), base_->value(), places_->value())
                    : FractionTexts::fromBase(input_->text(), base_->value());
    refusal_->setVisible(shown_.refused());
    refusal_->setText(shown_.refusal);
    input_->setAccessibleDescription(shown_.refusal);
    steps_->setPlainText(shown_.written);
    // The periods drawn with a line over them, as on the board; their words say them too.
    QTextCharFormat over;
    over.setFontOverline(true);
    for (const FractionShown::Range &range : shown_.overlined) {
        QTextCursor cursor(steps_->document());
        cursor.setPosition(static_cast<int>(range.start));
        cursor.setPosition(static_cast<int>(range.start + range.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(over);
        // Room above the line, so that its bar stands over its digits and not under the line
        // before.
        QTextBlockFormat spaced;
        spaced.setTopMargin(steps_->font().pixelSize() / 3.0);
        cursor.mergeBlockFormat(spaced);
    }
    steps_->setAccessibleDescription(shown_.spoken);
    const QSize size = steps_->document()->size().toSize();
    steps_->setMinimumSize(size + QSize(steps_->cursorWidth() + 4, 4));
    if (isVisible()) {
        layout()->activate();
        resize(size.width() > width() ? contentsSize() : this->size().expandedTo(minimumSize()));
        keepOnScreenSoon();
    }
}

QString TFractionsView::text() const { return steps_->toPlainText(); }

void TFractionsView::scaleContents(qreal factor) {
    const int pixels = std::max(1, qRound(FontPixels * factor));
    QFont plain = font();
    plain.setPixelSize(pixels);
    for (QWidget *w : findChildren<QWidget *>()) {
        w->setFont(plain);
    }
    QFont bold = plain;
    bold.setBold(true);
    title_->setFont(bold);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(pixels);
    steps_->setFont(fixed);
    steps_->document()->setDefaultFont(fixed);
    steps_->document()->setDocumentMargin(0);
    work();
}

void TFractionsView::sizeToContents() { resize(contentsSize()); }

QSize TFractionsView::contentsSize() {
    layout()->activate();
    return sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

QWidget *TFractionsView::focusTarget() const { return input_; }
