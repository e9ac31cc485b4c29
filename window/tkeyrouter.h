// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/keymap.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class TColumns;
class TContentScale;
class TDigitTouch;
class TPractice;
class TRowActions;
class TRowCover;
class TSpinButton;
class TWorkedSteps;
class TWorksheets;
struct WindowControls;

// The window's keys (keymap.h). Whatever control has the focus, a key that the control does
// not use itself reaches the window, where this filter takes it: a held key presses its half
// until the same physical key comes up; a command key runs its row action, worked steps, cover,
// practice, digit cursor or zoom; Escape closes the digit cursor, else the worked steps. In the
// worked steps' view, once the user has taken the focus there, F6 and Escape act too. While a
// practice task stands, only the keys the key map marks for it act. It also tells each control
// its keys: in the tooltips, to a screen reader, and as the push buttons' shortcuts.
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
    };

    TKeyRouter(QWidget *window, const WindowControls &controls, const Peers &peers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellKeys(const WindowControls &controls);
    bool press(const QKeyEvent &event);
    bool pressInView(const QKeyEvent &event);
    bool pressInColumns(const QKeyEvent &event);
    bool release(const QKeyEvent &event);
    bool run(const ui::KeyBinding &binding);

    QWidget *window_;
    QPointer<QWidget> view_;    // the worked steps' view, once the focus went into it
    QPointer<QWidget> columns_; // the written arithmetic's view, once made
    const WindowControls &controls_;
    Peers peers_;
    TSpinButton *heldByKey_ = nullptr; // the spin button a held key presses
    int heldKey_ = 0;
    quint32 heldScanCode_ = 0;
};
