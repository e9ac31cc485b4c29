// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/tcolumnsview.h"

#include "engine/parse_number.h"
#include "window/columns/boardcolours.h"
#include "window/columns/columntexts.h"
#include "window/columns/onescomplementtexts.h"
#include "window/columns/tadderpicture.h"
#include "window/columns/tcolumnboard.h"
#include "window/columns/tendaroundboard.h"
#include "window/keymap.h"
#include "window/latin1.h"
#include "window/methods/spokensteps.h"
#include "window/readnumber.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

using engine::WrittenOp;

namespace {

// A list whose size follows its font, as the view's scale changes it: a QComboBox keeps the
// smallest size it had at its first font, and its size from its first showing.
class ScaledList : public QComboBox {
public:
    explicit ScaledList(QWidget *parent) : QComboBox(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

std::uint8_t leadingFor(WrittenOp op, std::uint8_t rowBase, int bits) {
    if (op == WrittenOp::ComplementSubtract) {
        // The flags' width, or the smallest of 8, 16 and 24 bits that holds both numbers.
        return static_cast<std::uint8_t>(bits);
    }
    return engine::IsBitOp(op) ? engine::RowLeadingColumns(2) : engine::RowLeadingColumns(rowBase);
}

} // namespace

TColumnsView::TColumnsView(QWidget *window)
    : TSideView(window, Focus::Always), title_(new QLabel(this)), operations_(new ScaledList(this)),
      rows_(new ScaledList(this)), fieldLabel_(new QLabel(this)), field_(new QLineEdit(this)),
      message_(new QLabel(this)), adopt_(new QPushButton(tr("Übernehmen"), this)),
      board_(new TColumnBoard(this)), flagsLabel_(new QLabel(this)), widths_(new ScaledList(this)),
      adderList_(new ScaledList(this)), spoken_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Spalten"));
    setWindowTitle(tr("Schriftlich rechnen"));
    setAccessibleName(windowTitle());

