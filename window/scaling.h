// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

class QMenu;

// What a zoom factor does to a box and to the fonts of windows of their own. The zoom
// (zoom/TContentScale) sends its factor to every feature; these are what a feature scales by it.

// A box of the designed layout at a factor, its edges rounded, moved by `offset`.
QRect scaledBox(const QRect &designed, qreal factor, QPoint offset = {});
// A desktop font (a menu's, a tooltip's) at the window's zoom: its size times `factor`.
QFont zoomedFont(QFont font, qreal factor);
// A menu and the submenus it holds in the font of the desktop's menus at the window's zoom. The
// menus are windows of their own and do not take the main window's font.
void zoomMenu(QMenu *menu, qreal factor);
