// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/numberrows.h"

#include <string_view>
#include <vector>

class QCheckBox;
class QPushButton;
class QWidget;
class TLabel;
class TSpinButton;
class TTrackBar;
class TUpDown;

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
