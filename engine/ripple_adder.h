// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ripple-carry adder that adds the low 4 or 8 bits of A and B: one full adder per column,
// column 0 first, each passing its carry out to the next on its left. A full adder's gates:
//
//   x = a XOR b      sum = x XOR carryIn
//   g = a AND b      p = x AND carryIn      carryOut = g OR p
//
// Its truth-table row is 4·a + 2·b + carryIn: the rows 0 .. 7 list a, b, carryIn counting up
// in binary. Every result is held inline: no call allocates.

#include <array>
#include <cstdint>

namespace engine {

struct FullAdder {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t carryIn = 0;
    std::uint8_t aXorB = 0;
    std::uint8_t sum = 0;
    std::uint8_t aAndB = 0;
    std::uint8_t xorAndCarry = 0;
    std::uint8_t carryOut = 0;
    std::uint8_t row = 0;
};

// One full adder; inputs other than 0 count as 1. FullAdd of row r's inputs is row r of the
// truth table.
FullAdder FullAdd(std::uint8_t a, std::uint8_t b, std::uint8_t carryIn) noexcept;
inline constexpr std::uint8_t TruthTableRows = 8;
FullAdder TruthTableRow(std::uint8_t row) noexcept; // row brought into 0 .. 7

struct RippleAdder {
    std::uint8_t bits = 8; // 4 or 8: any other count up to 4 counts as 4, above as 8
    std::int32_t a = 0;    // the low bits of A and B
    std::int32_t b = 0;
    std::array<FullAdder, 8> adders{}; // adders[i] adds column i
    std::int32_t sum = 0;              // the low bits of the sum
    std::uint8_t carryOut = 0;         // out of the top full adder
};
// A and B are brought into 0 .. MaxZahl first, of which the low bits are taken.
RippleAdder RippleAdd(std::int32_t a, std::int32_t b, std::uint8_t bits) noexcept;

} // namespace engine
