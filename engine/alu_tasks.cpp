// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/alu_tasks.h"

#include "engine/column_tasks.h"
#include "engine/practice.h"
#include "engine/task_kinds.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

// Digits of A and B at the levels 1 .. 5, in three sizes of base: the fewer values a digit
// has, the more digits a number takes (base 3 has only 2 to multiply by in one digit). Each
// level writes more digits than the one below; the longest task, binary at level 5, stays
// within 18 columns for a product and 12 for a dividend, the bases from 5 on within 8 and 6.
// clang-format off
constexpr std::array<LongSizes, MaxLevel> ProductDigits = {{
    {{2, 2}, {1, 1}}, {{3, 3}, {1, 1}}, {{3, 3}, {2, 2}}, {{4, 4}, {2, 2}}, {{4, 5}, {3, 3}},
}};
// Used for bases 3 and 4. A row holds A's lowest and highest digit count, then B's: level 5 gives
// A 6 to 8 digits and B 3 or 4, so at most 12 columns.
constexpr std::array<LongSizes, MaxLevel> SmallBaseProductDigits = {{
    {{2, 3}, {1, 2}}, {{3, 4}, {2, 2}}, {{4, 5}, {2, 3}}, {{5, 6}, {3, 3}}, {{6, 8}, {3, 4}},
}};
constexpr std::array<LongSizes, MaxLevel> BinaryProductDigits = {{
    {{2, 3}, {2, 2}}, {{4, 4}, {2, 3}}, {{5, 6}, {3, 3}}, {{7, 8}, {3, 4}}, {{9, 12}, {4, 6}},
}};
// Here the first pair is the dividend and the second the divisor. In each row of the three
// quotient tables the dividend's lowest count exceeds the divisor's highest; PoseDivision relies
// on that gap, so keep it when changing a row.
constexpr std::array<LongSizes, MaxLevel> QuotientDigits = {{
    {{2, 2}, {1, 1}}, {{3, 3}, {1, 1}}, {{4, 4}, {1, 1}}, {{4, 4}, {2, 2}}, {{5, 6}, {2, 2}},
}};
constexpr std::array<LongSizes, MaxLevel> SmallBaseQuotientDigits = {{
    {{3, 3}, {1, 2}}, {{4, 5}, {2, 2}}, {{5, 6}, {2, 3}}, {{6, 7}, {3, 3}}, {{8, 9}, {3, 4}},
}};
constexpr std::array<LongSizes, MaxLevel> BinaryQuotientDigits = {{
    {{3, 4}, {2, 2}}, {{5, 6}, {2, 3}}, {{7, 8}, {3, 3}}, {{9, 10}, {3, 4}}, {{11, 12}, {4, 5}},
}};
// clang-format on

// The tables of a base: binary, 3 and 4, and the others.
const std::array<LongSizes, MaxLevel> &sizesOf(std::uint8_t base, bool product) {
    if (base == 2) {
        return product ? BinaryProductDigits : BinaryQuotientDigits;
    }
    if (base < 5) {
        return product ? SmallBaseProductDigits : SmallBaseQuotientDigits;
    }
    return product ? ProductDigits : QuotientDigits;
}

// A level outside the range takes the nearest row instead of indexing past the table.
std::size_t levelIndex(int level) {
    return static_cast<std::size_t>(std::clamp(level, MinLevel, MaxLevel) - 1);
}

// base^digits, and the numbers of exactly `digits` digits, from 2 on.
std::int64_t power(std::uint8_t base, int digits) {
    // Zero digits give 1, which lowestOf needs for one-digit numbers. The product is kept in 64
    // bits and is not checked for overflow, so `digits` must stay as small as in the tables.
    std::int64_t p = 1;
    for (int i = 0; i < digits; ++i) {
        p *= base;
    }
    return p;
}
std::int64_t lowestOf(std::uint8_t base, int digits) {
    // The floor of 2 keeps 0 and 1 out of the operands: in base 10 one digit gives 2 to 9, three
    // digits give 100 to 999.
    return std::max<std::int64_t>(2, power(base, digits - 1));
}
std::int64_t highestOf(std::uint8_t base, int digits) {
    return std::min<std::int64_t>(power(base, digits) - 1, MaxZahl);
}

