// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact fractions n/d for the numbers with a point. A Rational is always in lowest terms with
// d > 0, so that equal values are equal member by member; 0 is 0/1. Numerator and denominator
// are 64-bit: |n| ≤ 2^63 − 1 and 1 ≤ d ≤ 2^63 − 1. Every operation works in 128 bits and
// reduces before it checks the range, so a result is refused (Overflow) only when its lowest
// terms leave 64 bits; nothing wraps. Comparison is always exact.

#include <compare>
#include <cstdint>

namespace engine {

__extension__ using Int128 = __int128;

struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;
    friend constexpr bool operator==(const Rational &, const Rational &) = default;
};

enum class RationalStatus : std::uint8_t {
    Ok,
    Overflow,       // the reduced result leaves the 64-bit range
    DivisionByZero, // a zero denominator or divisor
};

struct RationalResult {
    Rational value{}; // 0 unless ok()
    RationalStatus status = RationalStatus::Ok;
    constexpr bool ok() const noexcept { return status == RationalStatus::Ok; }
};

// n/d from any 128-bit parts, reduced; the range is checked after reducing.
RationalResult MakeRational(Int128 n, Int128 d) noexcept;
constexpr Rational WholeRational(std::int64_t n) noexcept { return {n, 1}; }

RationalResult Add(Rational a, Rational b) noexcept;
RationalResult Subtract(Rational a, Rational b) noexcept;
RationalResult Multiply(Rational a, Rational b) noexcept;
RationalResult Divide(Rational a, Rational b) noexcept;
Rational Negate(Rational a) noexcept; // always fits: |n| ≤ 2^63 − 1
Rational Abs(Rational a) noexcept;

std::strong_ordering operator<=>(Rational a, Rational b) noexcept;

// The largest integer ≤ a, and the fraction part a − Floor(a) in [0, 1).
std::int64_t Floor(Rational a) noexcept;
Rational FractionPart(Rational a) noexcept;

// 2^e for e in −62 .. 62; Overflow outside.
RationalResult PowerOfTwo(int e) noexcept;

// fraction · 2^twoPower, for values beyond 64 bits: floats reach 2^128 and 2^−143, and their
// rounding errors carry a typed denominator times such a power. Kept with every factor 2 in
// twoPower (the fraction's numerator and denominator odd, 0 as 0/1 · 2^0), so that equal values
// are equal member by member.
struct ScaledRational {
    Rational fraction{};
    std::int32_t twoPower = 0;
    friend constexpr bool operator==(const ScaledRational &, const ScaledRational &) = default;
};
struct ScaledResult {
    ScaledRational value{};
    RationalStatus status = RationalStatus::Ok;
    constexpr bool ok() const noexcept { return status == RationalStatus::Ok; }
};
ScaledResult MakeScaled(Int128 n, Int128 d, std::int32_t twoPower) noexcept;
ScaledRational ScaledOf(Rational r) noexcept;
std::strong_ordering operator<=>(const ScaledRational &a, const ScaledRational &b) noexcept;
// a − b; Overflow where aligning the two powers leaves 128 bits (never for neighbouring floats).
ScaledResult Subtract(const ScaledRational &a, const ScaledRational &b) noexcept;
// As a plain Rational where it fits 64 bits, else Overflow.
RationalResult ToRational(const ScaledRational &a) noexcept;

} // namespace engine