    title_->setText(tr("Schriftlich rechnen mit der Zahl des Fensters als A"));
    for (const ColumnOp op : ColumnTexts::Operations) {
        operations_->addItem(ColumnTexts::name(op), static_cast<int>(op));
    }
    operations_->setObjectName(QStringLiteral("SpaltenRechenart"));
    operations_->setAccessibleName(tr("Rechenart"));
    rows_->setObjectName(QStringLiteral("SpaltenZeile"));
    rows_->setAccessibleName(tr("Geschrieben wie die Zeile"));
    fieldLabel_->setText(tr("&B:"));
    fieldLabel_->setBuddy(field_);
    field_->setObjectName(QStringLiteral("SpaltenB"));
    field_->setAccessibleName(tr("Zweite Zahl B"));
    field_->setText(QStringLiteral("1"));
    message_->setObjectName(QStringLiteral("SpaltenMeldung"));
    message_->setWordWrap(true);
    colourMessage();
    message_->hide();
    adopt_->setObjectName(QStringLiteral("SpaltenUebernehmen"));
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::ColumnsAdopt)) {
        adopt_->setToolTip(
            tr("Das Ergebnis als Zahl des Fensters übernehmen (Taste: %1)").arg(ui::keyText(*key)));
    }
    // The flags at a glance; their words and the readings stand in the text below, where a
    // screen reader reads them.
    flagsLabel_->setObjectName(QStringLiteral("SpaltenFlags"));
    flagsLabel_->setToolTip(ColumnTexts::flagConvention().join(u' '));
    for (const engine::SignedWidth width : engine::SignedWidths) {
        widths_->addItem(tr("Flags in %1 Bit").arg(engine::BitCount(width)),
                         engine::BitCount(width));
    }
    widths_->setObjectName(QStringLiteral("SpaltenBreite"));
    widths_->setAccessibleName(tr("Breite der Flags"));
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::SignedWidth)) {
        widths_->setToolTip(tr("Breite der Flags und der Deutungen (Taste im Hauptfenster: %1)")
                                .arg(ui::keyText(*key)));
    }
    adderList_->addItem(tr("Addierwerk: aus"), 0);
    adderList_->addItem(tr("Addierwerk mit 4 Bit"), 4);
    adderList_->addItem(tr("Addierwerk mit 8 Bit"), 8);
    adderList_->setObjectName(QStringLiteral("SpaltenAddierwerkWahl"));
    adderList_->setAccessibleName(tr("Addierwerk"));
    const ui::KeyBinding *adderKey = ui::bindingFor(ui::KeyCommand::ColumnsAdder);
    const ui::KeyBinding *adderWidthKey = ui::bindingFor(ui::KeyCommand::ColumnsAdderWidth);
    if (adderKey && adderWidthKey) {
        adderList_->setToolTip(tr("Das Addierwerk einer Addition im Dualsystem zeigen (Taste: %1; "
                                  "4 oder 8 Bit: %2)")
                                   .arg(ui::keyText(*adderKey), ui::keyText(*adderWidthKey)));
    }
    // Read line by line by a screen reader: one column a line, from the units to the left, as
    // its words say it rather than as written for the eye (bit groups, signs, group marks). That
    // reading is installed before the text's first accessibility event.
    setSpokenLines(spoken_, {});
    spoken_->setObjectName(QStringLiteral("SpaltenText"));
    spoken_->setAccessibleName(tr("Die Spalten von rechts nach links"));
    spoken_->setReadOnly(true);
    spoken_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    spoken_->setLineWrapMode(QPlainTextEdit::NoWrap);
    spoken_->setTabChangesFocus(true);
    spoken_->setUndoRedoEnabled(false); // written by the view alone, line by line
    spoken_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spoken_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *choices = new QGridLayout;
    choices->addWidget(operations_, 0, 0, 1, 3);
    choices->addWidget(rows_, 1, 0, 1, 3);
    choices->addWidget(fieldLabel_, 2, 0, Qt::AlignRight);
    choices->addWidget(field_, 2, 1);
    choices->addWidget(adopt_, 2, 2);
    choices->addWidget(message_, 3, 0, 1, 3);
    choices->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addLayout(choices);
    layout->addWidget(board_);
    auto *lists = new QHBoxLayout;
    lists->addWidget(widths_);
    lists->addWidget(adderList_);
    lists->addStretch(1);
    layout->addLayout(lists);
    layout->addWidget(flagsLabel_);
    layout->addWidget(spoken_, 1);
    setTabOrder(field_, adopt_);
    setTabOrder(adopt_, operations_);
    setTabOrder(operations_, rows_);
    setTabOrder(rows_, widths_);
    setTabOrder(widths_, adderList_);
    setTabOrder(adderList_, spoken_);
    scaleContents(1.0);

    connect(field_, &QLineEdit::textChanged, this, &TColumnsView::readB);
    // A refusal is heard at once (readB); a number, once typing rests: what B is and the result.
    typed_.setSingleShot(true);
    typed_.setInterval(SpeakTypedAfter);
    connect(field_, &QLineEdit::textEdited, &typed_, qOverload<>(&QTimer::start));
    connect(&typed_, &QTimer::timeout, this, [this] {
        if (isVisible() && noResult().isEmpty()) {
            emit announced(spokenTask());
        }
    });
    connect(adopt_, &QPushButton::clicked, this, &TColumnsView::adopt);
    connect(widths_, &QComboBox::activated, this, [this](int index) {
        emit widthChosen(widths_->itemData(index).toInt()); // the window sets it here at once
        sayChoice(widths_);
    });
    connect(adderList_, &QComboBox::activated, this,
            [this](int index) { chooseAdder(adderList_->itemData(index).toInt()); });
    connect(operations_, &QComboBox::currentIndexChanged, this, &TColumnsView::recompute);
    connect(rows_, &QComboBox::currentIndexChanged, this, [this] {
        // B keeps its number and is written anew in the row's system.
        const QSignalBlocker quiet(field_);
        field_->setText(latin1(engine::NumberDigits(b_, rowBase())));
        message_->hide();
        refusal_.clear();
        recompute();
    });
    // The words in words when the focus enters them, before the screen reader asks for the
    // line at the caret. Watched on the text itself: the application's focus signal would also
    // reach a view half destroyed.
    spoken_->installEventFilter(this);
    // A closed list's choice changed by the arrow keys reaches no screen reader as speech: the
    // view says the choice with what it makes of the task (the adder's list says the adder).
    // Only the user's choice: the operation set by F8 or by the adder is said there.
    connect(operations_, &QComboBox::activated, this, [this] { sayChoice(operations_); });
    connect(rows_, &QComboBox::activated, this, [this] { sayChoice(rows_); });
}

