// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/flags.h"

#include <algorithm>

namespace engine {
namespace {

int bitOf(std::int64_t z, int i) noexcept { return static_cast<int>((z >> i) & 1); }

ReadingFit fitOf(std::int64_t exact, std::int64_t lowest, std::int64_t highest) noexcept {
    if (exact > highest) {
        return ReadingFit::Above;
    }
    return exact < lowest ? ReadingFit::Below : ReadingFit::Fits;
}

// The columns of a W-bit addition of a and b with carry in `first`, as the mask of carries.
std::uint32_t addCarries(std::int32_t a, std::int32_t b, int first, int bits) noexcept {
    // Bit i + 1 records the carry out of column i, so bit W is the one leaving the top column. At
    // 8 bits 0x7F + 0x01 gives 0xFE: a carry into column 7, none out of it.
    std::uint32_t carries = static_cast<std::uint32_t>(first);
    int carry = first;
    for (int i = 0; i < bits; ++i) {
        carry = (bitOf(a, i) + bitOf(b, i) + carry) >> 1;
        carries |= static_cast<std::uint32_t>(carry) << (i + 1);
    }
    return carries;
}

std::uint32_t borrows(std::int32_t a, std::int32_t b, int bits) noexcept {
    std::uint32_t carries = 0;
    int borrow = 0;
    for (int i = 0; i < bits; ++i) {
        // Column i borrows from column i + 1 when A's bit cannot cover B's bit and the borrow
        // already owed. At 8 bits 0 − 1 borrows in each column and gives 0x1FE.
        borrow = bitOf(a, i) - bitOf(b, i) - borrow < 0 ? 1 : 0;
        carries |= static_cast<std::uint32_t>(borrow) << (i + 1);
    }
    return carries;
}

} // namespace

ArithmeticFlags FlagsOf(std::int32_t a, std::int32_t b, WrittenOp op, SignedWidth width) noexcept {
    ArithmeticFlags f;
    f.op = op;
    f.width = NormalWidth(width);
    const int bits = BitCount(f.width);
    const auto mask = static_cast<std::int32_t>((1u << bits) - 1u);
    const bool shift = op == WrittenOp::ShiftLeft || op == WrittenOp::ShiftRight;
    f.a = std::clamp(a, 0, MaxZahl) & mask;
    // The count's limit W also keeps the 64-bit shifts below in range: a 24-bit number moved 24
    // places needs 48 bits.
    f.b = shift ? std::clamp(b, 0, bits) : HasSecondRow(op) ? std::clamp(b, 0, MaxZahl) & mask : 0;
    f.topColumn = static_cast<std::uint8_t>(bits - 1);

    const std::int64_t ua = f.a;
    const std::int64_t ub = f.b;
    const std::int64_t sa = SignedValue(f.a, f.width);
    const std::int64_t sb = shift ? ub : SignedValue(f.b, f.width);
    std::int64_t unsignedExact = 0;
    std::int64_t signedExact = 0;

    switch (op) {
    case WrittenOp::Add:
    case WrittenOp::Subtract:
    case WrittenOp::ComplementSubtract: {
        const bool add = op == WrittenOp::Add;
        f.carries = add                         ? addCarries(f.a, f.b, 0, bits)
                    : op == WrittenOp::Subtract ? borrows(f.a, f.b, bits)
                                                : addCarries(f.a, ~f.b & mask, 1, bits);
        // The mask wraps a negative difference modulo 2^W: 3 − 5 = −2 becomes 0xFE at 8 bits.
        f.result = static_cast<std::int32_t>((add ? ua + ub : ua - ub) & mask);
        f.carryIntoTop = static_cast<std::uint8_t>((f.carries >> (bits - 1)) & 1u);
        f.carryOutOfTop = static_cast<std::uint8_t>((f.carries >> bits) & 1u);
        // By the complement 3 − 5 is 0x03 + 0xFA + 1 = 0xFE with no carry out, so C is 1; 5 − 3
        // carries out and C is 0. Inverting the carry makes both ways of subtracting report the
        // same C.
        f.c = op == WrittenOp::ComplementSubtract ? f.carryOutOfTop == 0 : f.carryOutOfTop != 0;
        f.cRule = add ? FlagRule::CarryOut : FlagRule::Borrow;
        f.v = f.carryIntoTop != f.carryOutOfTop;
        f.vRule = FlagRule::TopCarries;
        unsignedExact = add ? ua + ub : ua - ub;
        signedExact = add ? sa + sb : sa - sb;
        break;
    }
    case WrittenOp::And:
    case WrittenOp::Or:
    case WrittenOp::Xor:
    case WrittenOp::Not:
        f.result = op == WrittenOp::And   ? (f.a & f.b)
                   : op == WrittenOp::Or  ? (f.a | f.b)
                   : op == WrittenOp::Xor ? (f.a ^ f.b)
                                          : (~f.a & mask);
        f.cRule = f.vRule = FlagRule::Cleared;
        // The exact value is the result itself in both readings, so a bit operation comes out as
        // Fits.
        unsignedExact = f.result;
        signedExact = SignedValue(f.result, f.width);
        break;
    case WrittenOp::ShiftLeft:
    case WrittenOp::ShiftRight: {
        const int k = f.b;
        const bool left = op == WrittenOp::ShiftLeft;
        f.result = static_cast<std::int32_t>((left ? ua << k : ua >> k) & mask);
        // Testing k first keeps a right shift by 0 from asking for bit −1.
        f.c = k > 0 && bitOf(f.a, left ? bits - k : k - 1) != 0;
        f.cRule = FlagRule::LastBitOut;
        if (k == 1) {
            // Shifted left, 0x40 becomes 0x80 with C = 0: the top bit and C differ because the
            // sign changed, and signed 64 · 2 = 128 is past 127.
            f.v = left ? (bitOf(f.result, bits - 1) != 0) != f.c : bitOf(f.a, bits - 1) != 0;
            f.vRule = left ? FlagRule::ShiftOneLeft : FlagRule::ShiftOneRight;
        } else {
            f.vRule = FlagRule::Cleared;
        }
        unsignedExact = left ? ua << k : ua >> k;
        // A signed number halved k times, rounded down, as an arithmetic shift gives it.
        signedExact = left ? sa * (std::int64_t{1} << k) : sa >> k;
        break;
    }
    }
    f.n = bitOf(f.result, bits - 1) != 0;
    f.z = f.result == 0;

    f.asUnsigned = {f.a, f.b, f.result, unsignedExact, fitOf(unsignedExact, 0, mask)};
    f.asSigned = {static_cast<std::int32_t>(sa), static_cast<std::int32_t>(sb),
                  SignedValue(f.result, f.width), signedExact,
                  fitOf(signedExact, MinSigned(f.width), MaxSigned(f.width))};
    // fitOf alone would say Fits, since halving keeps the exact value in range: at 8 bits 0x80 >>
    // 1 is exactly −64, but the pattern 0x40 reads as 64. The fit is therefore replaced after the
    // readings are built.
    if (op == WrittenOp::ShiftRight && sa < 0 && f.b > 0) {
        f.asSigned.fit = ReadingFit::SignLost;
    }
    return f;
}

} // namespace engine
