// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/tcolumnboard.h"

#include "window/columns/boardcolours.h"
#include "window/columns/columntexts.h"
#include "window/digittexts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

using engine::WrittenColumn;
using engine::WrittenOp;

namespace {

// Draws written arithmetic either as columns of digits or, while a block is set, as lines of
// cells. The setters store what is to be shown, call updateGeometry for the changes they test as
// altering the size, and schedule a repaint; nothing is painted in them. Fonts, widths and
// positions are not stored but worked out anew from the scale, the sign and the columns, so
// sizeHint and the painting share the same helpers. Their row heights must stay in step: a row
// added to one needs its room in the other.
constexpr int Margin = 6;

} // namespace

TColumnBoard::TColumnBoard(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpaltenTafel"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TColumnBoard::setColumns(const engine::WrittenColumns &columns) {
    // The size hangs on the column count, the base's group marks and the sign's text. B counts
    // because a shift's sign contains it: going from 9 to 10 widens the sign and moves the columns
    // right. Digits that change within the same shape need only a repaint.
    const bool resized = columns.count != columns_.count || columns.op != columns_.op ||
                         columns.base != columns_.base || columns.b != columns_.b;
    columns_ = columns;
    if (resized) {
        updateGeometry();
    }
    update();
}

void TColumnBoard::setWithoutB(bool without) {
    if (without != withoutB_) {
        withoutB_ = without;
        updateGeometry(); // a shift's sign names its B
        update();
    }
}

void TColumnBoard::setFlags(const std::optional<engine::ArithmeticFlags> &flags) {
    // marksOverflow() reads flags_, so it is asked before and after the assignment: a mark that
    // appears or goes changes the height by markHeight(), one that only moves does not.
    const bool marked = marksOverflow();
    flags_ = flags;
    if (marked != marksOverflow()) {
        updateGeometry();
    }
    update();
}

void TColumnBoard::setBlock(const QList<BoardLine> &block, bool fits, std::uint8_t base) {
    // The sizes are compared first: where they are equal and the new block is not empty, block_ is
    // not empty either, so both front() calls have a line to return.
    bool resized =
        block.size() != block_.size() ||
        (!block.isEmpty() && (block.front().cells.size() != block_.front().cells.size() ||
                              block.front().tail != block_.front().tail));
    block_ = block;
    blockFits_ = fits;
    // The base decides whether blockX() puts gaps into the rows, so it can change the width while
    // the cells stay the same.
    if (base != blockBase_) {
        blockBase_ = base;
        resized = true;
    }
    if (resized) {
        updateGeometry();
    }
    update();
}

// Walks over the cells left of this one and adds a gap after a cell whose place is a multiple of
// the group: with a group of 4 and 8 cells, after cell 3, whose place is 4. The cell may equal the
// cell count, which gives the row's right edge, with no gap after the units. The first line's
// length counts for the whole block, so that places stay under one another.
int TColumnBoard::blockX(int cell) const {
    // Only binary's long rows are grouped: a gap in a short decimal row reads as two numbers.
    const int group = blockBase_ == 2 ? ColumnTexts::groupWidth(2) : 0;
    const int cells = block_.isEmpty() ? 0 : static_cast<int>(block_.front().cells.size());
    int x = Margin;
    for (int i = 0; i < cell; ++i) {
        x += cellWidth();
        const int place = cells - 1 - i; // the place of the cell just passed
        if (group != 0 && place > 0 && place % group == 0) {
            x += markWidth();
        }
    }
    return x;
}

