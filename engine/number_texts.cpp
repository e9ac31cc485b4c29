// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_texts.h"

#include "engine/base_dispatch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr char Separator = '\'';

// Three digits of base B for every value below B cubed, built at compile time. Converting three
// digits at a time keeps the chain of divisions short.
template <unsigned B>
constexpr auto Triples = [] {
    std::array<std::array<char, 3>, B * B * B> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        table[i] = {DigitChars[i / (B * B)], DigitChars[i / B % B], DigitChars[i % B]};
    }
    return table;
}();

// Three decimal digits and a separator, "ddd'", for every value below 1000.
constexpr auto DecimalQuads = [] {
    std::array<std::array<char, 4>, 1000> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        table[i] = {Triples<10>[i][0], Triples<10>[i][1], Triples<10>[i][2], Separator};
    }
    return table;
}();

constexpr auto HexPairs = [] {
    std::array<std::array<char, 2>, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        table[i] = {DigitChars[i >> 4], DigitChars[i & 15]};
    }
    return table;
}();

// Eight bits with their two separators, "bbbb'bbbb'", for every byte.
constexpr auto ByteBits = [] {
    std::array<std::array<char, 10>, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        for (unsigned bit = 0, place = 0; bit < 8; ++bit, ++place) {
            if (bit == 4) {
                table[i][place++] = Separator;
            }
            table[i][place] = static_cast<char>('0' + (i >> (7 - bit) & 1));
        }
        table[i][9] = Separator;
    }
    return table;
}();

// Writes the digits of a in base B so that they end just before `end`, three at a time, and
// returns the first digit written. The leftmost triple may bring up to two leading zeros, which
// the caller skips. A constant B lets the compiler turn the divisions into multiplications.
template <unsigned B> char *writeTriplesBackwards(std::uint32_t a, char *end) noexcept {
    constexpr unsigned Cube = B * B * B;
    do {
        end -= 3;
        std::memcpy(end, Triples<B>[a % Cube].data(), 3);
        a /= Cube;
    } while (a != 0);
    return end;
}

// Bases above 10 write every digit as its decimal numeral, which may take several characters.
char *writeNumeralsBackwards(std::uint32_t a, unsigned b, char *end) noexcept {
    do {
        unsigned r = a % b;
        a /= b;
        do {
            *--end = static_cast<char>('0' + r % 10);
            r /= 10;
        } while (r != 0);
    } while (a != 0);
    return end;
}

char *writeDigitsBackwards(std::uint32_t a, unsigned b, char *end) noexcept {
    if (b > 10) {
        return writeNumeralsBackwards(a, b, end);
    }
    return WithBase<MinBase, 10>(b, [&]<unsigned B>(std::integral_constant<unsigned, B>) {
        return writeTriplesBackwards<B>(a, end);
    });
}

// Writes the base-b digits of n without leading zeros, followed by `suffix`, at the right end of
// the text's buffer. Every base needs at most 24 characters for a number of 24 bits.
template <typename Text>
void writeDigits(std::uint32_t n, unsigned b, std::string_view suffix, Text &text) noexcept {
    static_assert(Text::capacity >= 24);
    char *const end = text.buffer() + Text::capacity - suffix.size();
    std::copy(suffix.begin(), suffix.end(), end);
    const char *first = writeDigitsBackwards(n, b, end);
    while (first < end - 1 && *first == '0') {
        ++first;
    }
    text.setBounds(static_cast<std::size_t>(first - text.buffer()),
                   static_cast<std::size_t>(end - first) + suffix.size());
}

template <typename Text> Text digitsText(std::uint32_t n, unsigned b, std::string_view suffix) {
    Text text;
    writeDigits(n, b, suffix, text);
    return text;
}

// The fixed-width texts are written in place, so that the four texts of one number go straight
// into the caller's DisplayTexts.
void writeDez(std::uint32_t n, DezTextT &text) noexcept {
    const std::uint32_t millions = n / 1000000;
    const std::uint32_t rest = n % 1000000;
    char *p = text.buffer();
    std::memcpy(p, DecimalQuads[millions].data() + 1, 3);    // "dd'"
    std::memcpy(p + 3, DecimalQuads[rest / 1000].data(), 4); // "ddd'"
    std::memcpy(p + 7, DecimalQuads[rest % 1000].data(), 4); // "ddd" and its separator, which
    p[10] = ' ';                                             // becomes the blank
    text.setBounds(0, 11);
}

void writeHex(std::uint32_t n, HexTextT &text) noexcept {
    char *p = text.buffer();
    std::memcpy(p, HexPairs[n >> 16].data(), 2);
    p[2] = Separator;
    std::memcpy(p + 3, HexPairs[n >> 8 & 0xFF].data(), 2);
    p[5] = Separator;
    std::memcpy(p + 6, HexPairs[n & 0xFF].data(), 2);
    p[8] = ' ';
    p[9] = ' ';
    text.setBounds(0, 10);
}

