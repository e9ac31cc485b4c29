// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/unicode_codes.h"

#include "engine/bit_readings.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Takes a number as a Unicode code point and encodes it in UTF-8, UTF-16 and UTF-32, or takes its
// bits as bytes and reads them as UTF-8. Each entry point that takes such a number clamps it first
// to 0 .. MaxZahl. The encoders then classify it with kindOf and return early for a value that is
// no scalar, before any count or unit is set. Encoding and reading UTF-8 share SplitUtf8Byte,
// which parts a byte into marker and payload; where the payload belongs in the code point is
// filled in by the caller. No state is kept between calls.
std::int32_t clampZahl(std::int32_t z) noexcept { return std::clamp(z, 0, MaxZahl); }

CodePointKind kindOf(std::int32_t value) noexcept {
    if (value > MaxCodePoint) {
        return CodePointKind::AboveUnicode;
    }
    if (value >= 0xD800 && value <= 0xDBFF) {
        return CodePointKind::HighSurrogate;
    }
    if (value >= 0xDC00 && value <= 0xDFFF) {
        return CodePointKind::LowSurrogate;
    }
    if (value < 0x20 || (value >= 0x7F && value <= 0x9F)) {
        return CodePointKind::Control;
    }
    // The mask drops the lowest bit and the plane, so the second test finds the last two values of
    // every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
    if ((value >= 0xFDD0 && value <= 0xFDEF) || (value & 0xFFFE) == 0xFFFE) {
        return CodePointKind::Noncharacter;
    }
    return CodePointKind::Character;
}

bool isScalar(CodePointKind kind) noexcept {
    // Controls and noncharacters are scalar values too and are encoded like any character.
    return kind != CodePointKind::HighSurrogate && kind != CodePointKind::LowSurrogate &&
           kind != CodePointKind::AboveUnicode;
}

// The number of bytes of UTF-8 a scalar value takes.
std::uint8_t utf8Length(std::int32_t value) noexcept {
    // The limits are the payloads of 7, 11 and 16 bits, so the shortest form is chosen: 0x7F takes
    // one byte, 0x80 two. The value must be a scalar, as the last case is not checked.
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

} // namespace

CodePoint ReadCodePoint(std::int32_t z) noexcept {
    CodePoint c;
    c.value = clampZahl(z);
    c.kind = kindOf(c.value);
    c.plane = static_cast<std::uint8_t>(c.value >> 16);
    c.scalar = isScalar(c.kind);
    if (c.kind == CodePointKind::Control) {
        // A control is at most 0x9F, so the cast to a byte loses nothing.
        c.abbreviation = ReadCharacter(static_cast<std::uint8_t>(c.value)).abbreviation;
    }
    return c;
}

Utf8Byte SplitUtf8Byte(std::uint8_t byte) noexcept {
    Utf8Byte b;
    b.value = byte;
    // The count of leading ones names the role of the byte: none is ASCII, one a continuation, two
    // to four the lead of a form with that many bytes. Five or more fit no form.
    const int ones = std::countl_one(byte);
    switch (ones) {
    case 0:
        b.marker = Utf8Marker::Ascii;
        break;
    case 1:
        b.marker = Utf8Marker::Continuation;
        break;
    case 2:
        b.marker = Utf8Marker::Lead2;
        break;
    case 3:
        b.marker = Utf8Marker::Lead3;
        break;
    case 4:
        b.marker = Utf8Marker::Lead4;
        break;
    default:
        b.marker = Utf8Marker::None;
        break;
    }
    // A marker is its ones and a zero; None's is five ones, the rest counts as its payload.
    b.markerLength = static_cast<std::uint8_t>(ones >= 5 ? 5 : ones + 1);
    // Marker and payload always add up to 8 bits. 0xE2 is 1110 0010: three ones give a marker of 4
    // bits with the value 0xE and a payload of 4 bits with the value 2. For 0xFF the marker is 5
    // bits and the payload the remaining 3.
    b.payloadLength = static_cast<std::uint8_t>(8 - b.markerLength);
    b.markerBits = static_cast<std::uint8_t>(byte >> b.payloadLength);
    b.payload = static_cast<std::uint8_t>(byte & ((1u << b.payloadLength) - 1u));
    return b;
}

