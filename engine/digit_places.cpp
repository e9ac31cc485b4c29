// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/digit_places.h"

namespace engine {
namespace {

bool isDigit(char c) noexcept { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// The power b^k, or 0 where it lies beyond the range (no digit of the range stands there).
std::int64_t placeValue(std::uint8_t b, int k) noexcept {
    const std::int64_t base = b < 2 ? 2 : b;
    std::int64_t value = 1;
    for (int i = 0; i < k; ++i) {
        value *= base;
        if (value > MaxZahl) {
            return 0;
        }
    }
    return value;
}

// The digit characters of a text from the right: place 0 first. Calls `visit(index, c)` for
// each until it returns true; returns the number of places visited.
template <typename Visit> int forEachPlace(std::string_view text, Visit visit) noexcept {
    int place = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (!isDigit(text[i])) {
            continue;
        }
        if (visit(static_cast<int>(i), text[i], place)) {
            return place + 1;
        }
        ++place;
    }
    return place;
}

} // namespace

std::int32_t ToggleBit(std::int32_t z, int k) noexcept {
    if (k < 0 || k >= BitCount || z < 0 || z > MaxZahl) {
        return z;
    }
    return z ^ (std::int32_t{1} << k);
}

int DigitAt(std::int32_t z, std::uint8_t b, int k) noexcept {
    const std::int64_t value = k < 0 ? 0 : placeValue(b, k);
    if (value == 0 || z < 0) {
        return 0;
    }
    const std::int64_t base = b < 2 ? 2 : b;
    return static_cast<int>(z / value % base);
}

std::int32_t StepPlace(std::int32_t z, std::uint8_t b, int k, bool up) noexcept {
    const std::int64_t value = k < 0 ? 0 : placeValue(b, k);
    if (value == 0 || z < 0 || z > MaxZahl) {
        return z;
    }
    const int base = b < 2 ? 2 : b;
    const int digit = DigitAt(z, b, k);
    if (up ? digit == base - 1 : digit == 0) {
        return z;
    }
    const std::int64_t stepped = up ? z + value : z - value;
    return stepped > MaxZahl ? z : static_cast<std::int32_t>(stepped);
}

int PlaceCount(std::string_view text) noexcept {
    return forEachPlace(text, [](int, char, int) { return false; });
}

int IndexOfPlace(std::string_view text, int k) noexcept {
    int found = -1;
    forEachPlace(text, [&](int index, char, int place) {
        if (place == k) {
            found = index;
        }
        return place == k;
    });
    return found;
}

int PlaceOfIndex(std::string_view text, int index) noexcept {
    if (index < 0 || static_cast<std::size_t>(index) >= text.size() ||
        !isDigit(text[static_cast<std::size_t>(index)])) {
        return -1;
    }
    int found = -1;
    forEachPlace(text, [&](int at, char, int place) {
        if (at == index) {
            found = place;
        }
        return at == index;
    });
    return found;
}

namespace {

// The digits of both texts from the right, place by place (a text that has run out reads 0):
// calls `changed(place, index)` for each place whose digits differ, with the index of its
// character in `after` or -1 where `after` has no such place.
template <typename Changed>
void forEachChange(std::string_view before, std::string_view after, Changed changed) noexcept {
    std::size_t b = before.size();
    std::size_t a = after.size();
    const auto nextDigit = [](std::string_view text, std::size_t &at) {
        while (at > 0) {
            const char c = text[--at];
            if (isDigit(c)) {
                return c;
            }
        }
        return '\0';
    };
    for (int place = 0; place < 64; ++place) {
        const char was = nextDigit(before, b);
        const char is = nextDigit(after, a);
        if (was == '\0' && is == '\0') {
            break;
        }
        if ((was == '\0' ? '0' : was) != (is == '\0' ? '0' : is)) {
            changed(place, is == '\0' ? -1 : static_cast<int>(a));
        }
    }
}

} // namespace

std::uint32_t ChangedPlaces(std::string_view before, std::string_view after) noexcept {
    std::uint32_t changed = 0;
    forEachChange(before, after, [&changed](int place, int) {
        changed |= place < 32 ? std::uint32_t{1} << place : 0;
    });
    return changed;
}

std::uint64_t ChangedCharacters(std::string_view before, std::string_view after) noexcept {
    // Texts of one layout (the same length, digits at the same indices) compare in place: the
    // case of every change but one that gains or loses a leading digit.
    std::uint64_t changed = 0;
    if (before.size() == after.size() && after.size() <= 64) {
        bool sameLayout = true;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (before[i] != after[i]) { // equal characters are both digits or both marks
                sameLayout = sameLayout && isDigit(before[i]) && isDigit(after[i]);
                changed |= std::uint64_t{1} << i;
            }
        }
        if (sameLayout) {
            return changed;
        }
        changed = 0;
    }
    forEachChange(before, after, [&changed](int, int index) {
        changed |= index >= 0 && index < 64 ? std::uint64_t{1} << index : 0;
    });
    return changed;
}

} // namespace engine