void TColumnsView::sayChoice(const QComboBox *list) {
    typed_.stop(); // the task is said with the choice
    const QString why = noResult();
    QString words = why.isEmpty() ? spokenTask() : why;
    if (list == widths_ && why.isEmpty()) {
        // The width changes the flags, and with them what they say.
        if (flags_) {
            words += QStringLiteral(". ") +
                     ColumnTexts::spokenFlags(flags_->c, flags_->v, flags_->n, flags_->z);
        } else if (ones_) {
            words += QStringLiteral(". ") +
                     ColumnTexts::spokenFlags(ones_->c, ones_->v, ones_->n, ones_->z);
        }
    }
    emit announced(tr("%1: %2").arg(list->currentText(), words));
}

void TColumnsView::setRows(const QList<RowChoice> &rows) {
    choices_ = rows;
    const QSignalBlocker quiet(rows_);
    const int at = rows_->currentIndex();
    rows_->clear();
    for (const RowChoice &row : rows) {
        rows_->addItem(row.title);
    }
    rows_->setCurrentIndex(std::clamp(at, 0, static_cast<int>(rows.size()) - 1));
}

void TColumnsView::setSignedWidth(int bits) {
    const engine::SignedWidth width = engine::NormalWidth(static_cast<engine::SignedWidth>(bits));
    if (width == width_) {
        return;
    }
    width_ = width;
    const QSignalBlocker quiet(widths_);
    widths_->setCurrentIndex(widths_->findData(engine::BitCount(width)));
    recompute();
}

void TColumnsView::setRow(int index) { rows_->setCurrentIndex(index); }
int TColumnsView::row() const { return rows_->currentIndex(); }

std::uint8_t TColumnsView::rowBase() const {
    const int at = rows_->currentIndex();
    return at >= 0 && at < choices_.size() ? choices_[at].base : std::uint8_t{10};
}

void TColumnsView::setOperation(ColumnOp op) {
    operations_->setCurrentIndex(operations_->findData(static_cast<int>(op)));
}

ColumnOp TColumnsView::operation() const {
    return static_cast<ColumnOp>(operations_->currentData().toInt());
}

void TColumnsView::nextOperation() {
    typed_.stop(); // the opening says the task anew
    operations_->setCurrentIndex((operations_->currentIndex() + 1) % operations_->count());
    emit announced(opening());
}

void TColumnsView::follow(std::int32_t a, const QList<RowChoice> &rows) {
    const bool baseChanged =
        rows.size() != choices_.size() || std::ranges::any_of(rows, [&](const RowChoice &row) {
            const qsizetype i = &row - rows.data();
            return row.base != choices_[i].base || row.title != choices_[i].title;
        });
    a_ = a;
    if (baseChanged) {
        setRows(rows);
        readB(); // B's text is read in the row's new base
        return;
    }
    recompute();
}

void TColumnsView::readB() {
    const ReadNumber read = readNumber(field_->text(), rowBase());
    if (!read.value) {
        // B keeps its last number, but nothing is computed with it: the field does not show it.
        refusal_ = read.reason;
        message_->setText(read.reason);
        message_->show();
        recompute();
        emit announced(read.reason);
        return;
    }
    refusal_.clear();
    message_->hide();
    b_ = *read.value;
    recompute();
}

