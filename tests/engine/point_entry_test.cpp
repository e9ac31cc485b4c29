// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A typed decimal to its nearest fixed-point pattern and float: what a learner types (comma or
// point, a quotient, a sign, blanks), ties to even, the edges of the range and what is refused
// there, ∞ where a format has it and the refusal where it has none, underflow to a subnormal
// number and to zero, and −0.

#include "engine/point_entry.h"
#include "tests/engine/rational_print.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr SignedWidth W8 = SignedWidth::Bits8;
constexpr SignedWidth W16 = SignedWidth::Bits16;
constexpr SignedWidth W24 = SignedWidth::Bits24;
using Id = FloatFormatId;

struct FixedCase {
    const char *text;
    FixedFormat format;
    PointEntryError error;
    std::int32_t pattern;
    Rational error_; // value − x
    bool tie;
    std::int64_t below; // floor(x · 2^n)
};

TEST(PointEntry, FixedPointNearestPatternAndRange) {
    using E = PointEntryError;
    const FixedCase cases[] = {
        // 0,1 · 16 = 1,6: between 1 and 2, nearer 2 = 0000,0010 = 0,125.
        {"0,1", {W8, 4, false}, E::None, 0x02, {1, 40}, false, 1},
        {"0.1", {W8, 4, false}, E::None, 0x02, {1, 40}, false, 1},
        {"-2,375", {W8, 4, true}, E::None, 0xDA, {0, 1}, false, -38},
        {" −2,375 ", {W8, 4, true}, E::None, 0xDA, {0, 1}, false, -38},
        {"1/3", {W16, 8, false}, E::None, 0x0055, {-1, 768}, false, 85},
        {"1/3", {W24, 24, false}, E::None, 0x555555, {-1, 50'331'648}, false, 5'592'405},
        // Halfway: 0,15625 · 16 = 2,5 goes to the even 2, 0,21875 · 16 = 3,5 to the even 4.
        {"0,15625", {W8, 4, false}, E::None, 0x02, {-1, 32}, true, 2},
        {"0,21875", {W8, 4, false}, E::None, 0x04, {1, 32}, true, 3},
        {"-0,15625", {W8, 4, true}, E::None, 0xFE, {1, 32}, true, -3},
        // The top of Q4.4 unsigned is 15,9375: 15,95 rounds into it, 15,96875 halfway beyond.
        {"15,95", {W8, 4, false}, E::None, 0xFF, {-1, 80}, false, 255},
        {"15,96875", {W8, 4, false}, E::OutOfRange, 0xFF, {-1, 32}, false, 255},
        {"16", {W8, 4, false}, E::OutOfRange, 0xFF, {-1, 16}, false, 256},
        {"-0,01", {W8, 4, false}, E::None, 0x00, {1, 100}, false, -1},
        {"-0,1", {W8, 4, false}, E::OutOfRange, 0x00, {1, 10}, false, -2},
        // The bottom of Q4.4 in two's complement is −8: −8,03125 halfway goes to the even −128.
        {"-8", {W8, 4, true}, E::None, 0x80, {0, 1}, false, -128},
        {"-8,03125", {W8, 4, true}, E::None, 0x80, {1, 32}, true, -129},
        {"-8,05", {W8, 4, true}, E::OutOfRange, 0x80, {1, 20}, false, -129},
        {"12345678", {W24, 0, false}, E::None, 0xBC614E, {0, 1}, false, 12'345'678},
        {"1,5", {W8, 1, true}, E::None, 0x03, {0, 1}, false, 3},
        {"0,1#", {W8, 4, false}, E::NotRead, 0, {0, 1}, false, 0},
        {"1/0", {W8, 4, false}, E::NotRead, 0, {0, 1}, false, 0},
    };
    for (const FixedCase &c : cases) {
        SCOPED_TRACE(c.text);
        const FixedEntry e = EnterFixed(c.text, c.format);
        EXPECT_EQ(e.error, c.error);
        EXPECT_EQ(e.read.ok(), c.error != E::NotRead);
        if (c.error == E::NotRead) {
            continue;
        }
        EXPECT_EQ(e.nearest.pattern, c.pattern);
        EXPECT_EQ(e.nearest.error, c.error_);
        EXPECT_EQ(e.nearest.tie, c.tie);
        EXPECT_EQ(e.below, c.below);
        EXPECT_EQ(Add(e.read.value, e.nearest.error).value, e.nearest.value);
    }
    const FixedEntry tenth = EnterFixed("0,1", {W8, 4, false});
    EXPECT_EQ(tenth.scaled.value, (Rational{8, 5}));
    EXPECT_EQ(tenth.minimum, (Rational{0, 1}));
    EXPECT_EQ(tenth.maximum, (Rational{255, 16}));
    EXPECT_EQ(EnterFixed("0,1#", {W8, 4, false}).read.error, FractionError::BadCharacter);
    // The format is brought into range, as a reading brings it.
    EXPECT_EQ(EnterFixed("0,5", {W8, 30, false}).format.fractionBits, 8);
    EXPECT_EQ(EnterFixed("-1", {W16, 15, true}).minimum, (Rational{-1, 1}));
}

