// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The fraction reader against a reader of its own, written another way: the text cut into a
// sign, runs of digits and one mark by plain string searches, the value summed in 128 bits.
// Both must agree on whether a text is a number and on its value. A number read then goes
// through the methods: its expansion's lines, a cut's exact error, the sum of powers, and the
// nearest fixed-point pattern and float of every format, each within half a step of it.

#include "engine/fixed_point.h"
#include "engine/float_formats.h"
#include "engine/fractions.h"
#include "fuzz_check.h"

#include <optional>
#include <string_view>

namespace {

using namespace engine;
__extension__ using U128 = unsigned __int128;

std::optional<unsigned> digitIn(char c, unsigned base) {
    unsigned d = 99;
    if (c >= '0' && c <= '9') {
        d = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        d = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
        d = static_cast<unsigned>(c - 'A' + 10);
    }
    return d < base ? std::optional<unsigned>(d) : std::nullopt;
}

// A run of digits of the base, summed with saturation; nullopt for an empty run or another
// character. places counts the digits.
struct Run {
    U128 value = 0;
    std::size_t places = 0;
};
std::optional<Run> run(std::string_view s, unsigned base) {
    if (s.empty()) {
        return std::nullopt;
    }
    Run r;
    for (const char c : s) {
        const std::optional<unsigned> d = digitIn(c, base);
        if (!d) {
            return std::nullopt;
        }
        r.value = r.value > (U128{1} << 100) ? r.value : r.value * base + *d;
        ++r.places;
    }
    return r;
}

std::optional<Rational> referenceRead(std::string_view text, unsigned base) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (text.starts_with("\xE2\x88\x92")) {
        negative = true;
        text.remove_prefix(3);
    } else if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find_first_of(",./");
    const std::optional<Run> first = run(text.substr(0, mark), base);
    if (!first) {
        return std::nullopt;
    }
    U128 num = first->value;
    U128 den = 1;
    if (mark != std::string_view::npos) {
        const std::optional<Run> second = run(text.substr(mark + 1), base);
        if (!second) {
            return std::nullopt;
        }
        if (text[mark] == '/') {
            den = second->value;
        } else {
            U128 scale = 1;
            for (std::size_t i = 0; i < second->places && scale <= (U128{1} << 32); ++i) {
                scale *= base;
            }
            if (scale > (U128{1} << 32) || first->value > MaxZahl) {
                return std::nullopt;
            }
            num = first->value * scale + second->value;
            den = scale;
        }
    }
    if (den == 0 || den > (U128{1} << 32) || num / den > MaxZahl) {
        return std::nullopt;
    }
    const auto n = static_cast<Int128>(num);
    return MakeRational(negative ? -n : n, static_cast<Int128>(den)).value;
}

void checkExpansion(const Rational &x, std::uint8_t base) {
    const Expansion e = ExpandFraction(x, base);
    FUZZ_CHECK(e.ok() || e.status == ExpansionStatus::PeriodBeyondLimit);
    for (const FractionLine &l : e.lines) {
        FUZZ_CHECK(l.numerator * e.base == l.digit * e.denominator + l.next);
        FUZZ_CHECK(l.next < e.denominator && l.numerator < e.denominator);
    }
    if (e.ok()) {
        FUZZ_CHECK(e.lines.size() == e.preperiod + e.period);
        FUZZ_CHECK(e.period == 0 || e.numeratorAt(e.preperiod) == e.lines.back().next);
    }
    for (std::uint32_t k : {0u, 1u, 5u, 12u}) {
        const Cut cut = CutExpansion(e, k);
        if (!cut.ok()) {
            continue;
        }
        FUZZ_CHECK(Add(cut.value, cut.error).value == x);
        FUZZ_CHECK(Abs(cut.error) < MakeRational(1, 1).value);
        FUZZ_CHECK((x.num < 0 ? Negate(cut.error) : cut.error) >= Rational{});
    }
}

// x − below ≥ value − x ≥ ... : the float taken is no farther from x than its neighbours.
void checkFloat(const Rational &x, FloatFormatId id) {
    const FloatEncoding e = NearestFloat(x, id);
    if (e.outcome == FloatOutcome::Overflow) {
        return;
    }
    const ScaledRational sx = ScaledOf(x);
    FUZZ_CHECK(Subtract(e.packed.value, sx).value == e.error);
    const ScaledResult distance = Subtract(e.packed.value, sx);
    FUZZ_CHECK(distance.ok()); // a float near x is never far from it in powers of two
    const Rational zero{};
    const bool above = distance.value.fraction >= zero;
    const FloatNeighbour &other = above ? e.packed.below : e.packed.above;
    if (other.exists) {
        const ScaledResult toOther = Subtract(sx, other.value);
        const ScaledRational mine{Abs(distance.value.fraction), distance.value.twoPower};
        const ScaledRational theirs{Abs(toOther.value.fraction), toOther.value.twoPower};
        FUZZ_CHECK(mine <= theirs);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned base = data[0] < 2 ? 2 : data[0] > 16 ? 16 : data[0];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const FractionRead read = ParseFraction(text, data[0]);
    const std::optional<Rational> expected = referenceRead(text, base);
    FUZZ_CHECK(read.ok() == expected.has_value());
    FUZZ_CHECK(read.base == base);
    FUZZ_CHECK(read.position <= text.size());
    if (!read.ok()) {
        FUZZ_CHECK(read.value == Rational{});
        return 0;
    }
    FUZZ_CHECK(read.value == *expected);
    FUZZ_CHECK(SumOfPowers(read).value == read.value);
    checkExpansion(read.value, read.base);
    checkExpansion(read.value, static_cast<std::uint8_t>(2 + data[0] % 15));
    for (const SignedWidth w : SignedWidths) {
        for (const std::uint8_t n : {0, 4, 8}) {
            for (const bool twos : {false, true}) {
                const FixedNearest f = NearestFixed(read.value, {w, n, twos});
                const Rational halfStep{1, std::int64_t{2} << n};
                // Within the range the error is below half a step and always fits; the
                // distance to a limit far away may not (errorStatus says so).
                FUZZ_CHECK(!f.fits() ||
                           (f.errorStatus == RationalStatus::Ok && Abs(f.error) <= halfStep));
            }
        }
    }
    for (const FloatFormat &f : FloatFormats) {
        checkFloat(read.value, f.id);
    }
    return 0;
}
