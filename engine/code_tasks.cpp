// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_tasks.h"

#include "engine/error_codes.h"
#include "engine/number_texts.h"
#include "engine/parse_number.h"
#include "engine/practice.h"
#include "engine/unicode_codes.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

// Blocks of assigned characters, by the length of their UTF-8: what the UTF-8 kinds pose, so
// that every task is a character a class can look up (and most fonts draw).
struct Block {
    // Both ends belong to the block: `drawFrom` passes them to `between` as an inclusive range.
    std::int32_t first;
    std::int32_t last;
};
constexpr std::array<Block, 8> TwoByteBlocks{{
    {0x00A1, 0x00AC}, // Latin-1's signs, without the soft hyphen
    {0x00AE, 0x00FF}, // Latin-1's signs and letters
    {0x0100, 0x017F}, // Latin Extended-A
    {0x0391, 0x03A1}, // Greek capitals (no 03A2)
    {0x03A3, 0x03A9},
    {0x03B1, 0x03C9}, // Greek small letters
    {0x0410, 0x044F}, // Cyrillic
    {0x05D0, 0x05EA}, // Hebrew letters
}};
constexpr std::array<Block, 7> ThreeByteBlocks{{
    {0x20A0, 0x20C0}, // currency signs (the euro sign among them)
    {0x2190, 0x21FF}, // arrows
    {0x2200, 0x22FF}, // mathematical operators
    {0x2600, 0x26FF}, // miscellaneous symbols
    {0x3041, 0x3096}, // Hiragana
    {0x4E00, 0x9FFF}, // CJK ideographs
    {0xAC00, 0xD7A3}, // Hangul syllables
}};
constexpr std::array<Block, 3> FourByteBlocks{{
    {0x1F300, 0x1F5FF}, // miscellaneous symbols and pictographs
    {0x1F600, 0x1F64F}, // emoticons
    {0x1F680, 0x1F6C5}, // transport and map symbols
}};

// Draws a block first and then a character within it, so each block is as likely as the next
// whatever its size. The 7 Greek capitals 03A3 .. 03A9 come up as often as the 64 Cyrillic
// letters. Drawn over all the characters at once, the 20,992 ideographs and 11,172 Hangul
// syllables would crowd out the arrows and the currency signs.
template <std::size_t N>
std::int32_t drawFrom(SplitMix64 &random, const std::array<Block, N> &blocks) {
    const Block &block = blocks[random.between(0, N - 1)];
    return static_cast<std::int32_t>(random.between(static_cast<std::uint64_t>(block.first),
                                                    static_cast<std::uint64_t>(block.last)));
}

// A code point whose UTF-8 has `bytes` bytes (2, 3 or 4).
std::int32_t drawCodePoint(SplitMix64 &random, int bytes) {
    switch (bytes) {
    case 2:
        return drawFrom(random, TwoByteBlocks);
    case 3:
        return drawFrom(random, ThreeByteBlocks);
    // Four bytes, and also the branch for a value outside 2 .. 4; the callers here draw 2 .. 4 or
    // 2 .. 3.
    default:
        return drawFrom(random, FourByteBlocks);
    }
}

// Hamming's widths of data; the first the method shows, the others a task may be posed at.
constexpr std::array<std::uint8_t, 4> HammingWidths{4, 8, 11, 16};

// A Gray task's numbers have 4 .. 8 bits.
constexpr int FewestGrayBits = 4;
constexpr int MostGrayBits = 8;

// The same four blanks count for `trimmed` and between the bytes in `JudgeUtf8Bytes`.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text without the blanks before and after it, and where it begins in the whole text.
struct Trimmed {
    std::string_view text;
    std::size_t offset = 0;
};
// The offset lets a judgement point into the text as typed: "  A\n" gives "A" with offset 2. A
// text of blanks alone gives an empty text whose offset is the whole length.
Trimmed trimmed(std::string_view utf8) {
    std::size_t begin = 0;
    std::size_t end = utf8.size();
    while (begin < end && isBlank(utf8[begin])) {
        ++begin;
    }
    // Stops at `begin`, so the length below cannot turn negative when the first loop has used up
    // the whole text.
    while (end > begin && isBlank(utf8[end - 1])) {
        --end;
    }
    return {utf8.substr(begin, end - begin), begin};
}

