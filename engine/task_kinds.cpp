// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/task_kinds.h"

#include "engine/alu_tasks.h"
#include "engine/code_tasks.h"
#include "engine/column_tasks.h"
#include "engine/point_tasks.h"
#include "engine/practice.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

using enum TaskKind;
// Keeps one constant row for each task kind and answers questions about a kind by looking into
// that row. KindRow takes the kind's value as the index, so the rows must stand in the enum's
// order, which a compile-time check enforces. The functions after it either compare a row's fields
// with a level, a set of bases or a sitting, or hand the task on to the function whose pointer the
// row holds. Nothing here changes at run time, so the calls need no order. The short constants
// only keep the rows readable.
constexpr SittingTasks Conversions = SittingTasks::Conversions;
// Two enums have an enumerator Columns: in the rows, Written is the sitting and Columns the worked
// method. Written multiplication and division share this sitting but have methods of their own.
constexpr SittingTasks Written = SittingTasks::Columns;
// Division stands on the asked row and Horner on the given one, so both are shown on the row that
// is being converted to or from decimal, not on the decimal row itself.
constexpr TaskMethod Division = TaskMethod::Division;
constexpr TaskMethod Horner = TaskMethod::Horner;
// Grouping is shown on the row that is not binary, whichever way the task goes: on the asked row
// for binary to hexadecimal, on the given row for hexadecimal to binary. The methodOnGiven flags
// of the four grouping rows differ for that reason.
constexpr TaskMethod Grouping = TaskMethod::Grouping;
constexpr TaskMethod TwosComplement = TaskMethod::TwosComplement;
constexpr TaskMethod Columns = TaskMethod::Columns;
constexpr TaskMethod SignMagnitude = TaskMethod::SignMagnitude;
constexpr TaskMethod OnesComplement = TaskMethod::OnesComplement;
// Serves both directions between a character and its code, and code point to UTF-8 as well. Only
// the way back from UTF-8 bytes has a method of its own, Utf8Reading.
constexpr TaskMethod Character = TaskMethod::Character;
constexpr TaskMethod Utf8Reading = TaskMethod::Utf8Reading;
constexpr TaskMethod ParityHamming = TaskMethod::ParityHamming;
constexpr TaskMethod Gray = TaskMethod::Gray;
// Belongs to the tasks with fractions, the binary fraction and the period. Written multiplication
// uses LongProduct instead.
constexpr TaskMethod Multiplication = TaskMethod::Multiplication;
// The way from a binary fraction to decimal; whole numbers going to decimal use Horner.
constexpr TaskMethod PowerSum = TaskMethod::PowerSum;
constexpr TaskMethod FixedPoint = TaskMethod::FixedPoint;
constexpr TaskMethod FloatingPoint = TaskMethod::FloatingPoint;
constexpr TaskMethod LongProduct = TaskMethod::LongMultiplication;
constexpr TaskMethod LongQuotient = TaskMethod::LongDivision;
constexpr TaskMethod Unit = TaskMethod::ArithmeticUnit;

// Each of these sets holds a single system. They are joined with | where a task draws its system,
// as in Dec | Hex, and firstOf then picks just one of them.
constexpr SystemSet Dec = SystemBit(NumberSystem::Decimal);
constexpr SystemSet Hex = SystemBit(NumberSystem::Hexadecimal);
constexpr SystemSet Bin = SystemBit(NumberSystem::Binary);
constexpr SystemSet N = SystemBit(NumberSystem::BaseN);
constexpr SystemSet AnyWritten = AllColumnSystems;

// Both ends of a row's range count as posed, so a row from Low to High covers the ordinary levels,
// and one that names the same level twice, such as Codes and Codes, is posed at that level alone.
constexpr auto Low = static_cast<std::uint8_t>(MinLevel);
constexpr auto High = static_cast<std::uint8_t>(MaxLevel);
// A row that starts here is a signed kind to IsSignedKind, which reads the lowest level only. The
// flags row ends here too, while the other signed rows go on to Signed16.
constexpr auto Signed8 = static_cast<std::uint8_t>(SignedLevel8);
constexpr auto Signed16 = static_cast<std::uint8_t>(SignedLevel16);
constexpr auto Codes = static_cast<std::uint8_t>(CodesLevel);
// Numbers with a point (engine/levels.h).
constexpr std::uint8_t Points = 9;

