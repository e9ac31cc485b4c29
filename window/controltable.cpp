// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controltable.h"

#include "build_settings.h"
#include "window/numberrows.h"
#include "window/zaehlen1.h"

#include <QtGlobal>

namespace ui {
namespace {

// Builds the static table of ControlSpec rows from which the window's controls are made. label()
// and control() turn a short argument list into a full row, and inRow() and heldByTask() take such
// a row by value and hand back a changed copy. These helpers nest, so each table entry is one
// expression, read from the inside out. The finished array is reached from outside through
// controls(), which gives a read-only view of it. Nothing here creates a widget: handlers are
// stored as pointers to member functions of TZaehlen, and texts as untranslated source strings.
constexpr QRgb Lime = 0xFF00FF00;
// The values are 0xAARRGGBB with the alpha byte at FF, so these backgrounds are opaque, unlike
// NoColour. Each colour ties the caption and the number of one row together: Lime decimal, Yellow
// binary, Aqua hexadecimal, Fuchsia base N.
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Aqua = 0xFF00FFFF;
constexpr QRgb Fuchsia = 0xFFFF00FF;

// Only the horizontal part of the alignment is given; the short names keep a table row on one
// line.
constexpr Qt::Alignment Left = Qt::AlignLeft;
// The four number labels use this, and their boxes share one right edge: 344 + 385, 216 + 513, 328
// + 401 and 336 + 393 all give 729. Moving or widening one box alone would break the column in
// which their last digits stand.
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

using Z = TZaehlen;

// Bundles the screen reader's texts so that a table entry can give them in one brace list. The
// list is positional: a spin button writes {name, nullptr, up, down}, and a number label {nullptr,
// caption, nullptr, nullptr, speaker}. label() does not pass on up and down, and control() does
// not pass on describedBy and speaker, so a value in the wrong place is dropped without a compile
// error.
struct Speech {
    const char *name = nullptr;
    // Holds the name of another row, such as "LDez" for "Dez". It is plain text, so renaming a
    // caption means changing it here too.
    const char *describedBy = nullptr; // for a label
    const char *up = nullptr;          // for a spin button
    const char *down = nullptr;
    // A pointer to the function that words the number for speech: the decimal row uses
    // spokenDecimal, the other three number rows spokenDigits.
    TLabel::Speaker speaker = nullptr; // for a label
};

// Makes a row of Kind::Label, which has no handlers, no names for halves and no tooltip. The last
// two parameters may be left out: plain captions need neither, and only the feedback label passes
// an argument for its "%1".
constexpr ControlSpec label(const char *name, QRect box, const char *text, QRgb background,
                            int fontPixels, bool bold, Qt::Alignment alignment, Sizing sizing,
                            Speech speech = {}, const char *argument = nullptr) {
    // The values follow the order in which ControlSpec declares its members. Many neighbours are
    // of type const char *, so a member inserted or moved there can shift texts into the wrong
    // field and still compile. The members after the argument keep their defaults: no row part,
    // and not held by a task.
    return {
        name,      Kind::Label, box,     text,    background,  fontPixels,         bold,
        alignment, sizing,      nullptr, nullptr, speech.name, speech.describedBy, speech.speaker,
        nullptr,   nullptr,     nullptr, argument};
}

// Makes a row for anything that is not a label. A spin button passes two handlers, one for each
// half, while the base arrows, check boxes, slider and push buttons pass onEvent alone. The text
// comes last because only the push buttons have one, which is why they write out nullptr for
// onDown.
constexpr ControlSpec control(const char *name, Kind kind, QRect box, Speech speech,
                              const char *tip, Handler onEvent, Handler onDown = nullptr,
                              const char *text = nullptr) {
    // Colour, font size, weight, alignment and sizing get neutral values here, since only labels
    // choose them. As in label(), the order must match the members of ControlSpec.
    return {name,    kind,    box,           text,        NoColour, 0,
            false,   Left,    Sizing::Fixed, onEvent,     onDown,   speech.name,
            nullptr, nullptr, speech.up,     speech.down, tip};
}

using engine::NumberSystem;

// Puts a finished entry into a number row; the caption, number and check box of one row are linked
// by carrying the same NumberSystem.
constexpr ControlSpec inRow(ControlSpec entry, NumberSystem row, RowPart part) {
    // Entries that never pass through here keep the default Decimal, so whether a control belongs
    // to a row must be read from rowPart, not from this member.
    entry.row = row;
    entry.rowPart = part;
    // Only the check box can show a row, so it alone waits during a task; captions and numbers get
    // false. This assigns rather than adds, so heldByTask() would have to be the outer call if
    // both were ever used on one entry.
    entry.heldByTask = part == RowPart::Check;
    return entry;
}

// For controls outside the number rows that change the number, d or the base: the slider, the spin
// buttons, the base arrows and Reset. "Ende" is left unwrapped and keeps the default false.
constexpr ControlSpec heldByTask(ControlSpec entry) {
    entry.heldByTask = true;
    return entry;
}

// These aliases let the end of an entry read as row and part, such as "Decimal, Caption".
constexpr NumberSystem BaseN = NumberSystem::BaseN;
constexpr NumberSystem Hexadecimal = NumberSystem::Hexadecimal;
constexpr NumberSystem Binary = NumberSystem::Binary;
constexpr NumberSystem Decimal = NumberSystem::Decimal;
constexpr RowPart Caption = RowPart::Caption;
constexpr RowPart Number = RowPart::Number;
constexpr RowPart Check = RowPart::Check;

// clang-format off
const ControlSpec Controls[] = {
    //     name      left top width height   text                        background px bold  align   sizing
    inRow(label("LDez",   {64, 320, 289, 41},  QT_TRANSLATE_NOOP("Controls", "Dezimalzahl:"),         Lime,     32, true,  Left,   Sizing::Fixed), Decimal, Caption),
    inRow(label("LBin",   {64, 224, 161, 41},  QT_TRANSLATE_NOOP("Controls", "Binärzahl:"),           Yellow,   32, true,  Left,   Sizing::Fixed), Binary, Caption),
    inRow(label("LHex",   {64, 128, 273, 41},  QT_TRANSLATE_NOOP("Controls", "Hexadezimalzahl:"),     Aqua,     32, true,  Left,   Sizing::Fixed), Hexadecimal, Caption),
    inRow(label("Dez",    {344, 320, 385, 41}, "0 ",                      Lime,     32, true,  Right,  Sizing::Fixed, {nullptr, "LDez", nullptr, nullptr, &spokenDecimal}), Decimal, Number),
    inRow(label("Bin",    {216, 224, 513, 41}, "0 ",                      Yellow,   32, true,  Right,  Sizing::Fixed, {nullptr, "LBin", nullptr, nullptr, &spokenDigits}), Binary, Number),
    inRow(label("Hex",    {328, 128, 401, 41}, "0 ",                      Aqua,     32, true,  Right,  Sizing::Fixed, {nullptr, "LHex", nullptr, nullptr, &spokenDigits}), Hexadecimal, Number),
    inRow(label("LBaseN", {64, 32, 281, 41},   nullptr,                   Fuchsia,  32, true,  Left,   Sizing::Fixed), BaseN, Caption), // basisCaption()
    inRow(label("BaseN",  {336, 32, 393, 41},  "0 ",                      Fuchsia,  32, true,  Right,  Sizing::Fixed, {nullptr, "LBaseN", nullptr, nullptr, &spokenDigits}), BaseN, Number),
    label("Label1", {64, 392, 72, 37},   "+/- 1 ",                  NoColour, 32, false, Centre, Sizing::ToText),
    label("Label2", {168, 392, 172, 37}, QT_TRANSLATE_NOOP("Controls", "+/- d mit d ="),        NoColour, 32, false, Centre, Sizing::ToText),
    label("LabelE", {400, 392, 18, 37},  "0",                       NoColour, 32, false, Centre, Sizing::ToText, {QT_TRANSLATE_NOOP("Controls", "Einerstelle von d")}),
    label("Label6", {472, 456, 278, 25}, QT_TRANSLATE_NOOP("Controls", "Zahl: 0 .. 16'777'215 (#FFFFFF)"), NoColour, 21, false, Centre, Sizing::ToText),
    label("Label7", {454, 521, 281, 25}, QT_TRANSLATE_NOOP("Controls", "Feedback: %1"),         NoColour, 21, false, Right,  Sizing::ToText, {}, VELMIRO_FEEDBACK_ADDRESS),
    label("LabelZ", {383, 392, 18, 37},  "0",                       NoColour, 32, false, Centre, Sizing::ToText, {QT_TRANSLATE_NOOP("Controls", "Zehnerstelle von d")}),
    label("LabelH", {366, 392, 18, 37},  "0",                       NoColour, 32, false, Centre, Sizing::ToText, {QT_TRANSLATE_NOOP("Controls", "Hunderterstelle von d")}),
    label("LabelT", {349, 392, 18, 37},  "0",                       NoColour, 32, false, Centre, Sizing::ToText, {QT_TRANSLATE_NOOP("Controls", "Tausenderstelle von d")}),
    //       name           kind              left top width height   screen reader: name, -, upper half, lower half;  tooltip without a key
    inRow(control("CheckDez",    Kind::CheckBox,   {32, 328, 17, 25},   {QT_TRANSLATE_NOOP("Controls", "Dezimalzahl anzeigen")}, QT_TRANSLATE_NOOP("Controls", "Dezimalzahl zeigen oder ausblenden (Leertaste)"), &Z::CheckDezClick), Decimal, Check),
    inRow(control("CheckBin",    Kind::CheckBox,   {32, 232, 17, 25},   {QT_TRANSLATE_NOOP("Controls", "Binärzahl anzeigen")}, QT_TRANSLATE_NOOP("Controls", "Binärzahl zeigen oder ausblenden (Leertaste)"), &Z::CheckBinClick), Binary, Check),
    inRow(control("CheckHex",    Kind::CheckBox,   {32, 136, 17, 25},   {QT_TRANSLATE_NOOP("Controls", "Hexadezimalzahl anzeigen")}, QT_TRANSLATE_NOOP("Controls", "Hexadezimalzahl zeigen oder ausblenden (Leertaste)"), &Z::CheckHexClick), Hexadecimal, Check),
    heldByTask(control("TrackZahl",   Kind::TrackBar,   {24, 496, 713, 25},  {QT_TRANSLATE_NOOP("Controls", "Zahl")}, QT_TRANSLATE_NOOP("Controls", "Zahl einstellen: Pfeiltasten ±1, Bild auf/ab ±100, Pos1 und Ende"), &Z::TrackZahlChange)),
    heldByTask(control("SpinButton1", Kind::SpinButton, {80, 432, 33, 49},   {QT_TRANSLATE_NOOP("Controls", "Schritt um 1"), nullptr, QT_TRANSLATE_NOOP("Controls", "Zahl plus 1"), QT_TRANSLATE_NOOP("Controls", "Zahl minus 1")}, nullptr, &Z::SpinButton1UpClick, &Z::SpinButton1DownClick)),
    inRow(control("CheckBaseN",  Kind::CheckBox,   {32, 40, 17, 25},    {QT_TRANSLATE_NOOP("Controls", "Zahl zur Basis N anzeigen")}, QT_TRANSLATE_NOOP("Controls", "Zahl zur Basis N zeigen oder ausblenden (Leertaste)"), &Z::CheckBaseNClick), BaseN, Check),
    heldByTask(control("UpDownN",     Kind::UpDown,     {264, 32, 33, 41},   {QT_TRANSLATE_NOOP("Controls", "Basis"), nullptr, QT_TRANSLATE_NOOP("Controls", "Basis höher"), QT_TRANSLATE_NOOP("Controls", "Basis tiefer")}, nullptr, &Z::UpDownNClick)),
    heldByTask(control("SpinButton2", Kind::SpinButton, {192, 432, 33, 49},  {QT_TRANSLATE_NOOP("Controls", "Schritt um d"), nullptr, QT_TRANSLATE_NOOP("Controls", "Zahl plus d"), QT_TRANSLATE_NOOP("Controls", "Zahl minus d")}, nullptr, &Z::SpinButton2UpClick, &Z::SpinButton2DownClick)),
    heldByTask(control("SpinE",       Kind::SpinButton, {400, 432, 17, 49},  {QT_TRANSLATE_NOOP("Controls", "Einerstelle von d"), nullptr, QT_TRANSLATE_NOOP("Controls", "Einerstelle höher"), QT_TRANSLATE_NOOP("Controls", "Einerstelle tiefer")}, nullptr, &Z::SpinEUpClick, &Z::SpinEDownClick)),
    heldByTask(control("SpinZ",       Kind::SpinButton, {384, 432, 17, 49},  {QT_TRANSLATE_NOOP("Controls", "Zehnerstelle von d"), nullptr, QT_TRANSLATE_NOOP("Controls", "Zehnerstelle höher"), QT_TRANSLATE_NOOP("Controls", "Zehnerstelle tiefer")}, nullptr, &Z::SpinZUpClick, &Z::SpinZDownClick)),
    heldByTask(control("SpinH",       Kind::SpinButton, {368, 432, 17, 49},  {QT_TRANSLATE_NOOP("Controls", "Hunderterstelle von d"), nullptr, QT_TRANSLATE_NOOP("Controls", "Hunderterstelle höher"), QT_TRANSLATE_NOOP("Controls", "Hunderterstelle tiefer")}, nullptr, &Z::SpinHUpClick, &Z::SpinHDownClick)),
    heldByTask(control("SpinT",       Kind::SpinButton, {352, 432, 17, 49},  {QT_TRANSLATE_NOOP("Controls", "Tausenderstelle von d"), nullptr, QT_TRANSLATE_NOOP("Controls", "Tausenderstelle höher"), QT_TRANSLATE_NOOP("Controls", "Tausenderstelle tiefer")}, nullptr, &Z::SpinTUpClick, &Z::SpinTDownClick)),
    heldByTask(control("Reset",       Kind::PushButton, {544, 392, 89, 33},  {QT_TRANSLATE_NOOP("Controls", "Reset")}, QT_TRANSLATE_NOOP("Controls", "Zahl, d und Basis auf den Anfang"), &Z::FormCreate, nullptr, QT_TRANSLATE_NOOP("Controls", "Reset"))),
    control("Ende",        Kind::PushButton, {640, 392, 89, 33},  {QT_TRANSLATE_NOOP("Controls", "Ende")}, QT_TRANSLATE_NOOP("Controls", "Programm beenden"), &Z::EndeClick, nullptr, QT_TRANSLATE_NOOP("Controls", "Ende")),
};
// clang-format on

} // namespace

// The span takes its length from the array, so a new row needs no count changed here. It points
// into static storage and stays valid until the program ends.
std::span<const ControlSpec> controls() { return Controls; }

} // namespace ui
