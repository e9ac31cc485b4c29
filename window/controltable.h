// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's 30 controls as data: one row each, in the order in which they are created (where
// labels overlap, a later label is drawn over an earlier one; all other controls come after the
// labels and so are drawn over them). The focus order is the order of the focusable rows.
// buildControls (controlfactory.h) makes the controls from these rows alone.
//
// Texts are German source texts, marked for translation in the context "Controls" and
// translated when the controls are made.

#include "controls/tlabel.h"
#include "engine/practice.h"

#include <QRect>
#include <QRgb>
#include <Qt>

#include <span>

class TZaehlen;

namespace ui {

enum class Kind { Label, CheckBox, TrackBar, SpinButton, UpDown, PushButton };
using Sizing = TLabel::Sizing; // fixed box, or sized to its text

using Handler = void (TZaehlen::*)();

// The part a control plays in a number row, if any.
enum class RowPart : std::uint8_t { None, Caption, Number, Check };

inline constexpr QRgb NoColour = 0; // fully transparent: the window's own gray shows through

// The context in which the table's texts are translated.
inline constexpr const char *ControlsContext = "Controls";

struct ControlSpec {
    const char *name;
    Kind kind;
    QRect geometry;
    const char *text = nullptr; // translated; "%1" takes `argument`
    QRgb background = NoColour;
    int fontPixels = 0; // 0: the window's font
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    Sizing sizing = Sizing::Fixed;
    Handler onEvent = nullptr; // click, change, or the upper half of a spin button
    Handler onDown = nullptr;  // the lower half of a spin button

    // What a screen reader says. The name where the text alone does not say what a control is;
    // the label whose text describes a number row (whose name is its number) and how the row's
    // number is read; the names of the two halves of a spin button.
    const char *accessibleName = nullptr;
    const char *describedBy = nullptr;
    TLabel::Speaker speaker = nullptr;
    const char *upName = nullptr;
    const char *downName = nullptr;
    // The tooltip of a control that no key of the key map names.
    const char *tip = nullptr;
    // A text that is no translation's business, put into the caption's "%1" (an address).
    const char *argument = nullptr;

    // The number row the control belongs to, and its part there.
    RowPart rowPart = RowPart::None;
    engine::NumberSystem row = engine::NumberSystem::Decimal;
    // Whether it waits while a practice task holds the number: it would move the number, d or
    // the base, or show a row.
    bool heldByTask = false;
};

std::span<const ControlSpec> controls();

// The window itself.
inline constexpr const char *WindowCaption = "Velmiro";
inline constexpr QSize ClientSize{769, 573}; // outer 777 x 600 less a standard frame
inline constexpr QRgb WindowColour = 0xFF808080;
inline constexpr const char *FontFamily = "MS Sans Serif";
inline constexpr int FontPixels = 11;

// The ranges of the slider and of the base selector.
inline constexpr int TrackPageSize = 100;
inline constexpr int TrackLineSize = 1;

} // namespace ui