// Base N to and from binary groups digits: only for the powers of two among 3 .. 9.
constexpr BaseSet Grouped = OnlyBase(4) | OnlyBase(8);

// clang-format off
constexpr std::array<TaskKindRow, AllTaskKindCount> Rows = {{
    // kind, id, sitting, given, asked, levels, bases, method, on given, from right, in words,
    // pose, judge, solution, first step
    {DecimalToBaseN, "decimal-to-base-n", Conversions, Dec, N, Low, High, AllBases,
     Division, false, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, DivisionFirstStep},
    {DecimalToHexadecimal, "decimal-to-hexadecimal", Conversions, Dec, Hex, Low, High, 0,
     Division, false, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, DivisionFirstStep},
    {DecimalToBinary, "decimal-to-binary", Conversions, Dec, Bin, Low, High, 0,
     Division, false, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, DivisionFirstStep},
    {BaseNToDecimal, "base-n-to-decimal", Conversions, N, Dec, Low, High, AllBases,
     Horner, true, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, HornerFirstStep},
    {HexadecimalToDecimal, "hexadecimal-to-decimal", Conversions, Hex, Dec, Low, High, 0,
     Horner, true, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, HornerFirstStep},
    {BinaryToDecimal, "binary-to-decimal", Conversions, Bin, Dec, Low, High, 0,
     Horner, true, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, HornerFirstStep},
    {BinaryToHexadecimal, "binary-to-hexadecimal", Conversions, Bin, Hex, Low, High, 0,
     Grouping, false, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, GroupingFirstStep},
    {HexadecimalToBinary, "hexadecimal-to-binary", Conversions, Hex, Bin, Low, High, 0,
     Grouping, true, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, GroupingFirstStep},
    {BaseNToBinary, "base-n-to-binary", Conversions, N, Bin, Low, High, Grouped,
     Grouping, true, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, GroupingFirstStep},
    {BinaryToBaseN, "binary-to-base-n", Conversions, Bin, N, Low, High, Grouped,
     Grouping, false, false, false,
     PoseConversion, JudgeDigits, ConversionSolution, GroupingFirstStep},
    {SignedToBinary, "signed-to-twos-complement", Conversions, Dec, Bin, Signed8, Signed16, 0,
     TwosComplement, false, false, true,
     PoseSigned, JudgePatternAnswer, PatternSolution, MagnitudeFirstStep},
    {BinaryToSigned, "twos-complement-to-signed", Conversions, Bin, Dec, Signed8, Signed16, 0,
     TwosComplement, true, false, false,
     PoseSigned, JudgeSignedAnswer, SignedSolution, SignBitFirstStep},
    {ColumnAddition, "written-addition", Written, AnyWritten, AnyWritten, Low, High, 0,
     Columns, false, true, true,
     PoseColumns, JudgeColumnAnswer, ColumnSolution, ColumnFirstStep},
    {ColumnSubtraction, "written-subtraction", Written, AnyWritten, AnyWritten, Low, High, 0,
     Columns, false, true, true,
     PoseColumns, JudgeColumnAnswer, ColumnSolution, ColumnFirstStep},
    {SignedToSignMagnitude, "signed-to-sign-magnitude", Conversions, Dec, Bin, Signed8, Signed16, 0,
     SignMagnitude, false, false, true,
     PoseSigned, JudgePatternAnswer, PatternSolution, MagnitudeFirstStep},
    {SignMagnitudeToSigned, "sign-magnitude-to-signed", Conversions, Bin, Dec, Signed8, Signed16, 0,
     SignMagnitude, true, false, false,
     PoseSigned, JudgeSignedAnswer, SignedSolution, SignBitFirstStep},
    {SignedToOnesComplement, "signed-to-ones-complement", Conversions, Dec, Bin, Signed8, Signed16, 0,
     OnesComplement, false, false, true,
     PoseSigned, JudgePatternAnswer, PatternSolution, MagnitudeFirstStep},
    {OnesComplementToSigned, "ones-complement-to-signed", Conversions, Bin, Dec, Signed8, Signed16, 0,
     OnesComplement, true, false, false,
     PoseSigned, JudgeSignedAnswer, SignedSolution, SignBitFirstStep},
    // Characters and codes (code_tasks.h). Where a row names two systems, each task draws one:
    // the character's code asked in decimal or hexadecimal, the code given in either. The
    // character and the Gray tasks' numbers stand in words only; a Gray answer's line stands
    // over the binary row, a character's over the binary row too.
    {CharacterToCode, "character-to-ascii", Conversions, Bin, Dec | Hex, Codes, Codes, 0,
     Character, false, false, true,
     PoseCharacterToCode, JudgeDigits, ConversionSolution, AsciiFirstStep},
    {CodeToCharacter, "ascii-to-character", Conversions, Dec | Hex, Bin, Codes, Codes, 0,
     Character, true, false, false,
     PoseCodeToCharacter, JudgeCharacter, CharacterSolution, AsciiFirstStep},
    {CodePointToUtf8, "code-point-to-utf-8", Conversions, Bin, Hex, Codes, Codes, 0,
     Character, true, false, false,
     PoseCodePointToUtf8, JudgeUtf8Bytes, Utf8Solution, Utf8FormFirstStep},
    {Utf8ToCodePoint, "utf-8-to-code-point", Conversions, Bin, Hex, Codes, Codes, 0,
     Utf8Reading, true, false, false,
     PoseUtf8ToCodePoint, JudgeCodePoint, CodePointSolution, Utf8LeadFirstStep},
    {ParityBitOfWord, "parity-bit", Conversions, Bin, Dec, Codes, Codes, 0,
     ParityHamming, true, false, false,
     PoseParityBit, JudgeParityBit, ParitySolution, ParityFirstStep},
    {FlippedHammingBit, "hamming-flipped-bit", Conversions, Bin, Dec, Codes, Codes, 0,
     ParityHamming, true, false, false,
     PoseFlippedBit, JudgeFlippedPosition, PositionSolution, HammingFirstStep},
    {BinaryToGray, "binary-to-gray", Conversions, Dec, Bin, Codes, Codes, 0,
     Gray, false, false, true,
     PoseGray, JudgeGray, GraySolution, GrayFirstStep},
    {GrayToBinary, "gray-to-binary", Conversions, Dec, Bin, Codes, Codes, 0,
     Gray, false, false, true,
     PoseGray, JudgeGray, GraySolution, GrayFirstStep},
    {DecimalToBinaryFraction, "decimal-fraction-to-binary", Conversions, Dec, Bin, Points, Points, 0,
     Multiplication, false, false, true,
     PoseBinaryFraction, JudgeBinaryFraction, BinaryFractionSolution, MultiplicationFirstStep},
    {BinaryFractionToDecimal, "binary-fraction-to-decimal", Conversions, Bin, Dec, Points, Points, 0,
     PowerSum, true, false, true,
     PoseBinaryFraction, JudgeValue, ValueSolution, PowerTermFirstStep},
    // Asked in base 2, 16 or a base of the base-N row, which each task draws.
    {FractionPeriod, "period-of-fraction", Conversions, Dec, Bin | Hex | N, Points, Points, AllBases,
     Multiplication, false, false, true,
     PosePeriod, JudgePeriod, PeriodSolution, MultiplicationFirstStep},
    {FixedToDecimal, "fixed-point-to-decimal", Conversions, Bin, Dec, Points, Points, 0,
     FixedPoint, true, false, false,
     PoseFixed, JudgeValue, ValueSolution, FixedIntegerFirstStep},
    {DecimalToFixed, "decimal-to-fixed-point", Conversions, Dec, Bin, Points, Points, 0,
     FixedPoint, false, false, true,
     PoseFixed, JudgePointPattern, PointPatternSolution, ScaledIntegerFirstStep},
    {FloatToDecimal, "float-to-decimal", Conversions, Bin, Dec, Points, Points, 0,
     FloatingPoint, true, false, false,
     PoseFloat, JudgeValue, ValueSolution, FloatFieldsFirstStep},
    {DecimalToFloat, "decimal-to-float", Conversions, Dec, Bin, Points, Points, 0,
     FloatingPoint, false, false, true,
     PoseFloat, JudgePointPattern, PointPatternSolution, NormalisedFirstStep},
    // Given and asked as a pattern: its answer line stands over the binary row.
    {NormaliseMantissa, "normalise-mantissa", Conversions, Bin, Bin, Points, Points, 0,
     FloatingPoint, true, false, true,
     PoseNormalise, JudgePointPattern, PointPatternSolution, MantissaShiftFirstStep},
    {ColumnMultiplication, "written-multiplication", Written, AnyWritten, AnyWritten, Low, High, 0,
     LongProduct, false, true, true,
     PoseMultiplication, JudgeProductAnswer, ProductSolution, ProductFirstStep},
    {ColumnDivision, "written-division", Written, AnyWritten, AnyWritten, Low, High, 0,
     LongQuotient, false, false, true,
     PoseDivision, JudgeQuotientAnswer, QuotientSolution, QuotientFirstStep},
    {FlagsOfOperation, "flags-of-sum-or-difference", Conversions, Bin, Dec, Signed8, Signed8, 0,
     Unit, true, false, true,
     PoseFlags, JudgeFlagsAnswer, FlagsSolution, ResultFirstStep},
    {ReadingsOfResult, "readings-of-sum-or-difference", Conversions, Bin, Dec, Signed8, Signed16, 0,
     Unit, true, false, true,
     PoseReadings, JudgeReadingsAnswer, ReadingsSolution, ResultFirstStep},
}};
// clang-format on

