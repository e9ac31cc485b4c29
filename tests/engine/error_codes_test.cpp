// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Parity, Hamming and Gray code: the worked cases, then every parity word, every Hamming code
// word of each size with every one and every two flipped bits, and every 24-bit Gray code,
// each against a property of the code itself rather than the engine's steps: a Hamming word's
// ones stand at positions whose XOR is 0, so flipped bits give the XOR of their positions as
// the syndrome; a Gray code is the reflected binary code, neighbours differing in one bit.

#include "engine/error_codes.h"
#include "tests/engine/sampled.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace engine {
namespace {

using V = HammingVerdict;

TEST(Parity, EvenAndOddBitOf7And8DataBits) {
    struct Case {
        std::int32_t z;
        std::uint8_t dataBits;
        std::uint8_t takenBits, data, ones, even;
        std::uint16_t evenWord, oddWord;
    };
    const Case cases[] = {
        {0x41, 7, 7, 0x41, 2, 0, 0x41, 0xC1}, // A: 1000001
        {0x43, 7, 7, 0x43, 3, 1, 0xC3, 0x43}, // C: 1000011
        {0, 7, 7, 0, 0, 0, 0x00, 0x80},
        {0xFF, 7, 7, 0x7F, 7, 1, 0xFF, 0x7F}, // the eighth bit is not data
        {0xFF, 8, 8, 0xFF, 8, 0, 0xFF, 0x1FF},
        {0x80, 8, 8, 0x80, 1, 1, 0x180, 0x80},
        {0x1234, 8, 8, 0x34, 3, 1, 0x134, 0x34},
        {0x41, 3, 7, 0x41, 2, 0, 0x41, 0xC1},    // fewer bits than 7 count as 7
        {0x141, 12, 8, 0x41, 2, 0, 0x41, 0x141}, // more than 8 as 8
        {-1, 8, 8, 0, 0, 0, 0, 0x100},
    };
    for (const Case &c : cases) {
        const ParityBit p = ParityOf(c.z, c.dataBits);
        EXPECT_EQ(p.dataBits, c.takenBits) << c.z;
        EXPECT_EQ(p.data, c.data) << c.z;
        EXPECT_EQ(p.ones, c.ones) << c.z;
        EXPECT_EQ(p.even, c.even) << c.z;
        EXPECT_EQ(p.odd, 1 - c.even) << c.z;
        EXPECT_EQ(p.evenWord, c.evenWord) << c.z;
        EXPECT_EQ(p.oddWord, c.oddWord) << c.z;
    }
}

TEST(Parity, ReceivedWordChecked) {
    const ParityCheck odd = CheckParity(0xC1, 7); // A with odd parity
    EXPECT_EQ(odd.word, 0xC1);
    EXPECT_EQ(odd.data, 0x41);
    EXPECT_EQ(odd.parityBit, 1);
    EXPECT_EQ(odd.ones, 3);
    EXPECT_FALSE(odd.evenHolds);
    EXPECT_TRUE(odd.oddHolds);
    const ParityCheck high = CheckParity(0x3C1, 7); // bits above the word are not read
    EXPECT_EQ(high.word, 0xC1);
    const ParityCheck nine = CheckParity(0x3C1, 8);
    EXPECT_EQ(nine.word, 0x1C1);
    EXPECT_EQ(nine.parityBit, 1);
    EXPECT_EQ(nine.data, 0xC1);
    EXPECT_TRUE(nine.evenHolds);
}

// Every data byte: the words have the parity they are made for, and any one flipped bit of a
// word, its parity bit included, breaks it.
TEST(Parity, EveryWordAndEveryFlippedBit) {
    for (const std::uint8_t bits : {7, 8}) {
        for (std::int32_t data = 0; data < (1 << bits); ++data) {
            const ParityBit p = ParityOf(data, bits);
            ASSERT_EQ(std::popcount(unsigned{p.evenWord}) % 2, 0) << data;
            ASSERT_EQ(std::popcount(unsigned{p.oddWord}) % 2, 1) << data;
            ASSERT_TRUE(CheckParity(p.evenWord, bits).evenHolds);
            ASSERT_TRUE(CheckParity(p.oddWord, bits).oddHolds);
            ASSERT_EQ(CheckParity(p.evenWord, bits).data, data);
            for (int b = 0; b <= bits; ++b) {
                ASSERT_FALSE(CheckParity(p.evenWord ^ (1 << b), bits).evenHolds)
                    << data << ' ' << b;
                ASSERT_FALSE(CheckParity(p.oddWord ^ (1 << b), bits).oddHolds) << data << ' ' << b;
            }
        }
    }
}

TEST(Hamming, LayoutOfEachSize) {
    struct Case {
        std::uint8_t asked, dataBits, checkBits, length;
    };
    const Case cases[] = {{0, 4, 3, 7},    {4, 4, 3, 7},    {5, 8, 4, 12},
                          {8, 8, 4, 12},   {9, 11, 4, 15},  {11, 11, 4, 15},
                          {12, 16, 5, 21}, {16, 16, 5, 21}, {200, 16, 5, 21}};
    for (const Case &c : cases) {
        const HammingLayout l = LayHamming(c.asked);
        EXPECT_EQ(l.dataBits, c.dataBits) << int{c.asked};
        EXPECT_EQ(l.checkBits, c.checkBits) << int{c.asked};
        EXPECT_EQ(l.length, c.length) << int{c.asked};
        EXPECT_EQ(l.wordBits(), c.length);
        EXPECT_EQ(LayHamming(c.asked, true).wordBits(), c.length + 1);
    }
    // 7 positions: p1 p2 d0 p4 d1 d2 d3.
    const HammingLayout seven = LayHamming(4);
    const std::array<HammingPosition, 7> expected{
        {{true, 0}, {true, 1}, {false, 0}, {true, 2}, {false, 1}, {false, 2}, {false, 3}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seven.positions[i].check, expected[i].check) << "position " << i + 1;
        EXPECT_EQ(seven.positions[i].index, expected[i].index) << "position " << i + 1;
    }
    const HammingLayout full = LayHamming(16);
    EXPECT_TRUE(full.positions[15].check); // position 16
    EXPECT_EQ(full.positions[15].index, 4);
    EXPECT_FALSE(full.positions[16].check); // position 17: data bit 11
    EXPECT_EQ(full.positions[16].index, 11);
    EXPECT_EQ(full.positions[20].index, 15);
}

TEST(Hamming, CheckBitsAndTheirPositions) {
    // 1011 in 7 positions: d0 = 1 at 3, d1 = 1 at 5, d2 = 0 at 6, d3 = 1 at 7.
    const HammingCode c = EncodeHamming(0b1011, 4);
    ASSERT_EQ(c.count, 3);
    EXPECT_EQ(c.checks[0].position, 1);
    EXPECT_EQ(c.checks[0].covers, 0b1010101u); // 1, 3, 5, 7
    EXPECT_EQ(c.checks[0].ones, 3);
    EXPECT_EQ(c.checks[0].bit, 1);
    EXPECT_EQ(c.checks[1].covers, 0b1100110u); // 2, 3, 6, 7
    EXPECT_EQ(c.checks[1].bit, 0);
    EXPECT_EQ(c.checks[2].covers, 0b1111000u); // 4, 5, 6, 7
    EXPECT_EQ(c.checks[2].bit, 0);
    EXPECT_EQ(c.word, 0b1010101u);
    EXPECT_EQ(c.overallBit, 0);

    const HammingCode one = EncodeHamming(1, 4, true); // d0 at 3: p1 = p2 = 1, three ones
    EXPECT_EQ(one.word, 0b1000'0111u);
    EXPECT_EQ(one.overallBit, 1);

    // 16 data bits, all ones: every check bit but p1 (ten data bits) is 1.
    const HammingCode full = EncodeHamming(0xFFFF, 16, true);
    ASSERT_EQ(full.count, 5);
    EXPECT_EQ(full.checks[4].position, 16);
    EXPECT_EQ(full.checks[4].covers, 0x1F'8000u); // 16 .. 21
    EXPECT_EQ(full.checks[4].ones, 5);
    EXPECT_EQ(full.word, 0x1F'FFFEu);
    EXPECT_EQ(full.overallBit, 0);
    EXPECT_EQ(EncodeHamming(0x1'2345, 16).data, 0x2345u); // the low 16 bits
    EXPECT_EQ(EncodeHamming(-7, 16).word, 0u);
}

TEST(Hamming, ReceivedWordsTheirSyndromeAndVerdict) {
    struct Case {
        std::uint32_t received;
        std::uint8_t dataBits;
        bool overall;
        std::uint8_t syndrome;
        V verdict;
        std::uint8_t flipped;
        std::uint32_t corrected, data;
    };
    const Case cases[] = {
        {0b1010101, 4, false, 0, V::NoError, 0, 0b1010101, 0b1011},
        {0b1110101, 4, false, 6, V::Corrected, 6, 0b1010101, 0b1011},    // position 6 flipped
        {0b1010100, 4, false, 1, V::Corrected, 1, 0b1010101, 0b1011},    // a check bit flipped
        {0b1110100, 4, false, 7, V::Corrected, 7, 0b0110100, 0b0111},    // 1 and 6: wrongly to 7
        {0b1110100, 4, true, 7, V::Uncorrectable, 0, 0b1110100, 0b1111}, // the same, detected
        {0b11010101, 4, true, 0, V::OverallBit, 8, 0b1010101, 0b1011},
        {0b01110101, 4, true, 6, V::Corrected, 6, 0b1010101, 0b1011},
        {0b11110101, 4, true, 6, V::Uncorrectable, 0, 0b11110101, 0b1111}, // 6 and the overall bit
        {0x090, 8, false, 13, V::NoPosition, 0, 0x090, 0b10}, // 5 and 8: no position 13
        {0x1F'FFFE ^ 0x40 ^ 0x8000, 16, false, 23, V::NoPosition, 0, 0x1F'7FBE, 0xFFF7}, // 7 and 16
        {0x1F'FFFE ^ 0x10'0000, 16, true, 21, V::Corrected, 21, 0x1F'FFFE, 0xFFFF},
        {0xE0'0000 | 0b1010101, 4, false, 0, V::NoError, 0, 0b1010101, 0b1011}, // bits above unread
    };
    for (const Case &c : cases) {
        const HammingReading r =
            ReadHamming(static_cast<std::int32_t>(c.received), c.dataBits, c.overall);
        const auto label = std::to_string(c.received) + " over " + std::to_string(c.dataBits);
        EXPECT_EQ(r.syndrome, c.syndrome) << label;
        EXPECT_EQ(r.verdict, c.verdict) << label;
        EXPECT_EQ(r.flipped, c.flipped) << label;
        EXPECT_EQ(r.corrected, c.corrected) << label;
        EXPECT_EQ(r.data, c.data) << label;
    }
    // The failing checks of position 6 = 2 + 4.
    const HammingReading six = ReadHamming(0b1110101, 4);
    EXPECT_FALSE(six.checks[0].fails);
    EXPECT_TRUE(six.checks[1].fails);
    EXPECT_EQ(six.checks[1].ones, 3);
    EXPECT_TRUE(six.checks[2].fails);
}

// The XOR of the positions of a word's ones (the overall parity bit stands at none).
std::uint32_t positionXor(std::uint32_t word, std::uint8_t length) {
    std::uint32_t x = 0;
    for (std::uint32_t p = 1; p <= length; ++p) {
        if (((word >> (p - 1)) & 1u) != 0) {
            x ^= p;
        }
    }
    return x;
}

// Every code word of each size, with and without the overall bit, and every one and every two
// flipped bits of it. Under the address sanitizer the 16 data bits are sampled.
TEST(EveryHammingWord, OneAndTwoFlippedBits) {
    long long failures = 0;
    for (const std::uint8_t dataBits : {4, 8, 11, 16}) {
        for (const bool overall : {false, true}) {
            const HammingLayout l = LayHamming(dataBits, overall);
            const std::uint8_t n = l.length;
            const std::uint8_t bits = l.wordBits();
            const std::uint32_t step = Sampled && dataBits == 16 ? 97 : 1;
            for (std::uint32_t data = 0; data < (1u << dataBits) && failures < 10; data += step) {
                const HammingCode code =
                    EncodeHamming(static_cast<std::int32_t>(data), dataBits, overall);
                const std::uint32_t w = code.word;
                bool ok = code.data == data && w >> bits == 0 && positionXor(w, n) == 0 &&
                          (!overall || std::popcount(w) % 2 == 0);
                for (std::uint8_t i = 0; i < code.count; ++i) {
                    ok = ok && code.checks[i].bit == ((w >> (code.checks[i].position - 1)) & 1u);
                }
                const HammingReading clean =
                    ReadHamming(static_cast<std::int32_t>(w), dataBits, overall);
                ok =
                    ok && clean.verdict == V::NoError && clean.corrected == w && clean.data == data;
                // One flipped bit is named and switched back.
                for (std::uint8_t b = 0; b < bits && ok; ++b) {
                    const std::uint32_t received = w ^ (1u << b);
                    const HammingReading r =
                        ReadHamming(static_cast<std::int32_t>(received), dataBits, overall);
                    const bool isOverall = b == n;
                    ok = r.verdict == (isOverall ? V::OverallBit : V::Corrected) &&
                         r.flipped == b + 1 && r.syndrome == (isOverall ? 0 : b + 1) &&
                         r.corrected == w && r.data == data;
                }
                // Two flipped bits: the syndrome is the XOR of their positions. With the overall
                // bit they are detected; without it they are taken for a third bit, or for none.
                for (std::uint8_t b1 = 0; b1 < bits && ok; ++b1) {
                    for (std::uint8_t b2 = b1 + 1; b2 < bits && ok; ++b2) {
                        const std::uint32_t received = w ^ (1u << b1) ^ (1u << b2);
                        const HammingReading r =
                            ReadHamming(static_cast<std::int32_t>(received), dataBits, overall);
                        const std::uint32_t syndrome =
                            (b1 < n ? b1 + 1u : 0u) ^ (b2 < n ? b2 + 1u : 0u);
                        ok = r.syndrome == syndrome;
                        if (overall) {
                            ok = ok && r.verdict == V::Uncorrectable && r.flipped == 0 &&
                                 r.corrected == received;
                        } else if (syndrome <= n) {
                            ok = ok && r.verdict == V::Corrected && r.flipped == syndrome &&
                                 r.corrected == (received ^ (1u << (syndrome - 1))) &&
                                 r.corrected != w;
                        } else {
                            ok = ok && r.verdict == V::NoPosition && r.flipped == 0 &&
                                 r.corrected == received;
                        }
                        if (!ok) {
                            ADD_FAILURE() << "bits " << int{b1} << " and " << int{b2};
                        }
                    }
                }
                if (!ok) {
                    ++failures;
                    ADD_FAILURE() << "data " << data << " over " << int{dataBits}
                                  << (overall ? " with" : " without") << " the overall bit";
                }
            }
        }
    }
}

TEST(Gray, CodeStepsAndNeighbours) {
    struct Case {
        std::int32_t binary, gray;
    };
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {2, 3},
                          {3, 2},
                          {4, 6},
                          {5, 7},
                          {6, 5},
                          {7, 4},
                          {8, 12},
                          {15, 8},
                          {0x800000, 0xC00000},
                          {MaxZahl, 0x800000}};
    for (const Case &c : cases) {
        const GrayCode g = ToGray(c.binary);
        EXPECT_EQ(g.binary, c.binary);
        EXPECT_EQ(g.shifted, c.binary >> 1);
        EXPECT_EQ(g.gray, c.gray) << c.binary;
        const GrayBack b = FromGray(c.gray);
        EXPECT_EQ(b.binary, c.binary) << c.gray;
        EXPECT_EQ(b.above, c.binary >> 1) << c.gray;
    }
    EXPECT_EQ(ToGray(-4).gray, 0);
    EXPECT_EQ(FromGray(0x100'0000).gray, MaxZahl);

    struct Step {
        std::int32_t n, next;
        std::uint8_t bit;
    };
    const Step steps[] = {{0, 1, 0},
                          {1, 2, 1},
                          {2, 3, 0},
                          {3, 4, 2},
                          {7, 8, 3},
                          {0x7FFFFF, 0x800000, 23},
                          {MaxZahl - 1, MaxZahl, 0},
                          {MaxZahl, 0, 23},
                          {-1, 1, 0}};
    for (const Step &s : steps) {
        const GrayStep g = GrayNeighbour(s.n);
        EXPECT_EQ(g.next, s.next) << s.n;
        EXPECT_EQ(g.changedBit, s.bit) << s.n;
        EXPECT_EQ(g.gray ^ g.nextGray, 1 << s.bit) << s.n;
    }
}

constexpr std::int32_t Stride = Sampled ? 97 : 1;

// Every 24-bit number: Gray and back in both orders, the running XOR's bits, the reflection
// (the second half is the first mirrored with the top bit set) and the one bit between
// neighbours.
TEST(Every24Bits, GrayRoundTripReflectionAndOneBitSteps) {
    int failures = 0;
    for (std::int32_t z = 0; z <= MaxZahl && failures < 10; z += Stride) {
        const GrayCode g = ToGray(z);
        const GrayBack back = FromGray(g.gray);
        const GrayBack asGray = FromGray(z);
        const GrayStep step = GrayNeighbour(z);
        const std::int32_t changed = step.gray ^ step.nextGray;
        const bool ok = back.binary == z && ToGray(asGray.binary).gray == z &&
                        asGray.binary == (z ^ asGray.above) && asGray.above == asGray.binary >> 1 &&
                        ToGray(MaxZahl - z).gray == (g.gray ^ 0x800000) && step.gray == g.gray &&
                        std::popcount(static_cast<std::uint32_t>(changed)) == 1 &&
                        changed == 1 << step.changedBit;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << z << ": Gray " << g.gray << ", back " << back.binary << ", bit "
                          << int{step.changedBit};
        }
    }
}

} // namespace
} // namespace engine