struct FloatCase {
    const char *text;
    Id id;
    PointEntryError error;
    FloatOutcome outcome;
    std::int32_t pattern;
    FloatClass kind;
};

TEST(PointEntry, FloatNearestValueInfinityAndUnderflow) {
    using E = PointEntryError;
    using O = FloatOutcome;
    using K = FloatClass;
    const FloatCase cases[] = {
        {"0,1", Id::Half, E::None, O::Rounded, 0x2E66, K::Normal},
        {"0.1", Id::Model134, E::None, O::Rounded, 0x06, K::Subnormal},
        {"-2,5", Id::Half, E::None, O::Exact, 0xC100, K::Normal},
        {"1/3", Id::BFloat16, E::None, O::Rounded, 0x3EAB, K::Normal},
        // Beyond the largest: ∞ where the format has it, refused where it has none.
        {"70000", Id::Half, E::None, O::Overflow, 0x7C00, K::Infinity},
        {"-70000", Id::Half, E::None, O::Overflow, 0xFC00, K::Infinity},
        {"16", Id::Model134, E::None, O::Overflow, 0x70, K::Infinity},
        {"15,75", Id::Model134, E::None, O::Overflow, 0x70, K::Infinity},
        {"15,7", Id::Model134, E::None, O::Rounded, 0x6F, K::Normal},
        {"200", Id::Exam8x4, E::NoInfinity, O::Overflow, 0x7F7, K::Normal},
        {"127,5", Id::Exam8x4, E::NoInfinity, O::Overflow, 0x7F7, K::Normal},
        {"-129", Id::Exam8x4, E::None, O::Rounded, 0x807, K::Normal},
        {"-129,5", Id::Exam8x4, E::NoInfinity, O::Overflow, 0x807, K::Normal},
        // Too small for the least step: a subnormal number, or zero halfway and below.
        {"0,00000006", Id::Half, E::None, O::Rounded, 0x0001, K::Subnormal},
        {"1/33554432", Id::Half, E::None, O::Underflow, 0x0000, K::Zero},
        {"-0,000000029", Id::Half, E::None, O::Underflow, 0x8000, K::Zero},
        {"0,01", Id::Model134, E::None, O::Rounded, 0x01, K::Subnormal},
        {"0,007", Id::Model134, E::None, O::Underflow, 0x00, K::Zero},
        {"1/65536", Id::Exam8x4, E::None, O::Underflow, 0x000, K::Zero},
        {"1/40000", Id::Exam8x4, E::None, O::Rounded, 0x018, K::NotNormalised},
        {"-0", Id::Half, E::None, O::Exact, 0x8000, K::Zero},
        {"-0,0", Id::BFloat16, E::None, O::Exact, 0x8000, K::Zero},
        {"-0", Id::Exam8x4, E::None, O::Exact, 0x000, K::Zero},
        {"0", Id::Model143, E::None, O::Exact, 0x00, K::Zero},
        {"abc", Id::Half, E::NotRead, O::Exact, 0, K::Zero},
    };
    for (const FloatCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " format " << int(c.id));
        const FloatEntry e = EnterFloat(c.text, c.id);
        EXPECT_EQ(e.error, c.error);
        if (c.error == E::NotRead) {
            EXPECT_FALSE(e.read.ok());
            continue;
        }
        EXPECT_EQ(e.encoding.outcome, c.outcome);
        EXPECT_EQ(e.encoding.packed.pattern, c.pattern);
        EXPECT_EQ(e.encoding.packed.kind, c.kind);
        EXPECT_EQ(e.negativeZero, c.pattern == 0x8000 && c.outcome == O::Exact);
    }
    const FloatEntry half = EnterFloat("1", Id::Half);
    EXPECT_EQ(half.largest, ScaledOf({65'504, 1}));
    EXPECT_EQ(half.least, ScaledOf({-65'504, 1}));
    const FloatEntry exam = EnterFloat("x", Id::Exam8x4);
    EXPECT_EQ(exam.largest, ScaledOf({127, 1}));
    EXPECT_EQ(exam.least, ScaledOf({-128, 1}));
    EXPECT_EQ(EnterFloat("", Id::Model143).largest, ScaledOf({240, 1}));
    // The steps stand in the encoding: 0,1 in binary with its period, normalised, rounded.
    const FloatEntry tenth = EnterFloat("0,1", Id::Half);
    EXPECT_EQ(tenth.encoding.binary.period, 4u);
    EXPECT_EQ(tenth.encoding.exponent, -4);
}

} // namespace
} // namespace engine
