// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A character that a user types or pastes in place of a number: the character itself ("€",
// "ä") or its code point written as character tables write it ("U+20AC", "u+e4"). The window
// reads a text as a number first (parse_number.h) and only where that fails as a character, so
// every number reads as before; a single digit of base 16 ("7", "A") is never a character here.
//
// Blanks (space, tab, line breaks) before and after the text are dropped, as a clipboard often
// adds them. Nothing is allocated.

#include <cstdint>
#include <string_view>

namespace engine {

enum class CharacterEntryError : std::uint8_t {
    None,
    NoCharacter,           // empty, a digit of base 16, or a control character: not read as one
    NotationWithoutDigits, // "U+" and nothing after it
    NotationBadDigit,      // "U+" followed by something other than 1 to 6 hexadecimal digits
    AboveUnicode,          // "U+110000" and above: no code point
    SeveralCharacters,     // more than one code point
    NotUtf8,               // bytes that are no UTF-8
};

struct CharacterEntry {
    std::int32_t codePoint = 0; // valid only where error is None
    CharacterEntryError error = CharacterEntryError::NoCharacter;
    bool notation = false;   // written as U+XXXX
    std::uint32_t count = 0; // code points of the text without its blanks (not for a notation)
    bool ascii = true;       // the text holds ASCII characters only
    bool ok() const noexcept { return error == CharacterEntryError::None; }
};

CharacterEntry ReadCharacterEntry(std::string_view utf8) noexcept;

} // namespace engine
