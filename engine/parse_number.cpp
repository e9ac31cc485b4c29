// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/parse_number.h"

#include "engine/base_dispatch.h"
#include "engine/number_texts.h"
#include "engine/signed_numbers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t Nowhere = std::string_view::npos;

// What each byte is to the parser: the value of a digit or letter (0..35), a separator that may
// stand between two digits, or anything else. A blank and a dot are group marks, which must
// make groups; a comma only ever starts a fraction.
constexpr std::uint8_t SeparatorValue = 0x40;
constexpr std::uint8_t BlankValue = 0x41;
constexpr std::uint8_t DotValue = 0x42;
constexpr std::uint8_t CommaValue = 0x43;
constexpr std::uint8_t OtherValue = 0xFF;
constexpr auto CharValues = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(OtherValue);
    for (unsigned c = '0'; c <= '9'; ++c) {
        table[c] = static_cast<std::uint8_t>(c - '0');
    }
    for (unsigned c = 'a'; c <= 'z'; ++c) {
        table[c] = static_cast<std::uint8_t>(c - 'a' + 10);
        table[c - 'a' + 'A'] = static_cast<std::uint8_t>(c - 'a' + 10);
    }
    table['\''] = SeparatorValue;
    table['_'] = SeparatorValue;
    table[' '] = BlankValue;
    table['.'] = DotValue;
    table[','] = CommaValue;
    return table;
}();

constexpr std::uint8_t valueOf(char c) noexcept {
    return CharValues[static_cast<unsigned char>(c)];
}

// The digit loop multiplies only a value of at most MaxZahl, by a base of at most 16: that can
// never leave 32 bits, whatever the length of the text.
static_assert(std::uint64_t{MaxZahl} * 16 + 15 <= std::numeric_limits<std::uint32_t>::max());

constexpr bool isBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The spaces that word processors and typesetting write between groups of digits: the no-break
// space U+00A0, the thin space U+2009 and the narrow no-break space U+202F. They count as a
// blank. Returns the length of the one that starts at i, or 0.
constexpr std::size_t wideBlankAt(std::string_view text, std::size_t i) noexcept {
    const std::string_view rest = text.substr(std::min(i, text.size()));
    if (rest.starts_with("\xC2\xA0")) {
        return 2;
    }
    return rest.starts_with("\xE2\x80\x89") || rest.starts_with("\xE2\x80\xAF") ? 3 : 0;
}

// The same for a wide blank that ends just before `end`.
constexpr std::size_t wideBlankBefore(std::string_view text, std::size_t end) noexcept {
    for (const std::size_t length : {std::size_t{2}, std::size_t{3}}) {
        if (end >= length && wideBlankAt(text, end - length) == length) {
            return length;
        }
    }
    return 0;
}

constexpr bool isLeadingSign(std::string_view text) noexcept {
    // The typographic minus U+2212, the figure dash U+2012 and en dash U+2013 that text
    // processors put for a minus, and the small and full-width signs of East Asian text.
    constexpr std::string_view signs[] = {"+",
                                          "-",
                                          "\xE2\x88\x92",
                                          "\xE2\x80\x92",
                                          "\xE2\x80\x93",
                                          "\xEF\xB9\xA3",
                                          "\xEF\xBC\x8B",
                                          "\xEF\xBC\x8D"};
    return std::any_of(std::begin(signs), std::end(signs),
                       [&](std::string_view sign) { return text.starts_with(sign); });
}

constexpr ParseResult failure(ParseError error, std::uint8_t base, std::size_t position) noexcept {
    ParseResult result;
    result.error = error;
    result.base = base;
    result.position = position;
    return result;
}

// The lengths a group between group marks may have in base B: the first group may be shorter.
template <unsigned B> constexpr bool isGroupSize(std::size_t digits) noexcept {
    if constexpr (B == 2) {
        return digits == 4 || digits == 8;
    } else if constexpr (B == 16) {
        return digits == 2 || digits == 4;
    } else if constexpr (B == 10) {
        return digits == 3;
    } else {
        return digits == 3 || digits == 4;
    }
}

