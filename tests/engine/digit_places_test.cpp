// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Single digits: a bit switched, one digit stepped alone, and the places of a display text that
// changed, against rules written out here and against the texts themselves.

#include "engine/digit_places.h"
#include "engine/number_texts.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Under the sanitizers every number takes too long: there a sample of them is stepped.
constexpr std::int32_t Stride = Sampled ? 997 : 1;

// A spread of numbers: the ends of the range, powers and their neighbours, and a walk.
std::vector<std::int32_t> sampledNumbers() {
    std::vector<std::int32_t> numbers = {0, 1, 2, MaxZahl, MaxZahl - 1, 0x800000, 0x7FFFFF, 213};
    for (std::int32_t z = 3; z < MaxZahl; z = z * 3 + 7) {
        numbers.push_back(z);
    }
    for (std::int32_t z = 0; z <= MaxZahl; z += 65521) {
        numbers.push_back(z);
    }
    return numbers;
}

TEST(DigitPlaces, ToggleBitIsXorWithThePowerOfTwo) {
    for (const std::int32_t z : sampledNumbers()) {
        for (int k = 0; k < BitCount; ++k) {
            SCOPED_TRACE(testing::Message() << z << " bit " << k);
            const std::int32_t toggled = ToggleBit(z, k);
            EXPECT_EQ(toggled, z ^ (1 << k));
            EXPECT_GE(toggled, 0);
            EXPECT_LE(toggled, MaxZahl);
            EXPECT_EQ(ToggleBit(toggled, k), z);
        }
    }
}

TEST(DigitPlaces, ToggleBitOutsideTheBitsChangesNothing) {
    for (const int k : {-1, 24, 31, 1000}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ToggleBit(213, k), 213);
    }
    EXPECT_EQ(ToggleBit(-5, 0), -5);
    EXPECT_EQ(ToggleBit(MaxZahl + 1, 0), MaxZahl + 1);
}

struct StepCase {
    std::int32_t z;
    int base;
    int place;
    bool up;
    std::int32_t expected;
};

TEST(DigitPlaces, StepPlaceStopsAtTheBoundsOfTheDigitAndTheRange) {
    const StepCase cases[] = {
        {0, 10, 0, true, 1},
        {0, 10, 0, false, 0},               // 0 stays 0
        {9, 10, 0, true, 9},                // no carry into the tens
        {10, 10, 0, false, 10},             // no borrow from the tens
        {19, 10, 1, true, 29},              // the ones stay
        {16777215, 10, 0, true, 16777215},  // ...15 + 1 leaves the range
        {16777215, 10, 0, false, 16777214}, //
        {16777215, 10, 7, true, 16777215},  // 26'777'215 is refused
        {6777215, 10, 7, true, 16777215},   // the ten millions from 0 to 1
        {16777215, 10, 7, false, 6777215},  //
        {16777215, 10, 8, true, 16777215},  // no ninth decimal place
        {0xFFFFFF, 16, 0, true, 0xFFFFFF},  // F is the largest hexadecimal digit
        {0xFFFFFF, 16, 5, false, 0xEFFFFF}, //
        {0x0FFFFF, 16, 5, true, 0x1FFFFF},  //
        {0xEFFFFF, 16, 5, true, 0xFFFFFF},  //
        {0xFFFFFF, 16, 6, true, 0xFFFFFF},  // no seventh hexadecimal place
        {0, 2, 23, true, 0x800000},         //
        {0x800000, 2, 23, true, 0x800000},  // a bit stops at 1
        {0, 2, 24, true, 0},                //
        {6, 7, 0, true, 6},                 // 6 is base 7's largest digit
        {6, 7, 1, true, 13},                // "6" becomes "16"
        {8, 3, 2, true, 17},                // "022" becomes "122"
        {8, 3, 2, false, 8},                //
        {16777215, 3, 15, true, 16777215},  // 3^15 = 14'348'907 and its digit is 1: 2 too big
        {2428308, 3, 15, true, 16777215},   // just fits
        {2428309, 3, 15, true, 2428309},    // one more would not
        {213, 8, 2, true, 277},             // 325 octal becomes 425
        {213, 9, -1, true, 213},            //
        {-1, 10, 0, true, -1},              //
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " base " << c.base << " place " << c.place
                                        << (c.up ? " up" : " down"));
        EXPECT_EQ(StepPlace(c.z, static_cast<std::uint8_t>(c.base), c.place, c.up), c.expected);
    }
}

