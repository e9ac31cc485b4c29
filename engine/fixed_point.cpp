// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fixed_point.h"

#include <algorithm>

namespace engine {
namespace {

// Converts between bit patterns and fixed-point values, where a value is an integer divided by 2^n
// for n fraction bits. Reading goes from pattern to integer to exact fraction and decimal digits;
// finding the nearest goes from a fraction to a rounded integer, then to its pattern. Both
// normalise the format first, capping the fraction bits at the width, and rely on the same integer
// limits.
FixedFormat normal(FixedFormat format) noexcept {
    format.width = NormalWidth(format.width);
    format.fractionBits =
        std::min<std::uint8_t>(format.fractionBits, static_cast<std::uint8_t>(format.width));
    return format;
}

std::int32_t minInteger(FixedFormat f) noexcept {
    return f.twosComplement ? MinSigned(f.width) : 0;
}

std::int32_t maxInteger(FixedFormat f) noexcept {
    return f.twosComplement ? MaxSigned(f.width) : (std::int32_t{1} << BitCount(f.width)) - 1;
}

Rational scaled(std::int64_t k, int n) noexcept { return MakeRational(k, Int128{1} << n).value; }

std::int32_t patternOf(std::int32_t k, FixedFormat f) noexcept {
    // Adding 2^bits to a negative integer gives its two's complement pattern: -3 in 8 bits is 253.
    return k < 0 ? k + (std::int32_t{1} << BitCount(f.width)) : k;
}

} // namespace

FixedReading ReadFixed(std::int32_t z, FixedFormat format) noexcept {
    FixedReading reading;
    const FixedFormat f = normal(format);
    const int n = f.fractionBits;
    reading.format = f;
    const int bits = BitCount(f.width);
    reading.pattern = std::clamp(z, 0, MaxZahl) & ((std::int32_t{1} << bits) - 1);
    reading.integer = f.twosComplement ? SignedValue(reading.pattern, f.width) : reading.pattern;
    reading.value = scaled(reading.integer, n);
    reading.resolution = scaled(1, n);
    reading.minimum = scaled(minInteger(f), n);
    reading.maximum = scaled(maxInteger(f), n);

    // The decimal: the fraction part times ten, place by place, as the multiplication method
    // in base 10; it ends after at most n places.
    DecimalDigits &decimal = reading.decimal;
    decimal.negative = reading.integer < 0;
    // Negated as unsigned, where wrapping is defined, so the lowest integer needs no special case.
    const std::uint32_t magnitude = decimal.negative
                                        ? 0u - static_cast<std::uint32_t>(reading.integer)
                                        : static_cast<std::uint32_t>(reading.integer);
    decimal.whole = magnitude >> n;
    std::uint32_t rest = magnitude & ((std::uint32_t{1} << n) - 1);
    // Each pass shifts one decimal digit above the n fraction bits and keeps the remainder. For
    // integer 13 and n = 3, whole is 1 and rest runs 5, 2, 4, 0, giving the digits 6, 2, 5: 1.625.
    while (rest != 0) {
        rest *= 10; // below 10·2^24
        decimal.places[decimal.count++] = static_cast<std::uint8_t>(rest >> n);
        rest &= (std::uint32_t{1} << n) - 1;
    }
    return reading;
}

FixedNearest NearestFixed(Rational x, FixedFormat format) noexcept {
    FixedNearest nearest;
    const FixedFormat f = normal(format);
    const int n = f.fractionBits;
    // x·2^n = a·2^n / b, rounded to the nearest integer, ties to even.
    const Int128 t = Int128{x.num} << n;
    Int128 k = t / x.den;
    Int128 rest = t % x.den;
    // Division truncates towards zero; this turns it into a floor, so that rest is never negative
    // and the rounding below only ever goes up. For -5/4 with n = 1, t is -10: -2 remainder -2
    // becomes -3 remainder 2, a tie, and the odd -3 moves up to -2.
    if (rest < 0) {
        --k;
        rest += x.den;
    }
    if (rest != 0) {
        nearest.fit = FixedFit::Rounded;
        const Int128 twice = 2 * rest;
        nearest.tie = twice == x.den;
        if (twice > x.den || (nearest.tie && (k & 1) != 0)) {
            ++k;
        }
    }
    // Checked after rounding, so a value just over the maximum that rounds down to it still counts
    // as Rounded, while one that rounds past it is clamped.
    if (k > maxInteger(f)) {
        nearest.fit = FixedFit::AboveMaximum;
        k = maxInteger(f);
    } else if (k < minInteger(f)) {
        nearest.fit = FixedFit::BelowMinimum;
        k = minInteger(f);
    }
    if (!nearest.fits()) {
        nearest.tie = false;
    }
    nearest.integer = static_cast<std::int32_t>(k);
    nearest.pattern = patternOf(nearest.integer, f);
    nearest.value = scaled(nearest.integer, n);
    // Stored value minus exact value, over the common denominator den·2^n, with k as clamped: in
    // the -5/4 example (-8 + 10) / 8 = 1/4.
    const RationalResult error = MakeRational(k * x.den - t, Int128{x.den} << n);
    nearest.error = error.value;
    nearest.errorStatus = error.status;
    return nearest;
}

} // namespace engine
