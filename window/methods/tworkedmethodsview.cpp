// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/tworkedmethodsview.h"

#include "window/methods/codetexts.h"
#include "window/methods/pointtexts.h"
#include "window/methods/spokensteps.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

// The size the steps take, to the pixel: the view is never smaller, and the text never scrolls.
QSize stepsSize(const QPlainTextEdit *steps) {
    const QTextDocument *document = steps->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    qreal height = 0;
    qreal width = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        height += box.height();
        width = std::max(width, block.layout()->maximumWidth());
    }
    const qreal margins = 2 * document->documentMargin();
    // The caret stands after the longest line.
    return QSize(qCeil(width + margins) + steps->cursorWidth(), qCeil(height + margins));
}

} // namespace

// The raised exponents of the steps (2⁷) drawn larger than the font draws its superscript
// digits, which stand at about a third of the text's size and could not be read from afar.
class TWorkedMethodsView::RaisedLarger : public QSyntaxHighlighter {
public:
    static constexpr qreal Scale = 1.4;

    using QSyntaxHighlighter::QSyntaxHighlighter;

    void setFont(const QFont &steps) {
        QFont larger = steps;
        larger.setPixelSize(std::max(1, qRound(steps.pixelSize() * Scale)));
        raised_.setFont(larger, QTextCharFormat::FontPropertiesSpecifiedOnly);
        rehighlight();
    }

protected:
    void highlightBlock(const QString &text) override {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c == u'¹' || c == u'²' || c == u'³' || c == u'⁰' || c == u'⁻' ||
                (c >= u'⁴' && c <= u'⁹')) {
                setFormat(static_cast<int>(i), 1, raised_);
            }
        }
    }

private:
    QTextCharFormat raised_;
};

TWorkedMethodsView::TWorkedMethodsView(QWidget *window)
    : TSideView(window, Focus::OnRequest), title_(new QLabel(this)), widths_(new QWidget(this)),
      widthGroup_(new QButtonGroup(this)), colour_(new QWidget(this)), swatch_(new QFrame(colour_)),
      colourLabel_(new QLabel(colour_)), glyph_(new QLabel(this)), glyphNote_(new QLabel(this)),
      text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Rechenweg"));

    QFont titleFont = font();
    titleFont.setPixelSize(FontPixels);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setObjectName(QStringLiteral("RechenwegTitel"));
    title_->setFocusPolicy(Qt::NoFocus);
    // A fixed-pitch font keeps the columns of the steps under one another.
    QFont steps = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    steps.setPixelSize(FontPixels);
    text_->setFont(steps);
    raised_ = new RaisedLarger(text_->document());
    raised_->setFont(steps);
    text_->setObjectName(QStringLiteral("RechenwegText"));
    // A screen reader reads each line in words, where the text has signs, raised exponents and
    // bit groups.
    setSpokenLines(text_, {});
    // Read-only with a caret: a screen reader reads it line by line once the user takes the
    // focus into it (enter()); neither Tab nor a click takes it there.
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->document()->setDocumentMargin(0);
    text_->setContextMenuPolicy(Qt::NoContextMenu);

    // The width of the signed readings by mouse; the keyboard has its own key for it, so the
    // buttons take no focus, as nothing in the view does before the user enters it.
    widths_->setObjectName(QStringLiteral("RechenwegBreite"));
    auto *widthRow = new QHBoxLayout(widths_);
    widthRow->setContentsMargins(0, 0, 0, 0);
    for (const engine::SignedWidth width : engine::SignedWidths) {
        auto *button = new QRadioButton(tr("%1 Bit").arg(engine::BitCount(width)), widths_);
        button->setObjectName(QStringLiteral("Breite%1").arg(engine::BitCount(width)));
        button->setFocusPolicy(Qt::NoFocus);
        widthGroup_->addButton(button, engine::BitCount(width));
        widthRow->addWidget(button);
    }
    widthRow->addStretch(1);
    widthGroup_->button(engine::BitCount(width_))->setChecked(true);
    connect(widthGroup_, &QButtonGroup::idClicked, this,
            [this](int bits) { emit widthChosen(static_cast<engine::SignedWidth>(bits)); });

    // The colour of the three bytes: a swatch and, beside it, its words, as the colour alone
    // tells nothing to many readers.
    colour_->setObjectName(QStringLiteral("RechenwegFarbe"));
    auto *colourRow = new QHBoxLayout(colour_);
    colourRow->setContentsMargins(0, 0, 0, 0);
    swatch_->setObjectName(QStringLiteral("Farbfeld"));
    swatch_->setAutoFillBackground(true);
    static_cast<QFrame *>(swatch_)->setFrameShape(QFrame::Box);
    swatch_->setFixedSize(2 * FontPixels, FontPixels);
    QFont plain = font();
    plain.setPixelSize(FontPixels);
    widths_->setFont(plain);
    colourLabel_->setFont(plain);
    colourLabel_->setObjectName(QStringLiteral("Farbwoerter"));
    colourRow->addWidget(swatch_);
    colourRow->addWidget(colourLabel_, 1);
    widths_->hide();
    colour_->hide();
    glyph_->setObjectName(QStringLiteral("RechenwegZeichen"));
    glyphNote_->setObjectName(QStringLiteral("RechenwegZeichenHinweis"));
    glyphNote_->setFont(plain);
    QFont large = font();
    large.setPixelSize(GlyphScale * FontPixels);
    glyph_->setFont(large);
    glyphNote_->setWordWrap(true);
    glyph_->hide();
    glyphNote_->hide();
    makePointControls();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addWidget(widths_);
    layout->addWidget(colour_);
    layout->addWidget(glyph_);
    layout->addWidget(glyphNote_);
    layout->addWidget(binaryPoint_);
    layout->addWidget(format_);
    layout->addWidget(text_, 1);
    // Never smaller than its text: nothing of a step is cut off.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    announce_.setSingleShot(true);
    announce_.setInterval(AnnounceAfter);
    connect(&announce_, &QTimer::timeout, this, &TWorkedMethodsView::rested);
}