void writeBin(std::uint32_t n, BinTextT &text) noexcept {
    char *p = text.buffer();
    std::memcpy(p, ByteBits[n >> 16 & 0xFF].data(), 10);
    std::memcpy(p + 10, ByteBits[n >> 8 & 0xFF].data(), 10);
    std::memcpy(p + 20, ByteBits[n & 0xFF].data(), 10);
    p[29] = ' ';
    text.setBounds(0, 30);
}

} // namespace

DigitsText inttobin(std::int32_t a) noexcept { return digitsText<DigitsText>(clampZahl(a), 2, {}); }

DigitsText inttoBaseN(std::int32_t a, std::uint8_t b) noexcept {
    return digitsText<DigitsText>(clampZahl(a), b, {});
}

BaseNTextT BaseNText(std::int32_t z, std::uint8_t b) noexcept {
    return digitsText<BaseNTextT>(clampZahl(z), b, " ");
}

DezTextT DezText(std::int32_t z) noexcept {
    DezTextT text;
    writeDez(clampZahl(z), text);
    return text;
}

HexTextT HexText(std::int32_t z) noexcept {
    HexTextT text;
    writeHex(clampZahl(z), text);
    return text;
}

BinTextT BinText(std::int32_t z) noexcept {
    BinTextT text;
    writeBin(clampZahl(z), text);
    return text;
}

DisplayTexts MakeDisplayTexts(std::int32_t z, std::uint8_t b) noexcept {
    const std::uint32_t n = clampZahl(z);
    DisplayTexts texts;
    writeDez(n, texts.dez);
    writeHex(n, texts.hex);
    writeBin(n, texts.bin);
    writeDigits(n, b, " ", texts.baseN);
    return texts;
}

namespace {

// The most characters that a number 0 .. MaxZahl takes in base b, where each digit from ten on
// is written as two decimal digits: the longest text is not always MaxZahl's ("A0000" has more
// characters in base 11 than MaxZahl's "9140A96"). Goes through MaxZahl's digits from the first:
// either a number keeps to them up to a place and takes a smaller digit there, after which
// every later place may take the widest digit, or it is MaxZahl itself.
constexpr std::size_t widestText(unsigned b) noexcept {
    std::array<unsigned, 24> digits{};
    std::size_t places = 0;
    for (std::uint32_t n = MaxZahl; n != 0; n /= b) {
        digits[places++] = n % b;
    }
    const auto width = [](unsigned digit) -> std::size_t { return digit >= 10 ? 2 : 1; };
    const std::size_t widestDigit = width(b - 1);
    std::size_t best = 0;
    std::size_t prefix = 0; // the characters of MaxZahl's digits before the current place
    for (std::size_t i = places; i-- > 0;) {
        if (digits[i] > 0) {
            // A smaller digit here: the widest below digits[i], or none at all before the first
            // digit of a shorter number.
            const std::size_t here =
                i + 1 == places && digits[i] == 1 ? 0 : width(std::min(digits[i] - 1, b - 1));
            best = std::max(best, prefix + here + i * widestDigit);
        }
        prefix += width(digits[i]);
    }
    return std::max(best, prefix);
}

} // namespace

TextShape BaseNShape(std::uint8_t b) noexcept {
    // Up to 24 digit places (base 2) and the blank; bases above 10 use the ten decimal digits.
    static constexpr std::string_view places = "dddddddddddddddddddddddd ";
    static constexpr std::string_view digits = "0123456789";
    static constexpr auto counts = [] {
        std::array<std::uint8_t, MaxBase + 1> table{};
        for (unsigned base = MinBase; base <= MaxBase; ++base) {
            table[base] = static_cast<std::uint8_t>(widestText(base) + 1);
        }
        return table;
    }();
    static_assert(counts[2] == places.size());
    const unsigned base = clampBase(b);
    return {places.substr(places.size() - counts[base]), digits.substr(0, std::min(base, 10u))};
}

PlainDigitsT PlainDigits(std::string_view text) noexcept {
    PlainDigitsT digits;
    std::size_t size = 0;
    for (const char c : text) {
        if (c != Separator && c != ' ' && size < PlainDigitsT::capacity) {
            digits.buffer()[size++] = c;
        }
    }
    digits.setBounds(0, size);
    return digits;
}

SpokenNumberT SpokenNumber(std::string_view text, bool decimal) noexcept {
    SpokenNumberT spoken;
    char *out = spoken.buffer();
    std::size_t size = 0;
    bool leading = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == Separator || c == ' ') {
            continue;
        }
        const bool last = text.find_first_not_of("' ", i + 1) == std::string_view::npos;
        if (leading && c == '0' && !last) {
            continue;
        }
        leading = false;
        const std::size_t needed = (!decimal && size > 0) ? 2 : 1;
        if (size + needed > SpokenNumberT::capacity) {
            break;
        }
        if (!decimal && size > 0) {
            out[size++] = ' ';
        }
        out[size++] = c;
    }
    spoken.setBounds(0, size);
    return spoken;
}

} // namespace engine
