// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Written arithmetic in columns, as on the board: two numbers A and B written one above the
// other, aligned by place, worked from the right. Each column holds A's digit, B's digit, the
// carry (or borrow) coming in from the right, the result digit and the carry going out:
//
//   addition     a + b + carryIn = digit + base·carryOut
//   subtraction  a − b − carryIn = digit − base·carryOut      (carries are borrows)
//
// A result above MaxZahl or below 0 is marked, never wrapped silently: an addition's last
// carry becomes one more column, a subtraction's last borrow stays as the outgoing carry of the
// top column. Binary subtraction is also taught by the two's complement in W bits (8, 16 or 24,
// the smallest holding both numbers): B inverted, one added, then A plus that pattern, whose
// carry out of the top column is dropped; a carry out of 1 says A ≥ B. The bit operations AND,
// OR, XOR, NOT and the shifts by k places are written as columns of bits without carries.
//
// Arguments are brought into range as everywhere in the engine: A and B into 0 .. MaxZahl, a
// base into 2 .. 16, a shift into 0 .. 24. Every result is held inline: no call allocates.

#include "engine/signed_numbers.h"
#include "engine/zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class WrittenOp : std::uint8_t {
    Add,
    Subtract,
    ComplementSubtract, // binary, by the two's complement of B
    And,
    Or,
    Xor,
    Not,        // of A in 24 bits; B takes no part
    ShiftLeft,  // A by B places, in 24 bits
    ShiftRight, // A by B places
};
inline constexpr std::size_t WrittenOpCount = 9;

// Whether an operation is one of bits: always written in base 2, without carries.
constexpr bool IsBitOp(WrittenOp op) noexcept {
    return op != WrittenOp::Add && op != WrittenOp::Subtract;
}
// Whether B is a number written in the columns (not for NOT, not a shift's count of places).
constexpr bool HasSecondRow(WrittenOp op) noexcept {
    return op != WrittenOp::Not && op != WrittenOp::ShiftLeft && op != WrittenOp::ShiftRight;
}

enum class WrittenOutcome : std::uint8_t {
    Fits,     // the result is a number of the window
    Overflow, // above MaxZahl; for a left shift: ones pushed out of the 24 bits
    Negative, // below 0
};

// One column; column 0 is the units. hasA and hasB say whether that number writes a digit
// there (its own digits, or the leading zeros the row writes); where the other number is
// longer, or in an addition's last carry's column of its own, it writes none, and its digit
// there counts as 0.
struct WrittenColumn {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t carryIn = 0;
    std::uint8_t digit = 0;
    std::uint8_t carryOut = 0;
    bool hasA = false;
    bool hasB = false;
};

inline constexpr std::size_t MaxWrittenColumns = 25; // 24 bits and an addition's last carry

struct WrittenColumns {
    WrittenOp op = WrittenOp::Add;
    std::uint8_t base = 10;
    std::int32_t a = 0;
    std::int32_t b = 0; // for a shift: the number of places
    std::uint8_t count = 0;
    std::uint8_t leading = 0; // the least number of columns, as asked
    std::array<WrittenColumn, MaxWrittenColumns> columns{};
    std::int64_t exact = 0; // the true result, also outside 0 .. MaxZahl
    WrittenOutcome outcome = WrittenOutcome::Fits;

    // The two's complement subtraction: the width, B's pattern inverted and the one added to
    // it (complement.sum is the pattern of −B that the columns add to A), and the carry out
    // that the W bits drop: of the top column, or for B = 0 of the one added (all ones plus
    // one). It is 1 exactly when A ≥ B.
    SignedWidth width = SignedWidth::Bits24;
    AddOne complement{};
    std::uint8_t droppedCarry = 0;

    bool fits() const noexcept { return outcome == WrittenOutcome::Fits; }
    // The result when it fits, else 0.
    std::int32_t result() const noexcept { return fits() ? static_cast<std::int32_t>(exact) : 0; }
};

// The columns of `a op b`. `base` is the base of the addition and subtraction; the bit
// operations are always written in base 2. `leading` is the least number of columns, which
// the numbers fill with leading zeros as a row writes them (8 in decimal, 6 in hexadecimal, 24
// in binary; 0 for no leading zeros).
WrittenColumns WriteColumns(std::int32_t a, std::int32_t b, WrittenOp op, std::uint8_t base,
                            std::uint8_t leading = 0) noexcept;

// The leading zeros the window's row in this base writes: 24 in binary, 6 in hexadecimal, 8 in
// decimal, none in the other bases.
std::uint8_t RowLeadingColumns(std::uint8_t base) noexcept;

} // namespace engine
