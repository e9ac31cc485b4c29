// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers to tasks with a point, as a learner types them, against readers of this file's
// own: the first byte picks the kind, the second the seed its task is posed from, the rest is
// the answer. A value is read by plain string searches and summed in 128 bits, a pattern's or a
// period's digits collected one by one; the judge must call an answer right exactly where that
// reading is the task's answer, and its other verdicts must hold of the text: the sign alone
// wrong, the digits right with the point elsewhere, a wrong digit where a digit stands.

#include "engine/point_tasks.h"
#include "engine/task_kinds.h"
#include "fuzz_check.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace engine;
__extension__ using U128 = unsigned __int128;

unsigned digitIn(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return 99;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number with a point or a slash in a base: its value, whether it has a slash, and its
// digits from the first to the last that is not 0. None where it is no such number within the
// reader's limits (the integer part at most MaxZahl, the denominator at most 2^32).
struct ReadValue {
    Rational value;
    bool slash = false;
    std::string significant;
};
std::optional<ReadValue> readValue(std::string_view text, unsigned base) {
    text = trimmed(text);
    bool negative = false;
    if (text.starts_with("\xE2\x88\x92")) {
        negative = true;
        text.remove_prefix(3);
    } else if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find_first_of(",./");
    const std::string_view first = text.substr(0, mark);
    const std::string_view second =
        mark == std::string_view::npos ? std::string_view{} : text.substr(mark + 1);
    if (first.empty() || (mark != std::string_view::npos && second.empty())) {
        return std::nullopt;
    }
    U128 a = 0;
    U128 b = 0;
    U128 scale = 1;
    for (const char c : first) {
        if (digitIn(c) >= base) {
            return std::nullopt;
        }
        a = a > (U128{1} << 100) ? a : a * base + digitIn(c);
    }
    for (const char c : second) {
        if (digitIn(c) >= base) {
            return std::nullopt;
        }
        b = b > (U128{1} << 100) ? b : b * base + digitIn(c);
        scale = scale > (U128{1} << 40) ? scale : scale * base;
    }
    ReadValue read;
    read.slash = mark != std::string_view::npos && text[mark] == '/';
    U128 num = a;
    U128 den = 1;
    if (read.slash) {
        den = b;
    } else if (mark != std::string_view::npos) {
        if (scale > (U128{1} << 32) || a > MaxZahl) {
            return std::nullopt;
        }
        num = a * scale + b;
        den = scale;
    }
    if (den == 0 || den > (U128{1} << 32) || num / den > MaxZahl) {
        return std::nullopt;
    }
    const auto n = static_cast<Int128>(num);
    read.value = MakeRational(negative ? -n : n, static_cast<Int128>(den)).value;
    std::string digits = std::string(first) + std::string(second);
    const std::size_t from = digits.find_first_not_of('0');
    read.significant = from == std::string::npos
                           ? std::string()
                           : digits.substr(from, digits.find_last_not_of('0') - from + 1);
    return read;
}

// Digits of a base with blanks, apostrophes and underscores anywhere between them, the
// system's mark, and at most one point between digits: the digits, and where the point stands
// (the digits before it), or none.
struct ReadDigits {
    std::string digits;
    std::optional<std::size_t> point;
};
std::optional<ReadDigits> readDigits(std::string_view text, unsigned base) {
    text = trimmed(text);
    if ((base == 2 && (text.starts_with("0b") || text.starts_with("0B"))) ||
        (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))) {
        text.remove_prefix(2);
    } else if (base == 16 && text.starts_with('#')) {
        text.remove_prefix(1);
    }
    if (base == 16 && (text.ends_with('h') || text.ends_with('H'))) {
        text.remove_suffix(1);
    }
    ReadDigits read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (digitIn(c) < base) {
            read.digits += "0123456789ABCDEF"[digitIn(c)];
        } else if (c == ' ' || c == '\t' || c == '\'' || c == '_') {
            continue;
        } else if (text.substr(i, 2) == "\xC2\xA0") {
            ++i;
        } else if (text.substr(i, 3) == "\xE2\x80\x89" || text.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
        } else if ((c == ',' || c == '.') && !read.point && !read.digits.empty()) {
            read.point = read.digits.size();
        } else {
            return std::nullopt;
        }
    }
    if (read.digits.empty() || read.point == read.digits.size()) {
        return std::nullopt;
    }
    return read;
}

