// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/tendaroundboard.h"

#include "window/columns/boardcolours.h"
#include "window/columns/columntexts.h"
#include "window/columns/onescomplementtexts.h"
#include "window/columns/tcolumnboard.h"
#include "window/digittexts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Pixels left free at the board's edges; setScale() doesn't change it. The plus signs start here
// too, and columnX() counts from it.
constexpr int Margin = 6;

} // namespace

// Vertical positions in pixels, filled by lines() from the current fonts: the text rows hold
// baselines, as drawText() with a point expects, the two rules hold the y of their line.
struct TEndAroundBoard::Lines {
    int carries;  // the first addition's carries, small
    int a;        // A
    int b;        // B with the sign
    int rule;     // the first rule
    int sum;      // the columns' sum, the carry out ringed at its left
    int added;    // the second line: the end-around carry in column 0
    int carries2; // the second addition's carries, small
    int rule2;    // the second rule
    int result;   // the result
    int height;
};

TEndAroundBoard::TEndAroundBoard(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpaltenEinerruecklauf"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Gives the board a column count and readings before the first setSum(), since columnX(),
    // sizeHint() and painting all read them from sum_.
    sum_ = engine::AddOnesComplement(0, 0, engine::SignedWidth::Bits8);
}

void TEndAroundBoard::setSum(const engine::OnesComplementSum &sum) {
    // Compared before sum_ is overwritten. The column count shifts column 0, and with it the
    // readings and the width that sizeHint() asks for.
    const bool resized = sum.count != sum_.count;
    sum_ = sum;
    if (resized) {
        updateGeometry();
    }
    update();
}

void TEndAroundBoard::setScale(qreal factor) {
    factor_ = factor;
    updateGeometry();
    update();
}

QFont TEndAroundBoard::digitFont() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A very small factor could round to 0, and Qt accepts only pixel sizes above 0.
    font.setPixelSize(std::max(1, qRound(TColumnBoard::FontPixels * factor_)));
    return font;
}

QFont TEndAroundBoard::carryFont() const {
    QFont font = digitFont();
    font.setPixelSize(
        std::max(1, qRound(TColumnBoard::FontPixels * factor_ * TColumnBoard::CarryScale)));
    return font;
}

// One width serves for all digits because the font is fixed-pitch.
int TEndAroundBoard::cellWidth() const { return QFontMetrics(digitFont()).horizontalAdvance(u'0'); }
int TEndAroundBoard::markWidth() const {
    return QFontMetrics(digitFont()).horizontalAdvance(u'\'');
}

int TEndAroundBoard::columnX(int column) const {
    const QFontMetrics digits(digitFont());
    int x = Margin + digits.horizontalAdvance(QStringLiteral("+")) + cellWidth();
    if (column >= sum_.count) {
        return x;
    }
    x += cellWidth() + cellWidth() / 2; // the carry out's column, a little apart
    for (int i = sum_.count - 1; i > column; --i) {
        x += cellWidth();
        if (i % 4 == 0) {
            x += markWidth();
        }
    }
    return x;
}

// Leaves one empty cell after column 0; the rules run half a cell into it.
int TEndAroundBoard::readingX() const { return columnX(0) + 2 * cellWidth(); }

QString TEndAroundBoard::endAroundLabel() { return tr("Einerrücklauf"); }

// Walks down the board with y as the top of the next row: a row's baseline is y plus the font's
// ascent, and a rule takes half a digit row with its line in the middle. With digits 24 high and
// carries 16, the height is 6 + 16 + 48 + 12 + 48 + 16 + 12 + 24 + 6 = 188. The order here is the
// order on screen, and carryRing(), addedDigit(), sizeHint() and paintEvent() all rely on it.
TEndAroundBoard::Lines TEndAroundBoard::lines() const {
    const QFontMetrics digits(digitFont());
    const QFontMetrics carries(carryFont());
    Lines l;
    int y = Margin;
    l.carries = y + carries.ascent();
    y += carries.height();
    l.a = y + digits.ascent();
    y += digits.height();
    l.b = y + digits.ascent();
    y += digits.height();
    l.rule = y + digits.height() / 4;
    y += digits.height() / 2;
    l.sum = y + digits.ascent();
    y += digits.height();
    l.added = y + digits.ascent();
    y += digits.height();
    l.carries2 = y + carries.ascent();
    y += carries.height();
    l.rule2 = y + digits.height() / 4;
    y += digits.height() / 2;
    l.result = y + digits.ascent();
    y += digits.height();
    l.height = y + Margin;
    return l;
}

QRectF TEndAroundBoard::carryRing() const {
    const QFontMetrics digits(digitFont());
    const int x = columnX(sum_.count);
    // The middle of the digit row, between its top (baseline less ascent) and its bottom (baseline
    // plus descent).
    const int centreY = lines().sum - digits.ascent() / 2 + digits.descent() / 2;
    const qreal radius = digits.height() * 0.55;
    return QRectF(x + cellWidth() / 2.0 - radius, centreY - radius, 2 * radius, 2 * radius);
}

QRectF TEndAroundBoard::addedDigit() const {
    const QFontMetrics digits(digitFont());
    const int baseline = lines().added;
    return QRectF(columnX(0), baseline - digits.ascent(), cellWidth(), digits.height());
}

// Down from the ring to the second line, then along it to the digit it adds in column 0.
QPolygonF TEndAroundBoard::arrow() const {
    const QRectF ring = carryRing();
    const QRectF added = addedDigit();
    const qreal y = added.center().y();
    // The last point is the tip, which paintEvent() takes with back(). The last stretch is
    // horizontal, so the arrow head can be drawn pointing right without working out an angle.
    return QPolygonF({QPointF(ring.center().x(), ring.bottom()), QPointF(ring.center().x(), y),
                      QPointF(added.left() - 2, y)});
}

