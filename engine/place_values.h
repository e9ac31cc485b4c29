// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why the digits are what they are: a number written as the sum of its digits times their place
// values, step by step, for the window's small panel and tooltip. 213 in the window's bases:
//
//   base 8    325 = 3·8² + 2·8¹ + 5·8⁰
//             = 3·64 + 2·8 + 5·1
//             = 192 + 16 + 5 = 213
//   base 16   D5 = 13·16¹ + 5·16⁰
//             = 13·16 + 5·1
//             = 208 + 5 = 213
//   base 2    1101'0101 = 2⁷ + 2⁶ + 2⁴ + 2² + 2⁰
//             = 128 + 64 + 16 + 4 + 1 = 213
//   base 10   213 = 2·10² + 1·10¹ + 3·10⁰
//             = 2·100 + 1·10 + 3·1
//             = 200 + 10 + 3 = 213
//   zero      0 = 0                                 (in every base)
//
// The choices, made for a learner reading it:
//
// - Powers are written with superscript exponents (⁰¹²³⁴⁵⁶⁷⁸⁹, two of them for 2¹⁰ .. 2²³), as
//   in a school book; "8^2" is programmers' notation. The multiplication sign is the middle dot
//   (the "Malpunkt" taught in German schools): narrow, and unlike "x" never taken for a letter
//   or a digit of base 16. Liberation Sans, the window's font, has ¹²³⁴⁵⁶⁷⁸⁹ and · but no ⁰:
//   that one glyph comes from a fallback font (DejaVu Sans on Debian).
// - Every step is written, in every base, so that all bases read the same way and decimal is
//   seen to be just one more of them: the digits times the powers of the base; the powers
//   worked out, each digit times its place value; the products worked out and added up. 8⁰ and
//   5·1 are kept, because "the last place is worth one" is part of the lesson. Only what
//   restates something is left out: binary has no products step (its digits are 1, and 1·128
//   says nothing that 128 does not), and a single term is its own sum, so "= 5" is not
//   followed by "= 5". Every expansion ends with "= <the number>", decimal too although its
//   sum restates the left side: the learner sees each expansion arrive at the number, and a
//   single decimal digit reads "7 = 7·10⁰ = 7·1 = 7".
// - Zero digits are kept in every base but binary: 0·8¹ shows that the place is there and that
//   its digit contributes nothing, which is the very point of a place-value system; leaving it
//   out would make 305 and 35 look alike term by term. Binary lists the set bits only, because
//   there a digit is either the whole power or nothing, and 24 terms of mostly 0·2ⁿ would bury
//   the few that count.
// - The digits on the left are grouped as the window's row shows them (binary by four, hex by
//   two, decimal by three, base N not at all), so that they can be found in the row; no leading
//   zeros. Base 16 writes its digits as letters on the left and with their values in the terms
//   (D5 = 13·16¹ + ...). Every decimal numeral of four digits or more has the apostrophe between
//   groups of three, as in the decimal row (1'048'576): place values up to eight digits are
//   compared at a glance.
// - A step that does not fit in PlaceValueColumns characters is broken before a "+", and the
//   continuation is indented by two blanks, so that each step starts with "=" at the left edge.
//   Where possible a break falls between the digit groups of the left side: a long binary sum
//   then shows one byte of powers per line and its values roughly a nibble per line, which the
//   learner can match with the groups of four in the row and with the hex digits. When the
//   first step does not fit, the digits stand alone on the first line; when the sum is broken,
//   its total gets a line of its own. With 24 set bits:
//
//     1111'1111'1111'1111'1111'1111
//     = 2²³ + 2²² + 2²¹ + 2²⁰ + 2¹⁹ + 2¹⁸ + 2¹⁷ + 2¹⁶
//       + 2¹⁵ + 2¹⁴ + 2¹³ + 2¹² + 2¹¹ + 2¹⁰ + 2⁹ + 2⁸
//       + 2⁷ + 2⁶ + 2⁵ + 2⁴ + 2³ + 2² + 2¹ + 2⁰
//     = 8'388'608 + 4'194'304 + 2'097'152 + 1'048'576
//       + 524'288 + 262'144 + 131'072 + 65'536
//       + 32'768 + 16'384 + 8'192 + 4'096
//       + 2'048 + 1'024 + 512 + 256
//       + 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1
//     = 16'777'215
//
// - For screen readers there is a one-line spoken form with the same content in words
//   ("3 2 5, <equals> 3 <times> 8 <power> 2 <plus> ..."). The written form does not read well
//   aloud: how a speech synthesizer says "²" or "·" depends on its symbol tables (it may say
//   nothing, the digit, or the digit with a word for "superscript"), "1'048'576" may come out
//   with each apostrophe read aloud, and "325" would be read as three hundred and twenty-five
//   although it is the digits 3, 2, 5 of base 8. The spoken form writes digits one by one,
//   numbers without separators, and the operations as the words the caller gives: the engine
//   itself speaks no language.
//
// Arguments are brought into range: the number is clamped to 0 .. MaxZahl, and a base below 2
// counts as 2, one above 16 as 16 (bases 11 .. 15, which the window does not show, write their
// digits with letters as base 16 does). Both results are held inline: no call allocates.