// The one code point a text of UTF-8 holds, or -1 where it holds none, several or bytes that
// are no UTF-8.
std::int32_t onlyCodePoint(std::string_view text) {
    if (text.empty()) {
        return -1;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte fixes the length. 80 .. BF only continue a character, and C0 and C1 could only
    // start an overlong form, so both ranges give 0. From F5 on the value would lie above 10FFFF.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    // One comparison rejects both a cut-off character (too short) and a second character after the
    // first (too long).
    if (length == 0 || text.size() != static_cast<std::size_t>(length)) {
        return -1;
    }
    // The mask removes the length marker: for E2 it is 7F >> 3 = 0F, which leaves 2. The two
    // following bytes 82 and AC then give 2 -> 82 -> 20AC in hexadecimal. A single byte is taken
    // whole, since its mask would be 3F and turn "A" (41) into 1.
    std::int32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return -1;
        }
        value = value << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values above 10FFFF are no characters.
    const std::int32_t lowest = length == 2   ? 0x80
                                : length == 3 ? 0x800
                                : length == 4 ? 0x10000
                                              : 0;
    if (value < lowest || value > MaxCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
        return -1;
    }
    return value;
}

// The other case of an ASCII letter, or -1.
std::int32_t otherCase(std::int32_t c) {
    // Only ASCII letters have another case here. The -1 for the rest matches no task, as a posed
    // character is at least 21.
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 'a';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 'A';
    }
    return -1;
}

// A judgement that rests on no parsed number. The parse error is set to None so that the result
// does not also report an unreadable number.
AnswerJudgement verdictOnly(AnswerVerdict verdict, std::size_t position = 0) {
    AnswerJudgement judgement;
    judgement.verdict = verdict;
    judgement.position = position;
    judgement.parse.error = ParseError::None;
    return judgement;
}

// The digits of `value` in `base`, judged as a conversion's answer is.
AnswerJudgement judgeNumber(std::string_view utf8, std::int32_t value, NumberSystem system) {
    // Only the value and the asked system are filled in; the other fields keep their defaults.
    // Positions in the result count from the start of the text passed in, so a caller that passes
    // a part of the answer has to add where that part began.
    Task number;
    number.zahl = value;
    number.to = system;
    return JudgeDigits(utf8, number);
}

// `size` is the number of characters in use; the zeros that fill the rest of the array are not
// part of the text. The callers' longest text is four UTF-8 bytes with their blanks, 11
// characters.
template <std::size_t N> ShortText<24> textOf(const std::array<char, N> &chars, std::size_t size) {
    ShortText<24> text;
    std::copy_n(chars.begin(), std::min(size, text.capacity), text.buffer());
    text.setBounds(0, size);
    return text;
}

// Seventeen because the literal brings its terminating null; the index is half a byte, 0 .. 15.
constexpr std::array<char, 17> HexDigits{"0123456789ABCDEF"};

} // namespace

// A new kind of codes has to be listed here too, or it counts as a kind of another level.
bool IsCodeKind(TaskKind kind) noexcept {
    switch (kind) {
    case TaskKind::CharacterToCode:
    case TaskKind::CodeToCharacter:
    case TaskKind::CodePointToUtf8:
    case TaskKind::Utf8ToCodePoint:
    case TaskKind::ParityBitOfWord:
    case TaskKind::FlippedHammingBit:
    case TaskKind::BinaryToGray:
    case TaskKind::GrayToBinary:
        return true;
    default:
        return false;
    }
}

// The other kinds are answered in digits, which are compared by value, so "e2" and "E2" are the
// same byte.
bool AnswerCaseCounts(TaskKind kind) noexcept { return kind == TaskKind::CodeToCharacter; }

std::int32_t TaskCodePoint(const Task &task) noexcept {
    if (task.kind != TaskKind::Utf8ToCodePoint) {
        return task.zahl;
    }
    // `zahl` holds the bytes as one number here, so they are decoded first: 0xE282AC gives 0x20AC.
    // Bytes that do not read as exactly one piece give 0.
    const Utf8Reading reading = ReadUtf8(task.zahl);
    return reading.count == 1 ? reading.pieces[0].codePoint : 0;
}

std::int32_t TaskGray(const Task &task) noexcept { return ToGray(task.zahl).gray; }

bool TaskOddParity(const Task &task) noexcept { return task.second != 0; }

// Takes the bit that brings the ones to an even or an odd count. The data 1011001 has four ones,
// so even parity asks for 0 and odd parity for 1.
std::uint8_t TaskParityBit(const Task &task) noexcept {
    const ParityBit parity = ParityOf(task.zahl, task.width);
    return TaskOddParity(task) ? parity.odd : parity.even;
}

