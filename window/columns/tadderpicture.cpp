// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/tadderpicture.h"

#include "window/columns/boardcolours.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStaticText>

#include <algorithm>
#include <optional>

using engine::FullAdder;

namespace {

// The designed size's units. A full adder takes a cell of CellWidth, the carry between two a
// gap; the carry out of the top one has room at the left, the carry into column 0 at the right.
constexpr qreal Margin = 8;
constexpr qreal LeftRoom = 58;
constexpr qreal RightRoom = 48;
constexpr qreal CellWidth = 136;
constexpr qreal Gap = 24;

// Down a cell: its title, the names and digits of a and b, then its frame with the gates, the
// sum below it, then the truth table.
constexpr qreal TitleTop = Margin;
constexpr qreal NameTop = TitleTop + 18;
constexpr qreal InputTop = NameTop + 14;
constexpr qreal DigitHeight = 20;
constexpr qreal WireTop = InputTop + DigitHeight;
constexpr qreal FrameTop = WireTop + 8;
constexpr qreal FrameHeight = 164;
constexpr qreal SumTop = FrameTop + FrameHeight + 8;
constexpr qreal TableTop = SumTop + DigitHeight + 16;
constexpr qreal RowHeight = 14;
constexpr qreal Height = TableTop + 9 * RowHeight + Margin;

// Inside the frame, from its top and the cell's left edge: the two rows of gates and the OR, the
// wires between them.
constexpr qreal GateWidth = 36;
constexpr qreal GateHeight = 22;
constexpr qreal RowA = 26;
constexpr qreal RowB = 86;
constexpr qreal RowC = 124;
constexpr qreal BranchB = 8;
constexpr qreal BranchA = 16;
constexpr qreal BranchX = 58;
constexpr qreal CarryInY = 68;
constexpr qreal CarryOutY = 156;
constexpr qreal InputA = 20;
constexpr qreal InputB = 40;

// The truth table's five columns, the separator between inputs and outputs after the third.
constexpr qreal TableColumn = 18;
constexpr qreal TableSeparator = 10;
constexpr qreal TableWidth = 5 * TableColumn + TableSeparator;
constexpr qreal TableLeft = (CellWidth - TableWidth) / 2;

struct GateBox {
    qreal centre;
    qreal top;
    qreal width;
    qreal valueOffset; // where its value stands: left (negative) or right of its output
};
// XOR and AND of a and b, then of x and the carry in, then the OR of the two ANDs.
constexpr GateBox Gates[5] = {
    {30, RowA, GateWidth, -14}, {110, RowA, GateWidth, 4}, {40, RowB, GateWidth, -14},
    {80, RowB, GateWidth, -14}, {95, RowC, 50, 4},
};

qreal tableX(int column) {
    return TableLeft + column * TableColumn + (column >= 3 ? TableSeparator : 0);
}

// The zoom's scale, or less where the picture would be wider than the screen: on a small
// screen at 8 bits it then still stands whole.
qreal fittedScale(const QWidget *widget, qreal factor, qreal width) {
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return factor;
    }
    const qreal room = screen->availableGeometry().width() - 64;
    return std::max(0.1, std::min(factor, room / width));
}

QString digit(std::uint8_t bit) { return bit != 0 ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

TAdderPicture::TAdderPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpaltenAddierwerk"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    adder_ = engine::RippleAdd(0, 0, 8);
    layOut();
}

// A new sum of as many bits only changes digits, marks and which wires carry 1: the pieces
// stay where they are.
void TAdderPicture::setAdder(const engine::RippleAdder &adder) {
    const bool resized = adder.bits != adder_.bits;
    adder_ = adder;
    if (resized) {
        layOut();
        updateGeometry();
    } else {
        fill();
    }
    update();
}

void TAdderPicture::setScale(qreal factor) {
    factor_ = factor;
    updateGeometry();
    update();
}