void TWorkedMethodsView::open(QWidget *row, const QString &caption, WorkedMethod method,
                              std::int32_t zahl, std::uint8_t base) {
    given_.reset();
    show(row, caption, method, zahl, base);
}

void TWorkedMethodsView::openSteps(QWidget *row, const QString &caption, const GivenSteps &steps) {
    given_ = steps;
    // Shown as the place values are, which read no width and no point.
    show(row, caption, WorkedMethod::PlaceValues, zahl_, base_);
}

QString TWorkedMethodsView::writtenSteps() const {
    return given_ ? given_->written
                  : WorkedMethodTexts::written(method_, zahl_, base_, width_, point_, hammingBits_);
}

QString TWorkedMethodsView::spokenSteps() const {
    return given_ ? given_->spoken
                  : WorkedMethodTexts::spoken(method_, zahl_, base_, width_, point_, hammingBits_);
}

void TWorkedMethodsView::show(QWidget *row, const QString &caption, WorkedMethod method,
                              std::int32_t zahl, std::uint8_t base) {
    if (row_ != row) {
        if (row_) {
            row_->removeEventFilter(this);
        }
        row_ = row;
        row->installEventFilter(this);
    }
    method_ = method;
    setCaption(caption);
    // The row's colour with black text: every row colour is light enough for it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, row->palette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    write(zahl, base);
    if (isVisible()) {
        restoreScale(); // another method or row: its own scale and size at once
        fitToText();
    } else {
        ownSizes_.clear();
        showBeside();
    }
    // Opened on request: heard at once.
    announce_.stop();
    announce();
}

void TWorkedMethodsView::scaleContents(qreal factor) {
    const int pixels = std::max(1, qRound(FontPixels * factor));
    for (QWidget *label :
         std::initializer_list<QWidget *>{title_, text_, widths_, colourLabel_, glyphNote_,
                                          pointLeft_, pointRight_, fixedSigned_, format_}) {
        QFont font = label->font();
        font.setPixelSize(pixels);
        label->setFont(font);
    }
    for (QAbstractButton *button : widthGroup_->buttons()) {
        button->setFont(widths_->font());
    }
    swatch_->setFixedSize(2 * pixels, pixels);
    QFont large = glyph_->font();
    large.setPixelSize(GlyphScale * pixels);
    glyph_->setFont(large);
    raised_->setFont(text_->font());
    text_->setMinimumSize(stepsSize(text_));
}

// On opening and after the zoom the view is as large as its text, whatever size it had.
void TWorkedMethodsView::sizeToContents() {
    userSized_ = false;
    resizeToText();
}

void TWorkedMethodsView::setCaption(const QString &caption) {
    caption_ = caption;
    const QString name = given_ ? given_->title : WorkedMethodTexts::title(method_, width_);
    title_->setText(tr("%1 – %2").arg(name, caption));
    setWindowTitle(tr("Rechenweg – %1 – %2").arg(name, caption));
    setAccessibleName(title_->text());
    text_->setAccessibleName(title_->text());
}

void TWorkedMethodsView::follow(std::int32_t zahl, std::uint8_t base) {
    if (!isVisible() || given_ || (zahl == zahl_ && base == base_)) {
        return;
    }
    write(zahl, base);
    announce_.start();
}

