// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tspinbutton.h"

// Vertical up-down arrows over a position in a range, without wrap. A click on an arrow moves
// the position by one; only when it has moved, click() is raised. At an end the position stays
// and nothing is raised.
class TUpDown : public TSpinButton {
    Q_OBJECT

public:
    explicit TUpDown(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    // Sets the position from code, clamped to the range; raises nothing.
    void setPosition(int position);

signals:
    void click();

private:
    void step(int by);

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