// Whether the separators of a text make groups: every group after the first has the same
// length, one that the base groups by, and the first is no longer. Fed one group at a time.
template <unsigned B> class Groups {
public:
    // A separator at `position` ends a group of `digits` digits.
    void mark(std::size_t digits, std::size_t position) noexcept {
        close(digits);
        lastMark_ = position;
    }
    // The text ends with a group of `digits` digits.
    void end(std::size_t digits) noexcept {
        if (lastMark_ != Nowhere) {
            close(digits);
        }
    }
    // The separator that opened the first group out of line, or Nowhere.
    std::size_t fault() const noexcept { return fault_; }

private:
    void close(std::size_t digits) noexcept {
        if (lastMark_ == Nowhere) {
            first_ = digits;
        } else if (size_ == 0) {
            size_ = digits;
            if (!isGroupSize<B>(digits) || first_ > digits) {
                setFault(lastMark_);
            }
        } else if (digits != size_) {
            setFault(lastMark_);
        }
    }
    void setFault(std::size_t position) noexcept {
        if (fault_ == Nowhere) {
            fault_ = position;
        }
    }
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    std::size_t lastMark_ = Nowhere;
    std::size_t fault_ = Nowhere;
};

// Reads the digits between begin and end in base B. A constant B lets the compiler multiply by
// shifts and additions.
//
// A separator stands alone between two digits. Apostrophes and underscores may stand between
// any two digits, as in source code; once a blank (of any width) or, in decimal, a dot stands
// among them, the separators must make groups: "1 000 000" and "1.000.000" are a million,
// "12 34" is two numbers and "3.14" a fraction, and neither is read.
template <unsigned B>
ParseResult readDigits(std::string_view text, std::size_t begin, std::size_t end) noexcept {
    const auto fault = [](std::uint8_t v, std::size_t i) {
        return failure(v < SeparatorValue ? ParseError::BadDigit : ParseError::BadCharacter, B, i);
    };
    const auto isDigitAt = [&](std::size_t i) { return i < end && valueOf(text[i]) < B; };

    // The value is at most MaxZahl before every multiplication, so it never leaves 32 bits.
    std::uint32_t value = 0;
    std::size_t tooLargeAt = Nowhere;
    Groups<B> groups;
    bool grouped = false;   // a blank or a dot has been seen
    bool blank = false;     // a blank has been seen
    std::size_t digits = 0; // in the current group
    for (std::size_t i = begin; i < end;) {
        const std::uint8_t v = valueOf(text[i]);
        if (v < B) {
            ++digits;
            if (tooLargeAt == Nowhere) {
                value = value * B + v;
                if (value > MaxZahl) {
                    tooLargeAt = i; // too large, unless a fault further on shows it is no number
                }
            }
            ++i;
            continue;
        }
        const std::size_t wide = v == OtherValue ? wideBlankAt(text, i) : 0;
        const std::size_t length = wide != 0 ? wide : 1;
        const bool betweenDigits = i > begin && valueOf(text[i - 1]) < B;
        const bool isDot = v == DotValue && B == 10;
        if (v == CommaValue || (v == DotValue && !isDot)) {
            if (betweenDigits && isDigitAt(i + 1)) {
                return failure(ParseError::Fraction, B, i);
            }
            return fault(v, i);
        }
        const bool isMark = v == SeparatorValue || v == BlankValue || isDot || wide != 0;
        if (!isMark || !betweenDigits || i + length >= end) {
            return fault(v, i);
        }
        grouped = grouped || v != SeparatorValue;
        blank = blank || v == BlankValue || wide != 0;
        groups.mark(digits, i);
        digits = 0;
        if (grouped && groups.fault() != Nowhere) {
            return failure(blank ? ParseError::Grouping : ParseError::Fraction, B, groups.fault());
        }
        i += length;
    }
    groups.end(digits);
    if (grouped && groups.fault() != Nowhere) {
        return failure(blank ? ParseError::Grouping : ParseError::Fraction, B, groups.fault());
    }
    if (tooLargeAt != Nowhere) {
        return failure(ParseError::TooLarge, B, tooLargeAt);
    }
    ParseResult result;
    result.value = static_cast<std::int32_t>(value);
    result.base = B;
    return result;
}

ParseResult readDigits(std::string_view text, std::size_t begin, std::size_t end,
                       std::uint8_t base) noexcept {
    return WithBase(base, [&]<unsigned B>(std::integral_constant<unsigned, B>) {
        return readDigits<B>(text, begin, end);
    });
}

