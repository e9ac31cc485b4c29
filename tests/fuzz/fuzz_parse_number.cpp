// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The parser against a reader of its own, written another way: the text decoded into code
// points, split into runs of digits and single separators, the groups counted at the end. Both
// must agree on every input, whether it is a number, its value and its base. Then every text the
// window shows and every copy text of a number from the input must read back as that number,
// also in every other row.

#include "engine/number_texts.h"
#include "engine/parse_number.h"
#include "engine/signed_numbers.h"
#include "fuzz_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine;

// Code points; a byte that starts no valid UTF-8 character becomes a value above U+10FFFF,
// which no rule accepts.
std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80             ? 1
                        : (b & 0xE0) == 0xC0 ? 2
                        : (b & 0xF0) == 0xE0 ? 3
                        : (b & 0xF8) == 0xF0 ? 4
                                             : 0;
        char32_t code = n == 1 ? b : n == 2 ? b & 0x1Fu : n == 3 ? b & 0x0Fu : b & 0x07u;
        bool valid = n != 0 && i + n <= text.size();
        for (std::size_t k = 1; valid && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            code = code << 6 | (c & 0x3Fu);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && code >= least[n] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        out.push_back(valid ? code : 0x110000 + b);
        i += valid ? n : 1;
    }
    return out;
}

bool isSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x2009 || c == 0x202F;
}

int digitValue(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<int>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<int>(c - 'A' + 10);
    }
    return 99;
}

struct Read {
    std::int32_t value;
    unsigned base;
};

// What the rules say of a text: a number, or none. `given` 0 reads the base from the text.
std::optional<Read> referenceRead(std::string_view text, unsigned given) {
    std::vector<char32_t> c = decode(text);
    while (!c.empty() && isSpace(c.back())) {
        c.pop_back();
    }
    std::size_t first = 0;
    while (first < c.size() && isSpace(c[first])) {
        ++first;
    }
    c.erase(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(first));
    if (c.empty()) {
        return std::nullopt;
    }
    unsigned base = given == 0 ? 10 : given < 2 ? 2 : given > 16 ? 16 : given;
    const bool zeroLetter = c.size() >= 2 && c[0] == '0';
    if (c[0] == '#') {
        base = 16;
        c.erase(c.begin());
    } else if (zeroLetter && (c[1] == 'x' || c[1] == 'X')) {
        base = 16;
        c.erase(c.begin(), c.begin() + 2);
    } else if (c.back() == 'h' || c.back() == 'H') {
        base = 16;
        c.pop_back();
    } else if (zeroLetter && (c[1] == 'b' || c[1] == 'B') &&
               (base < 12 || (c[1] == 'b' && c.size() > 2 && (c[2] == '0' || c[2] == '1') &&
                              std::all_of(c.begin() + 2, c.end(), [](char32_t k) {
                                  return digitValue(k) < 2 || digitValue(k) == 99;
                              })))) {
        base = 2;
        c.erase(c.begin(), c.begin() + 2);
    }

    // Runs of digits between single separators.
    std::vector<std::size_t> groups{0};
    bool groupMarks = false;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const int d = digitValue(c[i]);
        if (d < static_cast<int>(base)) {
            ++groups.back();
            value = std::min<std::uint64_t>(value * base + static_cast<unsigned>(d), 1u << 30);
            continue;
        }
        const bool blank = c[i] == ' ' || c[i] == 0xA0 || c[i] == 0x2009 || c[i] == 0x202F;
        const bool dot = c[i] == '.' && base == 10;
        if (!(blank || dot || c[i] == '\'' || c[i] == '_') || groups.back() == 0 ||
            i + 1 == c.size()) {
            return std::nullopt;
        }
        groupMarks = groupMarks || blank || dot;
        groups.push_back(0);
    }
    if (groups.back() == 0) {
        return std::nullopt; // nothing, or a separator at the end
    }
    if (groupMarks) {
        const std::size_t size = groups[1];
        const bool allowed = base == 10   ? size == 3
                             : base == 16 ? size == 2 || size == 4
                             : base == 2  ? size == 4 || size == 8
                                          : size == 3 || size == 4;
        if (!allowed || groups[0] > size) {
            return std::nullopt;
        }
        for (std::size_t k = 2; k < groups.size(); ++k) {
            if (groups[k] != size) {
                return std::nullopt;
            }
        }
    }
    if (value > MaxZahl) {
        return std::nullopt;
    }
    return Read{static_cast<std::int32_t>(value), base};
}

