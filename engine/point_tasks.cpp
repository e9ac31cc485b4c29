// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/point_tasks.h"

#include "engine/signed_numbers.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {
namespace {

// The posing's limits, which the longest answers follow from.
constexpr int MinFractionPlaces = 2;
constexpr int MaxFractionPlaces = 6;
constexpr std::int32_t MaxFractionWhole = 15;
constexpr std::int64_t MaxPeriodDenominator = 30;
constexpr std::uint32_t MaxPeriod = 6;
constexpr std::uint32_t MaxPreperiod = 3;
// Enough draws to find a fraction with a short period: about one in three has one.
constexpr int PeriodDraws = 1000;

// The places a written number keeps at most: more than any value posed has.
constexpr int MaxWrittenPlaces = 20;

bool isFixed(PointFormat f) noexcept {
    return f == PointFormat::FixedUnsigned || f == PointFormat::FixedTwos;
}

Rational ratio(std::int64_t n, std::int64_t d) noexcept { return MakeRational(n, d).value; }

// ---- Digits with a point

// A number written in a base with at most one point: its digits from the left, the byte offset
// of each, how many stand before the point, its sign.
struct Written {
    static constexpr std::size_t Capacity = 96;
    std::array<std::uint8_t, Capacity> digits{};
    std::array<std::size_t, Capacity> offsets{};
    std::size_t count = 0;
    std::size_t whole = 0; // digits before the point
    bool negative = false;
    bool point = false;
    std::size_t end = 0; // after the last digit
};

// x's digits in `base` where they end within MaxWrittenPlaces places: the whole part without
// leading zeros ("0" for none), the places without trailing zeros.
bool writeExpected(Rational x, unsigned base, Written &out) noexcept {
    out = {};
    out.negative = x.num < 0;
    const Rational a = Abs(x);
    std::uint64_t whole = static_cast<std::uint64_t>(Floor(a));
    std::array<std::uint8_t, 64> reversed{};
    std::size_t n = 0;
    do {
        reversed[n++] = static_cast<std::uint8_t>(whole % base);
        whole /= base;
    } while (whole != 0);
    for (std::size_t i = 0; i < n; ++i) {
        out.digits[out.count++] = reversed[n - 1 - i];
    }
    out.whole = n;
    Int128 num = FractionPart(a).num;
    const Int128 den = FractionPart(a).den;
    for (int place = 0; num != 0; ++place) {
        if (place == MaxWrittenPlaces) {
            return false;
        }
        num *= base;
        out.digits[out.count++] = static_cast<std::uint8_t>(num / den);
        num %= den;
    }
    out.point = out.count > out.whole;
    return true;
}

// A text that ParseFraction read in the Point or Whole form, scanned again for its digits'
// places: the leading zeros of its whole part dropped, one "0" kept where it has no other.
void scanTyped(std::string_view utf8, unsigned base, Written &out) noexcept {
    out = {};
    bool leading = true;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '-' || (c == '\xE2' && utf8.substr(i, 3) == "\xE2\x88\x92")) {
            out.negative = true;
            continue;
        }
        if (c == ',' || c == '.') {
            if (out.whole == 0 && out.count == 0) {
                // Only zeros before the point: one of them stands for the whole part.
                out.digits[0] = 0;
                out.offsets[0] = i - 1;
                out.count = 1;
            }
            out.whole = out.count;
            out.point = true;
            leading = false;
            continue;
        }
        const unsigned d = AsciiDigitValue(c);
        if (d >= base || out.count == Written::Capacity) {
            continue;
        }
        if (leading && d == 0) {
            out.end = i + 1;
            continue; // a leading zero of the whole part
        }
        leading = false;
        out.digits[out.count] = static_cast<std::uint8_t>(d);
        out.offsets[out.count++] = i;
        out.end = i + 1;
    }
    if (!out.point) {
        if (out.count == 0) {
            out.digits[0] = 0; // the number 0
            out.offsets[0] = out.end == 0 ? 0 : out.end - 1;
            out.count = 1;
        }
        out.whole = out.count;
    }
}