// From base 12 on 'b' is a digit, so "0B" may begin the row's own digits: its text "0B'11'01"
// starts that way. There the mark is "0b" in lower case, as the copy texts write it, followed
// by a binary digit and no digit or letter other than 0 and 1 ("0b1101", "0b1101 0000"); the
// window writes the digit B in capitals.
constexpr bool isBinaryRest(std::string_view rest) noexcept {
    // (`rest` runs to the end of the text: trailing blanks are neither digits nor letters.)
    return !rest.empty() && valueOf(rest.front()) < 2 &&
           std::none_of(rest.begin(), rest.end(), [](char c) {
               const std::uint8_t v = valueOf(c);
               return v >= 2 && v < SeparatorValue;
           });
}

// `base` 0 reads the base from the text.
ParseResult parse(std::string_view text, std::uint8_t base) noexcept {
    base = base == 0 ? 10 : clampBase(base);

    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        const std::size_t wide = wideBlankAt(text, begin);
        if (wide == 0 && !isBlank(text[begin])) {
            break;
        }
        begin += wide != 0 ? wide : 1;
    }
    while (end > begin) {
        const std::size_t wide = wideBlankBefore(text, end);
        if (wide == 0 && !isBlank(text[end - 1])) {
            break;
        }
        end -= wide != 0 ? wide : 1;
    }
    if (begin >= end) {
        return failure(ParseError::Empty, base, 0);
    }
    if (isLeadingSign(text.substr(begin, end - begin))) {
        return failure(ParseError::Sign, base, begin);
    }

    // A prefix or suffix that names a base is read in that base, whatever base the caller
    // gave: the mark says what the text is, the caller only what plain digits are. Hexadecimal
    // before binary, so that the suffix of "0B1h" makes it hexadecimal.
    const char first = text[begin];
    const char second = end - begin >= 2 ? text[begin + 1] : '\0';
    const char last = text[end - 1];
    std::size_t mark = Nowhere;
    if (first == '#') {
        mark = begin;
        begin += 1;
    } else if (first == '0' && (second == 'x' || second == 'X')) {
        mark = begin;
        begin += 2;
    } else if (last == 'h' || last == 'H') {
        mark = end - 1;
        end -= 1;
    }
    if (mark != Nowhere) {
        base = 16;
    } else if (first == '0' && (second == 'b' || second == 'B') &&
               (base < 12 || (second == 'b' && isBinaryRest(text.substr(begin + 2))))) {
        mark = begin;
        begin += 2;
        base = 2;
    }
    if (begin == end) {
        return failure(ParseError::NoDigits, base, mark);
    }

    return readDigits(text, begin, end, base);
}

// --- Faults ---

// What the character at a position is to a user who is shown the fault.
enum class Kind : std::uint8_t {
    Shown,     // can be quoted as it is
    Separator, // a separator, which can be quoted too
    Control,   // a control character
    Invisible, // a character without a glyph
    Combining, // a mark that is drawn onto the character before it
    NotUtf8,   // bytes that are no UTF-8 character, or no character at all
};

