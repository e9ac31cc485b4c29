// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/place_values.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The words the window speaks with. The engine has none of its own; the reader of the spoken
// form further down expects these.
constexpr PlaceValueWords Words{"mal", "hoch", "plus", "gleich"};

// ---------------------------------------------------------------------------------------------
// The exact wording, case by case.

struct WrittenCase {
    std::int32_t z;
    std::uint8_t base;
    std::string_view text; // the lines joined by '\n'
};

TEST(PlaceValues, WrittenForm) {
    const WrittenCase cases[] = {
        // 213 in the window's bases, and in one more base N
        {213, 8,
         "325 = 3·8² + 2·8¹ + 5·8⁰\n"
         "= 3·64 + 2·8 + 5·1\n"
         "= 192 + 16 + 5 = 213"},
        {213, 16,
         "D5 = 13·16¹ + 5·16⁰\n"
         "= 13·16 + 5·1\n"
         "= 208 + 5 = 213"},
        {213, 2,
         "1101'0101 = 2⁷ + 2⁶ + 2⁴ + 2² + 2⁰\n"
         "= 128 + 64 + 16 + 4 + 1 = 213"},
        {213, 10,
         "213 = 2·10² + 1·10¹ + 3·10⁰\n"
         "= 2·100 + 1·10 + 3·1\n"
         "= 200 + 10 + 3 = 213"},
        {213, 3,
         "21220 = 2·3⁴ + 1·3³ + 2·3² + 2·3¹ + 0·3⁰\n"
         "= 2·81 + 1·27 + 2·9 + 2·3 + 0·1\n"
         "= 162 + 27 + 18 + 6 + 0 = 213"},
        // zero, in every base the same
        {0, 2, "0 = 0"},
        {0, 7, "0 = 0"},
        {0, 10, "0 = 0"},
        {0, 16, "0 = 0"},
        // one digit: the single term is its own sum, in decimal as in every base
        {1, 2,
         "1 = 2⁰\n"
         "= 1"},
        {5, 8,
         "5 = 5·8⁰\n"
         "= 5·1\n"
         "= 5"},
        {1, 16,
         "1 = 1·16⁰\n"
         "= 1·1\n"
         "= 1"},
        {7, 10,
         "7 = 7·10⁰\n"
         "= 7·1\n"
         "= 7"},
        {1, 10,
         "1 = 1·10⁰\n"
         "= 1·1\n"
         "= 1"},
        {8, 2,
         "1000 = 2³\n"
         "= 8"},
        // zero digits: kept as terms, except in binary
        {200, 8,
         "310 = 3·8² + 1·8¹ + 0·8⁰\n"
         "= 3·64 + 1·8 + 0·1\n"
         "= 192 + 8 + 0 = 200"},
        {1005, 10,
         "1'005 = 1·10³ + 0·10² + 0·10¹ + 5·10⁰\n"
         "= 1·1'000 + 0·100 + 0·10 + 5·1\n"
         "= 1'000 + 0 + 0 + 5 = 1'005"},
        {0x808080, 2,
         "1000'0000'1000'0000'1000'0000 = 2²³ + 2¹⁵ + 2⁷\n"
         "= 8'388'608 + 32'768 + 128 = 8'421'504"},
        {0xF00, 16,
         "F'00 = 15·16² + 0·16¹ + 0·16⁰\n"
         "= 15·256 + 0·16 + 0·1\n"
         "= 3'840 + 0 + 0 = 3'840"},
        // the largest number: broken at the digit groups of the row
        {MaxZahl, 2,
         "1111'1111'1111'1111'1111'1111\n"
         "= 2²³ + 2²² + 2²¹ + 2²⁰ + 2¹⁹ + 2¹⁸ + 2¹⁷ + 2¹⁶\n"
         "  + 2¹⁵ + 2¹⁴ + 2¹³ + 2¹² + 2¹¹ + 2¹⁰ + 2⁹ + 2⁸\n"
         "  + 2⁷ + 2⁶ + 2⁵ + 2⁴ + 2³ + 2² + 2¹ + 2⁰\n"
         "= 8'388'608 + 4'194'304 + 2'097'152 + 1'048'576\n"
         "  + 524'288 + 262'144 + 131'072 + 65'536\n"
         "  + 32'768 + 16'384 + 8'192 + 4'096\n"
         "  + 2'048 + 1'024 + 512 + 256\n"
         "  + 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1\n"
         "= 16'777'215"},
        {MaxZahl, 16,
         "FF'FF'FF\n"
         "= 15·16⁵ + 15·16⁴ + 15·16³ + 15·16²\n"
         "  + 15·16¹ + 15·16⁰\n"
         "= 15·1'048'576 + 15·65'536 + 15·4'096 + 15·256\n"
         "  + 15·16 + 15·1\n"
         "= 15'728'640 + 983'040 + 61'440 + 3'840\n"
         "  + 240 + 15\n"
         "= 16'777'215"},
        {MaxZahl, 10,
         "16'777'215\n"
         "= 1·10⁷ + 6·10⁶ + 7·10⁵ + 7·10⁴ + 7·10³\n"
         "  + 2·10² + 1·10¹ + 5·10⁰\n"
         "= 1·10'000'000 + 6·1'000'000\n"
         "  + 7·100'000 + 7·10'000 + 7·1'000\n"
         "  + 2·100 + 1·10 + 5·1\n"
         "= 10'000'000 + 6'000'000\n"
         "  + 700'000 + 70'000 + 7'000 + 200 + 10 + 5\n"
         "= 16'777'215"},
        // base N has no digit groups: broken wherever the line is full
        {MaxZahl, 3,
         "1011120101000100\n"
         "= 1·3¹⁵ + 0·3¹⁴ + 1·3¹³ + 1·3¹² + 1·3¹¹ + 2·3¹⁰\n"
         "  + 0·3⁹ + 1·3⁸ + 0·3⁷ + 1·3⁶ + 0·3⁵ + 0·3⁴\n"
         "  + 0·3³ + 1·3² + 0·3¹ + 0·3⁰\n"
         "= 1·14'348'907 + 0·4'782'969 + 1·1'594'323\n"
         "  + 1·531'441 + 1·177'147 + 2·59'049 + 0·19'683\n"
         "  + 1·6'561 + 0·2'187 + 1·729 + 0·243 + 0·81\n"
         "  + 0·27 + 1·9 + 0·3 + 0·1\n"
         "= 14'348'907 + 0 + 1'594'323 + 531'441 + 177'147\n"
         "  + 118'098 + 0 + 6'561 + 0 + 729 + 0 + 0 + 0\n"
         "  + 9 + 0 + 0\n"
         "= 16'777'215"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " base " << int{c.base});
        EXPECT_EQ(PlaceValues(c.z, c.base).text(), c.text);
    }
}

