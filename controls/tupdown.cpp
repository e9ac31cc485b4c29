// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tupdown.h"

#include <QAccessible>

#include <algorithm>

// Turns the base class's two click signals into single steps of a clamped position; a step that
// moves it stores the new value first, then notifies accessibility, then raises click().
TUpDown::TUpDown(QWidget *parent) : TSpinButton(parent) {
    connect(this, &TSpinButton::upClick, this, [this] { step(+1); });
    connect(this, &TSpinButton::downClick, this, [this] { step(-1); });
}

void TUpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // std::clamp needs ordered bounds, so a maximum below the minimum is raised: (5, 3) becomes 5
    // .. 5.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void TUpDown::setPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

void TUpDown::step(int by) {
    const int moved = std::clamp(position_ + by, minimum_, maximum_);
    if (moved != position_) {
        position_ = moved;
        QAccessibleValueChangeEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
        emit click();
    }
}
