// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/error_codes.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Works on bit fields cut from a number: parity words, Hamming words in both directions, and Gray
// code with its inverse. Numbers are first clamped to 0 .. MaxZahl and made unsigned, then masked
// to the width in use, so bits above that width have no influence. Encoding and reading a Hamming
// word share one layout and one coverage table, which is why a word built by the one can be
// decoded by the other. The functions keep no state between calls; each fills a result struct with
// the intermediate steps as well as the outcome.
std::uint32_t clampZahl(std::int32_t z) noexcept {
    return static_cast<std::uint32_t>(std::clamp(z, 0, MaxZahl));
}

std::uint8_t parityDataBits(std::uint8_t dataBits) noexcept { return dataBits <= 7 ? 7 : 8; }

std::uint8_t onesOf(std::uint32_t bits) noexcept {
    return static_cast<std::uint8_t>(std::popcount(bits));
}

// The positions each check covers among 1 .. 21: bit p - 1 for every position p whose number
// has the check's bit. A shorter word covers the same positions up to its length.
constexpr std::array<std::uint32_t, MaxHammingChecks> Coverage = [] {
    // Built at compile time. Position 6 is 110 in binary, so it sets bit 5 in covers[1] and
    // covers[2], the checks at positions 2 and 4.
    std::array<std::uint32_t, MaxHammingChecks> covers{};
    for (std::uint32_t p = 1; p <= MaxHammingPositions; ++p) {
        for (std::size_t i = 0; i < MaxHammingChecks; ++i) {
            if ((p >> i & 1u) != 0) {
                covers[i] |= 1u << (p - 1);
            }
        }
    }
    return covers;
}();

std::uint32_t coverage(std::size_t check, std::uint8_t length) noexcept {
    // Cutting at length also keeps the overall parity bit, at bit length, out of every check.
    return Coverage[check] & ((1u << length) - 1u);
}

std::uint32_t wordMask(const HammingLayout &layout) noexcept {
    // At most 21 + 1 bits, so the shift stays below 32.
    return (1u << layout.wordBits()) - 1u;
}

// The data bits of a word, gathered from their positions.
std::uint32_t dataOf(const HammingLayout &layout, std::uint32_t word) noexcept {
    std::uint32_t data = 0;
    // Stops at length, so an overall parity bit is never taken for data.
    for (std::uint8_t p = 1; p <= layout.length; ++p) {
        const HammingPosition &at = layout.positions[p - 1u];
        if (!at.check && ((word >> (p - 1)) & 1u) != 0) {
            data |= 1u << at.index;
        }
    }
    return data;
}

} // namespace

ParityBit ParityOf(std::int32_t z, std::uint8_t dataBits) noexcept {
    ParityBit p;
    p.dataBits = parityDataBits(dataBits);
    p.data = static_cast<std::uint8_t>(clampZahl(z) & ((1u << p.dataBits) - 1u));
    p.ones = onesOf(p.data);
    p.even = p.ones & 1u;
    p.odd = p.even ^ 1u;
    // For 7 with 7 data bits, ones is 3 and even is 1: evenWord is 128 + 7 = 135, oddWord stays 7.
    p.evenWord = static_cast<std::uint16_t>(p.even << p.dataBits | p.data);
    p.oddWord = static_cast<std::uint16_t>(p.odd << p.dataBits | p.data);
    return p;
}

ParityCheck CheckParity(std::int32_t z, std::uint8_t dataBits) noexcept {
    ParityCheck c;
    c.dataBits = parityDataBits(dataBits);
    // 2u << dataBits is one place more than the data needs, so the mask takes in the parity bit:
    // 255 for 7 data bits.
    c.word = static_cast<std::uint16_t>(clampZahl(z) & ((2u << c.dataBits) - 1u));
    c.data = static_cast<std::uint8_t>(c.word & ((1u << c.dataBits) - 1u));
    c.parityBit = static_cast<std::uint8_t>(c.word >> c.dataBits);
    c.ones = onesOf(c.word);
    c.evenHolds = c.ones % 2 == 0;
    c.oddHolds = !c.evenHolds;
    return c;
}

HammingLayout LayHamming(std::uint8_t dataBits, bool overall) noexcept {
    HammingLayout l;
    l.dataBits = dataBits <= 4 ? 4 : dataBits <= 8 ? 8 : dataBits <= 11 ? 11 : 16;
    l.checkBits = l.dataBits == 4 ? 3 : l.dataBits == 16 ? 5 : 4;
    l.length = static_cast<std::uint8_t>(l.dataBits + l.checkBits);
    l.overall = overall;
    std::uint8_t data = 0;
    std::uint8_t check = 0;
    for (std::uint8_t p = 1; p <= l.length; ++p) {
        HammingPosition &at = l.positions[p - 1u];
        // Powers of two become check positions. Both counters rise with p, so 1 and 2 get checks 0
        // and 1, 3 gets data bit 0, and 4 gets check 2.
        at.check = std::has_single_bit(p);
        at.index = at.check ? check++ : data++;
    }
    return l;
}