TEST(PlaceValues, LinesAreTheTextSplitAtItsLineBreaks) {
    const PlaceValueLines lines = PlaceValues(213, 8);
    ASSERT_EQ(lines.count(), 3u);
    EXPECT_EQ(lines.line(0), "325 = 3·8² + 2·8¹ + 5·8⁰");
    EXPECT_EQ(lines.line(1), "= 3·64 + 2·8 + 5·1");
    EXPECT_EQ(lines.line(2), "= 192 + 16 + 5 = 213");
    EXPECT_EQ(lines.line(3), "");
    EXPECT_EQ(lines.line(std::numeric_limits<std::size_t>::max()), "");

    const PlaceValueLines zero = PlaceValues(0, 7);
    ASSERT_EQ(zero.count(), 1u);
    EXPECT_EQ(zero.line(0), "0 = 0");
    EXPECT_EQ(PlaceValueLines{}.count(), 0u);
    EXPECT_EQ(PlaceValueLines{}.text(), "");
}

// Whatever the base and however few the digits, the expansion arrives at the number: its last
// step is "= <the number>", written as the decimal row groups it and spoken as one number.
TEST(PlaceValues, EveryExpansionEndsWithTheNumber) {
    const auto decimal = [](std::uint32_t n, bool grouped) {
        std::string text = std::to_string(n);
        for (std::ptrdiff_t at = std::ssize(text) - 3; grouped && at > 0; at -= 3) {
            text.insert(static_cast<std::size_t>(at), 1, '\'');
        }
        return text;
    };
    for (unsigned b = 2; b <= 16; ++b) {
        for (const std::uint32_t z :
             {0u, 1u, b - 1, b, b + 1, b * b, 1000u, static_cast<std::uint32_t>(MaxZahl)}) {
            SCOPED_TRACE(testing::Message() << z << " in base " << b);
            const auto base = static_cast<std::uint8_t>(b);
            const PlaceValueLines lines = PlaceValues(static_cast<std::int32_t>(z), base);
            const std::string_view last = lines.line(lines.count() - 1);
            EXPECT_TRUE(last.ends_with("= " + decimal(z, true))) << lines.text();
            const SpokenPlaceValuesT spoken =
                SpokenPlaceValues(static_cast<std::int32_t>(z), base, Words);
            EXPECT_TRUE(spoken.view().ends_with(", gleich " + decimal(z, false))) << spoken.view();
        }
    }
}

