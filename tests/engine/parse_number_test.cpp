// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading typed and pasted numbers, the faults of what cannot be read, and the copy texts.

#include "engine/number_texts.h"
#include "engine/parse_number.h"
#include "engine/signed_numbers.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// Names for the test output.
inline void PrintTo(ParseError error, std::ostream *os) {
    constexpr const char *names[] = {"None",     "Empty",        "Sign",     "NoDigits",
                                     "BadDigit", "BadCharacter", "TooLarge", "Grouping",
                                     "Fraction", "BelowMinimum"};
    const auto i = static_cast<std::size_t>(error);
    *os << (i < std::size(names) ? names[i] : "?");
}

inline void PrintTo(ParseReason reason, std::ostream *os) {
    constexpr const char *names[] = {"None",
                                     "Empty",
                                     "Sign",
                                     "PrefixWithoutDigits",
                                     "SuffixWithoutDigits",
                                     "BadDigit",
                                     "BadCharacter",
                                     "MisplacedSeparator",
                                     "ControlCharacter",
                                     "InvisibleCharacter",
                                     "NotUtf8",
                                     "TooLarge",
                                     "SeveralNumbers",
                                     "Fraction",
                                     "CombiningCharacter",
                                     "BelowMinimum"};
    const auto i = static_cast<std::size_t>(reason);
    *os << (i < std::size(names) ? names[i] : "?");
}

namespace {

using namespace std::string_view_literals;

// The base column of the tables: read from the text, or given.
constexpr int Auto = -1;

ParseResult parseIn(std::string_view text, int base) {
    return base == Auto ? ParseNumber(text) : ParseNumber(text, static_cast<std::uint8_t>(base));
}

// Writes bytes outside printable ASCII as \xNN, so that a failing case can be told apart.
std::string visible(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text.substr(0, 64)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return text.size() > 64 ? out + "... (" + std::to_string(text.size()) + " bytes)" : out;
}

std::string describe(std::string_view text, int base) {
    std::string out = "\"";
    out += visible(text);
    out += base == Auto ? "\" read from the text" : "\" in base " + std::to_string(base);
    return out;
}

struct Accepted {
    std::string_view text;
    int base;
    std::int32_t value;
    int baseRead;
};

TEST(ParseNumber, AcceptedTexts) {
    const Accepted cases[] = {
        // Plain digits are decimal; blanks around, separators between digits, leading zeros.
        {"0", Auto, 0, 10},
        {"213", Auto, 213, 10},
        {" \t213\r\n", Auto, 213, 10},
        {"16777215", Auto, MaxZahl, 10},
        {"16'777'215", Auto, MaxZahl, 10},
        {"16 777 215", Auto, MaxZahl, 10},
        {"16_777_215", Auto, MaxZahl, 10},
        {"1'000 000", Auto, 1000000, 10},
        {"16_777 215", Auto, MaxZahl, 10},
        {"00'000'047 ", Auto, 47, 10},
        {"0000000000000000000001", Auto, 1, 10},
        {"000000000000000000000016777215", Auto, MaxZahl, 10},
        // Group marks that make groups: blanks of every width, the German thousands dot.
        {"1 000", Auto, 1000, 10},
        {"1\xC2\xA0"
         "000\xC2\xA0"
         "000",
         Auto, 1000000, 10}, // NO-BREAK SPACE
        {"1\xE2\x80\xAF"
         "000\xE2\x80\xAF"
         "000",
         Auto, 1000000, 10}, // NARROW NO-BREAK SPACE
        {"16\xE2\x80\x89"
         "777\xE2\x80\x89"
         "215",
         Auto, MaxZahl, 10}, // THIN SPACE
        {"\xC2\xA0"
         "47\xE2\x80\xAF\n",
         Auto, 47, 10}, // around the number like a blank
        {"1.000.000", Auto, 1000000, 10},
        {"16.777.215", 10, MaxZahl, 10},
        {"1.000 000", Auto, 1000000, 10},
        {"123 456", Auto, 123456, 10},
        {"#FF FF FF", Auto, MaxZahl, 16},
        {"#F FFFF", Auto, 0xFFFFF, 16},
        {"0xFF\xC2\xA0"
         "FF",
         Auto, 0xFFFF, 16},
        {"0b1101 0101", Auto, 213, 2},
        {"0b1 1101\xE2\x80\x89"
         "0101",
         Auto, 0x1D5, 2},
        {"0b11010101 11010101", Auto, 0xD5D5, 2},
        {"1101 0101", 2, 213, 2},
        {"2 6241 4110", 7, MaxZahl, 7},
        {"262 414 110", 7, MaxZahl, 7},
        {"12'345", Auto, 12345, 10}, // apostrophes and underscores alone may stand anywhere
        {"1_2_3", Auto, 123, 10},
        // Hexadecimal by '#', "0x" or 'h', in either case; 'h' wins over "0b".
        {"#FFFFFF", Auto, MaxZahl, 16},
        {"#ffffff", Auto, MaxZahl, 16},
        {"0xFFFFFF", Auto, MaxZahl, 16},
        {"0XfFfFfF", Auto, MaxZahl, 16},
        {"FFFFFFh", Auto, MaxZahl, 16},
        {"0ffffffH", Auto, MaxZahl, 16},
        {"#FF'FF'FF", Auto, MaxZahl, 16},
        {"0x00'00'D5", Auto, 213, 16},
        {"#d5", Auto, 213, 16},
        {"D5h", Auto, 213, 16},
        {"0B1h", Auto, 0xB1, 16},
        {"#0", Auto, 0, 16},
        {"0x0", Auto, 0, 16},
        {"0h", Auto, 0, 16},
        {"\n0x0000000000000000000000D5\n", Auto, 213, 16},
        // Binary by "0b".
        {"0b11010101", Auto, 213, 2},
        {"0B1101'0101", Auto, 213, 2},
        {"0b0", Auto, 0, 2},
        {"0b111111111111111111111111", Auto, MaxZahl, 2},
        // The window's texts in their rows' bases.
        {"00'00'2F  ", 16, 47, 16},
        {"FF'FF'FF  ", 16, MaxZahl, 16},
        {"0000'0000'0000'0000'0000'0001 ", 2, 1, 2},
        {"1111'1111'1111'1111'1111'1111 ", 2, MaxZahl, 2},
        {"65 ", 7, 47, 7},
        {"262414110 ", 7, MaxZahl, 7},
        {"1011120101000100 ", 3, MaxZahl, 3},
        {"34511010 ", 9, MaxZahl, 9},
        {"77777777", 8, MaxZahl, 8},
        {"16777215", 10, MaxZahl, 10},
        // A given base accepts the marks of that same base, and a mark wins over the given base:
        // the copies of one row pasted into another.
        {"D5", 16, 213, 16},
        {"0xD5", 16, 213, 16},
        {"#D5", 16, 213, 16},
        {"d5H", 16, 213, 16},
        {"0b11010101", 2, 213, 2},
        {"0b1101", 16, 13, 2},
        {"0b1101", 13, 13, 2},
        {"0b1101", 10, 13, 2},
        {"0b1101", 7, 13, 2},
        {"0b1", 12, 1, 2},
        {"0b1101 0000", 16, 0xD0, 2},
        // From base 12 on, "0B" and "0b" before what is no binary number are the row's own
        // digits: the window writes the digit B as a capital.
        {"0B1101", 16, 0xB1101, 16},
        {"0B0000", 16, 0xB0000, 16},
        {"0B'11'01  ", 16, 0x0B1101, 16},
        {"0B0B0B", 16, 0x0B0B0B, 16},
        {"0b12", 16, 0xB12, 16},
        {"0b", 16, 0xB, 16},
        {"0B1A", 12, 11 * 144 + 12 + 10, 12},
        {"0xD5", 10, 213, 16},
        {"0xD5", 2, 213, 16},
        {"#D5", 7, 213, 16},
        {"D5h", 10, 213, 16},
        {"101h", 2, 0x101, 16},
        {"0B1h", 2, 0xB1, 16},
        // A base outside 2..16 counts as the nearest of them; 0 is a base, not "read the text".
        {"101", 0, 5, 2},
        {"101", 1, 5, 2},
        {"ff", 17, 255, 16},
        {"ff", 255, 255, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, c.base));
        const ParseResult r = parseIn(c.text, c.base);
        EXPECT_EQ(r.error, ParseError::None);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(int{r.base}, c.baseRead);
    }
}

