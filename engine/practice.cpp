// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice.h"

#include "engine/levels.h"
#include "engine/sign_codes.h"
#include "engine/signed_numbers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::int32_t, MaxLevel> Highest = {15, 255, 4095, 65535, MaxZahl};

// The levels of the numbers' ranges, 1 .. 5.
int clampLevel(int level) { return std::clamp(level, MinLevel, MaxLevel); }

SignedWidth widthOf(const Task &task) { return static_cast<SignedWidth>(task.width); }

} // namespace

std::int32_t LevelHighest(int level) noexcept {
    return Highest[static_cast<std::size_t>(clampLevel(level) - 1)];
}
std::int32_t LevelLowest(int level) noexcept {
    const int clamped = clampLevel(level);
    return clamped == MinLevel ? 1 : LevelHighest(clamped - 1) + 1;
}

TaskGenerator::TaskGenerator(std::uint64_t seed, int level, BaseSet bases) noexcept
    : random_(seed), level_(ClampAnyLevel(level)), bases_(ValidBases(bases)) {}

void TaskGenerator::setLevel(int level) noexcept { level_ = ClampAnyLevel(level); }
void TaskGenerator::setBases(BaseSet bases) noexcept { bases_ = ValidBases(bases); }

// A kind among the conversions' of the level that the bases allow, in TaskKind's order; then
// its row draws the rest.
Task TaskGenerator::next() noexcept {
    std::array<TaskKind, AllTaskKindCount> kinds{};
    std::size_t count = 0;
    for (const TaskKindRow &row : TaskKinds()) {
        if (row.sitting == SittingTasks::Conversions && PosedAtLevel(row.kind, level_) &&
            KindAvailable(row.kind, bases_)) {
            kinds[count++] = row.kind;
        }
    }
    Task task;
    task.kind = kinds[random_.between(0, count - 1)];
    task.from = GivenSystem(task.kind);
    task.to = AskedSystem(task.kind);
    KindRow(task.kind).pose(task, random_, level_, bases_);
    return task;
}

