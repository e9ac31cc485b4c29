// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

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

// A number row's context menu. A tab separates an entry from its key.
inline constexpr const char *Copy = "Kopieren";
inline constexpr const char *CopyAs = "Kopieren als %1";
inline constexpr const char *Paste = "Einfügen";
inline constexpr const char *PasteKey = "Einfügen\tStrg+V";
inline constexpr const char *EnterNumber = "Zahl eingeben …\tStrg+G";
// Opens, and with a second click closes, the panel of the row's place values; Esc closes it too.
inline constexpr const char *PlaceValues = "Stellenwerte";
// What a screen reader calls that panel: "Stellenwerte – Hexadezimalzahl".
inline constexpr const char *PlaceValuesOf = "Stellenwerte – %1";

// A pasted or typed text that is no number of the window: the reason, from the parser, shown
// for a few seconds near the row (or the window) without a click to close it.
inline constexpr const char *NotPasted = "Nicht eingefügt: %1";
inline constexpr int MessageMilliseconds = 5000;

// The entry box for a number.
inline constexpr const char *EntryTitle = "Zahl eingeben";
inline constexpr const char *EntryHint = "Dezimal, #FF, 0xFF, FFh oder 0b1010; Enter übernimmt, "
                                         "Esc bricht ab";
inline constexpr const char *EntryOk = "0 bis 16'777'215 (#FFFFFF)";

// The command line.
inline constexpr const char *CommandLineDescription =
    "Zeigt eine Zahl von 0 bis 16'777'215 zugleich zur Basis N (3 bis 9), hexadezimal, binär "
    "und dezimal.";
inline constexpr const char *NumberOption = "Mit der Zahl <N> beginnen: dezimal (1000000 oder "
                                            "1'000'000), hexadezimal (#ABCDEF, 0xABCDEF, "
                                            "ABCDEFh) oder binär (0b1010).";
inline constexpr const char *BaseOption = "Mit der Basis <B> beginnen, 3 bis 9 (sonst 7).";
inline constexpr const char *HelpOption = "Diese Hilfe zeigen und beenden.";
inline constexpr const char *VersionOption = "Die Version zeigen und beenden.";
inline constexpr const char *BadNumberArgument = "--zahl %1: %2";
inline constexpr const char *BadBaseArgument = "--basis %1: Die Basis muss 3 bis 9 sein.";
inline constexpr const char *NoDisplay = "Keine Anzeige gefunden: Das Fenster braucht eine "
                                         "grafische Oberfläche (X11 oder Wayland).";
inline constexpr const char *SeeHelp = "Mehr mit --help.";
inline constexpr const char *Usage = "Aufruf: velmiro [--zahl N] [--basis B]";
inline constexpr const char *OptionsHeading = "Optionen:";
inline constexpr const char *KeysHint = "Die Tasten im Fenster nennt „man velmiro“.";
inline constexpr const char *UnknownOption = "Unbekannte Option „%1“.";
inline constexpr const char *MissingValue = "Nach „%1“ fehlt der Wert.";
inline constexpr const char *UnexpectedArgument = "Unerwartetes Argument „%1“.";

} // namespace zaehlen1::texts