TEST(PlaceValues, SpokenForm) {
    const struct {
        std::int32_t z;
        std::uint8_t base;
        std::string_view text;
    } cases[] = {
        {213, 8,
         "3 2 5, gleich 3 mal 8 hoch 2 plus 2 mal 8 hoch 1 plus 5 mal 8 hoch 0, gleich 3 mal 64 "
         "plus 2 mal 8 plus 5 mal 1, gleich 192 plus 16 plus 5, gleich 213"},
        {213, 16,
         "D 5, gleich 13 mal 16 hoch 1 plus 5 mal 16 hoch 0, gleich 13 mal 16 plus 5 mal 1, "
         "gleich 208 plus 5, gleich 213"},
        {213, 2,
         "1 1 0 1 0 1 0 1, gleich 2 hoch 7 plus 2 hoch 6 plus 2 hoch 4 plus 2 hoch 2 plus 2 hoch "
         "0, gleich 128 plus 64 plus 16 plus 4 plus 1, gleich 213"},
        {213, 10,
         "2 1 3, gleich 2 mal 10 hoch 2 plus 1 mal 10 hoch 1 plus 3 mal 10 hoch 0, gleich 2 mal "
         "100 plus 1 mal 10 plus 3 mal 1, gleich 200 plus 10 plus 3, gleich 213"},
        {0, 8, "0, gleich 0"},
        {5, 8, "5, gleich 5 mal 8 hoch 0, gleich 5 mal 1, gleich 5"},
        {7, 10, "7, gleich 7 mal 10 hoch 0, gleich 7 mal 1, gleich 7"},
        {8, 2, "1 0 0 0, gleich 2 hoch 3, gleich 8"},
        {0x100001, 2,
         "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1, gleich 2 hoch 20 plus 2 hoch 0, "
         "gleich 1048576 plus 1, gleich 1048577"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " base " << int{c.base});
        EXPECT_EQ(SpokenPlaceValues(c.z, c.base, Words).view(), c.text);
    }
}

// Numbers are clamped, bases below 2 count as 2 and above 16 as 16; bases 11 .. 15 write their
// digits with letters, as base 16 does.
TEST(PlaceValues, ArgumentsOutOfRangeAreBroughtIntoRange) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PlaceValues(-1, 8).text(), "0 = 0");
    EXPECT_EQ(PlaceValues(lowest, 2).text(), "0 = 0");
    EXPECT_EQ(PlaceValues(MaxZahl + 1, 16).text(), PlaceValues(MaxZahl, 16).text());
    EXPECT_EQ(PlaceValues(highest, 2).text(), PlaceValues(MaxZahl, 2).text());
    EXPECT_EQ(PlaceValues(5, 0).text(), "101 = 2² + 2⁰\n= 4 + 1 = 5");
    EXPECT_EQ(PlaceValues(5, 1).text(), PlaceValues(5, 2).text());
    EXPECT_EQ(PlaceValues(213, 17).text(), PlaceValues(213, 16).text());
    EXPECT_EQ(PlaceValues(213, 255).text(), PlaceValues(213, 16).text());
    EXPECT_EQ(PlaceValues(11 * 12 + 10, 12).text(), "BA = 11·12¹ + 10·12⁰\n"
                                                    "= 11·12 + 10·1\n"
                                                    "= 132 + 10 = 142");
    EXPECT_EQ(SpokenPlaceValues(-5, 0, Words).view(), "0, gleich 0");
    EXPECT_EQ(SpokenPlaceValues(highest, 255, Words).view(),
              SpokenPlaceValues(MaxZahl, 16, Words).view());
}

// The spoken form of the longest expansions needs more than the 255 characters a one-byte
// length can hold.
TEST(PlaceValues, TextsLongerThan255CharactersKeepTheirLength) {
    ShortText<1000> text;
    text.setBounds(10, 700);
    EXPECT_EQ(text.size(), 700u);
    text.setBounds(900, 700);
    EXPECT_EQ(text.size(), 100u); // never past the end of the buffer
    EXPECT_GT(SpokenPlaceValues(MaxZahl, 3, Words).size(), 255u);
    EXPECT_TRUE(SpokenPlaceValues(MaxZahl, 3, Words).view().ends_with(", gleich 16777215"));
}

