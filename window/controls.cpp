// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "build_settings.h"
#include "zaehlen1.h"

namespace zaehlen1 {
namespace {

// Describes the window's controls as one constant table: name, kind, box, text, look, Tab
// position, handlers and spoken texts. Its lines go through two small builders, label for texts
// and control for what the user operates; each fills the fields its entries do not use with
// neutral values, so that both fit into one array. Entries refer to each other by name, as Dez
// does to LDez, which describes it. Tab positions run from 0 to 13 in the order of the control
// lines, not in the order on screen. controls hands out a view of the array; no widget is made
// here.
constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Aqua = 0xFF00FFFF;
constexpr QRgb Fuchsia = 0xFFFF00FF;

// Only the horizontal half of an alignment; the table says nothing about the vertical one.
constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

using Z = TZaehlen;

using Reading = TLabel::Reading;

// What a screen reader is to say, grouped so that a table line gives only what it needs. The
// fields are filled by position, so a gap takes a nullptr: {"Basis", nullptr, "Basis höher",
// "Basis tiefer"} skips describedBy. A field inserted in the middle would shift the texts of the
// existing lines.
struct Speech {
    // Each line built by control gives one. Among the labels only the four digits of d do, whose
    // text is a bare digit that does not tell its place.
    const char *name = nullptr;
    const char *describedBy = nullptr; // for a label
    const char *up = nullptr;          // for a spin button
    const char *down = nullptr;
    // Dez is marked Number, while Bin, Hex and BaseN are marked Digits; the other labels keep
    // Text.
    Reading reading = Reading::Text; // for a label
};

// The box is left, top, width and height. The four right-aligned number labels end at the same x:
// Dez at 344 + 385 = 729, Bin at 216 + 513 = 729. Moving the left edge of one therefore means
// changing its width by the same amount the other way.
constexpr ControlSpec label(const char *name, QRect box, const char *text, QRgb background,
                            int fontPixels, bool bold, Qt::Alignment alignment, Sizing sizing,
                            Speech speech = {}) {
    // Filled by position, so the order must follow the fields of ControlSpec. The -1 lies outside
    // the Tab positions 0 to 13, and the two nulls after it are the handlers, which a label lacks.
    // Of the speech, up and down are dropped.
    return {
        name,           Kind::Label, box,    text,    background, fontPixels,  bold,
        alignment,      sizing,      -1,     nullptr, nullptr,    speech.name, speech.describedBy,
        speech.reading, nullptr,     nullptr};
}

// onEvent has no default, so a line cannot leave its handler out. For a spin button it serves the
// upper half and onDown the lower; UpDownN has one handler although it names both halves. text
// comes last, so a push button passes nullptr for onDown to reach it.
constexpr ControlSpec control(const char *name, Kind kind, QRect box, int tab, Speech speech,
                              Handler onEvent, Handler onDown = nullptr,
                              const char *text = nullptr) {
    // No colour, font size 0 and a fixed size stand for "nothing special". describedBy and reading
    // are not taken from the speech: a value given there for a control would have no effect.
    return {name,        kind,    box,           text,      NoColour,   0,
            false,       Left,    Sizing::Fixed, tab,       onEvent,    onDown,
            speech.name, nullptr, Reading::Text, speech.up, speech.down};
}

// clang-format off
const ControlSpec Controls[] = {
    //     name      left top width height   text                     background px bold  align   sizing
    label("LDez",   {64, 320, 289, 41},  "Dezimalzahl:",         Lime,     32, true,  Left,   Sizing::Fixed),
    label("LBin",   {64, 224, 161, 41},  "Binärzahl:",           Yellow,   32, true,  Left,   Sizing::Fixed),
    label("LHex",   {64, 128, 273, 41},  "Hexadezimalzahl:",     Aqua,     32, true,  Left,   Sizing::Fixed),
    label("Dez",    {344, 320, 385, 41}, "0 ",                   Lime,     32, true,  Right,  Sizing::Fixed, {nullptr, "LDez", nullptr, nullptr, Reading::Number}),
    label("Bin",    {216, 224, 513, 41}, "0 ",                   Yellow,   32, true,  Right,  Sizing::Fixed, {nullptr, "LBin", nullptr, nullptr, Reading::Digits}),
    label("Hex",    {328, 128, 401, 41}, "0 ",                   Aqua,     32, true,  Right,  Sizing::Fixed, {nullptr, "LHex", nullptr, nullptr, Reading::Digits}),
    label("LBaseN", {64, 32, 281, 41},   "Basis (3..9):      7", Fuchsia,  32, true,  Left,   Sizing::Fixed),
    label("BaseN",  {336, 32, 393, 41},  "0 ",                   Fuchsia,  32, true,  Right,  Sizing::Fixed, {nullptr, "LBaseN", nullptr, nullptr, Reading::Digits}),
    label("Label1", {64, 392, 72, 37},   "+/- 1 ",               NoColour, 32, false, Centre, Sizing::ToText),
    label("Label2", {168, 392, 172, 37}, "+/- d mit d =",        NoColour, 32, false, Centre, Sizing::ToText),
    label("LabelE", {400, 392, 18, 37},  "0",                    NoColour, 32, false, Centre, Sizing::ToText, {"Einerstelle von d"}),
    label("Label6", {472, 456, 278, 25}, "Zahl: 0 .. 16'777'215 (#FFFFFF)",     NoColour, 21, false, Centre, Sizing::ToText),
    label("Label7", {454, 521, 281, 25}, "Feedback: " VELMIRO_FEEDBACK_ADDRESS, NoColour, 21, false, Right,  Sizing::ToText),
    label("LabelZ", {383, 392, 18, 37},  "0",                    NoColour, 32, false, Centre, Sizing::ToText, {"Zehnerstelle von d"}),
    label("LabelH", {366, 392, 18, 37},  "0",                    NoColour, 32, false, Centre, Sizing::ToText, {"Hunderterstelle von d"}),
    label("LabelT", {349, 392, 18, 37},  "0",                    NoColour, 32, false, Centre, Sizing::ToText, {"Tausenderstelle von d"}),
    //       name           kind              left top width height  tab  screen reader: name, -, upper half, lower half
    control("CheckDez",    Kind::CheckBox,   {32, 328, 17, 25},   0,  {"Dezimalzahl anzeigen"}, &Z::CheckDezClick),
    control("CheckBin",    Kind::CheckBox,   {32, 232, 17, 25},   1,  {"Binärzahl anzeigen"}, &Z::CheckBinClick),
    control("CheckHex",    Kind::CheckBox,   {32, 136, 17, 25},   2,  {"Hexadezimalzahl anzeigen"}, &Z::CheckHexClick),
    control("TrackZahl",   Kind::TrackBar,   {24, 496, 713, 25},  3,  {"Zahl"}, &Z::TrackZahlChange),
    control("SpinButton1", Kind::SpinButton, {80, 432, 33, 49},   4,  {"Schritt um 1", nullptr, "Zahl plus 1", "Zahl minus 1"}, &Z::SpinButton1UpClick, &Z::SpinButton1DownClick),
    control("CheckBaseN",  Kind::CheckBox,   {32, 40, 17, 25},    5,  {"Zahl zur Basis N anzeigen"}, &Z::CheckBaseNClick),
    control("UpDownN",     Kind::UpDown,     {264, 32, 33, 41},   6,  {"Basis", nullptr, "Basis höher", "Basis tiefer"}, &Z::UpDownNClick),
    control("SpinButton2", Kind::SpinButton, {192, 432, 33, 49},  7,  {"Schritt um d", nullptr, "Zahl plus d", "Zahl minus d"}, &Z::SpinButton2UpClick, &Z::SpinButton2DownClick),
    control("SpinE",       Kind::SpinButton, {400, 432, 17, 49},  8,  {"Einerstelle von d", nullptr, "Einerstelle höher", "Einerstelle tiefer"}, &Z::SpinEUpClick, &Z::SpinEDownClick),
    control("SpinZ",       Kind::SpinButton, {384, 432, 17, 49},  9,  {"Zehnerstelle von d", nullptr, "Zehnerstelle höher", "Zehnerstelle tiefer"}, &Z::SpinZUpClick, &Z::SpinZDownClick),
    control("SpinH",       Kind::SpinButton, {368, 432, 17, 49},  10, {"Hunderterstelle von d", nullptr, "Hunderterstelle höher", "Hunderterstelle tiefer"}, &Z::SpinHUpClick, &Z::SpinHDownClick),
    control("SpinT",       Kind::SpinButton, {352, 432, 17, 49},  11, {"Tausenderstelle von d", nullptr, "Tausenderstelle höher", "Tausenderstelle tiefer"}, &Z::SpinTUpClick, &Z::SpinTDownClick),
    control("Reset",       Kind::PushButton, {544, 392, 89, 33},  12, {"Reset"}, &Z::FormCreate, nullptr, "Reset"),
    control("Ende",        Kind::PushButton, {640, 392, 89, 33},  13, {"Ende"}, &Z::EndeClick, nullptr, "Ende"),
};
// clang-format on

} // namespace

// A view and not a copy: the array has static storage, so the span and pointers to its entries
// stay valid until the program ends. The length comes from the array, so a new line needs no count
// changed.
std::span<const ControlSpec> controls() { return Controls; }

} // namespace zaehlen1
