// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/point_entry.h"

namespace engine {

FixedEntry EnterFixed(std::string_view utf8, FixedFormat format) noexcept {
    FixedEntry entry;
    const FixedReading range = ReadFixed(0, format);
    entry.format = range.format;
    entry.minimum = range.minimum;
    entry.maximum = range.maximum;
    entry.read = ParseFraction(utf8, 10);
    if (!entry.read.ok()) {
        return entry;
    }
    const Rational x = entry.read.value;
    const int n = entry.format.fractionBits;
    // |x| < 2^25 and n ≤ 24: x · 2^n stays far within 128 bits, its floor within 64.
    const Int128 t = Int128{x.num} << n;
    Int128 below = t / x.den;
    if (t % x.den < 0) {
        --below;
    }
    entry.below = static_cast<std::int64_t>(below);
    entry.scaled = MakeRational(t, x.den);
    entry.nearest = NearestFixed(x, entry.format);
    entry.error = entry.nearest.fits() ? PointEntryError::None : PointEntryError::OutOfRange;
    return entry;
}

FloatEntry EnterFloat(std::string_view utf8, FloatFormatId format) {
    FloatEntry entry;
    const FloatFormat &f = FormatOf(format);
    entry.format = f.id;
    // The outermost finite patterns: IEEE the largest exponent field but all ones and the
    // fraction all ones, with either sign; exam the largest exponent with the largest and the
    // least mantissa.
    const std::int32_t largestExponent = (1 << (f.exponentBits - 1)) - 1;
    const std::int32_t largest =
        f.rules == FloatRules::Ieee
            ? (((1 << f.exponentBits) - 1) << f.mantissaBits) - 1
            : ((1 << (f.mantissaBits - 1)) - 1) << f.exponentBits | largestExponent;
    const std::int32_t least = f.rules == FloatRules::Ieee ? largest | 1 << (f.bits - 1)
                                                           : 1 << (f.bits - 1) | largestExponent;
    entry.largest = ReadFloat(largest, f.id).value;
    entry.least = ReadFloat(least, f.id).value;
    entry.read = ParseFraction(utf8, 10);
    if (!entry.read.ok()) {
        return entry;
    }
    entry.encoding = NearestFloat(entry.read.value, f.id);
    if (entry.read.negative && entry.read.value.num == 0 && f.rules == FloatRules::Ieee) {
        entry.negativeZero = true;
        entry.encoding.packed = ReadFloat(1 << (f.bits - 1), f.id);
    }
    entry.error =
        f.rules == FloatRules::TwosComplement && entry.encoding.outcome == FloatOutcome::Overflow
            ? PointEntryError::NoInfinity
            : PointEntryError::None;
    return entry;
}

} // namespace engine
