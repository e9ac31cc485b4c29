// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/character_entry.h"

#include "engine/unicode_codes.h"

namespace engine {
namespace {

bool blank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A mark, sign or separator that a number begins with or holds: typed alone, it is the start
// of a number (the entry box reads every keystroke), not a character.
bool beginsNumber(std::int32_t c) noexcept {
    switch (c) {
    case '#':
    case '+':
    case '-':
    case '\'':
    case '_':
    case '.':
    case ',':
    case 0x2212: // minus sign
    case 0x2013: // en dash, which word processors make of a typed minus
        return true;
    default:
        return false;
    }
}

// The code point at text[i] and its length in bytes; length 0 where the bytes are no UTF-8
// (an overlong form, a surrogate, above 10FFFF, a missing or stray continuation byte).
struct Decoded {
    std::int32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded decode(std::string_view text, std::size_t i) noexcept {
    const auto b = static_cast<std::uint8_t>(text[i]);
    std::size_t n = b < 0x80                 ? 1
                    : b >= 0xC2 && b <= 0xDF ? 2
                    : b >= 0xE0 && b <= 0xEF ? 3
                    : b >= 0xF0 && b <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || i + n > text.size()) {
        return {};
    }
    std::int32_t value = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<std::uint8_t>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            return {};
        }
        value = value << 6 | (c & 0x3F);
    }
    constexpr std::int32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Least[n] || value > MaxCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, n};
}

} // namespace

CharacterEntry ReadCharacterEntry(std::string_view utf8) noexcept {
    CharacterEntry entry;
    while (!utf8.empty() && blank(utf8.front())) {
        utf8.remove_prefix(1);
    }
    while (!utf8.empty() && blank(utf8.back())) {
        utf8.remove_suffix(1);
    }
    if (utf8.size() >= 2 && (utf8[0] == 'U' || utf8[0] == 'u') && utf8[1] == '+') {
        entry.notation = true;
        const std::string_view digits = utf8.substr(2);
        if (digits.empty()) {
            entry.error = CharacterEntryError::NotationWithoutDigits;
            return entry;
        }
        std::int32_t value = 0;
        for (const char c : digits) {
            const int digit = hexValue(c);
            if (digit < 0 || digits.size() > 6) {
                entry.error = CharacterEntryError::NotationBadDigit;
                return entry;
            }
            value = value << 4 | digit;
        }
        entry.error =
            value > MaxCodePoint ? CharacterEntryError::AboveUnicode : CharacterEntryError::None;
        entry.codePoint = value;
        return entry;
    }
    std::int32_t first = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decode(utf8, i);
        if (d.length == 0) {
            entry.error = CharacterEntryError::NotUtf8;
            return entry;
        }
        if (entry.count == 0) {
            first = d.codePoint;
        }
        entry.ascii = entry.ascii && d.codePoint < 0x80;
        ++entry.count;
        i += d.length;
    }
    if (entry.count > 1) {
        entry.error = CharacterEntryError::SeveralCharacters;
        return entry;
    }
    const bool hexDigit = first < 0x80 && hexValue(static_cast<char>(first)) >= 0;
    if (entry.count == 0 || hexDigit || beginsNumber(first) ||
        ReadCodePoint(first).kind == CodePointKind::Control) {
        entry.error = CharacterEntryError::NoCharacter;
        return entry;
    }
    entry.codePoint = first;
    entry.error = CharacterEntryError::None;
    return entry;
}

} // namespace engine