struct Rejected {
    std::string_view text;
    int base;
    ParseError error;
    std::size_t position;
};

TEST(ParseNumber, RejectedTexts) {
    const Rejected cases[] = {
        {"", Auto, ParseError::Empty, 0},
        {" \t\r\n ", Auto, ParseError::Empty, 0},
        {"\n", 16, ParseError::Empty, 0},

        {"-1", Auto, ParseError::Sign, 0},
        {"+5", Auto, ParseError::Sign, 0},
        {"  -0x5", Auto, ParseError::Sign, 2},
        {"-0", Auto, ParseError::Sign, 0},
        {"\xE2\x88\x92"
         "5",
         Auto, ParseError::Sign, 0}, // U+2212 MINUS SIGN
        {"-1", 7, ParseError::Sign, 0},
        {"\xE2\x80\x93"
         "5",
         Auto, ParseError::Sign, 0}, // EN DASH
        {"\xE2\x80\x92"
         "5",
         Auto, ParseError::Sign, 0}, // FIGURE DASH
        {"\xEF\xBC\x8D"
         "5",
         Auto, ParseError::Sign, 0}, // FULLWIDTH HYPHEN-MINUS
        {"\xEF\xBC\x8B"
         "5",
         16, ParseError::Sign, 0}, // FULLWIDTH PLUS SIGN
        {"\xEF\xB9\xA3"
         "5",
         Auto, ParseError::Sign, 0}, // SMALL HYPHEN-MINUS
        {"\xC2\xA0-5", Auto, ParseError::Sign, 2},
        {"+", 16, ParseError::Sign, 0},

        {"0x", Auto, ParseError::NoDigits, 0},
        {" 0X ", Auto, ParseError::NoDigits, 1},
        {"#", Auto, ParseError::NoDigits, 0},
        {"0b", Auto, ParseError::NoDigits, 0},
        {"h", Auto, ParseError::NoDigits, 0},
        {"H\n", Auto, ParseError::NoDigits, 0},
        {"#", 16, ParseError::NoDigits, 0},
        {"h", 16, ParseError::NoDigits, 0},
        {"0B", 2, ParseError::NoDigits, 0},

        {"9", 8, ParseError::BadDigit, 0},
        {"1'2'3'8", 8, ParseError::BadDigit, 6},
        {"2", 2, ParseError::BadDigit, 0},
        {"2", 0, ParseError::BadDigit, 0}, // base 0 counts as 2
        {"FF", Auto, ParseError::BadDigit, 0},
        {"12a", 10, ParseError::BadDigit, 2},
        {"0x1G", Auto, ParseError::BadDigit, 3},
        {"g", 255, ParseError::BadDigit, 0}, // base 255 counts as 16
        {"0b102", Auto, ParseError::BadDigit, 4},
        {"0bAF", Auto, ParseError::BadDigit, 2},
        {"0x12h", Auto, ParseError::BadDigit, 4}, // a prefix and a suffix
        {"#12h", 16, ParseError::BadDigit, 3},
        // A mark read in its own base, wherever it is pasted.
        {"0b102", 8, ParseError::BadDigit, 4},
        {"#G", 2, ParseError::BadDigit, 1},
        {"FFFFFF", 10, ParseError::BadDigit, 0},

        {"12%", Auto, ParseError::BadCharacter, 2},
        {"1.", Auto, ParseError::BadCharacter, 1},
        {".5", Auto, ParseError::BadCharacter, 0},
        {"1,", Auto, ParseError::BadCharacter, 1},
        {"1-2", Auto, ParseError::BadCharacter, 1},
        {"0x-5", Auto, ParseError::BadCharacter, 2},
        {"1'%", Auto, ParseError::BadCharacter, 2},
        // Separators: one, between two digits.
        {"'12", Auto, ParseError::BadCharacter, 0},
        {"12'", Auto, ParseError::BadCharacter, 2},
        {"12_ ", Auto, ParseError::BadCharacter, 2},
        {"1''2", Auto, ParseError::BadCharacter, 2},
        {"1  2", Auto, ParseError::BadCharacter, 2},
        {"1 _2", Auto, ParseError::BadCharacter, 2},
        {"0x'FF", Auto, ParseError::BadCharacter, 2},
        {"0x FF", Auto, ParseError::BadCharacter, 2},
        {"# FF", Auto, ParseError::BadCharacter, 1},
        {"0b_1", Auto, ParseError::BadCharacter, 2},
        {"0b_1", 2, ParseError::BadCharacter, 2},
        {"FF'h", Auto, ParseError::BadCharacter, 2},
        {"FF h", 16, ParseError::BadCharacter, 2},
        // Control characters inside the number.
        {"1\t2", Auto, ParseError::BadCharacter, 1},
        {"1\n2", Auto, ParseError::BadCharacter, 1},
        {"1\0002"sv, Auto, ParseError::BadCharacter, 1},
        {"\0"sv, Auto, ParseError::BadCharacter, 0},
        {"12\0"sv, 16, ParseError::BadCharacter, 2},
        {"1\x7F", Auto, ParseError::BadCharacter, 1},
        // Non-ASCII characters, also digits of other scripts; the position is the first byte.
        {"\xD9\xA1", Auto, ParseError::BadCharacter, 0},     // ARABIC-INDIC DIGIT ONE
        {"\xEF\xBC\x91", Auto, ParseError::BadCharacter, 0}, // FULLWIDTH DIGIT ONE
        {"4\xEF\xBC\x92", 10, ParseError::BadCharacter, 1},  // FULLWIDTH DIGIT TWO
        {"5\xE2\x82\xAC", Auto, ParseError::BadCharacter, 1},
        {"1\xC2\xA0\xC2\xA0"
         "000",
         Auto, ParseError::BadCharacter, 3}, // NO-BREAK SPACE twice
        {"1\xC2\xA0 000", Auto, ParseError::BadCharacter, 3},
        {"0x\xE2\x80\xAF"
         "FF",
         Auto, ParseError::BadCharacter, 2},
        {"5\xCC\x81", Auto, ParseError::BadCharacter, 1}, // COMBINING ACUTE ACCENT
        {"\x80", Auto, ParseError::BadCharacter, 0},
        {"12\xBF", Auto, ParseError::BadCharacter, 2},
        {"#F\xFF", Auto, ParseError::BadCharacter, 2},

        // MaxZahl + 1 in every form; the position is the digit that goes above MaxZahl.
        {"16777216", Auto, ParseError::TooLarge, 7},
        {"16'777'216", Auto, ParseError::TooLarge, 9},
        {"0016777216", 10, ParseError::TooLarge, 9},
        {"#1000000", Auto, ParseError::TooLarge, 7},
        {"0x1000000", Auto, ParseError::TooLarge, 8},
        {"1000000h", Auto, ParseError::TooLarge, 6},
        {"01'00'00'00", 16, ParseError::TooLarge, 10},
        {"0b1000000000000000000000000", Auto, ParseError::TooLarge, 26},
        {"1'0000'0000'0000'0000'0000'0000", 2, ParseError::TooLarge, 30},
        {"1011120101000101", 3, ParseError::TooLarge, 15},
        {"262414111", 7, ParseError::TooLarge, 8},
        {"100000000", 8, ParseError::TooLarge, 8},
        {"34511011", 9, ParseError::TooLarge, 7},
        {"99999999999999999999", Auto, ParseError::TooLarge, 7},
        // Group marks that make no groups: several numbers; the position is the mark that opened
        // the first group out of line.
        {"12 34", Auto, ParseError::Grouping, 2},
        {"1 2 3 4", Auto, ParseError::Grouping, 1},
        {"1 000 00", Auto, ParseError::Grouping, 5},
        {"1234 567", Auto, ParseError::Grouping, 4},
        {"1 0000", Auto, ParseError::Grouping, 1},
        {"1'000 00", Auto, ParseError::Grouping, 5},
        {"1'0 000", Auto, ParseError::Grouping, 1}, // apostrophes make groups once blanks do
        {"12\xC2\xA0"
         "34",
         Auto, ParseError::Grouping, 2},
        {"FFF FFF", 16, ParseError::Grouping, 3},
        {"#FFFF FF", Auto, ParseError::Grouping, 5},
        {"0b101 101", Auto, ParseError::Grouping, 5},
        {"1 2 3 x", Auto, ParseError::Grouping, 1},
        {"9999 9999", Auto, ParseError::Grouping, 4}, // no number, so not too large
        // Fractions: a comma between digits, a dot that makes no groups.
        {"1,5", Auto, ParseError::Fraction, 1},
        {"1,000", Auto, ParseError::Fraction, 1},
        {"1.5", Auto, ParseError::Fraction, 1},
        {"3.14159", Auto, ParseError::Fraction, 1},
        {"1.000.00", Auto, ParseError::Fraction, 5},
        {"1.000,5", Auto, ParseError::Fraction, 5},
        {"0b1.1", Auto, ParseError::Fraction, 3},
        {"#F.8", Auto, ParseError::Fraction, 2},
        {"2.5", 7, ParseError::Fraction, 1},
        // A text that is no number at all is not "too large".
        {"99999999x", Auto, ParseError::BadDigit, 8},
        {"99999999'", Auto, ParseError::BadCharacter, 8},
        {"99.999.999", Auto, ParseError::TooLarge, 9},
        {"99 999 999", Auto, ParseError::TooLarge, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, c.base));
        const ParseResult r = parseIn(c.text, c.base);
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.value, 0);
    }
}