// The digit at a place (0 the units, −1 the first after the point), or -1 where none is written.
int digitAt(const Written &w, int place) noexcept {
    const long index = static_cast<long>(w.whole) - 1 - place;
    if (index < 0 || index >= static_cast<long>(w.count)) {
        return -1;
    }
    return w.digits[static_cast<std::size_t>(index)];
}

// The digits from the first that is not 0 to the last that is not 0.
bool sameSignificant(const Written &a, const Written &b) noexcept {
    const auto trimmed = [](const Written &w, std::size_t &first, std::size_t &last) {
        first = 0;
        while (first < w.count && w.digits[first] == 0) {
            ++first;
        }
        last = w.count;
        while (last > first && w.digits[last - 1] == 0) {
            --last;
        }
    };
    std::size_t af = 0;
    std::size_t al = 0;
    std::size_t bf = 0;
    std::size_t bl = 0;
    trimmed(a, af, al);
    trimmed(b, bf, bl);
    return al > af && al - af == bl - bf &&
           std::equal(a.digits.begin() + long(af), a.digits.begin() + long(al),
                      b.digits.begin() + long(bf));
}

AnswerJudgement refused(FractionError error, std::size_t position) noexcept {
    AnswerJudgement judgement;
    judgement.verdict = AnswerVerdict::Unreadable;
    judgement.fraction = error;
    judgement.position = position;
    return judgement;
}

AnswerJudgement verdict(AnswerVerdict v) noexcept {
    AnswerJudgement judgement;
    judgement.verdict = v;
    return judgement;
}

// A typed number with a point against the exact value x, in `base`; a fraction with a slash is
// judged by its value where `quotients` allows it.
AnswerJudgement judgeWritten(std::string_view utf8, Rational x, unsigned base,
                             bool quotients) noexcept {
    const FractionRead read = ParseFraction(utf8, static_cast<std::uint8_t>(base));
    if (!read.ok()) {
        return refused(read.error, read.position);
    }
    if (read.form == FractionForm::Quotient) {
        if (!quotients) {
            AnswerJudgement judgement = verdict(AnswerVerdict::OtherForm);
            judgement.position = utf8.find('/');
            return judgement;
        }
        return verdict(read.value == x                         ? AnswerVerdict::Right
                       : x.num != 0 && read.value == Negate(x) ? AnswerVerdict::WrongSign
                                                               : AnswerVerdict::WrongValue);
    }
    if (read.value == x) {
        return verdict(AnswerVerdict::Right);
    }
    if (x.num != 0 && read.value == Negate(x)) {
        return verdict(AnswerVerdict::WrongSign);
    }
    Written expected;
    Written typed;
    writeExpected(x, base, expected);
    scanTyped(utf8, base, typed);
    if (sameSignificant(expected, typed)) {
        AnswerJudgement judgement = verdict(AnswerVerdict::WrongPoint);
        const std::size_t mark = utf8.find_first_of(",.");
        judgement.position = mark != std::string_view::npos ? mark : typed.end;
        return judgement;
    }
    // Place by place from the highest either has, aligned at the point.
    const int high = static_cast<int>(std::max(expected.whole, typed.whole)) - 1;
    const int expectedLow = -static_cast<int>(expected.count - expected.whole);
    const int typedLow = -static_cast<int>(typed.count - typed.whole);
    const auto typedIndex = [&typed](int place) {
        return static_cast<std::size_t>(static_cast<long>(typed.whole) - 1 - place);
    };
    for (int place = high; place >= std::min(expectedLow, typedLow); --place) {
        const int e = std::max(digitAt(expected, place), 0);
        const int t = digitAt(typed, place);
        if (t < 0) {
            if (e == 0) {
                continue;
            }
            if (place < typedLow) {
                // Every digit typed is right; the answer goes on.
                AnswerJudgement judgement = verdict(AnswerVerdict::MissingDigits);
                judgement.digit =
                    static_cast<std::uint8_t>(std::min<std::size_t>(typed.count + 1, 255));
                judgement.position = typed.end;
                return judgement;
            }
            // A digit in front that the typed number lacks: its first digit stands wrong.
            AnswerJudgement judgement = verdict(AnswerVerdict::WrongDigit);
            judgement.digit = 1;
            judgement.position = typed.offsets[0];
            return judgement;
        }
        if (t == e) {
            continue;
        }
        const std::size_t index = typedIndex(place);
        if (place < expectedLow) {
            AnswerJudgement judgement = verdict(AnswerVerdict::ExtraDigits);
            const std::size_t first = typedIndex(expectedLow - 1);
            judgement.digit = static_cast<std::uint8_t>(std::min<std::size_t>(first + 1, 255));
            judgement.extra =
                static_cast<std::uint8_t>(std::min<std::size_t>(typed.count - first, 255));
            judgement.position = typed.offsets[first];
            return judgement;
        }
        AnswerJudgement judgement = verdict(AnswerVerdict::WrongDigit);
        judgement.digit = static_cast<std::uint8_t>(std::min<std::size_t>(index + 1, 255));
        judgement.position = typed.offsets[index];
        return judgement;
    }
    return verdict(AnswerVerdict::WrongValue);
}

