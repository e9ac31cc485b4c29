// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes typed as the answer to a task of characters and codes: the first byte picks the
// kind, the next eight the seed its task is posed from, the rest is the answer. Every verdict
// points into the text; a right answer is the task's answer in a form the kind takes (the one
// character, the bytes' digits, the code point's value); the solution is always right; nothing
// reads past the bytes.

#include "engine/code_tasks.h"
#include "engine/parse_number.h"
#include "engine/unicode_codes.h"
#include "fuzz_check.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<engine::TaskKind, 8> Kinds{
    engine::TaskKind::CharacterToCode, engine::TaskKind::CodeToCharacter,
    engine::TaskKind::CodePointToUtf8, engine::TaskKind::Utf8ToCodePoint,
    engine::TaskKind::ParityBitOfWord, engine::TaskKind::FlippedHammingBit,
    engine::TaskKind::BinaryToGray,    engine::TaskKind::GrayToBinary};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    std::uint64_t seed = 0;
    for (std::size_t i = 1; i < 9; ++i) {
        seed = seed << 8 | data[i];
    }
    engine::Task task;
    task.kind = Kinds[data[0] % Kinds.size()];
    task.from = engine::GivenSystem(task.kind);
    task.to = engine::AskedSystem(task.kind);
    engine::SplitMix64 random(seed);
    engine::KindRow(task.kind).pose(task, random, engine::CodesLevel, engine::AllBases);
    FUZZ_CHECK(engine::JudgeAnswer(engine::Solution(task).view(), task).verdict ==
               engine::AnswerVerdict::Right);

    const std::string_view text(reinterpret_cast<const char *>(data + 9), size - 9);
    const engine::AnswerJudgement judged = engine::JudgeAnswer(text, task);
    FUZZ_CHECK(judged.position <= text.size());
    if (judged.verdict == engine::AnswerVerdict::WrongDigit) {
        FUZZ_CHECK(judged.position < text.size());
    }
    if (judged.verdict != engine::AnswerVerdict::Right) {
        return 0;
    }
    // What a right answer holds, read independently of the judge.
    std::string inner;
    for (const char c : text) {
        if (!blank(c)) {
            inner += c;
        }
    }
    switch (task.kind) {
    case engine::TaskKind::CodeToCharacter:
        FUZZ_CHECK(inner == std::string(1, static_cast<char>(task.zahl)));
        break;
    case engine::TaskKind::CodePointToUtf8: {
        std::string digits;
        const engine::ShortText<24> bytes = engine::Utf8Solution(task);
        for (const char c : bytes.view()) {
            if (c != ' ') {
                digits += c;
            }
        }
        FUZZ_CHECK(inner.size() == digits.size());
        for (std::size_t i = 0; i < digits.size(); ++i) {
            FUZZ_CHECK(engine::AsciiDigitValue(inner[i]) == engine::AsciiDigitValue(digits[i]));
        }
        break;
    }
    case engine::TaskKind::Utf8ToCodePoint: {
        std::string_view number(inner);
        if (number.size() >= 2 && (number[0] == 'U' || number[0] == 'u') && number[1] == '+') {
            number.remove_prefix(2);
        }
        const engine::ParseResult read = engine::ParseNumber(number, 16);
        FUZZ_CHECK(read.ok() && read.value == engine::TaskCodePoint(task));
        break;
    }
    default: {
        // A number of the asked system: its value is the answer's.
        const engine::ParseResult read = engine::ParseNumber(
            text, task.kind == engine::TaskKind::ParityBitOfWord ? 2 : task.toBase());
        const engine::ParseResult solution =
            engine::ParseNumber(engine::Solution(task).view(),
                                task.kind == engine::TaskKind::ParityBitOfWord ? 2 : task.toBase());
        FUZZ_CHECK(read.ok() && solution.ok() && read.value == solution.value);
        break;
    }
    }
    return 0;
}