void TColumnsView::recompute() {
    const ColumnOp chosen = operation();
    const std::optional<WrittenOp> op = writtenOp(chosen);
    const std::uint8_t base = rowBase();
    bool fits = true;
    flags_.reset();
    ones_.reset();
    if (chosen == ColumnOp::OnesComplementAdd) {
        showOnesComplement();
    } else if (op) {
        const int bits = engine::BitCount(width_);
        columns_ = engine::WriteColumns(a_, b_, *op, base, leadingFor(*op, base, bits));
        board_->setBlock({}, true, base);
        board_->setColumns(columns_);
        board_->setWithoutB(!refusal_.isEmpty());
        if (refusal_.isEmpty()) {
            flags_ = engine::FlagsOf(a_, b_, *op, width_);
        }
        fits = columns_.fits();
    } else {
        QList<BoardLine> block;
        if (chosen == ColumnOp::Multiply) {
            multiplication_ = engine::MultiplyColumns(a_, b_, base);
            block = ColumnTexts::board(multiplication_);
            fits = multiplication_.fits();
        } else {
            division_ = engine::DivideColumns(a_, b_, base);
            block = ColumnTexts::board(division_);
        }
        if (!refusal_.isEmpty()) {
            block = {block.front()}; // A alone
            block.front().tail.clear();
        }
        board_->setBlock(block, fits, base);
    }
    board_->setFlags(flags_);
    board_->setVisible(!ones_);
    if (endAround_) {
        endAround_->setVisible(ones_.has_value());
    }
    flagsLabel_->setVisible(flags_.has_value() || ones_.has_value());
    widths_->setVisible(op.has_value() || chosen == ColumnOp::OnesComplementAdd);
    if (flags_) {
        flagsLabel_->setText(ColumnTexts::flagSummary(*flags_));
    } else if (ones_) {
        flagsLabel_->setText(OnesComplementTexts::flagSummary(*ones_));
    }
    followAdder();
    // A division by 0 is refused as a text that is no number is: said beside the field, heard
    // once as it comes, and nothing to adopt.
    const bool byZero = refusal_.isEmpty() && chosen == ColumnOp::Divide && !division_.done();
    if (byZero) {
        message_->setText(ColumnTexts::byZero());
        message_->show();
    } else if (byZero_ && refusal_.isEmpty()) {
        message_->hide();
    }
    const bool cameNow = byZero && !byZero_;
    byZero_ = byZero;
    if (cameNow) {
        emit announced(ColumnTexts::byZero());
    }
    // Laying out the text costs many times what the rest of a change does, and changes come
    // faster than the screen is drawn while the slider is dragged: the text is written once,
    // on the way to the next paint.
    if (!textPending_) {
        textPending_ = true;
        QMetaObject::invokeMethod(this, &TColumnsView::writeText, Qt::QueuedConnection);
    }
    const QString why = noResult();
    const QString summary = !why.isEmpty()                 ? why
                            : ones_                        ? OnesComplementTexts::summary(*ones_)
                            : op                           ? ColumnTexts::summary(columns_)
                            : chosen == ColumnOp::Multiply ? ColumnTexts::summary(multiplication_)
                                                           : ColumnTexts::summary(division_);
    board_->setAccessibleName(summary);
    if (endAround_) {
        endAround_->setAccessibleName(ones_ ? summary : QString());
    }
    // Read with the field: the numbers spelled as the rows spell them.
    field_->setAccessibleDescription(why.isEmpty() && (op || ones_) ? spokenTask() : summary);
    adopt_->setEnabled(why.isEmpty() && fits);
}

QString TColumnsView::noResult() const {
    if (!refusal_.isEmpty()) {
        return refusal_;
    }
    return byZero_ ? ColumnTexts::byZero() : QString();
}

