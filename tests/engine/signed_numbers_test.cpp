// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Signed numbers in two's complement and the other readings of the 24 bits (BCD, colour,
// characters): tables of the edges, then every pattern of 8 and 16 bits and every number of the
// range at 24 bits, against values the language itself computes (its conversions to narrower
// signed types, its shifts and std::to_chars).

#include "engine/bit_readings.h"
#include "engine/signed_numbers.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace engine {
namespace {

constexpr SignedWidth W8 = SignedWidth::Bits8;
constexpr SignedWidth W16 = SignedWidth::Bits16;
constexpr SignedWidth W24 = SignedWidth::Bits24;

// The signed value of the low bits of z, as the language reads them.
std::int32_t expectedSigned(std::int32_t z, SignedWidth width) {
    switch (width) {
    case SignedWidth::Bits8:
        return static_cast<std::int8_t>(static_cast<std::uint8_t>(z));
    case SignedWidth::Bits16:
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(z));
    case SignedWidth::Bits24:
        break;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(z) << 8) >> 8;
}

// The carries of a + 1 written column by column: a column's sum bit is a ^ b ^ carry-in.
std::uint32_t expectedCarries(std::int32_t a) {
    const auto u = static_cast<std::uint32_t>(a);
    return (u + 1u) ^ u ^ 1u;
}

std::string bits(std::int32_t pattern, SignedWidth width) {
    std::string text;
    for (int i = static_cast<int>(width) - 1; i >= 0; --i) {
        text += ((pattern >> i) & 1) != 0 ? '1' : '0';
    }
    return text;
}

struct ZahlCase {
    std::int32_t z;
    std::int32_t at8, at16, at24;
};

