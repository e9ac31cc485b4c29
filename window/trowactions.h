// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "window/numberrows.h"

#include <QObject>
#include <QPoint>

class QMenu;
class TMessageTip;
class TZahlEntry;

// What the user does with the number as text: copy a row, paste into the window or a row, type
// a number in the entry box, and the menu of each number row, which offers these and what the
// other features add to it. A number that comes in is asked for through `numberWanted`, which
// the window puts on the slider, as every change of the number goes.
class TRowActions : public QObject {
    Q_OBJECT

public:
    TRowActions(QWidget *window, const NumberRows &rows, const engine::CounterState &state);

    // Puts the number of one row on the clipboard as other programs read it: its digits in
    // the row's base without leading zeros and group marks, with the prefix of source code
    // ("0xD5", "0b1101") when asked; changes nothing else.
    void copyRow(const TLabel *row, bool prefixed = false);
    // Puts the number on the clipboard as a signed decimal ("-5" for 251), read in the smallest
    // of 8, 16 and 24 bits that holds it: the width a negative entry of it takes. A number
    // whose top bit there is 0 is copied as it is. Nothing while the decimal row is covered.
    void copySigned();
    // Reads a number from a text, in a row's base or (without a row) in the base the text
    // names, and asks for it. A text that is no number of the window changes
    // nothing and shows the reason near the row for a few seconds; returns false then.
    bool pasteText(const QString &text, TLabel *row = nullptr);
    // The same with the clipboard's text: its plain text, else the text of its markup (a cell
    // copied from a web page or a spreadsheet). A clipboard without text says so.
    bool paste(TLabel *row = nullptr);
    // Opens the entry box, prefilled with the number; a number entered there is asked for.
    void openEntry();
    // The menu of every shown row, for the keyboard: one submenu per row, named by its caption
    // and holding what the row's own menu holds. Opens beside the focused control.
    void openKeyboardMenu();
    // Fills `menu` with a row's actions, as its own menu and the keyboard's menu show them:
    // its own entries, then those of the other features (fillingRowMenu); while a practice
    // task holds the number, only those that act during a task.
    void fillRowMenu(QMenu *menu, TLabel *row);
    const TLabel *decimalRow() const { return rows_.number(engine::NumberSystem::Decimal); }
    // The entry box, or nullptr before it was first opened.
    TZahlEntry *entry() const { return entry_; }
    // The message about a text that was not read, or nullptr before the first one.
    TMessageTip *message() const { return message_; }
    // A short message below a row (the decimal row without one), seen and heard for a few
    // seconds.
    void showMessage(const QString &message, TLabel *row = nullptr);
    // A result below the rows (the score at the end of practice), as visible as the task was,
    // seen and heard for longer.
    void showResult(const QString &result);

    // How long a message about a text that was not read stays.
    static constexpr int MessageMilliseconds = 5000;
    static constexpr int ResultMilliseconds = 10000;

    // A practice task holds the number (true) or practice ended.
    void setHeld(bool held) { held_ = held; }
    // The window's zoom: the menus, the message and the entry box open at `factor`.
    void setScale(qreal factor) { scale_ = factor; }

signals:
    // A number pasted or entered: the window moves the slider to it.
    void numberWanted(int zahl);
    // A row's menu is being filled, after the row's own entries: every other feature adds its
    // entries here, in the order the window connected them. While `task` (a practice task
    // holds the number), only entries that act during a task.
    void fillingRowMenu(QMenu *menu, TLabel *row, bool task);
    // A message shown, for a screen reader to say.
    void announced(const QString &spoken);

private:
    void showMenu(TLabel *row, QPoint at);
    void show(const QString &message, TLabel *row, bool result);

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    qreal scale_ = 1.0;
    bool held_ = false;
    TZahlEntry *entry_ = nullptr;    // made on first use
    TMessageTip *message_ = nullptr; // made on first use
};