constexpr bool inKindOrder() {
    // Besides swapped rows this finds a row that was left out: the array's size is fixed by
    // AllTaskKindCount, so missing rows at the end are filled with zeros and their kind becomes
    // value 0, which differs from every index but the first. If the first two rows were swapped,
    // index 0 would hold DecimalToHexadecimal and the loop would stop there.
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        if (Rows[k].kind != static_cast<TaskKind>(k)) {
            return false;
        }
    }
    return true;
}
// KindRow does not search, so a row out of place would give a kind another kind's generator, judge
// and solution without any sign of it. Here that stops the build instead.
static_assert(inKindOrder(), "the table of kinds holds one row a kind, in TaskKind's order");

// The system of a set: the lowest bit.
NumberSystem firstOf(SystemSet systems) {
    // The position of the lowest set bit is taken as the enum's value: a set with the bits 1 and
    // 2, binary 110, gives the system with the value 1. The set must not be empty, since the
    // position would then be the width of unsigned, which is no system. Each row names at least
    // one system on either side. The cast is there because countr_zero takes unsigned types only.
    return static_cast<NumberSystem>(std::countr_zero(static_cast<unsigned>(systems)));
}

} // namespace

// The span points into the constant table, so it stays valid for the whole run and costs no copy.
// An element's index is also its kind's value.
std::span<const TaskKindRow> TaskKinds() noexcept { return Rows; }

