// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "counter_state.h"
#include "numberrows.h"
#include "workedmethod.h"

#include <QObject>
#include <QRect>

class QMenu;
class TLabel;
class TPlaceValuePanel;
class TPlaceValueTip;
class TWorkedMethodsView;

// How a row's digits make its number, shown beside the rows: each row's tooltip, and the panel
// of one row's place values, opened from the row's menu or by key, following the number and
// the base while it is open; and the worked methods of a row (division with remainders, Horner
// scheme, grouping, place values) in a window of their own beside the main window. Panel and
// view are made when they are first opened.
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
    // The row menu's submenu "Rechenweg": the place values and each method that applies.
    void addTo(QMenu *menu, TLabel *row);
    // Opens the view of a method for a row, or closes it when it shows that already.
    void toggleMethod(TLabel *row, WorkedMethod method);
    // From the keyboard: the view of the current method for the first shown row, then each
    // next one from top to bottom, then closed.
    void nextMethodRow();
    // From the keyboard: the next method that applies to the row shown (the first shown row
    // while the view is closed).
    void nextMethod();
    // Closes the panel and the view; false when neither was open.
    bool close();
    // The number or the base changed.
    void follow();
    // The window's zoom: the fonts of the tooltips, the panel and the view times `factor`;
    // `area` is the part of the window that the panel may cover at that factor.
    void setScale(qreal factor, const QRect &area);

    bool isShowing(const TLabel *row) const;
    // The panel, once it has been opened.
    TPlaceValuePanel *panel() const { return panel_; }
    // The view of the worked methods, once it has been opened.
    TWorkedMethodsView *view() const { return view_; }

private:
    void makeView();

    QWidget *window_;
    NumberRows rows_;
    const zaehlen::CounterState &state_;
    QRect area_;
    qreal scale_ = 1.0;
    TPlaceValueTip *tips_;
    TPlaceValuePanel *panel_ = nullptr;
    TWorkedMethodsView *view_ = nullptr;
    WorkedMethod method_ = WorkedMethod::Division;
};
