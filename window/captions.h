// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QRect;
struct WindowControls;

// Keeps the window's captions whole whatever font stands in for the layout's: a caption's text
// ends before the control drawn over its right part, and a label sized to its text keeps a few
// pixels inside the client area. Where a text does not fit, its font shrinks a pixel at a time;
// with the font the layout is drawn for, only "Zahl: 0 .. 16'777'215 (#FFFFFF)" changes, from 21
// to 20 pixels, so that it no longer ends exactly at the client area's right edge. `content` is
// where the client area the layout is drawn for stands, at the window's zoom `factor`.
void fitCaptions(const WindowControls &controls, const QRect &content, qreal factor);