void TColumnBoard::paintBlock(QPainter &painter) {
    const QFontMetrics digits(digitFont());
    const QFontMetrics carries(carryFont());
    const int cell = cellWidth();
    const QColor ink = palette().color(QPalette::WindowText);
    int y = Margin;
    for (const BoardLine &line : block_) {
        if (line.kind == BoardLine::Kind::Rule) {
            // The rule spans the first to the last filled cell. -1 stands for no filled cell:
            // nothing is drawn then, but the line still takes the half row that sizeHint() counts
            // for it.
            int from = -1;
            int to = -1;
            for (int i = 0; i < line.cells.size(); ++i) {
                if (!line.cells[i].isEmpty()) {
                    from = from < 0 ? i : from;
                    to = i;
                }
            }
            painter.setPen(ink);
            if (from >= 0) {
                painter.drawLine(blockX(from), y + digits.height() / 4, blockX(to) + cell,
                                 y + digits.height() / 4);
            }
            y += digits.height() / 2;
            continue;
        }
        const bool small = line.kind == BoardLine::Kind::Carries;
        const QFontMetrics &metrics = small ? carries : digits;
        painter.setPen(line.kind == BoardLine::Kind::Result && !blockFits_ ? warningOn(palette())
                                                                           : ink);
        for (int i = 0; i < line.cells.size(); ++i) {
            const QString &text = line.cells[i];
            if (text.isEmpty()) {
                continue;
            }
            QFont font = small ? carryFont() : digitFont();
            if (small && text.size() > 1) {
                // At scale 1 a carry is 18 pixels (26 * 0.7, rounded) and a pair of digits 12. The
                // baseline stays that of the full carry size, so both stand on one line.
                font.setPixelSize(std::max(1, font.pixelSize() * 2 / 3)); // two digits in a cell
            }
            painter.setFont(font);
            const int width = QFontMetrics(font).horizontalAdvance(text);
            painter.drawText(QPoint(blockX(i) + (cell - width) / 2, y + metrics.ascent()), text);
        }
        if (!line.tail.isEmpty()) {
            // Set again, as the cells before may have left the carries' font in the painter, or
            // none of them was drawn.
            painter.setFont(digitFont());
            painter.drawText(
                QPoint(blockX(static_cast<int>(line.cells.size())), y + metrics.ascent()),
                line.tail);
        }
        y += metrics.height();
    }
}

bool TColumnBoard::marksOverflow() const {
    const WrittenOp op = columns_.op;
    // Columns and flags arrive through separate setters, so the operations are compared: flags of
    // the operation before must not mark the new columns. A top column beyond the row has no place
    // to be framed: with topColumn 15 on a board of 8 columns nothing is marked.
    return flags_ && !withoutB_ && columns_.base == 2 && flags_->op == op &&
           (op == WrittenOp::Add || op == WrittenOp::Subtract ||
            op == WrittenOp::ComplementSubtract) &&
           flags_->topColumn < columns_.count;
}

int TColumnBoard::markHeight() const {
    // One row of the carries' font for the line with V. sizeHint() and paintEvent() both add it,
    // so the other rows move down by just the height gained.
    return marksOverflow() ? QFontMetrics(carryFont()).height() : 0;
}

void TColumnBoard::setScale(qreal factor) {
    factor_ = factor;
    updateGeometry();
    update();
}

QFont TColumnBoard::digitFont() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A pixel size must be above 0, hence the lower bound for tiny scales. A scale of 1.5 gives
    // 39.
    font.setPixelSize(std::max(1, qRound(FontPixels * factor_)));
    return font;
}

QFont TColumnBoard::carryFont() const {
    QFont font = digitFont();
    font.setPixelSize(std::max(1, qRound(FontPixels * factor_ * CarryScale)));
    return font;
}

int TColumnBoard::cellWidth() const { return QFontMetrics(digitFont()).horizontalAdvance(u'0'); }
int TColumnBoard::markWidth() const { return QFontMetrics(digitFont()).horizontalAdvance(u'\''); }

QString TColumnBoard::signText() const {
    const QString sign = ColumnTexts::sign(columns_.op);
    if (!withoutB_ &&
        (columns_.op == WrittenOp::ShiftLeft || columns_.op == WrittenOp::ShiftRight)) {
        return QStringLiteral("%1 %2").arg(sign).arg(columns_.b);
    }
    return sign;
}

int TColumnBoard::signWidth() const {
    const QFontMetrics metrics(digitFont());
    // Two cells of space keep the sign off the digits.
    return metrics.horizontalAdvance(signText()) + 2 * cellWidth();
}

int TColumnBoard::columnX(int column) const {
    const int group = ColumnTexts::groupWidth(columns_.base);
    int x = Margin + signWidth() + cellWidth(); // room for a dropped carry at the left
    // Passes the columns left of this one, from the top down, with a mark's width after a column
    // whose index is a multiple of the group. With a group of 4 and 8 columns, columnX(3) has
    // passed columns 7 to 4 and one mark, which drawMark() then puts just left of column 3.
    for (int i = columns_.count - 1; i > column; --i) {
        x += cellWidth();
        if (group != 0 && i % group == 0) {
            x += markWidth();
        }
    }
    return x;
}

