// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/sign_codes.h"

#include <QPolygonF>
#include <QRectF>
#include <QWidget>

// One's-complement addition as on the board, in two additions: A and B in their W bits with
// the carries above, the rule, their sum; the carry out of the top column ringed at the left of
// that sum, and an arrow from it round to column 0 of the second line, where it is added back
// (the end-around carry, also where it is 0), with that addition's carries, a rule and the
// result. Each number has its reading in one's complement at the right; a result that overflowed
// is drawn in the warning colour. Only drawn; a screen reader reads the same from the view's
// text.
class TEndAroundBoard : public QWidget {
    Q_OBJECT

public:
    explicit TEndAroundBoard(QWidget *parent);

    void setSum(const engine::OnesComplementSum &sum);
    const engine::OnesComplementSum &sum() const { return sum_; }
    void setScale(qreal factor);

    // Where the parts of the end-around carry stand: the ring round the carry out of the top
    // column, the digit it adds in column 0 of the second line, and the arrow's path between.
    QRectF carryRing() const;
    QRectF addedDigit() const;
    QPolygonF arrow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Lines; // the baselines and heights of the board's lines at the scale
    Lines lines() const;
    QFont digitFont() const;
    QFont carryFont() const;
    int cellWidth() const;
    int markWidth() const;
    // The x of a column's left edge, from the units (0) up; W is the carry out's column.
    int columnX(int column) const;
    int readingX() const;
    static QString endAroundLabel();

    engine::OnesComplementSum sum_;
    qreal factor_ = 1.0;
};
