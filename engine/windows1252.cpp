// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/windows1252.h"

namespace engine {
namespace {

// 80 .. 9F, one a byte.
constexpr std::int32_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80 .. 87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88 .. 8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90 .. 97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98 .. 9F
};

} // namespace

std::int32_t Windows1252CodePoint(std::uint8_t byte) noexcept {
    return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : 0;
}

} // namespace engine