// Every single byte, read from the text: what it is decides the error.
TEST(ParseNumber, EverySingleByte) {
    for (unsigned b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const ParseResult r = ParseNumber(std::string_view(&c, 1));
        SCOPED_TRACE(visible({&c, 1}));
        if (c >= '0' && c <= '9') {
            EXPECT_EQ(r.value, c - '0');
            EXPECT_TRUE(r.ok());
        } else if (c == ' ' || (c >= '\t' && c <= '\r')) {
            EXPECT_EQ(r.error, ParseError::Empty);
        } else if (c == '+' || c == '-') {
            EXPECT_EQ(r.error, ParseError::Sign);
        } else if (c == '#' || c == 'h' || c == 'H') {
            EXPECT_EQ(r.error, ParseError::NoDigits);
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            EXPECT_EQ(r.error, ParseError::BadDigit);
        } else {
            EXPECT_EQ(r.error, ParseError::BadCharacter);
        }
    }
}

TEST(ParseNumber, HostileInput) {
    const std::string nines(1 << 20, '9');
    EXPECT_EQ(ParseNumber(nines).error, ParseError::TooLarge);
    EXPECT_EQ(ParseNumber(nines).position, 7u);
    EXPECT_EQ(ParseNumber(nines + "%").error, ParseError::BadCharacter);
    EXPECT_EQ(ParseNumber(nines + "%").position, nines.size());

    const std::string zeros(1 << 20, '0');
    EXPECT_EQ(ParseNumber(zeros + "1").value, 1);
    EXPECT_EQ(ParseNumber(zeros + "16777215").value, MaxZahl);
    EXPECT_EQ(ParseNumber(zeros + "16777216").error, ParseError::TooLarge);
    EXPECT_EQ(ParseNumber("0x" + zeros + "FFFFFF").value, MaxZahl);
    EXPECT_EQ(ParseNumber(zeros + "1", 2).value, 1);
    EXPECT_TRUE(ParseNumber(zeros).ok());

    std::string grouped;
    for (int i = 0; i < (1 << 18); ++i) {
        grouped += "1'";
    }
    EXPECT_EQ(ParseNumber(grouped + "1", 2).error, ParseError::TooLarge);
    EXPECT_EQ(ParseNumber(grouped, 2).error, ParseError::BadCharacter); // the last apostrophe

    const std::string blanks(1 << 20, ' ');
    EXPECT_EQ(ParseNumber(blanks).error, ParseError::Empty);
    EXPECT_EQ(ParseNumber(blanks + "5" + blanks).value, 5);

    // A byte of every kind in a row, several times over.
    std::string everything;
    for (int round = 0; round < 64; ++round) {
        for (unsigned b = 0; b < 256; ++b) {
            everything += static_cast<char>(b);
        }
    }
    EXPECT_FALSE(ParseNumber(everything).ok());
    EXPECT_FALSE(ParseNumber(everything, 16).ok());
    const ParseFault fault = DescribeFault(ParseNumber(everything), everything);
    EXPECT_NE(fault.reason, ParseReason::None);
    EXPECT_LE(fault.position + fault.length, everything.size());
}

