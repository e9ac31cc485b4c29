// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/counter_state.h"

namespace engine {
namespace {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Every operation keeps Zahl and d in range. Values written into the fields from outside are
// brought back into range before a step uses them, so that no step overflows or leaves it.
constexpr std::int32_t clamped(std::int32_t value, std::int32_t max) noexcept {
    return value < 0 ? 0 : value > max ? max : value;
}

} // namespace

// Builds the value from the left. A character that is no digit counts as 0 but keeps its place, so
// '1','x','2','3' gives 1023; four digits never pass 9999.
std::int32_t ValueOf(const DigitRow &row) noexcept {
    std::int32_t value = 0;
    for (const char c : row) {
        value = value * 10 + (isDigit(c) ? c - '0' : 0);
    }
    return value;
}

std::int32_t CounterState::StepDown() noexcept {
    const std::int32_t zahl = clamped(Zahl, MaxZahl);
    Zahl = zahl > 0 ? zahl - 1 : 0;
    return Zahl;
}

std::int32_t CounterState::StepUp() noexcept {
    const std::int32_t zahl = clamped(Zahl, MaxZahl);
    // Compares before adding, so a Zahl already at MaxZahl stays there.
    Zahl = zahl >= MaxZahl - 1 ? MaxZahl : zahl + 1;
    return Zahl;
}

std::int32_t CounterState::StepDownByD() noexcept {
    const std::int32_t zahl = clamped(Zahl, MaxZahl);
    const std::int32_t step = clamped(d, MaxD);
    // A step that doesn't fit is refused whole, not cut short: Zahl 5 with d 15 stays 5.
    Zahl = zahl >= step ? zahl - step : zahl;
    return Zahl;
}

std::int32_t CounterState::StepUpByD() noexcept {
    const std::int32_t zahl = clamped(Zahl, MaxZahl);
    const std::int32_t step = clamped(d, MaxD);
    // Even a refused step stores the clamped Zahl, so an out-of-range value is repaired here.
    Zahl = zahl <= MaxZahl - step ? zahl + step : zahl;
    return Zahl;
}

void CounterState::DigitUp(Digit k) noexcept {
    char &digit = Digits[static_cast<std::size_t>(k)];
    if (isDigit(digit) && digit != '9') {
        ++digit;
    }
    // Runs even when the digit stayed put, so a d written from outside gives way to the digits.
    d = ValueOf(Digits);
}

void CounterState::DigitDown(Digit k) noexcept {
    char &digit = Digits[static_cast<std::size_t>(k)];
    if (isDigit(digit) && digit != '0') {
        --digit;
    }
    d = ValueOf(Digits);
}

void CounterState::SetDigitRow(const DigitRow &row) noexcept {
    for (std::size_t i = 0; i < row.size(); ++i) {
        Digits[i] = isDigit(row[i]) ? row[i] : '0';
    }
    d = ValueOf(Digits);
}

// Wraps instead of clamping: 258 becomes 2, 256 becomes 0 and -1 becomes 255.
void CounterState::SetBasis(int n) noexcept { Basis = static_cast<std::uint8_t>(n & 0xFF); }

// Takes the start values from the member initializers, so they are kept in one place.
void CounterState::ResetCounter() noexcept { *this = CounterState{}; }

} // namespace engine
