// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a number that a user typed or pasted, and the texts a user copies out of the window.
//
// A text may carry, besides its digits:
//   - blanks (spaces, tabs, line breaks) before and after it, as a clipboard often does;
//   - single separators between two digits: an apostrophe as in the window's texts
//     ("00'04'D2  "), an underscore or a blank ("1 000 000"); never two in a row, never before
//     the first digit or after the last one;
//   - any number of leading zeros, and hexadecimal letters in either case.
// The base is read from the text ("#D5", "0xD5", "D5h", "0b11010101"; plain digits are decimal)
// or given by the caller, who may still write the prefix of that same base. A base given
// outside 2..16 counts as the nearest of 2 and 16.
//
// The parser reads the text once from left to right and reports the first fault it finds; a
// text that is well formed but above MaxZahl is TooLarge, however long it is. Nothing but the
// result is written and nothing is allocated.

#include "short_text.h"
#include "zahl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaehlen {

enum class ParseError : std::uint8_t {
    None,         // parsed
    Empty,        // nothing but blanks
    Sign,         // a leading '+' or '-' (also the typographic minus sign)
    NoDigits,     // a prefix ("0x", "#", "0b") or suffix "h" without digits
    BadDigit,     // a digit or letter that the base does not have, e.g. '8' in base 8, 'G' in hex
    BadCharacter, // anything else: punctuation, a non-ASCII character (also non-ASCII digits), NUL,
                  // a separator that does not stand alone between two digits
    TooLarge,     // above MaxZahl (16'777'215)
};

struct ParseResult {
    std::int32_t value = 0; // valid only when error == None
    ParseError error = ParseError::None;
    std::uint8_t base = 10;   // the base the text was read in
    std::size_t position = 0; // byte offset of the offending character (BadDigit,
                              // BadCharacter), of the sign (Sign), of the prefix or suffix
                              // (NoDigits), of the digit that went above MaxZahl (TooLarge)
    bool ok() const noexcept { return error == ParseError::None; }
};

// Base read from the text: plain digits are decimal; hexadecimal with '#', "0x"/"0X" or a
// trailing 'h'/'H'; binary with "0b"/"0B". A trailing 'h' wins over "0b": "0B1h" is B1
// hexadecimal, as assemblers write it.
ParseResult ParseNumber(std::string_view utf8) noexcept;

// In a given base 2..16 (the row's base). A prefix that names the same base is accepted too
// ("0xD5", "#D5" or "D5h" in base 16, "0b101" in base 2); a prefix of another base is an error.
// In base 12 and above 'b' is a digit, so there "0b1" is the digits 0, B and 1.
ParseResult ParseNumber(std::string_view utf8, std::uint8_t base) noexcept;

// The German message for a failed parse of `utf8`, e.g. „9“ ist keine Ziffer zur Basis 8.
// (UTF-8); empty for a successful one. The offending character is quoted whole, however many
// bytes it has; one that cannot be shown is named instead. Safe for any result and text.
std::string ParseMessage(const ParseResult &result, std::string_view utf8);

// Copy texts: the digits of z in base 2..16 (capital letters above 9) without leading zeros
// (one "0" for zero), no apostrophes, no blanks: what other programs read right. As with the
// window's texts, z is brought into 0..MaxZahl and the base into 2..16.
ShortText<24> NumberDigits(std::int32_t z, std::uint8_t base) noexcept;

// The same with the prefix that source code uses: "0xD5" for 16, "0b11010101" for 2; other
// bases have none and give NumberDigits.
ShortText<26> PrefixedDigits(std::int32_t z, std::uint8_t base) noexcept;

} // namespace zaehlen
