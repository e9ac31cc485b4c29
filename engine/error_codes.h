// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Codes that guard or order bits: the parity bit, the Hamming code and the Gray code.
//
// - Parity: one bit more that makes the number of ones even (or odd); it finds one flipped bit.
// - Hamming: check bits at the positions 1, 2, 4, 8, 16, each making the ones of the positions
//   it covers even (those whose number has its bit: 2 covers 2, 3, 6, 7, 10, 11 ...). In a
//   received word the failing checks add up to the flipped position (the syndrome). With an
//   overall parity bit (SECDED) two flipped bits are told from one.
// - Gray: g = b XOR b>>1; neighbours differ in one bit. Back: from the top bit down, each bit of
//   b is the bit above it XOR the bit of g (the running XOR).
//
// Bits are numbered from 0 at the right, as in the binary row; a Hamming position p (from 1)
// is bit p - 1 of the word. Numbers are brought into 0 .. MaxZahl as everywhere in the engine.
// Every result is held inline: no call allocates.

#include "engine/zahl.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The parity bit of the low 7 or 8 bits (a dataBits of 7 or less counts as 7, above as 8).
// even is ones mod 2, the bit that makes the ones even; odd the other. A word is the data with
// its parity bit above them, at bit dataBits: 1000001 (A) is even 0'1000001, odd 1'1000001.
struct ParityBit {
    std::uint8_t dataBits = 7;
    std::uint8_t data = 0;
    std::uint8_t ones = 0;
    std::uint8_t even = 0;
    std::uint8_t odd = 1;
    std::uint16_t evenWord = 0;
    std::uint16_t oddWord = 0;
};
ParityBit ParityOf(std::int32_t z, std::uint8_t dataBits) noexcept;

// A received word: the low dataBits + 1 bits, the parity bit on top. ones counts the ones of the
// whole word: an even count holds for even parity, an odd one for odd parity.
struct ParityCheck {
    std::uint8_t dataBits = 7;
    std::uint16_t word = 0;
    std::uint8_t data = 0;
    std::uint8_t parityBit = 0;
    std::uint8_t ones = 0;
    bool evenHolds = true;
    bool oddHolds = false;
};
ParityCheck CheckParity(std::int32_t z, std::uint8_t dataBits) noexcept;

inline constexpr std::size_t MaxHammingChecks = 5;
inline constexpr std::size_t MaxHammingPositions = 21;

// The Hamming code over 4, 8, 11 or 16 data bits (a dataBits between counts as the next of them
// up, one above 16 as 16): 3, 4, 4 or 5 check bits, 7, 12, 15 or 21 positions. The data bits
// stand at the positions that are no power of two, in order: data bit 0 at position 3, bit 1 at
// 5, bit 2 at 6, bit 3 at 7, bit 4 at 9 ...
struct HammingPosition {
    bool check = false;
    std::uint8_t index = 0; // which check bit (0 at position 1, 1 at 2, 2 at 4 ...) or data bit
};
struct HammingCheck {
    std::uint8_t position = 0; // 1, 2, 4, 8 or 16
    std::uint32_t covers = 0;  // bit p - 1 for every position p it covers, its own included
    std::uint8_t ones = 0;     // the ones among the other positions it covers
    std::uint8_t bit = 0;      // ones mod 2: the ones of all it covers are then even
};
struct HammingLayout {
    std::uint8_t dataBits = 4;
    std::uint8_t checkBits = 3;
    std::uint8_t length = 7; // positions 1 .. length
    bool overall = false;    // SECDED: one bit more, at bit length (position length + 1)
    std::array<HammingPosition, MaxHammingPositions> positions{}; // positions[p - 1]
    // The bits of the word: length, one more with the overall parity bit.
    std::uint8_t wordBits() const noexcept { return static_cast<std::uint8_t>(length + overall); }
};
HammingLayout LayHamming(std::uint8_t dataBits, bool overall = false) noexcept;

// The code word of the low dataBits bits of z. overallBit makes the ones of the whole word
// even; it stands at bit length where layout.overall, and is 0 otherwise.
struct HammingCode {
    HammingLayout layout;
    std::uint32_t data = 0;
    std::uint8_t count = 0; // of checks: layout.checkBits
    std::array<HammingCheck, MaxHammingChecks> checks{};
    std::uint8_t overallBit = 0;
    std::uint32_t word = 0;
};
HammingCode EncodeHamming(std::int32_t z, std::uint8_t dataBits, bool overall = false) noexcept;

enum class HammingVerdict : std::uint8_t {
    NoError,       // every check holds (and the overall parity)
    Corrected,     // one flipped bit, at the syndrome's position, switched back
    OverallBit,    // SECDED: every check holds but the overall parity: that bit flipped
    Uncorrectable, // SECDED: checks fail and the overall parity holds: two bits flipped
    NoPosition,    // the syndrome names no position of the word: more than one bit flipped
};

// A received word: the low wordBits() bits of z, each check worked out again over the
// positions it covers (fails where their ones are odd). The syndrome is the sum of the failing
// checks' positions. Without the overall bit two flipped bits look like one: the syndrome
// then names a third position, which Corrected switches wrongly, or none (NoPosition).
// flipped is the position switched back (length + 1 for the overall bit), 0 for none; data
// is read from the corrected word, which is the received one where nothing was switched.
struct HammingRecheck {
    std::uint8_t position = 0;
    std::uint32_t covers = 0;
    std::uint8_t ones = 0; // among all positions it covers, its own included
    bool fails = false;
};
struct HammingReading {
    HammingLayout layout;
    std::uint32_t received = 0;
    std::uint8_t count = 0;
    std::array<HammingRecheck, MaxHammingChecks> checks{};
    std::uint8_t syndrome = 0;
    bool overallFails = false; // the ones of the whole word are odd (only with layout.overall)
    HammingVerdict verdict = HammingVerdict::NoError;
    std::uint8_t flipped = 0;
    std::uint32_t corrected = 0;
    std::uint32_t data = 0;
};
HammingReading ReadHamming(std::int32_t z, std::uint8_t dataBits, bool overall = false) noexcept;

// Binary to Gray: gray = binary XOR shifted, shifted = binary >> 1.
struct GrayCode {
    std::int32_t binary = 0;
    std::int32_t shifted = 0;
    std::int32_t gray = 0;
};
GrayCode ToGray(std::int32_t z) noexcept;

// Gray back to binary by the running XOR: from bit 23 down, bit i of binary is bit i of gray
// XOR bit i + 1 of binary, the bit above it. above holds those bits (binary >> 1), so that
// binary = gray XOR above.
struct GrayBack {
    std::int32_t gray = 0;
    std::int32_t above = 0;
    std::int32_t binary = 0;
};
GrayBack FromGray(std::int32_t z) noexcept;

// From n to n + 1 the Gray code changes in one bit: the lowest 0 bit of n (the trailing ones
// carry into it). The 24-bit code is a cycle: from MaxZahl the next is 0, and bit 23 changes.
struct GrayStep {
    std::int32_t n = 0;
    std::int32_t next = 1;
    std::int32_t gray = 0;
    std::int32_t nextGray = 1;
    std::uint8_t changedBit = 0;
};
GrayStep GrayNeighbour(std::int32_t z) noexcept;

} // namespace engine