// The task does not store the position. It is found again by decoding the received word, which
// works because `PoseFlippedBit` flips exactly one bit.
std::uint8_t TaskFlippedPosition(const Task &task) noexcept {
    return ReadHamming(task.zahl, task.width, true).flipped;
}

std::uint8_t TaskWordBits(const Task &task) noexcept {
    if (task.kind == TaskKind::FlippedHammingBit) {
        return LayHamming(task.width, true).wordBits();
    }
    // The top bit of a posed number is 1, so its bit width is its length: 10110 gives 5. The Gray
    // code keeps that top bit and so has the same length.
    return static_cast<std::uint8_t>(std::bit_width(static_cast<std::uint32_t>(task.zahl)));
}

// Replaces the `to` that was set before. The two draws are taken in a fixed order, and swapping
// them would change the tasks that a seed gives. Level and bases are unnamed because nothing here
// depends on them.
void PoseCharacterToCode(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.to = random.between(0, 1) == 0 ? NumberSystem::Decimal : NumberSystem::Hexadecimal;
    task.zahl = static_cast<std::int32_t>(random.between(FirstPrintableAscii, LastPrintableAscii));
}

void PoseCodeToCharacter(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.from = random.between(0, 1) == 0 ? NumberSystem::Decimal : NumberSystem::Hexadecimal;
    task.zahl = static_cast<std::int32_t>(random.between(FirstPrintableAscii, LastPrintableAscii));
}

// The byte count is drawn before the character, so the three lengths are equally likely although
// their blocks differ greatly in size.
void PoseCodePointToUtf8(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.zahl = drawCodePoint(random, static_cast<int>(random.between(2, 4)));
}

// Stores the encoded bytes instead of the code point: for U+20AC `zahl` becomes 0xE282AC. Code
// that needs the character therefore goes through `TaskCodePoint`.
void PoseUtf8ToCodePoint(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    // Three bytes at most: the 24 bits hold no more.
    task.zahl = static_cast<std::int32_t>(
        EncodeUtf8(drawCodePoint(random, static_cast<int>(random.between(2, 3)))).value());
}

// The width comes first because it bounds the data: 7 bits allow 1 .. 127 and 8 bits 1 .. 255.
// Zero is left out.
void PoseParityBit(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.width = static_cast<std::uint8_t>(random.between(7, 8));
    task.second = static_cast<std::int32_t>(random.between(0, 1));
    task.zahl = static_cast<std::int32_t>(random.between(1, (std::uint64_t{1} << task.width) - 1));
}

// Draws data, encodes it and flips one bit of the code word. Only the damaged word and its data
// width are kept, and the answer follows from these two.
void PoseFlippedBit(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.width = HammingWidths[random.between(0, HammingWidths.size() - 1)];
    const auto data =
        static_cast<std::int32_t>(random.between(1, (std::uint64_t{1} << task.width) - 1));
    const HammingCode code = EncodeHamming(data, task.width, true);
    // Covers the whole word with its overall parity bit: 1 .. 8 for 4 data bits, 1 .. 22 for 16.
    const auto position = random.between(1, code.layout.wordBits());
    // Positions count from 1 and shifts from 0: position 1 is the lowest bit, and position 8 flips
    // 0x80.
    task.zahl = static_cast<std::int32_t>(code.word ^ (std::uint32_t{1} << (position - 1)));
}

// Draws the length first and then a number of exactly that length: 4 bits give 8 .. 15, 8 bits
// give 128 .. 255. Drawn from 8 .. 255 at once, more than half of the numbers would have 8 bits.
void PoseGray(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    const auto bits = random.between(FewestGrayBits, MostGrayBits);
    task.zahl = static_cast<std::int32_t>(
        random.between(std::uint64_t{1} << (bits - 1), (std::uint64_t{1} << bits) - 1));
}

// Any single character is a proper answer, even one outside ASCII: "ä" for "A" is WrongAnswer,
// while "AB" is NotOfForm and "a" is WrongCase.
AnswerJudgement JudgeCharacter(std::string_view utf8, const Task &task) noexcept {
    const Trimmed answer = trimmed(utf8);
    const std::int32_t typed = onlyCodePoint(answer.text);
    if (typed < 0) {
        return verdictOnly(AnswerVerdict::NotOfForm, answer.offset);
    }
    if (typed == task.zahl) {
        return verdictOnly(AnswerVerdict::Right, answer.offset);
    }
    return verdictOnly(otherCase(typed) == task.zahl ? AnswerVerdict::WrongCase
                                                     : AnswerVerdict::WrongAnswer,
                       answer.offset);
}

