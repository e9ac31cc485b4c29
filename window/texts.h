#pragma once

// Every text that the window adds to its controls' own captions, in one place, to be reviewed
// and translated together: tooltips, menu entries, messages, the entry box and what a screen
// reader hears. All German, in the window's tone. Texts with %1, %2 are QString::arg formats.

namespace zaehlen1::texts {

// Tooltips. A spin half or a base arrow reads "<what it does> (Taste: <key>)".
inline constexpr const char *WithKey = "%1 (Taste: %2)";

struct ControlTip {
    const char *control;
    const char *tip;
};
// clang-format off
inline constexpr ControlTip ControlTips[] = {
    {"CheckDez",   "Dezimalzahl zeigen oder ausblenden (Leertaste)"},
    {"CheckBin",   "Binärzahl zeigen oder ausblenden (Leertaste)"},
    {"CheckHex",   "Hexadezimalzahl zeigen oder ausblenden (Leertaste)"},
    {"CheckBaseN", "Zahl zur Basis N zeigen oder ausblenden (Leertaste)"},
    {"TrackZahl",  "Zahl einstellen: Pfeiltasten ±1, Bild auf/ab ±100, Pos1 und Ende"},
    {"Reset",      "Zahl, d und Basis auf den Anfang (Taste: Strg+R)"},
    {"Ende",       "Programm beenden (Taste: Strg+Q)"},
};
// clang-format on

// What a screen reader hears for a digit of d ("Einerstelle von d: 5") and for the whole d.
inline constexpr const char *DigitWithValue = "%1: %2";
inline constexpr const char *StepWidth = "d = %1";

} // namespace zaehlen1::texts
