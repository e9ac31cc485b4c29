// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four texts in which the window writes one number z (0 .. MaxZahl):
//
//   DezText(z)      "16'777'215 "                       8 decimal digits, leading zeros, one blank
//   HexText(z)      "FF'FF'FF  "                        6 hex digits in capitals, two blanks
//   BinText(z)      "1111'1111'1111'1111'1111'1111 "    24 bits in groups of four, one blank
//   BaseNText(z, b) "262414110 "                        base b, no leading zeros, one blank
//
// The first three have a fixed width (11, 10 and 30 characters) and the apostrophes stand at
// fixed places, so each is written straight into its slots; BaseNText is the digits of
// inttoBaseN followed by a blank. inttobin and inttoBaseN are the plain digit strings.
//
// Every text is a ShortText held inline: no conversion allocates. Arguments are brought into
// the range these texts are made for, so no input can overrun a text or divide by zero:
// numbers are clamped to 0 .. MaxZahl and a base below 2 counts as 2. A base above 10 writes
// each digit as its decimal numeral (base 12 writes eleven as "11").

#include "engine/short_text.h"
#include "engine/zahl.h"

namespace engine {

using DigitsText = ShortText<24>; // 24 binary digits is the longest any base needs
using DezTextT = ShortText<11>;
using HexTextT = ShortText<10>;
using BinTextT = ShortText<30>;
using BaseNTextT = ShortText<25>; // 24 digits at most and the blank

DigitsText inttobin(std::int32_t a) noexcept;
DigitsText inttoBaseN(std::int32_t a, std::uint8_t b) noexcept;

DezTextT DezText(std::int32_t z) noexcept;
HexTextT HexText(std::int32_t z) noexcept;
BinTextT BinText(std::int32_t z) noexcept;
BaseNTextT BaseNText(std::int32_t z, std::uint8_t b) noexcept;

// The four texts of one number, in the order in which the window writes them.
struct DisplayTexts {
    DezTextT dez;
    HexTextT hex;
    BinTextT bin;
    BaseNTextT baseN;
};

DisplayTexts MakeDisplayTexts(std::int32_t z, std::uint8_t b) noexcept;

// The shape of the longest text a row can show: 'd' stands for any one of `digits`. The window
// uses it to make sure that every text of a row fits its label.
struct TextShape {
    std::string_view pattern;
    std::string_view digits;
};
inline constexpr TextShape DezShape{"dd'ddd'ddd ", "0123456789"};
inline constexpr TextShape HexShape{"dd'dd'dd  ", "0123456789ABCDEF"};
inline constexpr TextShape BinShape{"dddd'dddd'dddd'dddd'dddd'dddd ", "01"};
// Base b's longest text: as many digits as MaxZahl has in base b, then the blank.
TextShape BaseNShape(std::uint8_t b) noexcept;

// Where bit k (0 the units, 23 the highest) stands in BinText: four bits a group from the
// left, each group after a mark; -1 for a k outside 0 .. 23.
constexpr int BinTextIndex(int k) noexcept {
    if (k < 0 || k > 23) {
        return -1;
    }
    const int fromLeft = 23 - k;
    return fromLeft + fromLeft / 4;
}

// The digits of a display text alone, as a user copies them: without the apostrophes and the
// blanks ("00'00'D2  " gives "0000D2").
using PlainDigitsT = ShortText<32>;
PlainDigitsT PlainDigits(std::string_view text) noexcept;

// What a screen reader says for a display text: the digits without the padding, the group
// marks and the leading zeros ("00'000'047 " gives "47", zero gives "0"). A decimal text is
// left as one number, which speech reads as a number; the digits of any other base are spaced
// one by one ("1 0 1 1 1 1"), since a listener would otherwise hear a decimal number.
using SpokenNumberT = ShortText<48>; // 24 binary digits and the spaces between them
SpokenNumberT SpokenNumber(std::string_view text, bool decimal) noexcept;

} // namespace engine
