// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The number as a Unicode code point and its encodings, and the 24 bits read back as UTF-8:
//
// - What a number is as a code point: a character, a control character, a noncharacter, a
//   surrogate (half of a UTF-16 pair, no character) or above 10FFFF (no code point).
// - UTF-8: the code point's bits spread over 1 to 4 bytes, each byte a marker (0, 110, 1110,
//   11110 for the first, 10 for each further byte) and payload bits: U+20AC = 0010 000010
//   101100 → 1110'0010 10'000010 10'101100 = E2 82 AC.
// - UTF-16: one unit below 10000; above, the surrogate pair: minus 10000, the high and the low
//   10 bits plus D800 and DC00. UTF-32: the code point itself.
//
// The number is brought into 0 .. MaxZahl as everywhere in the engine. Every result is held
// inline: no call allocates.

#include "engine/zahl.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr std::int32_t MaxCodePoint = 0x10FFFF;

enum class CodePointKind : std::uint8_t {
    Character,     // any other scalar value, assigned or not (the engine holds no names)
    Control,       // C0 (0 .. 1F), DEL (7F), C1 (80 .. 9F): named, never drawn
    Noncharacter,  // FDD0 .. FDEF and the last two of every plane (xxFFFE, xxFFFF)
    HighSurrogate, // D800 .. DBFF: the first unit of a UTF-16 pair, no character
    LowSurrogate,  // DC00 .. DFFF: the second unit of a UTF-16 pair, no character
    AboveUnicode,  // above 10FFFF: no code point
};

// What a number is as a code point. A scalar value is one that UTF-8, UTF-16 and UTF-32
// encode: every code point but the surrogates. plane is value >> 16 (0 is the BMP; above 16
// for a number above 10FFFF). abbreviation is a control character's short name (NUL .. US,
// DEL, PAD .. APC as bit_readings.h names them), empty otherwise.
struct CodePoint {
    std::int32_t value = 0;
    CodePointKind kind = CodePointKind::Control;
    std::uint8_t plane = 0;
    bool scalar = true;
    std::string_view abbreviation;
};
CodePoint ReadCodePoint(std::int32_t z) noexcept;

// A byte's part in UTF-8, by its leading ones: the marker.
enum class Utf8Marker : std::uint8_t {
    Ascii,        // 0xxxxxxx: a character of one byte
    Lead2,        // 110xxxxx: the first of 2 bytes
    Lead3,        // 1110xxxx: the first of 3
    Lead4,        // 11110xxx: the first of 4
    Continuation, // 10xxxxxx: a further byte
    None,         // 11111xxx (F8 .. FF): no marker of UTF-8
};
// A byte split into its marker and its payload: byte = markerBits << payloadLength | payload.
// markerLength counts the marker's bits (1 for Ascii's 0, 2 for 10, 3 for 110 ...; 5 for None,
// whose payload is then its low 3 bits). firstBit is the lowest bit of the code point that the
// payload carries, where the byte stands in an encoding (the code point's bits firstBit ..
// firstBit + payloadLength - 1); 0 for a byte that carries none of a code point.
struct Utf8Byte {
    std::uint8_t value = 0;
    Utf8Marker marker = Utf8Marker::Ascii;
    std::uint8_t markerBits = 0;
    std::uint8_t markerLength = 1;
    std::uint8_t payload = 0;
    std::uint8_t payloadLength = 7;
    std::uint8_t firstBit = 0;
};
Utf8Byte SplitUtf8Byte(std::uint8_t byte) noexcept;

// A code point in UTF-8. bitCount is how many of its bits the form writes (7, 11, 16 or 21),
// leading zeros included; the bytes carry them from the high end. A surrogate or a number
// above 10FFFF has no UTF-8: count is 0 and kind says why.
struct Utf8Encoding {
    std::int32_t codePoint = 0;
    CodePointKind kind = CodePointKind::Control;
    std::uint8_t count = 0;
    std::uint8_t bitCount = 0;
    std::array<Utf8Byte, 4> bytes{};
    // The bytes as one number, the first byte highest: E2 82 AC is 0xE282AC.
    std::uint32_t value() const noexcept;
};
Utf8Encoding EncodeUtf8(std::int32_t z) noexcept;

