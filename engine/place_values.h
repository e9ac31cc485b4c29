// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why the digits are what they are: a number written as the sum of its digits times their place
// values, step by step, and a one-line spoken form of the same in words the caller gives.
// docs/place_values.md shows the form in every base and gives the reasons for it.
//
// Arguments are brought into range: the number is clamped to 0 .. MaxZahl, and a base below 2
// counts as 2, one above 16 as 16. Both results are held inline: no call allocates.

#include "engine/short_text.h"
#include "engine/zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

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

} // namespace engine
