// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flags.h"
#include "engine/written_columns.h"
#include "window/columns/columntexts.h"

#include <optional>

#include <QWidget>

// The columns as on the board: A, the operator with B, the carries as small digits above the
// columns they go into, a rule, the result. Digits stand under one another by place, with the
// group marks and leading zeros of the row the numbers are written in. A result that is no
// number of the window is drawn in the warning colour. Only drawn; a screen reader reads the
// same columns from the view's text.
class QPainter;

class TColumnBoard : public QWidget {
    Q_OBJECT

public:
    static constexpr int FontPixels = 26;
    // The carries' size beside the digits': small, and still read at a projector.
    static constexpr qreal CarryScale = 0.7;

    explicit TColumnBoard(QWidget *parent);

    void setColumns(const engine::WrittenColumns &columns);
    const engine::WrittenColumns &columns() const { return columns_; }
    // Without B (its text is no number), the board shows A and the operator alone: no B, no
    // carries, no result.
    void setWithoutB(bool without);
    bool withoutB() const { return withoutB_; }
    // The flags at their width. In binary the board marks the width's top column, where V
    // comes from: the carry into it and the one out of it, ringed, and V above them.
    void setFlags(const std::optional<engine::ArithmeticFlags> &flags);
    // Whether the top column is marked.
    bool marksOverflow() const;
    // Long multiplication or division, as lines of cells (ColumnTexts::board); while a block is
    // set, the board draws it instead of the columns. A result that is no number of the window
    // is drawn in the warning colour. An empty block brings the columns back.
    void setBlock(const QList<BoardLine> &block, bool fits, std::uint8_t base);
    const QList<BoardLine> &block() const { return block_; }
    // The window's zoom: the digits that much larger.
    void setScale(qreal factor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont digitFont() const;
    QFont carryFont() const;
    // The x of each column's left edge, from the units (0) up; the sign's width before them.
    int columnX(int column) const;
    int signWidth() const;
    int cellWidth() const;
    int markWidth() const;
    QString signText() const;
    int markHeight() const;
    void paintBlock(QPainter &painter);
    // The x of a block's cell: a small gap after each group of the base's places.
    int blockX(int cell) const;
    void paintOverflowMark(QPainter &painter, int carryBase, int bottom) const;

    engine::WrittenColumns columns_;
    qreal factor_ = 1.0;
    bool withoutB_ = false;
    std::optional<engine::ArithmeticFlags> flags_;
    QList<BoardLine> block_;
    bool blockFits_ = true;
    std::uint8_t blockBase_ = 10;
};
