// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Pins down the exact characters of the number texts: separators, padding, trailing blanks and
// digit order. Most tests run a table of inputs and expected literals through a loop of non-fatal
// expectations, so one failing row does not hide the rows after it. Later tests feed the laid-out
// forms into the functions that strip or space them for copying and speaking, and compare the
// shapes with the lengths of the texts. The last test passes numbers and bases outside the usual
// range and expects them to be clamped.
struct FixedWidthCase {
    std::int32_t z;
    std::string_view dez;
    std::string_view hex;
    std::string_view bin;
};

// Every number fills all 24 bits' worth of places, so zeros pad each text to a constant length.
// 1234 is 4*256 + 13*16 + 2, hence 00'04'D2. The hexadecimal text ends in two blanks, the other
// two in one.
TEST(NumberTexts, FixedWidthTextsOfKnownNumbers) {
    const FixedWidthCase cases[] = {
        {0, "00'000'000 ", "00'00'00  ", "0000'0000'0000'0000'0000'0000 "},
        {1, "00'000'001 ", "00'00'01  ", "0000'0000'0000'0000'0000'0001 "},
        {255, "00'000'255 ", "00'00'FF  ", "0000'0000'0000'0000'1111'1111 "},
        {1234, "00'001'234 ", "00'04'D2  ", "0000'0000'0000'0100'1101'0010 "},
        {999999, "00'999'999 ", "0F'42'3F  ", "0000'1111'0100'0010'0011'1111 "},
        {1000000, "01'000'000 ", "0F'42'40  ", "0000'1111'0100'0010'0100'0000 "},
        {10101010, "10'101'010 ", "9A'21'12  ", "1001'1010'0010'0001'0001'0010 "},
        {16777215, "16'777'215 ", "FF'FF'FF  ", "1111'1111'1111'1111'1111'1111 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(DezText(c.z).view(), c.dez);
        EXPECT_EQ(HexText(c.z).view(), c.hex);
        EXPECT_EQ(BinText(c.z).view(), c.bin);
    }
}

// Each bit's index is where BinText writes it: a number with that bit alone shows its one 1
// there, in the shape's digit places.
TEST(NumberTexts, BinTextIndexIsWhereBinTextWritesTheBit) {
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        const int index = BinTextIndex(k);
        ASSERT_GE(index, 0);
        EXPECT_EQ(BinText(std::int32_t{1} << k).view().find('1'), static_cast<std::size_t>(index));
        EXPECT_EQ(BinShape.pattern[static_cast<std::size_t>(index)], 'd');
    }
    EXPECT_EQ(BinTextIndex(23), 0);
    EXPECT_EQ(BinTextIndex(0), 28);
    EXPECT_EQ(BinTextIndex(-1), -1);
    EXPECT_EQ(BinTextIndex(24), -1);
}

struct BaseNCase {
    std::int32_t z;
    std::uint8_t base;
    std::string_view text;
};

// Zero must still give one digit. The rows also cross a place boundary: 7 in base 7 is "10", and
// 255 is 5*49 + 1*7 + 3, hence "513".
TEST(NumberTexts, BaseNTextHasNoLeadingZerosAndOneBlank) {
    const BaseNCase cases[] = {
        {0, 3, "0 "},
        {0, 7, "0 "},
        {0, 9, "0 "},
        {5, 3, "12 "},
        {5, 7, "5 "},
        {5, 9, "5 "},
        {7, 7, "10 "},
        {255, 3, "100110 "},
        {255, 7, "513 "},
        {255, 8, "377 "},
        {255, 9, "313 "},
        {16777215, 3, "1011120101000100 "},
        {16777215, 7, "262414110 "},
        {16777215, 9, "34511010 "},
    };
    for (const auto &c : cases) {
        // The base is a std::uint8_t, which a stream would print as a character; int{} makes it a
        // number.
        SCOPED_TRACE(testing::Message() << c.z << " base " << int{c.base});
        EXPECT_EQ(BaseNText(c.z, c.base).view(), c.text);
    }
}

// The bare converters add no trailing blank. 48 is 6*7 + 6, the largest number with two digits in
// base 7.
TEST(NumberTexts, DigitConverters) {
    EXPECT_EQ(inttobin(0).view(), "0");
    EXPECT_EQ(inttobin(5).view(), "101");
    EXPECT_EQ(inttobin(16777215).view(), "111111111111111111111111");
    EXPECT_EQ(inttoBaseN(0, 7).view(), "0");
    EXPECT_EQ(inttoBaseN(7, 7).view(), "10");
    EXPECT_EQ(inttoBaseN(48, 7).view(), "66");
}

TEST(NumberTexts, DisplayTextsAreTheFourTextsOfOneNumber) {
    const DisplayTexts texts = MakeDisplayTexts(1234, 7);
    EXPECT_EQ(texts.dez.view(), "00'001'234 ");
    EXPECT_EQ(texts.hex.view(), "00'04'D2  ");
    EXPECT_EQ(texts.bin.view(), "0000'0000'0000'0100'1101'0010 ");
    EXPECT_EQ(texts.baseN.view(), "3412 ");
}