// ---- Patterns and digit strings typed with separators

bool isBlank(char c) noexcept { return c == ' ' || c == '\t'; }
bool isSeparator(char c) noexcept { return isBlank(c) || c == '\'' || c == '_'; }

// The digits of `base` in a text, with blanks (the no-break and thin ones too), apostrophes and
// underscores between them and at most one point where `point` allows one; a leading "0b" (base 2)
// or "0x" or '#' (base 16) and, in base 16, a trailing 'h' are the system's marks.
struct TypedDigits {
    Written written;
    std::size_t pointAt = 0; // the point's byte offset
    FractionError error = FractionError::None;
    std::size_t position = 0;
};

TypedDigits readDigits(std::string_view utf8, unsigned base, bool point) noexcept {
    TypedDigits t;
    std::size_t begin = 0;
    std::size_t end = utf8.size();
    while (begin < end && isBlank(utf8[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(utf8[end - 1])) {
        --end;
    }
    if (begin == end) {
        t.error = FractionError::Empty;
        return t;
    }
    const std::string_view text = utf8.substr(begin, end - begin);
    if (base == 2 && (text.starts_with("0b") || text.starts_with("0B"))) {
        begin += 2;
    } else if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) {
        begin += 2;
    } else if (base == 16 && text.starts_with('#')) {
        begin += 1;
    }
    if (base == 16 && end > begin && (utf8[end - 1] == 'h' || utf8[end - 1] == 'H')) {
        --end;
    }
    Written &w = t.written;
    char last = 0; // the last character that was not a separator
    for (std::size_t i = begin; i < end; ++i) {
        const char c = utf8[i];
        const unsigned d = AsciiDigitValue(c);
        if (d < base) {
            if (w.count == Written::Capacity) {
                t.error = FractionError::TooManyPlaces;
                t.position = i;
                return t;
            }
            w.digits[w.count] = static_cast<std::uint8_t>(d);
            w.offsets[w.count++] = i;
            w.end = i + 1;
            last = c;
            continue;
        }
        if (isSeparator(c)) {
            continue;
        }
        // The no-break, thin and narrow no-break spaces, which English texts group bits by.
        if (utf8.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        if (utf8.substr(i, 3) == "\xE2\x80\x89" || utf8.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
            continue;
        }
        if (c == ',' || c == '.') {
            if (!point) {
                t.error = FractionError::BadCharacter;
                t.position = i;
                return t;
            }
            if (w.point) {
                t.error = FractionError::ExtraMark;
                t.position = i;
                return t;
            }
            if (w.count == 0 || last == ',' || last == '.') {
                t.error = FractionError::MissingDigits;
                t.position = i;
                return t;
            }
            w.point = true;
            w.whole = w.count;
            t.pointAt = i;
            last = c;
            continue;
        }
        t.error = d <= 36 ? FractionError::BadDigit : FractionError::BadCharacter;
        t.position = i;
        return t;
    }
    if (w.count == 0 || (w.point && w.whole == w.count)) {
        t.error = FractionError::MissingDigits;
        t.position = w.point ? t.pointAt : begin;
        return t;
    }
    if (!w.point) {
        w.whole = w.count;
    }
    return t;
}

// Every digit of `expected` counts, leading zeros too: a count other than the expected one is
// named before any digit (with a digit too few or too many, every digit after the gap would
// stand one place off); where the expected digits stand whole at the right of a longer answer,
// the digits too many are those before them.
AnswerJudgement judgeEveryDigit(const Written &typed, const std::uint8_t *expected,
                                std::size_t width) noexcept {
    AnswerJudgement judgement;
    const std::size_t count = typed.count;
    if (count < width) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(count + 1);
        judgement.missing = static_cast<std::uint8_t>(width - count);
        judgement.position = typed.end;
        return judgement;
    }
    if (count > width) {
        const bool atRight =
            std::equal(expected, expected + width, typed.digits.begin() + long(count - width));
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(width + 1);
        judgement.extra = static_cast<std::uint8_t>(std::min<std::size_t>(count - width, 255));
        judgement.position = atRight ? typed.offsets[0] : typed.offsets[width];
        return judgement;
    }
    for (std::size_t i = 0; i < width; ++i) {
        if (typed.digits[i] != expected[i]) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(i + 1);
            judgement.position = typed.offsets[i];
            return judgement;
        }
    }
    judgement.verdict = AnswerVerdict::Right;
    return judgement;
}