TEST(SignedNumbers, LowBitsReadAtEachWidth) {
    const ZahlCase cases[] = {
        {0, 0, 0, 0},
        {127, 127, 127, 127},
        {128, -128, 128, 128},
        {255, -1, 255, 255},
        {256, 0, 256, 256},
        {32'767, -1, 32'767, 32'767},
        {32'768, 0, -32'768, 32'768},
        {65'535, -1, -1, 65'535},
        {8'388'607, -1, -1, 8'388'607},
        {8'388'608, 0, 0, -8'388'608},
        {16'777'215, -1, -1, -1},
        // Brought into range first: below 0 reads 0, above MaxZahl as MaxZahl.
        {-1, 0, 0, 0},
        {16'777'216, -1, -1, -1},
    };
    for (const ZahlCase &c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(SignedValue(c.z, W8), c.at8);
        EXPECT_EQ(SignedValue(c.z, W16), c.at16);
        EXPECT_EQ(SignedValue(c.z, W24), c.at24);
        EXPECT_EQ(ReadBackSigned(c.z, W8).value, c.at8);
        EXPECT_EQ(ReadBackSigned(c.z, W16).value, c.at16);
        EXPECT_EQ(ReadBackSigned(c.z, W24).value, c.at24);
        EXPECT_EQ(SignedWeightedSum(c.z, W24).total, c.at24);
    }
}

// A signed value in each width: its pattern, or the limit it passed.
struct ValueCase {
    std::int32_t value;
    std::int32_t at8, at16, at24; // the pattern, or -1 where it does not fit
    SignedWidth smallest;
    std::int32_t smallestPattern;
};

TEST(SignedNumbers, PatternsFitAndSmallestWidth) {
    const ValueCase cases[] = {
        {0, 0, 0, 0, W8, 0},
        {-1, 255, 65'535, 16'777'215, W8, 255},
        {-5, 251, 65'531, 16'777'211, W8, 251},
        {-128, 128, 65'408, 16'777'088, W8, 128},
        {-129, -1, 65'407, 16'777'087, W16, 65'407},
        {-200, -1, 65'336, 16'777'016, W16, 65'336},
        {-32'768, -1, 32'768, 16'744'448, W16, 32'768},
        {-32'769, -1, -1, 16'744'447, W24, 16'744'447},
        {-8'388'608, -1, -1, 8'388'608, W24, 8'388'608},
        {127, 127, 127, 127, W8, 127},
        {128, -1, 128, 128, W16, 128},
        {32'767, -1, 32'767, 32'767, W16, 32'767},
        {32'768, -1, -1, 32'768, W24, 32'768},
        {8'388'607, -1, -1, 8'388'607, W24, 8'388'607},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.value);
        const std::int32_t expected[] = {c.at8, c.at16, c.at24};
        for (std::size_t i = 0; i < SignedWidths.size(); ++i) {
            const SignedWidth width = SignedWidths[i];
            SCOPED_TRACE(static_cast<int>(width));
            const SignedFitResult fit = FitsSigned(c.value, width);
            if (expected[i] < 0) {
                const bool below = c.value < 0;
                EXPECT_EQ(fit.fit, below ? SignedFit::BelowMinimum : SignedFit::AboveMaximum);
                EXPECT_EQ(fit.limit, below ? MinSigned(width) : MaxSigned(width));
                // Brought into range: the pattern of the limit passed.
                EXPECT_EQ(SignedPattern(c.value, width), SignedPattern(fit.limit, width));
            } else {
                EXPECT_EQ(fit.fit, SignedFit::Fits);
                EXPECT_EQ(fit.limit, 0);
                EXPECT_EQ(SignedPattern(c.value, width), expected[i]);
                EXPECT_EQ(SignedValue(expected[i], width), c.value);
            }
        }
        const SmallestSigned smallest = SmallestSignedWidth(c.value);
        EXPECT_EQ(smallest.fit, SignedFit::Fits);
        EXPECT_EQ(smallest.width, c.smallest);
        EXPECT_EQ(smallest.pattern, c.smallestPattern);
    }
}

TEST(SignedNumbers, OutsideTwentyFourBitsIsRefusedWithItsLimit) {
    const SmallestSigned below = SmallestSignedWidth(-8'388'609);
    EXPECT_EQ(below.fit, SignedFit::BelowMinimum);
    EXPECT_EQ(below.limit, -8'388'608);
    EXPECT_EQ(below.width, W24);
    EXPECT_EQ(below.pattern, 0);
    const SmallestSigned above = SmallestSignedWidth(8'388'608);
    EXPECT_EQ(above.fit, SignedFit::AboveMaximum);
    EXPECT_EQ(above.limit, 8'388'607);
    EXPECT_EQ(SmallestSignedWidth(INT32_MIN).fit, SignedFit::BelowMinimum);
    EXPECT_EQ(FitsSigned(-129, W8).limit, -128);
    EXPECT_EQ(FitsSigned(128, W8).limit, 127);
}

TEST(SignedNumbers, LimitsAndWidthsBroughtIntoRange) {
    EXPECT_EQ(MinSigned(W8), -128);
    EXPECT_EQ(MaxSigned(W8), 127);
    EXPECT_EQ(MinSigned(W16), -32'768);
    EXPECT_EQ(MaxSigned(W16), 32'767);
    EXPECT_EQ(MinSigned(W24), -8'388'608);
    EXPECT_EQ(MaxSigned(W24), 8'388'607);
    EXPECT_EQ(NormalWidth(static_cast<SignedWidth>(0)), W8);
    EXPECT_EQ(NormalWidth(static_cast<SignedWidth>(9)), W16);
    EXPECT_EQ(NormalWidth(static_cast<SignedWidth>(17)), W24);
    EXPECT_EQ(NormalWidth(static_cast<SignedWidth>(255)), W24);
    EXPECT_EQ(SignedValue(255, static_cast<SignedWidth>(3)), -1);
}

// The method as a learner writes it, for numbers whose carry runs differ.
struct ComplementCase {
    std::int32_t value;
    SignedWidth width;
    std::int32_t inverted;
    std::uint32_t carries;
    std::int32_t pattern;
};

TEST(SignedNumbers, InvertAndAddOne) {
    const ComplementCase cases[] = {
        {-5, W8, 0b1111'1010, 0, 251},             // no carry: the inverted 5 ends in 0
        {-8, W8, 0b1111'0111, 0b1110, 248},        // the carry runs through three ones
        {-128, W8, 0b0111'1111, 0b1111'1110, 128}, // through seven, into the sign bit
        {0, W8, 0b1111'1111, 0b1'1111'1110, 0},    // -0: carried out of the 8 bits
        {-200, W16, 0xFF37, 0b1110, 65'336},       // 200 = 11001000
        {-8'388'608, W24, 0x7F'FFFF, 0xFF'FFFE, 0x80'0000},
        {-300, W8, 0b0111'1111, 0b1111'1110, 128}, // brought into range: -128
        {7, W8, 0b1111'1111, 0b1'1111'1110, 0},    // brought into range: 0
    };
    for (const ComplementCase &c : cases) {
        SCOPED_TRACE(c.value);
        const ComplementSteps steps = ComplementOf(c.value, c.width);
        EXPECT_EQ(steps.width, c.width);
        EXPECT_EQ(steps.magnitude, -steps.value);
        EXPECT_EQ(steps.inverted, c.inverted);
        EXPECT_EQ(steps.plusOne.addend, c.inverted);
        EXPECT_EQ(steps.plusOne.carries, c.carries);
        EXPECT_EQ(steps.plusOne.sum, c.pattern);
        EXPECT_EQ(steps.pattern, c.pattern);
    }
    // Read back: 11111011 is negative, 00000100 + 1 = 5, so -5.
    const ReadBackSteps back = ReadBackSigned(251, W8);
    EXPECT_TRUE(back.negative);
    EXPECT_EQ(back.inverted, 4);
    EXPECT_EQ(back.plusOne.carries, 0u);
    EXPECT_EQ(back.magnitude, 5);
    EXPECT_EQ(back.value, -5);
    // 10000000: 01111111 + 1 = 128, the one magnitude that needs the sign bit's column.
    const ReadBackSteps lowest = ReadBackSigned(128, W8);
    EXPECT_EQ(lowest.inverted, 127);
    EXPECT_EQ(lowest.plusOne.carries, 0b1111'1110u);
    EXPECT_EQ(lowest.magnitude, 128);
    EXPECT_EQ(lowest.value, -128);
    // A positive pattern is its own value, with no steps.
    const ReadBackSteps positive = ReadBackSigned(0x7F, W8);
    EXPECT_FALSE(positive.negative);
    EXPECT_EQ(positive.inverted, 0);
    EXPECT_EQ(positive.plusOne.carries, 0u);
    EXPECT_EQ(positive.value, 127);
}

TEST(SignedNumbers, WeightedSumFromTheSignBit) {
    const WeightedSum sum = SignedWeightedSum(251, W8);
    ASSERT_EQ(sum.count, 8);
    const int expectedBits[] = {1, 1, 1, 1, 1, 0, 1, 1};
    const int expectedWeights[] = {-128, 64, 32, 16, 8, 4, 2, 1};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sum.terms[i].bit, expectedBits[i]);
        EXPECT_EQ(sum.terms[i].weight, expectedWeights[i]);
    }
    EXPECT_EQ(sum.total, -5);
    const WeightedSum wide = SignedWeightedSum(0x80'0000, W24);
    ASSERT_EQ(wide.count, 24);
    EXPECT_EQ(wide.terms[0].weight, -8'388'608);
    EXPECT_EQ(wide.terms[23].weight, 1);
    EXPECT_EQ(wide.total, -8'388'608);
}

// Checks one pattern in one width through every function, against the language's own reading;
// returns whether all agreed, and reports the first disagreement.
bool checkPattern(std::int32_t p, SignedWidth width) {
    const int w = static_cast<int>(width);
    const std::int32_t mask = (1 << w) - 1;
    const std::int32_t expected = expectedSigned(p, width);
    const std::int32_t value = SignedValue(p, width);
    bool ok = value == expected && SignedPattern(value, width) == p &&
              FitsSigned(value, width).fit == SignedFit::Fits;

    const ReadBackSteps back = ReadBackSigned(p, width);
    ok = ok && back.pattern == p && back.value == expected && back.negative == (expected < 0);
    if (expected < 0) {
        ok = ok && back.inverted == (~p & mask) && back.plusOne.addend == back.inverted &&
             back.plusOne.carries == expectedCarries(back.inverted) &&
             back.plusOne.sum == -expected && back.magnitude == -expected;
    }
    if (expected <= 0) {
        const ComplementSteps forth = ComplementOf(expected, width);
        ok = ok && forth.magnitude == -expected && forth.inverted == (~(-expected) & mask) &&
             forth.plusOne.carries == expectedCarries(forth.inverted) &&
             forth.plusOne.sum == forth.pattern && forth.pattern == p;
    }

    const WeightedSum sum = SignedWeightedSum(p, width);
    std::int32_t total = 0;
    ok = ok && sum.count == w;
    for (int i = 0; i < sum.count; ++i) {
        const WeightedTerm term = sum.terms[static_cast<std::size_t>(i)];
        const int place = w - 1 - i;
        ok = ok && term.bit == ((p >> place) & 1) &&
             term.weight == (place == w - 1 ? -(1 << place) : (1 << place));
        total += term.bit * term.weight;
    }
    ok = ok && total == expected && sum.total == expected;
    if (!ok) {
        ADD_FAILURE() << bits(p, width) << " in " << w << " bits: value " << value << ", expected "
                      << expected << ", read back " << back.value << ", weighted sum " << sum.total;
    }
    return ok;
}

// The width as its number of bits, so that the tests are named by it.
class EveryPattern : public testing::TestWithParam<int> {};

TEST_P(EveryPattern, SignedValueStepsAndWeightedSum) {
    const auto width = static_cast<SignedWidth>(GetParam());
    int failures = 0;
    for (std::int32_t p = 0; p < (1 << GetParam()) && failures < 10; ++p) {
        failures += checkPattern(p, width) ? 0 : 1;
    }
}

INSTANTIATE_TEST_SUITE_P(SignedNumbers, EveryPattern, testing::Values(8, 16));

// BCD: each tetrad a digit or a pseudotetrad.
struct BcdCase {
    std::int32_t z;
    bool valid;
    std::int32_t decimal;
    unsigned pseudoMask; // bit i: tetrad i from the left is a pseudotetrad
};

TEST(BitReadings, BcdTetrads) {
    const BcdCase cases[] = {
        {0, true, 0, 0},
        {0x12'3456, true, 123'456, 0},
        {0x99'9999, true, 999'999, 0},
        {0x00'0009, true, 9, 0},
        {0x00'000A, false, 0, 0b10'0000},
        {0x12'A456, false, 0, 0b00'0100},
        {0xF0'0000, false, 0, 0b00'0001},
        {0xFF'FFFF, false, 0, 0b11'1111},
        {-5, true, 0, 0},                  // brought into range: 0
        {0x100'0000, false, 0, 0b11'1111}, // brought into range: FFFFFF
    };
    for (const BcdCase &c : cases) {
        SCOPED_TRACE(c.z);
        const BcdReading bcd = ReadBcd(c.z);
        EXPECT_EQ(bcd.valid, c.valid);
        EXPECT_EQ(bcd.decimal, c.decimal);
        const std::int32_t z = c.z < 0 ? 0 : (c.z > MaxZahl ? MaxZahl : c.z);
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bcd.tetrads[i].value, (z >> (4 * (5 - i))) & 0xF);
            EXPECT_EQ(bcd.tetrads[i].pseudo, ((c.pseudoMask >> i) & 1) != 0);
        }
    }
}

TEST(BitReadings, ColourBytes) {
    const struct {
        std::int32_t z;
        int red, green, blue;
    } cases[] = {
        {0, 0, 0, 0},
        {0xFF'8000, 255, 128, 0},
        {0x12'3456, 0x12, 0x34, 0x56},
        {0x00'00FF, 0, 0, 255},
        {-1, 0, 0, 0},
        {0x100'0000, 255, 255, 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.z);
        const Rgb rgb = ReadColour(c.z);
        EXPECT_EQ(rgb.red, c.red);
        EXPECT_EQ(rgb.green, c.green);
        EXPECT_EQ(rgb.blue, c.blue);
    }
}

TEST(BitReadings, CharacterTable) {
    const struct {
        int byte;
        CharacterKind kind;
        std::string_view abbreviation;
    } cases[] = {
        {0, CharacterKind::C0, "NUL"},       {7, CharacterKind::C0, "BEL"},
        {9, CharacterKind::C0, "HT"},        {10, CharacterKind::C0, "LF"},
        {13, CharacterKind::C0, "CR"},       {27, CharacterKind::C0, "ESC"},
        {31, CharacterKind::C0, "US"},       {32, CharacterKind::Printable, ""},
        {65, CharacterKind::Printable, ""},  {126, CharacterKind::Printable, ""},
        {127, CharacterKind::Delete, "DEL"}, {128, CharacterKind::C1, "PAD"},
        {132, CharacterKind::C1, "IND"},     {133, CharacterKind::C1, "NEL"},
        {141, CharacterKind::C1, "RI"},      {151, CharacterKind::C1, "EPA"},
        {153, CharacterKind::C1, "SGCI"},    {155, CharacterKind::C1, "CSI"},
        {156, CharacterKind::C1, "ST"},      {159, CharacterKind::C1, "APC"},
        {160, CharacterKind::Printable, ""}, {0xE4, CharacterKind::Printable, ""},
        {255, CharacterKind::Printable, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.byte);
        const ByteCharacter ch = ReadCharacter(static_cast<std::uint8_t>(c.byte));
        EXPECT_EQ(ch.byte, c.byte);
        EXPECT_EQ(ch.codePoint, c.byte);
        EXPECT_EQ(ch.kind, c.kind);
        EXPECT_EQ(ch.abbreviation, c.abbreviation);
    }
}

// Every byte: control exactly at 0..31, 127 and 128..159, each with a name of two to four
// capitals or digits, and the 65 names all different.
TEST(BitReadings, EveryByteAsCharacter) {
    std::string_view names[160];
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const ByteCharacter ch = ReadCharacter(static_cast<std::uint8_t>(b));
        EXPECT_EQ(ch.codePoint, b);
        const bool control = b < 32 || (b >= 127 && b <= 159);
        EXPECT_EQ(ch.kind != CharacterKind::Printable, control);
        EXPECT_EQ(ch.abbreviation.empty(), !control);
        if (control) {
            EXPECT_GE(ch.abbreviation.size(), 2u);
            EXPECT_LE(ch.abbreviation.size(), 4u);
            for (const char letter : ch.abbreviation) {
                EXPECT_TRUE((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9'));
            }
            names[b] = ch.abbreviation;
            for (int a = 0; a < b; ++a) {
                EXPECT_NE(names[a], ch.abbreviation) << a;
            }
        }
    }
}

TEST(BitReadings, ThreeCharactersFromTheHighByte) {
    const std::array<ByteCharacter, 3> chars = ReadCharacters(0x41'E47F);
    EXPECT_EQ(chars[0].codePoint, 'A');
    EXPECT_EQ(chars[0].kind, CharacterKind::Printable);
    EXPECT_EQ(chars[1].codePoint, 0xE4); // ä
    EXPECT_EQ(chars[1].kind, CharacterKind::Printable);
    EXPECT_EQ(chars[2].kind, CharacterKind::Delete);
    EXPECT_EQ(ReadCharacters(-1)[0].abbreviation, "NUL");
    EXPECT_EQ(ReadCharacters(0x100'0000)[2].codePoint, 255);
}

// Every number of the range at 24 bits, and as BCD and colour. Under the address sanitizer,
// which makes each call many times slower, a spread of numbers stands in for all.
constexpr std::int32_t Stride = Sampled ? 97 : 1;

TEST(Every24Bits, SignedValueStepsAndWeightedSum) {
    int failures = 0;
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; z += Stride) {
        failures += checkPattern(z, W24) ? 0 : 1;
    }
    // The edges, also when sampled.
    for (const std::int32_t z : {0x7F'FFFF, 0x80'0000, MaxZahl}) {
        checkPattern(z, W24);
    }
}

TEST(Every24Bits, BcdAndColour) {
    int failures = 0;
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; z += Stride) {
        // The hexadecimal digits are the tetrads: valid BCD has no letter among them, and
        // then they read as the decimal number.
        char hex[8];
        const auto end = std::to_chars(hex, hex + sizeof hex, z, 16).ptr;
        std::int32_t decimal = 0;
        const auto read = std::from_chars(hex, end, decimal, 10);
        const bool valid = read.ptr == end;
        const BcdReading bcd = ReadBcd(z);
        const Rgb rgb = ReadColour(z);
        if (bcd.valid != valid || bcd.decimal != (valid ? decimal : 0) ||
            rgb.red * 65'536 + rgb.green * 256 + rgb.blue != z) {
            ++failures;
            ADD_FAILURE() << std::hex << z << std::dec << ": BCD " << bcd.valid << ' '
                          << bcd.decimal << ", colour " << int{rgb.red} << ' ' << int{rgb.green}
                          << ' ' << int{rgb.blue};
        }
        for (std::size_t i = 0; i < 6 && failures < 10; ++i) {
            if (bcd.tetrads[i].pseudo != (bcd.tetrads[i].value > 9)) {
                ++failures;
                ADD_FAILURE() << std::hex << z << ": tetrad " << i;
            }
        }
    }
}

} // namespace
} // namespace engine
