// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The conversions a learner is taught, as numbers the window words and lays out:
//
// - Division with remainders: z is divided by the base until the quotient is 0; the remainders
//   read from the last to the first are the digits. 213 in base 8: 213 : 8 = 26 Rest 5,
//   26 : 8 = 3 Rest 2, 3 : 8 = 0 Rest 3, read upwards 325.
// - Horner scheme: the digits read back from the left, each time the value so far times the
//   base plus the next digit: 3, 3·8 + 2 = 26, 26·8 + 5 = 213. Its values are the division's
//   dividends in reverse order.
// - Grouping: where the larger base is a power of the smaller (2 and 4, 8, 16; 3 and 9), each
//   digit of the larger base is a group of digits of the smaller, counted from the right; the
//   leftmost group is padded with zeros.
//
// Arguments are brought into range as everywhere in the engine: z into 0 .. MaxZahl, a base
// into 2 .. 16. Every result is held inline: no call allocates.

#include "engine/zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// 24 binary digits are the most any base has.
inline constexpr std::size_t MaxMethodSteps = 24;

struct DivisionStep {
    std::int32_t dividend;
    std::int32_t quotient;
    std::uint8_t remainder; // a digit of the base: 0 .. base-1
};

// The steps from the number down to quotient 0, in the order they are written. Zero has the
// one step 0 : base = 0 Rest 0, so that its single digit is read as the others are.
struct Division {
    std::uint8_t base = 2;
    std::uint8_t count = 0;
    std::array<DivisionStep, MaxMethodSteps> steps{};
};
Division DivideWithRemainders(std::int32_t z, std::uint8_t base) noexcept;

// One line of the Horner scheme: carried·base + digit = value. The first line carries 0.
struct HornerStep {
    std::int32_t carried;
    std::uint8_t digit;
    std::int32_t value;
};
struct Horner {
    std::uint8_t base = 2;
    std::uint8_t count = 0;
    std::array<HornerStep, MaxMethodSteps> steps{};
};
Horner HornerScheme(std::int32_t z, std::uint8_t base) noexcept;

// The pair of bases a row with this base is grouped with: {2, 16} for the binary and the
// hexadecimal row, {2, 4} and {2, 8} for base 4 and 8, {3, 9} for base 9; {0, 0} where none
// applies.
struct GroupBases {
    std::uint8_t small;
    std::uint8_t large;
};
GroupBases GroupingFor(std::uint8_t rowBase) noexcept;

// How many digits of `small` make one digit of `large`: 2 for 2 and 4, 4 for 2 and 16; 0 when
// large is not a power of small.
std::uint8_t GroupWidth(std::uint8_t small, std::uint8_t large) noexcept;

// One digit of the larger base and the digits of the smaller that make it, most significant
// first.
struct DigitGroup {
    std::array<std::uint8_t, 4> digits{};
    std::uint8_t value = 0;
};
// The groups from the left, each `width` digits wide; `padding` zeros were put in front of the
// leftmost group to fill it. Zero is one group of zeros. count is 0 where the bases do not
// group.
struct Grouping {
    std::uint8_t small = 0;
    std::uint8_t large = 0;
    std::uint8_t width = 0;
    std::uint8_t padding = 0;
    std::uint8_t count = 0;
    std::array<DigitGroup, MaxMethodSteps> groups{};
};
Grouping GroupDigits(std::int32_t z, std::uint8_t small, std::uint8_t large) noexcept;

} // namespace engine