QFont TAdderPicture::font(qreal pixels, bool bold) const {
    QFont f = QWidget::font();
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

void TAdderPicture::addWire(int column, Signal signal, const QList<QPointF> &path) {
    for (qsizetype i = 1; i < path.size(); ++i) {
        Piece wire;
        wire.part = Part::Wire;
        wire.column = column;
        wire.index = signal;
        wire.line = QLineF(path[i - 1], path[i]);
        pieces_ << wire;
    }
}

void TAdderPicture::addText(Part part, int column, const QRectF &box, const QString &text,
                            int index) {
    Piece piece;
    piece.part = part;
    piece.column = column;
    piece.index = index;
    piece.box = box;
    piece.text = text;
    pieces_ << piece;
}

// From the top column at the left to column 0 at the right, each full adder in its cell, the
// carry between two on the gap's wire; the digits and marks come from fill().
void TAdderPicture::layOut() {
    pieces_.clear();
    background_ = QPixmap();
    const int bits = adder_.bits;
    carryName_ = tr("Übertrag");
    carryInName_ = tr("ein");
    carryOutName_ = tr("aus");
    size_ = QSizeF(2 * Margin + LeftRoom + bits * CellWidth + (bits - 1) * Gap + RightRoom, Height);
    const auto cellLeft = [&](int column) {
        return Margin + LeftRoom + (bits - 1 - column) * (CellWidth + Gap);
    };
    const qreal carryIn = FrameTop + CarryInY;
    const qreal carryOut = FrameTop + CarryOutY;
    const qreal carryDigit = (carryIn + carryOut) / 2 - DigitHeight / 2;
    for (int column = 0; column < bits; ++column) {
        layOutAdder(column, cellLeft(column));
    }
    // The carry into column 0 comes from the right.
    const qreal right = cellLeft(0) + CellWidth;
    addWire(0, CarryInto, {{right + RightRoom - 6, carryIn}, {right, carryIn}});
    addText(Part::Name, 0, QRectF(right, carryIn - 2 * DigitHeight, RightRoom, DigitHeight),
            carryName_);
    addText(Part::Carry, 0,
            QRectF(right + RightRoom / 2 - 6, carryIn - DigitHeight / 2, 14, DigitHeight), {});
    // Between two full adders: out at the left one's bottom, in at the next one's carry in.
    for (int column = 0; column + 1 < bits; ++column) {
        const qreal left = cellLeft(column);
        const qreal middle = left - Gap / 2;
        addWire(column, CarryOutOf,
                {{left, carryOut}, {middle, carryOut}, {middle, carryIn}, {left - Gap, carryIn}});
        addText(Part::Carry, column + 1, QRectF(middle - 7, carryDigit, 14, DigitHeight), {});
    }
    // Out of the top one at the left: the adder's carry out.
    const int top = bits - 1;
    addWire(top, CarryOutOf, {{cellLeft(top), carryOut}, {Margin + 8, carryOut}});
    addText(Part::Name, bits, QRectF(Margin, carryOut - 2 * DigitHeight - 4, LeftRoom, DigitHeight),
            carryName_);
    addText(Part::Carry, bits,
            QRectF(Margin + LeftRoom / 2 - 7, carryOut - DigitHeight / 2, 14, DigitHeight), {});
    fill();
}

void TAdderPicture::layOutAdder(int column, qreal left) {
    const auto at = [&](qreal x, qreal y) { return QPointF(left + x, FrameTop + y); };
    addText(Part::Title, column, QRectF(left, TitleTop, CellWidth, 16),
            tr("Volladdierer %1").arg(column));
    addText(Part::Frame, column, QRectF(at(4, 0), at(CellWidth - 4, FrameHeight)), QString());

    // a and b from above, each to its XOR's input and on to its AND's.
    addText(Part::Name, column, QRectF(left + InputA - 9, NameTop, 18, 14), tr("a"));
    addText(Part::Name, column, QRectF(left + InputB - 9, NameTop, 18, 14), tr("b"));
    addText(Part::Input, column, QRectF(left + InputA - 9, InputTop, 18, DigitHeight), {}, 0);
    addText(Part::Input, column, QRectF(left + InputB - 9, InputTop, 18, DigitHeight), {}, 1);
    const qreal andA = Gates[AndAB].centre - 10;
    const qreal andB = Gates[AndAB].centre + 10;
    addWire(column, A, {{left + InputA, WireTop}, at(InputA, RowA)});
    addWire(column, A, {at(InputA, BranchA), at(andA, BranchA), at(andA, RowA)});
    addWire(column, B, {{left + InputB, WireTop}, at(InputB, RowA)});
    addWire(column, B, {at(InputB, BranchB), at(andB, BranchB), at(andB, RowA)});
    addText(Part::Junction, column, QRectF(at(InputA, BranchA), QSizeF()), {}, A);
    addText(Part::Junction, column, QRectF(at(InputB, BranchB), QSizeF()), {}, B);

    // x = a XOR b down into the second XOR, and across to the second AND.
    const qreal xAt = Gates[XorAB].centre;
    const qreal andX = Gates[AndCarry].centre - 10;
    addWire(column, X, {at(xAt, RowA + GateHeight), at(xAt, RowB)});
    addWire(column, X, {at(xAt, BranchX), at(andX, BranchX), at(andX, RowB)});
    addText(Part::Junction, column, QRectF(at(xAt, BranchX), QSizeF()), {}, X);
    // The carry in from the right edge into the second XOR and the second AND.
    const qreal xorCarry = Gates[XorCarry].centre + 10;
    const qreal andCarry = Gates[AndCarry].centre + 10;
    addWire(column, CarryInto,
            {at(CellWidth, CarryInY), at(xorCarry, CarryInY), at(xorCarry, RowB)});
    addWire(column, CarryInto, {at(andCarry, CarryInY), at(andCarry, RowB)});
    addText(Part::Junction, column, QRectF(at(andCarry, CarryInY), QSizeF()), {}, CarryInto);
    // The two ANDs into the OR, its output out at the left edge.
    const qreal orLeft = Gates[OrCarries].centre - 15;
    const qreal orRight = Gates[OrCarries].centre + 15;
    addWire(column, P, {at(Gates[AndCarry].centre, RowB + GateHeight), at(orLeft, RowC)});
    addWire(column, G, {at(Gates[AndAB].centre, RowA + GateHeight), at(orRight, RowC)});
    addWire(column, CarryOutOf,
            {at(Gates[OrCarries].centre, RowC + GateHeight), at(Gates[OrCarries].centre, CarryOutY),
             at(0, CarryOutY)});
    // The sum down out of the frame.
    const qreal sumAt = Gates[XorCarry].centre;
    addWire(column, Sum, {at(sumAt, RowB + GateHeight), {left + sumAt, SumTop}});
    addText(Part::Sum, column, QRectF(left + sumAt - 9, SumTop, 18, DigitHeight), {});
    addText(Part::Name, column, QRectF(left + sumAt + 10, SumTop, 24, DigitHeight), tr("s"));

    const QString names[5] = {QStringLiteral("XOR"), QStringLiteral("AND"), QStringLiteral("XOR"),
                              QStringLiteral("AND"), QStringLiteral("OR")};
    for (int g = 0; g < 5; ++g) {
        const GateBox &gate = Gates[g];
        const qreal x = gate.centre - gate.width / 2;
        addText(Part::Gate, column, QRectF(at(x, gate.top), QSizeF(gate.width, GateHeight)),
                names[g], g);
        addText(Part::GateValue, column,
                QRectF(at(gate.centre + gate.valueOffset, gate.top + GateHeight), QSizeF(10, 12)),
                {}, g);
    }

    // The truth table: a heading, then the rows 0 .. 7; the row in use framed and pointed at
    // (placed by fill()).
    const QString heads[5] = {tr("a"), tr("b"), tr("c"), tr("s"), tr("c")};
    for (int c = 0; c < 5; ++c) {
        addText(Part::TableHead, column, QRectF(left + tableX(c), TableTop, TableColumn, RowHeight),
                heads[c], c);
    }
    addText(Part::RowMark, column, QRectF(left + TableLeft - 3, 0, TableWidth + 6, RowHeight), {});
    addText(Part::Pointer, column, QRectF(left + TableLeft - 15, 0, 9, RowHeight - 4), {});
    for (std::uint8_t row = 0; row < engine::TruthTableRows; ++row) {
        const FullAdder t = engine::TruthTableRow(row);
        const std::uint8_t cells[5] = {t.a, t.b, t.carryIn, t.sum, t.carryOut};
        const qreal y = TableTop + (row + 1) * RowHeight;
        for (int c = 0; c < 5; ++c) {
            addText(Part::TableCell, column, QRectF(left + tableX(c), y, TableColumn, RowHeight),
                    digit(cells[c]), row * 5 + c);
        }
    }
}

// The sum's digits, the wires that carry 1 and each full adder's row in use, into the pieces
// laid out.
void TAdderPicture::fill() {
    const int bits = adder_.bits;
    for (Piece &piece : pieces_) {
        const FullAdder &f =
            adder_.adders[static_cast<std::size_t>(std::clamp(piece.column, 0, 7))];
        std::uint8_t value = 0;
        switch (piece.part) {
        case Part::Input:
            value = piece.index == 0 ? f.a : f.b;
            break;
        case Part::Carry:
            value = piece.column < bits ? f.carryIn : adder_.carryOut;
            break;
        case Part::Sum:
            value = f.sum;
            break;
        case Part::GateValue: {
            const std::uint8_t values[5] = {f.aXorB, f.aAndB, f.sum, f.xorAndCarry, f.carryOut};
            value = values[piece.index];
            break;
        }
        case Part::Wire:
        case Part::Junction: {
            const std::uint8_t values[8] = {f.a,       f.b,           f.aXorB, f.aAndB,
                                            f.carryIn, f.xorAndCarry, f.sum,   f.carryOut};
            piece.on = values[piece.index] != 0;
            continue;
        }
        case Part::RowMark:
        case Part::Pointer:
            piece.index = f.row;
            piece.box.moveTop(TableTop + (f.row + 1) * RowHeight +
                              (piece.part == Part::Pointer ? 2 : 0));
            piece.on = true;
            continue;
        case Part::TableCell:
            piece.on = piece.index / 5 == f.row;
            continue;
        default:
            continue;
        }
        piece.text = digit(value);
        piece.on = value != 0;
    }
}

int TAdderPicture::markedRow(int column) const {
    for (const Piece &piece : pieces_) {
        if (piece.part == Part::RowMark && piece.column == column) {
            return piece.index;
        }
    }
    return -1;
}

QString TAdderPicture::drawn(Part part, int column, int index) const {
    for (const Piece &piece : pieces_) {
        if (piece.part == part && piece.column == column && piece.index == index) {
            return piece.text;
        }
    }
    return {};
}

QSize TAdderPicture::sizeHint() const {
    const qreal scale = fittedScale(this, factor_, size_.width());
    return (size_ * scale).toSize() + QSize(1, 1);
}

void TAdderPicture::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        layOut();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        for (QHash<QString, QStaticText> &texts : texts_) {
            texts.clear();
        }
        background_ = QPixmap();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::LanguageChange) {
        update();
    }
}

