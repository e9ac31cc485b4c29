// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every key of the program, in one table. A window's key acts from anywhere in the window,
// whatever has the focus, except where the focused control uses the key itself (arrows, Page
// Up/Down, Home and End on the slider; Space on a check box or push button): none of those is
// a window's key. The other keys act only in their place: in a view beside the window while the
// focus is there, or while the digit cursor is in a row (before the focused control).
//
// A key either holds a half of a spin button or of the base arrows (one click at once, then
// the repeat of a held mouse button until the key is released), clicks a push button, or runs
// a command of one feature. The tooltips, the screen reader's key bindings and the README's
// table show the same keys.

#include "controls/tspinbutton.h"

#include <QKeyCombination>
#include <QString>

#include <cstdint>
#include <span>

class QAction;
class QKeyEvent;

namespace ui {

enum class KeyCommand {
    Hold,
    Click,
    CopyDecimal,
    CopyRow,    // the row named by `control`
    CopySigned, // the decimal row as a signed number, where its top bit makes it negative
    Paste,
    EnterNumber,
    PlaceValues,
    RowMenu, // the menu of every shown row
    WorkedMethodRow,
    WorkedMethodNext,
    ReadWorkedMethod,  // the focus into the worked method's steps
    LeaveWorkedMethod, // in the worked method's view: the focus back, the view left open
    SignedWidth,       // the next width of the two's complement and the readings
    Practice,          // practice on and off
    Worksheet,         // the dialog of worksheets to print
    Hint,              // the next stage of help in practice
    CoverNext,         // the cover moves to the next shown row
    UncoverAll,        // every row uncovered
    DigitCursor,       // the digit cursor into the next shown row
    DigitCursorLeft,   // at the digit cursor: one place left (higher)
    DigitCursorRight,  // at the digit cursor: one place right
    DigitCursorUp,     // at the digit cursor: its digit one up, alone
    DigitCursorDown,   // at the digit cursor: its digit one down, alone
    DigitCursorBit,    // at the digit cursor: its bit switched (binary row)
    ZoomIn,
    ZoomOut,
    ZoomReset,
    FullScreen,
    // Closes what stands nearest over the window: the digit cursor, else the worked steps, else
    // written arithmetic.
    Close,
    Next,          // in practice: checks the answer, or poses the next task
    Columns,       // written arithmetic with the number opened or closed
    CloseColumns,  // in written arithmetic's view: closes it
    ColumnsNextOp, // in written arithmetic's view: the next operation
    ColumnsAdopt,  // in written arithmetic's view: the result into the window
    // In written arithmetic's view: the ripple-carry adder shown or hidden; at 4 or 8 bits.
    ColumnsAdder,
    ColumnsAdderWidth,
    // Fixed point: the binary point one place left, one place right; unsigned or two's
    // complement. Floating point: the next and the previous format.
    BinaryPointLeft,
    BinaryPointRight,
    FixedSign,
    FloatFormatNext,
    FloatFormatPrevious,
    // Parity and Hamming: the next count of the Hamming code's data bits, 4, 8, 11, 16.
    HammingBits,
    // The fractions view opened or closed; in it, closed, and its pattern adopted.
    Fractions,
    CloseFractions,
    FractionsAdopt,
    // The ASCII table opened or closed; in it, closed.
    Ascii,
    CloseAscii,
};

// Where a key acts.
enum class KeyPlace : std::uint8_t {
    Window,      // the main window, wherever its focus is
    DigitCursor, // while the digit cursor is in a row, before the focused control
    MethodsView, // the worked methods' view, once F6 took the focus there
    ColumnsView, // written arithmetic's view
    // The fractions view.
    FractionsView,
    AsciiView, // the ASCII table
};

struct KeyBinding {
    KeyCommand command;
    const char *control;    // objectName of the spin button, arrows, push button or row; or nullptr
    TSpinButton::Half half; // for Hold
    QKeyCombination key;    // as Qt reports it; Shift counts only on letters and function keys
    // The key as printed on the keyboard, where Qt reports it as another: Strg+Umschalt++ comes
    // as Strg+Umschalt+* on a German keyboard. Empty: `key`.
    QKeyCombination printed = {};
    // Whether it acts while a practice task stands; every other key would move the number, tell
    // it or show it in another row.
    bool duringTask = false;
    KeyPlace place = KeyPlace::Window;
};

std::span<const KeyBinding> keyMap();

// The binding of a key event in a place, or nullptr. The keypad counts as the main keyboard;
// Shift counts only on letters and function keys, since + and - need it on some layouts and not
// on others.
const KeyBinding *bindingFor(const QKeyEvent &event, KeyPlace place = KeyPlace::Window);
// The (first) binding of a command, or of a command on one control; or nullptr.
const KeyBinding *bindingFor(KeyCommand command, const char *control = nullptr);
// The key as the user reads it on the keyboard, in the user's language ("Strg++"); the printed
// key where the binding has one.
QString keyText(const KeyBinding &binding);
// The key as a screen reader reports a key binding ("Ctrl++", "Shift+T").
QString portableKeyText(const KeyBinding &binding);
// A menu entry shows its key at its right; a screen reader hears it as the entry's shortcut,
// apart from the entry's name.
void setMenuKey(QAction *action, const KeyBinding &binding);

} // namespace ui
