// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keymap.h"

#include <QObject>

class QKeyEvent;
class TContentScale;
class TRowActions;
class TSpinButton;
class TWorkedSteps;
class TZaehlen;

// The window's keys (keymap.h). Whatever control has the focus, a key that the control does
// not use itself reaches the window, where this filter takes it: a held key presses its half
// until the same physical key comes up; a command key runs its row action or worked steps;
// Escape closes the worked steps; the zoom keys go to the content scale. It also tells each control
// its keys: in the tooltips, to a screen reader, and as the push buttons' shortcuts.
class TKeyRouter : public QObject {
    Q_OBJECT

public:
    TKeyRouter(TZaehlen *window, TRowActions *actions, TWorkedSteps *steps, TContentScale *zoom);

signals:
    void digitCursorKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellKeys();
    bool press(const QKeyEvent &event);
    bool release(const QKeyEvent &event);

    bool pressInPractice(const QKeyEvent &event);
    void zoom(zaehlen1::KeyCommand command);

    TZaehlen *window_;
    TRowActions *actions_;
    TWorkedSteps *steps_;
    TContentScale *zoom_;
    TSpinButton *heldByKey_ = nullptr; // the spin button a held key presses
    int heldKey_ = 0;
    quint32 heldScanCode_ = 0;
};