// Characters that show nothing between two quotes: spaces other than the blank, joiners,
// direction marks, variation selectors, the byte order mark.
constexpr bool isInvisible(char32_t c) noexcept {
    return c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F || c == 0x1160 ||
           c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Marks drawn onto the character before them: accents and other diacritics of the common blocks.
constexpr bool isCombining(char32_t c) noexcept {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5BD) ||
           (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

struct Character {
    Kind kind = Kind::NotUtf8;
    std::size_t length = 0; // the whole UTF-8 sequence; for NotUtf8 the one byte, if any
    char32_t code = 0;
};

// The character that starts at `position`, read as strict UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
constexpr Character characterAt(std::string_view text, std::size_t position) noexcept {
    if (position >= text.size()) {
        return {};
    }
    const Character notUtf8{Kind::NotUtf8, 1, 0};
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x20 || lead == 0x7F) {
        return {Kind::Control, 1, lead};
    }
    if (lead < 0x80) {
        const std::uint8_t v = valueOf(static_cast<char>(lead));
        const Kind kind = v == SeparatorValue || v == BlankValue ? Kind::Separator : Kind::Shown;
        return {kind, 1, lead};
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return notUtf8;
    }
    if (text.size() - position < length) {
        return notUtf8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[position + i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) {
            return notUtf8;
        }
        code = code << 6 | (c & 0x3Fu);
    }
    const Kind kind = code <= 0x9F                       ? Kind::Control
                      : wideBlankAt(text, position) != 0 ? Kind::Separator
                      : isInvisible(code)                ? Kind::Invisible
                      : isCombining(code)                ? Kind::Combining
                                                         : Kind::Shown;
    return {kind, length, code};
}

// The reason for a character that is not allowed where it stands.
constexpr ParseReason badCharacter(Kind kind) noexcept {
    switch (kind) {
    case Kind::Shown:
        return ParseReason::BadCharacter;
    case Kind::Separator:
        return ParseReason::MisplacedSeparator;
    case Kind::Control:
        return ParseReason::ControlCharacter;
    case Kind::Invisible:
        return ParseReason::InvisibleCharacter;
    case Kind::Combining:
        return ParseReason::CombiningCharacter;
    case Kind::NotUtf8:
        break;
    }
    return ParseReason::NotUtf8;
}

// The length of the minus that starts `text`, 0 if none: "-", U+2212 or U+2013.
constexpr std::size_t minusAt(std::string_view text) noexcept {
    if (text.starts_with('-')) {
        return 1;
    }
    return text.starts_with("\xE2\x88\x92") || text.starts_with("\xE2\x80\x93") ? 3 : 0;
}

// Where the text's first character other than a blank stands.
constexpr std::size_t firstNonBlank(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t wide = wideBlankAt(text, begin);
        if (wide == 0 && !isBlank(text[begin])) {
            break;
        }
        begin += wide != 0 ? wide : 1;
    }
    return begin;
}

// `base` 0 reads the base from the text.
EntryResult entry(std::string_view text, std::uint8_t base) noexcept {
    EntryResult result;
    const std::size_t begin = firstNonBlank(text);
    const std::size_t minus = minusAt(text.substr(begin));
    if (minus == 0) {
        result.number = parse(text, base);
        result.typed = result.number.value;
        return result;
    }
    const std::size_t after = begin + minus;
    ParseResult magnitude = parse(text.substr(after), base);
    if (magnitude.error == ParseError::Empty) {
        result.number = failure(ParseError::NoDigits, magnitude.base, begin);
        return result;
    }
    if (magnitude.error == ParseError::TooLarge) {
        result.number = failure(ParseError::BelowMinimum, magnitude.base, begin);
        return result;
    }
    if (!magnitude.ok()) {
        magnitude.position += after;
        result.number = magnitude;
        return result;
    }
    const SmallestSigned smallest = SmallestSignedWidth(-magnitude.value);
    if (smallest.fit != SignedFit::Fits) {
        result.number = failure(ParseError::BelowMinimum, magnitude.base, begin);
        return result;
    }
    result.number = magnitude;
    result.number.value = smallest.pattern;
    result.typed = -magnitude.value;
    result.width = smallest.width;
    return result;
}

} // namespace

ParseResult ParseNumber(std::string_view utf8) noexcept { return parse(utf8, 0); }

EntryResult ParseEntry(std::string_view utf8) noexcept { return entry(utf8, 0); }

EntryResult ParseEntry(std::string_view utf8, std::uint8_t base) noexcept {
    return entry(utf8, clampBase(base));
}

std::size_t AfterLeadingMinus(std::string_view utf8) noexcept {
    const std::size_t begin = firstNonBlank(utf8);
    const std::size_t minus = minusAt(utf8.substr(begin));
    return minus == 0 ? 0 : begin + minus;
}

ParseResult ParseNumber(std::string_view utf8, std::uint8_t base) noexcept {
    return parse(utf8, clampBase(base));
}

