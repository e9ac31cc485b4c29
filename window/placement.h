// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Room kept for a title bar and borders while a window's frame is not known yet (before the
// window manager has framed it), so that the frame that comes fits too.
inline constexpr QSize AssumedFrame{16, 48};

// Where a window's frame goes in a screen's available area (the screen less its panels): along
// each axis, centred where the frame fits; where the frame is larger than the area, its left or
// top edge on the area's, so that the title bar and the top-left part show and the rest can be
// reached by moving or resizing the window.
QPoint framePosition(const QRect &available, const QSize &frame);

// Places a top-level window by framePosition on its screen. Before the window is first shown its
// frame is not known yet and its client area counts as the frame; placing it again once the
// frame is known centres the whole frame.
void placeOnScreen(QWidget *window);

// Moves a shown top-level window by as little as it takes to stand wholly in the available
// area (where it fits; else with its top-left corner in it). Measured from its frame, which is
// known once it is shown.
void keepInside(QWidget *window, const QRect &available);

// Where a small window (the view) goes beside a main window, and where the main window goes to
// make room for it; all rectangles are frames in global coordinates. `keepClear` is the part of
// the main window the view must not cover (its digits). In this order of preference:
//  1. beside the main window, right or left, as it stands;
//  2. beside it, the main window moved by as little as it takes (when `windowMovable`);
//  3. over the main window's side outside keepClear, at the area's edge, the main window moved
//     by as little as that takes;
//  4. at the area's edge on the side with the most room beside keepClear, the main window moved
//     to the other edge: the view covers as little of keepClear as the area allows.
// The right side wins a tie. The view always stands wholly in the area where it fits, else with
// its top-left corner in it; vertically it starts at the main window's top.
struct BesidePlacement {
    QPoint view;   // the view's frame's top-left corner
    QPoint window; // the main window's frame's top-left corner
};
BesidePlacement placeBeside(const QRect &available, const QRect &window, const QRect &keepClear,
                            const QSize &view, int gap, bool windowMovable);
