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

// Why a parse failed, in finer detail than ParseError: what the caller needs to word the reason
// for a user, who should see the offending character itself where it can be shown and be told
// what it is where it cannot.
enum class ParseReason : std::uint8_t {
    None,                // parsed, or a result that names no fault
    Empty,               // nothing but blanks
    Sign,                // a leading sign, at `position`
    PrefixWithoutDigits, // "0x", "0b" or "#" with nothing after it: the prefix is the fault
    SuffixWithoutDigits, // 'h' or 'H' with nothing before it: the suffix is the fault
    BadDigit,            // a digit or letter the base does not have; `base` is the base
    BadCharacter,        // any other character that can be shown in quotes
    MisplacedSeparator,  // a separator that does not stand alone between two digits
    ControlCharacter,    // U+0000 .. U+001F, U+007F .. U+009F: named by `code`
    InvisibleCharacter,  // a character without a glyph (no-break space, zero width space, byte
                         // order mark, ...): named by `code`
    NotUtf8,             // bytes that are no UTF-8 character: neither shown nor named
    TooLarge,            // above MaxZahl
};

struct ParseFault {
    ParseReason reason = ParseReason::None;
    // The offending bytes of the text: the whole UTF-8 character (the sign, the bad digit or
    // character), the prefix ("0x", "0b" or "#") or the suffix. The one byte that starts no
    // UTF-8 character for NotUtf8; the digit that went above MaxZahl for TooLarge; none for
    // Empty. The position is never past the end of the text, and position + length never is.
    std::size_t position = 0;
    std::size_t length = 0;
    char32_t code = 0;      // the code point of the character at `position`, where it is one
    std::uint8_t base = 10; // the base the text was read in, 2 .. 16
};

// The fault of a failed parse of `utf8`, read from the text as strict UTF-8 (no overlong forms,
// no surrogates, nothing above U+10FFFF, no sequence cut short); reason None for a successful
// one. A result that does not fit the text is safe too: a NoDigits or BadDigit whose character
// cannot be shown is described as that kind of bad character, and a position past the end or
// inside a character is described as bytes that are no UTF-8.
ParseFault DescribeFault(const ParseResult &result, std::string_view utf8) noexcept;

// Copy texts: the digits of z in base 2..16 (capital letters above 9) without leading zeros
// (one "0" for zero), no apostrophes, no blanks: what other programs read right. As with the
// window's texts, z is brought into 0..MaxZahl and the base into 2..16.
ShortText<24> NumberDigits(std::int32_t z, std::uint8_t base) noexcept;

// The same with the prefix that source code uses: "0xD5" for 16, "0b11010101" for 2; other
// bases have none and give NumberDigits.
ShortText<26> PrefixedDigits(std::int32_t z, std::uint8_t base) noexcept;

} // namespace zaehlen
