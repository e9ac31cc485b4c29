// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sign_codes.h"

#include <algorithm>

namespace engine {
namespace {

// Reads and writes signed numbers in sign-magnitude, ones' complement and two's complement
// patterns, and adds in ones' complement. ReadCode turns a pattern into sign, magnitude and value,
// and EncodeCode goes the other way, keeping its intermediate steps. AddOnesComplement reads both
// operands with ReadCode, adds them column by column, adds the last carry back in through addBit,
// and reads the result again to set the flags. Patterns are cut to the width with maskOf.
std::int32_t maskOf(int bits) noexcept { return static_cast<std::int32_t>((1u << bits) - 1u); }

// The pattern plus `one` (0 or 1) in column 0, with the carries as written.
AddOne addBit(std::int32_t pattern, int one, int bits) noexcept {
    AddOne add;
    add.addend = add.sum = pattern;
    if (one == 0) {
        return add;
    }
    // The carry runs through the trailing ones: 0111 plus 1 carries into columns 1, 2 and 3. An
    // all-ones pattern also sets the carry bit just past the width, while the mask brings its sum
    // to 0.
    for (int i = 0; i < bits && ((pattern >> i) & 1) != 0; ++i) {
        add.carries |= 1u << (i + 1);
    }
    add.sum = (pattern + 1) & maskOf(bits);
    return add;
}

} // namespace

// In 8 bits the first two codes span −127 .. 127 and have a second zero pattern, the last member:
// 1000'0000 or 1111'1111. Two's complement reaches −128 instead, and its −1 says there is none.
CodeRange RangeOf(SignCode code, SignedWidth width) noexcept {
    const int bits = BitCount(width);
    const std::int32_t top = std::int32_t{1} << (bits - 1);
    switch (code) {
    case SignCode::SignMagnitude:
        return {-(top - 1), top - 1, 0, top};
    case SignCode::OnesComplement:
        return {-(top - 1), top - 1, 0, maskOf(bits)};
    case SignCode::TwosComplement:
        break;
    }
    return {-top, top - 1, 0, -1};
}

CodeReading ReadCode(std::int32_t z, SignCode code, SignedWidth width) noexcept {
    CodeReading r;
    r.code = code;
    r.width = NormalWidth(width);
    const int bits = BitCount(r.width);
    const std::int32_t top = std::int32_t{1} << (bits - 1);
    r.pattern = std::clamp(z, 0, MaxZahl) & maskOf(bits);
    r.negative = (r.pattern & top) != 0;
    if (!r.negative) {
        r.magnitude = r.value = r.pattern;
        return r;
    }
    switch (code) {
    case SignCode::SignMagnitude:
        r.magnitude = r.pattern & (top - 1);
        break;
    case SignCode::OnesComplement:
        r.magnitude = ~r.pattern & maskOf(bits);
        break;
    case SignCode::TwosComplement:
        r.magnitude = -SignedValue(r.pattern, r.width);
        break;
    }
    // A second zero pattern gives value 0 here while negative stays true.
    r.value = -r.magnitude;
    return r;
}

CodeSteps EncodeCode(std::int32_t magnitude, bool negative, SignCode code,
                     SignedWidth width) noexcept {
    CodeSteps s;
    s.code = code;
    s.width = NormalWidth(width);
    s.negative = negative;
    const int bits = BitCount(s.width);
    const std::int32_t top = std::int32_t{1} << (bits - 1);
    // Only a negative two's complement number may have magnitude top: 128 in 8 bits is the pattern
    // 1000'0000.
    const bool wider = negative && code == SignCode::TwosComplement;
    s.magnitude = std::clamp(magnitude, 0, wider ? top : top - 1);
    s.pattern = s.magnitude;
    if (!negative) {
        return s;
    }
    switch (code) {
    case SignCode::SignMagnitude:
        s.signBit = top;
        s.pattern = top | s.magnitude;
        break;
    case SignCode::OnesComplement:
        s.inverted = s.pattern = ~s.magnitude & maskOf(bits);
        break;
    case SignCode::TwosComplement:
        s.inverted = ~s.magnitude & maskOf(bits);
        s.plusOne = addBit(s.inverted, 1, bits);
        s.pattern = s.plusOne.sum;
        break;
    }
    return s;
}

OnesComplementSum AddOnesComplement(std::int32_t a, std::int32_t b, SignedWidth width) noexcept {
    OnesComplementSum s;
    s.width = NormalWidth(width);
    const int bits = BitCount(s.width);
    s.count = static_cast<std::uint8_t>(bits);
    s.readA = ReadCode(a, SignCode::OnesComplement, s.width);
    s.readB = ReadCode(b, SignCode::OnesComplement, s.width);
    std::uint8_t carry = 0;
    std::int32_t low = 0;
    for (int i = 0; i < bits; ++i) {
        WrittenColumn &c = s.columns[static_cast<std::size_t>(i)];
        c.a = static_cast<std::uint8_t>((s.readA.pattern >> i) & 1);
        c.b = static_cast<std::uint8_t>((s.readB.pattern >> i) & 1);
        c.hasA = c.hasB = true;
        c.carryIn = carry;
        const int sum = c.a + c.b + carry;
        c.digit = static_cast<std::uint8_t>(sum & 1);
        c.carryOut = carry = static_cast<std::uint8_t>(sum >> 1);
        low |= std::int32_t{c.digit} << i;
    }
    s.endAroundCarry = carry;
    // This second addition cannot carry out again: when the columns carry, low is at most
    // 1111'1110 in 8 bits. 5 + (−3) is 0000'0101 + 1111'1100, which leaves 1 with a carry, so the
    // result is 2.
    s.endAround = addBit(low, carry, bits);
    s.result = s.endAround.sum;
    s.readResult = ReadCode(s.result, SignCode::OnesComplement, s.width);
    s.exact = s.readA.value + s.readB.value;
    const CodeRange range = RangeOf(SignCode::OnesComplement, s.width);
    s.overflow = s.exact < range.lowest || s.exact > range.highest;
    s.c = s.endAroundCarry != 0;
    s.v = s.readA.negative == s.readB.negative && s.readResult.negative != s.readA.negative;
    s.n = s.readResult.negative;
    // Testing the magnitude counts both zero patterns: 5 + (−5) gives 1111'1111, so n and z are
    // both true.
    s.z = s.readResult.magnitude == 0;
    return s;
}

} // namespace engine