std::uint32_t Utf8Encoding::value() const noexcept {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The first byte ends up highest, so E2 82 AC gives 0xE282AC. Four bytes just fill the 32
        // bits, and an encoding without bytes gives 0.
        v = v << 8 | bytes[i].value;
    }
    return v;
}

Utf8Encoding EncodeUtf8(std::int32_t z) noexcept {
    Utf8Encoding e;
    e.codePoint = clampZahl(z);
    e.kind = kindOf(e.codePoint);
    if (!isScalar(e.kind)) {
        return e;
    }
    const auto cp = static_cast<std::uint32_t>(e.codePoint);
    e.count = utf8Length(e.codePoint);
    // Both tables are indexed by the number of bytes; entry 0 only fills the place.
    constexpr std::array<std::uint8_t, 5> bitCounts{0, 7, 11, 16, 21};
    constexpr std::array<std::uint8_t, 5> leadMarkers{0, 0x00, 0xC0, 0xE0, 0xF0};
    e.bitCount = bitCounts[e.count];
    for (std::size_t k = 0; k < e.count; ++k) {
        // Each later byte carries 6 bits, the last one the lowest. For 0x20AC the shifts are 12, 6
        // and 0, which gives E2, 82 and AC. The lead needs no mask, because the length was chosen
        // so that what is left after the shift fits its payload.
        const auto shift = static_cast<std::uint8_t>(6 * (e.count - 1 - k));
        const std::uint32_t byte =
            k == 0 ? leadMarkers[e.count] | cp >> shift : 0x80u | ((cp >> shift) & 0x3Fu);
        e.bytes[k] = SplitUtf8Byte(static_cast<std::uint8_t>(byte));
        // Must follow the assignment above, which replaces the whole entry.
        e.bytes[k].firstBit = shift;
    }
    return e;
}

Utf16Encoding EncodeUtf16(std::int32_t z) noexcept {
    Utf16Encoding e;
    e.codePoint = clampZahl(z);
    e.kind = kindOf(e.codePoint);
    if (!isScalar(e.kind)) {
        return e;
    }
    if (e.codePoint < 0x10000) {
        e.count = 1;
        e.units[0] = static_cast<std::uint16_t>(e.codePoint);
        return e;
    }
    e.count = 2;
    // Taking off 0x10000 leaves at most 20 bits, which split into two halves of 10. For 0x1F600
    // the offset is 0xF600, the halves are 0x3D and 0x200, and the units D83D and DE00.
    e.offset = e.codePoint - 0x10000;
    e.high10 = static_cast<std::uint16_t>(e.offset >> 10);
    e.low10 = static_cast<std::uint16_t>(e.offset & 0x3FF);
    e.units[0] = static_cast<std::uint16_t>(0xD800 + e.high10);
    e.units[1] = static_cast<std::uint16_t>(0xDC00 + e.low10);
    return e;
}

Utf32Encoding EncodeUtf32(std::int32_t z) noexcept {
    Utf32Encoding e;
    e.codePoint = clampZahl(z);
    e.kind = kindOf(e.codePoint);
    if (!isScalar(e.kind)) {
        return e;
    }
    e.count = 1;
    e.unit = static_cast<std::uint32_t>(e.codePoint);
    for (std::size_t i = 0; i < 4; ++i) {
        // The highest byte comes first: 0x1F600 is stored as 00 01 F6 00.
        e.bytes[i] = static_cast<std::uint8_t>(e.unit >> (8 * (3 - i)));
    }
    return e;
}

bool Utf8Reading::valid() const noexcept {
    // One faulty piece makes the whole reading invalid, even if the others are complete.
    return std::all_of(pieces.begin(), pieces.begin() + count,
                       [](const Utf8Piece &p) { return p.error == Utf8Error::None; });
}