void TWorkedMethodsView::setSignedWidth(WorkedMethodTexts::Width width) {
    width = engine::NormalWidth(width);
    if (width == width_) {
        return;
    }
    width_ = width;
    widthGroup_->button(engine::BitCount(width))->setChecked(true);
    if (isVisible() && WorkedMethodTexts::readsSigned(method_)) {
        setCaption(caption_);
        write(zahl_, base_);
        fitToText();
        describe(); // the key that changed it is heard through the owner
    }
}

// The point's controls by mouse; like the widths' buttons they take no focus, as the keyboard
// has its keys for them.
void TWorkedMethodsView::makePointControls() {
    binaryPoint_ = new QWidget(this);
    binaryPoint_->setObjectName(QStringLiteral("RechenwegKomma"));
    auto *row = new QHBoxLayout(binaryPoint_);
    row->setContentsMargins(0, 0, 0, 0);
    pointLeft_ = new QPushButton(tr("← Komma"), binaryPoint_);
    pointLeft_->setObjectName(QStringLiteral("KommaLinks"));
    pointLeft_->setAccessibleName(tr("Komma eine Stelle nach links"));
    pointRight_ = new QPushButton(tr("Komma →"), binaryPoint_);
    pointRight_->setObjectName(QStringLiteral("KommaRechts"));
    pointRight_->setAccessibleName(tr("Komma eine Stelle nach rechts"));
    fixedSigned_ = new QCheckBox(tr("Zweierkomplement"), binaryPoint_);
    fixedSigned_->setObjectName(QStringLiteral("FestkommaVorzeichen"));
    for (QWidget *control :
         std::initializer_list<QWidget *>{pointLeft_, pointRight_, fixedSigned_}) {
        control->setFocusPolicy(Qt::NoFocus);
        control->setFont(widths_->font());
        row->addWidget(control);
    }
    row->addStretch(1);
    connect(pointLeft_, &QPushButton::clicked, this, [this] {
        PointReading point = point_;
        point.fractionBits = static_cast<std::uint8_t>(
            std::min<int>(point.fractionBits + 1, engine::BitCount(width_)));
        emit pointChosen(point);
    });
    connect(pointRight_, &QPushButton::clicked, this, [this] {
        PointReading point = point_;
        point.fractionBits = static_cast<std::uint8_t>(std::max(point.fractionBits - 1, 0));
        emit pointChosen(point);
    });
    connect(fixedSigned_, &QCheckBox::clicked, this, [this](bool checked) {
        PointReading point = point_;
        point.twosComplement = checked;
        emit pointChosen(point);
    });

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("GleitkommaFormat"));
    format_->setFocusPolicy(Qt::NoFocus);
    format_->setFont(widths_->font());
    format_->setAccessibleName(tr("Gleitkommaformat"));
    for (const engine::FloatFormat &f : engine::FloatFormats) {
        format_->addItem(PointTexts::formatName(f.id), static_cast<int>(f.id));
    }
    format_->setCurrentIndex(format_->findData(static_cast<int>(point_.format)));
    connect(format_, &QComboBox::activated, this, [this](int index) {
        PointReading point = point_;
        point.format = static_cast<engine::FloatFormatId>(format_->itemData(index).toInt());
        emit pointChosen(point);
    });
    binaryPoint_->hide();
    format_->hide();
}

void TWorkedMethodsView::setPointReading(const PointReading &point) {
    if (point == point_) {
        return;
    }
    point_ = point;
    fixedSigned_->setChecked(point.twosComplement);
    format_->setCurrentIndex(format_->findData(static_cast<int>(point.format)));
    if (isVisible() && pointControlsOf(method_) != PointControls::None) {
        write(zahl_, base_);
        fitToText();
        describe();
    }
}

void TWorkedMethodsView::setHammingBits(std::uint8_t bits) {
    if (bits == hammingBits_) {
        return;
    }
    hammingBits_ = bits;
    if (isVisible() && method_ == WorkedMethod::ParityHamming) {
        write(zahl_, base_);
        fitToText();
        describe();
    }
}

QAbstractButton *TWorkedMethodsView::widthButton(WorkedMethodTexts::Width width) const {
    return widthGroup_->button(engine::BitCount(width));
}

// What the method's row of the table shows beside its steps: the widths where it reads the bits
// at one, a colour where it speaks of one.
void TWorkedMethodsView::showReadingControls() {
    const WorkedMethodRow &shown = workedMethodRow(method_);
    widths_->setVisible(shown.readsAtWidth && !given_);
    colour_->setVisible(shown.swatch != nullptr && !given_);
    binaryPoint_->setVisible(pointControlsOf(method_) == PointControls::BinaryPoint);
    format_->setVisible(pointControlsOf(method_) == PointControls::FloatFormat);
    if (shown.swatch) {
        const WorkedSwatch swatch = shown.swatch(zahl_);
        QPalette colours = swatch_->palette();
        colours.setColor(QPalette::Window, swatch.colour);
        swatch_->setPalette(colours);
        colourLabel_->setText(swatch.words);
    }
    showGlyph();
}

