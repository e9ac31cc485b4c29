// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"

#include <QObject>

class QMenu;
class TAsciiView;
class TLabel;

// The ASCII table: the view (TAsciiView) is made when it is first opened, by its key or a row
// menu's entry. It marks the number's low seven bits and sets the number to the character
// chosen in it. While a practice task stands or a row is covered it would give answers away:
// it closes and is not offered.
class TAsciiTable : public QObject {
    Q_OBJECT

public:
    TAsciiTable(QWidget *window, const engine::CounterState &state);

    void toggle();
    void open();
    // Closes the view; false when it was not open.
    bool close();
    bool isOpen() const;
    void addTo(QMenu *menu, TLabel *row, bool task);
    void setScale(qreal factor);
    void follow();
    void setHeld(bool held);
    // A covered row: the mark would show the number, so the table closes and waits.
    void setCovered(bool covered);

    TAsciiView *view() const { return view_; }

signals:
    void numberWanted(int number);
    void announced(const QString &spoken);
    void viewMade(QWidget *view);

private:
    QWidget *window_;
    const engine::CounterState &state_;
    TAsciiView *view_ = nullptr;
    qreal scale_ = 1.0;
    bool held_ = false;
    bool covered_ = false;
};