// The spoken form says the caller's words and nothing else.
TEST(PlaceValues, SpokenFormSaysTheCallersWords) {
    const PlaceValueWords english{"times", "to the", "plus", "equals"};
    EXPECT_EQ(SpokenPlaceValues(213, 8, english).view(),
              "3 2 5, equals 3 times 8 to the 2 plus 2 times 8 to the 1 plus 5 times 8 to the 0, "
              "equals 3 times 64 plus 2 times 8 plus 5 times 1, equals 192 plus 16 plus 5, "
              "equals 213");
    EXPECT_EQ(SpokenPlaceValues(0, 8, english).view(), "0, equals 0");
    EXPECT_EQ(SpokenPlaceValues(5, 8, PlaceValueWords{}).view(), "5,  5  8  0,  5  1,  5");
}

// A word longer than MaxWordBytes is cut to that many bytes, never inside a UTF-8 character.
TEST(PlaceValues, LongWordsAreCut) {
    static_assert(MaxWordBytes == 16);
    const PlaceValueWords words{
        "abcdefghijklmnopqrstuvwxyz", // ASCII: 16 bytes are kept
        "abcdefghijklmno\xC3\xBC",    // "ü" would end at byte 17: cut before it
        "abcdefghijklmn\xC3\xBC",     // "ü" ends at byte 16: kept
        "\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94", // six dashes
    };
    EXPECT_EQ(SpokenPlaceValues(5, 8, words).view(),
              "5, \xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94 "
              "5 abcdefghijklmnop 8 abcdefghijklmno 0, "
              "\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94 "
              "5 abcdefghijklmnop 1, "
              "\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94 5");
    // The plus of 14 letters and "ü" is kept whole.
    EXPECT_NE(SpokenPlaceValues(9, 8, words).view().find(" abcdefghijklmn\xC3\xBC "),
              std::string_view::npos);
}