struct FaultCase {
    std::string_view text;
    int base;
    ParseReason reason;
    std::size_t position;
    std::size_t length;
    char32_t code;
    int baseRead;
};

// What a caller needs to word a fault: the reason, the offending bytes (a whole character, or
// the whole prefix) and the code point of a character that cannot be shown.
TEST(ParseNumber, Faults) {
    using R = ParseReason;
    const FaultCase cases[] = {
        {"213", Auto, R::None, 0, 0, 0, 10},
        {"", Auto, R::Empty, 0, 0, 0, 10},
        {" \t ", 16, R::Empty, 0, 0, 0, 16},
        {"-5", Auto, R::Sign, 0, 1, U'-', 10},
        {"  -0x5", Auto, R::Sign, 2, 1, U'-', 10},
        {"\xE2\x88\x92"
         "5",
         Auto, R::Sign, 0, 3, 0x2212, 10},
        {"\xE2\x80\x93"
         "5",
         Auto, R::Sign, 0, 3, 0x2013, 10},
        {"\xEF\xBC\x8D"
         "5",
         Auto, R::Sign, 0, 3, 0xFF0D, 10},
        // A prefix is quoted whole, a suffix alone.
        {"0x", Auto, R::PrefixWithoutDigits, 0, 2, U'0', 16},
        {" 0X ", 16, R::PrefixWithoutDigits, 1, 2, U'0', 16},
        {"0b", Auto, R::PrefixWithoutDigits, 0, 2, U'0', 2},
        {"#", Auto, R::PrefixWithoutDigits, 0, 1, U'#', 16},
        {"H", Auto, R::SuffixWithoutDigits, 0, 1, U'H', 16},
        {"9", 8, R::BadDigit, 0, 1, U'9', 8},
        {"0x1G", Auto, R::BadDigit, 3, 1, U'G', 16},
        {"12%", Auto, R::BadCharacter, 2, 1, U'%', 10},
        {"16777216", Auto, R::TooLarge, 7, 1, U'6', 10},
        {"0x1000000", 16, R::TooLarge, 8, 1, U'0', 16},
        // Separators out of place.
        {"1''000", Auto, R::MisplacedSeparator, 2, 1, U'\'', 10},
        {"1  000", Auto, R::MisplacedSeparator, 2, 1, U' ', 10},
        {"0x_FF", Auto, R::MisplacedSeparator, 2, 1, U'_', 16},
        {"1\xC2\xA0\xC2\xA0"
         "000",
         Auto, R::MisplacedSeparator, 3, 2, 0xA0, 10},
        {"1\xE2\x80\x89", 10, R::None, 0, 0, 0, 10}, // a trailing thin space is a blank
        {"#\xE2\x80\xAF"
         "FF",
         Auto, R::MisplacedSeparator, 1, 3, 0x202F, 16},
        // Group marks that make no groups, and fractions.
        {"12 34", Auto, R::SeveralNumbers, 2, 1, U' ', 10},
        {"12\xE2\x80\xAF"
         "34",
         Auto, R::SeveralNumbers, 2, 3, 0x202F, 10},
        {"1,5", Auto, R::Fraction, 1, 1, U',', 10},
        {"3.14", Auto, R::Fraction, 1, 1, U'.', 10},
        // Marks drawn onto the character before them are named, not quoted.
        {"5\xCC\x81", Auto, R::CombiningCharacter, 1, 2, 0x301, 10},
        {"12\xE2\x83\x9D", Auto, R::CombiningCharacter, 2, 3, 0x20DD, 10},
        // A character of several bytes is the whole UTF-8 sequence.
        {"5\xE2\x82\xAC", Auto, R::BadCharacter, 1, 3, 0x20AC, 10},
        {"\xEF\xBC\x91", Auto, R::BadCharacter, 0, 3, 0xFF11, 10},
        {"\xD9\xA1", Auto, R::BadCharacter, 0, 2, 0x661, 10},
        {"7\xF0\x9F\x98\x80", Auto, R::BadCharacter, 1, 4, 0x1F600, 10},
        {"\xC3\xA4", 16, R::BadCharacter, 0, 2, 0xE4, 16},
        // Characters that cannot be shown between quotes, with their code points.
        {"1\t2", Auto, R::ControlCharacter, 1, 1, 0x09, 10},
        {"1\0002"sv, Auto, R::ControlCharacter, 1, 1, 0x00, 10},
        {"\x1B[0m", Auto, R::ControlCharacter, 0, 1, 0x1B, 10},
        {"1\x7F", Auto, R::ControlCharacter, 1, 1, 0x7F, 10},
        {"1\xC2\x85", Auto, R::ControlCharacter, 1, 2, 0x85, 10},
        {"1\xE2\x80\x8A"
         "000",
         Auto, R::InvisibleCharacter, 1, 3, 0x200A, 10}, // HAIR SPACE
        {"\xEF\xBB\xBF"
         "12",
         Auto, R::InvisibleCharacter, 0, 3, 0xFEFF, 10},
        {"1\xE2\x80\x8B", Auto, R::InvisibleCharacter, 1, 3, 0x200B, 10},
        // Bytes that are no UTF-8 character: the first of them, and no code point.
        {"\x80", Auto, R::NotUtf8, 0, 1, 0, 10},
        {"1\xBF", Auto, R::NotUtf8, 1, 1, 0, 10},
        {"1\xE2\x82", Auto, R::NotUtf8, 1, 1, 0, 10}, // cut short
        {"1\xE2\x82"
         "5",
         Auto, R::NotUtf8, 1, 1, 0, 10},                         // cut short, a digit follows
        {"\xC0\xB1", Auto, R::NotUtf8, 0, 1, 0, 10},             // overlong '1'
        {"\xE0\x80\xB1", Auto, R::NotUtf8, 0, 1, 0, 10},         // overlong '1'
        {"\xED\xA0\x80", Auto, R::NotUtf8, 0, 1, 0, 10},         // a surrogate
        {"\xF4\x90\x80\x80", Auto, R::NotUtf8, 0, 1, 0, 10},     // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", Auto, R::NotUtf8, 0, 1, 0, 10}, // five bytes
        {"\xFE\xFF", Auto, R::NotUtf8, 0, 1, 0, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, c.base));
        const ParseFault f = DescribeFault(parseIn(c.text, c.base), c.text);
        EXPECT_EQ(f.reason, c.reason);
        EXPECT_EQ(f.position, c.position);
        EXPECT_EQ(f.length, c.length);
        EXPECT_EQ(f.code, c.code);
        EXPECT_EQ(int{f.base}, c.baseRead);
    }
}

