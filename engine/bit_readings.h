// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Other readings of the same 24 bits: six BCD tetrads, a colour of three bytes, three
// characters. The number is brought into 0 .. MaxZahl; every result is held inline.

#include "engine/zahl.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// One tetrad (four bits) as a BCD digit: 0 .. 9 is its digit, 10 .. 15 (A .. F) a pseudotetrad,
// which no decimal digit is written as.
struct Tetrad {
    std::uint8_t value = 0;
    bool pseudo = false;
};
// The six tetrads from the most significant. decimal is the number they write where every one
// is a digit (valid), else 0.
struct BcdReading {
    std::array<Tetrad, 6> tetrads{};
    bool valid = true;
    std::int32_t decimal = 0;
};
BcdReading ReadBcd(std::int32_t z) noexcept;

// The colour of the three bytes: red is the high byte, blue the low.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
Rgb ReadColour(std::int32_t z) noexcept;

// The bytes are read as Latin-1 (ISO 8859-1): a byte's code point is the byte itself, so every
// byte is one character, where a single byte of UTF-8 above 127 would be none.
enum class CharacterKind : std::uint8_t {
    Printable,
    C0,     // 0 .. 31
    Delete, // 127
    C1,     // 128 .. 159
};
// A byte as a character. abbreviation is a control character's short ASCII name, a code the
// caller shows as it stands: NUL .. US for C0, DEL, and PAD .. APC for C1 (NEL, CSI ...);
// empty for a printable character.
struct ByteCharacter {
    std::uint8_t byte = 0;
    std::uint16_t codePoint = 0;
    CharacterKind kind = CharacterKind::C0;
    std::string_view abbreviation;
};
ByteCharacter ReadCharacter(std::uint8_t byte) noexcept;
// The three bytes from the high one, as ReadCharacter reads each.
std::array<ByteCharacter, 3> ReadCharacters(std::int32_t z) noexcept;

} // namespace engine
