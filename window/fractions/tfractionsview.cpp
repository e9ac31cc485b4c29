// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fractions/tfractionsview.h"

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/fractions.h"
#include "window/keymap.h"
#include "window/methods/pointtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

// Turns the input line and the fields of the chosen way into one FractionShown, kept in shown_,
// from which the steps, the refusal, the words for a screen reader and adopt() are all fed. A
// change of a field leads to work(), directly or through choose(), which also reports the formats
// to the owner. setPointFormats() brings formats from the owner and reports nothing back. The size
// is settled after the text is laid out, since it depends on the steps and the wrapped messages.
TFractionsView::TFractionsView(QWidget *window)
    : TSideView(window, Focus::Always), title_(new QLabel(this)), input_(new QLineEdit(this)),
      way_(new QComboBox(this)), base_(new QSpinBox(this)), places_(new QSpinBox(this)),
      width_(new QComboBox(this)), pointPlaces_(new QSpinBox(this)),
      fixedSign_(new QCheckBox(tr("&Zweierkomplement"), this)), format_(new QComboBox(this)),
      adopting_(new QWidget(this)), adopt_(new QPushButton(tr("Übernehmen"), adopting_)),
      message_(new QLabel(adopting_)), fields_(new QFormLayout), refusal_(new QLabel(this)),
      steps_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("Brueche"));
    setWindowTitle(tr("Brüche"));
    title_->setText(tr("Brüche in jeder Basis"));
    title_->setObjectName(QStringLiteral("BruecheTitel"));
    input_->setObjectName(QStringLiteral("BruchEingabe"));
    input_->setPlaceholderText(tr("0,1 oder 1/3"));
    input_->setText(QStringLiteral("0,1"));
    way_->setObjectName(QStringLiteral("BruchRichtung"));
    // The order of the four entries is that of Way, since currentWay() casts the index: the third,
    // index 2, is ToFixed.
    way_->addItem(tr("Dezimalbruch zur Basis B"));
    way_->addItem(tr("Zur Basis B gelesen, als Dezimalbruch"));
    way_->addItem(tr("Dezimalbruch als Festkomma-Muster"));
    way_->addItem(tr("Dezimalbruch als Gleitkommazahl"));
    base_->setObjectName(QStringLiteral("BruchBasis"));
    base_->setRange(2, 16);
    base_->setValue(2);
    places_->setObjectName(QStringLiteral("BruchStellen"));
    places_->setRange(1, static_cast<int>(engine::MaxPlaces));
    places_->setValue(8);
    // The formats of the ways to a pattern: the window keeps them, with the worked methods'.
    width_->setObjectName(QStringLiteral("BruchBreite"));
    // The number of bits goes along as the item's data: pointFormats() makes the width from it,
    // choose() the limit of the places, and setPointFormats() finds the entry by it.
    for (const engine::SignedWidth width : engine::SignedWidths) {
        width_->addItem(tr("%1 Bit").arg(engine::BitCount(width)), engine::BitCount(width));
    }
    pointPlaces_->setObjectName(QStringLiteral("BruchNachkommabits"));
    // Only the limit to start with: choose() and setPointFormats() set it to the bits of the
    // chosen width.
    pointPlaces_->setRange(0, 8);
    pointPlaces_->setValue(4);
    fixedSign_->setObjectName(QStringLiteral("BruchZweierkomplement"));
    format_->setObjectName(QStringLiteral("BruchFormat"));
    for (const engine::FloatFormat &f : engine::FloatFormats) {
        format_->addItem(PointTexts::formatName(f.id), static_cast<int>(f.id));
    }
    // The id serves as the index here, which holds as long as FloatFormats stands in the order of
    // its ids; setPointFormats() searches by the data instead.
    format_->setCurrentIndex(static_cast<int>(engine::FloatFormatId::Model134));
    adopt_->setObjectName(QStringLiteral("BruchUebernehmen"));
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::FractionsAdopt)) {
        adopt_->setToolTip(
            tr("Das Muster als Zahl des Fensters übernehmen (Taste: %1)").arg(ui::keyText(*key)));
    }
    message_->setObjectName(QStringLiteral("BruchUebernommen"));
    message_->setWordWrap(true);
    message_->hide();
    refusal_->setObjectName(QStringLiteral("BruchMeldung"));
    refusal_->setWordWrap(true);
    refusal_->hide();
    steps_->setObjectName(QStringLiteral("BruchSchritte"));
    steps_->setReadOnly(true);
    steps_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    steps_->setLineWrapMode(QTextEdit::NoWrap);
    steps_->setFrameShape(QFrame::NoFrame);
    steps_->setAccessibleName(tr("Rechenweg des Bruchs"));

    const auto add = [this](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label);
        caption->setBuddy(field);
        fields_->addRow(caption, field);
    };
    add(tr("&Bruch:"), input_);
    add(tr("&Weg:"), way_);
    add(tr("Ba&sis:"), base_);
    add(tr("Abschneiden nach &Stellen:"), places_);
    add(tr("B&reite:"), width_);
    add(tr("Bits &nach dem Komma:"), pointPlaces_);
    fields_->addRow(QString(), fixedSign_);
    add(tr("&Format:"), format_);
    // Übernehmen and what it did, shown with the ways to a pattern.
    auto *adopting = new QHBoxLayout(adopting_);
    adopting->setContentsMargins(0, 0, 0, 0);
    adopting->addWidget(adopt_, 0, Qt::AlignLeft | Qt::AlignTop);
    adopting->addWidget(message_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addLayout(fields_);
    layout->addWidget(adopting_);
    layout->addWidget(refusal_);
    layout->addWidget(steps_, 1);

    // Connected only after the fields have their values and rows: the settings above start no
    // work(), which shows and hides those rows.
    connect(input_, &QLineEdit::textChanged, this, &TFractionsView::work);
    connect(way_, &QComboBox::currentIndexChanged, this, &TFractionsView::work);
    connect(base_, &QSpinBox::valueChanged, this, &TFractionsView::work);
    connect(places_, &QSpinBox::valueChanged, this, &TFractionsView::work);
    // activated comes from the user's choice alone, while valueChanged and toggled also follow a
    // change by the program; setPointFormats() blocks them for that reason.
    connect(width_, &QComboBox::activated, this, &TFractionsView::choose);
    connect(pointPlaces_, &QSpinBox::valueChanged, this, &TFractionsView::choose);
    connect(fixedSign_, &QCheckBox::toggled, this, &TFractionsView::choose);
    connect(format_, &QComboBox::activated, this, &TFractionsView::choose);
    connect(adopt_, &QPushButton::clicked, this, &TFractionsView::adopt);
    // A closed list's choice changed by the arrow keys reaches no screen reader as speech:
    // the view says it.
    const auto sayChoice = [this](QComboBox *list, const QString &words) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, words] {
            // Without the focus, the index was not changed by the user's arrow keys, and nothing
            // is said.
            if (list->hasFocus()) {
                emit announced(words.arg(list->currentText()));
            }
        });
    };
    sayChoice(way_, tr("Weg: %1"));
    sayChoice(width_, tr("Breite: %1"));
    sayChoice(format_, tr("Format: %1"));
    // Strg+Return adopts (the key router's); Return alone says the result.
    connect(input_, &QLineEdit::returnPressed, this, [this] {
        // Nothing is worked out anew here: shown_ already follows each change of the text.
        if (!QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
            emit announced(shown_.refused() ? shown_.refusal : shown_.spoken);
        }
    });
    scaleContents(1.0);
    work();
}