// With every word as long as it may be, the longest expansions of every base still fit whole:
// they are the German ones with the long words in place of the short.
TEST(PlaceValues, LongestWordsFit) {
    const std::string times(MaxWordBytes, 'T'), power(MaxWordBytes, 'P'), plus(MaxWordBytes, 'S'),
        equals(MaxWordBytes, 'Q');
    const PlaceValueWords longest{times, power, plus, equals};
    const auto shortened = [&](std::string text) {
        for (const auto &[from, to] : {std::pair{&times, "mal"}, std::pair{&power, "hoch"},
                                       std::pair{&plus, "plus"}, std::pair{&equals, "gleich"}}) {
            for (auto at = text.find(*from); at != std::string::npos; at = text.find(*from, at)) {
                text.replace(at, from->size(), to);
            }
        }
        return text;
    };
    for (unsigned b = 2; b <= 16; ++b) {
        // MaxZahl, and the largest number whose every digit is the largest one.
        std::int32_t allLargest = 1;
        while (allLargest <= (MaxZahl + 1) / static_cast<std::int32_t>(b)) {
            allLargest *= static_cast<std::int32_t>(b);
        }
        for (const std::int32_t z : {MaxZahl, allLargest - 1}) {
            SCOPED_TRACE(testing::Message() << z << " in base " << b);
            const auto base = static_cast<std::uint8_t>(b);
            const SpokenPlaceValuesT spoken = SpokenPlaceValues(z, base, longest);
            EXPECT_LT(spoken.size(), SpokenPlaceValuesT::capacity);
            EXPECT_EQ(shortened(spoken.str()), SpokenPlaceValues(z, base, Words).view());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Every number in every base the window shows, read back independently of the code that wrote
// it: the terms are parsed, compared with the number's digits, and added up.

// A term as read: coefficient · number ^ exponent, where the coefficient and the exponent may
// be missing (3·8², 2⁷, 3·64, 192).
struct Term {
    std::uint32_t coefficient = 1;
    std::uint32_t number = 0;
    int exponent = -1;
    bool hasCoefficient = false;

    std::uint64_t value() const {
        std::uint64_t v = number;
        if (exponent >= 0) {
            v = 1;
            for (std::uint64_t factor = number, e = static_cast<std::uint64_t>(exponent); e != 0;
                 e >>= 1, factor *= factor) {
                v *= (e & 1) != 0 ? factor : 1;
            }
        }
        return coefficient * v;
    }
};

// What the expansion of z in one base must say. Its digits are those of std::to_chars; its
// terms, in binary the set bits alone and elsewhere every digit, from the highest place down.
// The steps: the digits with the powers; the products (not in binary); the values (not after
// every number above zero); the total (not after a single term, whose value is the number).
class Expected {
public:
    enum class Kind { Power, Product, Value, Total };

    Expected(std::uint32_t z, unsigned base) : z_(z), base_(base) {
        char *end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), z,
                                  static_cast<int>(base))
                        .ptr;
        digitCount_ = static_cast<std::size_t>(end - digits_.data());
        std::uint32_t place = 1;
        for (std::size_t i = digitCount_; i-- != 0;) {
            char &c = digits_[i];
            c = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
            const std::uint32_t d = c <= '9' ? std::uint32_t(c - '0') : std::uint32_t(c - 'A' + 10);
            if (base != 2 || d != 0) {
                digit_[terms_] = d;
                place_[terms_] = place;
                exponent_[terms_] = static_cast<int>(digitCount_ - 1 - i);
                ++terms_;
            }
            place *= base;
        }
        std::reverse(digit_.begin(), digit_.begin() + terms_);
        std::reverse(place_.begin(), place_.begin() + terms_);
        std::reverse(exponent_.begin(), exponent_.begin() + terms_);

        if (z == 0) {
            kind_[steps_++] = Kind::Total; // "0 = 0"
            return;
        }
        kind_[steps_++] = Kind::Power;
        if (base != 2) {
            kind_[steps_++] = Kind::Product;
        }
        kind_[steps_++] = Kind::Value;
        if (terms_ > 1) {
            kind_[steps_++] = Kind::Total;
        }
    }

    std::uint32_t z() const { return z_; }
    std::string_view digits() const { return {digits_.data(), digitCount_}; }
    unsigned steps() const { return steps_; }
    unsigned terms(unsigned step) const { return kind_[step] == Kind::Total ? 1 : terms_; }

    // Whether term i of the step is the one expected there.
    bool matches(unsigned step, unsigned i, const Term &t) const {
        switch (kind_[step]) {
        case Kind::Power:
            return t.exponent == exponent_[i] &&
                   (base_ == 2
                        ? !t.hasCoefficient && t.number == 2
                        : t.hasCoefficient && t.coefficient == digit_[i] && t.number == base_);
        case Kind::Product:
            return t.hasCoefficient && t.coefficient == digit_[i] && t.number == place_[i] &&
                   t.exponent < 0;
        case Kind::Value:
            return !t.hasCoefficient && t.number == digit_[i] * place_[i] && t.exponent < 0;
        case Kind::Total:
            return !t.hasCoefficient && t.number == z_ && t.exponent < 0;
        }
        return false;
    }

private:
    std::uint32_t z_;
    unsigned base_;
    std::array<char, 32> digits_;
    std::size_t digitCount_ = 0;
    std::array<std::uint32_t, 24> digit_;
    std::array<std::uint32_t, 24> place_;
    std::array<int, 24> exponent_;
    unsigned terms_ = 0;
    std::array<Kind, 4> kind_;
    unsigned steps_ = 0;
};

// Reads an expansion piece by piece from a copy that ends in a NUL, without allocating while
// it succeeds. It measures each line of the written form as it goes: a line may be at most
// PlaceValueColumns characters wide, where "·" and each superscript digit count as one. The
// first failure keeps a message and makes every later read fail too.
class Reader {
public:
    explicit Reader(std::string_view text) {
        const std::size_t size = std::min(text.size(), copy_.size() - 1);
        std::copy_n(text.data(), size, copy_.data());
        copy_[size] = '\0';
        p_ = lineStart_ = copy_.data();
        end_ = p_ + size;
        if (size != text.size()) {
            fail("text longer than any expansion can be");
        }
    }

    bool failed() const { return !error_.empty(); }
    const std::string &error() const { return error_; }
    bool atEnd() const { return p_ == end_; }
    bool fail(std::string_view what) {
        if (!failed()) {
            error_ = std::string(what) + " at byte " + std::to_string(p_ - copy_.data());
        }
        p_ = end_;
        return false;
    }

    // A literal of the text, such as " + ".
    bool accept(const char *literal) {
        const char *q = p_;
        for (; *literal != '\0'; ++literal, ++q) {
            if (*q != *literal) {
                return false;
            }
        }
        p_ = q;
        return true;
    }
    // A line break followed by the literal: the line before it is measured.
    bool acceptAfterLineBreak(const char *literal) {
        if (*p_ != '\n') {
            return false;
        }
        const char *const lineEnd = p_;
        ++p_;
        if (!accept(literal)) {
            p_ = lineEnd;
            return false;
        }
        return endLine(lineEnd, p_ - std::strlen(literal));
    }
    // The end of the text ends the last line.
    bool endText() { return endLine(end_, end_); }

    // Where the lines of the text begin and end, as offsets.
    std::size_t lineCount() const { return lineCount_; }
    std::size_t lineBegin(std::size_t i) const { return lineBegins_[i]; }
    std::size_t lineEnd(std::size_t i) const { return lineEnds_[i]; }

    // The digits of the left side of the written form, grouped by `group` from the right (0:
    // not grouped), up to a blank or a line break.
    bool groupedDigits(unsigned group, std::array<char, 32> &out, std::size_t &count) {
        std::size_t sinceSeparator = 0;
        bool separated = false;
        count = 0;
        for (; *p_ != '\0' && *p_ != ' ' && *p_ != '\n'; ++p_) {
            if (*p_ == '\'') {
                if (group == 0 || count == 0 ||
                    (separated ? sinceSeparator != group : sinceSeparator > group)) {
                    return fail("misplaced apostrophe in the digits");
                }
                separated = true;
                sinceSeparator = 0;
            } else if (count < out.size()) {
                out[count++] = *p_;
                ++sinceSeparator;
            }
        }
        if (group != 0 && (separated ? sinceSeparator != group : count > group)) {
            return fail("digits not grouped as the row groups them");
        }
        return count != 0 || fail("no digits");
    }

    // The digits of the spoken form, one by one with a blank between them.
    bool spokenDigits(std::array<char, 32> &out, std::size_t &count) {
        count = 0;
        do {
            const char c = *p_;
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) || count == out.size()) {
                return fail("no digit");
            }
            out[count++] = c;
            ++p_;
        } while (accept(" "));
        return true;
    }

    // A decimal numeral without leading zeros. With `grouped`, one of four digits or more has
    // an apostrophe between every three digits counted from the right; without, none.
    bool number(std::uint32_t &n, bool grouped) {
        const char *const start = p_;
        unsigned digits = 0;
        unsigned separators = 0; // bit k: an apostrophe after the first k digits
        n = 0;
        for (;; ++p_) {
            const unsigned c = static_cast<unsigned char>(*p_) - unsigned{'0'};
            if (c <= 9) {
                n = n * 10 + c;
                ++digits;
            } else if (*p_ == '\'' && grouped && digits != 0 && digits < 32) {
                separators |= 1u << digits;
            } else {
                break;
            }
        }
        if (digits == 0 || digits > 9) {
            return fail("no number");
        }
        if (digits > 1 && *start == '0') {
            return fail("leading zero");
        }
        unsigned expected = 0;
        for (int k = static_cast<int>(digits) - 3; grouped && k > 0; k -= 3) {
            expected |= 1u << k;
        }
        return separators == expected || fail("number not grouped by three");
    }

    // The middle dot, U+00B7: two bytes, one character.
    bool dot() {
        if (!accept("\xC2\xB7")) {
            return false;
        }
        ++wideBytes_;
        return true;
    }

    // Superscript digits: ¹²³ are C2 B9, C2 B2, C2 B3; ⁰ and ⁴ .. ⁹ are E2 81 B0, B4 .. B9.
    // Leaves `exponent` alone where there are none.
    void superscript(int &exponent) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p_[i]); };
        int digits = 0;
        int e = 0;
        for (;;) {
            int k = -1;
            if (byte(0) == 0xC2) {
                k = byte(1) == 0xB9 ? 1 : byte(1) == 0xB2 ? 2 : byte(1) == 0xB3 ? 3 : -1;
                if (k >= 0) {
                    p_ += 2;
                    wideBytes_ += 1;
                }
            } else if (byte(0) == 0xE2 && byte(1) == 0x81 &&
                       (byte(2) == 0xB0 || (byte(2) >= 0xB4 && byte(2) <= 0xB9))) {
                k = static_cast<int>(byte(2) - 0xB0);
                p_ += 3;
                wideBytes_ += 2;
            }
            if (k < 0) {
                exponent = digits != 0 ? e : exponent;
                return;
            }
            e = e * 10 + k;
            ++digits;
        }
    }