// A code point in UTF-16. Below 10000 it is one unit, itself. Above, the surrogate method:
// offset = codePoint - 10000 (20 bits), high10 and low10 its high and low 10 bits, units
// D800 + high10 and DC00 + low10. A surrogate or a number above 10FFFF has no UTF-16: count 0.
struct Utf16Encoding {
    std::int32_t codePoint = 0;
    CodePointKind kind = CodePointKind::Control;
    std::uint8_t count = 0;
    std::array<std::uint16_t, 2> units{};
    std::int32_t offset = 0; // these three only where count is 2
    std::uint16_t high10 = 0;
    std::uint16_t low10 = 0;
};
Utf16Encoding EncodeUtf16(std::int32_t z) noexcept;

// A code point in UTF-32: one unit, the code point itself, and its four bytes from the high
// one (big-endian, as UTF-32BE writes them). A surrogate or a number above 10FFFF: count 0.
struct Utf32Encoding {
    std::int32_t codePoint = 0;
    CodePointKind kind = CodePointKind::Control;
    std::uint8_t count = 0;
    std::uint32_t unit = 0;
    std::array<std::uint8_t, 4> bytes{};
};
Utf32Encoding EncodeUtf32(std::int32_t z) noexcept;

// Why bytes are no UTF-8 character.
enum class Utf8Error : std::uint8_t {
    None,
    UnexpectedContinuation, // 10xxxxxx where a character begins
    MissingContinuation,    // a first byte not followed by as many 10xxxxxx as its marker asks
    Overlong,        // E0 80..9F, F0 80..8F: a code point written in more bytes than it needs
    Surrogate,       // ED A0..BF: D800 .. DFFF, which UTF-8 never writes
    AboveUnicode,    // F4 90..BF: above 10FFFF
    InvalidLeadByte, // C0, C1 (which could only begin overlong forms) and F5 .. FF
};

// One character of a reading, or one piece that is none. It covers `length` bytes from
// `first`. expected is how many bytes its first byte's marker asks for (1 .. 4; 0 for a
// continuation byte or an invalid lead byte, which cover one byte). A valid piece has error
// None and its code point in codePoint. An invalid piece with a lead byte covers it and the
// continuation bytes that follow it, up to the number asked for: its error is seen from its
// first two bytes (Overlong, Surrogate, AboveUnicode) before a missing continuation byte;
// where it is complete, codePoint is what its payload bits give (E0 80 80 gives 0), else 0.
struct Utf8Piece {
    std::uint8_t first = 0;
    std::uint8_t length = 0;
    std::uint8_t expected = 0;
    Utf8Error error = Utf8Error::None;
    bool complete = false;
    std::int32_t codePoint = 0;
};

// The 24 bits read as UTF-8 bytes, split into pieces from the first byte on; after an invalid
// piece the reading goes on with the next byte. Each byte is split as SplitUtf8Byte does, with
// its firstBit where it stands in a piece with a lead byte.
struct Utf8Reading {
    std::uint8_t byteCount = 0;
    std::array<Utf8Byte, 3> bytes{};
    std::uint8_t count = 0;
    std::array<Utf8Piece, 3> pieces{};
    bool valid() const noexcept; // every piece a character
};

// How the number is taken as bytes: byteCount 1, 2 or 3 takes that many low bytes, the first
// byte highest, leading zero bytes included (which are then NUL characters). byteCount 0 (and
// any other) drops leading zero bytes, as a number is written: 0xE282AC is E2 82 AC, 0x41 is
// the one byte 41, 0 the one byte 00. So 0x0041 and 0x000041, the same number, read as "A";
// asked for 3 bytes, the number 0x41 reads as 00 00 41, NUL NUL "A".
Utf8Reading ReadUtf8(std::int32_t z, std::uint8_t byteCount = 0) noexcept;

} // namespace engine