HammingCode EncodeHamming(std::int32_t z, std::uint8_t dataBits, bool overall) noexcept {
    HammingCode c;
    c.layout = LayHamming(dataBits, overall);
    const HammingLayout &l = c.layout;
    c.data = clampZahl(z) & ((1u << l.dataBits) - 1u);
    std::uint32_t word = 0;
    for (std::uint8_t p = 1; p <= l.length; ++p) {
        const HammingPosition &at = l.positions[p - 1u];
        if (!at.check && ((c.data >> at.index) & 1u) != 0) {
            word |= 1u << (p - 1);
        }
    }
    c.count = l.checkBits;
    // The word holds only data bits here, so ones leaves out the check's own position. Data 1011
    // gives ones at positions 3, 5 and 7: check 1 counts three and becomes 1, checks 2 and 4 count
    // two each and become 0, and the word ends as 1010101.
    for (std::uint8_t i = 0; i < c.count; ++i) {
        HammingCheck &check = c.checks[i];
        check.position = static_cast<std::uint8_t>(1u << i);
        check.covers = coverage(i, l.length);
        check.ones = onesOf(word & check.covers);
        check.bit = check.ones & 1u;
    }
    for (std::uint8_t i = 0; i < c.count; ++i) {
        word |= std::uint32_t{c.checks[i].bit} << (c.checks[i].position - 1);
    }
    // Must follow the check bits, because the overall parity counts them too.
    if (l.overall) {
        c.overallBit = onesOf(word) & 1u;
        word |= std::uint32_t{c.overallBit} << l.length;
    }
    c.word = word;
    return c;
}

HammingReading ReadHamming(std::int32_t z, std::uint8_t dataBits, bool overall) noexcept {
    HammingReading r;
    r.layout = LayHamming(dataBits, overall);
    const HammingLayout &l = r.layout;
    r.received = clampZahl(z) & wordMask(l);
    r.count = l.checkBits;
    for (std::uint8_t i = 0; i < r.count; ++i) {
        HammingRecheck &check = r.checks[i];
        check.position = static_cast<std::uint8_t>(1u << i);
        check.covers = coverage(i, l.length);
        check.ones = onesOf(r.received & check.covers);
        check.fails = check.ones % 2 != 0;
        if (check.fails) {
            // Positions are distinct powers of two, so the sum spells the syndrome in binary. With
            // position 5 of 1010101 flipped, checks 1 and 4 fail and give 5.
            r.syndrome = static_cast<std::uint8_t>(r.syndrome + check.position);
        }
    }
    r.overallFails = l.overall && onesOf(r.received) % 2 != 0;

    if (r.syndrome == 0) {
        r.verdict = r.overallFails ? HammingVerdict::OverallBit : HammingVerdict::NoError;
        r.flipped = r.overallFails ? static_cast<std::uint8_t>(l.length + 1) : 0;
    } else if (l.overall && !r.overallFails) {
        r.verdict = HammingVerdict::Uncorrectable;
    } else if (r.syndrome > l.length) {
        // Possible only with 12 or 21 positions, where the sum can reach 15 or 31; with 7 or 15
        // positions every syndrome names a place in the word.
        r.verdict = HammingVerdict::NoPosition;
    } else {
        r.verdict = HammingVerdict::Corrected;
        r.flipped = r.syndrome;
    }
    // The test for 0 is needed: without it the shift count would be -1. Uncorrectable and
    // NoPosition leave flipped at 0, so their data comes from the word as received.
    r.corrected = r.flipped == 0 ? r.received : r.received ^ (1u << (r.flipped - 1));
    r.data = dataOf(l, r.corrected);
    return r;
}

GrayCode ToGray(std::int32_t z) noexcept {
    GrayCode g;
    g.binary = static_cast<std::int32_t>(clampZahl(z));
    g.shifted = g.binary >> 1;
    g.gray = g.binary ^ g.shifted;
    return g;
}

GrayBack FromGray(std::int32_t z) noexcept {
    GrayBack g;
    g.gray = static_cast<std::int32_t>(clampZahl(z));
    std::int32_t above = 0; // the binary bit above the one being worked out
    // Has to run downwards, since each step needs the binary bit just found. Gray 111 gives 1,
    // then 1 XOR 1 = 0, then 1 XOR 0 = 1: binary 101.
    for (int i = 23; i >= 0; --i) {
        const std::int32_t bit = ((g.gray >> i) & 1) ^ above;
        g.binary |= bit << i;
        above = bit;
    }
    g.above = g.binary >> 1;
    return g;
}

GrayStep GrayNeighbour(std::int32_t z) noexcept {
    GrayStep s;
    s.n = static_cast<std::int32_t>(clampZahl(z));
    s.next = s.n == MaxZahl ? 0 : s.n + 1;
    s.gray = ToGray(s.n).gray;
    s.nextGray = ToGray(s.next).gray;
    // The trailing zeros of n + 1 are as many as the trailing ones of n, which gives the index of
    // its lowest 0 bit: 11 (1011) goes to 12 (1100), so bit 2. MaxZahl is handled apart because
    // next is 0 there and the count would be 32.
    s.changedBit = static_cast<std::uint8_t>(
        s.n == MaxZahl ? 23 : std::countr_zero(static_cast<std::uint32_t>(s.next)));
    return s;
}

} // namespace engine
