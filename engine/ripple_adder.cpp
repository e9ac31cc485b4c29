// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ripple_adder.h"

#include "engine/zahl.h"

#include <algorithm>

namespace engine {

// Adds two small numbers the way gates do: RippleAdd runs FullAdd on each column from the lowest
// up and feeds each carry out into the next, keeping every gate's output.
FullAdder FullAdd(std::uint8_t a, std::uint8_t b, std::uint8_t carryIn) noexcept {
    FullAdder f;
    f.a = a != 0 ? 1 : 0;
    f.b = b != 0 ? 1 : 0;
    f.carryIn = carryIn != 0 ? 1 : 0;
    f.aXorB = f.a ^ f.b;
    f.sum = f.aXorB ^ f.carryIn;
    f.aAndB = f.a & f.b;
    f.xorAndCarry = f.aXorB & f.carryIn;
    f.carryOut = f.aAndB | f.xorAndCarry;
    f.row = static_cast<std::uint8_t>(4 * f.a + 2 * f.b + f.carryIn);
    return f;
}

FullAdder TruthTableRow(std::uint8_t row) noexcept {
    // Clamping first keeps the index in the table; row 6 is 110 and gives a = 1, b = 1, carryIn =
    // 0.
    row = std::min<std::uint8_t>(row, TruthTableRows - 1);
    return FullAdd((row >> 2) & 1, (row >> 1) & 1, row & 1);
}

RippleAdder RippleAdd(std::int32_t a, std::int32_t b, std::uint8_t bits) noexcept {
    RippleAdder r;
    r.bits = bits <= 4 ? 4 : 8;
    const std::int32_t mask = (1 << r.bits) - 1;
    r.a = std::clamp(a, 0, MaxZahl) & mask;
    r.b = std::clamp(b, 0, MaxZahl) & mask;
    std::uint8_t carry = 0;
    for (std::uint8_t i = 0; i < r.bits; ++i) {
        // In 4 bits, 13 + 6 leaves sum 3 and a final carry of 1, worth 16.
        r.adders[i] = FullAdd((r.a >> i) & 1, (r.b >> i) & 1, carry);
        carry = r.adders[i].carryOut;
        r.sum |= std::int32_t{r.adders[i].sum} << i;
    }
    r.carryOut = carry;
    return r;
}

} // namespace engine