// The characters large, only where the fonts draw every one of them: never the empty box of a
// missing glyph in its place. A control character, a surrogate and the like have their reason.
void TWorkedMethodsView::showGlyph() {
    const WorkedMethodRow &shown = workedMethodRow(method_);
    if (!shown.glyph) {
        glyph_->hide();
        glyphNote_->hide();
        return;
    }
    const WorkedGlyph glyph = shown.glyph(zahl_);
    QString note = glyph.reason;
    bool drawn = false;
    if (!glyph.text.isEmpty()) {
        const CodeTexts::GlyphCheck check = CodeTexts::checkGlyphs(glyph.text, glyph_->font());
        drawn = check.drawable;
        note = drawn ? tr("Schrift: %1").arg(check.families.join(QStringLiteral(", ")))
                     : tr("Keine installierte Schrift hat dieses Zeichen: es wird nicht "
                          "gezeichnet");
    }
    glyph_->setText(drawn ? glyph.text : QString());
    QStringList names;
    for (const char32_t c : glyph.text.toUcs4()) {
        names << CodeTexts::spokenName(static_cast<std::int32_t>(c));
    }
    glyph_->setAccessibleName(drawn ? names.join(QStringLiteral(", ")) : QString());
    glyph_->setVisible(drawn);
    glyphNote_->setText(note);
    glyphNote_->setVisible(!note.isEmpty());
}

void TWorkedMethodsView::write(std::int32_t zahl, std::uint8_t base) {
    zahl_ = zahl;
    base_ = base;
    showReadingControls();
    const QString written = writtenSteps();
    if (written != text_->toPlainText()) {
        setSpokenLines(text_, spokenStepLines(written, zahl, base));
        text_->setPlainText(written);
        text_->setMinimumSize(stepsSize(text_));
    }
    // Measuring the text shapes it, which costs many times what the rest of a change does.
    // Changes come faster than the screen is drawn while the slider is dragged, so the view is
    // kept on the screen once, on the way to the next paint.
    keepOnScreenSoon();
}

void TWorkedMethodsView::rested() {
    fitToText();
    announce();
}

// A view as large as its text takes the size of its new text, smaller as well as larger; one
// that the user has resized keeps its size.
void TWorkedMethodsView::fitToText() {
    if (userSized_) {
        return;
    }
    resizeToText();
    keepOnScreenSoon();
}

QSize TWorkedMethodsView::contentsSize() {
    layout()->activate();
    return minimumSize();
}

void TWorkedMethodsView::resizeToText() {
    const QSize fitted = contentsSize();
    remember(fitted);
    resize(fitted);
}

void TWorkedMethodsView::remember(const QSize &size) {
    if (!ownSizes_.contains(size)) {
        // A window manager answers within a few changes: older sizes no longer come back.
        if (ownSizes_.size() >= 16) {
            ownSizes_.removeFirst();
        }
        ownSizes_.append(size);
    }
}

void TWorkedMethodsView::resizeEvent(QResizeEvent *event) {
    TSideView::resizeEvent(event);
    if (!isVisible()) {
        return;
    }
    // Grown by a longer text's minimum: the view's own size as much as the one it grew from.
    if (event->size() == event->oldSize().expandedTo(minimumSize())) {
        if (!userSized_) {
            remember(event->size());
        }
    } else if (!ownSizes_.contains(event->size())) {
        userSized_ = true;
    }
}

void TWorkedMethodsView::announce() { emit announced(describe()); }

QString TWorkedMethodsView::describe() {
    const QString spoken = spokenSteps();
    // Heard after the line at the caret when the focus enters the steps, and on "where am I":
    // the steps in words, where the text has signs and raised exponents.
    text_->setAccessibleDescription(spoken);
    return spoken;
}

void TWorkedMethodsView::forget() {
    setSpokenLines(text_, {});
    text_->clear();
    text_->setAccessibleDescription(QString());
}

QString TWorkedMethodsView::text() const { return text_->toPlainText(); }

QString TWorkedMethodsView::opening() const {
    const QString spoken = spokenSteps();
    const qsizetype end = spoken.indexOf(QStringLiteral(". "));
    return QStringLiteral("%1: %2").arg(title_->text(), end < 0 ? spoken : spoken.left(end));
}

QWidget *TWorkedMethodsView::focusTarget() const { return text_; }

bool TWorkedMethodsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == row_ && event->type() == QEvent::Hide) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TWorkedMethodsView::hideEvent(QHideEvent *event) {
    announce_.stop(); // nothing left to announce about a closed view
    TSideView::hideEvent(event);
}