// ---- The tasks' numbers

std::int32_t patternBits(const Task &task) noexcept { return task.width; }

std::int32_t answerPattern(const Task &task) noexcept {
    if (task.kind == TaskKind::NormaliseMantissa) {
        return ReadFloat(task.zahl, FloatFormatOf(task)).normalisedPattern;
    }
    return task.zahl;
}

// The period of p/q in base b without the expansion's lines: preperiod and period from the
// remainders, each below q.
struct Period {
    std::uint32_t preperiod = 0;
    std::uint32_t length = 0;                                    // 0: the expansion ends
    std::array<std::uint8_t, MaxPeriodDenominator + 1> digits{}; // preperiod, then the period
};
Period periodOf(std::int64_t p, std::int64_t q, unsigned b) noexcept {
    Period period;
    std::array<int, MaxPeriodDenominator + 1> seenAt{};
    seenAt.fill(-1);
    std::int64_t r = p % q;
    for (int i = 0; i <= MaxPeriodDenominator; ++i) {
        if (r == 0) {
            period.preperiod = static_cast<std::uint32_t>(i);
            return period;
        }
        if (seenAt[static_cast<std::size_t>(r)] >= 0) {
            period.preperiod = static_cast<std::uint32_t>(seenAt[static_cast<std::size_t>(r)]);
            period.length = static_cast<std::uint32_t>(i) - period.preperiod;
            return period;
        }
        seenAt[static_cast<std::size_t>(r)] = i;
        period.digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r * b / q);
        r = r * b % q;
    }
    return period; // never: q remainders repeat within q + 1 places
}

Period periodOfTask(const Task &task) noexcept {
    const std::int64_t q = std::clamp<std::int64_t>(task.second, 1, MaxPeriodDenominator);
    return periodOf(std::clamp<std::int64_t>(task.zahl, 0, q), q, task.toBase());
}

ShortText<24> digitText(const std::uint8_t *digits, std::size_t count) noexcept {
    ShortText<24> text;
    count = std::min(count, text.capacity);
    for (std::size_t i = 0; i < count; ++i) {
        text.buffer()[i] = "0123456789ABCDEF"[digits[i] & 15];
    }
    text.setBounds(0, count);
    return text;
}

} // namespace

bool IsPointKind(TaskKind kind) noexcept {
    return kind >= TaskKind::DecimalToBinaryFraction && kind <= TaskKind::NormaliseMantissa;
}

FixedFormat FixedFormatOf(const Task &task) noexcept {
    return {task.width == 16 ? SignedWidth::Bits16 : SignedWidth::Bits8, task.places,
            task.format == PointFormat::FixedTwos};
}

