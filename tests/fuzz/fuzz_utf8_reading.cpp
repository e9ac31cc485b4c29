// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Any number, also out of range, read as UTF-8 in any count of bytes: the bytes are the
// number's, the pieces cover them one after the other, the reading is valid exactly where the
// well-formed byte sequences of UTF-8 (checked here on their own) allow, and every character
// read is its code point's own encoding. The number's own encodings read back to it.

#include "engine/unicode_codes.h"
#include "fuzz_check.h"

#include <algorithm>

namespace {

using namespace engine;

// The length of the well-formed sequence at bytes[i], or 0 where none begins there.
std::size_t wellFormed(const std::uint8_t *bytes, std::size_t size, std::size_t i) {
    const std::uint8_t b = bytes[i];
    std::size_t n = 0;
    std::uint8_t low = 0x80; // the range of the second byte
    std::uint8_t high = 0xBF;
    if (b <= 0x7F) {
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + n > size || bytes[i + 1] < low || bytes[i + 1] > high) {
        return 0;
    }
    for (std::size_t k = 2; k < n; ++k) {
        if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
            return 0;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const auto z =
        static_cast<std::int32_t>(std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                  std::uint32_t{data[2]} << 8 | data[3]);
    const std::uint8_t asked = data[4];
    const auto n = static_cast<std::uint32_t>(std::clamp(z, 0, MaxZahl));

    const Utf8Reading r = ReadUtf8(z, asked);
    const std::size_t taken = asked >= 1 && asked <= 3 ? asked : n > 0xFFFF ? 3 : n > 0xFF ? 2 : 1;
    FUZZ_CHECK(r.byteCount == taken);
    std::uint8_t bytes[3] = {};
    for (std::size_t i = 0; i < taken; ++i) {
        bytes[i] = static_cast<std::uint8_t>(n >> (8 * (taken - 1 - i)));
        FUZZ_CHECK(r.bytes[i].value == bytes[i]);
    }

    bool valid = true;
    for (std::size_t i = 0; i < taken;) {
        const std::size_t length = wellFormed(bytes, taken, i);
        valid = valid && length > 0;
        i += std::max<std::size_t>(length, 1);
    }
    FUZZ_CHECK(r.valid() == valid);

    std::size_t next = 0;
    for (std::size_t i = 0; i < r.count; ++i) {
        const Utf8Piece &p = r.pieces[i];
        FUZZ_CHECK(p.first == next && p.length >= 1 && p.length <= 3);
        FUZZ_CHECK(p.complete == (p.length == p.expected));
        next += p.length;
        if (p.error == Utf8Error::None) {
            FUZZ_CHECK(wellFormed(bytes, taken, p.first) == p.length);
            const Utf8Encoding e = EncodeUtf8(p.codePoint);
            FUZZ_CHECK(e.count == p.length);
            for (std::size_t k = 0; k < p.length; ++k) {
                FUZZ_CHECK(e.bytes[k].value == bytes[p.first + k]);
            }
        } else {
            FUZZ_CHECK(!p.complete || p.error == Utf8Error::Overlong ||
                       p.error == Utf8Error::Surrogate);
        }
    }
    FUZZ_CHECK(next == taken);

    // The number's own encodings: UTF-8 of up to three bytes reads back as it, and so do the
    // UTF-16 units put together again.
    const Utf8Encoding e8 = EncodeUtf8(z);
    FUZZ_CHECK((e8.count == 0) == !ReadCodePoint(z).scalar);
    if (e8.count >= 1 && e8.count <= 3) {
        const Utf8Reading back = ReadUtf8(static_cast<std::int32_t>(e8.value()), e8.count);
        FUZZ_CHECK(back.count == 1 && back.valid() &&
                   back.pieces[0].codePoint == static_cast<std::int32_t>(n));
    }
    const Utf16Encoding e16 = EncodeUtf16(z);
    if (e16.count == 1) {
        FUZZ_CHECK(e16.units[0] == n);
    } else if (e16.count == 2) {
        FUZZ_CHECK(0x10000u + ((e16.units[0] - 0xD800u) << 10) + (e16.units[1] - 0xDC00u) == n);
    }
    return 0;
}