const TaskKindRow &KindRow(TaskKind kind) noexcept {
    // A value past the table's end is brought to the last row, so the index stays inside the array
    // and a reference can be returned in every case. Such a kind then behaves as ReadingsOfResult,
    // the last row, in every function that goes through here.
    return Rows[std::min(static_cast<std::size_t>(kind), Rows.size() - 1)];
}

bool PosedAtLevel(TaskKind kind, int level) noexcept {
    const TaskKindRow &row = KindRow(kind);
    // The level is clamped before it is compared, so a level out of range is treated as the
    // nearest one: level 0 counts as 1, and the ordinary conversions are posed at it. A row from
    // Points to Points accepts 9 and turns down 5.
    const int clamped = ClampAnyLevel(level);
    return clamped >= row.lowestLevel && clamped <= row.highestLevel;
}

bool KindAvailable(TaskKind kind, BaseSet bases) noexcept {
    const BaseSet needed = KindRow(kind).bases;
    // Zero has to be tested first: it means that the kind needs no base, while the intersection
    // with an empty set would turn the kind down. Otherwise one shared base is enough. For the
    // Grouped rows the bases 3 and 4 will do because of the 4, but 3 and 5 will not.
    return needed == 0 || (ValidBases(bases) & needed) != 0;
}

// The sitting decides, not the method, so addition, subtraction, multiplication and division all
// count.
bool IsColumnTask(TaskKind kind) noexcept { return KindRow(kind).sitting == Written; }

