// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice.h"

#include "engine/column_tasks.h"
#include "engine/signed_numbers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct KindSystems {
    NumberSystem given;
    NumberSystem asked;
};

constexpr std::array<KindSystems, TaskKindCount + 2> Systems = {{
    {NumberSystem::Decimal, NumberSystem::BaseN},
    {NumberSystem::Decimal, NumberSystem::Hexadecimal},
    {NumberSystem::Decimal, NumberSystem::Binary},
    {NumberSystem::BaseN, NumberSystem::Decimal},
    {NumberSystem::Hexadecimal, NumberSystem::Decimal},
    {NumberSystem::Binary, NumberSystem::Decimal},
    {NumberSystem::Binary, NumberSystem::Hexadecimal},
    {NumberSystem::Hexadecimal, NumberSystem::Binary},
    {NumberSystem::BaseN, NumberSystem::Binary},
    {NumberSystem::Binary, NumberSystem::BaseN},
    {NumberSystem::Decimal, NumberSystem::Binary}, // SignedToBinary
    {NumberSystem::Binary, NumberSystem::Decimal}, // BinaryToSigned
}};

constexpr std::array<std::int32_t, MaxLevel> Highest = {15, 255, 4095, 65535, MaxZahl};

// Base N to and from binary groups digits: only for the powers of two among 3 .. 9.
constexpr BaseSet GroupedWithBinary = OnlyBase(4) | OnlyBase(8);

bool groupsWithBinary(TaskKind kind) {
    return kind == TaskKind::BaseNToBinary || kind == TaskKind::BinaryToBaseN;
}

bool usesBaseN(TaskKind kind) {
    if (IsColumnTask(kind)) {
        return false; // posed in hexadecimal and binary too, whatever the bases
    }
    const KindSystems systems = Systems[static_cast<std::size_t>(kind)];
    return systems.given == NumberSystem::BaseN || systems.asked == NumberSystem::BaseN;
}

BaseSet basesFor(TaskKind kind, BaseSet bases) {
    return groupsWithBinary(kind) ? static_cast<BaseSet>(bases & GroupedWithBinary) : bases;
}

} // namespace

unsigned AsciiDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return 255;
}

std::uint8_t BaseOf(NumberSystem system, std::uint8_t basis) noexcept {
    switch (system) {
    case NumberSystem::BaseN:
        return basis;
    case NumberSystem::Hexadecimal:
        return 16;
    case NumberSystem::Binary:
        return 2;
    case NumberSystem::Decimal:
        break;
    }
    return 10;
}

namespace {

// The levels of the numbers' ranges, 1 .. 5.
int clampLevel(int level) { return std::clamp(level, MinLevel, MaxLevel); }
// Every level, the signed ones too.
int clampAnyLevel(int level) { return std::clamp(level, MinLevel, MaxSignedLevel); }

SignedWidth widthOf(const Task &task) { return static_cast<SignedWidth>(task.width); }

BaseSet validBases(BaseSet bases) {
    const BaseSet valid = bases & AllBases;
    return valid != 0 ? valid : OnlyBase(StartBasis);
}

} // namespace

std::uint8_t Task::fromBase() const noexcept { return BaseOf(from, basis); }
std::uint8_t Task::toBase() const noexcept { return BaseOf(to, basis); }

NumberSystem GivenSystem(TaskKind kind) noexcept {
    return Systems[std::min(static_cast<std::size_t>(kind), Systems.size() - 1)].given;
}
NumberSystem AskedSystem(TaskKind kind) noexcept {
    return Systems[std::min(static_cast<std::size_t>(kind), Systems.size() - 1)].asked;
}

std::int32_t LevelHighest(int level) noexcept {
    return Highest[static_cast<std::size_t>(clampLevel(level) - 1)];
}
std::int32_t LevelLowest(int level) noexcept {
    const int clamped = clampLevel(level);
    return clamped == MinLevel ? 1 : LevelHighest(clamped - 1) + 1;
}

