// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/keymap.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace ui {
namespace {

using Half = TSpinButton::Half;
// Short names keep each row of KeyMap on one line. NoHalf and None are different things: the first
// says that no half of a button is meant, the second that no modifier is pressed.
constexpr Half Up = Half::Up;
constexpr Half Down = Half::Down;
constexpr Half NoHalf = Half::None;
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

// The commands that act while a practice task stands: they end practice, help, open its menu,
// go on, close, or zoom, and none of them moves or tells the number.
constexpr bool actsDuringTask(KeyCommand what) {
    switch (what) {
    case KeyCommand::Practice:
    case KeyCommand::Hint:
    case KeyCommand::RowMenu:
    case KeyCommand::ZoomIn:
    case KeyCommand::ZoomOut:
    case KeyCommand::ZoomReset:
    case KeyCommand::FullScreen:
    case KeyCommand::Close:
    case KeyCommand::Next:
    case KeyCommand::ReadWorkedMethod: // enters only an open view while a task stands
    case KeyCommand::LeaveWorkedMethod:
    case KeyCommand::CloseFractions: // closes only
    case KeyCommand::CloseAscii:     // closes only
        return true;
    default:
        return false;
    }
}

// Binds a key to one half of a spin button or of the base arrows. `printed` and `duringTask` keep
// their defaults, so these keys are shown as they are matched and do not act while a task stands.
constexpr KeyBinding hold(const char *control, Half half, Qt::KeyboardModifiers modifiers,
                          Qt::Key key) {
    return {KeyCommand::Hold, control, half, QKeyCombination(modifiers, key)};
}
// The short form implies Ctrl: command(KeyCommand::Click, "Reset", Qt::Key_R) is Ctrl+R. A key
// without a modifier must use the longer form and pass None, or it would silently become a Ctrl
// key.
constexpr KeyBinding command(KeyCommand what, const char *control, Qt::Key key) {
    return {what, control, NoHalf, QKeyCombination(Ctrl, key), {}, actsDuringTask(what)};
}
// For any other set of modifiers, including none. Both forms take the task permission from
// actsDuringTask(), so a table row cannot disagree with that list.
constexpr KeyBinding command(KeyCommand what, const char *control, Qt::KeyboardModifiers modifiers,
                             Qt::Key key) {
    return {what, control, NoHalf, QKeyCombination(modifiers, key), {}, actsDuringTask(what)};
}

// A key that acts only in its place, not in the window at large.
constexpr KeyBinding in(KeyPlace place, KeyCommand what, Qt::KeyboardModifiers modifiers,
                        Qt::Key key) {
    return {what, nullptr, NoHalf, QKeyCombination(modifiers, key), {}, actsDuringTask(what),
            place};
}

// A key whose printed form differs from what Qt reports for it.
constexpr KeyBinding printedAs(KeyCommand what, Qt::KeyboardModifiers modifiers, Qt::Key key,
                               Qt::Key printed) {
    // The fourth value is matched against key events and the fifth is only shown: zooming in is
    // found as Ctrl+Shift+* but appears as Ctrl+Shift++.
    return {what,
            nullptr,
            NoHalf,
            QKeyCombination(modifiers, key),
            QKeyCombination(modifiers, printed),
            actsDuringTask(what)};
}

// The zoom keys keep clear of the step keys Strg++ and Strg+-, whose Shift does not count (on
// a US keyboard + needs it): Strg+Umschalt++ reaches Qt as Strg+Umschalt+* on a German keyboard
// and Strg+Umschalt+- as Strg+Umschalt+_ on German and US keyboards alike. Where + needs Shift,
// Strg+Umschalt++ is the step key itself, so Strg+= zooms in as well.
// clang-format off
const KeyBinding KeyMap[] = {
    //    control        half  modifiers key
    hold("SpinButton1", Up,   None,  Qt::Key_Plus),
    hold("SpinButton1", Down, None,  Qt::Key_Minus),
    hold("SpinButton2", Up,   Ctrl,  Qt::Key_Plus),
    hold("SpinButton2", Down, Ctrl,  Qt::Key_Minus),
    hold("SpinT",       Up,   None,  Qt::Key_T),
    hold("SpinT",       Down, Shift, Qt::Key_T),
    hold("SpinH",       Up,   None,  Qt::Key_H),
    hold("SpinH",       Down, Shift, Qt::Key_H),
    hold("SpinZ",       Up,   None,  Qt::Key_Z),
    hold("SpinZ",       Down, Shift, Qt::Key_Z),
    hold("SpinE",       Up,   None,  Qt::Key_E),
    hold("SpinE",       Down, Shift, Qt::Key_E),
    hold("UpDownN",     Up,   None,  Qt::Key_B),
    hold("UpDownN",     Down, Shift, Qt::Key_B),
    command(KeyCommand::Click,       "Reset", Qt::Key_R),
    command(KeyCommand::Click,       "Ende",  Qt::Key_Q),
    command(KeyCommand::CopyDecimal, nullptr, Qt::Key_C),
    command(KeyCommand::CopySigned,  nullptr, Ctrl | Shift, Qt::Key_C),
    command(KeyCommand::CopyRow,     "Hex",   Ctrl | Shift, Qt::Key_X),
    command(KeyCommand::CopyRow,     "Bin",   Ctrl | Shift, Qt::Key_B),
    command(KeyCommand::CopyRow,     "BaseN", Ctrl | Shift, Qt::Key_N),
    command(KeyCommand::Paste,       nullptr, Qt::Key_V),
    command(KeyCommand::EnterNumber, nullptr, Qt::Key_G),
    command(KeyCommand::PlaceValues, nullptr, None,  Qt::Key_S),
    command(KeyCommand::RowMenu,     nullptr, None,  Qt::Key_Menu),
    command(KeyCommand::RowMenu,     nullptr, Shift, Qt::Key_F10),
    command(KeyCommand::WorkedMethodRow,  nullptr, None,  Qt::Key_W),
    command(KeyCommand::WorkedMethodNext, nullptr, Shift, Qt::Key_W),
    command(KeyCommand::ReadWorkedMethod, nullptr, None,  Qt::Key_F6),
    command(KeyCommand::SignedWidth, nullptr, None,  Qt::Key_K),
    command(KeyCommand::Practice,    nullptr, None,  Qt::Key_U),
    command(KeyCommand::Hint,        nullptr, None,  Qt::Key_F1),
    command(KeyCommand::Worksheet,   nullptr, Qt::Key_P),
    command(KeyCommand::CoverNext,   nullptr, None,  Qt::Key_A),
    command(KeyCommand::UncoverAll,  nullptr, Ctrl | Shift, Qt::Key_U),
    command(KeyCommand::DigitCursor, nullptr, Qt::Key_D),
    printedAs(KeyCommand::ZoomIn,    Ctrl | Shift, Qt::Key_Asterisk,   Qt::Key_Plus),
    command(KeyCommand::ZoomIn,      nullptr, Qt::Key_Equal),
    printedAs(KeyCommand::ZoomOut,   Ctrl | Shift, Qt::Key_Underscore, Qt::Key_Minus),
    command(KeyCommand::ZoomReset,   nullptr, Qt::Key_0),
    command(KeyCommand::FullScreen,  nullptr, None,  Qt::Key_F11),
    command(KeyCommand::Close,       nullptr, None,  Qt::Key_Escape),
    command(KeyCommand::Next,        nullptr, None,  Qt::Key_Return),
    command(KeyCommand::Next,        nullptr, None,  Qt::Key_Enter),
    command(KeyCommand::Columns,     nullptr, None,  Qt::Key_F7),
    command(KeyCommand::BinaryPointLeft,     nullptr, None,  Qt::Key_L),
    command(KeyCommand::BinaryPointRight,    nullptr, Shift, Qt::Key_L),
    command(KeyCommand::FixedSign,           nullptr, None,  Qt::Key_I),
    command(KeyCommand::FloatFormatNext,     nullptr, None,  Qt::Key_O),
    command(KeyCommand::FloatFormatPrevious, nullptr, Shift, Qt::Key_O),
    command(KeyCommand::HammingBits,         nullptr, None,  Qt::Key_D),
    command(KeyCommand::Fractions,           nullptr, None,  Qt::Key_F9),
    command(KeyCommand::Ascii,               nullptr, None,  Qt::Key_F4),
    // The digit cursor's keys, while it is in a row; Shift does not count on them.
    in(KeyPlace::DigitCursor, KeyCommand::DigitCursorLeft,  None, Qt::Key_Left),
    in(KeyPlace::DigitCursor, KeyCommand::DigitCursorRight, None, Qt::Key_Right),
    in(KeyPlace::DigitCursor, KeyCommand::DigitCursorUp,    None, Qt::Key_Up),
    in(KeyPlace::DigitCursor, KeyCommand::DigitCursorDown,  None, Qt::Key_Down),
    in(KeyPlace::DigitCursor, KeyCommand::DigitCursorBit,   None, Qt::Key_Space),
    // In the worked methods' view the steps take the keys that move the caret and copy; the key
    // that left the window for the view goes back, and Escape closes as in the window.
    in(KeyPlace::MethodsView, KeyCommand::LeaveWorkedMethod, None, Qt::Key_F6),
    in(KeyPlace::MethodsView, KeyCommand::Close,             None, Qt::Key_Escape),
    // The Hamming code's data bits also while reading its steps, which follow at once.
    in(KeyPlace::MethodsView, KeyCommand::HammingBits,       None, Qt::Key_D),
    // In written arithmetic's view its fields and lists take their keys; the key that opened it
    // and Escape close it, which with the focus in it is what stands nearest.
    in(KeyPlace::ColumnsView, KeyCommand::CloseColumns,  None, Qt::Key_F7),
    in(KeyPlace::ColumnsView, KeyCommand::CloseColumns,  None, Qt::Key_Escape),
    in(KeyPlace::ColumnsView, KeyCommand::ColumnsNextOp, None, Qt::Key_F8),
    in(KeyPlace::ColumnsView, KeyCommand::ColumnsAdopt,  Ctrl, Qt::Key_Return),
    in(KeyPlace::ColumnsView, KeyCommand::ColumnsAdder,      None,  Qt::Key_F5),
    in(KeyPlace::ColumnsView, KeyCommand::ColumnsAdderWidth, Shift, Qt::Key_F5),
    // In the fractions view its fields take their keys; the key that opened it and Escape
    // close it, and the pattern worked out is adopted as in written arithmetic.
    in(KeyPlace::FractionsView, KeyCommand::CloseFractions, None, Qt::Key_F9),
    in(KeyPlace::FractionsView, KeyCommand::CloseFractions, None, Qt::Key_Escape),
    in(KeyPlace::FractionsView, KeyCommand::FractionsAdopt, Ctrl, Qt::Key_Return),
    in(KeyPlace::AsciiView, KeyCommand::CloseAscii, None, Qt::Key_F4),
    in(KeyPlace::AsciiView, KeyCommand::CloseAscii, None, Qt::Key_Escape),
};
// clang-format on

bool shiftCounts(int key) {
    // Relies on Qt numbering the letters A to Z and the keys F1 to F35 without gaps. Digits,
    // signs, Return and Escape give false, so Shift makes no difference to them.
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

} // namespace

// The rows come in table order, and the view stays valid for as long as the program runs.
std::span<const KeyBinding> keyMap() { return KeyMap; }

const KeyBinding *bindingFor(const QKeyEvent &event, KeyPlace place) {
    constexpr Qt::KeyboardModifiers Counted =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    for (const KeyBinding &binding : KeyMap) {
        const int key = binding.key.key();
        if (binding.place != place || event.key() != key) {
            continue;
        }
        Qt::KeyboardModifiers counted = Counted;
        if (shiftCounts(key)) {
            counted |= Qt::ShiftModifier;
        }
        if ((event.modifiers() & counted) == (binding.key.keyboardModifiers() & counted)) {
            return &binding;
        }
    }
    return nullptr;
}

// Looks up the key of a command, not the command of a key. Table order decides between several:
// RowMenu gives the Menu key before Shift+F10. The half is not compared, so Hold with "SpinT"
// gives the upper half's plain T and never Shift+T.
const KeyBinding *bindingFor(KeyCommand command, const char *control) {
    for (const KeyBinding &binding : KeyMap) {
        // Without a control the first row of the command wins, whatever control it names. With
        // one, rows that name none are skipped before the strings are compared; the comparison is
        // by content, so the caller's string need not be the table's own.
        if (binding.command == command &&
            (!control || (binding.control && qstrcmp(binding.control, control) == 0))) {
            return &binding;
        }
    }
    return nullptr;
}

namespace {

// Picks the key to show. The texts and the menu entries all go through here and so agree with each
// other, while bindingFor() matches events against `key` alone.
QKeyCombination printedKey(const KeyBinding &binding) {
    // A default QKeyCombination marks a row without a separate printed key.
    return binding.printed != QKeyCombination() ? binding.printed : binding.key;
}

} // namespace

QString keyText(const KeyBinding &binding) {
    return QKeySequence(printedKey(binding)).toString(QKeySequence::NativeText);
}

// PortableText does not depend on the user's language, unlike the native text of keyText().
QString portableKeyText(const KeyBinding &binding) {
    return QKeySequence(printedKey(binding)).toString(QKeySequence::PortableText);
}

void setMenuKey(QAction *action, const KeyBinding &binding) {
    action->setShortcut(QKeySequence(printedKey(binding)));
    // Context menus can leave shortcuts out, depending on platform and style, so the key is
    // switched on for each action.
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace ui
