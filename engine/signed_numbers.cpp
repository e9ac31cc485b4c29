// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/signed_numbers.h"

#include <algorithm>

namespace engine {
namespace {

// Computes two's complement in 8, 16 or 24 bits with plain 32-bit integers, both as direct
// conversions and as the written steps of inverting and adding one. Each public function first
// normalises its width through BitCount or NormalWidth, and patterns read from outside pass
// through lowBits. ComplementOf and ReadBackSigned share addOne, since the same two steps lead to
// a pattern and back from it.
std::int32_t mask(int bits) noexcept { return static_cast<std::int32_t>((1u << bits) - 1u); }

// The clamp comes before the mask, so a negative z reads as pattern 0 and not as its own low bits.
std::int32_t lowBits(std::int32_t z, int bits) noexcept {
    return std::clamp(z, 0, MaxZahl) & mask(bits);
}

// The pattern plus one in `bits` columns, column by column as written: a carry goes on into the
// next column while the column held a 1.
AddOne addOne(std::int32_t pattern, int bits) noexcept {
    AddOne add;
    add.addend = pattern;
    bool carry = true; // the one added in column 0
    // For 251 (11111011) columns 0 and 1 hold ones, so carries gets bits 1 and 2 (6); column 2
    // holds a 0 and ends the run, and the sum is 252.
    for (int i = 0; i < bits && carry; ++i) {
        carry = ((pattern >> i) & 1) != 0;
        if (carry) {
            add.carries |= 1u << (i + 1);
        }
    }
    // Masking drops the carry out of the top column: 255 + 1 in 8 bits gives 0.
    add.sum = (pattern + 1) & mask(bits);
    return add;
}

} // namespace

// A width cast from any number is accepted: 0 becomes 8, 12 becomes 16 and 200 becomes 24.
SignedWidth NormalWidth(SignedWidth width) noexcept {
    const auto bits = static_cast<std::uint8_t>(width);
    if (bits <= 8) {
        return SignedWidth::Bits8;
    }
    return bits <= 16 ? SignedWidth::Bits16 : SignedWidth::Bits24;
}

int BitCount(SignedWidth width) noexcept { return static_cast<int>(NormalWidth(width)); }

std::int32_t MinSigned(SignedWidth width) noexcept {
    return -(std::int32_t{1} << (BitCount(width) - 1));
}

std::int32_t MaxSigned(SignedWidth width) noexcept {
    return (std::int32_t{1} << (BitCount(width) - 1)) - 1;
}

std::int32_t SignedValue(std::int32_t z, SignedWidth width) noexcept {
    const int bits = BitCount(width);
    const std::int32_t pattern = lowBits(z, bits);
    // Patterns above the maximum have the sign bit set and stand 2^W too high: 251 in 8 bits is
    // 251 - 256 = -5.
    return pattern > MaxSigned(width) ? pattern - (std::int32_t{1} << bits) : pattern;
}

std::int32_t SignedPattern(std::int32_t value, SignedWidth width) noexcept {
    const int bits = BitCount(width);
    // A value outside the width is silently moved to its limit, so -200 in 8 bits yields 128, the
    // pattern of -128. FitsSigned tells the two cases apart.
    const std::int32_t v = std::clamp(value, MinSigned(width), MaxSigned(width));
    return v < 0 ? v + (std::int32_t{1} << bits) : v;
}

SignedFitResult FitsSigned(std::int32_t value, SignedWidth width) noexcept {
    if (value < MinSigned(width)) {
        return {SignedFit::BelowMinimum, MinSigned(width)};
    }
    if (value > MaxSigned(width)) {
        return {SignedFit::AboveMaximum, MaxSigned(width)};
    }
    return {};
}

SmallestSigned SmallestSignedWidth(std::int32_t value) noexcept {
    // The first fit is the smallest only because SignedWidths is in ascending order: 200 exceeds
    // 127, so it gets 16 bits.
    for (const SignedWidth width : SignedWidths) {
        if (FitsSigned(value, width).fit == SignedFit::Fits) {
            return {SignedFit::Fits, 0, width, SignedPattern(value, width)};
        }
    }
    const SignedFitResult refused = FitsSigned(value, SignedWidth::Bits24);
    return {refused.fit, refused.limit, SignedWidth::Bits24, 0};
}

ComplementSteps ComplementOf(std::int32_t value, SignedWidth width) noexcept {
    ComplementSteps steps;
    steps.width = NormalWidth(width);
    const int bits = BitCount(width);
    // A positive value runs as 0. The lower limit also keeps the negation below from overflowing.
    steps.value = std::clamp(value, MinSigned(width), 0);
    steps.magnitude = -steps.value;
    // The inversion also sets the bits above W, which the mask removes. For -128 in 8 bits, m =
    // 128 inverts to 127, and adding one gives 128 again.
    steps.inverted = ~steps.magnitude & mask(bits);
    steps.plusOne = addOne(steps.inverted, bits);
    steps.pattern = steps.plusOne.sum;
    return steps;
}

ReadBackSteps ReadBackSigned(std::int32_t z, SignedWidth width) noexcept {
    ReadBackSteps steps;
    steps.width = NormalWidth(width);
    const int bits = BitCount(width);
    steps.pattern = lowBits(z, bits);
    steps.negative = ((steps.pattern >> (bits - 1)) & 1) != 0;
    if (!steps.negative) {
        steps.magnitude = steps.pattern;
        steps.value = steps.pattern;
        return steps;
    }
    // Pattern 128 in 8 bits inverts to 127, the sum is 128 and the value -128, one beyond what the
    // positive side reaches.
    steps.inverted = ~steps.pattern & mask(bits);
    steps.plusOne = addOne(steps.inverted, bits);
    // The inverted pattern has a 0 in the sign bit, so adding one never leaves the W bits:
    // the sum is m, at most 2^(W-1).
    steps.magnitude = steps.plusOne.sum;
    steps.value = -steps.magnitude;
    return steps;
}

WeightedSum SignedWeightedSum(std::int32_t z, SignedWidth width) noexcept {
    WeightedSum sum;
    sum.width = NormalWidth(width);
    const int bits = BitCount(width);
    const std::int32_t pattern = lowBits(z, bits);
    for (int i = bits - 1; i >= 0; --i) {
        const auto bit = static_cast<std::uint8_t>((pattern >> i) & 1);
        const std::int32_t weight =
            i == bits - 1 ? -(std::int32_t{1} << i) : (std::int32_t{1} << i);
        // count is the next free index and ends as W, which at most fills the 24 terms.
        sum.terms[sum.count++] = {bit, weight};
        sum.total += bit * weight;
    }
    return sum;
}

} // namespace engine