bool pattern(TaskKind kind) {
    return kind == TaskKind::DecimalToFixed || kind == TaskKind::DecimalToFloat ||
           kind == TaskKind::NormaliseMantissa;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    Task task;
    task.kind = static_cast<TaskKind>(static_cast<unsigned>(TaskKind::DecimalToBinaryFraction) +
                                      data[0] % 8);
    task.from = GivenSystem(task.kind);
    task.to = AskedSystem(task.kind);
    SplitMix64 random(data[1]);
    KindRow(task.kind).pose(task, random, 9, AllBases);
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);
    const AnswerJudgement judged = JudgeAnswer(text, task);
    const std::string solution(Solution(task).view());
    FUZZ_CHECK(!solution.empty());
    FUZZ_CHECK(JudgeAnswer(solution, task).verdict == AnswerVerdict::Right);
    FUZZ_CHECK(judged.position <= text.size());
    FUZZ_CHECK((judged.verdict == AnswerVerdict::Unreadable) ==
               (judged.fraction != FractionError::None));
    const bool right = judged.verdict == AnswerVerdict::Right;
    const unsigned base = task.to == NumberSystem::Decimal ? 10 : task.toBase();
    if (judged.verdict == AnswerVerdict::WrongDigit) {
        FUZZ_CHECK(judged.digit >= 1 && judged.position < text.size());
        FUZZ_CHECK(digitIn(text[judged.position]) < base);
    }

    if (task.kind == TaskKind::FractionPeriod || pattern(task.kind)) {
        const std::optional<ReadDigits> read = readDigits(text, base);
        const bool fixed = task.kind == TaskKind::DecimalToFixed;
        const bool pointInPlace =
            read &&
            (!read->point || (fixed && *read->point == std::size_t(task.width - task.places)));
        FUZZ_CHECK(right == (read && read->digits == solution && pointInPlace &&
                             !(task.kind == TaskKind::FractionPeriod && read->point)));
        if (judged.verdict == AnswerVerdict::WrongPoint) {
            FUZZ_CHECK(read && read->point && read->digits == solution);
        }
        if (judged.verdict == AnswerVerdict::PeriodShifted) {
            FUZZ_CHECK(read && read->digits.size() == solution.size() &&
                       (solution + solution).find(read->digits) != std::string::npos);
        }
        return 0;
    }
    // A value, or binary digits with a point.
    const Rational expected = PointValue(task);
    const bool quotients = task.kind != TaskKind::DecimalToBinaryFraction;
    const std::optional<ReadValue> read = readValue(text, base);
    FUZZ_CHECK(right == (read && read->value == expected && (quotients || !read->slash)));
    if (judged.verdict == AnswerVerdict::WrongSign) {
        FUZZ_CHECK(read && read->value == Negate(expected));
    }
    if (judged.verdict == AnswerVerdict::WrongPoint) {
        std::string digits;
        for (const char c : solution) {
            if (c != '-' && c != '.') {
                digits += c;
            }
        }
        const std::size_t from = digits.find_first_not_of('0');
        FUZZ_CHECK(read && !read->slash && read->value != expected &&
                   read->significant ==
                       digits.substr(from, digits.find_last_not_of('0') - from + 1));
    }
    if (judged.verdict == AnswerVerdict::OtherForm) {
        FUZZ_CHECK(!quotients && read && read->slash);
    }
    return 0;
}
