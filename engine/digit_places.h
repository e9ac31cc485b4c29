// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Single digits of a number: a bit switched, one digit of a row stepped alone, and where the
// digits of a row's display text (number_texts.h) stand and which of them changed.
//
// A place counts from the right: place 0 is the ones digit, place k the digit worth base^k.
// In a display text the places are the digit characters, counted from the right past the
// group marks and the trailing blanks.

#include "engine/zahl.h"

#include <cstdint>
#include <string_view>

namespace engine {

// The number of bits of the range: places 0 .. 23 of the binary row.
inline constexpr int BitCount = 24;

// z with bit k switched (0 <-> 1); a k outside 0 .. 23 changes nothing.
std::int32_t ToggleBit(std::int32_t z, int k) noexcept;

// The digit of place k of z in base b (a base below 2 counts as 2); 0 beyond the number.
int DigitAt(std::int32_t z, std::uint8_t b, int k) noexcept;

// z with the digit of place k in base b one higher (up) or lower, the other digits untouched:
// no carry and no wrap. The digit stops at the base's largest digit and at 0, and a result
// above MaxZahl is refused; in each of these cases z comes back as it is.
std::int32_t StepPlace(std::int32_t z, std::uint8_t b, int k, bool up) noexcept;

// The number of places (digits) of a display text.
int PlaceCount(std::string_view text) noexcept;
// The index of the character that shows place k, or -1 where the text has no such place.
int IndexOfPlace(std::string_view text, int k) noexcept;
// The place that the character at `index` shows, or -1 for a group mark, a blank or an index
// outside the text.
int PlaceOfIndex(std::string_view text, int index) noexcept;

// The places whose digits differ between two display texts of one row, one bit each (bit k for
// place k). A place that only one of them has counts as a 0 in the other, so that a number
// that gains or loses a leading digit, or a row that shows its padding for the first time,
// marks no zeros that were there all along.
std::uint32_t ChangedPlaces(std::string_view before, std::string_view after) noexcept;

// The same as characters of `after`: bit i for the character at index i that shows a changed
// place (texts of up to 64 characters). What a row marks, found in one pass.
std::uint64_t ChangedCharacters(std::string_view before, std::string_view after) noexcept;

} // namespace engine
