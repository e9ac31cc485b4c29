// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/sideview/tsideview.h"

class QLabel;
class QTableWidget;

// The ASCII table beside the main window: 8 rows (the high three bits) by 16 columns (the low
// four), each cell the character (a control character by its abbreviation, never drawn) over its
// code in hex; the line under it gives the current cell's code in decimal, hex and binary. The
// cell of the number's low seven bits is marked. Under it, bytes 80 .. 9F: what Windows-1252 puts
// there over Latin-1's C1 control character.
class TAsciiView : public TSideView {
    Q_OBJECT

public:
    static constexpr int FontPixels = 20;

    explicit TAsciiView(QWidget *window);

    void open();
    // The cell of code & 0x7F marked, and made the current one.
    void mark(int code);
    int marked() const { return marked_; }
    QTableWidget *grid() const { return grid_; }
    QTableWidget *high() const { return high_; }
    QLabel *detail() const { return detail_; }
    // What a screen reader reads for a code's cell: "A, 65, hex 41".
    static QString spokenCell(int code);

signals:
    void chosen(int code);

protected:
    void scaleContents(qreal factor) override;
    void sizeToContents() override;
    QSize contentsSize() override;
    QWidget *focusTarget() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDetail();
    void fitCells();

    QLabel *title_;
    QTableWidget *grid_;
    QLabel *detail_;
    QLabel *highTitle_;
    QTableWidget *high_;
    int marked_ = -1;
};