// The lowest level is enough to tell, because no row begins at an ordinary level and reaches into
// the signed ones. The flags and readings of a result count as signed kinds by this test, although
// they are asked about a sum or difference.
bool IsSignedKind(TaskKind kind) noexcept { return IsSignedLevel(KindRow(kind).lowestLevel); }

bool TrivialTask(const Task &task) noexcept {
    const TaskKindRow &row = KindRow(task.kind);
    // Signed, code and point kinds are ruled out by kind, so a small number in one of them is
    // never taken for a trivial task. For the rest the number must be below both bases: decimal 9
    // to hexadecimal is trivial (9 < 10 and 9 < 16), hexadecimal C to decimal is not (12 < 16, but
    // not < 10). Zero is trivial. Without the test for zahl >= 0 a negative number would pass as
    // below both bases.
    return row.sitting == Conversions && !IsSignedKind(task.kind) && !IsCodeKind(task.kind) &&
           !IsPointKind(task.kind) && task.zahl >= 0 && task.zahl < task.fromBase() &&
           task.zahl < task.toBase();
}

// For a row with several systems this is only the one with the lowest bit, not what a particular
// task drew. Code that has a task should read its from and to, as WayOf does.
NumberSystem GivenSystem(TaskKind kind) noexcept { return firstOf(KindRow(kind).given); }
NumberSystem AskedSystem(TaskKind kind) noexcept { return firstOf(KindRow(kind).asked); }

AnswerJudgement JudgeAnswer(std::string_view utf8, const Task &task) noexcept {
    // The pointer is called without a test for null, so a new row must name a judge, and likewise
    // a solution and a first step. The text goes on unchanged; what spellings are accepted is up
    // to the row's judge.
    return KindRow(task.kind).judge(utf8, task);
}

// The text comes from the same row as the judge, so a row's two functions must agree on what the
// right answer is.
ShortText<24> Solution(const Task &task) noexcept { return KindRow(task.kind).solution(task); }

TaskWay WayOf(const Task &task) noexcept {
    const TaskKindRow &row = KindRow(task.kind);
    // The method comes from the kind but the system from the task, since a row may leave the
    // system to be drawn. Hexadecimal to decimal gives Horner on the hexadecimal row, which is
    // from; decimal to hexadecimal gives Division on the hexadecimal row, which is to.
    return {row.method, row.methodOnGiven ? task.from : task.to};
}

FirstStep FirstStepOf(const Task &task) noexcept {
    const TaskKindRow &row = KindRow(task.kind);
    FirstStep step = row.firstStep(task);
    // Set after the call, so the row's method replaces whatever the function left there. One
    // function can serve rows with different methods: MagnitudeFirstStep is used for two's
    // complement, sign-magnitude and ones' complement, and only the row tells them apart.
    step.method = row.method;
    return step;
}

} // namespace engine