void TFractionsView::open() {
    if (!isVisible()) {
        showBeside();
    }
    enter();
    // The text of the last time stands selected, so typing replaces it and an arrow key keeps it.
    input_->selectAll();
}

TFractionsView::Way TFractionsView::currentWay() const {
    // A combo box without a choice has the index -1; the clamp makes that ToBase, so the switch in
    // work() always meets one of its four cases.
    return static_cast<Way>(std::clamp(way_->currentIndex(), 0, 3));
}

PointFormats TFractionsView::pointFormats() const {
    return {static_cast<engine::SignedWidth>(width_->currentData().toInt()),
            static_cast<std::uint8_t>(pointPlaces_->value()), fixedSign_->isChecked(),
            static_cast<engine::FloatFormatId>(format_->currentData().toInt())};
}

void TFractionsView::setPointFormats(const PointFormats &formats) {
    // Until the end of the method the fields are silent. Otherwise the first changed value would
    // run choose() with the other fields still old, and send that mixture to the owner as the
    // user's choice. For the same reason work() must be called by hand below.
    const QSignalBlocker width(width_);
    const QSignalBlocker places(pointPlaces_);
    const QSignalBlocker sign(fixedSign_);
    const QSignalBlocker format(format_);
    const int bits = engine::BitCount(engine::NormalWidth(formats.width));
    width_->setCurrentIndex(width_->findData(bits));
    // The limit goes before the value: changing from 8 bits with 4 places to 16 bits with 12, the
    // spin box would cut the 12 to 8 if its old maximum still held.
    pointPlaces_->setMaximum(bits);
    pointPlaces_->setValue(std::min<int>(formats.fractionBits, bits));
    fixedSign_->setChecked(formats.twosComplement);
    format_->setCurrentIndex(format_->findData(static_cast<int>(formats.format)));
    work();
}

