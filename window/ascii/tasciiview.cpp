// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ascii/tasciiview.h"

#include "engine/unicode_codes.h"
#include "engine/windows1252.h"
#include "window/methods/characternames.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Fills two fixed grids with characters and codes and reports the code a user picks in the upper
// one. A cell's place is its code: row times Columns plus column, which mark(), showDetail() and
// both ways of choosing rely on. The constructor fills the grids before it connects signals, then
// sets a current cell so that the detail line gets its first text. Any change of scale runs
// through scaleContents(), which sets fonts first and then lets fitCells() measure them.
constexpr int Columns = 16;
constexpr int Rows = 8;

// Padded to two digits, so that 10 becomes "0A" and the codes line up from cell to cell.
QString hex2(int code) { return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper(); }

QString abbreviation(int code) {
    return QString::fromLatin1(
        engine::ReadCodePoint(code).abbreviation.data(),
        static_cast<qsizetype>(engine::ReadCodePoint(code).abbreviation.size()));
}

bool isControl(int code) {
    return engine::ReadCodePoint(code).kind == engine::CodePointKind::Control;
}

// As the cell shows it: a control character by its abbreviation, the space as SP.
QString shownCharacter(int code) {
    if (isControl(code)) {
        return abbreviation(code);
    }
    if (code == 0x20) {
        return QStringLiteral("SP");
    }
    return QString(QChar(code));
}

QTableWidget *makeTable(QWidget *parent, int rows, const QStringList &rowNames) {
    auto *table = new QTableWidget(rows, Columns, parent);
    QStringList columns;
    for (int c = 0; c < Columns; ++c) {
        columns << QString::number(c, 16).toUpper();
    }
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rowNames);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No scroll bars and no resizing by hand: fitCells() makes the table exactly as large as its
    // cells, and this holds only while the code alone sets the sizes.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return table;
}

} // namespace

TAsciiView::TAsciiView(QWidget *window)
    : TSideView(window, Focus::Always), title_(new QLabel(this)), detail_(new QLabel(this)),
      highTitle_(new QLabel(this)) {
    setObjectName(QStringLiteral("AsciiTabelle"));
    setWindowTitle(tr("ASCII-Tabelle"));
    title_->setText(tr("ASCII-Tabelle: Zeile oberes Hex-Zeichen, Spalte unteres"));
    grid_ = makeTable(this, Rows,
                      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                       QStringLiteral("6"), QStringLiteral("7")});
    grid_->setObjectName(QStringLiteral("AsciiRaster"));
    grid_->setAccessibleName(tr("ASCII-Tabelle"));
    for (int code = 0; code < Rows * Columns; ++code) {
        // Two lines in one cell: code 65 gives "A" over "41" and lands in row 4, column 1.
        auto *item = new QTableWidgetItem(shownCharacter(code) + QLatin1Char('\n') + hex2(code));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::AccessibleTextRole, spokenCell(code));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid_->setItem(code / Columns, code % Columns, item);
    }
    detail_->setObjectName(QStringLiteral("AsciiZeichen"));
    highTitle_->setText(tr("80–9F: oben Windows-1252, unten Latin-1 (Steuerzeichen)"));
    high_ = makeTable(this, 2, {QStringLiteral("8"), QStringLiteral("9")});
    high_->setObjectName(QStringLiteral("AsciiLatin1"));
    high_->setAccessibleName(tr("80 bis 9F in Windows-1252 und Latin-1"));
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        // A result of 0 stands for a byte without a character; the cell then keeps an empty upper
        // line, so its abbreviation stays level with the others.
        const std::int32_t windows = engine::Windows1252CodePoint(static_cast<std::uint8_t>(byte));
        // A byte left free shows no character: any mark there could be one of the others.
        const QString shown = windows ? QString(QChar(windows)) : QString();
        auto *item = new QTableWidgetItem(shown + QLatin1Char('\n') + abbreviation(byte));
        item->setTextAlignment(Qt::AlignCenter);
        // Not selectable, and no signal of this grid is connected: these cells are for reading,
        // not for choosing a number.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(
            Qt::AccessibleTextRole,
            tr("%1: Windows-1252 %2, Latin-1 Steuerzeichen %3")
                .arg(hex2(byte), windows ? shown : tr("nicht belegt"), abbreviation(byte)));
        // The column needs no subtraction because 0x80 is a multiple of 16: 0x95 goes to row 21 /
        // 16 = 1, column 149 % 16 = 5.
        high_->setItem((byte - 0x80) / Columns, byte % Columns, item);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(title_);
    layout->addWidget(grid_);
    layout->addWidget(detail_);
    layout->addWidget(highTitle_);
    layout->addWidget(high_);

    connect(grid_, &QTableWidget::currentCellChanged, this, &TAsciiView::showDetail);
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit chosen(row * Columns + column); });
    grid_->installEventFilter(this);
    // Comes after the connection above, so that the change of cell already runs showDetail().
    grid_->setCurrentCell(0, 0);
    scaleContents(1.0);
}

