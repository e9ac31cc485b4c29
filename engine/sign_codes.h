// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Three codes for a signed number in W = 8, 16 or 24 bits, beside one another:
//
//   sign and magnitude   the top bit is the sign, the W − 1 bits below it are m:
//                        −5 in 8 bits is 1 0000101; ranges ±(2^(W−1) − 1), −0 is 100…0
//   one's complement     −m is m with every bit inverted: −5 is 11111010; the same range,
//                        −0 is 11…1
//   two's complement     −m is m inverted, one added (signed_numbers.h): −5 is 11111011;
//                        −2^(W−1) .. 2^(W−1) − 1, one zero
//
// One's-complement addition adds the W bits in columns; a carry out of the top column is not
// dropped but added back into column 0 (the end-around carry), as a step after the columns.
//
// Arguments are brought into range as everywhere in the engine: a pattern into 0 .. MaxZahl (of
// which the low W bits are read), a width to 8, 16 or 24, a magnitude into the code's range.
// Every result is held inline: no call allocates.

#include "engine/signed_numbers.h"
#include "engine/written_columns.h"

#include <array>
#include <cstdint>

namespace engine {

enum class SignCode : std::uint8_t { SignMagnitude, OnesComplement, TwosComplement };
inline constexpr std::array<SignCode, 3> SignCodes{
    SignCode::SignMagnitude, SignCode::OnesComplement, SignCode::TwosComplement};

// The values a code holds in the width, and its zeros' patterns; minusZero is −1 where the code
// has one zero (two's complement).
struct CodeRange {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    std::int32_t plusZero = 0;
    std::int32_t minusZero = -1;
    bool twoZeros() const noexcept { return minusZero >= 0; }
};
CodeRange RangeOf(SignCode code, SignedWidth width) noexcept;

// A pattern read in a code: its sign bit, m and the value (−m or m). −0 has negative set, a
// magnitude of 0 and the value 0.
struct CodeReading {
    SignCode code = SignCode::TwosComplement;
    SignedWidth width = SignedWidth::Bits8;
    std::int32_t pattern = 0;
    bool negative = false;
    std::int32_t magnitude = 0;
    std::int32_t value = 0;
    bool minusZero() const noexcept { return negative && magnitude == 0; }
};
CodeReading ReadCode(std::int32_t z, SignCode code, SignedWidth width) noexcept;

// The way from −m (or +m) to the pattern. A positive number (also +0) is m itself, and the
// steps below it stay 0. Otherwise:
//   sign and magnitude  m in W − 1 bits, then the sign bit set:   signBit | magnitude
//   one's complement    m in W bits, every bit inverted:          inverted
//   two's complement    inverted, then one added:                 plusOne (its carries)
// m is brought into 0 .. the code's largest magnitude (2^(W−1) for a negative two's
// complement, 2^(W−1) − 1 otherwise); −0 in two's complement runs the steps and ends in 0,
// its carry out dropped.
struct CodeSteps {
    SignCode code = SignCode::TwosComplement;
    SignedWidth width = SignedWidth::Bits8;
    bool negative = false;
    std::int32_t magnitude = 0; // m, also its pattern
    std::int32_t signBit = 0;   // sign and magnitude: 2^(W−1)
    std::int32_t inverted = 0;  // one's and two's complement
    AddOne plusOne{};           // two's complement
    std::int32_t pattern = 0;
};
CodeSteps EncodeCode(std::int32_t magnitude, bool negative, SignCode code,
                     SignedWidth width) noexcept;

// One's-complement addition of two W-bit patterns. The columns add A and B from column 0 with
// no carry in; the top column's carry out is the end-around carry, which endAround adds to the
// columns' W bits (endAround.addend) in column 0. With no end-around carry endAround.sum is the
// columns' bits unchanged and its carries 0. A second carry cannot arise. The result is the
// true sum of the two readings unless that lies outside ±(2^(W−1) − 1) (overflow).
//
// Its flags, as a one's-complement machine has them where they make sense:
//   C  the end-around carry (the carry out of the top column, added back)
//   V  A and B have the same sign bit and the result another: exactly the overflow
//   N  the result's top bit, its sign (1 also for −0)
//   Z  the result is a zero, +0 or −0: both patterns read as 0, and a zero test must take both
struct OnesComplementSum {
    SignedWidth width = SignedWidth::Bits8;
    std::uint8_t count = 8; // W columns
    std::array<WrittenColumn, 24> columns{};
    std::uint8_t endAroundCarry = 0;
    AddOne endAround{};
    std::int32_t result = 0;
    CodeReading readA;
    CodeReading readB;
    CodeReading readResult;
    std::int32_t exact = 0; // readA.value + readB.value
    bool overflow = false;
    bool c = false;
    bool v = false;
    bool n = false;
    bool z = false;
};
OnesComplementSum AddOnesComplement(std::int32_t a, std::int32_t b, SignedWidth width) noexcept;

} // namespace engine
