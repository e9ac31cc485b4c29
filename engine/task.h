// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words every kind of task is made of: the rows' systems, the kinds, a task, the levels and
// bases it is posed at, the generator its numbers are drawn from, the verdict on an answer, the
// way it is worked and its first step of help. The table of kinds (task_kinds.h) says which of
// them each kind uses; the conversions (practice.h) and written arithmetic (column_tasks.h) pose,
// judge and help their own kinds.

#include "engine/parse_number.h"
#include "engine/worked_methods.h"
#include "engine/zahl.h"

#include <cstddef>
#include <cstdint>

namespace engine {

enum class FractionError : std::uint8_t; // fractions.h, which moc does not read
enum class WrittenOp : std::uint8_t;     // written_columns.h

// The four rows' systems.
enum class NumberSystem : std::uint8_t { BaseN, Hexadecimal, Binary, Decimal };
// A system's base: 16, 2 or 10, and `basis` for the base-N row.
std::uint8_t BaseOf(NumberSystem system, std::uint8_t basis) noexcept;

// Systems, one bit each.
using SystemSet = std::uint8_t;
constexpr SystemSet SystemBit(NumberSystem system) noexcept {
    return static_cast<SystemSet>(1u << static_cast<unsigned>(system));
}

// The row of each kind is in the table of kinds (task_kinds.cpp), in this order.
enum class TaskKind : std::uint8_t {
    DecimalToBaseN,
    DecimalToHexadecimal,
    DecimalToBinary,
    BaseNToDecimal,
    HexadecimalToDecimal,
    BinaryToDecimal,
    BinaryToHexadecimal,
    HexadecimalToBinary,
    BaseNToBinary, // N = 4 or 8
    BinaryToBaseN, // N = 4 or 8
    // Two's complement, at the signed levels only (see below): a signed decimal number to its
    // pattern of `width` bits, and such a pattern back to its signed decimal number.
    SignedToBinary,
    BinaryToSigned,
    // Written addition and subtraction of zahl and second in one system (column_tasks.h); posed
    // by ColumnTaskGenerator, not by TaskGenerator.
    ColumnAddition,
    ColumnSubtraction,
    // Sign and magnitude, and one's complement, as the two's complement kinds: at the signed
    // levels, zahl the pattern of `width` bits. −0 is not posed: its decimal answer would be 0.
    SignedToSignMagnitude,
    SignMagnitudeToSigned,
    SignedToOnesComplement,
    OnesComplementToSigned,
    // Characters and codes, at the level of their own (code_tasks.h): a printable ASCII character
    // to its code in decimal or hexadecimal and back, a code point to its UTF-8 bytes and back,
    // the parity bit of a word, the flipped bit of a Hamming word, binary to Gray and back.
    CharacterToCode,
    CodeToCharacter,
    CodePointToUtf8,
    Utf8ToCodePoint,
    ParityBitOfWord,
    FlippedHammingBit,
    BinaryToGray,
    GrayToBinary,
    // Numbers with a point (point_tasks.h), at the level of their own: a decimal fraction into
    // binary and back, the period of a fraction in a base, fixed point and floating point
    // patterns to their values and back, and an exam format's mantissa normalised.
    DecimalToBinaryFraction,
    BinaryFractionToDecimal,
    FractionPeriod,
    FixedToDecimal,
    DecimalToFixed,
    FloatToDecimal,
    DecimalToFloat,
    NormaliseMantissa,
    // Long multiplication and division in columns (alu_tasks.h), posed as written addition is;
    // the division's answer is its quotient and remainder.
    ColumnMultiplication,
    ColumnDivision,
    // What the arithmetic unit makes of an addition or subtraction (`op`) of two patterns of
    // `width` bits, zahl and second (alu_tasks.h): which of the flags C, V, N and Z it sets (at
    // 8 bits), and its result read unsigned and signed (at 8 and 16 bits).
    FlagsOfOperation,
    ReadingsOfResult,
};
// The conversions of levels 1 .. 5, which come first in TaskKind.
inline constexpr std::size_t TaskKindCount = 10;
// Every kind, those of the levels of their own included.
inline constexpr std::size_t AllTaskKindCount =
    static_cast<std::size_t>(TaskKind::ReadingsOfResult) + 1;

// Which generator poses a kind, and which tasks a practice sitting poses: conversions (and two's
// complement at its levels), or written arithmetic at the levels 1 .. 5.
enum class SittingTasks : std::uint8_t { Conversions, Columns };

// How a task with a point reads its pattern zahl of `width` bits (point_tasks.h): as fixed
// point Qm.n with n = `places`, unsigned or in two's complement, or in a floating point format.
enum class PointFormat : std::uint8_t {
    None,
    FixedUnsigned,
    FixedTwos,
    Half,
    Model134,
    Model143,
    Exam8x4,
    Exam10x6,
};

struct Task {
    TaskKind kind = TaskKind::DecimalToBinary;
    std::int32_t zahl = 0;
    std::uint8_t basis = 0; // the base of the base-N row where it takes part, else 0
    NumberSystem from = NumberSystem::Decimal;
    NumberSystem to = NumberSystem::Binary;
    std::uint8_t width = 0;  // two's complement: 8 or 16 bits, and zahl is the pattern; else 0
    std::int32_t second = 0; // a column task's second number; a period task's denominator
    // Numbers with a point: the places after the binary point (a binary fraction's, fixed
    // point's n), and how the pattern is read. A binary fraction is zahl / 2^places, a period
    // task's fraction zahl / second.
    std::uint8_t places = 0;
    PointFormat format = PointFormat::None;
    // The operation of a kind that leaves it open (the flags and the readings: Add or
    // Subtract); Add for every other kind, whose operation is its kind.
    WrittenOp op{}; // WrittenOp::Add