#include "short_text.h"
#include "zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zaehlen {

// The widest line of the written form, in characters (each superscript and the dot count as
// one). No line is longer; the longest single piece, such as 2·14'348'907, is far shorter.
inline constexpr std::size_t PlaceValueColumns = 48;

// The lines of the written form, held inline. They are stored one after another with a line
// break between them, so text() is the whole block, ready for a tooltip.
class PlaceValueLines {
public:
    // Room for the longest expansion of any number in any base, with a margin: the longest has
    // 12 lines and 504 bytes (base 3). place_values.cpp checks the bytes at compile time; the
    // tests go through every number in every base the window shows.
    static constexpr std::size_t maxLines = 16;
    static constexpr std::size_t capacity = 1024; // bytes of UTF-8, line breaks included

    std::size_t count() const noexcept { return count_; }
    // Line i without its line break; an empty text for i >= count().
    std::string_view line(std::size_t i) const noexcept;
    // All lines, separated by '\n'.
    std::string_view text() const noexcept { return {chars_.data(), size_}; }

    // Writing side, for the expansion: fill the buffer, with a line break after every line but
    // the last, and say where each line ends. Lines beyond maxLines are left out.
    char *buffer() noexcept { return chars_.data(); }
    void endLine(std::size_t end) noexcept;

private:
    std::array<char, capacity> chars_; // only the characters up to size_ are ever read
    std::array<std::uint16_t, maxLines> ends_{};
    std::uint16_t size_ = 0;
    std::uint8_t count_ = 0;
};

// The written form of z in the base, as shown at the top of this file.
PlaceValueLines PlaceValues(std::int32_t z, std::uint8_t base) noexcept;

// The words of the spoken form, in the caller's language. Each is used up to its first
// MaxWordBytes bytes (cut before a UTF-8 character that would not fit whole), so that the
// longest expansion fits in its text whatever the words are.
struct PlaceValueWords {
    std::string_view times;  // 3 <times> 64
    std::string_view power;  // 8 <power> 2: 8 to the power 2
    std::string_view plus;   // 192 <plus> 16
    std::string_view equals; // , <equals> 213
};
inline constexpr std::size_t MaxWordBytes = 16;

// The same expansion on one line in words, for a screen reader: "3 2 5, <equals> 3 <times> 8
// <power> 2 <plus> 2 <times> 8 <power> 1 <plus> 5 <times> 8 <power> 0, <equals> 3 <times> 64
// <plus> 2 <times> 8 <plus> 5 <times> 1, <equals> 192 <plus> 16 <plus> 5, <equals> 213", where
// <word> stands for that word of `words`. Zero reads "0, <equals> 0". With words of four to six
// letters the longest has about 800 characters (base 3); place_values.cpp checks at compile time
// that the longest fits with words of MaxWordBytes each.
using SpokenPlaceValuesT = ShortText<2304>;
SpokenPlaceValuesT SpokenPlaceValues(std::int32_t z, std::uint8_t base,
                                     const PlaceValueWords &words) noexcept;

} // namespace zaehlen
