// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Floating point formats small enough for the window's 24 bits, read from the low bits:
//
// - IEEE rules (sign | exponent | fraction): half 1-5-10 (bias 15), bfloat16 1-8-7 (bias 127),
//   and the 8-bit model formats 1-3-4 (bias 3) and 1-4-3 (bias 7), which follow the same rules:
//   exponent field 0 is ±0 or subnormal (hidden bit 0, exponent 1 − bias), all ones is ±∞ or
//   NaN, otherwise (−1)^s · 1.fraction · 2^(field − bias).
// - Exam formats (mantissa | exponent, both two's complement, mantissa first): 8 + 4, 10 + 6
//   and 16 + 8 bits. The mantissa is a fraction with the point after its sign bit, in [−1, 1);
//   the value is mantissa · 2^exponent. Normalised where the mantissa's first two bits differ;
//   no infinities, no NaN.
//
// Values are exact ScaledRationals (fraction · 2^t). Back from a fraction: the nearest value,
// ties to the even mantissa, with the steps. A pattern z is brought into 0 .. MaxZahl and its
// low bits read.

#include "engine/fractions.h"
#include "engine/rational.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class FloatFormatId : std::uint8_t {
    Half,
    BFloat16,
    Model134,
    Model143,
    Exam8x4,
    Exam10x6,
    Exam16x8,
};
enum class FloatRules : std::uint8_t { Ieee, TwosComplement };

struct FloatFormat {
    FloatFormatId id;
    FloatRules rules;
    std::uint8_t bits;         // the whole pattern
    std::uint8_t exponentBits; //
    std::uint8_t mantissaBits; // IEEE: the fraction without the hidden bit; exam: with its sign
    std::int16_t bias;         // IEEE only
};

inline constexpr std::array<FloatFormat, 7> FloatFormats{{
    {FloatFormatId::Half, FloatRules::Ieee, 16, 5, 10, 15},
    {FloatFormatId::BFloat16, FloatRules::Ieee, 16, 8, 7, 127},
    {FloatFormatId::Model134, FloatRules::Ieee, 8, 3, 4, 3},
    {FloatFormatId::Model143, FloatRules::Ieee, 8, 4, 3, 7},
    {FloatFormatId::Exam8x4, FloatRules::TwosComplement, 12, 4, 8, 0},
    {FloatFormatId::Exam10x6, FloatRules::TwosComplement, 16, 6, 10, 0},
    {FloatFormatId::Exam16x8, FloatRules::TwosComplement, 24, 8, 16, 0},
}};
// The format's row; an id outside the table counts as Half.
const FloatFormat &FormatOf(FloatFormatId id) noexcept;

enum class FloatClass : std::uint8_t {
    Zero,          // ±0 (IEEE), the zero mantissa (exam)
    Subnormal,     // IEEE, exponent field 0
    Normal,        // IEEE normal, exam normalised
    NotNormalised, // exam: the first two mantissa bits equal
    Infinity,
    NaN,
};

// The nearest representable values either side, the normalised pattern where several give
// the value (IEEE: the one pattern; ±0 have ±the least subnormal as neighbours, which have +0);
// none past the largest finite value, nor for ∞ and NaN.
struct FloatNeighbour {
    bool exists = false;
    std::int32_t pattern = 0;
    ScaledRational value{};
    ScaledRational gap{}; // |neighbour − value|
};

struct FloatReading {
    FloatFormatId format = FloatFormatId::Half;
    std::int32_t pattern = 0;
    FloatClass kind = FloatClass::Zero;
    // The fields as stored.
    std::uint8_t signBit = 0; // IEEE; for the exam formats the mantissa's first bit
    std::uint32_t exponentField = 0;
    std::uint32_t mantissaField = 0;
    // The derivation: value = ±significand / 2^pointPlaces · 2^exponent.
    std::int32_t exponent = 0;    // IEEE: field − bias (1 − bias when subnormal); exam: signed
    std::uint8_t hiddenBit = 0;   // IEEE: 1 normal, 0 subnormal and zero
    std::int32_t significand = 0; // IEEE: hidden·2^f + fraction (≥ 0); exam: signed mantissa
    std::uint8_t pointPlaces = 0; // IEEE: f; exam: mantissa bits − 1
    bool negative = false;
    bool quietNaN = false;  // the fraction's first bit
    ScaledRational value{}; // 0 for ±∞ and NaN
    // Exam formats: the normalised form (the mantissa shifted left, the exponent lowered); a
    // pattern that reaches the least exponent first stays partly shifted (normalisable false).
    std::int32_t normalisedPattern = 0;
    std::uint8_t normaliseShift = 0;
    bool normalisable = true;
    FloatNeighbour below{};
    FloatNeighbour above{};
};
FloatReading ReadFloat(std::int32_t z, FloatFormatId format) noexcept;

enum class FloatOutcome : std::uint8_t {
    Exact,
    Rounded,
    Overflow,  // beyond the largest value: IEEE gives ±∞, the exam formats their largest value
    Underflow, // not zero, but rounded to zero
};

// The steps from a fraction x to its float.
struct FloatEncoding {
    FloatFormatId format = FloatFormatId::Half;
    FloatOutcome outcome = FloatOutcome::Exact;
    Expansion binary;           // |x| in base 2 with its period (not ok past its limits)
    std::int32_t exponent = 0;  // normalise: IEEE 2^e ≤ |x| < 2^(e+1); exam: the mantissa's
                                // exponent (|x| / 2^e in [1/2, 1), for negatives in (1/2, 1])
    bool belowRange = false;    // the exponent was raised to the least one (subnormal)
    std::int32_t lastPlace = 0; // round: the last kept place is worth 2^lastPlace
    std::uint64_t kept = 0;     // |x| / 2^lastPlace cut: the bits kept before rounding
    bool roundBit = false;      // the first bit dropped
    bool sticky = false;        // any bit after it
    bool tie = false;           // exactly halfway: rounded to the even kept bits
    bool roundedUp = false;
    std::uint64_t rounded = 0; // kept after rounding (one binade up where it carried)
    FloatReading packed{};     // pack: the pattern and its reading
    ScaledRational error{};    // packed value − x (for ±∞ 0)
};
FloatEncoding NearestFloat(Rational x, FloatFormatId format) noexcept;

} // namespace engine
