// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A decimal typed to become the window's bits: "0,1", "-2,375", "1/3" (comma or point) read as a
// fraction (fractions.h, base 10) and rounded, ties to even, to the nearest pattern of a Qm.n
// format (fixed_point.h) or to the nearest float of a format (float_formats.h).
//
// Refused, with a code: a text that is no fraction (the reader's code and place stand in
// `read`); for fixed point, a value whose nearest pattern lies outside the format's range; for a
// float format without ∞ (the exam formats), a value that rounds beyond its outermost values. A
// format with ∞ takes ±∞ beyond its largest value, and a value too small for its least step
// becomes a subnormal number or zero: the encoding's outcome names which. "-0" typed is −0 in
// the IEEE formats, which have it.

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/fractions.h"

#include <cstdint>
#include <string_view>

namespace engine {

enum class PointEntryError : std::uint8_t {
    None,
    NotRead,    // no fraction: read.error says why
    OutOfRange, // fixed point: the nearest pattern lies outside minimum .. maximum
    NoInfinity, // a format without ∞: the value rounds beyond least .. largest
};

struct FixedEntry {
    FractionRead read;
    PointEntryError error = PointEntryError::NotRead;
    FixedFormat format{}; // as brought into range
    Rational minimum{};
    Rational maximum{};
    // x · 2^n, whose nearest integer is the pattern's k (Overflow where it leaves 64 bits), and
    // the integer at or below it: k is below or below + 1.
    RationalResult scaled{};
    std::int64_t below = 0;
    FixedNearest nearest{}; // also for OutOfRange: the limit nearest to x
    bool ok() const noexcept { return error == PointEntryError::None; }
};
FixedEntry EnterFixed(std::string_view utf8, FixedFormat format) noexcept;

struct FloatEntry {
    FractionRead read;
    PointEntryError error = PointEntryError::NotRead;
    FloatFormatId format = FloatFormatId::Half;
    // The outermost finite values, the range of a format without ∞.
    ScaledRational least{};
    ScaledRational largest{};
    bool negativeZero = false; // "-0" typed: packed as −0 where the format has it
    FloatEncoding encoding{};  // the steps and the pattern, once read
    bool ok() const noexcept { return error == PointEntryError::None; }
};
// Allocates: the encoding's expansion of x in base 2 holds its lines.
FloatEntry EnterFloat(std::string_view utf8, FloatFormatId format);

} // namespace engine