// A letter where the base has none: the value the text has as a hexadecimal number, where it is
// one, so that the user can be shown how to write it.
TEST(ParseNumber, HexadecimalSuggestion) {
    const struct {
        std::string_view text;
        int base;
        std::int32_t hexadecimal;
    } cases[] = {
        {"FFFFFF", Auto, MaxZahl},
        {" ff ff ff ", Auto, MaxZahl},
        {"D5", 10, 213},
        {"1F", 2, 31},
        {"C0FFEE", 8, 0xC0FFEE},
        {"12", 2, -1},          // the bad digit is no letter
        {"FFG", Auto, -1},      // no hexadecimal number either
        {"1000000A", Auto, -1}, // too large as one
        {"FF FFF", Auto, -1},   // its groups are no hexadecimal groups
        {"0b1F", Auto, 0xB1F},  // no binary number: "0b1F" as hexadecimal digits
        {"1F", 16, -1},         // parsed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, c.base));
        EXPECT_EQ(DescribeFault(parseIn(c.text, c.base), c.text).hexadecimal, c.hexadecimal);
    }
}

// The window keeps its texts and results apart; a result that does not belong to the text still
// gives a fault within the text, whose bytes can be shown if it quotes them.
TEST(ParseNumber, FaultOfAResultThatDoesNotFitTheText) {
    using R = ParseReason;
    ParseResult r;
    r.error = ParseError::BadDigit;
    r.base = 8;
    r.position = 2; // inside the euro sign
    ParseFault f = DescribeFault(r, "1\xE2\x82\xAC");
    EXPECT_EQ(f.reason, R::NotUtf8);
    EXPECT_EQ(f.position, 2u);
    EXPECT_EQ(f.length, 1u);

    r.position = 1;
    f = DescribeFault(r, "1\x01");
    EXPECT_EQ(f.reason, R::ControlCharacter);
    EXPECT_EQ(f.code, 1u);

    r.position = 99;
    f = DescribeFault(r, "1");
    EXPECT_EQ(f.reason, R::NotUtf8);
    EXPECT_EQ(f.position, 1u); // never past the end
    EXPECT_EQ(f.length, 0u);

    r.position = 0;
    r.base = 0;
    f = DescribeFault(r, "9");
    EXPECT_EQ(f.reason, R::BadDigit);
    EXPECT_EQ(f.length, 1u);
    EXPECT_EQ(int{f.base}, 2); // brought into 2 .. 16

    r.error = ParseError::NoDigits;
    f = DescribeFault(r, "0\xC3\xA4"); // no prefix of two letters: the '0' alone
    EXPECT_EQ(f.reason, R::PrefixWithoutDigits);
    EXPECT_EQ(f.length, 1u);

    r.error = static_cast<ParseError>(200);
    f = DescribeFault(r, "9");
    EXPECT_EQ(f.reason, R::None);
    EXPECT_EQ(f.length, 0u);
}