    std::uint8_t fromBase() const noexcept { return BaseOf(from, basis); }
    std::uint8_t toBase() const noexcept { return BaseOf(to, basis); }
    // The same task: the same kind, numbers, base, systems, width, places and format.
    bool operator==(const Task &) const noexcept = default;
};

// Levels 1 .. 5: numbers up to 15 (four bits), 255, 4'095, 65'535 and MaxZahl. A task of
// level L above 1 lies above the largest number of level L-1, so that each level asks more.
inline constexpr int MinLevel = 1;
inline constexpr int MaxLevel = 5;
std::int32_t LevelLowest(int level) noexcept;
std::int32_t LevelHighest(int level) noexcept;

// Two's complement is practised at levels of its own, which the levels 1 .. 5 do not rise into:
// level 6 at 8 bits (the values -1 .. -128, and 1 .. 127), level 7 at 16 bits (-129 .. -32'768,
// and 128 .. 32'767), each task one of the two signed kinds. Level 6 rises to 7 as the others
// rise.
inline constexpr int SignedLevel8 = 6;
inline constexpr int SignedLevel16 = 7;
inline constexpr int MaxSignedLevel = SignedLevel16;
constexpr bool IsSignedLevel(int level) noexcept {
    return level >= SignedLevel8 && level <= MaxSignedLevel;
}
// The bits of a signed level, 8 or 16; 0 for the others.
int LevelWidth(int level) noexcept;
// Any level brought into those offered (engine/levels.h): 1 .. MaxAnyLevel(), and down to an
// offered one where a unit between has none.
int ClampAnyLevel(int level) noexcept;

// The bases 3 .. 9 that may take part, one bit each (bit b for base b).
using BaseSet = std::uint16_t;
constexpr BaseSet OnlyBase(unsigned base) noexcept {
    return base >= MinBasis && base <= MaxBasis ? static_cast<BaseSet>(1u << base) : 0;
}
inline constexpr BaseSet AllBases = 0x3F8; // 3 .. 9
// The set's bases 3 .. 9, or the start base where it has none.
BaseSet ValidBases(BaseSet bases) noexcept;

// splitmix64: the same numbers from the same seed on every machine.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) noexcept : state_(seed) {}
    std::uint64_t next() noexcept;
    // A number of lowest .. highest (both included).
    std::uint64_t between(std::uint64_t lowest, std::uint64_t highest) noexcept;

private:
    std::uint64_t state_;
};

// One base of a set that is not empty, each as likely: the base-N row of a task.
std::uint8_t DrawBase(SplitMix64 &random, BaseSet bases) noexcept;