QString TAsciiView::spokenCell(int code) {
    QString name;
    // The first name that exists wins: control characters by abbreviation, then blanks, which
    // would be silent if read as themselves, then characters with a name, and last the character
    // itself.
    if (isControl(code)) {
        name = tr("Steuerzeichen %1").arg(abbreviation(code));
    } else if (!blankName(char16_t(code)).isEmpty()) {
        name = blankName(char16_t(code));
    } else if (!characterName(char16_t(code)).isEmpty()) {
        name = characterName(char16_t(code));
    } else {
        name = QString(QChar(code));
    }
    return tr("%1, %2, hex %3").arg(name, QString::number(code), hex2(code));
}

void TAsciiView::open() {
    // A view that is already visible is not placed again, but enter() runs in both cases.
    if (!isVisible()) {
        showBeside();
    }
    enter();
}

void TAsciiView::mark(int code) {
    // Keeps the index inside the 128 cells whatever the number is: 300 becomes 44, row 2, column
    // 12.
    code &= 0x7F;
    if (marked_ >= 0) {
        // Empty values remove the roles, so the old cell falls back to the palette's colours.
        // marked_ is -1 until the first mark, when there is nothing to undo.
        QTableWidgetItem *was = grid_->item(marked_ / Columns, marked_ % Columns);
        was->setData(Qt::BackgroundRole, QVariant());
        was->setData(Qt::ForegroundRole, QVariant());
    }
    marked_ = code;
    QTableWidgetItem *item = grid_->item(code / Columns, code % Columns);
    item->setBackground(QColor(0xFF, 0xD5, 0x4F));
    // The yellow is the same under every theme, so the text is fixed too: a dark theme's light
    // text would be hard to read on it.
    item->setForeground(Qt::black);
    grid_->setCurrentCell(code / Columns, code % Columns);
    // Called directly because currentCellChanged stays silent when the marked cell was the current
    // one already.
    showDetail();
}

void TAsciiView::showDetail() {
    // Without a current cell row and column are both -1, which gives -17 and ends here.
    const int code = grid_->currentRow() * Columns + grid_->currentColumn();
    if (code < 0) {
        return;
    }
    const QString bits = QStringLiteral("%1").arg(code, 7, 2, QLatin1Char('0'));
    detail_->setText(tr("%1: dezimal %2, hex %3, binär %4")
                         .arg(shownCharacter(code), QString::number(code), hex2(code), bits));
}

// Return, Enter and Space are consumed even when no cell is current, so the table does not act on
// them as well; other keys go on to the base class.
bool TAsciiView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (grid_->currentRow() >= 0) {
                emit chosen(grid_->currentRow() * Columns + grid_->currentColumn());
            }
            return true;
        }
    }
    return TSideView::eventFilter(watched, event);
}

void TAsciiView::fitCells() {
    for (QTableWidget *table : {grid_, high_}) {
        // Columns are first fitted to their contents, then all set to the widest of them, so the
        // grid stays even. The fixed size is worked out last, from the final widths and heights.
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        int widest = 0;
        for (int c = 0; c < Columns; ++c) {
            widest = std::max(widest, table->columnWidth(c));
        }
        for (int c = 0; c < Columns; ++c) {
            table->setColumnWidth(c, widest);
        }
        const int frame = 2 * table->frameWidth();
        table->setFixedSize(table->verticalHeader()->width() + Columns * widest + frame,
                            table->horizontalHeader()->height() +
                                table->verticalHeader()->length() + frame);
    }
}

void TAsciiView::scaleContents(qreal factor) {
    // At least 1, since Qt takes no pixel size of 0 or less; a factor of 1.5 gives 30.
    const int pixels = std::max(1, qRound(FontPixels * factor));
    QFont plain = font();
    plain.setPixelSize(pixels);
    // Reaches nested widgets too, table headers included, so the fonts that differ have to be set
    // after this loop.
    for (QWidget *w : findChildren<QWidget *>()) {
        w->setFont(plain);
    }
    QFont bold = plain;
    bold.setBold(true);
    title_->setFont(bold);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(pixels);
    grid_->setFont(fixed);
    high_->setFont(fixed);
    detail_->setFont(fixed);
    grid_->horizontalHeader()->setFont(bold);
    grid_->verticalHeader()->setFont(bold);
    fitCells();
}

void TAsciiView::sizeToContents() { resize(contentsSize()); }

QSize TAsciiView::contentsSize() {
    // Makes the layout take in changed fonts and table sizes before the hints are read.
    layout()->activate();
    return sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
}

// The grid, because the event filter that handles the choosing keys sits on it.
QWidget *TAsciiView::focusTarget() const { return grid_; }