private:
    bool endLine(const char *end, const char *next) {
        const auto columns = static_cast<std::size_t>(end - lineStart_) - wideBytes_;
        if (columns > PlaceValueColumns) {
            p_ = end;
            return fail("line of " + std::to_string(columns) + " characters ends");
        }
        if (lineCount_ == lineBegins_.size()) {
            return fail("too many lines");
        }
        lineBegins_[lineCount_] = static_cast<std::size_t>(lineStart_ - copy_.data());
        lineEnds_[lineCount_++] = static_cast<std::size_t>(end - copy_.data());
        lineStart_ = next;
        wideBytes_ = 0;
        return true;
    }

    std::array<char, std::max(PlaceValueLines::capacity, SpokenPlaceValuesT::capacity) + 1> copy_;
    const char *p_;
    const char *end_;
    const char *lineStart_;
    std::size_t wideBytes_ = 0; // bytes beyond the first of each character on this line
    std::array<std::size_t, 32> lineBegins_;
    std::array<std::size_t, 32> lineEnds_;
    std::size_t lineCount_ = 0;
    std::string error_;
};

// The written form: "325 = 3·8² + ... = 192 + 16 + 5 = 213". A step follows " = " or starts
// a line with "= ", a term follows " + " or starts a line with "  + ".
struct Written {
    static bool left(Reader &r, unsigned base, std::array<char, 32> &digits, std::size_t &n) {
        return r.groupedDigits(base == 2 ? 4 : base == 10 ? 3 : base == 16 ? 2 : 0, digits, n);
    }
    static bool step(Reader &r) { return r.accept(" = ") || r.acceptAfterLineBreak("= "); }
    static bool plus(Reader &r) { return r.accept(" + ") || r.acceptAfterLineBreak("  + "); }
    static bool term(Reader &r, Term &t) {
        t = Term{};
        std::uint32_t first = 0;
        if (!r.number(first, true)) {
            return false;
        }
        if (r.dot()) {
            t.hasCoefficient = true;
            t.coefficient = first;
            if (!r.number(t.number, true)) {
                return false;
            }
        } else {
            t.number = first;
        }
        r.superscript(t.exponent);
        return true;
    }
};

