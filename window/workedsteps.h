// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "counter_state.h"
#include "numberrows.h"

#include <QObject>
#include <QRect>

class TLabel;
class TPlaceValuePanel;

// How a row's digits make its number, shown beside the rows: each row's tooltip, and the panel
// of one row's place values, opened from the row's menu or by key, following the number and
// the base while it is open. The panel is made when it is first opened.
class TWorkedSteps : public QObject {
    Q_OBJECT

public:
    // `area` is the part of the window that the panel may cover.
    TWorkedSteps(QWidget *window, const NumberRows &rows, const zaehlen::CounterState &state,
                 const QRect &area);

    // Opens the panel of a row, or closes it when it shows that row already.
    void toggle(TLabel *row);
    // From the keyboard: the first shown row, then each next one from top to bottom, then
    // closed.
    void next();
    // Closes the panel; false when it was not open.
    bool close();
    // The number or the base changed.
    void follow();

    bool isShowing(const TLabel *row) const;
    // The panel, once it has been opened.
    TPlaceValuePanel *panel() const { return panel_; }

private:
    QWidget *window_;
    NumberRows rows_;
    const zaehlen::CounterState &state_;
    QRect area_;
    TPlaceValuePanel *panel_ = nullptr;
};
