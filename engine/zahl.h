// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace engine {

// The number shown is a whole number of 24 bits: 0 .. 16'777'215 (hexadecimal FFFFFF).
inline constexpr std::int32_t MaxZahl = 0xFFFFFF;

// The base of the base-N row is one byte; the window offers 3 .. 9.
inline constexpr std::uint8_t MinBasis = 3;
inline constexpr std::uint8_t MaxBasis = 9;
inline constexpr std::uint8_t StartBasis = 7;

} // namespace engine