// The spoken form: "3 2 5, gleich 3 mal 8 hoch 2 plus ..., gleich 213".
struct Spoken {
    static bool left(Reader &r, unsigned, std::array<char, 32> &digits, std::size_t &n) {
        return r.spokenDigits(digits, n);
    }
    static bool step(Reader &r) { return r.accept(", gleich "); }
    static bool plus(Reader &r) { return r.accept(" plus "); }
    static bool term(Reader &r, Term &t) {
        t = Term{};
        std::uint32_t first = 0;
        if (!r.number(first, false)) {
            return false;
        }
        if (r.accept(" mal ")) {
            t.hasCoefficient = true;
            t.coefficient = first;
            if (!r.number(t.number, false)) {
                return false;
            }
        } else {
            t.number = first;
        }
        if (r.accept(" hoch ")) {
            std::uint32_t e = 0;
            if (!r.number(e, false)) {
                return false;
            }
            t.exponent = static_cast<int>(e);
        }
        return true;
    }
};

// Reads a whole expansion and compares it with what is expected; returns what is wrong, or an
// empty text. Each step must add up to the number, whatever its terms are.
template <typename Form> std::string readBack(Reader &r, unsigned base, const Expected &expected) {
    std::array<char, 32> digits;
    std::size_t count = 0;
    if (!Form::left(r, base, digits, count)) {
        return r.error();
    }
    if (std::string_view(digits.data(), count) != expected.digits()) {
        return "digits " + std::string(digits.data(), count) + ", expected " +
               std::string(expected.digits());
    }
    unsigned step = 0;
    for (; !r.atEnd(); ++step) {
        if (step == expected.steps()) {
            return "more than " + std::to_string(step) + " steps";
        }
        if (!Form::step(r)) {
            r.fail("no step");
            return r.error();
        }
        std::uint64_t sum = 0;
        unsigned i = 0;
        do {
            Term t;
            if (!Form::term(r, t)) {
                return r.error();
            }
            if (i == expected.terms(step) || !expected.matches(step, i, t)) {
                return "step " + std::to_string(step + 1) + ": term " + std::to_string(i + 1) +
                       " is not the one expected";
            }
            sum += t.value();
            ++i;
        } while (Form::plus(r));
        if (r.failed()) {
            return r.error();
        }
        if (i != expected.terms(step)) {
            return "step " + std::to_string(step + 1) + " has " + std::to_string(i) + " terms";
        }
        if (sum != expected.z()) {
            return "step " + std::to_string(step + 1) + " adds up to " + std::to_string(sum);
        }
    }
    if (step != expected.steps()) {
        return std::to_string(step) + " steps, expected " + std::to_string(expected.steps());
    }
    return {};
}