// An entry with a minus: the pattern of the smallest width that holds it. Texts without a minus
// read as ParseNumber reads them.
struct EntryCase {
    std::string_view text;
    int base;
    std::int32_t typed;
    std::int32_t shown; // the pattern the window shows
    SignedWidth width;
};

TEST(ParseEntry, NegativeNumbers) {
    using enum SignedWidth;
    const EntryCase cases[] = {
        {"-1", Auto, -1, 0xFF, Bits8},
        {"-5", Auto, -5, 251, Bits8},
        {"-128", Auto, -128, 128, Bits8},
        {"-129", Auto, -129, 0xFF7F, Bits16},
        {"-200", Auto, -200, 65336, Bits16},
        {"-32768", Auto, -32768, 0x8000, Bits16},
        {"-32'769", Auto, -32769, 0xFF7FFF, Bits24},
        {"-8'388'608", Auto, -8388608, 8388608, Bits24},
        {"-8.388.608", Auto, -8388608, 8388608, Bits24},
        // The minus sign and the en dash of word processors, blanks after and around it.
        {"\xE2\x88\x92"
         "5",
         Auto, -5, 251, Bits8},
        {"\xE2\x80\x93"
         "5",
         Auto, -5, 251, Bits8},
        {"- 5", Auto, -5, 251, Bits8},
        {" \xE2\x88\x92\xC2\xA0"
         "5\n",
         Auto, -5, 251, Bits8},
        {"-\t37 ", Auto, -37, 219, Bits8},
        // Minus zero is zero, in any form.
        {"-0", Auto, 0, 0, Bits8},
        {"\xE2\x88\x92"
         "000",
         Auto, 0, 0, Bits8},
        // The digits after the minus are read as without it: by their mark or in the base.
        {"-0x80", Auto, -128, 128, Bits8},
        {"-#FF", Auto, -255, 0xFF01, Bits16},
        {"-0b101", Auto, -5, 251, Bits8},
        {"-101", 2, -5, 251, Bits8},
        {"-7F", 16, -127, 129, Bits8},
        {"-80 0000", 16, -0x800000, 0x800000, Bits24},
        // Without a minus: unchanged.
        {"251", Auto, 251, 251, Bits8},
        {"16'777'215", Auto, MaxZahl, MaxZahl, Bits8},
        {"0", Auto, 0, 0, Bits8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, c.base));
        const EntryResult r = c.base == Auto
                                  ? ParseEntry(c.text)
                                  : ParseEntry(c.text, static_cast<std::uint8_t>(c.base));
        ASSERT_TRUE(r.ok()) << testing::PrintToString(r.number.error);
        EXPECT_EQ(r.typed, c.typed);
        EXPECT_EQ(r.number.value, c.shown);
        EXPECT_EQ(r.negative(), c.typed < 0);
        if (c.typed < 0) {
            EXPECT_EQ(r.width, c.width);
            EXPECT_EQ(SignedValue(r.number.value, r.width), c.typed);
        }
    }
}

