// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keymap.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <cstring>

namespace zaehlen1 {
namespace {

using Half = TSpinButton::Half;
constexpr Half Up = Half::Up;
constexpr Half Down = Half::Down;
constexpr Half NoHalf = Half::None;
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

constexpr KeyBinding hold(const char *control, Half half, Qt::KeyboardModifiers modifiers,
                          Qt::Key key, const char *text) {
    return {KeyCommand::Hold, control, half, QKeyCombination(modifiers, key), text};
}
constexpr KeyBinding command(KeyCommand what, const char *control, Qt::Key key, const char *text) {
    return {what, control, NoHalf, QKeyCombination(Ctrl, key), text};
}

// clang-format off
const KeyBinding KeyMap[] = {
    //    control        half  modifiers key           what the user reads
    hold("SpinButton1", Up,   None,  Qt::Key_Plus,  "+"),
    hold("SpinButton1", Down, None,  Qt::Key_Minus, "-"),
    hold("SpinButton2", Up,   Ctrl,  Qt::Key_Plus,  "Strg++"),
    hold("SpinButton2", Down, Ctrl,  Qt::Key_Minus, "Strg+-"),
    hold("SpinT",       Up,   None,  Qt::Key_T,     "T"),
    hold("SpinT",       Down, Shift, Qt::Key_T,     "Umschalt+T"),
    hold("SpinH",       Up,   None,  Qt::Key_H,     "H"),
    hold("SpinH",       Down, Shift, Qt::Key_H,     "Umschalt+H"),
    hold("SpinZ",       Up,   None,  Qt::Key_Z,     "Z"),
    hold("SpinZ",       Down, Shift, Qt::Key_Z,     "Umschalt+Z"),
    hold("SpinE",       Up,   None,  Qt::Key_E,     "E"),
    hold("SpinE",       Down, Shift, Qt::Key_E,     "Umschalt+E"),
    hold("UpDownN",     Up,   None,  Qt::Key_B,     "B"),
    hold("UpDownN",     Down, Shift, Qt::Key_B,     "Umschalt+B"),
    command(KeyCommand::Click,       "Reset", Qt::Key_R, "Strg+R"),
    command(KeyCommand::Click,       "Ende",  Qt::Key_Q, "Strg+Q"),
    command(KeyCommand::CopyDecimal, nullptr, Qt::Key_C, "Strg+C"),
    command(KeyCommand::Paste,       nullptr, Qt::Key_V, "Strg+V"),
    command(KeyCommand::EnterNumber, nullptr, Qt::Key_G, "Strg+G"),
    {KeyCommand::PlaceValues, nullptr, NoHalf, QKeyCombination(None, Qt::Key_S), "S"},
};
// clang-format on

bool isLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

} // namespace

std::span<const KeyBinding> keyMap() { return KeyMap; }

const KeyBinding *bindingFor(const QKeyEvent &event) {
    constexpr Qt::KeyboardModifiers Counted =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    for (const KeyBinding &binding : KeyMap) {
        const int key = binding.key.key();
        if (event.key() != key) {
            continue;
        }
        Qt::KeyboardModifiers counted = Counted;
        if (isLetter(key)) {
            counted |= Qt::ShiftModifier;
        }
        if ((event.modifiers() & counted) == (binding.key.keyboardModifiers() & counted)) {
            return &binding;
        }
    }
    return nullptr;
}

const KeyBinding *bindingFor(const char *control, TSpinButton::Half half) {
    for (const KeyBinding &binding : KeyMap) {
        if (binding.control && std::strcmp(binding.control, control) == 0 && binding.half == half) {
            return &binding;
        }
    }
    return nullptr;
}

QString portableKeyText(const KeyBinding &binding) {
    return QKeySequence(binding.key).toString(QKeySequence::PortableText);
}

} // namespace zaehlen1