Utf8Reading ReadUtf8(std::int32_t z, std::uint8_t byteCount) noexcept {
    Utf8Reading r;
    const std::int32_t bits = clampZahl(z);
    // A byte count from 1 to 3 is kept even if the number is smaller, so leading zero bytes are
    // read too: 0x41 in two bytes is 00 41, two pieces. A count too small for the number cuts off
    // its upper bytes. Any other count is replaced by the fewest bytes that hold the number.
    r.byteCount = byteCount >= 1 && byteCount <= 3 ? byteCount
                  : bits > 0xFFFF                  ? 3
                  : bits > 0xFF                    ? 2
                                                   : 1;
    for (std::size_t i = 0; i < r.byteCount; ++i) {
        r.bytes[i] = SplitUtf8Byte(static_cast<std::uint8_t>(bits >> (8 * (r.byteCount - 1 - i))));
    }

    // Every pass takes at least one byte, so there are never more pieces than bytes.
    for (std::uint8_t i = 0; i < r.byteCount;) {
        Utf8Piece &piece = r.pieces[r.count++];
        piece.first = i;
        const std::uint8_t lead = r.bytes[i].value;
        const Utf8Marker marker = r.bytes[i].marker;
        piece.expected = marker == Utf8Marker::Ascii   ? 1
                         : marker == Utf8Marker::Lead2 ? 2
                         : marker == Utf8Marker::Lead3 ? 3
                         : marker == Utf8Marker::Lead4 ? 4
                                                       : 0;
        if (marker == Utf8Marker::Continuation) {
            // C0 and C1 could only begin overlong forms of values below 0x80, and leads above F4
            // only values above 0x10FFFF, so the next branch turns them down by the lead alone.
            // Both errors leave expected at 0, and the byte becomes a piece of its own.
            piece.error = Utf8Error::UnexpectedContinuation;
        } else if (piece.expected == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4) {
            piece.error = Utf8Error::InvalidLeadByte;
            piece.expected = 0;
        }
        if (piece.expected == 0) {
            piece.length = 1;
            ++i;
            continue;
        }

        piece.length = 1;
        // Stops at the first byte that is no continuation, and that byte begins the next piece: E2
        // 82 41 gives an incomplete piece of two bytes and then the letter A. With at most three
        // bytes to read, a form of four stays incomplete.
        while (piece.length < piece.expected && i + piece.length < r.byteCount &&
               r.bytes[i + piece.length].marker == Utf8Marker::Continuation) {
            ++piece.length;
        }
        piece.complete = piece.length == piece.expected;
        // The second byte tells a form that can never be valid, however it goes on.
        if (piece.length >= 2) {
            // The limits follow from the bits that the second byte adds: E0 80 stays below 0x800,
            // ED A0 starts at 0xD800 and F4 90 at 0x110000.
            const std::uint8_t second = r.bytes[i + 1u].value;
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90)) {
                piece.error = Utf8Error::Overlong;
            } else if (lead == 0xED && second >= 0xA0) {
                piece.error = Utf8Error::Surrogate;
            } else if (lead == 0xF4 && second >= 0x90) {
                piece.error = Utf8Error::AboveUnicode;
            }
        }
        // An error of the form found above takes precedence over missing bytes.
        if (piece.error == Utf8Error::None && !piece.complete) {
            piece.error = Utf8Error::MissingContinuation;
        }
        std::int32_t value = 0;
        for (std::uint8_t k = 0; k < piece.length; ++k) {
            Utf8Byte &byte = r.bytes[i + k];
            // Counted from the expected length, not the one found, so the bits of a cut-off form
            // keep their true places: E2 82 alone gets 12 and 6.
            byte.firstBit = static_cast<std::uint8_t>(6 * (piece.expected - 1 - k));
            value = value << byte.payloadLength | byte.payload;
        }
        // A complete piece keeps its value even with an error: ED A0 80 gives 0xD800 and is marked
        // as a surrogate. An incomplete one gives 0, since its bits are not yet in place.
        piece.codePoint = piece.complete ? value : 0;
        i = static_cast<std::uint8_t>(i + piece.length);
    }
    return r;
}

} // namespace engine