// What a typed answer is, against the task's answer. Digits are compared from the left after
// any leading zeros; the first wrong digit wins over any count of digits. A two's complement
// pattern has a fixed width instead: all its bits count, and a wrong count wins.
enum class AnswerVerdict : std::uint8_t {
    Right,
    WrongDigit,    // a digit differs: `digit` and `position` name the first from the left
    WrongSign,     // every digit is right, but the minus is missing or too much
    MissingDigits, // every digit typed is right, but digits are missing at the end
    ExtraDigits,   // every digit of the answer is typed right, but more digits follow
    OtherSystem,   // a number written with the mark of another system ("0b…" for decimal)
    Unreadable,    // no number: `parse` says why, or `fraction` for a number with a point
    // Characters and codes (code_tasks.h), whose answers are no numbers of a row:
    WrongAnswer,     // of the answer's form, but another character, bit or position
    WrongCase,       // the letter asked for, in the other case
    CountedFromZero, // one below the position asked for: the bits counted from 0, not from 1
    NotOfForm,       // not of the answer's form: not one character, not whole bytes, no position
    // Numbers with a point (point_tasks.h):
    WrongPoint,    // the digits are right, the point stands elsewhere or is missing
    WrongValue,    // a fraction with a slash ("11/16") of another value
    PeriodShifted, // the period's digits, begun at another place of the cycle
    OtherForm,     // a form the task does not ask for: a fraction with a slash where digits
                   // with a point are asked, the expansion where only its period is
};

struct AnswerJudgement {
    AnswerVerdict verdict = AnswerVerdict::Unreadable;
    // WrongDigit: the place of the first wrong digit, counted from the left from 1 after any
    // leading zeros (in a two's complement pattern from its first bit, as every bit of its
    // width counts); MissingDigits: the place of the first missing one; ExtraDigits: the place
    // of the first digit too many.
    std::uint8_t digit = 0;
    // ExtraDigits: how many digits too many.
    std::uint8_t extra = 0;
    // MissingDigits of a pattern of a fixed width, where the count itself is wrong: how many
    // digits are missing; 0 where the count is open and the digits typed are the answer's start.
    std::uint8_t missing = 0;
    // WrongDigit and ExtraDigits: the byte offset of that digit in the text; MissingDigits:
    // the end of the last digit typed.
    std::size_t position = 0;
    ParseResult parse; // as read in the asked system
    // Unreadable as a number with a point: why, at `position`; None for every other answer.
    FractionError fraction{};
    // A kind's own account of a wrong answer, which its words read; 0 for none (alu_tasks.h
    // names those of the arithmetic unit's kinds).
    std::uint8_t detail = 0;
};

// The value of an ASCII digit or letter (0-9, A-Z, a-z, any case), or 255 for any other byte.
unsigned AsciiDigitValue(char c) noexcept;

// The worked method that shows the way, and the row whose method it is: the division with
// remainders for decimal into another system (on the asked row), the Horner scheme back to
// decimal (on the given row), grouping between binary and the bases that are its powers (on
// the row that is not binary).
enum class TaskMethod : std::uint8_t {
    Division,
    Horner,
    Grouping,
    TwosComplement,
    Columns,
    SignMagnitude,
    OnesComplement,
    // Characters and codes: the code point with its encodings, the bits read as UTF-8, parity
    // and Hamming, the Gray code.
    Character,
    Utf8Reading,
    ParityHamming,
    Gray,
    Multiplication, // a fraction into a base, place by place: fraction × base = digit + fraction
    PowerSum,       // a fraction in a base as the sum of its digits' negative powers
    FixedPoint,
    FloatingPoint,
    LongMultiplication, // the partial products, shifted, and their sum
    LongDivision,       // the steps of the long division, down to the remainder
    ArithmeticUnit,     // the columns of the W bits, their carries and what they set
};
struct TaskWay {
    TaskMethod method;
    NumberSystem row;
};

