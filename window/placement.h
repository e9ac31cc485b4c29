// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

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
