// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed decimal to a fixed-point pattern or a float. The first byte chooses fixed point (even)
// or a float format (odd: the format (byte >> 1) mod 7), the second the width (bits 5 and 6)
// and the binary point's place (bits 0 to 4), the first's bit 1 two's complement; the rest is
// the text. The entry must read the text as the fraction reader does, and what it makes of a
// fraction is checked by what it must be, not by the same steps again: the fixed-point pattern
// is the integer nearest x · 2^n, the even one when halfway, refused exactly when that integer
// lies outside the range; the float is no farther from x than any value of the format (all of
// them for the formats of up to 12 bits, the neighbours for the others), has the even mantissa
// when halfway, and is refused only beyond the outermost values of a format without ∞.

#include "engine/point_entry.h"
#include "fuzz_check.h"

#include <string_view>

namespace {

using namespace engine;

Int128 absolute(Int128 v) { return v < 0 ? -v : v; }

void checkFixed(const FixedEntry &e, FixedFormat asked) {
    const FixedFormat f = e.format;
    FUZZ_CHECK(f.width == NormalWidth(asked.width));
    FUZZ_CHECK(f.fractionBits <= BitCount(f.width));
    const FixedReading range = ReadFixed(0, f);
    FUZZ_CHECK(e.minimum == range.minimum && e.maximum == range.maximum);
    if (!e.read.ok()) {
        FUZZ_CHECK(e.error == PointEntryError::NotRead);
        return;
    }
    const Rational x = e.read.value;
    const int n = f.fractionBits;
    const Int128 t = Int128{x.num} << n; // x · 2^n = t / d
    const Int128 d = x.den;
    const Int128 low = f.twosComplement ? -(Int128{1} << (BitCount(f.width) - 1)) : 0;
    const Int128 high = f.twosComplement ? (Int128{1} << (BitCount(f.width) - 1)) - 1
                                         : (Int128{1} << BitCount(f.width)) - 1;
    // Outside where the nearest integer, ties to the even one, leaves low .. high.
    const bool outside = 2 * t < (2 * low - 1) * d || (2 * t == (2 * low - 1) * d && (low & 1)) ||
                         2 * t > (2 * high + 1) * d || (2 * t == (2 * high + 1) * d && (high & 1));
    FUZZ_CHECK((e.error == PointEntryError::OutOfRange) == outside);
    FUZZ_CHECK(e.below * d <= t && t < (Int128{e.below} + 1) * d);
    if (outside) {
        return;
    }
    FUZZ_CHECK(e.error == PointEntryError::None);
    const Int128 k = e.nearest.integer;
    const Int128 off = absolute(k * d - t); // |k − x · 2^n| · d
    FUZZ_CHECK(2 * off <= d);
    FUZZ_CHECK(e.nearest.tie == (2 * off == d));
    FUZZ_CHECK(!e.nearest.tie || (k & 1) == 0);
    FUZZ_CHECK(k == e.below || k == e.below + 1);
    const FixedReading back = ReadFixed(e.nearest.pattern, f);
    FUZZ_CHECK(back.integer == e.nearest.integer && back.value == e.nearest.value);
    FUZZ_CHECK(e.nearest.errorStatus == RationalStatus::Ok);
    FUZZ_CHECK(Add(x, e.nearest.error).value == e.nearest.value);
    FUZZ_CHECK(!e.scaled.ok() || e.scaled.value == MakeRational(t, d).value);
}

ScaledRational distance(const ScaledRational &a, const ScaledRational &b) {
    const ScaledResult d = Subtract(a, b);
    FUZZ_CHECK(d.ok());
    return {Abs(d.value.fraction), d.value.twoPower};
}

void checkFloat(const FloatEntry &e, FloatFormatId id) {
    const FloatFormat &f = FormatOf(id);
    FUZZ_CHECK(e.format == f.id);
    FUZZ_CHECK(e.least < e.largest);
    if (!e.read.ok()) {
        FUZZ_CHECK(e.error == PointEntryError::NotRead);
        return;
    }
    const Rational x = e.read.value;
    const ScaledRational sx = ScaledOf(x);
    const FloatEncoding &enc = e.encoding;
    const bool ieee = f.rules == FloatRules::Ieee;
    FUZZ_CHECK(e.negativeZero == (ieee && e.read.negative && x.num == 0));
    if (enc.outcome == FloatOutcome::Overflow) {
        FUZZ_CHECK(sx > e.largest || sx < e.least);
        FUZZ_CHECK((e.error == PointEntryError::NoInfinity) == !ieee);
        FUZZ_CHECK(!ieee ||
                   (enc.packed.kind == FloatClass::Infinity && enc.packed.negative == (x.num < 0)));
        return;
    }
    FUZZ_CHECK(e.error == PointEntryError::None);
    const FloatReading &p = enc.packed;
    FUZZ_CHECK(p.kind != FloatClass::NaN && p.kind != FloatClass::Infinity);
    FUZZ_CHECK(Subtract(p.value, sx).value == enc.error);
    FUZZ_CHECK((enc.outcome == FloatOutcome::Underflow) ==
               (p.value == ScaledRational{} && x.num != 0));
    FUZZ_CHECK((enc.outcome == FloatOutcome::Exact) == (p.value == sx));
    const ScaledRational mine = distance(p.value, sx);
    if (enc.tie) {
        FUZZ_CHECK((p.mantissaField & 1) == 0);
    }
    if (f.bits <= 12) {
        for (std::int32_t q = 0; q < (1 << f.bits); ++q) {
            const FloatReading r = ReadFloat(q, id);
            if (r.kind == FloatClass::NaN || r.kind == FloatClass::Infinity) {
                continue;
            }
            const ScaledRational theirs = distance(r.value, sx);
            FUZZ_CHECK(mine <= theirs);
            // Halfway between two values: the even one of them.
            FUZZ_CHECK(!(mine == theirs && r.value != p.value) || enc.tie);
        }
        return;
    }
    for (const FloatNeighbour *other : {&p.below, &p.above}) {
        if (other->exists) {
            FUZZ_CHECK(mine <= distance(other->value, sx));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);
    const FractionRead read = ParseFraction(text, 10);
    if ((data[0] & 1) == 0) {
        const FixedFormat format{static_cast<SignedWidth>(8 * (1 + ((data[1] >> 5) & 3))),
                                 static_cast<std::uint8_t>(data[1] & 31), (data[0] & 2) != 0};
        const FixedEntry e = EnterFixed(text, format);
        FUZZ_CHECK(e.read.ok() == read.ok() && e.read.value == read.value &&
                   e.read.error == read.error && e.read.position == read.position);
        checkFixed(e, format);
    } else {
        const auto id = static_cast<FloatFormatId>((data[0] >> 1) % FloatFormats.size());
        const FloatEntry e = EnterFloat(text, id);
        FUZZ_CHECK(e.read.ok() == read.ok() && e.read.value == read.value &&
                   e.read.error == read.error && e.read.position == read.position);
        checkFloat(e, id);
    }
    return 0;
}
