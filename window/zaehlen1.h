// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window: four coloured rows show the number Zahl in base N, hexadecimal, binary and
// decimal; a slider, step buttons and the digits of the step width d move it.
//
// The handlers only read a control, ask the engine and write the result back. Two rules hold:
// - The four number rows are written by TrackZahlChange alone (UpDownNClick also rewrites the
//   base-N row). A handler that changes Zahl sets the slider, and the slider's change signal,
//   raised only when its position really moves, refreshes the rows.
// - The digits of d live in the captions of LabelT, LabelH, LabelZ and LabelE: the digit
//   handlers read them from there and write the changed digit back there.

#include "counter_state.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class TLabel;
class TSpinButton;
class TTrackBar;
class TUpDown;

namespace zaehlen1 {
struct ControlSpec;
}

class TZaehlen : public QWidget {
    Q_OBJECT

public:
    explicit TZaehlen(QWidget *parent = nullptr);

    const zaehlen::CounterState &state() const { return state_; }

    // Event handlers, named after their control and event. FormCreate runs once when the
    // controls exist and again on every click on Reset.
    void FormCreate();
    void TrackZahlChange();
    void CheckDezClick();
    void CheckBinClick();
    void CheckHexClick();
    void CheckBaseNClick();
    void UpDownNClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void SpinTUpClick();
    void SpinTDownClick();
    void SpinHUpClick();
    void SpinHDownClick();
    void SpinZUpClick();
    void SpinZDownClick();
    void SpinEUpClick();
    void SpinEDownClick();
    void EndeClick();

    // Puts the number of one row on the clipboard as plain digits; changes nothing else.
    void copyRow(const TLabel *row);

private:
    void finishAfterShow();
    void showRowMenu(TLabel *row, QPoint at);
    QWidget *createControl(const zaehlen1::ControlSpec &entry);
    template <typename Control> Control *control(const char *name) const;
    void stepDigit(zaehlen::Digit digit, void (zaehlen::CounterState::*operation)(zaehlen::Digit));
    zaehlen::DigitRow digitRowFromCaptions() const;
    void writeDigitCaption(zaehlen::Digit digit);

    zaehlen::CounterState state_;

    TLabel *LDez, *LBin, *LHex, *LBaseN;
    TLabel *Dez, *Bin, *Hex, *BaseN;
    TLabel *LabelT, *LabelH, *LabelZ, *LabelE;
    QCheckBox *CheckDez, *CheckBin, *CheckHex, *CheckBaseN;
    TTrackBar *TrackZahl;
    TUpDown *UpDownN;
    std::array<TLabel *, 4> digitLabels_; // T, H, Z, E
};