QFont TAdderPicture::fontOf(Face face) const {
    switch (face) {
    case Face::Label:
        return font(FontPixels);
    case Face::Small:
        return font(FontPixels - 2);
    case Face::Value:
        return font(FontPixels + 3, true);
    case Face::Subscript:
        return font(FontPixels - 5);
    case Face::Table:
    case Face::TableBold:
        break;
    }
    QFont table = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    table.setPixelSize(FontPixels - 1);
    table.setBold(face == Face::TableBold);
    return table;
}

// Each text is laid out once in each face and then only drawn: the picture has some 700 texts,
// of a few dozen kinds, and drawn anew whenever the sum changes.
const QStaticText &TAdderPicture::staticText(Face face, const QString &text) const {
    QHash<QString, QStaticText> &texts = texts_[static_cast<std::size_t>(face)];
    auto found = texts.find(text);
    if (found == texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), fontOf(face));
        found = texts.insert(text, laidOut);
    }
    return *found;
}

namespace {

// What stays as it is while only the sum changes: drawn once into the picture's background.
bool isStatic(TAdderPicture::Part part) {
    using Part = TAdderPicture::Part;
    switch (part) {
    case Part::Title:
    case Part::Name:
    case Part::Frame:
    case Part::Gate:
    case Part::TableHead:
    case Part::TableCell:
        return true;
    default:
        return false;
    }
}

} // namespace

