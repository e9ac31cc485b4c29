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
// the main window the view must not cover (its digits), `content` the part it had better not
// cover (its controls; invalid: the whole window); the rest of the screen's available area,
// and of the main window outside its content, is free. Of the places beside the main window
// (right or left of it, of its content or of keepClear, or at the area's edge), with the main
// window moved along x as far as it may (when `windowMovable`: within the area where it fits),
// the view takes the one that covers, in this order of importance:
//  1. the least of keepClear;
//  2. the least of the content, so that the free margins are used first (the captions' side
//     then: the content left or right of keepClear);
//  3. the least of the main window;
// and that moves the main window the least; the right side wins a tie. The view always stands
// wholly in the area where it fits, else with its top-left corner in it; vertically it starts at
// the main window's top.
struct BesidePlacement {
    QPoint view;   // the view's frame's top-left corner
    QPoint window; // the main window's frame's top-left corner
    bool clear;    // the view covers nothing of keepClear
};
BesidePlacement placeBeside(const QRect &available, const QRect &window, const QRect &keepClear,
                            const QSize &view, int gap, bool windowMovable,
                            const QRect &content = {});

// The largest frame that stands clear of keepClear beside it, on either side, with the main
// window moved as placeBeside() may move it.
QSize roomBeside(const QRect &available, const QRect &window, const QRect &keepClear, int gap,
                 bool windowMovable);