// Stepping any place of any sampled number in every base, against the digits counted here: the
// stepped place moves by one within 0 .. base - 1, no other place moves, the range holds.
TEST(DigitPlaces, StepPlaceMovesOneDigitAlone) {
    for (const int base : {2, 3, 4, 5, 6, 7, 8, 9, 10, 16}) {
        const auto b = static_cast<std::uint8_t>(base);
        for (const std::int32_t z : sampledNumbers()) {
            for (int k = 0; k < 24; ++k) {
                for (const bool up : {true, false}) {
                    SCOPED_TRACE(testing::Message() << z << " base " << base << " place " << k
                                                    << (up ? " up" : " down"));
                    const std::int32_t stepped = StepPlace(z, b, k, up);
                    ASSERT_GE(stepped, 0);
                    ASSERT_LE(stepped, MaxZahl);
                    std::int64_t power = 1;
                    for (int i = 0; i < k && power <= MaxZahl; ++i) {
                        power *= base;
                    }
                    const std::int64_t digit = power > MaxZahl ? 0 : z / power % base;
                    const std::int64_t wanted = z + (up ? power : -power);
                    const bool allowed = (up ? digit < base - 1 : digit > 0) && power <= MaxZahl &&
                                         wanted <= MaxZahl;
                    EXPECT_EQ(stepped, allowed ? wanted : z);
                    EXPECT_EQ(DigitAt(stepped, b, k), allowed ? digit + (up ? 1 : -1) : digit);
                }
            }
        }
    }
}

TEST(DigitPlaces, PlacesOfADisplayText) {
    const BinTextT binText = BinText(0b1010); // "0000'...'1010 "
    const std::string_view bin = binText.view();
    EXPECT_EQ(PlaceCount(bin), 24);
    EXPECT_EQ(IndexOfPlace(bin, 0), 28);
    EXPECT_EQ(IndexOfPlace(bin, 4), 23); // past the apostrophe at 24
    EXPECT_EQ(IndexOfPlace(bin, 23), 0);
    EXPECT_EQ(IndexOfPlace(bin, 24), -1);
    EXPECT_EQ(IndexOfPlace(bin, -1), -1);
    EXPECT_EQ(PlaceOfIndex(bin, 28), 0);
    EXPECT_EQ(PlaceOfIndex(bin, 24), -1); // the apostrophe
    EXPECT_EQ(PlaceOfIndex(bin, 29), -1); // the blank
    EXPECT_EQ(PlaceOfIndex(bin, 30), -1);
    EXPECT_EQ(PlaceOfIndex(bin, -3), -1);
    const HexTextT hexText = HexText(0xD5); // "00'00'D5  "
    const std::string_view hex = hexText.view();
    EXPECT_EQ(PlaceCount(hex), 6);
    EXPECT_EQ(IndexOfPlace(hex, 1), 6);
    EXPECT_EQ(PlaceOfIndex(hex, 7), 0);
    EXPECT_EQ(PlaceCount(BaseNText(213, 8)), 3);
    EXPECT_EQ(PlaceCount("0 "), 1); // the rows before their first change
    // Every place of every text: index and place are each other's inverse.
    const DezTextT dez = DezText(12345678);
    for (const std::string_view text : {bin, hex, dez.view(), std::string_view("325 ")}) {
        for (int k = 0; k < PlaceCount(text); ++k) {
            SCOPED_TRACE(testing::Message() << text << " place " << k);
            EXPECT_EQ(PlaceOfIndex(text, IndexOfPlace(text, k)), k);
        }
    }
}

// The places where two texts differ, counted from the right, character by character; a missing
// digit reads '0'. Without allocating, for the run over every number.
std::uint32_t differingPlaces(std::string_view a, std::string_view b) {
    const auto isMark = [](char c) { return c == ' ' || c == '\''; };
    std::uint32_t mask = 0;
    if (a.size() == b.size()) { // the same layout: compare in place
        for (std::size_t i = a.size(), place = 0; i-- > 0;) {
            if (!isMark(a[i])) {
                mask |= a[i] != b[i] ? 1u << place : 0u;
                ++place;
            }
        }
        return mask;
    }
    const auto digitsFromRight = [&](std::string_view text, std::array<char, 32> &digits) {
        digits.fill('0');
        std::size_t count = 0;
        for (auto it = text.rbegin(); it != text.rend() && count < digits.size(); ++it) {
            if (!isMark(*it)) {
                digits[count++] = *it;
            }
        }
    };
    std::array<char, 32> x;
    std::array<char, 32> y;
    digitsFromRight(a, x);
    digitsFromRight(b, y);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != y[i]) {
            mask |= 1u << i;
        }
    }
    return mask;
}