FloatFormatId FloatFormatOf(const Task &task) noexcept {
    switch (task.format) {
    case PointFormat::Half:
        return FloatFormatId::Half;
    case PointFormat::Model143:
        return FloatFormatId::Model143;
    case PointFormat::Exam8x4:
        return FloatFormatId::Exam8x4;
    case PointFormat::Exam10x6:
        return FloatFormatId::Exam10x6;
    default:
        break;
    }
    return FloatFormatId::Model134;
}

Rational PointValue(const Task &task) noexcept {
    switch (task.kind) {
    case TaskKind::DecimalToBinaryFraction:
    case TaskKind::BinaryFractionToDecimal:
        return ratio(task.zahl, std::int64_t{1} << std::min<int>(task.places, 24));
    case TaskKind::FractionPeriod:
        return ratio(task.zahl, std::max(task.second, 1));
    case TaskKind::FixedToDecimal:
    case TaskKind::DecimalToFixed:
        return ReadFixed(task.zahl, FixedFormatOf(task)).value;
    default:
        break;
    }
    return ToRational(ReadFloat(task.zahl, FloatFormatOf(task)).value).value;
}

Expansion PeriodExpansion(const Task &task) {
    return ExpandFraction(PointValue(task), task.toBase());
}

ShortText<24> PointDigits(Rational x, std::uint8_t base) {
    Written w;
    ShortText<24> text;
    if (!writeExpected(x, std::clamp<unsigned>(base, 2, 16), w) ||
        w.count + (w.point ? 1 : 0) + (w.negative ? 1 : 0) > text.capacity) {
        return text;
    }
    std::size_t n = 0;
    if (w.negative) {
        text.buffer()[n++] = '-';
    }
    for (std::size_t i = 0; i < w.count; ++i) {
        if (i == w.whole) {
            text.buffer()[n++] = '.';
        }
        text.buffer()[n++] = "0123456789ABCDEF"[w.digits[i]];
    }
    text.setBounds(0, n);
    return text;
}

// ---- Generators

void PoseBinaryFraction(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    const auto k = static_cast<int>(random.between(MinFractionPlaces, MaxFractionPlaces));
    // An odd numerator: the fraction ends at the k-th place, not before.
    const auto m = static_cast<std::int32_t>(2 * random.between(0, (1u << (k - 1)) - 1) + 1);
    const auto whole = random.between(0, 1) == 0
                           ? 0
                           : static_cast<std::int32_t>(random.between(1, MaxFractionWhole));
    task.zahl = whole << k | m;
    task.places = static_cast<std::uint8_t>(k);
}

void PosePeriod(Task &task, SplitMix64 &random, int, BaseSet bases) noexcept {
    for (int draw = 0; draw < PeriodDraws; ++draw) {
        const auto q = static_cast<std::int64_t>(random.between(3, MaxPeriodDenominator));
        const auto p =
            static_cast<std::int64_t>(random.between(1, static_cast<std::uint64_t>(q - 1)));
        const std::uint64_t system = random.between(0, 3);
        task.to = system < 2    ? NumberSystem::Binary
                  : system == 2 ? NumberSystem::BaseN
                                : NumberSystem::Hexadecimal;
        task.basis = task.to == NumberSystem::BaseN ? DrawBase(random, ValidBases(bases)) : 0;
        if (std::gcd(p, q) != 1) {
            continue;
        }
        const Period period = periodOf(p, q, task.toBase());
        // At least two places before the period closes: the first step leaves work to do.
        if (period.length != 0 && period.length <= MaxPeriod && period.preperiod <= MaxPreperiod &&
            period.preperiod + period.length >= 2) {
            task.zahl = static_cast<std::int32_t>(p);
            task.second = static_cast<std::int32_t>(q);
            return;
        }
    }
    // Never reached in practice; a fraction that always has a period.
    task.to = NumberSystem::Binary;
    task.basis = 0;
    task.zahl = 1;
    task.second = 10;
}

