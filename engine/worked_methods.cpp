// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/worked_methods.h"

#include <algorithm>

namespace engine {
namespace {

std::int32_t clampZahl(std::int32_t z) noexcept { return std::clamp(z, 0, MaxZahl); }

std::uint8_t clampBase(std::uint8_t base) noexcept { return std::clamp<std::uint8_t>(base, 2, 16); }

} // namespace

Division DivideWithRemainders(std::int32_t z, std::uint8_t base) noexcept {
    Division division;
    division.base = clampBase(base);
    std::int32_t dividend = clampZahl(z);
    do {
        const std::int32_t quotient = dividend / division.base;
        division.steps[division.count++] = {dividend, quotient,
                                            static_cast<std::uint8_t>(dividend % division.base)};
        dividend = quotient;
    } while (dividend != 0);
    return division;
}

Horner HornerScheme(std::int32_t z, std::uint8_t base) noexcept {
    // The division's steps run backwards: each dividend is the quotient below it times the
    // base plus its remainder.
    const Division division = DivideWithRemainders(z, base);
    Horner horner;
    horner.base = division.base;
    horner.count = division.count;
    for (std::size_t i = 0; i < division.count; ++i) {
        const DivisionStep &step = division.steps[division.count - 1 - i];
        horner.steps[i] = {step.quotient, step.remainder, step.dividend};
    }
    return horner;
}

GroupBases GroupingFor(std::uint8_t rowBase) noexcept {
    switch (rowBase) {
    case 2:
    case 16:
        return {2, 16};
    case 4:
        return {2, 4};
    case 8:
        return {2, 8};
    case 9:
        return {3, 9};
    default:
        return {0, 0};
    }
}

std::uint8_t GroupWidth(std::uint8_t small, std::uint8_t large) noexcept {
    if (small < 2 || large <= small || large > 16) {
        return 0;
    }
    unsigned power = small;
    for (std::uint8_t width = 1; power <= large; ++width, power *= small) {
        if (power == large) {
            return width;
        }
    }
    return 0;
}

Grouping GroupDigits(std::int32_t z, std::uint8_t small, std::uint8_t large) noexcept {
    Grouping grouping;
    const std::uint8_t width = GroupWidth(small, large);
    if (width == 0) {
        return grouping;
    }
    grouping.small = small;
    grouping.large = large;
    grouping.width = width;
    // The digits of the larger base, from the right, each split into `width` small digits.
    const Division division = DivideWithRemainders(z, large);
    grouping.count = division.count;
    for (std::size_t i = 0; i < division.count; ++i) {
        DigitGroup &group = grouping.groups[division.count - 1 - i];
        group.value = division.steps[i].remainder;
        std::uint8_t rest = group.value;
        for (std::size_t d = width; d-- > 0;) {
            group.digits[d] = static_cast<std::uint8_t>(rest % small);
            rest = static_cast<std::uint8_t>(rest / small);
        }
    }
    // Zeros in front of the leftmost group are padding, not digits of the smaller base; zero
    // itself keeps one digit.
    const DigitGroup &first = grouping.groups[0];
    std::uint8_t padding = 0;
    while (padding + 1 < width && first.digits[padding] == 0) {
        ++padding;
    }
    grouping.padding = first.value == 0 ? static_cast<std::uint8_t>(width - 1) : padding;
    return grouping;
}

} // namespace engine