struct EntryFault {
    std::string_view text;
    ParseReason reason;
    std::size_t position;
    std::size_t length;
};

TEST(ParseEntry, RefusedNumbers) {
    const EntryFault cases[] = {
        // Below the lowest number of 24 bits, however far; the minus is named.
        {"-8'388'609", ParseReason::BelowMinimum, 0, 1},
        {"  -16777215", ParseReason::BelowMinimum, 2, 1},
        {"-99999999999999999999", ParseReason::BelowMinimum, 0, 1},
        {"\xE2\x88\x92"
         "8388609",
         ParseReason::BelowMinimum, 0, 3},
        {"-#800001", ParseReason::BelowMinimum, 0, 1},
        // A minus without digits, two signs, a plus, faults after the minus at their place.
        {"-", ParseReason::PrefixWithoutDigits, 0, 1},
        {" \xE2\x88\x92 ", ParseReason::PrefixWithoutDigits, 1, 3},
        {"--5", ParseReason::Sign, 1, 1},
        {"- -5", ParseReason::Sign, 2, 1},
        {"+5", ParseReason::Sign, 0, 1},
        {"\xE2\x80\x92"
         "5",
         ParseReason::Sign, 0, 3}, // the figure dash is no minus
        {"5-", ParseReason::BadCharacter, 1, 1},
        {"-1,5", ParseReason::Fraction, 2, 1},
        {"-12 34", ParseReason::SeveralNumbers, 3, 1},
        {"-9x", ParseReason::BadDigit, 2, 1},
        {"-0x", ParseReason::PrefixWithoutDigits, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.text, Auto));
        const EntryResult r = ParseEntry(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.negative());
        const ParseFault fault = DescribeFault(r.number, c.text);
        EXPECT_EQ(fault.reason, c.reason);
        EXPECT_EQ(fault.position, c.position);
        EXPECT_EQ(fault.length, c.length);
    }
    // In a row's base: "8" is no binary digit, at its place after the minus.
    const EntryResult binary = ParseEntry("- 18", 2);
    EXPECT_EQ(DescribeFault(binary.number, "- 18").reason, ParseReason::BadDigit);
    EXPECT_EQ(binary.number.position, 3u);
}

// Every negative number of 24 bits reads back as its two's complement, and no number below.
TEST(ParseEntry, EveryNegativeNumber) {
    constexpr std::int32_t Stride = Sampled ? 97 : 1;
    const std::int32_t lowest = MinSigned(SignedWidth::Bits24);
    int failures = 0;
    for (std::int32_t m = 1; m <= -lowest + 1 && failures < 10; m += Stride) {
        char written[16];
        const std::string_view text(written, static_cast<std::size_t>(std::snprintf(
                                                 written, sizeof written, "-%d", int{m})));
        SCOPED_TRACE(std::string(text));
        const EntryResult r = ParseEntry(text);
        if (-m < lowest) {
            EXPECT_EQ(DescribeFault(r.number, text).reason, ParseReason::BelowMinimum);
            break;
        }
        const SignedWidth smaller = r.width == SignedWidth::Bits24   ? SignedWidth::Bits16
                                    : r.width == SignedWidth::Bits16 ? SignedWidth::Bits8
                                                                     : r.width;
        const bool right = r.ok() && SignedValue(r.number.value, r.width) == -m &&
                           (smaller == r.width || -m < MinSigned(smaller));
        EXPECT_TRUE(right) << "pattern " << r.number.value << " in " << static_cast<int>(r.width)
                           << " bits";
        failures += right ? 0 : 1;
        if (m + Stride > -lowest + 1 && m < -lowest + 1) {
            m = -lowest + 1 - Stride; // end on the first number below the range
        }
    }
}