// The bytes from the left: blanks stand only between bytes, each byte two hexadecimal digits
// (a run of digits between blanks is one or more bytes).
AnswerJudgement JudgeUtf8Bytes(std::string_view utf8, const Task &task) noexcept {
    const Utf8Encoding expected = EncodeUtf8(task.zahl);
    std::array<std::size_t, 12> offsets{}; // each typed byte's first digit
    std::array<std::uint8_t, 12> bytes{};
    std::size_t count = 0;
    std::size_t end = 0; // after the last digit
    std::size_t run = 0; // digits since the last blank
    std::uint8_t high = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (isBlank(c)) {
            // A blank after an odd number of digits splits a byte, as in "E 2"; the position is
            // that of the blank. Even runs pass, so "E282 AC" reads like "E2 82 AC".
            if (run % 2 != 0) {
                return verdictOnly(AnswerVerdict::NotOfForm, i);
            }
            run = 0;
            continue;
        }
        const unsigned value = AsciiDigitValue(c);
        if (value >= 16) {
            return verdictOnly(AnswerVerdict::NotOfForm, i);
        }
        // An even run starts a new byte: its first digit is kept in `high` and its place noted, as
        // faults are reported there. The byte is complete, and counted, only with the second
        // digit.
        if (run % 2 == 0) {
            high = static_cast<std::uint8_t>(value);
            if (count < offsets.size()) {
                offsets[count] = i;
            }
        } else {
            // Bytes past the twelfth are not stored but still counted, so the number of extra
            // bytes stays right for long answers.
            if (count < bytes.size()) {
                bytes[count] = static_cast<std::uint8_t>(high << 4 | value);
            }
            ++count;
        }
        ++run;
        end = i + 1;
    }
    // The text ended in the middle of a byte. `end` is one past the last digit, so the position is
    // that lone digit even when the answer is "E2 8".
    if (run % 2 != 0) {
        return verdictOnly(AnswerVerdict::NotOfForm, end - 1);
    }
    if (count == 0) {
        return verdictOnly(AnswerVerdict::NotOfForm, 0);
    }
    AnswerJudgement judgement = verdictOnly(AnswerVerdict::Right);
    // The shared bytes are compared before the counts, so a wrong byte outranks missing or extra
    // ones: "E3 82" for E2 82 AC is WrongDigit at byte 1. For "E2 82 AD" it is byte 3, at position
    // 6.
    const std::size_t compared = std::min<std::size_t>({count, expected.count, bytes.size()});
    for (std::size_t k = 0; k < compared; ++k) {
        if (bytes[k] != expected.bytes[k].value) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(k + 1);
            judgement.position = offsets[k];
            return judgement;
        }
    }
    // "E282" for E2 82 AC lacks one byte: `digit` is 3, `missing` 1 and the position 4, just after
    // the last digit.
    if (count < expected.count) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(count + 1);
        judgement.missing = static_cast<std::uint8_t>(expected.count - count);
        judgement.position = end;
    } else if (count > expected.count) {
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(expected.count + 1);
        judgement.extra =
            static_cast<std::uint8_t>(std::min<std::size_t>(count - expected.count, 255));
        judgement.position = offsets[std::min<std::size_t>(expected.count, offsets.size() - 1)];
    }
    return judgement;
}

AnswerJudgement JudgeCodePoint(std::string_view utf8, const Task &task) noexcept {
    const Trimmed answer = trimmed(utf8);
    std::size_t after = answer.offset;
    // The prefix may be left out; then only the blanks in front are skipped.
    if (answer.text.size() >= 2 && (answer.text[0] == 'U' || answer.text[0] == 'u') &&
        answer.text[1] == '+') {
        after += 2;
    }
    AnswerJudgement judgement =
        judgeNumber(utf8.substr(after), TaskCodePoint(task), NumberSystem::Hexadecimal);
    // The digits were judged in a text that begins at `after`, so both positions are moved back
    // into the whole answer. For " U+20AD" `after` is 3, and offset 3 among the digits is position
    // 6 as typed.
    judgement.position += after;
    judgement.parse.position += after;
    return judgement;
}