QSize TColumnBoard::sizeHint() const {
    const QFontMetrics digits(digitFont());
    const QFontMetrics carries(carryFont());
    if (!block_.isEmpty()) {
        int height = 2 * Margin;
        int width = 0;
        for (const BoardLine &line : block_) {
            height += line.kind == BoardLine::Kind::Rule      ? digits.height() / 2
                      : line.kind == BoardLine::Kind::Carries ? carries.height()
                                                              : digits.height();
            // blockX() already holds the left margin, so only the right one is added at the end.
            width = std::max(width, blockX(static_cast<int>(line.cells.size())) +
                                        digits.horizontalAdvance(line.tail));
        }
        return {width + Margin, height};
    }
    const int width = columnX(0) + cellWidth() + Margin;
    // The rows of paintEvent(): the line with V if marked, the carries, A, B and the result, and
    // half a digit row shared by the space above and below the rule.
    const int height =
        2 * Margin + markHeight() + carries.height() + 3 * digits.height() + digits.height() / 2;
    return {width, height};
}

void TColumnBoard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!block_.isEmpty()) {
        paintBlock(painter);
        return;
    }
    const QFontMetrics digits(digitFont());
    const QFontMetrics carries(carryFont());
    const int group = ColumnTexts::groupWidth(columns_.base);
    const int cell = cellWidth();
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor warning = warningOn(palette());

    // Text is placed by its baseline, so a row's y is its top plus the font's ascent. With digits
    // 30 high and an ascent of 24, carries 20 high and no mark: top 6, A at 50, B at 80, the rule
    // at 93, the result at 124.
    const int top = Margin + markHeight();
    const int carryBase = top + carries.ascent();
    const int aBase = top + carries.height() + digits.ascent();
    const int bBase = aBase + digits.height();
    const int rule = top + carries.height() + 2 * digits.height() + digits.height() / 4;
    const int resultBase = rule + digits.height() / 4 + digits.ascent();

    auto drawDigit = [&](int column, int baseline, QChar digit) {
        painter.drawText(QPoint(columnX(column), baseline), QString(digit));
    };
    auto drawMark = [&](int column, int baseline) {
        // The mark stands left of the column that closes a group of the lower places.
        painter.drawText(QPoint(columnX(column) - markWidth(), baseline), QStringLiteral("'"));
    };

    painter.setPen(ink);
    painter.setFont(digitFont());
    painter.drawText(QPoint(Margin, bBase), signText());
    for (int i = 0; i < columns_.count; ++i) {
        const WrittenColumn &c = columns_.columns[static_cast<std::size_t>(i)];
        // The marks below read column i + 1, so its existence is tested here. They also ask for a
        // digit there, so that no mark stands left of a number's first digit.
        const bool mark = group != 0 && i + 1 < columns_.count && (i + 1) % group == 0;
        if (c.hasA) {
            drawDigit(i, aBase, digitChar(c.a));
            if (mark && columns_.columns[static_cast<std::size_t>(i + 1)].hasA) {
                drawMark(i, aBase);
            }
        }
        if (c.hasB && engine::HasSecondRow(columns_.op) && !withoutB_) {
            drawDigit(i, bBase, digitChar(c.b));
            if (mark && columns_.columns[static_cast<std::size_t>(i + 1)].hasB) {
                drawMark(i, bBase);
            }
        }
    }
    const int left = columnX(columns_.count - 1) - cell / 2;
    painter.drawLine(QPoint(left, rule), QPoint(columnX(0) + cell + cell / 2, rule));
    // Result and carries would come from a B that is not shown, so the drawing ends with A, the
    // sign and the rule.
    if (withoutB_) {
        return;
    }

    // The result without leading zeros beyond the row's; a result out of range, and the two's
    // complement's pattern, with every digit the columns hold.
    int written = columns_.count;
    if (columns_.fits() && columns_.op != WrittenOp::ComplementSubtract) {
        // Starts at 1, so that an exact 0 still gets a digit. An exact 8 in base 2 runs through 8,
        // 4 and 2 and gives 4 digits; a leading of 8 raises that to 8, if the board has so many
        // columns.
        int digits = 1;
        for (std::int64_t rest = columns_.exact; rest >= columns_.base; rest /= columns_.base) {
            ++digits;
        }
        written = std::min<int>(columns_.count, std::max<int>(columns_.leading, digits));
    }
    painter.setPen(columns_.fits() ? ink : warning);
    for (int i = 0; i < written; ++i) {
        drawDigit(i, resultBase, digitChar(columns_.columns[static_cast<std::size_t>(i)].digit));
        if (group != 0 && i + 1 < written && (i + 1) % group == 0) {
            drawMark(i, resultBase);
        }
    }

    // The carries, small, above the columns they go into; the ringed ones the mark draws.
    const bool marked = marksOverflow();
    // Both ringed and ringed + 1 are skipped below, so "none" must be -2: with -1 the carry into
    // the units, column 0, would be left out.
    const int ringed = marked ? flags_->topColumn : -2;
    painter.setFont(carryFont());
    painter.setPen(ink);
    for (int i = 0; i < columns_.count; ++i) {
        const std::uint8_t carry = columns_.columns[static_cast<std::size_t>(i)].carryIn;
        if (carry != 0 && i != ringed && i != ringed + 1) {
            painter.drawText(QPoint(columnX(i) + cell / 2, carryBase), QString(digitChar(carry)));
        }
    }
    // A subtraction's last borrow, and the carry the two's complement drops, stand left of the
    // top column, struck through where dropped.
    const WrittenColumn &last =
        columns_.columns[static_cast<std::size_t>(std::max(0, columns_.count - 1))];
    // Where ringed + 1 equals the count, the marked column is the board's last, and
    // paintOverflowMark() draws this carry in the same place.
    if (columns_.count > 0 && last.carryOut != 0 && ringed + 1 != columns_.count) {
        painter.setPen(columns_.op == WrittenOp::ComplementSubtract ? ink : warning);
        const QPoint at(columnX(columns_.count - 1) - cell + cell / 2, carryBase);
        painter.drawText(at, QStringLiteral("1"));
        if (columns_.op == WrittenOp::ComplementSubtract) {
            const int y = carryBase - carries.ascent() / 3;
            painter.drawLine(at.x() - 2, y, at.x() + carries.horizontalAdvance(u'1') + 2, y);
        }
    }
    if (marked) {
        paintOverflowMark(painter, carryBase, resultBase + digits.descent());
    }
}

