// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberrows.h"

#include <QRect>

class QCheckBox;
class QPushButton;
class TLabel;
class TTrackBar;
class TUpDown;
class TZaehlen;

// The window's controls, by the names its handlers use.
struct WindowControls {
    TLabel *LDez, *LBin, *LHex, *LBaseN;
    TLabel *Dez, *Bin, *Hex, *BaseN;
    TLabel *Label1, *Label2;
    TLabel *LabelT, *LabelH, *LabelZ, *LabelE;
    QCheckBox *CheckDez, *CheckBin, *CheckHex, *CheckBaseN;
    TTrackBar *TrackZahl;
    TUpDown *UpDownN;
    QPushButton *Reset, *Ende;

    NumberRows numberRows() const { return {BaseN, Hex, Bin, Dez}; }
};

// Makes the window's controls from the controls table (controls.h), as children of the window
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