TEST(CopyTexts, SignedDigits) {
    using enum SignedWidth;
    const struct {
        std::int32_t z;
        SignedWidth width;
        std::string_view text;
    } cases[] = {
        {0, Bits8, "0"},
        {127, Bits8, "127"},
        {128, Bits8, "-128"},
        {219, Bits8, "-37"},
        {255, Bits8, "-1"},
        {256, Bits8, "0"}, // the low 8 bits only
        {255, Bits16, "255"},
        {32768, Bits16, "-32768"},
        {65535, Bits16, "-1"},
        {8388607, Bits24, "8388607"},
        {8388608, Bits24, "-8388608"},
        {MaxZahl, Bits24, "-1"},
        {MaxZahl, Bits8, "-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " in " << static_cast<int>(c.width) << " bits");
        EXPECT_EQ(SignedDigits(c.z, c.width).view(), c.text);
        // What is copied reads back as the same pattern.
        const EntryResult back = ParseEntry(SignedDigits(c.z, c.width).view());
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.typed, SignedValue(c.z, c.width));
    }
}

struct DigitsCase {
    std::int32_t z;
    std::uint8_t base;
    std::string_view digits;
    std::string_view prefixed;
};

TEST(CopyTexts, KnownNumbers) {
    const DigitsCase cases[] = {
        {0, 2, "0", "0b0"},
        {0, 7, "0", "0"},
        {0, 10, "0", "0"},
        {0, 16, "0", "0x0"},
        {1, 2, "1", "0b1"},
        {1, 3, "1", "1"},
        {1, 16, "1", "0x1"},
        {213, 2, "11010101", "0b11010101"},
        {213, 3, "21220", "21220"},
        {213, 4, "3111", "3111"},
        {213, 5, "1323", "1323"},
        {213, 6, "553", "553"},
        {213, 7, "423", "423"},
        {213, 8, "325", "325"},
        {213, 9, "256", "256"},
        {213, 10, "213", "213"},
        {213, 12, "159", "159"},
        {213, 16, "D5", "0xD5"},
        {MaxZahl, 2, "111111111111111111111111", "0b111111111111111111111111"},
        {MaxZahl, 3, "1011120101000100", "1011120101000100"},
        {MaxZahl, 7, "262414110", "262414110"},
        {MaxZahl, 9, "34511010", "34511010"},
        {MaxZahl, 10, "16777215", "16777215"},
        {MaxZahl, 11, "9519A74", "9519A74"},
        {MaxZahl, 16, "FFFFFF", "0xFFFFFF"},
        // Out of range: the number is clamped, the base brought into 2..16.
        {-5, 10, "0", "0"},
        {MaxZahl + 1, 16, "FFFFFF", "0xFFFFFF"},
        {5, 0, "101", "0b101"},
        {5, 1, "101", "0b101"},
        {255, 17, "FF", "0xFF"},
        {255, 255, "FF", "0xFF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " base " << int{c.base});
        EXPECT_EQ(NumberDigits(c.z, c.base).view(), c.digits);
        EXPECT_EQ(PrefixedDigits(c.z, c.base).view(), c.prefixed);
    }
}

// Every number, in every text the window shows or copies, reads back as that number. Under the
// sanitizers, which make each call many times slower, a spread of numbers stands in for all.
constexpr std::int32_t Stride = Sampled ? 97 : 1;

class RoundTrip : public testing::Test {
protected:
    void check(std::string_view text, int base, std::int32_t z) {
        const ParseResult r = parseIn(text, base);
        if (!r.ok() || r.value != z) {
            ++failures_;
            ADD_FAILURE() << describe(text, base) << " read as " << r.value << ", error "
                          << testing::PrintToString(r.error) << " at " << r.position
                          << ", expected " << z;
        }
    }
    void checkEqual(std::string_view text, std::string_view expected, const char *what) {
        if (text != expected) {
            ++failures_;
            ADD_FAILURE() << what << " \"" << text << "\", expected \"" << expected << '"';
        }
    }

    // Every number from 0 to MaxZahl (or a spread of them and MaxZahl), until ten faults.
    template <typename F> void forEveryNumber(F f) {
        for (std::int32_t z = 0; z <= MaxZahl && failures_ < 10; z += Stride) {
            f(z);
        }
        f(MaxZahl);
    }

private:
    int failures_ = 0;
};

TEST_F(RoundTrip, DecimalHexadecimalAndBinaryTexts) {
    forEveryNumber([this](std::int32_t z) {
        const DisplayTexts texts = MakeDisplayTexts(z, 7);
        check(texts.dez, 10, z);
        check(texts.hex, 16, z);
        check(texts.bin, 2, z);
    });
}

TEST_F(RoundTrip, BaseNTexts) {
    forEveryNumber([this](std::int32_t z) {
        for (std::uint8_t b = MinBasis; b <= MaxBasis; ++b) {
            const BaseNTextT text = BaseNText(z, b);
            check(text, b, z);
            // The copied digits of these bases are the row's digits without the blank, so they
            // read back as well.
            checkEqual(NumberDigits(z, b), text.view().substr(0, text.size() - 1), "digits");
        }
    });
}

TEST_F(RoundTrip, CopyTexts) {
    forEveryNumber([this](std::int32_t z) {
        check(NumberDigits(z, 2), 2, z);
        check(NumberDigits(z, 10), 10, z);
        check(NumberDigits(z, 16), 16, z);
        // Prefixed digits name their base, so they read back without it. In the other bases
        // they are the plain digits.
        check(PrefixedDigits(z, 2), Auto, z);
        check(PrefixedDigits(z, 16), Auto, z);
    });
}

} // namespace
} // namespace engine
