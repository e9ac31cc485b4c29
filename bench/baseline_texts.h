// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The straightforward way to build the four texts: std::string, digits put in front one at a
// time, templates filled from the right and separators inserted at positions. It is the
// yardstick the engine's conversions are measured against.

#include <cstdint>
#include <cstdio>
#include <string>

namespace baseline {

inline std::string inttoBaseN(std::int32_t a, unsigned b) {
    if (a == 0) {
        return "0";
    }
    std::string text;
    while (a > 0) {
        const auto r = static_cast<unsigned>(a) % b;
        a = static_cast<std::int32_t>(static_cast<unsigned>(a) / b);
        text.insert(0, r == 0 ? std::string("0") : std::to_string(r));
    }
    return text;
}

inline std::string inttobin(std::int32_t a) { return inttoBaseN(a, 2); }

inline std::string rightAligned(std::string templ, const std::string &digits) {
    templ.replace(templ.size() - digits.size(), digits.size(), digits);
    return templ;
}

inline std::string DezText(std::int32_t z) {
    std::string text = rightAligned("00000000", std::to_string(z));
    text.insert(2, 1, '\'');
    text.insert(6, 1, '\'');
    return text + " ";
}

inline std::string HexText(std::int32_t z) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X ", static_cast<unsigned>(z));
    std::string text = buffer;
    text.insert(2, 1, '\'');
    text.insert(5, 1, '\'');
    return text + " ";
}

inline std::string BinText(std::int32_t z) {
    std::string text = rightAligned(std::string(24, '0'), inttobin(z));
    for (const std::size_t position : {4, 9, 14, 19, 24}) {
        text.insert(position, 1, '\'');
    }
    return text + " ";
}

inline std::string BaseNText(std::int32_t z, unsigned b) { return inttoBaseN(z, b) + " "; }

struct DisplayTexts {
    std::string dez, hex, bin, baseN;
};

inline DisplayTexts MakeDisplayTexts(std::int32_t z, unsigned b) {
    return {DezText(z), HexText(z), BinText(z), BaseNText(z, b)};
}

} // namespace baseline