std::uint64_t SplitMix64::next() noexcept {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t SplitMix64::between(std::uint64_t lowest, std::uint64_t highest) noexcept {
    if (highest <= lowest) {
        return lowest;
    }
    // The spans here are at most 2^24: the bias of the remainder is below 2^-40.
    return lowest + next() % (highest - lowest + 1);
}

bool KindAvailable(TaskKind kind, BaseSet bases) noexcept {
    return !usesBaseN(kind) || basesFor(kind, validBases(bases)) != 0;
}

TaskGenerator::TaskGenerator(std::uint64_t seed, int level, BaseSet bases) noexcept
    : random_(seed), level_(clampAnyLevel(level)), bases_(validBases(bases)) {}

void TaskGenerator::setLevel(int level) noexcept { level_ = clampAnyLevel(level); }
void TaskGenerator::setBases(BaseSet bases) noexcept { bases_ = validBases(bases); }

Task TaskGenerator::next() noexcept {
    if (IsSignedLevel(level_)) {
        // A value -m of the level's width, above the range of the level below.
        Task task;
        task.kind =
            random_.between(0, 1) == 0 ? TaskKind::SignedToBinary : TaskKind::BinaryToSigned;
        task.from = GivenSystem(task.kind);
        task.to = AskedSystem(task.kind);
        task.width = static_cast<std::uint8_t>(LevelWidth(level_));
        const std::uint64_t lowest = task.width == 8 ? 1 : 129;
        const std::uint64_t highest = std::uint64_t{1} << (task.width - 1);
        const auto m = static_cast<std::int32_t>(random_.between(lowest, highest));
        task.zahl = SignedPattern(-m, widthOf(task));
        return task;
    }
    std::array<TaskKind, TaskKindCount> kinds{};
    std::size_t count = 0;
    for (std::size_t k = 0; k < TaskKindCount; ++k) {
        const auto kind = static_cast<TaskKind>(k);
        if (KindAvailable(kind, bases_)) {
            kinds[count++] = kind;
        }
    }
    Task task;
    task.kind = kinds[random_.between(0, count - 1)];
    task.from = GivenSystem(task.kind);
    task.to = AskedSystem(task.kind);
    if (usesBaseN(task.kind)) {
        const BaseSet allowed = basesFor(task.kind, bases_);
        std::array<std::uint8_t, MaxBasis + 1> choices{};
        std::size_t n = 0;
        for (unsigned b = MinBasis; b <= MaxBasis; ++b) {
            if (allowed & OnlyBase(b)) {
                choices[n++] = static_cast<std::uint8_t>(b);
            }
        }
        task.basis = choices[random_.between(0, n - 1)];
    }
    task.zahl = static_cast<std::int32_t>(
        random_.between(static_cast<std::uint64_t>(LevelLowest(level_)),
                        static_cast<std::uint64_t>(LevelHighest(level_))));
    return task;
}

namespace {

// The digits of a typed answer against the digits of `zahl` in `base`.
AnswerJudgement judgeDigits(std::string_view utf8, std::int32_t zahl, std::uint8_t base) noexcept {
    AnswerJudgement judgement;
    judgement.parse = ParseNumber(utf8, base);
    if (!judgement.parse.ok() && judgement.parse.error != ParseError::TooLarge) {
        judgement.verdict = AnswerVerdict::Unreadable;
        return judgement;
    }
    if (judgement.parse.base != base) {
        judgement.verdict = AnswerVerdict::OtherSystem;
        return judgement;
    }
    // The text is a number of the asked system: its digits are the bytes with a value below
    // the base. A mark's letters ('x', 'b' in binary, the suffix 'h') and the separators have
    // none, and the '0' of a mark counts as a leading zero.
    const ShortText<24> expected = NumberDigits(zahl, base);
    std::size_t lastDigit = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (AsciiDigitValue(utf8[i]) < base) {
            lastDigit = i;
        }
    }
    std::size_t place = 0; // digits compared so far, after the leading zeros
    std::size_t end = 0;
    std::size_t extra = 0; // digits after the whole answer
    std::size_t firstExtra = 0;
    bool leading = true;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned value = AsciiDigitValue(utf8[i]);
        if (value >= base) {
            continue;
        }
        if (leading && value == 0 && i != lastDigit) {
            continue; // a leading zero; zero itself is its last one
        }
        leading = false;
        if (place >= expected.size()) {
            firstExtra = extra == 0 ? i : firstExtra;
            ++extra;
            continue;
        }
        if (AsciiDigitValue(expected.view()[place]) != value) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(std::min<std::size_t>(place + 1, 255));
            judgement.position = i;
            return judgement;
        }
        ++place;
        end = i + 1;
    }
    if (extra != 0) {
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(expected.size() + 1);
        judgement.extra = static_cast<std::uint8_t>(std::min<std::size_t>(extra, 255));
        judgement.position = firstExtra;
        return judgement;
    }
    if (place < expected.size()) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(place + 1);
        judgement.position = end;
        return judgement;
    }
    judgement.verdict = AnswerVerdict::Right;
    return judgement;
}

