// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/task.h"

#include "engine/levels.h"

#include <algorithm>
#include <array>

namespace engine {

std::uint8_t BaseOf(NumberSystem system, std::uint8_t basis) noexcept {
    switch (system) {
    case NumberSystem::BaseN:
        return basis;
    case NumberSystem::Hexadecimal:
        return 16;
    case NumberSystem::Binary:
        return 2;
    case NumberSystem::Decimal:
        // With no default label, a value outside the enumerators also leaves the switch and counts
        // as base 10.
        break;
    }
    return 10;
}

int ClampAnyLevel(int level) noexcept {
    int clamped = std::clamp(level, MinLevel, MaxAnyLevel());
    // MinLevel itself is never tested, so the walk down ends there even if no level is offered.
    while (clamped > MinLevel && !LevelOffered(clamped)) {
        --clamped;
    }
    return clamped;
}

BaseSet ValidBases(BaseSet bases) noexcept {
    // Stray bits go first: 0x406 (bits 1, 2 and 10) masks to 0 and so falls back to the start
    // base.
    const BaseSet valid = bases & AllBases;
    return valid != 0 ? valid : OnlyBase(StartBasis);
}

std::uint64_t SplitMix64::next() noexcept {
    // Only this addition changes the state; the mixing below works on the copy z.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t SplitMix64::between(std::uint64_t lowest, std::uint64_t highest) noexcept {
    // Equal or reversed bounds return without a draw, so the generator's state does not advance.
    if (highest <= lowest) {
        return lowest;
    }
    // The spans here are at most 2^24: the bias of the remainder is below 2^-40.
    return lowest + next() % (highest - lowest + 1);
}

std::uint8_t DrawBase(SplitMix64 &random, BaseSet bases) noexcept {
    std::array<std::uint8_t, MaxBasis + 1> choices{};
    std::size_t n = 0;
    for (unsigned b = MinBasis; b <= MaxBasis; ++b) {
        if (bases & OnlyBase(b)) {
            choices[n++] = static_cast<std::uint8_t>(b);
        }
    }
    // 0x110 gives choices 4, 8 and n = 2, so index 0 or 1. The set must not be empty, since n − 1
    // would wrap.
    return choices[random.between(0, n - 1)];
}

unsigned AsciiDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    // Letters reach 35 at most, so 255 fails a comparison with any base, as 'G' (16) does in
    // hexadecimal.
    return 255;
}

} // namespace engine
