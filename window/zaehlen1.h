// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window: four coloured rows show the number Zahl in base N, hexadecimal, binary and
// decimal; a slider, step buttons and the digits of d move it.
//
// TZaehlen is its handlers. The handlers only read a control, ask the engine and write the
// result back. Two rules hold:
// - The four number rows are written by TrackZahlChange alone (UpDownNClick also rewrites the
//   base-N row, and the end of practice puts back what they showed before). A handler that
//   changes Zahl sets the slider, and the slider's change signal, raised only when its position
//   really moves, refreshes the rows.
// - The digits of d live in the captions of LabelT, LabelH, LabelZ and LabelE: the digit
//   handlers read them from there and write the changed digit back there.
//
// Where the rest goes (each owned by the window, made and wired in its constructor, each
// building its widgets on first use; they reach the window through signals only):
//   controlfactory             the controls and the four number rows, from the controls table
//   TKeyRouter                 a key: held step keys, command keys, Escape; the keys' tooltips
//   TRowActions                a row's menu: copy, paste, the entry box
//   TRowCover                  the rows' covers
//   methods/TWorkedSteps       how the digits make the number: the rows' tooltips, the methods
//   touch/TDigitTouch          a bit's click, a digit's wheel, the digit cursor, the marks
//   practice/TPractice         practice: tasks, the answer, help and score
//   zoom/TContentScale         the zoom: the controls laid out at the window's size
//   worksheet/TWorksheets      the dialog of worksheets to print, made on first use
//   columns/TColumns           written arithmetic with the number in columns
//   fractions/TFractions       fractions in every base, with their periods
//   ascii/TAsciiTable          the 128 ASCII characters; one chosen sets the number

#include "engine/counter_state.h"
#include "engine/practice.h"
#include "window/controlfactory.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class TAnnouncer;
class TColumns;
class TFractions;
class TAsciiTable;
class TPractice;
class TDigitTouch;
class TContentScale;
class TRowActions;
class TRowCover;
class TWorkedSteps;
class TWorksheets;

class TZaehlen : public QWidget, private WindowControls {
    Q_OBJECT

public:
    explicit TZaehlen(QWidget *parent = nullptr);

    const engine::CounterState &state() const { return state_; }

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

    // The start from the command line: the base first, then the number, whose four rows show
    // their full forms from the start.
    void startWith(std::optional<int> zahl, std::optional<int> basis);

    // The zoom: the content scaled with the window's size.
    TContentScale *contentScale() const { return contentScale_; }

    TRowActions *rowActions() const { return rowActions_; }
    TWorkedSteps *workedSteps() const { return workedSteps_; }
    TRowCover *rowCover() const { return rowCover_; }
    TPractice *practice() const { return practice_; }
    TDigitTouch *digitTouch() const { return digitTouch_; }
    TWorksheets *worksheets() const { return worksheets_; }
    TColumns *columns() const { return columns_; }
    TFractions *fractions() const { return fractions_; }
    TAsciiTable *ascii() const { return ascii_; }

private:
    // What practice changes, to be put back exactly when it ends.
    struct HeldRow {
        QString text;
        bool checked = true;
        bool shown = true;
    };
    struct Held {
        int zahl = 0;
        int basis = 0;
        std::array<HeldRow, NumberRows::Count> rows;
        QPointer<QWidget> focus;
    };

    void wireFeatures();
    // Practice holds the number: every control that would move it, d or the base, or show a
    // row waits, and the slider, whose place tells the number, is hidden; or all of it is put
    // back as it was.
    void holdForPractice(bool held);
    // A practice task's number and base, with its two rows shown and the others hidden.
    void showTask(int zahl, int basis, engine::NumberSystem given, engine::NumberSystem asked);
    // Has a screen reader say what changed away from the focus (made on first use).
    void announce(const QString &spoken);
    void finishAfterShow();
    void stepDigit(engine::Digit digit, void (engine::CounterState::*operation)(engine::Digit));
    engine::DigitRow digitRowFromCaptions() const;
    void writeDigitCaption(engine::Digit digit);
    void announceStepWidth();

    engine::CounterState state_;
    TWorkedSteps *workedSteps_;
    TRowActions *rowActions_;
    TRowCover *rowCover_;
    TPractice *practice_;
    TDigitTouch *digitTouch_;
    TContentScale *contentScale_;
    TWorksheets *worksheets_;
    TColumns *columns_;
    TFractions *fractions_;
    TAsciiTable *ascii_;
    Held held_;
    TAnnouncer *announcer_ = nullptr;
};
