// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a number that a user typed or pasted, and the texts a user copies out of the window.
//
// A text may carry, besides its digits:
//   - blanks (spaces, tabs, line breaks) before and after it, as a clipboard often does;
//   - single separators between two digits: an apostrophe as in the window's texts
//     ("00'04'D2  ") or an underscore, anywhere; never two in a row, never before the first
//     digit or after the last one;
//   - group marks: a blank (also the no-break, thin and narrow no-break space) and, in decimal,
//     a dot, only where they make groups: every group after the first as long as the others,
//     three digits in decimal ("1 000 000", "1.000.000"), two or four in hexadecimal, four or
//     eight in binary, three or four in other bases; the first group no longer. Once a group
//     mark stands in a text, apostrophes and underscores must make the same groups. "12 34"
//     looks like two numbers and is not read; "3.14" and "1,5" are fractions and are not read;
//   - any number of leading zeros, and hexadecimal letters in either case.
// The base is read from the text's mark ("#D5", "0xD5", "D5h", "0b11010101"); plain digits are
// in the caller's base, or decimal. A mark wins over the caller's base: "0b1101" is thirteen
// wherever it is pasted. A base given outside 2..16 counts as the nearest of 2 and 16.
//
// The parser reads the text once from left to right and reports the first fault it finds; a
// text that is well formed but above MaxZahl is TooLarge, however long it is. Nothing but the
// result is written and nothing is allocated.

#include "engine/short_text.h"
#include "engine/zahl.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

enum class SignedWidth : std::uint8_t; // engine/signed_numbers.h

enum class ParseError : std::uint8_t {
    None,         // parsed
    Empty,        // nothing but blanks
    Sign,         // a leading '+' or '-' (also the typographic minus sign)
    NoDigits,     // a prefix ("0x", "#", "0b") or suffix "h" without digits
    BadDigit,     // a digit or letter that the base does not have, e.g. '8' in base 8, 'G' in hex
    BadCharacter, // anything else: punctuation, a non-ASCII character (also non-ASCII digits), NUL,
                  // a separator that does not stand alone between two digits
    TooLarge,     // above MaxZahl (16'777'215)
    Grouping,     // group marks that make no groups, among them a blank: several numbers
    Fraction,     // a comma, or a dot that makes no groups, between digits: a fraction
    BelowMinimum, // an entry with a minus below -8'388'608, which no 24 bits hold signed
};

struct ParseResult {
    std::int32_t value = 0; // valid only when error == None
    ParseError error = ParseError::None;
    std::uint8_t base = 10;   // the base the text was read in
    std::size_t position = 0; // byte offset of the offending character (BadDigit,
                              // BadCharacter), of the sign (Sign), of the prefix or suffix
                              // (NoDigits), of the digit that went above MaxZahl (TooLarge),
                              // of the separator that opened a group out of line (Grouping,
                              // Fraction) or of the comma (Fraction)
    bool ok() const noexcept { return error == ParseError::None; }
};

// Base read from the text: plain digits are decimal; hexadecimal with '#', "0x"/"0X" or a
// trailing 'h'/'H'; binary with "0b"/"0B". A trailing 'h' wins over "0b": "0B1h" is B1
// hexadecimal, as assemblers write it.
ParseResult ParseNumber(std::string_view utf8) noexcept;

// Plain digits in a given base 2..16 (the row's base). A text with a mark is read by its mark
// as above, in any base: "0xD5" is 213 in the binary row too, so that a row never reads the copy
// of another row silently in its own base. From base 12 on, where 'b' is a digit, a lower-case
// "0b" followed by binary digits is the binary mark ("0b1101" is 13 in the hexadecimal row, as
// the binary row's copy "Kopieren als 0b" writes it); "0B" there is the row's own digits, as
// the window writes them ("0B'11'01", "0B1101"), and so is "0b" before other digits ("0b12").
ParseResult ParseNumber(std::string_view utf8, std::uint8_t base) noexcept;

// A number as a user enters it (typed, pasted, on the command line): a text without a minus is
// read as ParseNumber reads it. A leading minus makes it negative: the hyphen-minus "-", the
// minus sign U+2212 and the en dash U+2013 (into which word processors turn a typed "-"), with
// or without blanks after it. The number -m then becomes its two's complement in the smallest
// of 8, 16 and 24 bits that holds it (-5 is 251 in 8 bits); below -8'388'608 it is refused as
// BelowMinimum at the minus. "-0" is 0. A minus with nothing after it lacks its digits
// (NoDigits at the minus); every other fault after the minus is reported as ParseNumber
// reports it, at its place in the whole text.
struct EntryResult {
    ParseResult number;     // number.value is the pattern the window shows
    std::int32_t typed = 0; // the value as written: -5, or number.value without a minus
    SignedWidth width{8};   // the width of the two's complement where typed < 0
    bool negative() const noexcept { return number.ok() && typed < 0; }
    bool ok() const noexcept { return number.ok(); }
};
EntryResult ParseEntry(std::string_view utf8) noexcept;
EntryResult ParseEntry(std::string_view utf8, std::uint8_t base) noexcept;
// Where the text after a leading minus (as ParseEntry takes it, after any blanks) begins; 0
// where the text has none.
std::size_t AfterLeadingMinus(std::string_view utf8) noexcept;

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
    SeveralNumbers,      // blanks that make no groups ("12 34"): looks like a list of numbers
    Fraction,            // a comma or a dot between digits that makes no groups ("1,5", "3.14")
    CombiningCharacter,  // an accent or other mark drawn onto the character before it: named
                         // by `code`, since quoted it would sit on the quotation mark
    BelowMinimum,        // a negative entry below -8'388'608; `position` is its minus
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
    // For a BadDigit that is a letter, in a base below 16: the value of the text read as a
    // hexadecimal number, where it is a valid one ("FFFFFF"); -1 otherwise.
    std::int32_t hexadecimal = -1;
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

// The low W bits of z as a signed decimal number, as other programs read it: "-37" with the
// hyphen-minus, no group marks; "37" where the sign bit is 0.
ShortText<24> SignedDigits(std::int32_t z, SignedWidth width) noexcept;

} // namespace engine