// The width's top column framed, the carry into it (above it) and the one out of it (above the
// next column, or left of it where it is the board's last) ringed, and above them V as their
// XOR: "V = 1 XOR 0".
void TColumnBoard::paintOverflowMark(QPainter &painter, int carryBase, int bottom) const {
    // Needs marksOverflow() to hold, as it reads flags_ unchecked and takes topColumn for a column
    // of the board; paintEvent() calls it only then.
    const engine::ArithmeticFlags &f = *flags_;
    const QFontMetrics carries(carryFont());
    const int cell = cellWidth();
    const int column = f.topColumn;
    const QColor accent = accentOn(palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(accent);
    pen.setWidthF(std::max(1.0, 1.5 * factor_));
    painter.setPen(pen);
    painter.setFont(carryFont());
    const int boxTop = carryBase - carries.ascent() - 1;
    painter.drawRect(
        QRect(QPoint(columnX(column) - 2, boxTop), QPoint(columnX(column) + cell + 1, bottom)));
    const int into = columnX(column) + cell / 2;
    // The board's last column has no neighbour to the left: its carry goes into the cell that
    // columnX() keeps free there.
    const int outOf = column + 1 < columns_.count ? columnX(column + 1) + cell / 2
                                                  : columnX(column) - cell + cell / 2;
    const int half = carries.height() / 2;
    for (const auto &[x, carry] :
         {std::pair{into, f.carryIntoTop}, std::pair{outOf, f.carryOutOfTop}}) {
        // A 0 is written too, unlike among the plain carries, since the XOR needs both its terms
        // in sight.
        const QString digit = carry != 0 ? QStringLiteral("1") : QStringLiteral("0");
        const int width = carries.horizontalAdvance(digit);
        painter.drawText(QPoint(x, carryBase), digit);
        painter.drawEllipse(QPoint(x + width / 2, carryBase - carries.ascent() / 2 + 1), half,
                            half);
    }
    // For 127 + 1 in 8 bits a 1 goes into column 7 and a 0 out of it: "V = 1 XOR 0 = 1". The
    // outcome is taken from the flags, not worked out here.
    const QString v = QStringLiteral("V = %1 XOR %2 = %3")
                          .arg(f.carryIntoTop != 0 ? 1 : 0)
                          .arg(f.carryOutOfTop != 0 ? 1 : 0)
                          .arg(f.v ? 1 : 0);
    const int width = carries.horizontalAdvance(v);
    // Centred between the two rings but kept inside the margins. The upper bound is never below
    // the lower one, as std::clamp demands: a text of 120 on a board of 100 gives the bounds 6 and
    // 6, and starts at the margin.
    const int x = std::clamp((into + outOf) / 2 - width / 2, Margin,
                             std::max(Margin, this->width() - width - Margin));
    painter.drawText(QPoint(x, Margin + carries.ascent()), v);
    painter.restore();
}
