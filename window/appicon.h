// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QWidget;

// The program's icon, drawn at whatever size is asked for: a two-pixel cyan frame (in 32 x 32
// terms) around a transparent field, with the digits 1 and 3 at the top left and right and the
// 2 below between them, in black. A thin white halo around the digits keeps them legible on a
// dark panel. Below 20 device pixels the icon is drawn from a pixel grid made for 16 x 16: one
// pixel of frame, digits of whole black pixels, each outlined by white ones.
QIcon appIcon();

// Gives a window the program's icon a moment after it has drawn its first frame: drawing the
// icon at every size a window system is offered takes a few milliseconds, which the first
// frame need not wait for.
void setIconOnceDrawn(QWidget *window);