// A field of a format changed: the places after the point go up to the width.
void TFractionsView::choose() {
    // A smaller width can lower the value as well: 12 places at 16 bits become 8 at 8 bits. The
    // spin box then calls choose() again from within this line; the limit already fits there, so
    // it goes no deeper, and formatsChosen is emitted twice with the same formats.
    pointPlaces_->setMaximum(width_->currentData().toInt());
    work();
    emit formatsChosen(pointFormats());
}

void TFractionsView::adopt() {
    const Way way = currentWay();
    QString written;
    QString spoken;
    // The key calls this in every way, also where the button is hidden, so the answer names the
    // ways that give a pattern.
    if (way != Way::ToFixed && way != Way::ToFloat) {
        written = tr("Nicht übernommen: zur Zahl des Fensters wird nur ein Muster in Festkomma "
                     "oder Gleitkomma; dazu den Weg wählen.");
        spoken = written;
    } else if (shown_.refused()) {
        // The reason stands below already; it is heard with it.
        written = tr("Nicht übernommen.");
        spoken = tr("Nicht übernommen: %1").arg(shown_.refusal);
    } else {
        written = shown_.adopted;
        spoken = shown_.adoptedSpoken;
        // Emitted before the message is shown: if a receiver leads back into work(), which hides
        // message_, the message still appears afterwards. Both texts are copied from shown_
        // beforehand, as work() replaces it.
        emit adopted(shown_.pattern);
    }
    message_->setText(written);
    message_->show();
    // The message just shown counts in minimumSize() only once the layout has been activated; the
    // view then grows if it must and never shrinks here.
    layout()->activate();
    grow(size().expandedTo(minimumSize()));
    emit announced(spoken);
}