// A signed decimal answer: a minus (as an entry takes it), then the digits of the value's
// magnitude. Positions are those in the whole text.
AnswerJudgement judgeSigned(std::string_view utf8, std::int32_t value) noexcept {
    const std::size_t after = AfterLeadingMinus(utf8);
    AnswerJudgement judgement = judgeDigits(utf8.substr(after), value < 0 ? -value : value, 10);
    judgement.position += after;
    judgement.parse.position += after;
    if (judgement.verdict == AnswerVerdict::Unreadable &&
        judgement.parse.error == ParseError::Empty && after != 0) {
        // A minus alone: read as the entry reads it, the minus lacks its digits.
        judgement.parse = ParseEntry(utf8, 10).number;
    }
    if (judgement.verdict == AnswerVerdict::Right && (after != 0) != (value < 0)) {
        judgement.verdict = AnswerVerdict::WrongSign;
    }
    return judgement;
}

// A pattern of exactly `width` bits (two's complement): every digit counts, the leading zeros
// and the sign bit too, so the digits are compared from the first one typed. A count other
// than the width is named before any digit: with a digit too few or too many, every digit
// after the gap would stand one place off.
AnswerJudgement judgePattern(std::string_view utf8, std::int32_t pattern,
                             std::size_t width) noexcept {
    AnswerJudgement judgement;
    judgement.parse = ParseNumber(utf8, 2);
    if (!judgement.parse.ok() && judgement.parse.error != ParseError::TooLarge) {
        judgement.verdict = AnswerVerdict::Unreadable;
        return judgement;
    }
    if (judgement.parse.base != 2) {
        judgement.verdict = AnswerVerdict::OtherSystem;
        return judgement;
    }
    // The '0' of the mark "0b" is no bit of the pattern. Read as binary, a 'b' can only be the
    // mark's: it is no digit, and a text with the suffix 'h' is hexadecimal.
    const std::size_t mark = utf8.find_first_of("bB");
    const std::size_t start = mark == std::string_view::npos ? 0 : mark + 1;
    std::array<std::size_t, 64> offsets{}; // the bits' byte offsets, from the left
    std::size_t typed = 0;
    for (std::size_t i = start; i < utf8.size(); ++i) {
        if (AsciiDigitValue(utf8[i]) < 2) {
            if (typed < offsets.size()) {
                offsets[typed] = i;
            }
            ++typed;
        }
    }
    const auto bitOf = [pattern, width](std::size_t place) {
        return static_cast<unsigned>(pattern >> (width - 1 - place)) & 1u;
    };
    if (typed < width) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(typed + 1);
        judgement.missing = static_cast<std::uint8_t>(width - typed);
        judgement.position = typed == 0 ? start : offsets[typed - 1] + 1;
        return judgement;
    }
    if (typed > width) {
        // Where the pattern stands whole at the right, the digits too many are those before it.
        bool atRight = typed <= offsets.size();
        for (std::size_t place = 0; atRight && place < width; ++place) {
            atRight = AsciiDigitValue(utf8[offsets[typed - width + place]]) == bitOf(place);
        }
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(width + 1);
        judgement.extra = static_cast<std::uint8_t>(std::min<std::size_t>(typed - width, 255));
        judgement.position = atRight ? offsets[0] : offsets[width];
        return judgement;
    }
    for (std::size_t place = 0; place < width; ++place) {
        if (AsciiDigitValue(utf8[offsets[place]]) != bitOf(place)) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(place + 1);
            judgement.position = offsets[place];
            return judgement;
        }
    }
    judgement.verdict = AnswerVerdict::Right;
    return judgement;
}

} // namespace

AnswerJudgement JudgeAnswer(std::string_view utf8, const Task &task) noexcept {
    if (IsColumnTask(task.kind)) {
        return JudgeColumnAnswer(utf8, task);
    }
    if (task.kind == TaskKind::BinaryToSigned) {
        return judgeSigned(utf8, SignedValueOf(task));
    }
    if (task.kind == TaskKind::SignedToBinary) {
        return judgePattern(utf8, task.zahl, task.width);
    }
    return judgeDigits(utf8, task.zahl, task.toBase());
}

