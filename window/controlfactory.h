// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/windowcontrols.h"

#include <QRect>

class TZaehlen;

// Makes the window's controls from the controls table (controltable.h), as children of the window
// in the table's order: each with its name, place, font, colours, translated texts, what a
// screen reader hears and its tooltip, its event connected to its handler, and the focusable
// ones in the table's order for Tab.
WindowControls buildControls(TZaehlen *window);

// Fits fonts to the texts they must hold, with whatever font stands in for the layout's: the
// number rows to their widest numbers, the captions to the room beside the controls over them.
// Measuring loads fonts, so the window calls it once it is on screen, before its first paint.
// `content` is where the designed client area stands at the zoom factor `factor`; an empty
// one stands for the whole window at factor 1.
void fitControls(const WindowControls &controls, const QRect &content = {}, qreal factor = 1.0);
