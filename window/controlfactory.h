// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberrows.h"

#include <QRect>

#include <string_view>
#include <vector>

class QCheckBox;
class QPushButton;
class TLabel;
class TSpinButton;
class TTrackBar;
class TUpDown;
class TZaehlen;

// The window's controls, by the names its handlers use, and as the controls table lists them.
struct WindowControls {
    TLabel *LDez, *LBin, *LHex, *LBaseN;
    TLabel *Dez, *Bin, *Hex, *BaseN;
    TLabel *Label1, *Label2;
    TLabel *LabelT, *LabelH, *LabelZ, *LabelE;
    QCheckBox *CheckDez, *CheckBin, *CheckHex, *CheckBaseN;
    TTrackBar *TrackZahl;
    TUpDown *UpDownN;
    TSpinButton *SpinButton1, *SpinButton2, *SpinT, *SpinH, *SpinZ, *SpinE;
    QPushButton *Reset, *Ende;

    // The four number rows, each made of the table's controls marked as its parts.
    NumberRows rows;
    // Every control, in the table's order.
    std::vector<QWidget *> all;

    // The control of the table's row with that name, or nullptr.
    QWidget *named(std::string_view name) const;
    // The controls that wait while a practice task holds the number.
    std::vector<QWidget *> heldByTask() const;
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
