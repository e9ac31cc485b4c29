// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Signed numbers in two's complement, in 8, 16 or 24 bits, and the method a learner is taught
// for them, as numbers the window words and lays out:
//
// - A negative number -m: m in W bits, every bit inverted, one added; the carry runs through
//   the ones at the right. -5 in 8 bits: 00000101, 11111010, + 1 = 11111011 (251).
// - Read back: a pattern whose sign bit (bit W-1) is 1 is negative; inverting it and adding one
//   gives m. 11111011: 00000100 + 1 = 101 = 5, so the number is -5.
// - The check: the top bit weighs -2^(W-1), every other bit its place value:
//   -128·1 + 64·1 + 32·1 + 16·1 + 8·1 + 4·0 + 2·1 + 1·1 = -5.
//
// Arguments are brought into range as everywhere in the engine: a pattern into 0 .. MaxZahl (of
// which the low W bits are read), a width to 8, 16 or 24, a signed value into the width's
// limits where a call names its width. Every result is held inline: no call allocates.

#include "engine/zahl.h"

#include <array>
#include <cstdint>

namespace engine {

// The widths a signed number is shown in. Any other value counts as the next of them up, and
// one above 24 as 24 (see NormalWidth).
enum class SignedWidth : std::uint8_t { Bits8 = 8, Bits16 = 16, Bits24 = 24 };
inline constexpr std::array<SignedWidth, 3> SignedWidths{SignedWidth::Bits8, SignedWidth::Bits16,
                                                         SignedWidth::Bits24};

SignedWidth NormalWidth(SignedWidth width) noexcept;
// W as a number: 8, 16 or 24.
int BitCount(SignedWidth width) noexcept;

// The limits of the width: -2^(W-1) and 2^(W-1) - 1.
std::int32_t MinSigned(SignedWidth width) noexcept;
std::int32_t MaxSigned(SignedWidth width) noexcept;

// The signed value of the low W bits of z: 255 in 8 bits is -1, 256 in 8 bits is 0.
std::int32_t SignedValue(std::int32_t z, SignedWidth width) noexcept;

// The W-bit pattern of a signed value, 0 .. 2^W - 1: -1 in 16 bits is 65'535.
std::int32_t SignedPattern(std::int32_t value, SignedWidth width) noexcept;

// Whether a signed value fits a width, and where not, the limit it passed.
enum class SignedFit : std::uint8_t {
    Fits,
    BelowMinimum, // limit is the width's MinSigned
    AboveMaximum, // limit is the width's MaxSigned
};
struct SignedFitResult {
    SignedFit fit = SignedFit::Fits;
    std::int32_t limit = 0; // 0 where the value fits
};
SignedFitResult FitsSigned(std::int32_t value, SignedWidth width) noexcept;

// The smallest of 8, 16 and 24 bits that holds the value, and its pattern there: -5 is 251 in
// 8 bits, -200 is 65'336 in 16. A value outside 24 bits is refused with the 24-bit limit it
// passed, and width and pattern are then 24 and 0. Zero (also as -0) is 0 in 8 bits.
struct SmallestSigned {
    SignedFit fit = SignedFit::Fits;
    std::int32_t limit = 0;
    SignedWidth width = SignedWidth::Bits8;
    std::int32_t pattern = 0;
};
SmallestSigned SmallestSignedWidth(std::int32_t value) noexcept;

// Adding one to a W-bit pattern by hand. carries has bit i set where a carry goes into column i
// (the one added stands in column 0 as the second addend, so bit 0 is never set); bit W is the
// carry out of the top column, which the W bits drop. sum is the low W bits of the result.
struct AddOne {
    std::int32_t addend = 0;
    std::uint32_t carries = 0;
    std::int32_t sum = 0;
};

// The way from a non-positive value -m to its pattern. value is brought into MinSigned .. 0;
// -0 runs the same steps from m = 0 and ends with pattern 0, its carry out dropped.
struct ComplementSteps {
    SignedWidth width = SignedWidth::Bits8;
    std::int32_t value = 0;     // -m
    std::int32_t magnitude = 0; // m, also its pattern in W bits
    std::int32_t inverted = 0;  // every bit of m inverted
    AddOne plusOne;             // inverted + 1; plusOne.sum is the pattern
    std::int32_t pattern = 0;
};
ComplementSteps ComplementOf(std::int32_t value, SignedWidth width) noexcept;

// The way from a pattern (the low W bits of z) back to its value. A pattern whose sign bit is
// 0 is its own value and has no further steps (inverted, plusOne stay 0). Otherwise it is
// inverted and one added: plusOne.sum is m, which may be 2^(W-1) itself (the pattern 100…0),
// and the value is -m.
struct ReadBackSteps {
    SignedWidth width = SignedWidth::Bits8;
    std::int32_t pattern = 0;
    bool negative = false; // the sign bit
    std::int32_t inverted = 0;
    AddOne plusOne;
    std::int32_t magnitude = 0; // m; the pattern itself when not negative
    std::int32_t value = 0;
};
ReadBackSteps ReadBackSigned(std::int32_t z, SignedWidth width) noexcept;

// The check as a weighted sum: one term per bit from the sign bit down to bit 0, each the bit
// and its weight (-2^(W-1) for the sign bit, 2^i for bit i below it), and the total.
struct WeightedTerm {
    std::uint8_t bit = 0;
    std::int32_t weight = 0;
};
struct WeightedSum {
    SignedWidth width = SignedWidth::Bits8;
    std::uint8_t count = 0;
    std::array<WeightedTerm, 24> terms{};
    std::int32_t total = 0;
};
WeightedSum SignedWeightedSum(std::int32_t z, SignedWidth width) noexcept;

} // namespace engine