void checkAgainstReference(std::string_view text, unsigned given) {
    const ParseResult r =
        given == 0 ? ParseNumber(text) : ParseNumber(text, static_cast<std::uint8_t>(given));
    const std::optional<Read> expected = referenceRead(text, given);
    FUZZ_CHECK(r.ok() == expected.has_value());
    FUZZ_CHECK(r.base >= 2 && r.base <= 16);
    const ParseFault fault = DescribeFault(r, text);
    FUZZ_CHECK(fault.position + fault.length <= text.size());
    if (r.ok()) {
        FUZZ_CHECK(r.value == expected->value);
        FUZZ_CHECK(r.base == expected->base);
        FUZZ_CHECK(fault.reason == ParseReason::None);
    } else {
        FUZZ_CHECK(r.value == 0);
        FUZZ_CHECK(fault.reason != ParseReason::None);
        if (fault.hexadecimal >= 0) {
            const std::optional<Read> hex = referenceRead(text, 16);
            FUZZ_CHECK(hex && hex->base == 16 && hex->value == fault.hexadecimal);
        }
    }
}

void checkReadsAs(std::string_view text, unsigned given, std::int32_t z) {
    const ParseResult r =
        given == 0 ? ParseNumber(text) : ParseNumber(text, static_cast<std::uint8_t>(given));
    FUZZ_CHECK(r.ok());
    FUZZ_CHECK(r.value == z);
}

// Decimal digits with a mark between groups of three, as a user writes them: "1.000.000".
std::string grouped(std::int32_t z, std::string_view mark) {
    const std::string digits = std::to_string(z);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out += mark;
        }
        out += digits[i];
    }
    return out;
}

// Every text of z that the window shows or copies, read back in its own row and, where it
// carries a mark, in every row.
void checkRoundTrip(std::int32_t z, std::uint8_t b) {
    const DisplayTexts texts = MakeDisplayTexts(z, b);
    checkReadsAs(texts.dez.view(), 0, z);
    checkReadsAs(texts.dez.view(), 10, z);
    checkReadsAs(texts.hex.view(), 16, z);
    checkReadsAs(texts.bin.view(), 2, z);
    const std::uint8_t rowBase = static_cast<std::uint8_t>(3 + b % 7);
    checkReadsAs(BaseNText(z, rowBase).view(), rowBase, z);
    checkReadsAs(PlainDigits(texts.hex.view()).view(), 16, z);
    checkReadsAs(PlainDigits(texts.bin.view()).view(), 2, z);
    for (unsigned base = 2; base <= 16; ++base) {
        checkReadsAs(NumberDigits(z, static_cast<std::uint8_t>(base)).view(), base, z);
    }
    const auto hexDigits = NumberDigits(z, 16);
    const std::string_view hex = hexDigits.view();
    std::string hash(1, '#');
    hash.append(hex);
    std::string suffix(1, '0');
    suffix.append(hex).push_back('h');
    const std::string marked[] = {std::string(PrefixedDigits(z, 16).view()),
                                  std::string(PrefixedDigits(z, 2).view()), hash, suffix};
    for (const std::string &text : marked) {
        checkReadsAs(text, 0, z);
        for (unsigned base = 2; base <= 16; ++base) {
            checkReadsAs(text, base, z);
        }
    }
    for (const std::string_view mark : {" ", ".", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"}) {
        checkReadsAs(grouped(z, mark), 0, z);
    }
}

// An entry: without a minus the parser's result itself; with one, the reference's number after
// the minus, negated and held in its two's complement, or refused below 24 bits.
void checkEntry(std::string_view text, unsigned given) {
    const EntryResult entry =
        given == 0 ? ParseEntry(text) : ParseEntry(text, static_cast<std::uint8_t>(given));
    const ParseFault fault = DescribeFault(entry.number, text);
    FUZZ_CHECK(fault.position + fault.length <= text.size());
    const std::size_t after = AfterLeadingMinus(text);
    if (after == 0) {
        const ParseResult plain =
            given == 0 ? ParseNumber(text) : ParseNumber(text, static_cast<std::uint8_t>(given));
        FUZZ_CHECK(entry.number.error == plain.error && entry.number.value == plain.value &&
                   entry.number.position == plain.position && entry.typed == plain.value);
        return;
    }
    const std::optional<Read> magnitude = referenceRead(text.substr(after), given);
    if (!entry.ok()) {
        FUZZ_CHECK(!magnitude || magnitude->value > 8388608);
        return;
    }
    FUZZ_CHECK(magnitude && magnitude->value <= 8388608);
    FUZZ_CHECK(entry.typed == -magnitude->value);
    FUZZ_CHECK(SignedValue(entry.number.value, entry.width) == entry.typed);
    FUZZ_CHECK(entry.number.value >= 0 && entry.number.value < 1 << BitCount(entry.width));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte is the row's base (0 reads it from the text), the rest the text.
    const unsigned given = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    checkAgainstReference(text, given);
    checkAgainstReference(text, 0);
    checkEntry(text, given);
    checkEntry(text, 0);

    // A number from the input: the value read, or the first bytes taken as one.
    std::uint32_t z = 0;
    for (std::size_t i = 1; i < size && i < 4; ++i) {
        z = z << 8 | data[i];
    }
    const ParseResult r = ParseNumber(text);
    checkRoundTrip(r.ok() ? r.value : static_cast<std::int32_t>(z % (MaxZahl + 1u)), data[0]);
    return 0;
}