void PoseFixed(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.width = random.between(0, 3) == 0 ? 16 : 8;
    task.format = random.between(0, 1) == 0 ? PointFormat::FixedUnsigned : PointFormat::FixedTwos;
    task.places =
        static_cast<std::uint8_t>(task.width == 8 ? random.between(2, 6) : random.between(4, 8));
    // At 16 bits no more than four places after the point are set: the value stays short.
    const std::int32_t unused = task.width == 16 ? (1 << (task.places - 4)) - 1 : 0;
    // A value with a part after the point, which is what fixed point is for.
    const std::int32_t after = (1 << task.places) - 1;
    std::int32_t pattern = 0;
    while ((pattern & after) == 0) {
        pattern = static_cast<std::int32_t>(random.between(1, (1u << task.width) - 1)) & ~unused;
    }
    task.zahl = pattern;
}

void PoseFloat(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    const std::uint64_t which = random.between(0, 2);
    if (which == 2) {
        task.format = PointFormat::Half;
        task.width = 16;
        const auto sign = static_cast<std::int32_t>(random.between(0, 1));
        const auto field = static_cast<std::int32_t>(15 + random.between(0, 8) - 3);
        const auto top = static_cast<std::int32_t>(random.between(0, 15));
        task.zahl = sign << 15 | field << 10 | top << 6;
        return;
    }
    task.format = which == 0 ? PointFormat::Model134 : PointFormat::Model143;
    task.width = 8;
    // Not ±0, ∞ or NaN; towards the pattern no subnormal number, whose way differs.
    for (;;) {
        const auto pattern = static_cast<std::int32_t>(random.between(1, 255));
        const FloatClass kind = ReadFloat(pattern, FloatFormatOf(task)).kind;
        if (kind == FloatClass::Normal ||
            (kind == FloatClass::Subnormal && task.kind == TaskKind::FloatToDecimal)) {
            task.zahl = pattern;
            return;
        }
    }
}

void PoseNormalise(Task &task, SplitMix64 &random, int, BaseSet) noexcept {
    task.format = random.between(0, 2) == 0 ? PointFormat::Exam10x6 : PointFormat::Exam8x4;
    const FloatFormat &f = FormatOf(FloatFormatOf(task));
    task.width = f.bits;
    const int m = f.mantissaBits;
    const int x = f.exponentBits;
    const std::int32_t eMin = -(1 << (x - 1));
    const std::int32_t eMax = (1 << (x - 1)) - 1;
    for (;;) {
        const auto shift = static_cast<int>(random.between(1, 3));
        // A normalised mantissa whose last `shift` bits are 0, so that shifting it right by them
        // keeps its value: from 01… or from 10….
        const std::int32_t half = 1 << (m - 2);
        const bool negative = random.between(0, 1) == 1;
        auto k = static_cast<std::int32_t>(random.between(
            static_cast<std::uint64_t>(half), static_cast<std::uint64_t>(2 * half - 1)));
        k = negative ? -k - 1 : k;
        k &= ~((1 << shift) - 1);
        const auto e = static_cast<std::int32_t>(
                           random.between(0, static_cast<std::uint64_t>(eMax - shift - eMin))) +
                       eMin;
        const std::int32_t given =
            ((k >> shift) & ((1 << m) - 1)) << x | ((e + shift) & ((1 << x) - 1));
        const FloatReading r = ReadFloat(given, FloatFormatOf(task));
        if (r.kind == FloatClass::NotNormalised && r.normalisable && r.normaliseShift == shift) {
            task.zahl = given;
            return;
        }
    }
}

// ---- Judges

AnswerJudgement JudgeBinaryFraction(std::string_view utf8, const Task &task) noexcept {
    return judgeWritten(utf8, PointValue(task), 2, false);
}

AnswerJudgement JudgeValue(std::string_view utf8, const Task &task) noexcept {
    return judgeWritten(utf8, PointValue(task), 10, true);
}