ParseFault DescribeFault(const ParseResult &result, std::string_view utf8) noexcept {
    ParseFault fault;
    fault.base = clampBase(result.base);
    fault.position = std::min(result.position, utf8.size());
    const Character character = characterAt(utf8, fault.position);
    fault.length = character.length;
    fault.code = character.code;

    switch (result.error) {
    case ParseError::None:
        break;
    case ParseError::Empty:
        fault.reason = ParseReason::Empty;
        break;
    case ParseError::Sign:
        fault.reason = ParseReason::Sign;
        break;
    case ParseError::BelowMinimum:
        fault.reason = ParseReason::BelowMinimum;
        break;
    case ParseError::TooLarge:
        fault.reason = ParseReason::TooLarge;
        break;
    case ParseError::NoDigits:
    case ParseError::BadDigit:
        if (character.kind != Kind::Shown && character.kind != Kind::Separator) {
            // The result does not fit the text: name the character as a bad one rather than
            // quote what cannot be shown.
            fault.reason = badCharacter(character.kind);
        } else if (result.error == ParseError::BadDigit) {
            fault.reason = ParseReason::BadDigit;
        } else {
            const std::size_t p = fault.position;
            const char c = utf8[p];
            if (c == 'h' || c == 'H') {
                fault.reason = ParseReason::SuffixWithoutDigits;
            } else {
                fault.reason = ParseReason::PrefixWithoutDigits;
                if (c == '0' && p + 1 < utf8.size() && valueOf(utf8[p + 1]) >= 10 &&
                    valueOf(utf8[p + 1]) < SeparatorValue) {
                    fault.length = 2; // "0x" or "0b": two letters of ASCII
                }
            }
        }
        break;
    case ParseError::BadCharacter:
        fault.reason = badCharacter(character.kind);
        break;
    case ParseError::Grouping:
        fault.reason = ParseReason::SeveralNumbers;
        break;
    case ParseError::Fraction:
        fault.reason = ParseReason::Fraction;
        break;
    }
    if (fault.reason == ParseReason::BadDigit && fault.base < 16 &&
        valueOf(utf8[fault.position]) >= 10) {
        // A letter where the base has none: the text may be a hexadecimal number without its
        // mark ("FFFFFF"), which the user can be shown how to write.
        const ParseResult hex = ParseNumber(utf8, 16);
        if (hex.ok() && hex.base == 16) {
            fault.hexadecimal = hex.value;
        }
    }
    if (fault.reason == ParseReason::None || fault.reason == ParseReason::Empty) {
        fault.length = 0; // no character is at fault
        fault.code = 0;
    }
    return fault;
}

// --- Copy texts ---

namespace {

// Writes the digits of n in base B so that they end just before `end`, and returns the first
// one. A constant B lets the compiler turn the divisions into multiplications and shifts.
template <unsigned B> char *writeDigitsBackwards(std::uint32_t n, char *end) noexcept {
    do {
        *--end = DigitChars[n % B];
        n /= B;
    } while (n != 0);
    return end;
}

// The bases with letters among their digits.
char *writeLetterDigits(std::uint32_t n, std::uint8_t base, char *end) noexcept {
    return WithBase<11, MaxBase>(base, [&]<unsigned B>(std::integral_constant<unsigned, B>) {
        return writeDigitsBackwards<B>(n, end);
    });
}

} // namespace

ShortText<24> NumberDigits(std::int32_t z, std::uint8_t base) noexcept {
    base = clampBase(base);
    if (base <= 10) {
        return inttoBaseN(z, base); // the digits of the base-N row, without its blank
    }
    const std::uint32_t n = clampZahl(z);
    ShortText<24> text;
    char *const end = text.buffer() + text.capacity;
    const char *first = writeLetterDigits(n, base, end);
    text.setBounds(static_cast<std::size_t>(first - text.buffer()),
                   static_cast<std::size_t>(end - first));
    return text;
}

ShortText<26> PrefixedDigits(std::int32_t z, std::uint8_t base) noexcept {
    base = clampBase(base);
    const std::string_view prefix = base == 16 ? "0x" : base == 2 ? "0b" : "";
    const ShortText<24> digits = NumberDigits(z, base);
    ShortText<26> text;
    std::memcpy(text.buffer(), prefix.data(), prefix.size());
    std::memcpy(text.buffer() + prefix.size(), digits.view().data(), digits.size());
    text.setBounds(0, prefix.size() + digits.size());
    return text;
}

ShortText<24> SignedDigits(std::int32_t z, SignedWidth width) noexcept {
    const std::int32_t value = SignedValue(z, width);
    const ShortText<24> digits = NumberDigits(value < 0 ? -value : value, 10);
    if (value >= 0) {
        return digits;
    }
    ShortText<24> text;
    text.buffer()[0] = '-';
    std::memcpy(text.buffer() + 1, digits.view().data(), digits.size());
    text.setBounds(0, digits.size() + 1);
    return text;
}

} // namespace engine
