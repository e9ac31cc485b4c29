// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Every number of the range, in every text, against texts built another way: the standard
// library's std::to_chars and grouping counted from the right. One wrong digit anywhere fails.

#include "engine/number_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// An expected text, built in a buffer of its own so that 16.7 million of them stay cheap.
class Expected {
public:
    // The digits of z in base b, zero-padded on the left to `width`, in capitals, with an
    // apostrophe between groups of `group` digits counted from the right, then `tail`.
    Expected(std::int32_t z, int base, std::size_t width, std::size_t group,
             std::string_view tail) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, z, base).ptr;
        const auto count = static_cast<std::size_t>(end - digits);
        const std::size_t total = count < width ? width : count;
        for (std::size_t i = 0; i < total; ++i) {
            if (group != 0 && i != 0 && (total - i) % group == 0) {
                text_[size_++] = '\'';
            }
            const std::size_t padding = total - count;
            const char c = i < padding ? '0' : digits[i - padding];
            text_[size_++] = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        for (const char c : tail) {
            text_[size_++] = c;
        }
    }
    std::string_view view() const { return {text_, size_}; }

private:
    char text_[48];
    std::size_t size_ = 0;
};

TEST(AllNumbers, DecimalHexadecimalAndBinary) {
    int failures = 0;
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; ++z) {
        const Expected dez(z, 10, 8, 3, " ");
        const Expected hex(z, 16, 6, 2, "  ");
        const Expected bin(z, 2, 24, 4, " ");
        const DisplayTexts texts = MakeDisplayTexts(z, 7);
        if (texts.dez.view() != dez.view() || texts.hex.view() != hex.view() ||
            texts.bin.view() != bin.view()) {
            ++failures;
            ADD_FAILURE() << z << ": " << texts.dez << texts.hex << texts.bin << " expected \""
                          << dez.view() << "\"\"" << hex.view() << "\"\"" << bin.view() << '"';
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(AllNumbers, EveryBaseFromThreeToNine) {
    int failures = 0;
    for (int base = MinBasis; base <= MaxBasis; ++base) {
        for (std::int32_t z = 0; z <= MaxZahl && failures < 10; ++z) {
            const Expected expected(z, base, 1, 0, " ");
            const auto text = BaseNText(z, static_cast<std::uint8_t>(base));
            if (text.view() != expected.view()) {
                ++failures;
                ADD_FAILURE() << z << " in base " << base << ": " << text << " expected \""
                              << expected.view() << '"';
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The shape of a base is as long as the longest text of any number in that base, in the bases
// above 10, where a digit may take two characters and MaxZahl's text is not the longest. (Up to
// base 10 every digit is one character, and no number has more digits than MaxZahl.)
TEST(AllNumbers, BaseNShapeIsTheLongestText) {
    for (unsigned base = 11; base <= 16; ++base) {
        std::size_t longest = 0;
        for (std::int32_t z = 0; z <= MaxZahl; ++z) {
            longest = std::max(longest, BaseNText(z, static_cast<std::uint8_t>(base)).size());
        }
        EXPECT_EQ(BaseNShape(static_cast<std::uint8_t>(base)).pattern.size(), longest)
            << "base " << base;
    }
}

} // namespace
} // namespace engine
