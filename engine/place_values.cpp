// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/place_values.h"

#include "engine/base_dispatch.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

std::string_view PlaceValueLines::line(std::size_t i) const noexcept {
    if (i >= count_) {
        return {};
    }
    const std::size_t end = ends_[i];
    const std::size_t begin = i == 0 ? 0 : std::min<std::size_t>(ends_[i - 1] + 1u, end);
    return {chars_.data() + begin, end - begin};
}

void PlaceValueLines::endLine(std::size_t end) noexcept {
    if (count_ == maxLines) {
        return;
    }
    size_ = static_cast<std::uint16_t>(std::clamp<std::size_t>(end, size_, capacity));
    ends_[count_++] = size_;
}

namespace {

// How many digits MaxZahl has in base b: the most places a number can have.
constexpr unsigned placesOf(unsigned b) noexcept {
    unsigned places = 1;
    for (std::uint32_t n = MaxZahl; n >= b; n /= b) {
        ++places;
    }
    return places;
}

// How many digits the window's row puts between two apostrophes in this base; 0 for none.
constexpr unsigned groupSize(unsigned b) noexcept {
    return b == 2 ? 4 : b == 16 ? 2 : b == 10 ? 3 : 0;
}

constexpr std::string_view Superscripts[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view Dot = "·";
constexpr char Separator = '\'';

// A piece of text that is never broken, with its width in characters. What does not fit is
// left out.
template <std::size_t Room> struct Piece {
    std::array<char, Room> bytes{};
    std::uint8_t size = 0;
    std::uint8_t columns = 0;

    constexpr void add(std::string_view s, std::size_t width) noexcept {
        for (const char c : s) {
            if (size < Room) {
                bytes[size++] = c;
            }
        }
        columns = static_cast<std::uint8_t>(columns + width);
    }
    constexpr void add(char c) noexcept { add({&c, 1}, 1); }
    // The decimal numeral of n, with an apostrophe between groups of three when `grouped`.
    constexpr void addNumber(std::uint32_t n, bool grouped) noexcept {
        char reversed[16]{};
        std::size_t count = 0;
        do {
            if (grouped && count % 4 == 3) {
                reversed[count++] = Separator;
            }
            reversed[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        while (count != 0) {
            add(reversed[--count]);
        }
    }
    constexpr void addSuperscript(unsigned e) noexcept {
        if (e >= 10) {
            add(Superscripts[e / 10], 1);
        }
        add(Superscripts[e % 10], 1);
    }
    constexpr std::string_view view() const noexcept { return {bytes.data(), size}; }
};

using Numeral = Piece<16>; // 16'777'215 and the like
using Digits = Piece<32>;  // the digits on the left: 24 binary digits and 5 apostrophes

// One term as it follows another, " + 3·8²"; the first term of a step is written from `Bare`
// on, without the " + ". A term is always copied as `Copied` bytes at once (a fixed size
// copies fastest), of which only its own count.
struct Term {
    static constexpr std::size_t Bare = 3;
    static constexpr std::size_t Copied = 20; // " + 14·11'390'625" (base 15) has 17 bytes
    Piece<Bare + Copied> text;
    std::uint8_t columns = 0; // without the " + "

    constexpr Term() = default;
    template <std::size_t Room> constexpr explicit Term(const Piece<Room> &term) {
        text.add(" + ", 3);
        text.add(term.view(), term.columns);
        columns = term.columns;
    }
};

// The terms of one base, worked out once at compile time: for the digit d at the place of
// exponent e, at index e * base + d, how it reads in each step of the written form.
constexpr std::size_t MaxTerms = 112; // the most places times base of any base: 7 * 15 for 15
struct BaseTerms {
    unsigned base = 0;
    unsigned places = 0;
    std::array<std::uint32_t, 24> place{}; // base^e
    std::array<Term, MaxTerms> power{};    // 3·8²; in binary 2⁷
    std::array<Term, MaxTerms> product{};  // 3·64; none in binary
    std::array<Term, MaxTerms> value{};    // 192
};

constexpr BaseTerms makeBaseTerms(unsigned b) {
    BaseTerms t;
    t.base = b;
    t.places = placesOf(b);
    std::uint32_t p = 1;
    for (unsigned e = 0; e < t.places; ++e, p *= b) {
        t.place[e] = p;
        for (unsigned d = 0; d < b; ++d) {
            Piece<Term::Copied> power, product, value;
            if (b != 2) {
                power.addNumber(d, false);
                power.add(Dot, 1);
                product.addNumber(d, false);
                product.add(Dot, 1);
                product.addNumber(p, true);
            }
            power.addNumber(b, false);
            power.addSuperscript(e);
            value.addNumber(d * p, true);
            t.power[e * b + d] = Term(power);
            t.product[e * b + d] = Term(product);
            t.value[e * b + d] = Term(value);
        }
    }
    return t;
}

// Each base's table is a constant of its own, so that no single evaluation at compile time
// builds them all: together they take more steps than some compilers allow one constant.
template <unsigned B> constexpr BaseTerms TermsOfBase = makeBaseTerms(B);

template <std::size_t... I> constexpr auto termsOfBases(std::index_sequence<I...>) noexcept {
    return std::array<const BaseTerms *, sizeof...(I)>{&TermsOfBase<MinBase + I>...};
}
constexpr auto AllBaseTerms = termsOfBases(std::make_index_sequence<MaxBase - MinBase + 1>{});

// The longest the written form of any number can be in base b, in bytes: every place with its
// term in each step, each after the longest separator (a line break, two blanks and "+ "), and
// the digits and the total with theirs.
constexpr std::size_t longestWritten(const BaseTerms &t) noexcept {
    std::size_t longest = 0;
    for (unsigned e = 0; e < t.places; ++e) {
        std::size_t power = 0, product = 0, value = 0;
        for (unsigned d = 0; d < t.base; ++d) {
            power = std::max<std::size_t>(power, t.power[e * t.base + d].text.size);
            product = std::max<std::size_t>(product, t.product[e * t.base + d].text.size);
            value = std::max<std::size_t>(value, t.value[e * t.base + d].text.size);
        }
        longest += power + product + value + 3 * 2; // each " + " and a line break before it
    }
    return longest + 2 * t.places + 3 + 10 + 3;
}
static_assert([] {
    for (const BaseTerms *terms : AllBaseTerms) {
        const BaseTerms &t = *terms;
        if (t.places * t.base > MaxTerms || longestWritten(t) > PlaceValueLines::capacity) {
            return false;
        }
        for (const auto *terms : {&t.power, &t.product, &t.value}) {
            for (const Term &term : *terms) {
                if (term.text.size > Term::Copied) {
                    return false;
                }
            }
        }
    }
    return true;
}());

// The digits of n in base b (MinBase .. MaxBase) from the ones place up; returns how many. A
// constant base turns the divisions into multiplications.
unsigned digitsOf(std::uint32_t n, unsigned b, std::array<std::uint8_t, 24> &digit) noexcept {
    return WithBase(b, [&]<unsigned B>(std::integral_constant<unsigned, B>) {
        unsigned count = 0;
        do {
            digit[count++] = static_cast<std::uint8_t>(n % B);
            n /= B;
        } while (n != 0);
        return count;
    });
}

// The terms of one step, from the highest place down, in groups that follow the digit groups
// of the left side. Only the first `count` entries are ever read.
struct Step {
    std::array<const Term *, 24> term;
    // At the first term of a group, the width of the whole group joined by " + "; 0 elsewhere.
    std::array<std::uint8_t, 24> groupColumns;
    unsigned count = 0;
    unsigned groupStart = 0;
    std::size_t columns = 0; // all terms joined by " + "

    void add(const Term &t, bool startsGroup) noexcept {
        term[count] = &t;
        groupColumns[count] = startsGroup ? t.columns : 0;
        if (!startsGroup) {
            groupColumns[groupStart] =
                static_cast<std::uint8_t>(groupColumns[groupStart] + 3 + t.columns);
        } else {
            groupStart = count;
        }
        columns += (count == 0 ? 0 : 3) + t.columns;
        ++count;
    }
};

// Writes lines into a PlaceValueLines and keeps count of the characters on the last one.
class LineWriter {
public:
    explicit LineWriter(PlaceValueLines &lines) noexcept
        : lines_(lines), p_(lines.buffer()), end_(p_ + PlaceValueLines::capacity) {}
    LineWriter(const LineWriter &) = delete;
    LineWriter &operator=(const LineWriter &) = delete;

    // Ends the last line.
    void finish() noexcept { lines_.endLine(static_cast<std::size_t>(p_ - lines_.buffer())); }

    std::size_t columns() const noexcept { return columns_; }

    template <std::size_t Room> void write(const Piece<Room> &piece) noexcept {
        copy(piece.view());
        columns_ += piece.columns;
    }
    void write(std::string_view ascii) noexcept {
        copy(ascii);
        columns_ += ascii.size();
    }
    void newLine() noexcept {
        lines_.endLine(static_cast<std::size_t>(p_ - lines_.buffer()));
        copy("\n");
        columns_ = 0;
    }
    // The start of a step: "= " at the left edge.
    void newStep() noexcept {
        newLine();
        write("= ");
    }

    // Writes the terms joined by " + ", breaking before a "+" where the line would grow past
    // PlaceValueColumns; the continuation is indented by two blanks. A whole group of terms
    // goes on the next line rather than being split, unless it does not fit on a line of its
    // own either. Returns whether it broke a line.
    bool writeTerms(const Step &step) noexcept {
        bool broken = false;
        for (unsigned i = 0; i < step.count; ++i) {
            const Term &term = *step.term[i];
            std::size_t from = 0; // with the " + "
            if (i == 0) {
                from = Term::Bare;
            } else {
                const std::size_t ahead =
                    step.groupColumns[i] != 0 ? step.groupColumns[i] : term.columns;
                if (columns_ + 3 + ahead > PlaceValueColumns) {
                    newLine();
                    write(" ");
                    broken = true;
                }
            }
            if (end_ - p_ >= static_cast<std::ptrdiff_t>(Term::Copied)) {
                std::memcpy(p_, term.text.bytes.data() + from, Term::Copied);
                p_ += term.text.size - from;
            } else {
                copy(term.text.view().substr(from));
            }
            columns_ += term.columns + (from == 0 ? 3 : 0);
        }
        return broken;
    }

private:
    void copy(std::string_view s) noexcept {
        const std::size_t n = std::min(s.size(), static_cast<std::size_t>(end_ - p_));
        std::memcpy(p_, s.data(), n);
        p_ += n;
    }

    PlaceValueLines &lines_;
    char *p_;
    char *const end_;
    std::size_t columns_ = 0;
};

// What an expansion of a number above zero says, in either form: its digits, which of them
// are terms (in binary the set bits alone), and which steps follow the powers.
struct Plan {
    std::uint32_t n;
    unsigned base;
    std::array<std::uint8_t, 24> digit; // from the ones place up
    unsigned count;
    unsigned terms;
    bool products; // "= 3·64 + ...": not in binary, whose digits are all 1
    bool total;    // "= 213": not after a single term, whose value is the number already

    Plan(std::uint32_t number, unsigned b) noexcept
        : n(number), base(b), count(digitsOf(number, b, digit)), terms(0) {
        for (unsigned i = 0; i < count; ++i) {
            terms += isTerm(i) ? 1 : 0;
        }
        products = b != 2;
        total = terms != 1;
    }
    bool isTerm(unsigned i) const noexcept { return base != 2 || digit[i] != 0; }
};

void writeExpansion(LineWriter &out, const Plan &plan) noexcept {
    const unsigned b = plan.base;
    const BaseTerms &table = *AllBaseTerms[b - MinBase];
    const unsigned groups = groupSize(b);

    Digits left; // the digits as the row shows them
    Step powers, products, values;
    unsigned lastGroup = ~0u;
    for (unsigned i = plan.count; i-- != 0;) {
        const unsigned d = plan.digit[i];
        if (groups != 0 && i + 1 != plan.count && (i + 1) % groups == 0) {
            left.add(Separator);
        }
        left.add(DigitChars[d]);
        if (!plan.isTerm(i)) {
            continue;
        }
        const unsigned group = groups == 0 ? i : i / groups;
        const bool startsGroup = group != lastGroup;
        lastGroup = group;
        powers.add(table.power[i * b + d], startsGroup);
        if (plan.products) {
            products.add(table.product[i * b + d], startsGroup);
        }
        values.add(table.value[i * b + d], startsGroup);
    }

    out.write(left);
    if (left.columns + 3 + powers.columns > PlaceValueColumns) {
        out.newStep();
    } else {
        out.write(" = ");
    }
    out.writeTerms(powers);
    if (plan.products) {
        out.newStep();
        out.writeTerms(products);
    }
    out.newStep();
    const bool broken = out.writeTerms(values);
    if (plan.total) {
        Numeral total;
        total.addNumber(plan.n, true);
        if (broken || out.columns() + 3 + total.columns > PlaceValueColumns) {
            out.newStep();
        } else {
            out.write(" = ");
        }
        out.write(total);
    }
}

} // namespace

PlaceValueLines PlaceValues(std::int32_t z, std::uint8_t base) noexcept {
    PlaceValueLines lines;
    LineWriter out(lines);
    const std::uint32_t n = clampZahl(z);
    if (n == 0) {
        out.write("0 = 0");
    } else {
        writeExpansion(out, Plan(n, clampBase(base)));
    }
    out.finish();
    return lines;
}

namespace {

// A word cut to at most MaxWordBytes bytes, before a UTF-8 character that would not fit whole.
constexpr std::string_view boundedWord(std::string_view w) noexcept {
    if (w.size() <= MaxWordBytes) {
        return w;
    }
    std::size_t size = MaxWordBytes;
    while (size != 0 && (static_cast<unsigned char>(w[size]) & 0xC0u) == 0x80u) {
        --size; // w[size] continues the character before it
    }
    return w.substr(0, size);
}

// Writes a text of fixed capacity, leaving out what does not fit.
class SpokenWriter {
public:
    SpokenWriter(SpokenPlaceValuesT &text, const PlaceValueWords &words) noexcept
        : text_(text), words_{boundedWord(words.times), boundedWord(words.power),
                              boundedWord(words.plus), boundedWord(words.equals)} {}
    SpokenWriter(const SpokenWriter &) = delete;
    SpokenWriter &operator=(const SpokenWriter &) = delete;

    // Says where the text ends.
    void finish() noexcept { text_.setBounds(0, size_); }

    void write(std::string_view s) noexcept {
        const std::size_t n = std::min(s.size(), SpokenPlaceValuesT::capacity - size_);
        if (n == 0) {
            return; // an empty word may have no storage at all: memcpy must not see it
        }
        std::memcpy(text_.buffer() + size_, s.data(), n);
        size_ += n;
    }
    void write(std::uint32_t number) noexcept {
        Numeral numeral;
        numeral.addNumber(number, false);
        write(numeral.view());
    }
    // The words with a blank on either side: " <times> ".
    void times() noexcept { word(words_.times); }
    void power() noexcept { word(words_.power); }
    // ", <equals> ", and the terms that follow are joined by " <plus> ".
    void newStep() noexcept {
        write(", ");
        write(words_.equals);
        write(" ");
        termsInStep_ = 0;
    }
    void nextTerm() noexcept {
        if (termsInStep_++ != 0) {
            word(words_.plus);
        }
    }

private:
    void word(std::string_view w) noexcept {
        write(" ");
        write(w);
        write(" ");
    }

    SpokenPlaceValuesT &text_;
    const PlaceValueWords words_;
    std::size_t size_ = 0;
    unsigned termsInStep_ = 0;
};

// The longest the spoken form can be in base b with words of MaxWordBytes: the digits, each
// place in every step with the longest numerals and the words after them, and the total.
constexpr std::size_t longestSpoken(unsigned b) noexcept {
    constexpr std::size_t word = MaxWordBytes + 2;         // " <times> ", " <plus> "
    constexpr std::size_t step = MaxWordBytes + 3;         // ", <equals> "
    const std::size_t digit = 2, exponent = 2, number = 8; // numerals: 15, 23, 16777215
    const std::size_t powerTerm = (b == 2 ? 0 : digit + word) + digit + word + exponent;
    const std::size_t productTerm = b == 2 ? 0 : digit + word + number + word;
    const std::size_t perPlace = (powerTerm + word) + productTerm + (number + word);
    return placesOf(b) * (digit + perPlace) + 3 * step + number;
}
static_assert([] {
    for (unsigned b = MinBase; b <= MaxBase; ++b) {
        if (longestSpoken(b) > SpokenPlaceValuesT::capacity) {
            return false;
        }
    }
    return true;
}());

void speakExpansion(SpokenWriter &out, const Plan &plan) noexcept {
    const unsigned b = plan.base;
    const BaseTerms &table = *AllBaseTerms[b - MinBase];

    // The digits one by one, so that 325 of base 8 is not read as three hundred and twenty-five.
    for (unsigned i = plan.count; i-- != 0;) {
        out.write({&DigitChars[plan.digit[i]], 1});
        if (i != 0) {
            out.write(" ");
        }
    }
    out.newStep();
    for (unsigned i = plan.count; i-- != 0;) {
        if (plan.isTerm(i)) {
            out.nextTerm();
            if (b != 2) {
                out.write(plan.digit[i]);
                out.times();
            }
            out.write(b);
            out.power();
            out.write(i);
        }
    }
    if (plan.products) {
        out.newStep();
        for (unsigned i = plan.count; i-- != 0;) {
            out.nextTerm();
            out.write(plan.digit[i]);
            out.times();
            out.write(table.place[i]);
        }
    }
    out.newStep();
    for (unsigned i = plan.count; i-- != 0;) {
        if (plan.isTerm(i)) {
            out.nextTerm();
            out.write(plan.digit[i] * table.place[i]);
        }
    }
    if (plan.total) {
        out.newStep();
        out.write(plan.n);
    }
}

} // namespace

SpokenPlaceValuesT SpokenPlaceValues(std::int32_t z, std::uint8_t base,
                                     const PlaceValueWords &words) noexcept {
    SpokenPlaceValuesT text;
    SpokenWriter out(text, words);
    const std::uint32_t n = clampZahl(z);
    if (n == 0) {
        out.write("0");
        out.newStep();
        out.write("0");
    } else {
        speakExpansion(out, Plan(n, clampBase(base)));
    }
    out.finish();
    return text;
}

} // namespace engine