QStringList TColumnsView::lines() const {
    const QString why = noResult();
    if (!why.isEmpty()) {
        return {why};
    }
    switch (operation()) {
    case ColumnOp::Multiply:
        return ColumnTexts::spokenLines(multiplication_);
    case ColumnOp::Divide:
        return ColumnTexts::spokenLines(division_);
    case ColumnOp::OnesComplementAdd:
        return OnesComplementTexts::spokenLines(*ones_, a_, b_);
    default:
        break;
    }
    QStringList lines = ColumnTexts::spokenLines(columns_);
    if (flags_) {
        lines << ColumnTexts::flagLines(*flags_, a_, b_);
    }
    // In binary, an addition also as the adder that computes its low 8 (or 4) bits.
    if (columns_.op == WrittenOp::Add && columns_.base == 2) {
        lines << ColumnTexts::adderLines(engine::RippleAdd(a_, b_, adderBits_));
    }
    return lines;
}

// Only the lines that changed are written, in one edit: a step of the number changes a few
// columns, and each line written is laid out anew.
void TColumnsView::writeText() {
    textPending_ = false;
    const QStringList lines = this->lines();
    QTextDocument *document = spoken_->document();
    QTextCursor cursor(document);
    bool changed = false;
    cursor.beginEditBlock();
    QTextBlock block = document->begin();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!block.isValid()) {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("\n") + lines[i]);
            changed = true;
            continue;
        }
        if (block.text() != lines[i]) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(lines[i]);
            changed = true;
        }
        block = block.next();
    }
    if (block.isValid()) {
        // Fewer lines than before: the rest goes, with the line break before it.
        cursor.setPosition(block.position() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        changed = true;
    }
    cursor.endEditBlock();
    // Writing leaves the caret after the last line. The words are read from the first line, the
    // units, when the focus goes there: the caret waits there before, as a caret moved on the
    // way in makes Orca say nothing of the text.
    if (!spoken_->hasFocus()) {
        spoken_->moveCursor(QTextCursor::Start);
    }
    if (changed) {
        speakLines();
        fitText();
        keepOnScreenSoon(); // a longer text makes the view grow to the right
    }
}

// The words as a screen reader is to say them, for the text that has the focus: a screen reader
// reads them there, from the line at the caret. Elsewhere (the slider dragged, B typed) they
// are not worked out on every change, and the text is given as written.
void TColumnsView::speakLines() {
    if (!spoken_->hasFocus()) {
        setSpokenLines(spoken_, {});
        return;
    }
    const std::optional<WrittenOp> op = writtenOp(operation());
    const bool bits = operation() == ColumnOp::OnesComplementAdd || (op && engine::IsBitOp(*op));
    setSpokenLines(spoken_, spokenStepLines(spoken_->toPlainText(), a_, bits ? 2 : rowBase()));
}

// The text is as wide as its longest line, so that nothing of a column is cut off, and as high
// as its lines up to MaxShownLines: beyond them (24 binary columns, their flags, the steps of a
// long multiplication) it scrolls, and the view stays on the screen. The view's layout makes it
// grow with it. The lines are measured as the text box lays them out: a character the
// fixed-pitch font lacks ("−") comes from another font, wider and higher, and a line short of
// its height would bring a scroll bar that takes the room of the lines' ends.
void TColumnsView::fitText() {
    QTextDocument *document = spoken_->document();
    QAbstractTextDocumentLayout *laidOut = document->documentLayout();
    qreal width = 0;
    qreal height = 0;
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qreal high = laidOut->blockBoundingRect(block).height(); // lays the line out
        width = std::max(width, block.layout()->maximumWidth());
        if (lines < shownLines()) {
            height += high;
        }
        ++lines;
    }
    const int margins = 2 * qCeil(document->documentMargin()) + 2 * spoken_->frameWidth();
    const int bar = lines > shownLines() ? spoken_->verticalScrollBar()->sizeHint().width() : 0;
    spoken_->setMinimumSize(qCeil(width) + margins + spoken_->cursorWidth() + bar,
                            qCeil(height) + margins);
}

