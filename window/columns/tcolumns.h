// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "window/numberrows.h"

#include <QObject>

class QMenu;
class TColumnsView;
class TLabel;

// Written arithmetic with the window's number: the view (TColumnsView) is made when it is first
// opened, follows the number and the base while open, and hands an adopted result back through
// `numberWanted`, which the window puts on the slider. While a row is covered or a practice task
// stands, it is closed and does not open: it would show the number.
class TColumns : public QObject {
    Q_OBJECT

public:
    TColumns(QWidget *window, const NumberRows &rows, const engine::CounterState &state);

    // From the keyboard: opens the view (B written in the first shown row's system), or closes
    // it.
    void toggle();
    // Opens the view with B written in this row's system.
    void openFor(const TLabel *row);
    // Closes the view; false when it was not open.
    bool close();
    bool isOpen() const;
    // From the keyboard, in the open view: the next operation; the result into the window.
    void nextOperation();
    void adopt();
    // The ripple-carry adder drawn or not; its width, 4 or 8 bits.
    void toggleAdder();
    void nextAdderWidth();
    // The row menu's entry.
    void addTo(QMenu *menu, TLabel *row);
    // The number or the base changed.
    void follow();
    void setScale(qreal factor);
    void setCovered(bool covered);
    void setHeld(bool held);
    // The width of the flags (the worked steps keep it; key K).
    void setSignedWidth(int bits);

    TColumnsView *view() const { return view_; }

signals:
    // A result adopted: the window moves the slider to it.
    void numberWanted(int zahl);
    void announced(const QString &spoken);
    // The view was made: the window has the key router watch it for the view's keys.
    void viewMade(QWidget *view);
    // The user chose another width of the flags in the view.
    void signedWidthWanted(int bits);

private:
    void open(int row);
    bool withheld() const { return covered_ || held_; }

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    TColumnsView *view_ = nullptr;
    qreal scale_ = 1.0;
    bool covered_ = false;
    bool held_ = false;
    int signedWidth_ = 8;
};
