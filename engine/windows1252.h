// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace engine {

// The code point a byte 80 .. 9F stands for in Windows-1252, where Latin-1 has its C1 control
// characters there; 0 for the five bytes it leaves undefined (81, 8D, 8F, 90, 9D) and for a byte
// outside 80 .. 9F. Every other byte means the same in both.
std::int32_t Windows1252CodePoint(std::uint8_t byte) noexcept;

} // namespace engine