QString TColumnsView::spokenTask() const {
    switch (operation()) {
    case ColumnOp::Multiply:
        return ColumnTexts::spokenSummary(multiplication_);
    case ColumnOp::Divide:
        return ColumnTexts::spokenSummary(division_);
    case ColumnOp::OnesComplementAdd:
        return ones_ ? OnesComplementTexts::spokenSummary(*ones_) : QString();
    default:
        return ColumnTexts::spokenSummary(columns_);
    }
}

QString TColumnsView::opening() const {
    const QString why = noResult();
    return tr("%1: %2").arg(ColumnTexts::name(operation()), why.isEmpty() ? spokenTask() : why);
}

void TColumnsView::scaleContents(qreal factor) {
    QFont text = font();
    text.setPixelSize(std::max(1, qRound(FontPixels * factor)));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{title_, operations_, rows_, fieldLabel_, field_, message_,
                                          adopt_, widths_, adderList_, flagsLabel_}) {
        widget->setFont(text);
    }
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(text.pixelSize());
    spoken_->setFont(fixed);
    fitText();
    board_->setScale(factor);
    if (adder_) {
        adder_->setScale(factor);
    }
    if (endAround_) {
        endAround_->setScale(factor);
    }
}

void TColumnsView::sizeToContents() { adjustSize(); }

QSize TColumnsView::contentsSize() {
    layout()->activate();
    return sizeHint().expandedTo(minimumSize());
}

QWidget *TColumnsView::focusTarget() const { return field_; }

void TColumnsView::changeEvent(QEvent *event) {
    TSideView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        colourMessage();
    }
}

// The reason B is refused in the warning's colour for the view's face.
void TColumnsView::colourMessage() {
    QPalette warning = message_->palette();
    warning.setColor(QPalette::WindowText, warningOn(palette()));
    message_->setPalette(warning);
}

void TColumnsView::open() {
    if (!isVisible()) {
        recompute();
        writeText();
    }
    showBeside();
    field_->selectAll();
}

void TColumnsView::forget() {
    spoken_->clear();
    setSpokenLines(spoken_, {});
    board_->setAccessibleName(QString());
    if (endAround_) {
        endAround_->setAccessibleName(QString());
    }
    field_->setAccessibleDescription(QString());
}

void TColumnsView::adopt() {
    typed_.stop(); // what comes of it is heard instead
    if (const QString reason = noResult(); !reason.isEmpty()) {
        const QString why = tr("Nicht übernommen: %1").arg(reason);
        message_->setText(why);
        message_->show();
        emit announced(why);
        return;
    }
    // The product where it fits; of a division the quotient, the remainder said with it.
    std::int32_t result = 0;
    QString heard;
    switch (operation()) {
    case ColumnOp::Multiply:
        if (!multiplication_.fits()) {
            emit announced(ColumnTexts::spokenLines(multiplication_).back());
            return;
        }
        result = static_cast<std::int32_t>(multiplication_.exact);
        heard = ColumnTexts::spokenNumber(result, multiplication_.base);
        break;
    case ColumnOp::OnesComplementAdd:
        result = ones_->result; // a pattern of the width: always a number of the window
        heard = ColumnTexts::spokenNumber(result, 2);
        break;
    case ColumnOp::Divide:
        result = division_.quotient;
        heard = tr("%1 Rest %2")
                    .arg(ColumnTexts::spokenNumber(result, division_.base),
                         ColumnTexts::spokenNumber(division_.remainder, division_.base));
        break;
    default:
        if (!columns_.fits()) {
            emit announced(ColumnTexts::outcome(columns_));
            return;
        }
        result = columns_.result();
        heard = ColumnTexts::spokenNumber(result, columns_.base);
        break;
    }
    emit adopted(result);
    emit announced(tr("Übernommen: %1").arg(heard));
}