// The frames, gates, names and truth tables are drawn once into a background for the scale and
// the colours; a new sum draws only the wires, digits and marks over it.
void TAdderPicture::paintEvent(QPaintEvent *) {
    const qreal scale = fittedScale(this, factor_, size_.width());
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (size_ * scale * ratio).toSize() + QSize(1, 1);
    if (background_.size() != pixels || backgroundScale_ != scale ||
        backgroundColours_ != palette().cacheKey()) {
        background_ = QPixmap(pixels);
        background_.setDevicePixelRatio(ratio);
        background_.fill(palette().color(QPalette::Window));
        QPainter painter(&background_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paintPieces(painter, true);
        backgroundScale_ = scale;
        backgroundColours_ = palette().cacheKey();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintPieces(painter, false);
}

void TAdderPicture::paintPieces(QPainter &painter, bool background) const {
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor ground = palette().color(QPalette::Window);
    const QColor mark = accentOn(palette());
    QColor faint = ink;
    faint.setAlphaF(0.55);
    // Opaque, so that the row in use covers its cells in the background, drawn in bold over it.
    const auto mix = [](int from, int to) { return from + (to - from) * 22 / 100; };
    const QColor tint(mix(ground.red(), mark.red()), mix(ground.green(), mark.green()),
                      mix(ground.blue(), mark.blue()));

    if (!background) {
        // The wires, those that carry 0 thin and those that carry 1 thick.
        QList<QLineF> off;
        QList<QLineF> on;
        for (const Piece &piece : pieces_) {
            if (piece.part == Part::Wire) {
                (piece.on ? on : off) << piece.line;
            }
        }
        QPen thin(faint, 1.2);
        thin.setCapStyle(Qt::SquareCap);
        painter.setPen(thin);
        painter.drawLines(off);
        QPen thick(mark, 3.0);
        thick.setCapStyle(Qt::SquareCap);
        painter.setPen(thick);
        painter.drawLines(on);
    }

    // The shapes: frames, gates, the marked rows, and the patches under the digits.
    for (const Piece &piece : pieces_) {
        if (isStatic(piece.part) != background) {
            continue;
        }
        switch (piece.part) {
        case Part::Junction:
            painter.setPen(Qt::NoPen);
            painter.setBrush(piece.on ? mark : ink);
            painter.drawEllipse(piece.box.topLeft(), piece.on ? 3.5 : 2.5, piece.on ? 3.5 : 2.5);
            break;
        case Part::Frame:
            painter.setPen(QPen(ink, 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(piece.box, 6, 6);
            break;
        case Part::Gate:
            painter.setPen(QPen(ink, 1.5));
            painter.setBrush(ground);
            painter.drawRect(piece.box);
            break;
        case Part::RowMark:
            painter.setPen(QPen(mark, 2.0));
            painter.setBrush(tint);
            painter.drawRoundedRect(piece.box, 3, 3);
            break;
        case Part::Pointer: {
            QPainterPath triangle;
            triangle.moveTo(piece.box.topLeft());
            triangle.lineTo(piece.box.right(), piece.box.center().y());
            triangle.lineTo(piece.box.bottomLeft());
            triangle.closeSubpath();
            painter.fillPath(triangle, mark);
            break;
        }
        case Part::Input:
        case Part::Sum:
            painter.fillRect(piece.box, ground); // parts the wire under the digit
            break;
        case Part::Carry:
            painter.setPen(QPen(piece.on ? mark : ink, piece.on ? 2.0 : 1.0));
            painter.setBrush(ground);
            painter.drawRoundedRect(piece.box, 3, 3);
            break;
        case Part::TableHead:
            if (piece.index == 4) {
                // The rule under the heading, and the separator between inputs and outputs.
                const qreal left = piece.box.right() - TableWidth;
                painter.setPen(QPen(faint, 1.0));
                painter.drawLine(QPointF(left, piece.box.bottom()),
                                 QPointF(piece.box.right(), piece.box.bottom()));
                const qreal x = piece.box.left() - TableColumn - TableSeparator / 2;
                painter.drawLine(QPointF(x, piece.box.top()),
                                 QPointF(x, piece.box.top() + 9 * RowHeight));
            }
            break;
        default:
            break;
        }
    }
    painter.setBrush(Qt::NoBrush);

    // The texts, face by face. The background holds every cell of the tables; the cells of the
    // rows in use come again in bold over them.
    painter.setPen(ink);
    const auto faceOf = [background](const Piece &piece) -> std::optional<Face> {
        if (isStatic(piece.part) != background && !(piece.part == Part::TableCell && piece.on)) {
            return std::nullopt;
        }
        switch (piece.part) {
        case Part::Title:
            return Face::Label;
        case Part::Name:
        case Part::Gate:
        case Part::GateValue:
            return Face::Small;
        case Part::Input:
        case Part::Carry:
        case Part::Sum:
            return Face::Value;
        case Part::TableHead:
            return Face::Table;
        case Part::TableCell:
            return background ? Face::Table : Face::TableBold;
        default:
            return std::nullopt;
        }
    };
    for (const Face face : {Face::Label, Face::Small, Face::Value, Face::Table, Face::TableBold}) {
        painter.setFont(fontOf(face));
        for (const Piece &piece : pieces_) {
            if (faceOf(piece) != face || piece.text.isEmpty()) {
                continue;
            }
            const QStaticText &text = staticText(face, piece.text);
            if (piece.part == Part::TableHead && (piece.index == 2 || piece.index == 4)) {
                // The carries named c with "in" and "out" below: the input's and the output's.
                painter.drawStaticText(piece.box.topLeft() + QPointF(1, 0), text);
                continue;
            }
            painter.drawStaticText(piece.box.center() -
                                       QPointF(text.size().width() / 2, text.size().height() / 2),
                                   text);
        }
    }
    if (!background) {
        return;
    }
    painter.setFont(fontOf(Face::Subscript));
    for (const Piece &piece : pieces_) {
        if (piece.part == Part::TableHead && (piece.index == 2 || piece.index == 4)) {
            const qreal c = staticText(Face::Table, piece.text).size().width();
            painter.drawStaticText(
                piece.box.topLeft() + QPointF(1 + c, 5),
                staticText(Face::Subscript, piece.index == 2 ? carryInName_ : carryOutName_));
        }
    }
}