int drawDigits(SplitMix64 &random, DigitRange range) {
    return static_cast<int>(random.between(range.lowest, range.highest));
}

std::int32_t drawBetween(SplitMix64 &random, std::int64_t lowest, std::int64_t highest) {
    // When a cap has pushed `highest` below `lowest`, the range shrinks to `lowest` alone, so the
    // result can then lie above the cap. Both bounds must be non-negative because they are drawn
    // as unsigned numbers.
    return static_cast<std::int32_t>(random.between(
        static_cast<std::uint64_t>(lowest), static_cast<std::uint64_t>(std::max(lowest, highest))));
}

int digitCount(std::int64_t value, std::uint8_t base) {
    // Starting at 1 makes 0 count as one digit. 255 in base 16 is divided once, to 15, and gives
    // 2. The base must be at least 2 for the loop to end.
    int count = 1;
    for (; value >= base; value /= base) {
        ++count;
    }
    return count;
}

void drawBase(Task &task, SplitMix64 &random, BaseSet bases) {
    // A random number is used up only for tasks in a drawn base; the others keep their base. The
    // callers run this before they ask for toBase(), since the digit tables and limits depend on
    // the result.
    if (task.from == NumberSystem::BaseN) {
        task.basis = DrawBase(random, bases);
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text between `begin` and `end` without the blanks at either end.
struct Span {
    // Byte offsets into the whole answer, `end` exclusive. Keeping offsets rather than a cut-out
    // string lets a judgement point into the text as typed. The default value is an empty part.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
};
Span trimmed(std::string_view utf8, std::size_t begin, std::size_t end) {
    // A part of nothing but blanks ends with both offsets at `end`, so it counts as empty and the
    // second loop does not run.
    while (begin < end && isBlank(utf8[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(utf8[end - 1])) {
        --end;
    }
    return {begin, end};
}
std::string_view textOf(std::string_view utf8, Span span) {
    return utf8.substr(span.begin, span.end - span.begin);
}

// A judgement of a part of the answer, its offsets moved to the whole text.
AnswerJudgement shifted(AnswerJudgement judgement, std::size_t by) {
    // The judgement and the parse result inside it each carry an offset, and both must move. A
    // fault at byte 1 of a part that begins at byte 4 ends up at 5.
    judgement.position += by;
    judgement.parse.position += by;
    return judgement;
}

AnswerJudgement unreadable(ParseResult parse, std::size_t by) {
    // The parser saw only the part, so its offset is moved by the part's start before it is copied
    // to the judgement. Callers also build their OtherSystem judgements with this and then replace
    // the verdict.
    AnswerJudgement judgement;
    judgement.verdict = AnswerVerdict::Unreadable;
    judgement.parse = parse;
    judgement.parse.position += by;
    judgement.position = judgement.parse.position;
    return judgement;
}

AnswerJudgement wrong(AnswerVerdict verdict, AluDetail detail, std::size_t position) {
    AnswerJudgement judgement;
    judgement.verdict = verdict;
    judgement.detail = static_cast<std::uint8_t>(detail);
    judgement.position = position;
    return judgement;
}

void append(ShortText<24> &text, std::size_t &size, std::string_view part) {
    // Characters beyond the capacity are dropped without notice. `size` runs on from call to call,
    // and the caller must pass it to setBounds at the end for the text to get its length.
    for (const char c : part) {
        if (size < text.capacity) {
            text.buffer()[size++] = c;
        }
    }
}

// The minus signs an entry takes: the hyphen-minus, U+2212 and U+2013; their length, or 0.
std::size_t minusAt(std::string_view utf8, std::size_t at) {
    // `at` must not lie beyond the end of the text. The length is in bytes, hence 3 for the two
    // signs that are not ASCII.
    const std::string_view rest = utf8.substr(at);
    if (rest.starts_with('-')) {
        return 1;
    }
    if (rest.starts_with("\xE2\x88\x92") || rest.starts_with("\xE2\x80\x93")) {
        return 3;
    }
    return 0;
}

} // namespace

LongSizes MultiplicationSizes(int level, std::uint8_t base) noexcept {
    return sizesOf(base, true)[levelIndex(level)];
}

LongSizes DivisionSizes(int level, std::uint8_t base) noexcept {
    return sizesOf(base, false)[levelIndex(level)];
}

int LongestProductDigits(int level, std::uint8_t base) noexcept {
    const LongSizes sizes = MultiplicationSizes(level, base);
    // A number of m digits times one of n digits has at most m + n digits: 5 + 3 = 8 in base 10 at
    // level 5, unless MaxZahl is shorter in that base.
    return std::min(int{sizes.a.highest} + sizes.b.highest, digitCount(MaxZahl, base));
}

int LongestQuotientDigits(int level, std::uint8_t base) noexcept {
    const LongSizes sizes = DivisionSizes(level, base);
    // The quotient is longest for the longest dividend and the shortest divisor. In binary at
    // level 1 that is 4 - 2 + 1 = 3 digits, as in 1111 / 10 = 111.
    return std::min(int{sizes.a.highest}, digitCount(MaxZahl, base)) - sizes.b.lowest + 1;
}

int LongestRemainderDigits(int level, std::uint8_t base) noexcept {
    // A remainder is smaller than its divisor and so has no more digits.
    return DivisionSizes(level, base).b.highest;
}

void PoseMultiplication(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept {
    drawBase(task, random, bases);
    const std::uint8_t base = task.toBase();
    const LongSizes sizes = MultiplicationSizes(level, base);
    // B comes first because the limit on A, MaxZahl / B, depends on it. The order of the draws
    // also decides which task a given random sequence yields.
    const int bDigits = drawDigits(random, sizes.b);
    task.second = drawBetween(random, lowestOf(base, bDigits), highestOf(base, bDigits));
    // The product stays a number of the window: A is at most MaxZahl / B, with fewer digits
    // where B is too large for A's longest (hexadecimal at level 5).
    int aDigits = drawDigits(random, sizes.a);
    // A length is kept as soon as its smallest number fits. Were MaxZahl / B 5000, five
    // hexadecimal digits (from 65536) would be given up, four (from 4096) kept, and A drawn from
    // 4096 to 5000. B is at least 2, so the division is defined.
    while (aDigits > sizes.a.lowest && lowestOf(base, aDigits) > MaxZahl / task.second) {
        --aDigits;
    }
    task.zahl =
        drawBetween(random, lowestOf(base, aDigits),
                    std::min<std::int64_t>(highestOf(base, aDigits), MaxZahl / task.second));
}

void PoseDivision(Task &task, SplitMix64 &random, int level, BaseSet bases) noexcept {
    drawBase(task, random, bases);
    const std::uint8_t base = task.toBase();
    const LongSizes sizes = DivisionSizes(level, base);
    // The dividend has more digits than the divisor: the divisor is smaller, and never 0.
    const int aDigits = drawDigits(random, sizes.a);
    // The dividend must be known before the divisor is drawn, whose upper limit is one below it.
    // In base 10 at level 1 this gives 10 to 99 divided by 2 to 9.
    task.zahl = drawBetween(random, lowestOf(base, aDigits), highestOf(base, aDigits));
    const int bDigits = drawDigits(random, sizes.b);
    task.second = drawBetween(random, lowestOf(base, bDigits),
                              std::min<std::int64_t>(highestOf(base, bDigits), task.zahl - 1));
}

void PoseFlags(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    // The operands have 8 bits at every level, and no base is drawn.
    task.width = 8;
    task.op = random.between(0, 1) == 0 ? WrittenOp::Add : WrittenOp::Subtract;
    task.zahl = drawBetween(random, 1, 255);
    // One task in ZeroResultOneIn is built to leave eight zero bits, which independent draws would
    // seldom do: 200 + 56 = 256 or 200 - 200 = 0. As the first operand is 1 to 255, so is the
    // second.
    if (random.between(1, ZeroResultOneIn) == 1) {
        task.second = task.op == WrittenOp::Add ? 256 - task.zahl : task.zahl;
        return;
    }
    task.second = drawBetween(random, 1, 255);
}

void PoseReadings(Task &task, SplitMix64 &random, int level, BaseSet) noexcept {
    // Levels with a smaller width are raised to 8 bits.
    task.width = static_cast<std::uint8_t>(std::max(8, LevelWidth(level)));
    task.op = random.between(0, 1) == 0 ? WrittenOp::Add : WrittenOp::Subtract;
    // The largest pattern of the width, 255 for 8 bits. Operands are drawn as unsigned patterns,
    // so the upper half of them reads as negative in the signed view.
    const std::int64_t highest = (std::int64_t{1} << task.width) - 1;
    task.zahl = drawBetween(random, 1, highest);
    task.second = drawBetween(random, 1, highest);
}

LongMultiplication MultiplicationOfTask(const Task &task) noexcept {
    // The task stores only its operands. Judgement, solution and first step each compute the
    // result anew through these helpers, so they work from the same numbers.
    return MultiplyColumns(task.zahl, task.second, task.toBase());
}

LongDivision DivisionOfTask(const Task &task) noexcept {
    return DivideColumns(task.zahl, task.second, task.toBase());
}

ArithmeticFlags FlagsOfTask(const Task &task) noexcept {
    return FlagsOf(task.zahl, task.second, task.op, static_cast<SignedWidth>(task.width));
}

FlagSet SetFlags(const ArithmeticFlags &flags) noexcept {
    // A bit's number is also the flag's index in FlagLetters, for reading an answer as well as for
    // writing the solution. Changing one order without the other would mix up the flags.
    return static_cast<FlagSet>((flags.c ? FlagBit(0) : 0) | (flags.v ? FlagBit(1) : 0) |
                                (flags.n ? FlagBit(2) : 0) | (flags.z ? FlagBit(3) : 0));
}

AnswerJudgement JudgeProductAnswer(std::string_view utf8, const Task &task) noexcept {
    // The exact product is capped before it is narrowed to 32 bits. ProductSolution applies the
    // same cap, so the answer expected here is the one shown there.
    const LongMultiplication m = MultiplicationOfTask(task);
    return JudgeDigitsFromRight(
        utf8, static_cast<std::int32_t>(std::min<std::int64_t>(m.exact, MaxZahl)), task.toBase());
}

AnswerJudgement JudgeQuotientAnswer(std::string_view utf8, const Task &task) noexcept {
    // The answer is split at its first R, both parts are read, and then the specific mistakes are
    // tested before the general ones. A swapped answer or an oversized remainder also has a wrong
    // quotient and would otherwise be reported as mere wrong digits.
    const std::uint8_t base = task.toBase();
    const LongDivision d = DivisionOfTask(task);
    const Span whole = trimmed(utf8, 0, utf8.size());
    // R is no digit of any base up to 16.
    std::size_t mark = whole.begin;
    // Without an R, `mark` stops at the end and the whole text is the quotient. In "12 R 3" it
    // stops at 3, which leaves bytes 0 to 2 for the quotient and 5 to 6 for the remainder.
    while (mark < whole.end && utf8[mark] != 'R' && utf8[mark] != 'r') {
        ++mark;
    }
    const bool marked = mark < whole.end;
    const Span quotientPart = trimmed(utf8, whole.begin, mark);
    const ParseResult quotient = ParseNumber(textOf(utf8, quotientPart), base);
    if (!quotient.ok()) {
        return unreadable(quotient, quotientPart.begin);
    }
    // The text was readable as a number, but in another base than the task's; that gets its own
    // verdict, not that of a wrong value.
    if (quotient.base != base) {
        AnswerJudgement judgement = unreadable(quotient, quotientPart.begin);
        judgement.verdict = AnswerVerdict::OtherSystem;
        return judgement;
    }
    const Span remainderPart = marked ? trimmed(utf8, mark + 1, whole.end) : Span{};
    // An untyped remainder counts as 0. Whether one was typed is kept apart in `remainderTyped`,
    // since the value alone cannot tell.
    ParseResult remainder;
    remainder.value = 0;
    if (!remainderPart.empty()) {
        remainder = ParseNumber(textOf(utf8, remainderPart), base);
        if (!remainder.ok()) {
            return unreadable(remainder, remainderPart.begin);
        }
        if (remainder.base != base) {
            AnswerJudgement judgement = unreadable(remainder, remainderPart.begin);
            judgement.verdict = AnswerVerdict::OtherSystem;
            return judgement;
        }
    }
    const bool remainderTyped = !remainderPart.empty();
    // 64 bits, so that the quotient typed times the divisor does not overflow in the check below.
    const std::int64_t q = quotient.value;
    const std::int64_t r = remainder.value;
    // With remainder 0 the quotient alone is enough. For 84 / 7 both "12" and "12 R 0" are right,
    // but "12 R" announces a remainder without giving it and ends as RemainderMissing.
    if (q == d.quotient && r == d.remainder && (remainderTyped || !marked)) {
        AnswerJudgement right;
        right.verdict = AnswerVerdict::Right;
        right.parse = quotient;
        return right;
    }
    // 17 / 5 is 3 R 2; this catches "2 R 3".
    if (remainderTyped && q == d.remainder && r == d.quotient && d.quotient != d.remainder) {
        return wrong(AnswerVerdict::WrongDigit, AluDetail::PartsSwapped, quotientPart.begin);
    }
    // The sum works out but the division stopped too early: for 17 / 5, "2 R 7" gives 2 * 5 + 7 =
    // 17 although 7 still holds a 5.
    if (remainderTyped && q * d.b + r == d.a && r >= d.b) {
        return wrong(AnswerVerdict::WrongDigit, AluDetail::RemainderTooLarge, remainderPart.begin);
    }
    if (q != d.quotient) {
        // The digits are compared within the quotient's part only, so the offsets are moved
        // afterwards. A wrong quotient is reported before any fault of the remainder.
        AnswerJudgement judgement = shifted(
            JudgeNumberDigits(textOf(utf8, quotientPart), d.quotient, base), quotientPart.begin);
        judgement.detail = static_cast<std::uint8_t>(AluDetail::QuotientDigits);
        return judgement;
    }
    if (!remainderTyped) {
        AnswerJudgement judgement =
            wrong(AnswerVerdict::MissingDigits, AluDetail::RemainderMissing, whole.end);
        // The place just after the quotient's digits, counted from 1: for a quotient of 12 it is
        // 3.
        judgement.digit = static_cast<std::uint8_t>(digitCount(d.quotient, base) + 1);
        return judgement;
    }
    return wrong(AnswerVerdict::WrongDigit, AluDetail::RemainderWrong, remainderPart.begin);
}

AnswerJudgement JudgeFlagsAnswer(std::string_view utf8, const Task &task) noexcept {
    const FlagSet expected = SetFlags(FlagsOfTask(task));
    const Span whole = trimmed(utf8, 0, utf8.size());
    if (whole.empty()) {
        // Parsing the empty text supplies the parser's own result for an empty entry.
        return unreadable(ParseNumber(textOf(utf8, whole)), whole.begin);
    }
    const std::string_view text = textOf(utf8, whole);
    FlagSet typed = 0;
    // An entry is written only when its flag is set. It is read further down only for extra flags,
    // which are all among those typed.
    std::array<std::size_t, 4> at{}; // where each flag typed stands
    // These marks mean "no flag" only when they are the whole answer. The loop is then skipped and
    // `typed` stays 0; inside a longer answer a "0" or "-" is rejected as no flag.
    const bool none = text == "-" || text == "0" || text == "\xE2\x88\x92" ||
                      text == "\xE2\x80\x93" || text == "\xE2\x80\x94" || text == "\xE2\x88\x85";
    const auto notAFlag = [](std::size_t position) {
        AnswerJudgement judgement;
        judgement.verdict = AnswerVerdict::Unreadable;
        judgement.detail = static_cast<std::uint8_t>(AluDetail::NotAFlag);
        judgement.position = position;
        judgement.parse.error = ParseError::BadCharacter;
        judgement.parse.position = position;
        return judgement;
    };
    for (std::size_t i = whole.begin; !none && i < whole.end;) {
        const char c = utf8[i];
        if (isBlank(c) || c == ',' || c == ';' || c == '+' || c == '/' || c == '&') {
            ++i;
            continue;
        }
        const char capital = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const auto letter = std::find(FlagLetters.begin(), FlagLetters.end(), capital);
        if (letter == FlagLetters.end()) {
            return notAFlag(i);
        }
        const auto index = static_cast<std::size_t>(letter - FlagLetters.begin());
        // "C=1", "V = 0": the flag's state written out.
        std::size_t after = i + 1;
        // `k` looks ahead for an equals sign while `after` stays behind the letter. In "C V" the
        // look ahead finds none, and the loop goes on right after the C.
        std::size_t k = after;
        while (k < whole.end && isBlank(utf8[k])) {
            ++k;
        }
        bool set = true;
        if (k < whole.end && utf8[k] == '=') {
            ++k;
            while (k < whole.end && isBlank(utf8[k])) {
                ++k;
            }
            if (k == whole.end || (utf8[k] != '0' && utf8[k] != '1')) {
                // "C=2" is marked at the 2. For "C=" there is no character left to mark, so the
                // last one is taken, here the equals sign.
                return notAFlag(std::min(k, whole.end - 1));
            }
            set = utf8[k] == '1';
            // Just one digit belongs to the state: in "C=10" the loop goes on at the second digit
            // and rejects it.
            after = k + 1;
        }
        if (set) {
            typed = static_cast<FlagSet>(typed | FlagBit(index));
            at[index] = i;
        } else {
            // The last mention of a flag counts, so "C, C=0" leaves C unset.
            typed = static_cast<FlagSet>(typed & ~FlagBit(index));
        }
        i = after;
    }
    // If C and Z are expected and "C N" is typed, Z is missing and N is extra. One of each makes a
    // wrong answer, not one that is merely too short or too long.
    const auto missing = static_cast<FlagSet>(expected & ~typed);
    const auto extra = static_cast<FlagSet>(typed & ~expected);
    AnswerJudgement judgement;
    if (missing == 0 && extra == 0) {
        judgement.verdict = AnswerVerdict::Right;
        return judgement;
    }
    judgement.missing = static_cast<std::uint8_t>(std::popcount(unsigned{missing}));
    judgement.extra = static_cast<std::uint8_t>(std::popcount(unsigned{extra}));
    // A missing flag has no place in the text, so the judgement points to its end.
    if (extra == 0) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.detail = static_cast<std::uint8_t>(AluDetail::FlagsMissing);
        judgement.position = whole.end;
        return judgement;
    }
    // The extra flag typed first.
    std::size_t first = 4;
    for (std::size_t f = 0; f < 4; ++f) {
        if ((extra & FlagBit(f)) && (first == 4 || at[f] < at[first])) {
            first = f;
        }
    }
    judgement.digit = static_cast<std::uint8_t>(first + 1);
    judgement.position = at[first];
    judgement.verdict = missing == 0 ? AnswerVerdict::ExtraDigits : AnswerVerdict::WrongDigit;
    judgement.detail =
        static_cast<std::uint8_t>(missing == 0 ? AluDetail::FlagsExtra : AluDetail::FlagsWrong);
    return judgement;
}

AnswerJudgement JudgeReadingsAnswer(std::string_view utf8, const Task &task) noexcept {
    const ArithmeticFlags f = FlagsOfTask(task);
    const std::int32_t asUnsigned = f.asUnsigned.result;
    const std::int32_t asSigned = f.asSigned.result;
    const Span whole = trimmed(utf8, 0, utf8.size());
    // The marks allowed between the two numbers. A plus or minus is not among them, as it can
    // belong to a number.
    const auto isSeparator = [](char c) {
        return isBlank(c) || c == ',' || c == ';' || c == '/' || c == '|';
    };
    // The two numbers stand apart at the first place where both parts are numbers: a run of
    // blanks and marks between them, or just before the second's minus.
    Span first;
    Span second;
    bool split = false;
    // Remembers the first place where the left part is a number but the right is not. If no split
    // is found, the fault can then be shown in the second number.
    std::optional<ParseResult> secondFault;
    std::size_t secondAt = 0;
    // Starting one byte in keeps the left part from being empty and a leading minus from being
    // taken for the gap.
    for (std::size_t i = whole.begin + 1; !split && i < whole.end; ++i) {
        std::size_t runEnd = i;
        // Only the start of a run is tried, and the whole run is skipped. "200, -56" splits at
        // byte 3 and goes on at byte 5. In "200-56" the gap has no width, so the minus stays with
        // the second number.
        if (isSeparator(utf8[i]) && !isSeparator(utf8[i - 1])) {
            while (runEnd < whole.end && isSeparator(utf8[runEnd])) {
                ++runEnd;
            }
        } else if (minusAt(utf8, i) == 0 || isSeparator(utf8[i - 1])) {
            // A minus that follows a separator needs no try of its own: the run before it has
            // already been tried as the gap.
            continue;
        }
        const Span left = trimmed(utf8, whole.begin, i);
        const Span right = trimmed(utf8, runEnd, whole.end);
        if (right.empty()) {
            continue;
        }
        const EntryResult l = ParseEntry(textOf(utf8, left), 10);
        const EntryResult r = ParseEntry(textOf(utf8, right), 10);
        if (l.ok() && r.ok()) {
            first = left;
            second = right;
            split = true;
        } else if (l.ok() && !secondFault) {
            secondFault = r.number;
            secondAt = right.begin;
        }
    }
    if (!split) {
        // No two numbers were found, so the text is either a single number or unreadable. A number
        // alone is compared with the unsigned reading, which comes first in an answer.
        const EntryResult one = ParseEntry(textOf(utf8, whole), 10);
        if (!one.ok()) {
            return secondFault ? unreadable(*secondFault, secondAt)
                               : unreadable(one.number, whole.begin);
        }
        if (one.number.base != 10) {
            AnswerJudgement judgement = unreadable(one.number, whole.begin);
            judgement.verdict = AnswerVerdict::OtherSystem;
            return judgement;
        }
        if (one.typed == asUnsigned) {
            AnswerJudgement judgement =
                wrong(AnswerVerdict::MissingDigits, AluDetail::ReadingMissing, whole.end);
            // The second of the two numbers is the one missing.
            judgement.digit = 2;
            return judgement;
        }
        // Tells a result not cut to the width from any other wrong number: for 200 + 100 in 8
        // bits, 300 instead of 44.
        return wrong(AnswerVerdict::WrongDigit,
                     one.typed == f.asUnsigned.exact ? AluDetail::UnsignedExact
                                                     : AluDetail::UnsignedWrong,
                     whole.begin);
    }
    const EntryResult u = ParseEntry(textOf(utf8, first), 10);
    const EntryResult s = ParseEntry(textOf(utf8, second), 10);
    // If both numbers are in another base, the first one is reported.
    if (u.number.base != 10 || s.number.base != 10) {
        AnswerJudgement judgement = unreadable(u.number.base != 10 ? u.number : s.number,
                                               u.number.base != 10 ? first.begin : second.begin);
        judgement.verdict = AnswerVerdict::OtherSystem;
        return judgement;
    }
    // For 200 + 20 in 8 bits the readings are 220 and -36. "220 -36" is right, "-36 220" is
    // swapped and "220 36" has the wrong sign.
    if (u.typed == asUnsigned && s.typed == asSigned) {
        AnswerJudgement judgement;
        judgement.verdict = AnswerVerdict::Right;
        judgement.parse = u.number;
        return judgement;
    }
    if (u.typed == asSigned && s.typed == asUnsigned) {
        return wrong(AnswerVerdict::WrongDigit, AluDetail::ReadingsSwapped, first.begin);
    }
    // The unsigned number is judged first; past this check it is right, and only the signed one
    // can be at fault.
    if (u.typed != asUnsigned) {
        return wrong(AnswerVerdict::WrongDigit,
                     u.typed == f.asUnsigned.exact ? AluDetail::UnsignedExact
                                                   : AluDetail::UnsignedWrong,
                     first.begin);
    }
    // A signed result of 0 cannot match here, since a typed 0 would already have been judged
    // right.
    if (s.typed == -asSigned) {
        return wrong(AnswerVerdict::WrongSign, AluDetail::SignedSign, second.begin);
    }
    // The signed counterpart of the exact case above: 100 + 100 in 8 bits reads as -56, and 200 is
    // the sum not brought into the signed range.
    return wrong(AnswerVerdict::WrongDigit,
                 s.typed == f.asSigned.exact ? AluDetail::SignedExact : AluDetail::SignedWrong,
                 second.begin);
}

ShortText<24> ProductSolution(const Task &task) noexcept {
    return NumberDigits(static_cast<std::int32_t>(
                            std::min<std::int64_t>(MultiplicationOfTask(task).exact, MaxZahl)),
                        task.toBase());
}

ShortText<24> QuotientSolution(const Task &task) noexcept {
    const LongDivision d = DivisionOfTask(task);
    ShortText<24> text;
    std::size_t size = 0;
    // The same form that JudgeQuotientAnswer splits. The remainder is written even when it is 0.
    append(text, size, NumberDigits(d.quotient, task.toBase()));
    append(text, size, std::string_view(" R "));
    append(text, size, NumberDigits(d.remainder, task.toBase()));
    text.setBounds(0, size);
    return text;
}

ShortText<24> FlagsSolution(const Task &task) noexcept {
    const FlagSet set = SetFlags(FlagsOfTask(task));
    ShortText<24> text;
    std::size_t size = 0;
    for (std::size_t f = 0; f < FlagLetters.size(); ++f) {
        if (set & FlagBit(f)) {
            if (size != 0) {
                // Written without a capacity check: four letters and three blanks fit easily into
                // 24 characters.
                text.buffer()[size++] = ' ';
            }
            text.buffer()[size++] = FlagLetters[f];
        }
    }
    if (size == 0) {
        text.buffer()[size++] = NoFlagMark;
    }
    text.setBounds(0, size);
    return text;
}

ShortText<24> ReadingsSolution(const Task &task) noexcept {
    const ArithmeticFlags f = FlagsOfTask(task);
    const auto width = static_cast<SignedWidth>(task.width);
    ShortText<24> text;
    std::size_t size = 0;
    // The unsigned reading comes first, the order JudgeReadingsAnswer expects.
    append(text, size, NumberDigits(f.asUnsigned.result, 10));
    append(text, size, std::string_view(" "));
    append(text, size, SignedDigits(SignedPattern(f.asSigned.result, width), width));
    text.setBounds(0, size);
    return text;
}

FirstStep ProductFirstStep(const Task &task) noexcept {
    const LongMultiplication m = MultiplicationOfTask(task);
    FirstStep step;
    step.base = m.base;
    // With two or more rows the first partial product can be told without giving away the answer.
    // With one row it would be the answer, so the cases below tell less.
    if (m.rows >= 2) {
        // More partial products follow: the first is not the product.
        step.kind = FirstStepKind::PartialProduct;
        step.digit = m.partials[0].digit;
        step.value = static_cast<std::int32_t>(m.partials[0].value);
        return step;
    }
    if (m.count < 2) {
        step.kind = FirstStepKind::OneDigit;
        return step;
    }
    // By one digit the partial product is the product: only its units column.
    step.kind = FirstStepKind::ProductUnits;
    step.digit = static_cast<std::uint8_t>(task.zahl % m.base);
    // The full product of A's last digit and B, carry included: for 47 * 6 it is 7 * 6 = 42.
    step.value = step.digit * task.second;
    return step;
}

FirstStep QuotientFirstStep(const Task &task) noexcept {
    const LongDivision d = DivisionOfTask(task);
    FirstStep step;
    step.base = d.base;
    // The first quotient digit is told only when at least one more step follows it; otherwise it
    // would be the whole quotient.
    if (d.done() && d.first + 1 < d.count) {
        step.kind = FirstStepKind::QuotientDigit;
        const LongDivisionStep &first = d.steps[d.first];
        step.value = first.current;
        step.digit = first.times;
        step.rest = first.remainder;
        return step;
    }
    // The one digit of the quotient: B's multiples up to the first that is too large.
    step.kind = FirstStepKind::DivisorMultiples;
    // For 17 / 5 the quotient is 3, so this is 4, as 4 * 5 = 20 is the first multiple above 17. It
    // does not go beyond the base.
    step.digit = static_cast<std::uint8_t>(std::min<std::int32_t>(d.quotient + 1, d.base));
    return step;
}

FirstStep ResultFirstStep(const Task &task) noexcept {
    // Tells the result's bits and their width, but neither the flags nor the readings that are
    // asked for.
    FirstStep step;
    step.kind = FirstStepKind::ResultBits;
    step.width = task.width;
    step.value = FlagsOfTask(task).result;
    return step;
}

bool IsOperationTask(TaskKind kind) noexcept {
    return IsColumnTask(kind) || kind == TaskKind::FlagsOfOperation ||
           kind == TaskKind::ReadingsOfResult;
}

} // namespace engine
