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
#include <optional>

class QCheckBox;
class QKeyEvent;
class TZahlEntry;
class QPushButton;
class TLabel;
class TPlaceValuePanel;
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

    // Puts the number of one row on the clipboard as other programs read it: its digits in
    // the row's base without leading zeros and group marks, with the prefix of source code
    // ("0xD5", "0b1101") when asked; changes nothing else.
    void copyRow(const TLabel *row, bool prefixed = false);
    // Reads a number from a text, in a row's base or (without a row) in the base the text
    // names, and moves the slider to it. A text that is no number of the window changes
    // nothing and shows the reason near the row for a few seconds; returns false then.
    bool pasteText(const QString &text, TLabel *row = nullptr);
    // The same with the clipboard's text.
    bool paste(TLabel *row = nullptr);
    // Opens the entry box, prefilled with the number; a number entered there moves the slider.
    void openEntry();
    // The entry box, or nullptr before it was first opened.
    TZahlEntry *entry() const { return entry_; }
    // Opens the panel of a row's place values, or closes it when it shows that row already.
    void togglePlaceValues(TLabel *row);
    // The place values from the keyboard: of the first shown row, then of each next one from
    // top to bottom, then closed.
    void nextPlaceValues();
    // The panel, once it has been opened.
    TPlaceValuePanel *placeValues() const { return placeValues_; }
    // The start from the command line: the base first, then the number, whose four rows show
    // their full forms from the start.
    void startWith(std::optional<int> zahl, std::optional<int> basis);

protected:
    // The window's keys (keymap.h): whatever control has the focus, a key that the control
    // does not use itself comes here.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void applyHelp();
    std::uint8_t baseOf(const TLabel *row) const;
    void announceStepWidth();
    void finishAfterShow();
    void showRowMenu(TLabel *row, QPoint at);
    void followPlaceValues();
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
    TLabel *Label2;
    TZahlEntry *entry_ = nullptr;
    TPlaceValuePanel *placeValues_ = nullptr; // made when first opened
    TSpinButton *heldByKey_ = nullptr;        // the spin button a held key presses
    int heldKey_ = 0;
    quint32 heldScanCode_ = 0;
};