AnswerJudgement JudgePeriod(std::string_view utf8, const Task &task) noexcept {
    const unsigned base = task.toBase();
    const TypedDigits t = readDigits(utf8, base, true);
    if (t.error != FractionError::None) {
        return refused(t.error, t.position);
    }
    if (t.written.point) {
        // The expansion written out, where its period alone is asked.
        AnswerJudgement judgement = verdict(AnswerVerdict::OtherForm);
        judgement.position = t.pointAt;
        return judgement;
    }
    const Period period = periodOfTask(task);
    const std::uint8_t *expected = period.digits.data() + period.preperiod;
    const std::size_t length = period.length;
    const Written &typed = t.written;
    if (typed.count == length && !std::equal(expected, expected + length, typed.digits.begin())) {
        // The cycle begun at another of its places.
        for (std::size_t start = 1; start < length; ++start) {
            bool same = true;
            for (std::size_t i = 0; i < length && same; ++i) {
                same = typed.digits[i] == expected[(start + i) % length];
            }
            if (same) {
                return verdict(AnswerVerdict::PeriodShifted);
            }
        }
    }
    if (typed.count > length && typed.count % length == 0) {
        // The period written more than once: the digits after its first turn are too many.
        bool repeated = true;
        for (std::size_t i = 0; i < typed.count && repeated; ++i) {
            repeated = typed.digits[i] == expected[i % length];
        }
        if (repeated) {
            AnswerJudgement judgement = verdict(AnswerVerdict::ExtraDigits);
            judgement.digit = static_cast<std::uint8_t>(length + 1);
            judgement.extra =
                static_cast<std::uint8_t>(std::min<std::size_t>(typed.count - length, 255));
            judgement.position = typed.offsets[length];
            return judgement;
        }
    }
    // Otherwise digit by digit from the left, as a pattern: the period's leading zeros count.
    AnswerJudgement judgement;
    const std::size_t common = std::min(typed.count, length);
    for (std::size_t i = 0; i < common; ++i) {
        if (typed.digits[i] != expected[i]) {
            judgement.verdict = AnswerVerdict::WrongDigit;
            judgement.digit = static_cast<std::uint8_t>(i + 1);
            judgement.position = typed.offsets[i];
            return judgement;
        }
    }
    if (typed.count < length) {
        judgement.verdict = AnswerVerdict::MissingDigits;
        judgement.digit = static_cast<std::uint8_t>(typed.count + 1);
        judgement.position = typed.end;
        return judgement;
    }
    if (typed.count > length) {
        judgement.verdict = AnswerVerdict::ExtraDigits;
        judgement.digit = static_cast<std::uint8_t>(length + 1);
        judgement.extra =
            static_cast<std::uint8_t>(std::min<std::size_t>(typed.count - length, 255));
        judgement.position = typed.offsets[length];
        return judgement;
    }
    judgement.verdict = AnswerVerdict::Right;
    return judgement;
}

AnswerJudgement JudgePointPattern(std::string_view utf8, const Task &task) noexcept {
    const TypedDigits t = readDigits(utf8, 2, true);
    if (t.error != FractionError::None) {
        return refused(t.error, t.position);
    }
    const auto width = static_cast<std::size_t>(std::clamp<int>(patternBits(task), 1, 24));
    std::array<std::uint8_t, 24> expected{};
    const std::int32_t pattern = answerPattern(task);
    for (std::size_t i = 0; i < width; ++i) {
        expected[i] = static_cast<std::uint8_t>((pattern >> (width - 1 - i)) & 1);
    }
    AnswerJudgement judgement = judgeEveryDigit(t.written, expected.data(), width);
    if (t.written.point && judgement.verdict == AnswerVerdict::Right) {
        // Fixed point's pattern may carry its point after its m bits; no other pattern has one.
        const bool inPlace = isFixed(task.format) && t.written.whole == width - task.places;
        if (!inPlace) {
            judgement.verdict = AnswerVerdict::WrongPoint;
            judgement.position = t.pointAt;
        }
    }
    return judgement;
}

// ---- Solutions

ShortText<24> BinaryFractionSolution(const Task &task) noexcept {
    return PointDigits(PointValue(task), 2);
}

ShortText<24> ValueSolution(const Task &task) noexcept { return PointDigits(PointValue(task), 10); }

