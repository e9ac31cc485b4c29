// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Code points and their encodings: tables of the edges and the worked cases, then every number
// of the 24 bits as a code point and as UTF-8 bytes against ICU's conversions, which share no
// code with the engine (the engine itself does not link ICU).

#include "engine/unicode_codes.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

using K = CodePointKind;
using E = Utf8Error;

// Capital digits and no leading zeros, as messages write a code point: 0x41 gives "41". Eight
// digits are the longest result, so twelve characters hold it with its terminator. Callers cast
// signed numbers first, so -1 would print as FFFFFFFF.
std::string hex(std::uint32_t v) {
    char text[12];
    std::snprintf(text, sizeof text, "%X", v);
    return text;
}

// ReadCodePoint is asked on both sides of each place where the kind changes, so a bound off by one
// shows as a wrong kind. The abbreviation is expected for control characters alone and is an empty
// string for the other kinds.
TEST(UnicodeCodes, WhatANumberIsAsACodePoint) {
    struct Case {
        std::int32_t z;
        K kind;
        std::string_view abbreviation;
    };
    // The last two code points of a plane are noncharacters, hence 0xFFFE and 0x1FFFE. 0x11FFFE
    // ends in the same digits, yet being above 10FFFF comes first and decides its kind. The row
    // for -1 expects what 0 gives: a negative number is read as 0.
    const Case cases[] = {
        {0, K::Control, "NUL"},          {0x1F, K::Control, "US"},
        {0x20, K::Character, ""},        {0x7E, K::Character, ""},
        {0x7F, K::Control, "DEL"},       {0x80, K::Control, "PAD"},
        {0x85, K::Control, "NEL"},       {0x9F, K::Control, "APC"},
        {0xA0, K::Character, ""},        {0xD7FF, K::Character, ""},
        {0xD800, K::HighSurrogate, ""},  {0xDBFF, K::HighSurrogate, ""},
        {0xDC00, K::LowSurrogate, ""},   {0xDFFF, K::LowSurrogate, ""},
        {0xE000, K::Character, ""},      {0xFDCF, K::Character, ""},
        {0xFDD0, K::Noncharacter, ""},   {0xFDEF, K::Noncharacter, ""},
        {0xFDF0, K::Character, ""},      {0xFFFD, K::Character, ""},
        {0xFFFE, K::Noncharacter, ""},   {0xFFFF, K::Noncharacter, ""},
        {0x10000, K::Character, ""},     {0x1FFFE, K::Noncharacter, ""},
        {0x10FFFD, K::Character, ""},    {0x10FFFF, K::Noncharacter, ""},
        {0x110000, K::AboveUnicode, ""}, {0x11FFFE, K::AboveUnicode, ""},
        {MaxZahl, K::AboveUnicode, ""},  {-1, K::Control, "NUL"},
    };
    for (const Case &c : cases) {
        const CodePoint cp = ReadCodePoint(c.z);
        EXPECT_EQ(cp.kind, c.kind) << hex(static_cast<std::uint32_t>(c.z));
        EXPECT_EQ(cp.abbreviation, c.abbreviation) << hex(static_cast<std::uint32_t>(c.z));
        // The expected flag is worked out from the kind and needs no column: only surrogates and
        // numbers above 10FFFF are not scalar values. Control characters and noncharacters are,
        // which is why they can be encoded further down.
        EXPECT_EQ(cp.scalar, c.kind != K::HighSurrogate && c.kind != K::LowSurrogate &&
                                 c.kind != K::AboveUnicode);
    }
    // The plane is what stands above the low 16 bits: 0x1F600 >> 16 is 1, 0x10FFFF >> 16 is 16. It
    // is not held at 16, the last plane of Unicode, so 0x110000 reports 17.
    EXPECT_EQ(ReadCodePoint(0xFFFF).plane, 0);
    EXPECT_EQ(ReadCodePoint(0x1F600).plane, 1);
    EXPECT_EQ(ReadCodePoint(0x10FFFF).plane, 16);
    EXPECT_EQ(ReadCodePoint(0x110000).plane, 17);
    // One more than the 24 bits hold is brought down to the largest number instead of losing its
    // top bit, which would have left 0.
    EXPECT_EQ(ReadCodePoint(0x100'0000).value, MaxZahl);
}

// A byte split into marker and payload: {byte, marker, marker bits, their count, payload}.
TEST(UnicodeCodes, ByteSplitIntoMarkerAndPayload) {
    struct Case {
        std::uint8_t byte;
        Utf8Marker marker;
        // The marker bits are kept as a number at the right-hand end, so their count has to go
        // with them: the marker of an ASCII byte is the number 0 and only its length 1 says that
        // one bit is meant.
        std::uint8_t markerBits, markerLength, payload;
    };
    // The split goes by the leading bits alone and does not ask whether the byte may stand in
    // UTF-8. 0xF7 therefore counts as the lead of a four-byte form here, while ReadUtf8 refuses
    // such leads from 0xF5 on. Five ones fit no marker, yet 0xF8 and 0xFF are still divided into
    // five bits and three.
    const Case cases[] = {
        {0x00, Utf8Marker::Ascii, 0b0, 1, 0x00},
        {0x41, Utf8Marker::Ascii, 0b0, 1, 0x41},
        {0x7F, Utf8Marker::Ascii, 0b0, 1, 0x7F},
        {0x80, Utf8Marker::Continuation, 0b10, 2, 0x00},
        {0xAC, Utf8Marker::Continuation, 0b10, 2, 0b101100},
        {0xBF, Utf8Marker::Continuation, 0b10, 2, 0x3F},
        {0xC3, Utf8Marker::Lead2, 0b110, 3, 0b00011},
        {0xDF, Utf8Marker::Lead2, 0b110, 3, 0x1F},
        {0xE2, Utf8Marker::Lead3, 0b1110, 4, 0b0010},
        {0xF0, Utf8Marker::Lead4, 0b11110, 5, 0},
        {0xF7, Utf8Marker::Lead4, 0b11110, 5, 0b111},
        {0xF8, Utf8Marker::None, 0b11111, 5, 0},
        {0xFF, Utf8Marker::None, 0b11111, 5, 0b111},
    };
    for (const Case &c : cases) {
        const Utf8Byte b = SplitUtf8Byte(c.byte);
        EXPECT_EQ(b.value, c.byte);
        EXPECT_EQ(b.marker, c.marker) << hex(c.byte);
        EXPECT_EQ(b.markerBits, c.markerBits) << hex(c.byte);
        EXPECT_EQ(b.markerLength, c.markerLength) << hex(c.byte);
        EXPECT_EQ(b.payload, c.payload) << hex(c.byte);
        // Marker and payload must fill the byte between them, so the payload's length follows from
        // the marker's and has no column in the table.
        EXPECT_EQ(b.markerLength + b.payloadLength, 8);
        // The shift binds tighter than the or, so this puts the byte together again: for 0xAC,
        // 0b10 << 6 is 0x80, and with the payload 0x2C that makes 0xAC.
        EXPECT_EQ(b.markerBits << b.payloadLength | b.payload, c.byte);
    }
}

// The worked cases and the edges of each length: the bytes and, per byte, which bits of the
// code point it carries.
TEST(UnicodeCodes, EncodedAsUtf8ByTheMethod) {
    struct Case {
        std::int32_t codePoint;
        // The bytes are written as one number with the first byte highest, so E2 82 AC is
        // 0xE282AC. The count beside it is needed because U+0000, one zero byte, has the same
        // value as no encoding.
        std::uint32_t bytes;
        // The bit count is the room the form offers, not the bits the code point uses: 7, 5 + 6 =
        // 11, 4 + 6 + 6 = 16 or 3 + 6 + 6 + 6 = 21. U+0041 needs seven bits and U+0080 eight, but
        // the second already has room for eleven.
        std::uint8_t count, bitCount;
        std::array<std::uint8_t, 4> firstBits;
    };
    // The rows go in pairs across each change of length: 7F and 80, 7FF and 800, FFFF and 10000.
    // D7FF and E000 are the neighbours of the surrogates and must still be encoded.
    const Case cases[] = {
        {0x00, 0x00, 1, 7, {0}},
        {0x41, 0x41, 1, 7, {0}},
        {0x7F, 0x7F, 1, 7, {0}},
        {0x80, 0xC280, 2, 11, {6, 0}},
        {0xE4, 0xC3A4, 2, 11, {6, 0}}, // ä
        {0x7FF, 0xDFBF, 2, 11, {6, 0}},
        {0x800, 0xE0A080, 3, 16, {12, 6, 0}},
        {0x20AC, 0xE282AC, 3, 16, {12, 6, 0}}, // €
        {0xD7FF, 0xED9FBF, 3, 16, {12, 6, 0}},
        {0xE000, 0xEE8080, 3, 16, {12, 6, 0}},
        {0xFFFF, 0xEFBFBF, 3, 16, {12, 6, 0}},
        {0x10000, 0xF0908080, 4, 21, {18, 12, 6, 0}},
        {0x1F600, 0xF09F9880, 4, 21, {18, 12, 6, 0}},
        {0x10FFFF, 0xF48FBFBF, 4, 21, {18, 12, 6, 0}},
    };
    for (const Case &c : cases) {
        const Utf8Encoding e = EncodeUtf8(c.codePoint);
        EXPECT_EQ(e.count, c.count) << hex(static_cast<std::uint32_t>(c.codePoint));
        EXPECT_EQ(e.value(), c.bytes) << hex(static_cast<std::uint32_t>(c.codePoint));
        EXPECT_EQ(e.bitCount, c.bitCount);
        for (std::size_t i = 0; i < e.count; ++i) {
            EXPECT_EQ(e.bytes[i].firstBit, c.firstBits[i]) << hex(e.value()) << " byte " << i;
        }
    }
    // € by hand: 0010 | 000010 | 101100 under the markers 1110, 10, 10.
    const Utf8Encoding euro = EncodeUtf8(0x20AC);
    // The table compares whole values and bit positions only. Here the marker and payload stored
    // with the encoded bytes are looked at too, since two wrong parts could still add up to the
    // right byte.
    EXPECT_EQ(euro.bytes[0].marker, Utf8Marker::Lead3);
    EXPECT_EQ(euro.bytes[0].payload, 0b0010);
    EXPECT_EQ(euro.bytes[1].marker, Utf8Marker::Continuation);
    EXPECT_EQ(euro.bytes[1].payload, 0b000010);
    EXPECT_EQ(euro.bytes[2].payload, 0b101100);

    // No UTF-8 for a surrogate or above 10FFFF; a noncharacter and a control character have one.
    for (const std::int32_t z : {0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x110000, MaxZahl}) {
        const Utf8Encoding e = EncodeUtf8(z);
        // A refusal is told by the count of 0, as the value 0 alone would also fit U+0000. The
        // kind is still filled in, so a caller can say why there are no bytes.
        EXPECT_EQ(e.count, 0) << hex(static_cast<std::uint32_t>(z));
        EXPECT_EQ(e.value(), 0u);
        EXPECT_EQ(e.kind, ReadCodePoint(z).kind);
    }
    EXPECT_EQ(EncodeUtf8(0xFFFE).value(), 0xEFBFBEu);
    EXPECT_EQ(EncodeUtf8(0x85).value(), 0xC285u);
}

TEST(UnicodeCodes, Utf16ByTheSurrogateMethodAndUtf32) {
    struct Case {
        std::int32_t codePoint;
        std::uint8_t count;
        std::uint16_t first, second;
        std::int32_t offset;
        // These hold the steps of the method: the code point less 0x10000, then its upper and
        // lower ten bits. They stay 0 where one unit is enough, but also for 0x10000 itself, so
        // the count and not the offset tells whether there is a pair.
        std::uint16_t high10, low10;
    };
    // Worked for 0x1F600: less 0x10000 it is 0xF600; the upper ten bits are 0x3D and the lower
    // 0x200; added to 0xD800 and 0xDC00 they give D83D and DE00. 0x10000 and 0x10FFFF are the two
    // ends, with both halves all zeros and all ones.
    const Case cases[] = {
        {0x41, 1, 0x41, 0, 0, 0, 0},
        {0x20AC, 1, 0x20AC, 0, 0, 0, 0},
        {0xFFFF, 1, 0xFFFF, 0, 0, 0, 0},
        {0x10000, 2, 0xD800, 0xDC00, 0, 0, 0},
        {0x1F600, 2, 0xD83D, 0xDE00, 0xF600, 0x3D, 0x200},
        {0x10FFFF, 2, 0xDBFF, 0xDFFF, 0xFFFFF, 0x3FF, 0x3FF},
        {0xD800, 0, 0, 0, 0, 0, 0},
        {0xDFFF, 0, 0, 0, 0, 0, 0},
        {0x110000, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const Utf16Encoding e = EncodeUtf16(c.codePoint);
        const auto label = hex(static_cast<std::uint32_t>(c.codePoint));
        EXPECT_EQ(e.count, c.count) << label;
        EXPECT_EQ(e.units[0], c.first) << label;
        EXPECT_EQ(e.units[1], c.second) << label;
        EXPECT_EQ(e.offset, c.offset) << label;
        EXPECT_EQ(e.high10, c.high10) << label;
        EXPECT_EQ(e.low10, c.low10) << label;
    }

    const Utf32Encoding grin = EncodeUtf32(0x1F600);
    EXPECT_EQ(grin.count, 1);
    EXPECT_EQ(grin.unit, 0x1F600u);
    // The bytes stand with the highest first, whatever the byte order of the machine running the
    // test.
    EXPECT_EQ(grin.bytes, (std::array<std::uint8_t, 4>{0x00, 0x01, 0xF6, 0x00}));
    EXPECT_EQ(EncodeUtf32(0xDC00).count, 0);
    EXPECT_EQ(EncodeUtf32(0xDC00).kind, K::LowSurrogate);
    EXPECT_EQ(EncodeUtf32(0x110000).count, 0);
}

// One piece of a reading: {first, length, expected, error, complete, code point}.
struct Piece {
    // first is an index into the reading's bytes and length the bytes the piece really takes.
    // expected is the length its lead byte announces, and 0 where the byte cannot begin a
    // character.
    std::uint8_t first, length, expected;
    E error;
    // Complete means that the announced bytes are there, not that they are valid: E0 80 80 is
    // complete and overlong. In the table below an incomplete piece has code point 0, while a
    // complete one keeps what its bits say even in error, such as 0x7FF for E0 9F BF.
    bool complete;
    std::int32_t codePoint;
};
struct ReadingCase {
    std::int32_t z;
    // 0 takes as many bytes as the number needs, and at least one. From 1 to 3 the number's lowest
    // bytes are taken, with zero bytes in front where it is shorter: 0x41 in 2 is 00 41, and
    // 0xE282AC in 1 is AC alone. Another count, such as 7, acts like 0.
    std::uint8_t byteCount; // asked for
    std::uint8_t bytes;     // taken
    std::vector<Piece> pieces;
};

void expectReading(const ReadingCase &c) {
    const Utf8Reading r = ReadUtf8(c.z, c.byteCount);
    const auto label = hex(static_cast<std::uint32_t>(c.z)) + " in " + std::to_string(c.byteCount);
    // Both sizes are asserted before the loop because it indexes the expected pieces by the
    // engine's count. A failed assertion leaves only this helper, so the remaining cases still
    // run.
    ASSERT_EQ(r.byteCount, c.bytes) << label;
    ASSERT_EQ(r.count, c.pieces.size()) << label;
    bool valid = true;
    for (std::size_t i = 0; i < r.count; ++i) {
        const Utf8Piece &p = r.pieces[i];
        const Piece &want = c.pieces[i];
        EXPECT_EQ(p.first, want.first) << label << " piece " << i;
        EXPECT_EQ(p.length, want.length) << label << " piece " << i;
        EXPECT_EQ(p.expected, want.expected) << label << " piece " << i;
        EXPECT_EQ(p.error, want.error) << label << " piece " << i;
        EXPECT_EQ(p.complete, want.complete) << label << " piece " << i;
        EXPECT_EQ(p.codePoint, want.codePoint) << label << " piece " << i;
        // A reading is valid only if no piece has an error; one bad piece among good ones spoils
        // the whole.
        valid = valid && want.error == E::None;
    }
    EXPECT_EQ(r.valid(), valid) << label;
}

TEST(UnicodeCodes, TheBitsReadAsUtf8) {
    // Two rules decide the pieces. A byte that cannot continue a character ends the piece and is
    // read afresh: E2 41 41 gives a cut piece and two letters. And an error seen in the second
    // byte outranks a missing byte: F0 8F 80 lacks its fourth byte but is called overlong. Such a
    // piece still takes the continuation bytes that follow, so ED A0 80 is one piece of three,
    // whereas C0 is refused alone and leaves its 80 stray.
    const ReadingCase cases[] = {
        // How the number is taken as bytes.
        {0xE282AC, 0, 3, {{0, 3, 3, E::None, true, 0x20AC}}},
        {0x41, 0, 1, {{0, 1, 1, E::None, true, 0x41}}},
        {0, 0, 1, {{0, 1, 1, E::None, true, 0}}},
        {0x41, 2, 2, {{0, 1, 1, E::None, true, 0}, {1, 1, 1, E::None, true, 0x41}}},
        {0x41,
         3,
         3,
         {{0, 1, 1, E::None, true, 0},
          {1, 1, 1, E::None, true, 0},
          {2, 1, 1, E::None, true, 0x41}}},
        {0xE282AC, 1, 1, {{0, 1, 0, E::UnexpectedContinuation, false, 0}}},
        {0xC3A4, 7, 2, {{0, 2, 2, E::None, true, 0xE4}}}, // no such count: as written
        {-3, 0, 1, {{0, 1, 1, E::None, true, 0}}},
        // Several characters.
        {0x414243,
         0,
         3,
         {{0, 1, 1, E::None, true, 0x41},
          {1, 1, 1, E::None, true, 0x42},
          {2, 1, 1, E::None, true, 0x43}}},
        {0xC3A441, 0, 3, {{0, 2, 2, E::None, true, 0xE4}, {2, 1, 1, E::None, true, 0x41}}},
        {0x41C3A4, 0, 3, {{0, 1, 1, E::None, true, 0x41}, {1, 2, 2, E::None, true, 0xE4}}},
        // The edges of the three-byte forms.
        {0xE0A080, 0, 3, {{0, 3, 3, E::None, true, 0x800}}},
        {0xED9FBF, 0, 3, {{0, 3, 3, E::None, true, 0xD7FF}}},
        {0xEE8080, 0, 3, {{0, 3, 3, E::None, true, 0xE000}}},
        {0xEFBFBF, 0, 3, {{0, 3, 3, E::None, true, 0xFFFF}}},
        // Continuation bytes where a character begins.
        {0x82AC,
         0,
         2,
         {{0, 1, 0, E::UnexpectedContinuation, false, 0},
          {1, 1, 0, E::UnexpectedContinuation, false, 0}}},
        {0x41BF,
         0,
         2,
         {{0, 1, 1, E::None, true, 0x41}, {1, 1, 0, E::UnexpectedContinuation, false, 0}}},
        {0xC3A4A4,
         0,
         3,
         {{0, 2, 2, E::None, true, 0xE4}, {2, 1, 0, E::UnexpectedContinuation, false, 0}}},
        // Too few continuation bytes: at the end, or another byte where one belongs.
        {0xE282, 0, 2, {{0, 2, 3, E::MissingContinuation, false, 0}}},
        {0xC3, 0, 1, {{0, 1, 2, E::MissingContinuation, false, 0}}},
        {0xC341,
         0,
         2,
         {{0, 1, 2, E::MissingContinuation, false, 0}, {1, 1, 1, E::None, true, 0x41}}},
        {0xE24141,
         0,
         3,
         {{0, 1, 3, E::MissingContinuation, false, 0},
          {1, 1, 1, E::None, true, 0x41},
          {2, 1, 1, E::None, true, 0x41}}},
        {0xE282C3,
         0,
         3,
         {{0, 2, 3, E::MissingContinuation, false, 0},
          {2, 1, 2, E::MissingContinuation, false, 0}}},
        {0xE2C3A4,
         0,
         3,
         {{0, 1, 3, E::MissingContinuation, false, 0}, {1, 2, 2, E::None, true, 0xE4}}},
        // A four-byte form never fits in 24 bits.
        {0xF09F98, 0, 3, {{0, 3, 4, E::MissingContinuation, false, 0}}},
        {0xF48FBF, 0, 3, {{0, 3, 4, E::MissingContinuation, false, 0}}},
        {0xF0, 0, 1, {{0, 1, 4, E::MissingContinuation, false, 0}}},
        // Overlong forms, surrogates and above 10FFFF, told by the second byte.
        {0xE08080, 0, 3, {{0, 3, 3, E::Overlong, true, 0}}},
        {0xE09FBF, 0, 3, {{0, 3, 3, E::Overlong, true, 0x7FF}}},
        {0xE080, 0, 2, {{0, 2, 3, E::Overlong, false, 0}}},
        {0xE08041, 0, 3, {{0, 2, 3, E::Overlong, false, 0}, {2, 1, 1, E::None, true, 0x41}}},
        {0xF08F80, 0, 3, {{0, 3, 4, E::Overlong, false, 0}}},
        {0xEDA080, 0, 3, {{0, 3, 3, E::Surrogate, true, 0xD800}}},
        {0xEDBFBF, 0, 3, {{0, 3, 3, E::Surrogate, true, 0xDFFF}}},
        {0xEDA0, 0, 2, {{0, 2, 3, E::Surrogate, false, 0}}},
        {0xF49080, 0, 3, {{0, 3, 4, E::AboveUnicode, false, 0}}},
        {0xF4BF, 0, 2, {{0, 2, 4, E::AboveUnicode, false, 0}}},
        // Bytes that never stand in UTF-8.
        {0xC080,
         0,
         2,
         {{0, 1, 0, E::InvalidLeadByte, false, 0}, {1, 1, 0, E::UnexpectedContinuation, false, 0}}},
        {0xC1BF,
         0,
         2,
         {{0, 1, 0, E::InvalidLeadByte, false, 0}, {1, 1, 0, E::UnexpectedContinuation, false, 0}}},
        {0xF5, 0, 1, {{0, 1, 0, E::InvalidLeadByte, false, 0}}},
        {0xF8, 0, 1, {{0, 1, 0, E::InvalidLeadByte, false, 0}}},
        {0xFE41, 0, 2, {{0, 1, 0, E::InvalidLeadByte, false, 0}, {1, 1, 1, E::None, true, 0x41}}},
        {0x100'0000,
         0,
         3,
         {{0, 1, 0, E::InvalidLeadByte, false, 0},
          {1, 1, 0, E::InvalidLeadByte, false, 0},
          {2, 1, 0, E::InvalidLeadByte, false, 0}}},
    };
    for (const ReadingCase &c : cases) {
        expectReading(c);
    }
}

// Each byte of a piece with a lead byte carries the code point's bits from firstBit up, also
// where the piece is cut short.
TEST(UnicodeCodes, WhereEachByteOfAReadingGoes) {
    const Utf8Reading euro = ReadUtf8(0xE282AC);
    EXPECT_EQ(euro.bytes[0].firstBit, 12);
    EXPECT_EQ(euro.bytes[1].firstBit, 6);
    EXPECT_EQ(euro.bytes[2].firstBit, 0);
    // Places are counted from the announced length, not from the bytes present: the lead F0
    // promises four, so the three bytes start at bits 18, 12 and 6, and the bits from 0 to 5 are
    // what is missing.
    const Utf8Reading cut = ReadUtf8(0xF09F98);
    EXPECT_EQ(cut.bytes[0].firstBit, 18);
    EXPECT_EQ(cut.bytes[2].firstBit, 6);
    // A continuation byte with no lead before it has no place in a code point. Its position stays
    // 0, and its marker still says what sort of byte it is.
    const Utf8Reading stray = ReadUtf8(0x41AC);
    EXPECT_EQ(stray.bytes[1].firstBit, 0);
    EXPECT_EQ(stray.bytes[1].marker, Utf8Marker::Continuation);
}

// What ICU makes of a code point: its kind, from ICU's own properties.
K icuKind(std::int32_t z) {
    if (z > 0x10FFFF) {
        return K::AboveUnicode;
    }
    if (U_IS_LEAD(z)) {
        return K::HighSurrogate;
    }
    if (U_IS_TRAIL(z)) {
        return K::LowSurrogate;
    }
    if (u_charType(z) == U_CONTROL_CHAR) {
        return K::Control;
    }
    if (U_IS_UNICODE_NONCHAR(z)) {
        return K::Noncharacter;
    }
    // Unassigned code points end here as well, so the kind makes no statement about whether a
    // character has been assigned.
    return K::Character;
}

// 97 shares no factor with 256, so even the sampled run meets every value of the last byte instead
// of repeating a few.
constexpr std::int32_t Stride = Sampled ? 97 : 1;

// Every number of the 24 bits as a code point: its kind as ICU has it; where ICU encodes it,
// the same UTF-8 bytes and UTF-16 units, each UTF-8 byte's marker and payload putting the
// code point together in the fewest bytes; where ICU refuses, none.
TEST(EveryCodePoint, KindUtf8Utf16AndUtf32AgainstIcu) {
    int failures = 0;
    const auto check = [&](std::int32_t z) {
        const K kind = icuKind(z);
        const UChar32 in = z;
        // The units and both lengths start at zero because they are compared also where ICU
        // refuses: the engine must then report counts and units of 0. For a single unit the second
        // element has to be 0 too.
        std::array<UChar, 4> u16{};
        std::int32_t length16 = 0;
        UErrorCode status = U_ZERO_ERROR;
        // The length 1 is passed outright, so that code point 0 is converted as a character and
        // not taken for the end of the text.
        u_strFromUTF32(u16.data(), static_cast<std::int32_t>(u16.size()), &length16, &in, 1,
                       &status);
        const bool encodable = U_SUCCESS(status);
        std::array<char, 8> u8{};
        std::int32_t length8 = 0;
        // The UTF-8 comes from ICU's UTF-16, so it is only asked for when that step worked; ICU's
        // functions also do nothing when handed a status that already reports a failure.
        if (encodable) {
            u_strToUTF8(u8.data(), static_cast<std::int32_t>(u8.size()), &length8, u16.data(),
                        length16, &status);
        }
        std::uint32_t icuBytes = 0;
        for (std::int32_t i = 0; i < length8; ++i) {
            // Where char is signed, a byte such as 0xE2 would be widened with ones and overwrite
            // the bytes already gathered; the cast prevents that.
            icuBytes = icuBytes << 8 | static_cast<unsigned char>(u8[static_cast<std::size_t>(i)]);
        }

        const CodePoint cp = ReadCodePoint(z);
        const Utf8Encoding e8 = EncodeUtf8(z);
        const Utf16Encoding e16 = EncodeUtf16(z);
        const Utf32Encoding e32 = EncodeUtf32(z);
        bool ok = cp.kind == kind && cp.scalar == encodable && e8.kind == kind &&
                  e16.kind == kind && e32.kind == kind && e8.count == length8 &&
                  e8.value() == icuBytes && e16.count == length16 && e16.units[0] == u16[0] &&
                  e16.units[1] == u16[1] && e32.count == (encodable ? 1 : 0) &&
                  e32.unit == (encodable ? static_cast<std::uint32_t>(z) : 0u);
        // The method: payloads in their places make the code point; the form is the shortest.
        std::uint32_t fromPayloads = 0;
        for (std::size_t i = 0; i < e8.count; ++i) {
            const Utf8Byte &b = e8.bytes[i];
            ok = ok && (b.markerBits << b.payloadLength | b.payload) == b.value &&
                 b.firstBit == 6 * (e8.count - 1 - i);
            fromPayloads |= std::uint32_t{b.payload} << b.firstBit;
        }
        if (encodable) {
            const int bits = std::bit_width(static_cast<std::uint32_t>(z));
            // The fewest payload bits that hold the number: 0x20AC has 14 significant bits, so 11
            // are too few and 16 are taken. Zero has a width of 0 and falls to the 7 of a single
            // byte.
            const int fewest = bits <= 7 ? 7 : bits <= 11 ? 11 : bits <= 16 ? 16 : 21;
            ok = ok && fromPayloads == static_cast<std::uint32_t>(z) && e8.bitCount == fewest;
        }
        if (e16.count == 2) {
            ok = ok && e16.offset == z - 0x10000 && (e16.high10 << 10 | e16.low10) == e16.offset;
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "U+" << hex(static_cast<std::uint32_t>(z)) << ": ICU "
                          << (encodable ? hex(icuBytes) : "refuses") << ", engine "
                          << hex(e8.value()) << " in " << int{e8.count} << ", kind "
                          << static_cast<int>(cp.kind) << " not " << static_cast<int>(kind);
        }
    };
    // Stopping at ten failures keeps one systematic mistake from filling the log with millions of
    // messages.
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; z += Stride) {
        check(z);
    }
    // The edges, also when sampled.
    for (const std::int32_t z : {0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xD800, 0xDFFF, 0xE000, 0xFFFF,
                                 0x10000, 0x10FFFF, 0x110000}) {
        check(z);
    }
}

// What ICU makes of the bytes: valid or not, and the code points where valid.
struct IcuVerdict {
    bool valid = false;
    std::size_t count = 0;
    // Three bytes hold at most three characters, so three places are enough.
    std::array<std::int32_t, 3> codePoints{};
};
IcuVerdict icuRead(const std::array<char, 3> &bytes, std::int32_t count) {
    std::array<UChar, 8> u16{};
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // Without a substitute character ICU gives up at the first malformed sequence. It therefore
    // judges the bytes as a whole and says nothing of the pieces; the kinds of error are held by
    // the table of cases above.
    u_strFromUTF8(u16.data(), static_cast<std::int32_t>(u16.size()), &length, bytes.data(), count,
                  &status);
    IcuVerdict v;
    v.valid = U_SUCCESS(status);
    if (v.valid) {
        // U16_NEXT moves i on itself, so the loop has no step of its own.
        for (std::int32_t i = 0; i < length && v.count < v.codePoints.size();) {
            UChar32 c = 0;
            U16_NEXT(u16.data(), i, length, c);
            v.codePoints[v.count++] = c;
        }
    }
    return v;
}

// Every 24-bit number read as UTF-8, as its three bytes and with its leading zero bytes
// dropped: valid exactly where ICU reads the bytes, with ICU's code points; the pieces cover
// the bytes one after the other; a valid piece is its code point's own encoding.
TEST(Every24Bits, ReadAsUtf8AgainstIcu) {
    int failures = 0;
    const auto check = [&](std::int32_t z, std::uint8_t asked) {
        const Utf8Reading r = ReadUtf8(z, asked);
        std::array<char, 3> bytes{};
        for (std::size_t i = 0; i < r.byteCount; ++i) {
            // ICU is given the bytes as the engine split them. The comparison of their value with
            // z below makes sure that these are the number's own bytes, so a wrong split cannot
            // pass by being wrong on both sides.
            bytes[i] = static_cast<char>(r.bytes[i].value);
        }
        const IcuVerdict icu = icuRead(bytes, r.byteCount);
        const std::uint8_t taken = asked == 3 ? 3 : z > 0xFFFF ? 3 : z > 0xFF ? 2 : 1;
        bool ok = r.byteCount == taken && r.valid() == icu.valid;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < r.byteCount; ++i) {
            value = value << 8 | r.bytes[i].value;
        }
        ok = ok && value == static_cast<std::uint32_t>(z);
        // The index at which the next piece must begin. Pieces with a gap or an overlap fail at
        // once, and the comparison with the byte count after the loop catches bytes left over at
        // the end.
        std::size_t next = 0;
        for (std::size_t i = 0; i < r.count && ok; ++i) {
            const Utf8Piece &p = r.pieces[i];
            ok = p.first == next && p.length >= 1;
            next += p.length;
            if (p.error == Utf8Error::None) {
                const Utf8Encoding e = EncodeUtf8(p.codePoint);
                std::uint32_t own = 0;
                for (std::size_t k = 0; k < p.length; ++k) {
                    own = own << 8 | r.bytes[p.first + k].value;
                }
                ok = ok && e.count == p.length && e.value() == own;
            }
        }
        ok = ok && next == r.byteCount;
        if (ok && icu.valid) {
            ok = icu.count == r.count;
            for (std::size_t i = 0; i < r.count && ok; ++i) {
                ok = r.pieces[i].codePoint == icu.codePoints[i];
            }
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << hex(static_cast<std::uint32_t>(z)) << " in " << int{r.byteCount}
                          << " bytes: ICU " << (icu.valid ? "valid" : "invalid") << ", engine "
                          << (r.valid() ? "valid" : "invalid") << " in " << int{r.count}
                          << " pieces";
        }
    };
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; z += Stride) {
        // With three bytes asked for, a small number starts with characters U+0000: 0x41 is read
        // as 00 00 41. With 0 the same number is a single byte, which is how sequences of one and
        // two bytes are tried on their own.
        check(z, 3);
        check(z, 0);
    }
    for (const std::int32_t z : {0x41, 0xC3A4, 0xE282AC, 0xEDA080, 0xF48FBF, MaxZahl}) {
        check(z, 3);
        check(z, 0);
    }
}

} // namespace
} // namespace engine
