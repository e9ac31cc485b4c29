// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The written and spoken place values of any number in any base, also out of range, with any
// words. Every step of the written form is worked out again here and must come to the number;
// every line fits its columns; both forms are whole UTF-8 whatever bytes the words are cut from.

#include "engine/parse_number.h"
#include "engine/place_values.h"
#include "fuzz_check.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace engine;

// Whether the text is whole UTF-8; counts its characters into `count`.
bool isUtf8(std::string_view text, std::size_t &count) {
    count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80                 ? 1
                              : b >= 0xC2 && b <= 0xDF ? 2
                              : b >= 0xE0 && b <= 0xEF ? 3
                              : b >= 0xF0 && b <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// The value of a superscript digit, or -1.
int superscript(std::string_view text, std::size_t i, std::size_t &length) {
    const std::string_view rest = text.substr(i);
    const std::string_view small[] = {
        "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
        "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9"};
    for (int d = 0; d < 10; ++d) {
        if (rest.starts_with(small[d])) {
            length = small[d].size();
            return d;
        }
    }
    return -1;
}

// Works out one step: terms joined by " + ", each a product of factors joined by '·', each a
// decimal numeral with apostrophes and an optional exponent in superscript digits.
std::int64_t evaluate(std::string_view step) {
    std::int64_t sum = 0;
    std::int64_t product = 1;
    std::int64_t numeral = 0;
    std::int64_t exponent = -1;
    const auto endFactor = [&] {
        std::int64_t factor = numeral;
        if (exponent >= 0) {
            factor = 1;
            for (std::int64_t e = 0; e < exponent; ++e) {
                factor *= numeral;
            }
        }
        product *= factor;
        numeral = 0;
        exponent = -1;
    };
    for (std::size_t i = 0; i < step.size();) {
        const char c = step[i];
        std::size_t length = 1;
        if (c >= '0' && c <= '9') {
            numeral = numeral * 10 + (c - '0');
        } else if (const int s = superscript(step, i, length); s >= 0) {
            exponent = std::max<std::int64_t>(exponent, 0) * 10 + s;
        } else if (step.substr(i).starts_with("\xC2\xB7")) {
            length = 2;
            endFactor();
        } else if (c == '+') {
            endFactor();
            sum += product;
            product = 1;
        } else {
            FUZZ_CHECK(c == ' ' || c == '\'' || c == '\n');
        }
        i += length;
    }
    endFactor();
    return sum + product;
}

std::string_view take(std::string_view &rest, std::size_t n) {
    const std::string_view word = rest.substr(0, std::min(n, rest.size()));
    rest.remove_prefix(word.size());
    return word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const auto z =
        static_cast<std::int32_t>(std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                                  std::uint32_t{data[2]} << 8 | data[3]);
    const std::uint8_t base = data[4];
    const std::int32_t n = std::clamp<std::int32_t>(z, 0, MaxZahl);
    const unsigned b = std::clamp<unsigned>(base, 2, 16);

    const PlaceValueLines lines = PlaceValues(z, base);
    FUZZ_CHECK(lines.count() >= 1 && lines.count() <= PlaceValueLines::maxLines);
    std::size_t characters = 0;
    FUZZ_CHECK(isUtf8(lines.text(), characters));
    for (std::size_t i = 0; i < lines.count(); ++i) {
        FUZZ_CHECK(isUtf8(lines.line(i), characters));
        FUZZ_CHECK(characters <= PlaceValueColumns);
    }
    // The left side is the number's digits, grouped as its row; every step comes to the number.
    const std::string_view text = lines.text();
    const std::size_t firstEquals = text.find('=');
    FUZZ_CHECK(firstEquals != std::string_view::npos);
    const ParseResult left = ParseNumber(text.substr(0, firstEquals), static_cast<std::uint8_t>(b));
    FUZZ_CHECK(left.ok() && left.value == n);
    for (std::size_t at = firstEquals; at != std::string_view::npos;) {
        const std::size_t after = text.find('=', at + 1);
        FUZZ_CHECK(evaluate(text.substr(at + 1, after - at - 1)) == n);
        at = after;
    }

    // Words of any bytes, cut by the engine; whole UTF-8 words give whole UTF-8 text.
    std::string_view rest(reinterpret_cast<const char *>(data + 5), size - 5);
    const std::size_t cut = rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % 24;
    PlaceValueWords words;
    words.times = take(rest, cut);
    words.power = take(rest, cut);
    words.plus = take(rest, cut);
    words.equals = rest;
    const SpokenPlaceValuesT spoken = SpokenPlaceValues(z, base, words);
    FUZZ_CHECK(spoken.size() <= SpokenPlaceValuesT::capacity);
    std::size_t count = 0;
    const bool wordsAreUtf8 = isUtf8(words.times, count) && isUtf8(words.power, count) &&
                              isUtf8(words.plus, count) && isUtf8(words.equals, count);
    if (wordsAreUtf8) {
        FUZZ_CHECK(isUtf8(spoken.view(), count));
    }
    return 0;
}
