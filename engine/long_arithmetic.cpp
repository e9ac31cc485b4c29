// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/long_arithmetic.h"

#include <algorithm>

namespace engine {
namespace {

// The digits of z from its units, at least one.
std::uint8_t digitsOf(std::int64_t z, std::uint8_t base,
                      std::array<std::uint8_t, MaxNumberDigits> &digits) noexcept {
    std::uint8_t count = 0;
    // The body runs before the test, so that 0 still yields one digit.
    do {
        digits[count++] = static_cast<std::uint8_t>(z % base);
        z /= base;
    } while (z > 0 && count < MaxNumberDigits);
    return count;
}

} // namespace

LongMultiplication MultiplyColumns(std::int32_t a, std::int32_t b, std::uint8_t base) noexcept {
    LongMultiplication m;
    m.base = std::clamp<std::uint8_t>(base, 2, 16);
    m.a = std::clamp(a, 0, MaxZahl);
    m.b = std::clamp(b, 0, MaxZahl);
    std::array<std::uint8_t, MaxNumberDigits> digitsA{};
    std::array<std::uint8_t, MaxNumberDigits> digitsB{};
    const std::uint8_t countA = digitsOf(m.a, m.base, digitsA);
    m.rows = digitsOf(m.b, m.base, digitsB);

    std::int64_t weight = 1;
    std::int64_t running = 0;
    // One row per digit of b, also for a digit 0, whose row is all zeros; the shifts therefore run
    // without gaps.
    for (std::uint8_t row = 0; row < m.rows; ++row) {
        PartialProduct &p = m.partials[row];
        p.digit = digitsB[row];
        p.shift = row;
        std::uint8_t carry = 0;
        for (std::uint8_t i = 0; i < countA; ++i) {
            p.carries[i] = carry;
            // At most (base − 1)² + base − 2, so the carry is always a single digit. 47 × 6 in
            // base 10: 42 writes 2 and carries 4, then 24 + 4 = 28 writes 8 and carries 2, the
            // leading digit of 282.
            const unsigned product = unsigned{digitsA[i]} * p.digit + carry;
            p.digits[i] = static_cast<std::uint8_t>(product % m.base);
            carry = static_cast<std::uint8_t>(product / m.base);
        }
        p.count = countA;
        if (carry != 0) {
            // The arrays have one place more than a has digits, for this carry.
            p.carries[countA] = p.digits[countA] = carry;
            p.count = static_cast<std::uint8_t>(countA + 1);
        }
        p.value = std::int64_t{m.a} * p.digit * weight;
        running += p.value;
        p.running = running;
        weight *= m.base;
    }

    // The sum in columns: every row's digit standing in a column, and the carry from the right.
    m.exact = std::int64_t{m.a} * m.b;
    std::uint8_t carry = 0;
    std::size_t column = 0;
    for (; column < MaxProductColumns; ++column) {
        ProductColumn &c = m.columns[column];
        c.carryIn = carry;
        // In base 2, 7 × 7 has three ones and a carry of 1 in column 2: total 4, digit 0, carryOut
        // 2.
        unsigned total = carry;
        for (std::uint8_t row = 0; row < m.rows; ++row) {
            const PartialProduct &p = m.partials[row];
            if (column >= p.shift && column - p.shift < p.count) {
                total += p.digits[column - p.shift];
            }
        }
        c.total = static_cast<std::uint16_t>(total);
        c.digit = static_cast<std::uint8_t>(total % m.base);
        c.carryOut = carry = static_cast<std::uint8_t>(total / m.base);
        // The last row reaches as far left as any: a row above it is shifted at least one place
        // less and is at most one digit longer.
        const bool rowsLeft =
            column + 1 < std::size_t{m.partials[m.rows - 1].shift} + m.partials[m.rows - 1].count;
        if (!rowsLeft && carry == 0) {
            break;
        }
    }
    // The product's digits: up to the highest that is not 0, at least one.
    std::size_t count = std::min(column + 1, MaxProductColumns);
    // Takes away the zero columns of a product that is 0: 0 × 12 in base 10 adds up two of them
    // and keeps one.
    while (count > 1 && m.columns[count - 1].digit == 0 && m.columns[count - 1].carryIn == 0 &&
           m.columns[count - 1].total == 0) {
        --count;
    }
    m.count = static_cast<std::uint8_t>(count);
    if (m.exact > MaxZahl) {
        m.outcome = WrittenOutcome::Overflow;
    }
    return m;
}

LongDivision DivideColumns(std::int32_t a, std::int32_t b, std::uint8_t base) noexcept {
    LongDivision d;
    d.base = std::clamp<std::uint8_t>(base, 2, 16);
    d.a = std::clamp(a, 0, MaxZahl);
    d.b = std::clamp(b, 0, MaxZahl);
    // Settled before the loop, which divides by d.b in every step.
    if (d.b == 0) {
        d.outcome = DivisionOutcome::ByZero;
        return d;
    }
    std::array<std::uint8_t, MaxNumberDigits> digitsA{};
    d.count = digitsOf(d.a, d.base, digitsA);
    std::int32_t remainder = 0;
    bool started = false;
    for (std::uint8_t i = 0; i < d.count; ++i) {
        LongDivisionStep &s = d.steps[i];
        s.place = static_cast<std::uint8_t>(d.count - 1 - i);
        s.broughtDown = digitsA[s.place];
        // The remainder is below b, so current is below b * base: times is a single digit and
        // current fits 32 bits. 157 ÷ 12 in base 10 has 1, 15 and 37 in hand, takes 0, 1 and 3
        // times, and ends at 13 remainder 1.
        s.current = remainder * d.base + s.broughtDown;
        s.times = static_cast<std::uint8_t>(s.current / d.b);
        s.product = s.times * d.b;
        s.remainder = remainder = s.current - s.product;
        d.quotient = d.quotient * d.base + s.times;
        // Marks the first quotient digit that is not 0, step 1 in 157 ÷ 12; later zeros inside the
        // quotient do not move it.
        if (!started && s.times != 0) {
            d.first = i;
            started = true;
        }
    }
    // The quotient is 0, as in 3 ÷ 12, so its one written 0 belongs to the last step.
    if (!started) {
        d.first = static_cast<std::uint8_t>(d.count - 1);
    }
    d.remainder = remainder;
    return d;
}

} // namespace engine