AnswerJudgement JudgeParityBit(std::string_view utf8, const Task &task) noexcept {
    const std::uint8_t bit = TaskParityBit(task);
    AnswerJudgement judgement = judgeNumber(utf8, bit, NumberSystem::Binary);
    // Verdicts about single digits make no sense for an answer of one bit, so they are turned into
    // verdicts about the whole answer. The others pass unchanged.
    switch (judgement.verdict) {
    case AnswerVerdict::WrongDigit:
        // One bit, and the other one: the bit of the other parity.
        judgement.verdict = AnswerVerdict::WrongAnswer;
        break;
    case AnswerVerdict::ExtraDigits:
    case AnswerVerdict::OtherSystem: // "0x1": a bit has no system
        judgement.verdict = AnswerVerdict::NotOfForm;
        break;
    default:
        break;
    }
    return judgement;
}

AnswerJudgement JudgeFlippedPosition(std::string_view utf8, const Task &task) noexcept {
    const std::uint8_t position = TaskFlippedPosition(task);
    AnswerJudgement judgement = judgeNumber(utf8, position, NumberSystem::Decimal);
    // These three verdicts already fit. The remaining ones speak of single digits, but a position
    // is right or wrong as a whole, so it is judged again below by its value.
    if (judgement.verdict == AnswerVerdict::Right ||
        judgement.verdict == AnswerVerdict::OtherSystem ||
        judgement.verdict == AnswerVerdict::Unreadable) {
        return judgement;
    }
    // A number that could not be parsed, such as one too large, becomes -1 and ends as NotOfForm
    // below.
    const std::int32_t typed = judgement.parse.ok() ? judgement.parse.value : -1;
    const AnswerJudgement base = judgement;
    judgement = verdictOnly(AnswerVerdict::WrongAnswer, trimmed(utf8).offset);
    judgement.parse = base.parse;
    // Tested before the range, because for position 1 the answer counted from zero is 0, which the
    // range test would call NotOfForm. With 4 data bits and position 5, 4 is CountedFromZero, 7 is
    // WrongAnswer and 9 is NotOfForm.
    if (typed == position - 1) {
        judgement.verdict = AnswerVerdict::CountedFromZero;
    } else if (typed < 1 || typed > TaskWordBits(task)) {
        judgement.verdict = AnswerVerdict::NotOfForm;
    }
    return judgement;
}

AnswerJudgement JudgeGray(std::string_view utf8, const Task &task) noexcept {
    // `zahl` is the binary number in both kinds, and the Gray code is computed from it. For 1011
    // the answer is 1110 in one direction and 1011 itself in the other.
    const std::int32_t answer = task.kind == TaskKind::BinaryToGray ? TaskGray(task) : task.zahl;
    return judgeNumber(utf8, answer, NumberSystem::Binary);
}

ShortText<24> CharacterSolution(const Task &task) noexcept {
    return textOf(std::array<char, 1>{static_cast<char>(task.zahl & 0x7F)}, 1);
}

ShortText<24> Utf8Solution(const Task &task) noexcept {
    const Utf8Encoding encoding = EncodeUtf8(task.zahl);
    // Room for four bytes: eight digits and three blanks, 11 characters.
    std::array<char, 12> chars{};
    std::size_t size = 0;
    for (std::size_t k = 0; k < encoding.count; ++k) {
        if (k != 0) {
            chars[size++] = ' ';
        }
        chars[size++] = HexDigits[encoding.bytes[k].value >> 4];
        chars[size++] = HexDigits[encoding.bytes[k].value & 0xF];
    }
    return textOf(chars, size);
}

ShortText<24> CodePointSolution(const Task &task) noexcept {
    const ShortText<24> digits = NumberDigits(TaskCodePoint(task), 16);
    std::array<char, 10> chars{'U', '+'};
    std::size_t size = 2;
    // Fills up to four digits: E4 becomes "U+00E4", while 1F600 has five and gets no zeros.
    for (std::size_t pad = digits.size(); pad < 4; ++pad) {
        chars[size++] = '0';
    }
    for (const char c : digits.view()) {
        chars[size++] = c;
    }
    return textOf(chars, size);
}

ShortText<24> ParitySolution(const Task &task) noexcept {
    return NumberDigits(TaskParityBit(task), 2);
}

ShortText<24> PositionSolution(const Task &task) noexcept {
    return NumberDigits(TaskFlippedPosition(task), 10);
}

ShortText<24> GraySolution(const Task &task) noexcept {
    return NumberDigits(task.kind == TaskKind::BinaryToGray ? TaskGray(task) : task.zahl, 2);
}