TEST(NumberTexts, PlainDigitsDropSeparatorsAndBlanks) {
    const struct {
        std::string_view shown;
        std::string_view copied;
    } cases[] = {
        {"00'001'234 ", "00001234"},
        {"00'04'D2  ", "0004D2"},
        {"0000'0000'0000'0100'1101'0010 ", "000000000000010011010010"},
        {"3412 ", "3412"},
        {"0 ", "0"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlainDigits(c.shown).view(), c.copied) << c.shown;
    }
    // A text longer than any row keeps what fits.
    EXPECT_EQ(PlainDigits(std::string(40, '1')).size(), PlainDigitsT::capacity);
}

// Decimal digits stay together so that they are spoken as one number, while other bases get a
// blank between digits. Leading zeros go in both cases, but an all-zero text keeps one.
TEST(NumberTexts, SpokenNumberDropsPaddingAndSpacesOtherBases) {
    const struct {
        std::string_view shown;
        bool decimal;
        std::string_view spoken;
    } cases[] = {
        {"00'000'047 ", true, "47"},
        {"16'777'215 ", true, "16777215"},
        {"00'000'000 ", true, "0"},
        {"0 ", true, "0"}, // the laid-out text before the first change
        {"00'00'2F  ", false, "2 F"},
        {"0000'0000'0000'0000'0010'1111 ", false, "1 0 1 1 1 1"},
        {"0000'0000'0000'0000'0000'0000 ", false, "0"},
        {"65 ", false, "6 5"},
        {"0 ", false, "0"},
        {"", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SpokenNumber(c.shown, c.decimal).view(), c.spoken) << c.shown;
    }
    // The longest row: 24 binary digits, all spoken.
    EXPECT_EQ(SpokenNumber(BinText(MaxZahl), false).size(), 47u);
    // Overlong input is cut to 24 digits, and the 23 blanks between them make 47 characters.
    EXPECT_EQ(SpokenNumber(std::string(100, '1'), false).size(), 47u);
}

TEST(NumberTexts, ShapesCoverTheLongestTexts) {
    EXPECT_EQ(DezShape.pattern.size(), DezText(MaxZahl).size());
    EXPECT_EQ(HexShape.pattern.size(), HexText(MaxZahl).size());
    EXPECT_EQ(BinShape.pattern.size(), BinText(MaxZahl).size());
    // 3^15 is below MaxZahl and 3^16 above it, so base 3 needs 16 places, followed by the blank.
    EXPECT_EQ(BaseNShape(3).pattern, "dddddddddddddddd ");
    EXPECT_EQ(BaseNShape(3).digits, "012");
    EXPECT_EQ(BaseNShape(9).pattern, "dddddddd ");
    EXPECT_EQ(BaseNShape(9).digits, "012345678");
    // Every base, also those the window never offers: base 2 has the most digit places. From
    // base 11 on a digit may take two characters, and a smaller number the longer text.
    for (unsigned b = 0; b <= 255; ++b) {
        // The counter is wider than the base because a std::uint8_t could never exceed 255 and the
        // loop would not end.
        const auto base = static_cast<std::uint8_t>(b);
        EXPECT_GE(BaseNShape(base).pattern.size(), BaseNText(MaxZahl, base).size()) << b;
    }
    const struct {
        std::int32_t z;
        std::uint8_t base;
    } longer[] = {{1771560, 11}, {0xA0000, 11}, {11 * 144 + 11 * 12 + 11, 12}, {14 * 15 * 15, 15}};
    // 1771560 is 11^6 - 1, six digits of 10 and so twelve characters, more than the eight of
    // MaxZahl in base 11.
    for (const auto &c : longer) {
        EXPECT_GE(BaseNShape(c.base).pattern.size(), BaseNText(c.z, c.base).size()) << c.z;
    }
    EXPECT_EQ(BaseNShape(11).pattern.size(), 14u); // 1A A A A A A and the blank
    EXPECT_EQ(BaseNShape(2).pattern, "dddddddddddddddddddddddd ");
    EXPECT_EQ(BaseNShape(0).digits, "01");
}

// Arguments outside the ranges the window passes still give a text of the same form, never an
// overrun or a division by zero.
TEST(NumberTexts, ArgumentsOutOfRangeAreBroughtIntoRange) {
    // The lowest value has no positive counterpart in 32 bits, so it must be clamped to 0 and not
    // negated.
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(DezText(-1).view(), "00'000'000 ");
    EXPECT_EQ(HexText(lowest).view(), "00'00'00  ");
    EXPECT_EQ(DezText(16777216).view(), "16'777'215 ");
    EXPECT_EQ(BinText(highest).view(), "1111'1111'1111'1111'1111'1111 ");
    EXPECT_EQ(inttobin(highest).view(), "111111111111111111111111");
    EXPECT_EQ(BaseNText(-7, 7).view(), "0 ");

    // Base 0 and 1 have no digits of their own: they count as base 2.
    EXPECT_EQ(BaseNText(5, 0).view(), "101 ");
    EXPECT_EQ(BaseNText(5, 1).view(), "101 ");
    // Above 10 each digit is its decimal numeral.
    EXPECT_EQ(inttoBaseN(11 * 12 + 10, 12).view(), "1110"); // digits 11 and 10
    // Seven digits take eight characters here, because the digit 10 is written as two.
    EXPECT_EQ(BaseNText(16777215, 11).view(), "95191074 "); // 9 5 1 9 10 7 4
}

} // namespace
} // namespace engine