void TFractionsView::work() {
    const Way way = currentWay();
    const bool digits = way == Way::ToBase || way == Way::FromBase;
    const bool fixed = way == Way::ToFixed;
    fields_->setRowVisible(base_, digits);
    fields_->setRowVisible(places_, digits);
    // Reading a fraction from base B cuts nothing, so the places keep their row but take no input.
    places_->setEnabled(way == Way::ToBase);
    fields_->setRowVisible(width_, fixed);
    fields_->setRowVisible(pointPlaces_, fixed);
    fields_->setRowVisible(fixedSign_, fixed);
    fields_->setRowVisible(format_, way == Way::ToFloat);
    adopting_->setVisible(!digits);
    message_->hide(); // what the last Übernehmen did no longer stands for what is shown
    switch (way) {
    case Way::ToBase:
        shown_ = FractionTexts::toBase(input_->text(), base_->value(), places_->value());
        break;
    case Way::FromBase:
        shown_ = FractionTexts::fromBase(input_->text(), base_->value());
        break;
    case Way::ToFixed: {
        const PointFormats formats = pointFormats();
        shown_ = FractionTexts::toFixed(
            input_->text(), {formats.width, formats.fractionBits, formats.twosComplement});
        break;
    }
    case Way::ToFloat:
        shown_ = FractionTexts::toFloat(input_->text(), pointFormats().format);
        break;
    }
    // The key does not pass through the button, so adopt() asks refused() for itself.
    adopt_->setEnabled(!shown_.refused());
    refusal_->setVisible(shown_.refused());
    // Set in both cases: after a text that can be read, the empty refusal clears the old reason
    // here and in the description of the input line.
    refusal_->setText(shown_.refusal);
    input_->setAccessibleDescription(shown_.refusal);
    steps_->setPlainText(shown_.written);
    // The periods drawn with a line over them, as on the board; their words say them too.
    QTextCharFormat over;
    over.setFontOverline(true);
    for (const FractionShown::Range &range : shown_.overlined) {
        QTextCursor cursor(steps_->document());
        // A line break takes one position in the document as in `written`, so the ranges fit
        // unchanged. For "0,110" with start 2 and length 3 the cursor selects from 2 to 5, the
        // digits 110.
        cursor.setPosition(static_cast<int>(range.start));
        cursor.setPosition(static_cast<int>(range.start + range.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(over);
        // Room above the line, so that its bar stands over its digits and not under the line
        // before.
        QTextBlockFormat spaced;
        // At 20 pixels this is about 6.7. pixelSize() has a value because scaleContents() sets the
        // font in pixels and not in points.
        spaced.setTopMargin(steps_->font().pixelSize() / 3.0);
        cursor.mergeBlockFormat(spaced);
    }
    steps_->setAccessibleDescription(shown_.spoken);
    // Measured after the margins are set, as they add to the height. Lines are not wrapped, so the
    // width is that of the longest one, and the minimum makes room for all the steps.
    const QSize size = steps_->document()->size().toSize();
    steps_->setMinimumSize(size + QSize(steps_->cursorWidth() + 4, 4));
    if (isVisible()) {
        layout()->activate();
        // Steps wider than the view give it the size of its contents anew; narrower ones leave the
        // width and at most add height. At a width of 500, steps of 300 leave it so, while steps
        // of 620 widen it.
        grow(size.width() > width() ? contentsSize() : this->size().expandedTo(minimumSize()));
    }
}

// At least `wanted`, and as high as the wrapped lines (the message, the refusal) take at that
// width: a layout's minimum counts a wrapped label as one line.
void TFractionsView::grow(QSize wanted) {
    if (layout()->hasHeightForWidth()) {
        // Asked for the width that will be set, since a narrower view breaks the labels into more
        // lines.
        wanted.setHeight(std::max(wanted.height(), layout()->totalHeightForWidth(wanted.width())));
    }
    resize(wanted);
    keepOnScreenSoon();
}

QString TFractionsView::text() const { return steps_->toPlainText(); }

void TFractionsView::scaleContents(qreal factor) {
    // setPixelSize() takes only sizes above zero, hence at least 1; a factor of 1.5 gives 30.
    const int pixels = std::max(1, qRound(FontPixels * factor));
    QFont plain = font();
    plain.setPixelSize(pixels);
    // The search also reaches the captions and the widgets inside adopting_. It gives all of them
    // the plain font, so the title's bold and the steps' fixed font must come after it.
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
    // Without a margin the document's size is that of its text, which work() takes as the minimum.
    // That minimum and the room above the periods depend on the font, so work() runs again last.
    steps_->document()->setDocumentMargin(0);
    work();
}

void TFractionsView::sizeToContents() { resize(contentsSize()); }

QSize TFractionsView::contentsSize() {
    layout()->activate();
    // expandedTo() takes the larger width and the larger height separately: 400 × 300 and 350 ×
    // 320 give 400 × 320.
    return sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

QWidget *TFractionsView::focusTarget() const { return input_; }