QSize TEndAroundBoard::sizeHint() const {
    const QFontMetrics carries(carryFont());
    // The label and the three readings share the space right of the columns and are drawn in the
    // carry font, so they are measured in it.
    int widest = carries.horizontalAdvance(endAroundLabel());
    for (const engine::CodeReading *r : {&sum_.readA, &sum_.readB, &sum_.readResult}) {
        widest = std::max(widest, carries.horizontalAdvance(
                                      QStringLiteral("(%1)").arg(OnesComplementTexts::value(*r))));
    }
    return {readingX() + widest + Margin, lines().height};
}

void TEndAroundBoard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics digits(digitFont());
    const QFontMetrics carries(carryFont());
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor accent = accentOn(palette());
    const Lines l = lines();
    const int count = sum_.count;
    const int cell = cellWidth();

    // Draws the lowest `count` bits with leading zeros: 5 in 8 columns gives 0000'0101. No mark is
    // put left of the highest column. It draws in whatever font and pen are set.
    const auto number = [&](std::int32_t bits, int baseline) {
        for (int i = 0; i < count; ++i) {
            painter.drawText(QPoint(columnX(i), baseline), QString(digitChar((bits >> i) & 1)));
            if (i + 1 < count && (i + 1) % 4 == 0) {
                painter.drawText(QPoint(columnX(i) - markWidth(), baseline), QStringLiteral("'"));
            }
        }
    };
    const auto reading = [&](const engine::CodeReading &r, int baseline) {
        painter.setFont(carryFont());
        painter.drawText(QPoint(readingX(), baseline),
                         QStringLiteral("(%1)").arg(OnesComplementTexts::value(r)));
        // number() and the plus signs expect the digit font, so each helper that switches to the
        // small one sets it back.
        painter.setFont(digitFont());
    };
    const auto rule = [&](int y) {
        painter.drawLine(QPoint(columnX(count - 1) - cell / 2, y),
                         QPoint(columnX(0) + cell + cell / 2, y));
    };
    const auto smallCarries = [&](std::uint32_t into, int baseline) {
        painter.setFont(carryFont());
        // Bit i of `into` is the carry into column i. Column 0 is skipped, as the carry added
        // there has its own line with the arrow.
        for (int i = 1; i < count; ++i) {
            if (((into >> i) & 1u) != 0) {
                painter.drawText(QPoint(columnX(i) + cell / 2, baseline), QStringLiteral("1"));
            }
        }
        painter.setFont(digitFont());
    };

    painter.setPen(ink);
    std::uint32_t firstCarries = 0;
    for (int i = 0; i < count; ++i) {
        // Packs the columns' carries into one mask, the form in which the second addition's
        // carries already come, so smallCarries() can draw both.
        firstCarries |= std::uint32_t{sum_.columns[static_cast<std::size_t>(i)].carryIn} << i;
    }
    smallCarries(firstCarries, l.carries);
    painter.setFont(digitFont());
    number(sum_.readA.pattern, l.a);
    reading(sum_.readA, l.a);
    painter.drawText(QPoint(Margin, l.b), QStringLiteral("+"));
    number(sum_.readB.pattern, l.b);
    reading(sum_.readB, l.b);
    rule(l.rule);
    // The first addition's sum is the starting number of the second. For 5 + (-3) in 8 bits,
    // 0000'0101 + 1111'1100 gives 0000'0001 with carry out 1; adding that 1 in column 0 gives
    // 0000'0010, which is 2.
    number(sum_.endAround.addend, l.sum);

    // The carry out, ringed, goes round into column 0 of the second addition.
    QPen pen(accent);
    pen.setWidthF(std::max(1.5, 2.0 * factor_));
    painter.setPen(pen);
    const QRectF ring = carryRing();
    painter.drawEllipse(ring);
    // The ring and the arrow are drawn for a carry of 0 as well, so the second addition keeps the
    // same shape.
    painter.drawText(ring, Qt::AlignCenter, QString(digitChar(sum_.endAroundCarry)));
    const QPolygonF path = arrow();
    painter.drawPolyline(path);
    const QPointF tip = path.back();
    const qreal head = std::max(4.0, cell * 0.35);
    QPainterPath arrowHead;
    arrowHead.moveTo(tip);
    arrowHead.lineTo(tip + QPointF(-head, -head / 2));
    arrowHead.lineTo(tip + QPointF(-head, head / 2));
    arrowHead.closeSubpath();
    painter.fillPath(arrowHead, accent);
    painter.setFont(carryFont());
    painter.drawText(QPoint(readingX(), l.added), endAroundLabel());
    painter.setFont(digitFont());
    painter.drawText(addedDigit(), Qt::AlignCenter, QString(digitChar(sum_.endAroundCarry)));

    // Ends the accent colour used for the ring, the arrow, its label and the added digit.
    painter.setPen(ink);
    painter.drawText(QPoint(Margin, l.added), QStringLiteral("+"));
    smallCarries(sum_.endAround.carries, l.carries2);
    rule(l.rule2);
    // On overflow both the result's digits and its reading take the warning colour; the rule above
    // them is already drawn in ink.
    painter.setPen(sum_.overflow ? warningOn(palette()) : ink);
    number(sum_.result, l.result);
    reading(sum_.readResult, l.result);
}