// Reads back the written form: its terms as above, every line at most PlaceValueColumns wide,
// and the lines exactly the text split at its line breaks.
std::string readBackWritten(const PlaceValueLines &lines, unsigned base, const Expected &expected) {
    // The lines never hold more than their capacity; saying so keeps GCC from warning that the
    // copy, which has room for the longer spoken form, might read past them.
    Reader r(lines.text().substr(0, PlaceValueLines::capacity));
    std::string fault = readBack<Written>(r, base, expected);
    if (!fault.empty() || !r.endText()) {
        return fault.empty() ? r.error() : fault;
    }
    if (lines.count() != r.lineCount()) {
        return std::to_string(lines.count()) + " lines, the text has " +
               std::to_string(r.lineCount());
    }
    for (std::size_t i = 0; i < lines.count(); ++i) {
        const std::string_view line = lines.line(i);
        if (line.data() != lines.text().data() + r.lineBegin(i) ||
            line.size() != r.lineEnd(i) - r.lineBegin(i)) {
            return "line " + std::to_string(i + 1) + " is not where the text has it";
        }
    }
    return {};
}

// The most room an expansion took.
struct Longest {
    std::size_t lines = 0;
    std::size_t bytes = 0;
    std::size_t spoken = 0;
};

// Reads back the written form of the numbers first, first + stride, ... up to MaxZahl in one
// base, and the spoken form of those that are a multiple of spokenStride. Stops after ten
// faults.
Longest checkNumbers(unsigned base, std::int32_t first, std::int32_t stride,
                     std::int32_t spokenStride) {
    const auto b = static_cast<std::uint8_t>(base);
    Longest longest;
    int faults = 0;
    for (std::int32_t z = first; z <= MaxZahl && faults < 10; z += stride) {
        const Expected expected(static_cast<std::uint32_t>(z), base);
        const PlaceValueLines lines = PlaceValues(z, b);
        longest.lines = std::max(longest.lines, lines.count());
        longest.bytes = std::max(longest.bytes, lines.text().size());
        std::string fault = readBackWritten(lines, base, expected);
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << z << " in base " << base << ": " << fault << "\n" << lines.text();
        }
        if (z % spokenStride == 0) {
            const SpokenPlaceValuesT spoken = SpokenPlaceValues(z, b, Words);
            longest.spoken = std::max(longest.spoken, spoken.size());
            Reader r(spoken.view());
            fault = readBack<Spoken>(r, base, expected);
            if (!fault.empty()) {
                ++faults;
                ADD_FAILURE() << z << " in base " << base << ", spoken: " << fault << "\n"
                              << spoken.view();
            }
        }
    }
    EXPECT_EQ(faults, 0);
    return longest;
}

// Under the sanitizers every number takes too long: there a sample of them is read.
constexpr std::int32_t ShownStride = Sampled ? 997 : 1;
constexpr std::int32_t UnshownStride = Sampled ? 9973 : 101;

class EveryNumber : public testing::TestWithParam<unsigned> {};

TEST_P(EveryNumber, ReadsBackAsItsDigitsAndAddsUpToTheNumber) {
    const Longest longest = checkNumbers(GetParam(), 0, ShownStride, 31);
    EXPECT_LE(longest.lines, PlaceValueLines::maxLines);
    EXPECT_LT(longest.bytes, PlaceValueLines::capacity);
    EXPECT_LT(longest.spoken, SpokenPlaceValuesT::capacity);
    RecordProperty("longest_lines", std::to_string(longest.lines));
    RecordProperty("longest_bytes", std::to_string(longest.bytes));
    RecordProperty("longest_spoken", std::to_string(longest.spoken));
}

// The bases the window shows: binary, base N 3 .. 9, decimal, hexadecimal. Each is a test of
// its own, so that CTest can run them side by side.
INSTANTIATE_TEST_SUITE_P(PlaceValues, EveryNumber,
                         testing::Values(2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 16u),
                         [](const testing::TestParamInfo<unsigned> &info) {
                             return "Base" + std::to_string(info.param);
                         });

// Bases 11 .. 15 are not shown: a sample of the numbers, the largest among them.
TEST(PlaceValues, BasesTheWindowDoesNotShow) {
    for (unsigned base = 11; base <= 15; ++base) {
        SCOPED_TRACE(base);
        checkNumbers(base, MaxZahl % UnshownStride, UnshownStride, 1);
    }
}

} // namespace
} // namespace engine
