// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/written_columns.h"

#include <algorithm>

namespace engine {
namespace {

// Works out an addition, subtraction, bit operation or shift place by place, filling the columns
// from the units up. WriteColumns brings its arguments into range and fixes the number of columns,
// then the branch for the operation fills digits, carries and count. The true result goes into the
// 64-bit exact, apart from the columns, and markRange judges it last. Plain addition and the two's
// complement share addColumns, which has to set count before markWritten reads it; base and
// leading must be set before either runs.
constexpr int Bits = 24;

// Zero has one digit, so a width taken from this is at least 1. 213 in base 8 goes 213, 26, 3:
// three digits.
std::uint8_t digitCount(std::int64_t z, std::uint8_t base) noexcept {
    std::uint8_t count = 1;
    while (z >= base) {
        z /= base;
        ++count;
    }
    return count;
}

// Place 0 is the units. Past the number's own digits the divisions leave 0, so the shorter number
// counts as zeros there.
std::uint8_t digitAt(std::int64_t z, std::uint8_t base, int place) noexcept {
    for (int i = 0; i < place; ++i) {
        z /= base;
    }
    return static_cast<std::uint8_t>(z % base);
}

// Whether a number writes a digit in a column: its own digits and the row's leading zeros.
void markWritten(WrittenColumns &w, std::int32_t a, std::int32_t b) noexcept {
    const std::uint8_t lengthA = std::max(w.leading, digitCount(a, w.base));
    const std::uint8_t lengthB = std::max(w.leading, digitCount(b, w.base));
    for (std::uint8_t i = 0; i < w.count; ++i) {
        w.columns[i].hasA = i < lengthA;
        w.columns[i].hasB = i < lengthB;
    }
}

// The carry is at most 1: in base 16 the largest sum is 15 + 15 + 1 = 31, digit 15 and carry 1.
void addColumns(WrittenColumns &w, std::int32_t a, std::int32_t b, std::uint8_t width) noexcept {
    std::uint8_t carry = 0;
    for (std::uint8_t i = 0; i < width; ++i) {
        WrittenColumn &c = w.columns[i];
        c.a = digitAt(a, w.base, i);
        c.b = digitAt(b, w.base, i);
        c.carryIn = carry;
        const unsigned sum = c.a + c.b + carry;
        c.digit = static_cast<std::uint8_t>(sum % w.base);
        c.carryOut = carry = static_cast<std::uint8_t>(sum / w.base);
    }
    w.count = width;
    markWritten(w, a, b);
}

// Runs after exact is final; a result in 0 .. MaxZahl keeps the default Fits.
void markRange(WrittenColumns &w) noexcept {
    if (w.exact < 0) {
        w.outcome = WrittenOutcome::Negative;
    } else if (w.exact > MaxZahl) {
        w.outcome = WrittenOutcome::Overflow;
    }
}

int bitOf(std::int32_t z, int i) noexcept { return (z >> i) & 1; }

} // namespace

// Each width is the number of digits MaxZahl has in that base.
std::uint8_t RowLeadingColumns(std::uint8_t base) noexcept {
    switch (base) {
    case 2:
        return 24;
    case 16:
        return 6;
    case 10:
        return 8;
    default:
        return 0;
    }
}

WrittenColumns WriteColumns(std::int32_t a, std::int32_t b, WrittenOp op, std::uint8_t base,
                            std::uint8_t leading) noexcept {
    WrittenColumns w;
    w.op = op;
    w.a = std::clamp(a, 0, MaxZahl);
    w.b = std::clamp(b, 0, MaxZahl);
    // The two's complement counts as a bit operation here, so it too ignores the base passed in.
    w.base = IsBitOp(op) ? std::uint8_t{2} : std::clamp<std::uint8_t>(base, 2, 16);
    leading = std::min<std::uint8_t>(leading, Bits);
    w.leading = leading;
    // Between 1 and 24, as MaxZahl has 24 binary digits; this keeps columns[width - 1] valid and
    // leaves room for one more column.
    const std::uint8_t width =
        std::max({leading, digitCount(w.a, w.base),
                  HasSecondRow(op) ? digitCount(w.b, w.base) : std::uint8_t{1}});

    switch (op) {
    case WrittenOp::Add: {
        w.exact = std::int64_t{w.a} + w.b;
        addColumns(w, w.a, w.b, width);
        if (w.columns[width - 1].carryOut != 0) {
            // The last carry is written as the result's leading digit, in a column of its own.
            WrittenColumn &top = w.columns[width];
            // 7 + 5 in decimal: column 0 has digit 2 and carries 1, which becomes column 1. hasA
            // and hasB stay false there, since markWritten ran while count was still width.
            top.carryIn = top.digit = w.columns[width - 1].carryOut;
            w.count = static_cast<std::uint8_t>(width + 1);
        }
        break;
    }
    case WrittenOp::Subtract: {
        w.exact = std::int64_t{w.a} - w.b;
        std::uint8_t borrow = 0;
        for (std::uint8_t i = 0; i < width; ++i) {
            WrittenColumn &c = w.columns[i];
            c.a = digitAt(w.a, w.base, i);
            c.b = digitAt(w.b, w.base, i);
            c.carryIn = borrow;
            // 42 − 17 in decimal: 2 − 7 = −5 gives digit 5 and borrow 1, then 4 − 1 − 1 = 2. For 3
            // − 5 the column shows 8 with a borrow left over, while exact is −2.
            const int difference = int{c.a} - c.b - borrow;
            borrow = difference < 0 ? 1 : 0;
            c.digit = static_cast<std::uint8_t>(difference + borrow * w.base);
            c.carryOut = borrow;
        }
        w.count = width;
        markWritten(w, w.a, w.b);
        break;
    }
    case WrittenOp::ComplementSubtract: {
        // The leading zeros asked for count as well: 8 of them stand for 255 and still fit 8 bits,
        // while a number of 300 needs 16.
        const std::int32_t largest = std::max(
            {w.a, w.b, leading == 0 ? 0 : static_cast<std::int32_t>((1u << leading) - 1u)});
        w.width = largest <= 0xFF     ? SignedWidth::Bits8
                  : largest <= 0xFFFF ? SignedWidth::Bits16
                                      : SignedWidth::Bits24;
        const int bits = BitCount(w.width);
        const auto mask = static_cast<std::int32_t>((1u << bits) - 1u);
        // Inverting also sets the bits above W; the mask removes them.
        w.complement.addend = ~w.b & mask;
        bool carry = true; // the one added in column 0
        // The one added ripples up through the ones and stops at the first zero. For B = 4 in 8
        // bits the addend is 11111011, so carries enter columns 1 and 2 and the sum is 11111100.
        for (int i = 0; i < bits && carry; ++i) {
            carry = bitOf(w.complement.addend, i) != 0;
            if (carry) {
                w.complement.carries |= 1u << (i + 1);
            }
        }
        w.complement.sum = (w.complement.addend + 1) & mask;
        // 5 − 3 in 8 bits adds 253 to 5: 258 leaves the digits of 2 and carries 1 out. 3 − 5 adds
        // 251 to 3: 254, no carry.
        addColumns(w, w.a, w.complement.sum, static_cast<std::uint8_t>(bits));
        // Has to follow addColumns, whose markWritten marks only each number's own digits and the
        // leading zeros.
        for (int i = 0; i < bits; ++i) {
            w.columns[static_cast<std::size_t>(i)].hasA = true; // both in all W bits
            w.columns[static_cast<std::size_t>(i)].hasB = true;
        }
        // B = 0 inverts to all ones, and the one added carries out of the W bits already.
        w.droppedCarry = static_cast<std::uint8_t>(w.columns[bits - 1].carryOut |
                                                   ((w.complement.carries >> bits) & 1u));
        w.exact = std::int64_t{w.a} - w.b;
        break;
    }
    case WrittenOp::And:
    case WrittenOp::Or:
    case WrittenOp::Xor:
    case WrittenOp::Not: {
        // NOT turns A's zeros above its highest one into ones, so it needs all 24 columns whatever
        // the width.
        const std::uint8_t columns = op == WrittenOp::Not ? std::uint8_t{Bits} : width;
        for (std::uint8_t i = 0; i < columns; ++i) {
            WrittenColumn &c = w.columns[i];
            c.a = static_cast<std::uint8_t>(bitOf(w.a, i));
            c.b = static_cast<std::uint8_t>(op == WrittenOp::Not ? 0 : bitOf(w.b, i));
            c.hasA = op == WrittenOp::Not || i < std::max(leading, digitCount(w.a, 2));
            c.hasB = op != WrittenOp::Not && i < std::max(leading, digitCount(w.b, 2));
            c.digit = static_cast<std::uint8_t>(op == WrittenOp::And   ? (c.a & c.b)
                                                : op == WrittenOp::Or  ? (c.a | c.b)
                                                : op == WrittenOp::Xor ? (c.a ^ c.b)
                                                                       : (c.a ^ 1));
            // The result is put together from the column digits, so it stays within 24 bits.
            w.exact |= std::int64_t{c.digit} << i;
        }
        w.count = columns;
        break;
    }
    case WrittenOp::ShiftLeft:
    case WrittenOp::ShiftRight: {
        // Taken from the argument b again, replacing the clamp to MaxZahl with one to the number
        // of places.
        w.b = std::clamp(b, 0, Bits);
        const bool left = op == WrittenOp::ShiftLeft;
        // Up to 48 bits long, hence 64-bit; ones shifted past bit 23 remain in exact and make
        // markRange report Overflow.
        w.exact = left ? std::int64_t{w.a} << w.b : std::int64_t{w.a} >> w.b;
        // 5 shifted left by 2 without leading zeros: 3 + 2 = 5 columns showing 10100, with A's
        // digits in the lowest three only. A right shift keeps A's width and fills with zeros from
        // the left.
        const std::uint8_t columns =
            std::min<std::uint8_t>(Bits, left ? static_cast<std::uint8_t>(width + w.b) : width);
        for (std::uint8_t i = 0; i < columns; ++i) {
            WrittenColumn &c = w.columns[i];
            c.a = static_cast<std::uint8_t>(bitOf(w.a, i));
            c.hasA = i < width;
            c.digit = static_cast<std::uint8_t>((w.exact >> i) & 1);
        }
        w.count = columns;
        break;
    }
    }
    markRange(w);
    return w;
}

} // namespace engine
