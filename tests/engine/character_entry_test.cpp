// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A character given in place of a number: the character itself or its U+ notation, one code
// point only; a digit of base 16 and a control character are no character entry; bytes that
// are no UTF-8 are refused, and every code point reads back from its own UTF-8.

#include "engine/character_entry.h"
#include "engine/unicode_codes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

using engine::CharacterEntryError;

// Runs typed texts through engine::ReadCharacterEntry and compares the error, and where one is due
// the code point, with what is expected. Each row of the table becomes a test of its own through
// the parameterized fixture. A second check goes the other way: it encodes a code point with
// EncodeUtf8, hands the bytes back to ReadCharacterEntry and works out the expected outcome from
// ReadCodePoint and from its own lists of blanks, digits and marks. A change to which characters
// can belong to a number therefore has to be made in those lists as well as in the engine.
struct Case {
    const char *name;
    std::string text;
    CharacterEntryError error;
    std::int32_t codePoint;
};

class CharacterEntryCases : public testing::TestWithParam<Case> {};

TEST_P(CharacterEntryCases, ReadsAsATeacherWould) {
    const Case &c = GetParam();
    const engine::CharacterEntry entry = engine::ReadCharacterEntry(c.text);
    EXPECT_EQ(entry.error, c.error);
    // Only these two outcomes carry a code point that is compared: "U+110000" is refused, yet
    // 0x110000 is still handed back. In rows with another error the 0 is a filler and nothing
    // checks it.
    if (c.error == CharacterEntryError::None || c.error == CharacterEntryError::AboveUnicode) {
        EXPECT_EQ(entry.codePoint, c.codePoint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterEntryCases,
    testing::Values(
        Case{"euro", "\u20AC", CharacterEntryError::None, 0x20AC},
        Case{"umlaut", "\u00E4", CharacterEntryError::None, 0xE4},
        Case{"emoji", "\U0001F600", CharacterEntryError::None, 0x1F600},
        Case{"letter beyond hex", "G", CharacterEntryError::None, 'G'},
        Case{"punctuation", "?", CharacterEntryError::None, '?'},
        Case{"blanks around", " \t\u20AC\r\n", CharacterEntryError::None, 0x20AC},
        Case{"notation", "U+20AC", CharacterEntryError::None, 0x20AC},
        Case{"notation lower case", "u+e4", CharacterEntryError::None, 0xE4},
        Case{"notation of a surrogate", "U+D800", CharacterEntryError::None, 0xD800},
        Case{"notation of the last code point", "U+10FFFF", CharacterEntryError::None, 0x10FFFF},
        Case{"notation above", "U+110000", CharacterEntryError::AboveUnicode, 0x110000},
        Case{"notation without digits", "U+", CharacterEntryError::NotationWithoutDigits, 0},
        Case{"notation with a bad digit", "U+20AG", CharacterEntryError::NotationBadDigit, 0},
        Case{"notation too long", "U+0000041", CharacterEntryError::NotationBadDigit, 0},
        Case{"notation with a blank inside", "U+ 41", CharacterEntryError::NotationBadDigit, 0},
        Case{"decimal digit stays a number", "7", CharacterEntryError::NoCharacter, 0},
        Case{"hex letter stays a number", "A", CharacterEntryError::NoCharacter, 0},
        Case{"lower hex letter stays a number", "f", CharacterEntryError::NoCharacter, 0},
        Case{"hash begins a number", "#", CharacterEntryError::NoCharacter, 0},
        Case{"minus begins a number", "-", CharacterEntryError::NoCharacter, 0},
        Case{"minus sign begins a number", "\u2212", CharacterEntryError::NoCharacter, 0},
        Case{"separator", "'", CharacterEntryError::NoCharacter, 0},
        Case{"empty", "", CharacterEntryError::NoCharacter, 0},
        Case{"blanks only", "  \n", CharacterEntryError::NoCharacter, 0},
        Case{"control character", "\x07", CharacterEntryError::NoCharacter, 0},
        Case{"C1 control", "\u0085", CharacterEntryError::NoCharacter, 0},
        Case{"two characters", "\u20AC\u20AC", CharacterEntryError::SeveralCharacters, 0},
        Case{"letter and accent", "a\u0308", CharacterEntryError::SeveralCharacters, 0},
        Case{"word", "Hallo", CharacterEntryError::SeveralCharacters, 0},
        Case{"stray continuation", "\x82", CharacterEntryError::NotUtf8, 0},
        Case{"cut off", "\xE2\x82", CharacterEntryError::NotUtf8, 0},
        Case{"overlong", "\xC0\xAF", CharacterEntryError::NotUtf8, 0},
        Case{"encoded surrogate", "\xED\xA0\x80", CharacterEntryError::NotUtf8, 0},
        Case{"above in bytes", "\xF4\x90\x80\x80", CharacterEntryError::NotUtf8, 0}),
    [](const testing::TestParamInfo<Case> &info) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameter and
        // wants each name once in the suite. "C1 control" becomes "C1_control", so two rows whose
        // names differ only in blanks or signs would clash.
        std::string name;
        for (const char c : std::string(info.param.name)) {
            // std::isalnum is undefined for negative values other than EOF, and a plain char may
            // be signed, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(CharacterEntry, TellsAsciiFromOtherText) {
    // The flag is set even for a refused entry: "Hallo" is SeveralCharacters.
    EXPECT_TRUE(engine::ReadCharacterEntry("Hallo").ascii);
    EXPECT_FALSE(engine::ReadCharacterEntry("\u20AC\u20AC").ascii);
    // count is in code points, not bytes: the two euro signs take six bytes of UTF-8.
    EXPECT_EQ(engine::ReadCharacterEntry("\u20AC\u20AC").count, 2u);
}

// Every code point that is a character entry reads back from its own UTF-8.
TEST(CharacterEntry, EveryCodePointFromItsBytes) {
    // Steps by 1 up to 0x3000, which takes in each blank, digit and mark listed below, U+2212 and
    // U+2013 included. Beyond that a step of 97 keeps the run short, and being odd it still brings
    // up each value of the last six bits.
    for (std::int32_t cp = 0; cp <= engine::MaxCodePoint; cp += cp < 0x3000 ? 1 : 97) {
        const engine::Utf8Encoding e = engine::EncodeUtf8(cp);
        std::string bytes;
        for (std::size_t k = 0; k < e.count; ++k) {
            bytes += static_cast<char>(e.bytes[k].value);
        }
        const engine::CharacterEntry entry = engine::ReadCharacterEntry(bytes);
        const engine::CodePoint c = engine::ReadCodePoint(cp);
        // A blank alone is trimmed away and leaves an empty entry.
        const bool blank = cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r';
        const bool hexDigit =
            (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'F') || (cp >= 'a' && cp <= 'f');
        const bool mark =
            std::u32string_view(U"#+-'_.,\u2212\u2013").find(static_cast<char32_t>(cp)) !=
            std::u32string_view::npos;
        // A surrogate has no UTF-8, so bytes stayed empty and the entry read from it says nothing
        // about cp; only the encoder is checked here.
        if (!c.scalar) {
            EXPECT_EQ(e.count, 0) << cp;
        } else if (blank || hexDigit || mark || c.kind == engine::CodePointKind::Control) {
            EXPECT_EQ(entry.error, CharacterEntryError::NoCharacter) << cp;
        } else {
            // ASSERT ends the test at the first failure, so the code point below is compared only
            // for an entry that was read.
            ASSERT_EQ(entry.error, CharacterEntryError::None) << cp;
            EXPECT_EQ(entry.codePoint, cp);
        }
    }
}

} // namespace