// The first help: one step of the task's worked method that leaves work to do. It is never the
// method's last step and never states the answer:
// - Division: its first line, when more follow; a number below the base, which the division
//   would write in one line, gets OneDigit instead.
// - Horner: its first line with a multiplication (the second) when a line follows it, else
//   the first line (start with the leftmost digit's value) when a line follows that; a single
//   digit gets OneDigit.
// - Grouping: the rightmost group when there are more; a single group gets GroupWidth.
enum class FirstStepKind : std::uint8_t {
    DivisionLine, // `division`: dividend : base = quotient Rest remainder
    HornerLine,   // `horner`, line `line` (from 0): carried·base + digit = value
    Group,        // `group`: one digit of `large` and the `width` digits of `small` that make it
    OneDigit,     // the task's number is a single digit in `base` (the asked or given one)
    GroupWidth,   // `width` digits of `small` make one digit of `large`, counted from the right
    Magnitude,    // two's complement: `magnitude` m of the value -m, in `width` bits
    Inverted,     // the same for m = 2^(W-1), whose W bits are the answer: m's bits `inverted`
    NotNegative,  // towards the pattern, a value `magnitude` >= 0: its own binary digits, filled
                  // with zeros in front to `width` bits
    SignBit,      // two's complement: the sign bit is 1, and the pattern inverted is `inverted`
    SignBitZero,  // back from a pattern whose sign bit is 0: the value is the pattern read as a
                  // binary number (`width` bits)
    FirstColumn,  // a column task's units column (ColumnsOfTask(task).columns[0]), where the
                  // result has more digits; one of a single digit gets OneDigit
    SignBitMagnitude, // sign and magnitude: the sign bit is 1, m the `width` bits below it
    // Characters and codes (code_tasks.h):
    AsciiLandmark, // the character of `code` below the task's, `offset` places before it
    Utf8Form,      // a code point's `width` bytes in UTF-8, which carry `magnitude` of its bits
    Utf8Lead,      // the first byte `code` asks for `width` bytes, and carries `magnitude` bits
    ParityOnes,    // the `width` data bits hold `magnitude` ones
    HammingCheck,  // check bit `code` covers the positions `covers`: `magnitude` ones, `offset`
                   // 1 where it fails
    GrayShift,     // binary to Gray: the `width` bits shifted one to the right, `magnitude`
    GrayTopBits,   // Gray to binary: the top bit stays; the top two bits `code` of the Gray code
                   // give `offset`, the top two of the binary number
    // Numbers with a point, in `point`:
    MultiplicationLine, // numerator/denominator × `base` = `digit` + next/denominator: the
                        // first place after the point
    PowerTerm,          // the integer part `integer`, and the first place after the point:
                        // `digit` · 2^−1 = numerator/denominator
    FixedInteger,       // the pattern read as the integer k = `integer` (of `width` bits)
    ScaledInteger,      // x = numerator/denominator times 2^n (n = `places`) is k = `integer`
    FloatFields,        // the sign bit `digit`, the exponent field `field` minus the bias `bias`
                        // (read in two's complement in an exam format) is `exponent`; `places`
                        // is the hidden bit: 0 for a subnormal number, whose exponent is 1 − bias
    Normalised,         // x = numerator/denominator · 2^`exponent`, in the format's normal form
    MantissaShift,      // the mantissa `shift` places to the left, the exponent as much lower
    ResultBits,         // the arithmetic unit: the result's `width` bits, `value`
    PartialProduct,     // long multiplication: A times B's units digit `digit` is `value`
    ProductUnits,       // long multiplication by one digit: A's units digit `digit` times B is
                        // `value`, of which the units column writes the last digit
    QuotientDigit,      // long division: the step that writes the quotient's first digit, where
                        // more digits follow: B goes `digit` times into `value`, `rest` remains
    DivisorMultiples,   // long division to a quotient of one digit: B, 2·B, … up to the first
                        // multiple above A (`digit` of them)
};

// The numbers of a first step with a point: a fraction numerator / denominator (not reduced:
// the multiplication method keeps one denominator), and what the kind above names.
struct PointStep {
    std::int64_t numerator = 0;
    std::int64_t next = 0;
    std::int64_t denominator = 1;
    std::int32_t integer = 0;
    std::int32_t field = 0;
    std::int32_t bias = 0;
    std::int32_t exponent = 0;
    std::uint8_t digit = 0;
    std::uint8_t places = 0;
    std::uint8_t shift = 0;
};
struct FirstStep {
    FirstStepKind kind = FirstStepKind::OneDigit;
    TaskMethod method = TaskMethod::Division;
    std::uint8_t base = 0; // DivisionLine, HornerLine, OneDigit
    DivisionStep division{};
    HornerStep horner{};
    std::uint8_t line = 0;
    DigitGroup group{};
    std::uint8_t small = 0; // Group, GroupWidth
    std::uint8_t large = 0;
    std::uint8_t width = 0;     // GroupWidth, Group; the bits for Magnitude and SignBit
    std::int32_t magnitude = 0; // Magnitude, Inverted
    std::int32_t inverted = 0;  // Inverted, SignBit
    std::int32_t code = 0;      // characters and codes: see their kinds
    std::int32_t offset = 0;
    std::uint32_t covers = 0;
    PointStep point{};
    std::int32_t value = 0; // ResultBits, PartialProduct, ProductUnits, QuotientDigit
    std::uint8_t digit = 0; // PartialProduct, ProductUnits, QuotientDigit, DivisorMultiples
    std::int32_t rest = 0;  // QuotientDigit
};

} // namespace engine
