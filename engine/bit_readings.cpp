// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/bit_readings.h"

#include <algorithm>

namespace engine {
namespace {

// The readings of a whole number pass their argument through here first, so the shifts below work
// on a value that is never negative and fits 24 bits: -5 is read as 0.
std::int32_t clampZahl(std::int32_t z) noexcept { return std::clamp(z, 0, MaxZahl); }

std::uint8_t byteOf(std::int32_t z, int index) noexcept {
    return static_cast<std::uint8_t>((z >> (8 * index)) & 0xFF);
}

// The ASCII names of the C0 control characters, 0 .. 31.
constexpr std::array<std::string_view, 32> C0Names{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// A list one name short would still compile and leave the last entry empty; this catches it, while
// a name too many is an error already.
static_assert(C0Names[31] == "US", "one name for each of the 32 C0 characters");

// The names of the C1 control characters, 128 .. 159, as ISO 6429 and Unicode abbreviate them;
// 128, 129 and 153, which no standard assigns, by the names the Unicode names list gives them.
constexpr std::array<std::string_view, 32> C1Names{
    "PAD", "HOP", "BPH", "NBH",  "IND", "NEL", "SSA", "ESA", "HTS", "HTJ", "VTS",
    "PLD", "PLU", "RI",  "SS2",  "SS3", "DCS", "PU1", "PU2", "STS", "CCH", "MW",
    "SPA", "EPA", "SOS", "SGCI", "SCI", "CSI", "ST",  "OSC", "PM",  "APC"};

static_assert(C1Names[31] == "APC", "one name for each of the 32 C1 characters");

} // namespace

// Takes the hexadecimal digits as decimal ones: 4660 is 1234 in hexadecimal, so decimal becomes
// 1234; 26 is 1A, whose A makes the reading invalid.
BcdReading ReadBcd(std::int32_t z) noexcept {
    BcdReading bcd;
    const std::int32_t bits = clampZahl(z);
    for (int i = 0; i < 6; ++i) {
        // The shift runs from 20 down to 0, so index 0 holds the most significant tetrad.
        const auto value = static_cast<std::uint8_t>((bits >> (4 * (5 - i))) & 0xF);
        bcd.tetrads[static_cast<std::size_t>(i)] = {value, value > 9};
        bcd.valid = bcd.valid && value <= 9;
        // Pseudotetrads are added too, which cannot overflow: six times 15 gives 1666665.
        bcd.decimal = bcd.decimal * 10 + value;
    }
    if (!bcd.valid) {
        // Drops the meaningless sum; valid tells this 0 from that of six zero digits.
        bcd.decimal = 0;
    }
    return bcd;
}

Rgb ReadColour(std::int32_t z) noexcept {
    const std::int32_t bits = clampZahl(z);
    return {byteOf(bits, 2), byteOf(bits, 1), byteOf(bits, 0)};
}

ByteCharacter ReadCharacter(std::uint8_t byte) noexcept {
    // Bytes 32 .. 126 and 160 .. 255 match no branch below and stay printable.
    ByteCharacter c{byte, byte, CharacterKind::Printable, {}};
    if (byte < 32) {
        c.kind = CharacterKind::C0;
        c.abbreviation = C0Names[byte];
    } else if (byte == 127) {
        c.kind = CharacterKind::Delete;
        c.abbreviation = "DEL";
    } else if (byte >= 128 && byte <= 159) {
        c.kind = CharacterKind::C1;
        // The table starts at 128: byte 133 takes entry 5, NEL.
        c.abbreviation = C1Names[byte - 128u];
    }
    return c;
}

std::array<ByteCharacter, 3> ReadCharacters(std::int32_t z) noexcept {
    const std::int32_t bits = clampZahl(z);
    // Leading zero bytes are kept: 65 gives NUL, NUL, then the letter A.
    return {ReadCharacter(byteOf(bits, 2)), ReadCharacter(byteOf(bits, 1)),
            ReadCharacter(byteOf(bits, 0))};
}

} // namespace engine
