// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Long multiplication and long division in columns, in any base 2 .. 16, as on the board.
//
// Multiplication A × B: one partial product per digit of B from its units, A times that
// digit, written that many places to the left; then the partial products added in columns,
// where a column's carry may exceed 1. In binary each partial product is A or 0: shift and
// add, whose running totals are the rows' `running`. A product above MaxZahl is marked
// Overflow, and written in full (up to 48 binary columns).
//
// Division A ÷ B: A's digits brought down one by one from the top; each step takes the
// remainder so far times the base plus the digit, how many times B goes into it (one digit of
// the quotient), that product and the new remainder, down to the quotient and the remainder:
// A = quotient·B + remainder, 0 ≤ remainder < B. Division by zero is refused.
//
// Arguments are brought into range as everywhere in the engine: A and B into 0 .. MaxZahl, a
// base into 2 .. 16. Every result is held inline: no call allocates.

#include "engine/written_columns.h"
#include "engine/zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t MaxNumberDigits = 24;   // MaxZahl in base 2
inline constexpr std::size_t MaxProductColumns = 48; // a product of two such numbers

// A × digit, shifted. digits and carries run from A × digit's units: carries[i] is the carry
// into digit i from the one to its right (a_i · digit + carries[i] = digits[i] + base ·
// carries[i + 1]); the last carry is the leading digit, so count is A's digits or one more.
struct PartialProduct {
    std::uint8_t digit = 0; // B's digit
    std::uint8_t shift = 0; // its place: the row is written that many columns to the left
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxNumberDigits + 1> digits{};
    std::array<std::uint8_t, MaxNumberDigits + 1> carries{};
    std::int64_t value = 0;   // A · digit · base^shift
    std::int64_t running = 0; // this row and those above it added
};

// A column of the sum of the partial products: total is their digits in it plus carryIn,
// total = digit + base · carryOut.
struct ProductColumn {
    std::uint8_t carryIn = 0;
    std::uint16_t total = 0;
    std::uint8_t digit = 0;
    std::uint8_t carryOut = 0;
};

struct LongMultiplication {
    std::uint8_t base = 10;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::uint8_t rows = 0; // B's digits
    std::array<PartialProduct, MaxNumberDigits> partials{};
    std::uint8_t count = 0; // the product's digits, at least 1
    std::array<ProductColumn, MaxProductColumns> columns{};
    std::int64_t exact = 0;
    WrittenOutcome outcome = WrittenOutcome::Fits; // Overflow above MaxZahl
    bool fits() const noexcept { return outcome == WrittenOutcome::Fits; }
};
LongMultiplication MultiplyColumns(std::int32_t a, std::int32_t b, std::uint8_t base) noexcept;

// One step of a long division: the digit of A brought down (place counts from A's units), the
// number then in hand, how many times B goes into it, that product and what remains.
struct LongDivisionStep {
    std::uint8_t place = 0;
    std::uint8_t broughtDown = 0;
    std::int32_t current = 0; // previous remainder · base + broughtDown
    std::uint8_t times = 0;   // the quotient's digit in this place
    std::int32_t product = 0; // times · B
    std::int32_t remainder = 0;
};

enum class DivisionOutcome : std::uint8_t { Done, ByZero };

// One step per digit of A, from its top. first is the first step with a quotient digit other
// than 0 (where the board starts writing; the steps before it bring down digits while the
// number in hand is still smaller than B), or the last step when the quotient is 0. Refused
// (ByZero) it has no steps, and quotient and remainder are 0.
struct LongDivision {
    std::uint8_t base = 10;
    std::int32_t a = 0;
    std::int32_t b = 0;
    DivisionOutcome outcome = DivisionOutcome::Done;
    std::uint8_t count = 0;
    std::array<LongDivisionStep, MaxNumberDigits> steps{};
    std::uint8_t first = 0;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
    bool done() const noexcept { return outcome == DivisionOutcome::Done; }
};
LongDivision DivideColumns(std::int32_t a, std::int32_t b, std::uint8_t base) noexcept;

} // namespace engine