TEST(DigitPlaces, ChangedPlacesOfSteps) {
    struct Case {
        std::string_view before, after;
        std::uint32_t changed;
    };
    const Case cases[] = {
        {"0000'0000'0000'0000'0000'0111 ", "0000'0000'0000'0000'0000'1000 ", 0b1111},
        {"0 ", "00'000'001 ", 0b1},                  // the first change from the laid-out "0 "
        {"0 ", "0000'0000'0000'0000'0000'0000 ", 0}, //
        {"6 ", "10 ", 0b11},                         // base 7 gains a place
        {"10 ", "6 ", 0b11},                         // and loses it
        {"00'00'FF  ", "00'01'00  ", 0b111},         //
        {"16'777'215 ", "16'777'215 ", 0},           //
        {"", "", 0},                                 //
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.before << "\" -> \"" << c.after << '"');
        EXPECT_EQ(ChangedPlaces(c.before, c.after), c.changed);
        EXPECT_EQ(ChangedPlaces(c.after, c.before), c.changed);
    }
    // As characters of the new text: a place it lacks marks nothing.
    EXPECT_EQ(ChangedCharacters("0 ", "00'000'001 "), std::uint64_t{1} << 9);
    EXPECT_EQ(ChangedCharacters("10 ", "6 "), std::uint64_t{1});
    EXPECT_EQ(ChangedCharacters("6 ", "10 "), std::uint64_t{0b11});
    EXPECT_EQ(ChangedCharacters("0000'0111 ", "0000'1000 "), std::uint64_t{0b1'1110'0000});
}

// Every step by one in every row, up and down: the places marked are the places where the two
// texts differ, and they are the carry's run: the trailing largest digits and one more.
TEST(DigitPlaces, EveryStepMarksWhereTheTextsDiffer) {
    int failures = 0;
    const auto check = [&failures](std::string_view before, std::string_view after, int base,
                                   std::int32_t z) {
        const std::uint32_t up = ChangedPlaces(before, after);
        const std::uint32_t down = ChangedPlaces(after, before);
        std::uint32_t carry = 1;
        for (std::int32_t rest = z; rest % base == base - 1; rest /= base) {
            carry = carry << 1 | 1;
        }
        if (up != down || up != carry || up != differingPlaces(before, after)) {
            ++failures;
            ADD_FAILURE() << z << " in base " << base << ": \"" << before << "\" -> \"" << after
                          << "\" marks " << up << " and back " << down << ", expected " << carry;
        }
    };
    DisplayTexts was = MakeDisplayTexts(0, 3);
    std::array<BaseNTextT, 7> wasN;
    for (int b = MinBasis; b <= MaxBasis; ++b) {
        wasN[static_cast<std::size_t>(b - MinBasis)] = BaseNText(0, static_cast<std::uint8_t>(b));
    }
    for (std::int32_t z = 0; z < MaxZahl && failures < 10; z += Stride) {
        const std::int32_t next = z + 1;
        if (Stride != 1) {
            was = MakeDisplayTexts(z, 3);
        }
        const DisplayTexts is = MakeDisplayTexts(next, 3);
        check(was.dez, is.dez, 10, z);
        check(was.hex, is.hex, 16, z);
        check(was.bin, is.bin, 2, z);
        for (int b = MinBasis; b <= MaxBasis; ++b) {
            const auto base = static_cast<std::uint8_t>(b);
            BaseNTextT &before = wasN[static_cast<std::size_t>(b - MinBasis)];
            if (Stride != 1) {
                before = BaseNText(z, base);
            }
            const BaseNTextT after = BaseNText(next, base);
            check(before, after, b, z);
            before = after;
        }
        was = is;
    }
    EXPECT_EQ(failures, 0);
}

// Between any two numbers, not only neighbours: the places marked are where the texts differ.
TEST(DigitPlaces, ChangedPlacesAreWhereTheTextsDiffer) {
    for (const std::int32_t z : sampledNumbers()) {
        for (const std::int32_t other : {z + 1, z - 1, z ^ 0x5A5A5A, 0, MaxZahl}) {
            if (other < 0 || other > MaxZahl) {
                continue;
            }
            const DisplayTexts a = MakeDisplayTexts(z, 5);
            const DisplayTexts b = MakeDisplayTexts(other, 5);
            SCOPED_TRACE(testing::Message() << z << " -> " << other);
            EXPECT_EQ(ChangedPlaces(a.dez, b.dez), differingPlaces(a.dez, b.dez));
            EXPECT_EQ(ChangedPlaces(a.hex, b.hex), differingPlaces(a.hex, b.hex));
            EXPECT_EQ(ChangedPlaces(a.bin, b.bin), differingPlaces(a.bin, b.bin));
            EXPECT_EQ(ChangedPlaces(a.baseN, b.baseN), differingPlaces(a.baseN, b.baseN));
            // As characters: exactly the characters of the changed places that `b` shows.
            for (const auto &[was, is] :
                 {std::pair{a.dez.view(), b.dez.view()}, std::pair{a.hex.view(), b.hex.view()},
                  std::pair{a.bin.view(), b.bin.view()},
                  std::pair{a.baseN.view(), b.baseN.view()}}) {
                std::uint64_t expected = 0;
                const std::uint32_t places = ChangedPlaces(was, is);
                for (int k = 0; k < 32; ++k) {
                    if ((places >> k & 1) != 0 && IndexOfPlace(is, k) >= 0) {
                        expected |= std::uint64_t{1} << IndexOfPlace(is, k);
                    }
                }
                EXPECT_EQ(ChangedCharacters(was, is), expected) << was << " -> " << is;
            }
        }
    }
}

} // namespace
} // namespace engine
