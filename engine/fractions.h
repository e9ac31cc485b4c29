// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fractions in every base 2 .. 16, as on the board:
//
// - The reader takes what a learner types: "0,1" (decimal comma), "0.1", "3,75", "-2,5", "1/3",
//   a whole number "7", and in base B its digits ("0,101" in base 2, "0,4" in base 16).
// - The multiplication method: each line is fraction × base = digit + new fraction, the
//   fractions over one denominator. The period is found exactly: 0.1 in base 2 is 0.0(0011),
//   preperiod 1, period 4. The integer part goes by the division method (worked_methods.h).
// - Cutting after k places, with the exact error; and back, a base-B fraction as the sum of
//   its digits times negative powers of B.
//
// Limits, refused with a code: the integer part at most MaxZahl (the division method's range),
// the denominator at most 2^32 (for digits after a point: B^places ≤ 2^32, so 9 decimal, 32
// binary, 8 hexadecimal places). The expansion's lines allocate (a period may run to thousands
// of digits); every other result is held inline.

#include "engine/rational.h"
#include "engine/worked_methods.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::uint64_t MaxFractionDenominator = std::uint64_t{1} << 32;
inline constexpr std::size_t MaxPlaces = 32; // binary places within MaxFractionDenominator

enum class FractionError : std::uint8_t {
    None,
    Empty,            // nothing but blanks (or a sign alone: MissingDigits)
    BadCharacter,     // a character that is no digit, sign, point, comma or slash
    BadDigit,         // a digit the base does not have ('2' in base 2, 'A' in base 10)
    MissingDigits,    // a point, comma, slash or sign with no digits where it needs them
    ExtraMark,        // a second point, comma or slash, or a point in a quotient ("1,5/3")
    ZeroDenominator,  // "1/0"
    TooLarge,         // the integer part above MaxZahl, or a numerator that takes it there
    TooManyPlaces,    // more places after the point than B^places ≤ 2^32 allows
    LargeDenominator, // a quotient's denominator above 2^32
};

enum class FractionForm : std::uint8_t { Whole, Point, Quotient };

struct FractionRead {
    Rational value{}; // 0 unless ok()
    FractionError error = FractionError::None;
    std::size_t position = 0; // byte offset of the fault (the character, the sign, the point)
    std::uint8_t base = 10;
    FractionForm form = FractionForm::Whole;
    bool negative = false;
    char point = 0;              // ',' or '.' for the Point form
    std::int32_t whole = 0;      // the digits before the point (Point and Whole form)
    std::uint8_t placeCount = 0; // the digits after the point, in order (Point form)
    std::array<std::uint8_t, MaxPlaces> places{};
    bool ok() const noexcept { return error == FractionError::None; }
};

// Blanks (space, tab) around the text are skipped; a sign is '-', '+' or the minus sign
// U+2212, directly before the digits. Digits above 9 are letters in either case.
FractionRead ParseFraction(std::string_view utf8, std::uint8_t base = 10) noexcept;

// One line of the multiplication method, over the expansion's denominator q:
// (numerator/q) × base = digit + next/q.
struct FractionLine {
    std::uint64_t numerator;
    std::uint8_t digit;
    std::uint64_t next;
};

enum class ExpansionStatus : std::uint8_t {
    Ok,
    WholeTooLarge,       // the integer part above MaxZahl: nothing expanded
    DenominatorTooLarge, // above MaxFractionDenominator (or 0): nothing expanded
    PeriodBeyondLimit,   // MaxExpansionLines lines written, the period not closed within them
};
inline constexpr std::size_t MaxExpansionLines = 4096;

// |x| in base B. lines holds the preperiod's lines, then one period's: digit i after the point
// is lines[i].digit, and digits beyond the lines repeat the period. period 0 means the
// expansion ends (the last line's next is 0; no lines at all for a whole number).
struct Expansion {
    ExpansionStatus status = ExpansionStatus::Ok;
    std::uint8_t base = 10;
    bool negative = false;
    std::int32_t whole = 0;
    Division wholeDigits{}; // the division method on the integer part
    std::uint64_t denominator = 1;
    std::vector<FractionLine> lines;
    std::uint32_t preperiod = 0;
    std::uint32_t period = 0;
    bool ok() const noexcept { return status == ExpansionStatus::Ok; }
    // The numerator of the fraction left after i places (over denominator), exact for every i:
    // from the lines, the period continued, and past an unclosed period by B^i mod q.
    std::uint64_t numeratorAt(std::size_t i) const noexcept;
    // Digit i after the point (0-based); 0 past an ending expansion.
    std::uint8_t digit(std::size_t i) const noexcept;
};
Expansion ExpandFraction(Rational x, std::uint8_t base) noexcept;

// x cut after k places: the cut number (sign as x's) and the error x − cut, exact. Overflow
// where B^k·q leaves 64 bits (16 hexadecimal places on the least denominator), or the cut
// number in lowest terms does; value and error are then 0.
struct Cut {
    RationalStatus status = RationalStatus::Ok;
    std::uint32_t places = 0;
    Rational value{};
    Rational error{};
    bool ok() const noexcept { return status == RationalStatus::Ok; }
};
Cut CutExpansion(const Expansion &expansion, std::uint32_t places) noexcept;

// A base-B fraction as a sum of negative powers: each digit after the point times B^−i, and
// the sum. The Point form of a read; other forms have no terms and their value as sum.
struct PowerTerm {
    std::uint8_t digit;
    std::uint8_t power; // i in B^−i
    Rational value;     // digit / B^i
};
struct PowerSum {
    std::uint8_t base = 10;
    bool negative = false;
    std::int32_t whole = 0;
    std::uint8_t count = 0;
    std::array<PowerTerm, MaxPlaces> terms{};
    Rational fraction{}; // the sum of the terms
    Rational value{};    // ±(whole + fraction)
};
PowerSum SumOfPowers(const FractionRead &read) noexcept;

} // namespace engine
