// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window counts with: the number Zahl, the step width d with the four decimal digits
// it is read from, and the base of the base-N row.
//
// The step operations return the new Zahl, which the window hands to its slider whether or not
// it changed. d is never set directly: every digit operation ends by reading it back from the
// four digits (thousands, hundreds, tens, ones). Digits stop at "0" and "9" without carry.

#include "engine/zahl.h"

#include <array>
#include <cstdint>

namespace engine {

inline constexpr std::int32_t MaxD = 9999;

// Position of a digit of d in the digit row, from thousands (T) to ones (E).
enum class Digit : std::uint8_t { T, H, Z, E };

// The four one-character digit texts of d, each '0' .. '9'.
using DigitRow = std::array<char, 4>;

// Reads four digits as one decimal number: '0','0','1','5' is 15.
std::int32_t ValueOf(const DigitRow &row) noexcept;

struct CounterState {
    std::int32_t Zahl = 0;
    std::int32_t d = 0;
    DigitRow Digits{'0', '0', '0', '0'};
    std::uint8_t Basis = StartBasis;

    // Zahl - 1, not below 0.
    std::int32_t StepDown() noexcept;
    // Zahl + 1, not above MaxZahl.
    std::int32_t StepUp() noexcept;
    // Zahl - d only when the result is at least 0; otherwise Zahl stays as it is.
    std::int32_t StepDownByD() noexcept;
    // Zahl + d only when the result is at most MaxZahl; otherwise Zahl stays as it is.
    std::int32_t StepUpByD() noexcept;

    // One digit up (stops at '9') or down (stops at '0'); then d is read from the digits.
    void DigitUp(Digit k) noexcept;
    void DigitDown(Digit k) noexcept;
    // Takes a digit row from outside, e.g. shown in labels; anything but '0' .. '9' reads as '0'.
    void SetDigitRow(const DigitRow &row) noexcept;

    // The base becomes the low eight bits of n.
    void SetBasis(int n) noexcept;

    // Back to the start values: Zahl 0, Basis 7, d 0, all digits '0'.
    void ResetCounter() noexcept;
};

} // namespace engine