ShortText<24> Solution(const Task &task) noexcept {
    if (task.kind == TaskKind::BinaryToSigned) {
        return SignedDigits(task.zahl, widthOf(task));
    }
    return NumberDigits(IsColumnTask(task.kind) ? ColumnResult(task) : task.zahl, task.toBase());
}

int LevelWidth(int level) noexcept {
    return level == SignedLevel8 ? 8 : level == SignedLevel16 ? 16 : 0;
}

std::int32_t SignedValueOf(const Task &task) noexcept {
    return SignedValue(task.zahl, widthOf(task));
}

TaskWay WayOf(const Task &task) noexcept {
    if (IsSignedKind(task.kind)) {
        return {TaskMethod::TwosComplement, NumberSystem::Binary};
    }
    if (IsColumnTask(task.kind)) {
        return {TaskMethod::Columns, task.to};
    }
    if (task.from == NumberSystem::Decimal) {
        return {TaskMethod::Division, task.to};
    }
    if (task.to == NumberSystem::Decimal) {
        return {TaskMethod::Horner, task.from};
    }
    return {TaskMethod::Grouping, task.from == NumberSystem::Binary ? task.to : task.from};
}

FirstStep FirstStepOf(const Task &task) noexcept {
    const TaskWay way = WayOf(task);
    FirstStep step;
    step.method = way.method;
    switch (way.method) {
    case TaskMethod::TwosComplement: {
        // Towards the pattern: m in W bits, which is then inverted. Back from it: the sign
        // bit says negative, and the pattern inverted, which still wants one added.
        step.width = task.width;
        if (task.kind == TaskKind::SignedToBinary) {
            // The lowest number's m has the answer's bits: it gets the next step instead.
            const ComplementSteps steps = ComplementOf(SignedValueOf(task), widthOf(task));
            step.kind = steps.magnitude == steps.pattern ? FirstStepKind::Inverted
                                                         : FirstStepKind::Magnitude;
            step.magnitude = steps.magnitude;
            step.inverted = steps.inverted;
        } else {
            step.kind = FirstStepKind::SignBit;
            step.inverted = ReadBackSigned(task.zahl, widthOf(task)).inverted;
        }
        return step;
    }
    case TaskMethod::Columns:
        // A one-digit result is its units column: that column would be the answer.
        step.kind =
            Solution(task).size() < 2 ? FirstStepKind::OneDigit : FirstStepKind::FirstColumn;
        step.base = task.toBase();
        return step;
    case TaskMethod::Division: {
        const Division division = DivideWithRemainders(task.zahl, task.toBase());
        step.base = division.base;
        if (division.count < 2) {
            step.kind = FirstStepKind::OneDigit;
            return step;
        }
        step.kind = FirstStepKind::DivisionLine;
        step.division = division.steps[0];
        return step;
    }
    case TaskMethod::Horner: {
        // The first line only carries the leftmost digit down; the second is the first that
        // multiplies. Neither may be the last, which is the answer.
        const Horner horner = HornerScheme(task.zahl, task.fromBase());
        step.base = horner.base;
        if (horner.count < 2) {
            step.kind = FirstStepKind::OneDigit;
            return step;
        }
        step.kind = FirstStepKind::HornerLine;
        step.line = horner.count > 2 ? 1 : 0;
        step.horner = horner.steps[step.line];
        return step;
    }
    case TaskMethod::Grouping:
        break;
    }
    const GroupBases bases =
        GroupingFor(task.from == NumberSystem::Binary ? task.toBase() : task.fromBase());
    const Grouping grouping = GroupDigits(task.zahl, bases.small, bases.large);
    step.small = grouping.small;
    step.large = grouping.large;
    step.width = grouping.width;
    if (grouping.count < 2) {
        step.kind = FirstStepKind::GroupWidth;
        return step;
    }
    // Groups are counted from the right: the rightmost is the first.
    step.kind = FirstStepKind::Group;
    step.group = grouping.groups[grouping.count - 1];
    return step;
}

int LevelAfterRound(int level, int firstTriesInRound) noexcept {
    const int clamped = clampAnyLevel(level);
    if (firstTriesInRound < FirstTriesToRise) {
        return clamped;
    }
    return IsSignedLevel(clamped) ? clampAnyLevel(clamped + 1) : clampLevel(clamped + 1);
}

} // namespace engine