void PoseConversion(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept {
    const BaseSet allowed = KindRow(task.kind).bases;
    if (allowed != 0) {
        task.basis = DrawBase(random, bases & allowed);
    }
    task.zahl =
        static_cast<std::int32_t>(random.between(static_cast<std::uint64_t>(LevelLowest(level)),
                                                 static_cast<std::uint64_t>(LevelHighest(level))));
}

void PoseSigned(Task &task, SplitMix64 &random, int level, BaseSet) noexcept {
    task.width = static_cast<std::uint8_t>(LevelWidth(level));
    const std::uint64_t half = std::uint64_t{1} << (task.width - 1);
    const bool positive = random.between(1, PositiveSignedOneIn) == 1;
    if (positive) {
        const std::uint64_t lowest = task.width == 8 ? 1 : 128;
        task.zahl = static_cast<std::int32_t>(random.between(lowest, half - 1));
        return;
    }
    // Sign and magnitude and one's complement end one short of two's complement's −2^(W−1).
    const SignCode code = CodeOfTask(task);
    const std::uint64_t lowest = task.width == 8 ? 1 : 129;
    const auto m = static_cast<std::int32_t>(
        random.between(lowest, code == SignCode::TwosComplement ? half : half - 1));
    task.zahl = EncodeCode(m, true, code, widthOf(task)).pattern;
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

AnswerJudgement JudgeDigits(std::string_view utf8, const Task &task) noexcept {
    return judgeDigits(utf8, task.zahl, task.toBase());
}

AnswerJudgement JudgeNumberDigits(std::string_view utf8, std::int32_t zahl,
                                  std::uint8_t base) noexcept {
    return judgeDigits(utf8, zahl, base);
}

AnswerJudgement JudgeSignedNumber(std::string_view utf8, std::int32_t value) noexcept {
    return judgeSigned(utf8, value);
}

AnswerJudgement JudgeSignedAnswer(std::string_view utf8, const Task &task) noexcept {
    return judgeSigned(utf8, SignedValueOf(task));
}

AnswerJudgement JudgePatternAnswer(std::string_view utf8, const Task &task) noexcept {
    return judgePattern(utf8, task.zahl, task.width);
}

ShortText<24> ConversionSolution(const Task &task) noexcept {
    return NumberDigits(task.zahl, task.toBase());
}

ShortText<24> PatternSolution(const Task &task) noexcept {
    // The leading zeros count: every bit of the width is written.
    const ShortText<24> written = NumberDigits(task.zahl, 2);
    const std::string_view digits = written.view();
    const std::size_t width = std::max<std::size_t>(task.width, digits.size());
    ShortText<24> pattern;
    for (std::size_t i = 0; i < width && i < pattern.capacity; ++i) {
        const std::size_t fromRight = width - 1 - i;
        pattern.buffer()[i] =
            fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] : '0';
    }
    pattern.setBounds(0, width);
    return pattern;
}

ShortText<24> SignedSolution(const Task &task) noexcept {
    // Every code's value lies in two's complement's range: written as that pattern's value.
    return SignedDigits(SignedPattern(SignedValueOf(task), widthOf(task)), widthOf(task));
}

int LevelWidth(int level) noexcept {
    const std::span<const LevelRow> rows = LevelRows();
    return level >= 1 && level <= int(rows.size()) ? rows[std::size_t(level - 1)].width : 0;
}

SignCode CodeOfTask(const Task &task) noexcept {
    switch (task.kind) {
    case TaskKind::SignedToSignMagnitude:
    case TaskKind::SignMagnitudeToSigned:
        return SignCode::SignMagnitude;
    case TaskKind::SignedToOnesComplement:
    case TaskKind::OnesComplementToSigned:
        return SignCode::OnesComplement;
    default:
        return SignCode::TwosComplement;
    }
}

std::int32_t SignedValueOf(const Task &task) noexcept {
    return ReadCode(task.zahl, CodeOfTask(task), widthOf(task)).value;
}

FirstStep MagnitudeFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.width = task.width;
    if (SignedValueOf(task) >= 0) {
        step.kind = FirstStepKind::NotNegative;
        step.magnitude = SignedValueOf(task);
        return step;
    }
    const SignCode code = CodeOfTask(task);
    if (code != SignCode::TwosComplement) {
        // m in the bits below the sign bit, or in all W bits, which are then inverted.
        step.kind = FirstStepKind::Magnitude;
        step.magnitude = -SignedValueOf(task);
        step.width = static_cast<std::uint8_t>(task.width - (code == SignCode::SignMagnitude));
        return step;
    }
    // The lowest number's m has the answer's bits: it gets the next step instead.
    const ComplementSteps steps = ComplementOf(SignedValueOf(task), widthOf(task));
    step.kind =
        steps.magnitude == steps.pattern ? FirstStepKind::Inverted : FirstStepKind::Magnitude;
    step.magnitude = steps.magnitude;
    step.inverted = steps.inverted;
    return step;
}

FirstStep SignBitFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.width = task.width;
    const SignCode code = CodeOfTask(task);
    if (code != SignCode::TwosComplement) {
        const CodeReading reading = ReadCode(task.zahl, code, widthOf(task));
        const bool magnitude = code == SignCode::SignMagnitude;
        step.kind = !reading.negative ? FirstStepKind::SignBitZero
                    : magnitude       ? FirstStepKind::SignBitMagnitude
                                      : FirstStepKind::SignBit;
        if (reading.negative) {
            step.magnitude = reading.magnitude;
            step.inverted = reading.magnitude; // the pattern inverted is m
        }
        step.width = static_cast<std::uint8_t>(task.width - (magnitude && reading.negative));
        return step;
    }
    const ReadBackSteps back = ReadBackSigned(task.zahl, widthOf(task));
    step.kind = back.negative ? FirstStepKind::SignBit : FirstStepKind::SignBitZero;
    step.inverted = back.inverted;
    return step;
}

FirstStep DivisionFirstStep(const Task &task) noexcept {
    FirstStep step;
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

FirstStep HornerFirstStep(const Task &task) noexcept {
    // The first line only carries the leftmost digit down; the second is the first that
    // multiplies. Neither may be the last, which is the answer.
    FirstStep step;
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

FirstStep GroupingFirstStep(const Task &task) noexcept {
    FirstStep step;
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
    const int clamped = ClampAnyLevel(level);
    if (firstTriesInRound < FirstTriesToRise) {
        return clamped;
    }
    // A level rises within its unit, and stays at the unit's last.
    const int next = clamped + 1;
    return next <= MaxAnyLevel() && LevelOffered(next) && UnitOf(next) == UnitOf(clamped) ? next
                                                                                          : clamped;
}

} // namespace engine