FirstStep AsciiFirstStep(const Task &task) noexcept {
    // The landmarks of the table a class learns: the space, the digits, the capitals and the
    // small letters. The character's own is never the step: that would be the answer.
    static constexpr std::array<std::int32_t, 4> Landmarks{0x20, 0x30, 0x41, 0x61};
    FirstStep step;
    step.kind = FirstStepKind::AsciiLandmark;
    step.code = Landmarks[0];
    for (const std::int32_t landmark : Landmarks) {
        // The landmarks ascend, so the last one below the character wins: "C" (43) gives 41 and
        // offset 2. The comparison is strict, so "A" (41) falls back to 30 with offset 17. Since
        // posed characters start at 21, the space is below each of them.
        if (landmark < task.zahl) {
            step.code = landmark;
        }
    }
    step.offset = task.zahl - step.code;
    return step;
}

FirstStep Utf8FormFirstStep(const Task &task) noexcept {
    const Utf8Encoding encoding = EncodeUtf8(task.zahl);
    FirstStep step;
    step.kind = FirstStepKind::Utf8Form;
    // The fields of a first step change their meaning with its kind: here `width` is the number of
    // bytes and `magnitude` the number of bits.
    step.width = encoding.count;
    step.magnitude = encoding.bitCount;
    step.code = task.zahl;
    return step;
}

FirstStep Utf8LeadFirstStep(const Task &task) noexcept {
    const Utf8Reading reading = ReadUtf8(task.zahl);
    FirstStep step;
    step.kind = FirstStepKind::Utf8Lead;
    // Taken from the first byte alone: for E2 82 AC the marker of E2 asks for 3 bytes.
    step.width = reading.pieces[0].expected;
    step.code = reading.bytes[0].value;
    step.magnitude = reading.bytes[0].payloadLength;
    return step;
}

FirstStep ParityFirstStep(const Task &task) noexcept {
    const ParityBit parity = ParityOf(task.zahl, task.width);
    FirstStep step;
    step.kind = FirstStepKind::ParityOnes;
    step.width = parity.dataBits;
    // The ones are counted in the data bits only; the parity bit itself, which is the answer, is
    // not part of the step.
    step.magnitude = parity.ones;
    return step;
}

FirstStep HammingFirstStep(const Task &task) noexcept {
    const HammingReading reading = ReadHamming(task.zahl, task.width, true);
    const HammingRecheck &first = reading.checks[0];
    FirstStep step;
    step.kind = FirstStepKind::HammingCheck;
    step.width = task.width;
    step.code = first.position;
    step.covers = first.covers;
    step.magnitude = first.ones;
    // `offset` serves as a flag here: 1 when this check fails over the received word, 0 when it
    // holds.
    step.offset = first.fails ? 1 : 0;
    return step;
}

FirstStep GrayFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.width = TaskWordBits(task);
    if (task.kind == TaskKind::BinaryToGray) {
        step.kind = FirstStepKind::GrayShift;
        step.magnitude = ToGray(task.zahl).shifted;
        return step;
    }
    step.kind = FirstStepKind::GrayTopBits;
    // Leaves the top two bits after the shift. For b = 10110 and g = 11101 the shift is 3, so
    // `code` is 11 and `offset` 10. Posed numbers have at least 4 bits, which keeps the shift from
    // being negative.
    const int below = step.width - 2;
    step.code = TaskGray(task) >> below;
    step.offset = task.zahl >> below;
    return step;
}

int LongestCodeAnswer(const Task &task) noexcept {
    switch (task.kind) {
    case TaskKind::CharacterToCode:
        // Measured on the highest code, not on the task's own: 126 has three digits in decimal and
        // 7E two in hexadecimal. The length therefore tells nothing about the answer.
        return static_cast<int>(NumberDigits(LastPrintableAscii, task.toBase()).size());
    case TaskKind::CodeToCharacter:
    case TaskKind::ParityBitOfWord:
        return 1;
    case TaskKind::CodePointToUtf8:
        return 11; // four bytes: "F0 9F 98 80"
    case TaskKind::Utf8ToCodePoint:
        return 6; // three bytes hold up to U+FFFF
    case TaskKind::FlippedHammingBit:
        return 2; // up to position 22
    case TaskKind::BinaryToGray:
    case TaskKind::GrayToBinary:
        // The upper limit also for a shorter number, so a task of 4 bits does not show its length
        // here.
        return MostGrayBits;
    default:
        return 0;
    }
}

} // namespace engine
