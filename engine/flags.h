// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The flags an arithmetic unit sets for a written operation at a width W of 8, 16 or 24 bits,
// and both readings of its operands and result there: unsigned (0 .. 2^W − 1) and in two's
// complement (−2^(W−1) .. 2^(W−1) − 1).
//
// The flags follow the x86 processors:
//   C  addition: the carry out of the top column; subtraction: the borrow out of it (also by
//      the two's complement, where the borrow is 1 − the carry the W bits drop). AND, OR, XOR
//      and NOT clear it (NOT counts as XOR with all ones: x86's NOT sets no flag, the XOR that
//      computes the same does). A shift by k places: the last bit pushed out; by 0 places none
//      goes out, and C is 0 (x86 keeps the flags as they were); by W places, bit 0 or bit W − 1
//      (x86 leaves C undefined from W places on).
//   V  addition and subtraction: the carry into the top column XOR the carry out of it. Bit
//      operations clear it. A shift by one place: left, the result's top bit XOR C; right, A's
//      top bit. By other counts x86 leaves V undefined; here it is 0.
//   N  the result's top bit.   Z  whether all W bits of the result are 0.
//
// Arguments are brought into range as everywhere in the engine: A and B into 0 .. MaxZahl, of
// which the low W bits are taken, a shift's count into 0 .. W, a width to 8, 16 or 24. Every
// result is held inline: no call allocates.

#include "engine/signed_numbers.h"
#include "engine/written_columns.h"

#include <cstdint>

namespace engine {

// Why a flag is what it is.
enum class FlagRule : std::uint8_t {
    CarryOut,      // C: the carry out of the top column
    Borrow,        // C: the borrow out of the top column
    LastBitOut,    // C: the last bit a shift pushed out (0 when it pushed none)
    Cleared,       // C or V: a bit operation, or V of a shift by other than one place
    TopCarries,    // V: carry into the top column XOR carry out of it
    ShiftOneLeft,  // V: the result's top bit XOR C
    ShiftOneRight, // V: A's top bit
};

// Whether a reading of the result is the true result of the operation on the operands read
// that way.
enum class ReadingFit : std::uint8_t {
    Fits,
    Above,    // the true result is above the width's largest number
    Below,    // the true result is below the width's smallest (unsigned: below 0)
    SignLost, // signed right shift: a 0 shifted into a negative number's sign bit, so the
              // result is not A halved k times
};

struct WidthReading {
    std::int32_t a = 0;
    std::int32_t b = 0; // for a shift: the number of places
    std::int32_t result = 0;
    std::int64_t exact = 0; // the operation in whole numbers on a and b read this way
    ReadingFit fit = ReadingFit::Fits;
    bool overflows() const noexcept { return fit != ReadingFit::Fits; }
};

struct ArithmeticFlags {
    WrittenOp op = WrittenOp::Add;
    SignedWidth width = SignedWidth::Bits8;
    std::int32_t a = 0;      // A's W bits
    std::int32_t b = 0;      // B's W bits; for a shift the number of places 0 .. W
    std::int32_t result = 0; // the result's W bits
    // Addition and subtraction: bit i is the carry (borrow) into column i, bit W the one out of
    // the top column. By the two's complement they are the carries of the one pass
    // A + inverted B + 1 (bit 0 is that 1), as a processor adds; the written columns form the
    // complement first, and their carries differ where B ends in zeros (the one added carries
    // through them there). V read off those columns would differ only for B = 100…0, whose
    // complement is itself.
    std::uint32_t carries = 0;
    std::uint8_t topColumn = 7; // W − 1: the column where V is decided
    std::uint8_t carryIntoTop = 0;
    std::uint8_t carryOutOfTop = 0;
    bool c = false;
    bool v = false;
    bool n = false;
    bool z = false;
    FlagRule cRule = FlagRule::CarryOut;
    FlagRule vRule = FlagRule::TopCarries;
    WidthReading asUnsigned;
    WidthReading asSigned;
};

ArithmeticFlags FlagsOf(std::int32_t a, std::int32_t b, WrittenOp op, SignedWidth width) noexcept;

} // namespace engine
