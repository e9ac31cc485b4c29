// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/keymap.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class TColumns;
class TFractions;
class TAsciiTable;
class TContentScale;
class TDigitTouch;
class TPractice;
class TRowActions;
class TRowCover;
class TSpinButton;
class TWorkedSteps;
class TWorksheets;
struct WindowControls;

// The program's keys (keymap.h), each run on the public face of the feature it belongs to.
// Whatever control has the focus, a key that the control does not use itself reaches the
// window, where this filter takes it: a held key presses its half until the same physical key
// comes up; a command key runs on the row actions, worked steps, cover, practice, digit cursor,
// zoom, worksheets or written arithmetic; Escape closes the digit cursor, else the worked
// steps, else written arithmetic. While a practice task stands, only the keys the key map marks
// for it act. The keys of the other places act there: in the worked steps' view once the user
// has taken the focus there, in written arithmetic's view, and at the digit cursor while it is
// in a row, before the focused control. It also tells each control its keys: in the tooltips,
// to a screen reader, and as the push buttons' shortcuts.
class TKeyRouter : public QObject {
    Q_OBJECT

public:
    struct Peers {
        TRowActions *actions;
        TWorkedSteps *steps;
        TRowCover *cover;
        TPractice *practice;
        TDigitTouch *touch;
        TContentScale *zoom;
        TWorksheets *worksheets;
        TColumns *columns;
        TFractions *fractions;
        TAsciiTable *ascii;
    };

    TKeyRouter(QWidget *window, const WindowControls &controls, const Peers &peers);

    // The views beside the window, once made: their keys act in them.
    void watchMethodsView(QWidget *view);
    void watchColumnsView(QWidget *view);
    void watchFractionsView(QWidget *view);
    void watchAsciiView(QWidget *view);
    // The digit cursor came into a row (true) or left: its keys act while it is in one.
    void takeCursorKeys(bool taken);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class CursorKeys;

    void tellKeys(const WindowControls &controls);
    bool press(const QKeyEvent &event);
    bool pressIn(ui::KeyPlace place, const QKeyEvent &event);
    bool pressAtCursor(const QKeyEvent &event);
    bool release(const QKeyEvent &event);
    bool run(const ui::KeyBinding &binding);

    QWidget *window_;
    QPointer<QWidget> methodsView_; // the worked steps' view, once made
    QPointer<QWidget> columnsView_; // the written arithmetic's view, once made
    // The fractions view, once made.
    QPointer<QWidget> fractionsView_;
    QPointer<QWidget> asciiView_;
    const WindowControls &controls_;
    Peers peers_;
    CursorKeys *cursorKeys_;
    TSpinButton *heldByKey_ = nullptr; // the spin button a held key presses
    int heldKey_ = 0;
    quint32 heldScanCode_ = 0;
};