ShortText<24> PeriodSolution(const Task &task) noexcept {
    const Period period = periodOfTask(task);
    return digitText(period.digits.data() + period.preperiod, period.length);
}

ShortText<24> PointPatternSolution(const Task &task) noexcept {
    const auto width = static_cast<std::size_t>(std::clamp<int>(patternBits(task), 1, 24));
    const std::int32_t pattern = answerPattern(task);
    std::array<std::uint8_t, 24> bits{};
    for (std::size_t i = 0; i < width; ++i) {
        bits[i] = static_cast<std::uint8_t>((pattern >> (width - 1 - i)) & 1);
    }
    return digitText(bits.data(), width);
}

// ---- First steps

FirstStep MultiplicationFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::MultiplicationLine;
    step.base = task.toBase();
    // Over the task's own denominator, as the method writes its lines: 2^places for a binary
    // fraction, the period task's second.
    const bool period = task.kind == TaskKind::FractionPeriod;
    const std::int64_t q = period ? std::max(task.second, 1) : std::int64_t{1} << task.places;
    const std::int64_t p = period ? task.zahl : task.zahl & (q - 1);
    step.point.numerator = p;
    step.point.denominator = q;
    step.point.digit = static_cast<std::uint8_t>(p * step.base / q);
    step.point.next = p * step.base % q;
    return step;
}

FirstStep PowerTermFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::PowerTerm;
    step.base = 2;
    step.point.integer = task.zahl >> task.places;
    step.point.digit = static_cast<std::uint8_t>((task.zahl >> (task.places - 1)) & 1);
    step.point.places = 1;
    step.point.numerator = step.point.digit;
    step.point.denominator = 2;
    return step;
}

FirstStep FixedIntegerFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::FixedInteger;
    step.width = task.width;
    step.point.integer = ReadFixed(task.zahl, FixedFormatOf(task)).integer;
    step.point.places = task.places;
    return step;
}

FirstStep ScaledIntegerFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::ScaledInteger;
    step.width = task.width;
    const FixedReading reading = ReadFixed(task.zahl, FixedFormatOf(task));
    step.point.numerator = reading.value.num;
    step.point.denominator = reading.value.den;
    step.point.integer = reading.integer;
    step.point.places = task.places;
    return step;
}

FirstStep FloatFieldsFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::FloatFields;
    const FloatFormat &f = FormatOf(FloatFormatOf(task));
    const FloatReading r = ReadFloat(task.zahl, f.id);
    step.width = f.bits;
    step.point.digit = r.signBit;
    step.point.field = static_cast<std::int32_t>(r.exponentField);
    step.point.bias = f.bias;
    step.point.exponent = r.exponent;
    step.point.places = r.hiddenBit;
    return step;
}

FirstStep NormalisedFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::Normalised;
    const FloatReading r = ReadFloat(task.zahl, FloatFormatOf(task));
    step.width = task.width;
    step.point.exponent = r.exponent;
    // The significand over 2^pointPlaces: 1,… for a normal IEEE value.
    step.point.numerator = r.negative ? -r.significand : r.significand;
    step.point.denominator = std::int64_t{1} << r.pointPlaces;
    return step;
}

FirstStep MantissaShiftFirstStep(const Task &task) noexcept {
    FirstStep step;
    step.kind = FirstStepKind::MantissaShift;
    const FloatReading r = ReadFloat(task.zahl, FloatFormatOf(task));
    step.width = task.width;
    step.point.shift = r.normaliseShift;
    step.point.exponent = r.exponent;
    step.point.digit = r.signBit;
    return step;
}

int LongestPointAnswer(NumberSystem asked) noexcept {
    switch (asked) {
    case NumberSystem::Binary:
        return 16; // a pattern of 16 bits; a binary fraction has at most 4 + 1 + 6 characters
    case NumberSystem::Decimal:
        return 12; // −0.001953125, the least subnormal 1-4-3 value, negative
    case NumberSystem::BaseN:
    case NumberSystem::Hexadecimal:
        break;
    }
    return static_cast<int>(MaxPeriod);
}

} // namespace engine