// One's-complement addition of A's and B's low W bits on a board of its own; without B, A
// alone on the columns' board, as the other operations show it.
void TColumnsView::showOnesComplement() {
    const int bits = engine::BitCount(width_);
    if (!refusal_.isEmpty()) {
        columns_ = engine::WriteColumns(a_ & ((1 << bits) - 1), 0, WrittenOp::Add, 2,
                                        static_cast<std::uint8_t>(bits));
        board_->setBlock({}, true, 2);
        board_->setColumns(columns_);
        board_->setWithoutB(true);
        return;
    }
    ones_ = engine::AddOnesComplement(a_, b_, width_);
    if (!endAround_) {
        endAround_ = new TEndAroundBoard(this);
        endAround_->setScale(contentScale());
        auto *box = static_cast<QVBoxLayout *>(layout());
        box->insertWidget(box->indexOf(board_) + 1, endAround_);
    }
    endAround_->setSum(*ones_);
}

bool TColumnsView::showsAdder() const { return adder_ && !adder_->isHidden(); }

int TColumnsView::shownLines() const {
    return showsAdder() ? ShownLinesBesideAdder : MaxShownLines;
}

// The picture follows the addition while it is chosen; it is made when first shown.
void TColumnsView::followAdder() {
    const bool shown =
        adderOn_ && operation() == ColumnOp::Add && rowBase() == 2 && refusal_.isEmpty();
    if (shown && !adder_) {
        adder_ = new TAdderPicture(this);
        adder_->setScale(contentScale());
        adder_->setAccessibleName(tr("Addierwerk"));
        adder_->setVisible(false);
        auto *box = static_cast<QVBoxLayout *>(layout());
        box->insertWidget(box->indexOf(board_) + 1, adder_);
    }
    if (!adder_) {
        return;
    }
    if (shown) {
        adder_->setAdder(engine::RippleAdd(a_, b_, static_cast<std::uint8_t>(adderBits_)));
    }
    if (shown == showsAdder()) {
        return;
    }
    adder_->setVisible(shown);
    fitText();
    if (isVisible()) {
        // The words give the picture their room, and take it back (at the zoom's scale again,
        // where the picture had made the view shrink beside the digits).
        if (!shown) {
            restoreScale();
        }
        adjustSize();
    }
    keepOnScreenSoon();
}

// Chosen but waiting for a binary addition, the adder is brought back rather than unchosen.
void TColumnsView::toggleAdder() { chooseAdder(showsAdder() ? 0 : adderBits_); }

void TColumnsView::nextAdderWidth() { chooseAdder(adderBits_ == 8 ? 4 : 8); }

void TColumnsView::chooseAdder(int bits) {
    typed_.stop(); // what is said of the adder says the task
    adderOn_ = bits != 0;
    if (adderOn_) {
        adderBits_ = bits <= 4 ? 4 : 8;
    }
    {
        const QSignalBlocker quiet(adderList_);
        adderList_->setCurrentIndex(adderList_->findData(adderOn_ ? adderBits_ : 0));
    }
    if (adderOn_) {
        // The adder adds bits: the addition, written in the binary row.
        if (operation() != ColumnOp::Add) {
            setOperation(ColumnOp::Add);
        }
        const auto binary =
            std::ranges::find_if(choices_, [](const RowChoice &row) { return row.base == 2; });
        if (binary != choices_.end() && row() != binary - choices_.begin()) {
            setRow(static_cast<int>(binary - choices_.begin()));
        }
    }
    recompute();
    const QString why = noResult();
    emit announced(adderOn_ ? tr("Addierwerk mit %1 Volladdierern: %2")
                                  .arg(adderBits_)
                                  .arg(why.isEmpty() ? spokenTask() : why)
                            : tr("Addierwerk verborgen"));
}

bool TColumnsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == spoken_ && event->type() == QEvent::FocusIn) {
        speakLines();
    }
    return TSideView::eventFilter(watched, event);
}
