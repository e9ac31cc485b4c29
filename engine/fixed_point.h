// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fixed point Qm.n as a reading of the low W bits (8, 16 or 24): the bits are an integer k,
// unsigned or in two's complement, and the value is k / 2^n, with m = W − n places before the
// point (in two's complement the sign bit is one of them) and n after it. Q4.4 unsigned:
// 1011'0110 = 182 / 16 = 11.375. The resolution is 2^−n; every value ends as a decimal after
// at most n places, since 2^−n = 5^n / 10^n.
//
// Back from a fraction: the nearest k, ties to the even k; a rounded k outside the format is
// reported as above or below the range, never wrapped. Arguments are brought into range: z into
// 0 .. MaxZahl, the width to 8, 16 or 24, n into 0 .. W.

#include "engine/rational.h"
#include "engine/signed_numbers.h"

#include <array>
#include <cstdint>

namespace engine {

struct FixedFormat {
    SignedWidth width = SignedWidth::Bits8;
    std::uint8_t fractionBits = 0; // n
    bool twosComplement = false;
};

// A decimal that ends: ±whole,places, the places without trailing zeros (none for a whole).
struct DecimalDigits {
    bool negative = false;
    std::uint32_t whole = 0;
    std::uint8_t count = 0;
    std::array<std::uint8_t, 24> places{};
};

struct FixedReading {
    FixedFormat format{}; // as brought into range
    std::int32_t pattern = 0;
    std::int32_t integer = 0; // k
    Rational value{};         // k / 2^n
    DecimalDigits decimal{};
    Rational resolution{}; // 2^−n
    Rational minimum{};
    Rational maximum{};
};
FixedReading ReadFixed(std::int32_t z, FixedFormat format) noexcept;

enum class FixedFit : std::uint8_t {
    Exact,
    Rounded,
    AboveMaximum, // pattern, integer and value are the format's largest
    BelowMinimum, // ... its smallest
};

struct FixedNearest {
    FixedFit fit = FixedFit::Exact;
    bool tie = false; // x lay halfway between two patterns: the even one was taken
    std::int32_t pattern = 0;
    std::int32_t integer = 0;
    Rational value{};
    Rational error{};                                // value − x
    RationalStatus errorStatus = RationalStatus::Ok; // Overflow where value − x leaves 64 bits
    bool fits() const noexcept { return fit == FixedFit::Exact || fit == FixedFit::Rounded; }
};
FixedNearest NearestFixed(Rational x, FixedFormat format) noexcept;

} // namespace engine
