// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic unit's kinds of task: long multiplication and division sized for each level
// and base, the flags and the readings of a sum or a difference, their answers judged with
// their near misses, and first steps that leave work to do.

#include "engine/alu_tasks.h"
#include "engine/column_tasks.h"
#include "engine/practice.h"
#include "engine/task_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

// Builds arithmetic tasks, by hand or from the generators, and holds their solution texts, their
// judged answers and their first steps against values worked out separately. operation and written
// fill a Task; a solution function or FirstStepOf then takes it, or expectVerdicts runs a table of
// typed answers on it through JudgeAnswer. Fixed examples pin down single near misses, while the
// sweeps over seeds, over all pairs of 8-bit operands and over generated tasks check rules that
// must hold for each task they pose. The tests share no state and use fixed seeds. ASSERT ends a
// test at its first failure, EXPECT lets it go on and report more.
Task operation(TaskKind kind, std::int32_t a, std::int32_t b, WrittenOp op = WrittenOp::Add,
               std::uint8_t width = 8) {
    Task task;
    task.kind = kind;
    task.from = NumberSystem::Binary;
    task.to = NumberSystem::Decimal;
    // Operands go in as unsigned bit patterns, also where a test means a negative number: −128 in
    // 8 bits is passed as 0x80.
    task.zahl = a;
    task.second = b;
    task.op = op;
    task.width = width;
    return task;
}

// A written task in base 10, which the judges take as any other base, or in another system.
Task written(TaskKind kind, std::int32_t a, std::int32_t b,
             NumberSystem system = NumberSystem::Decimal, std::uint8_t basis = 0) {
    Task task;
    task.kind = kind;
    // A written task is set and answered in the same system, so one argument fills both ends.
    task.from = task.to = system;
    // 0 goes with binary and hexadecimal, whose base follows from the system; a BaseN task needs
    // its base here.
    task.basis = basis;
    task.zahl = a;
    task.second = b;
    return task;
}

// Divides by the base until less than one base is left. The count starts at 1, so 0 has one digit.
// 100 in base 7 goes 100, 14, 2 and gives 3. The base must be at least 2: dividing by 1 would
// never bring the value down.
int digitsIn(std::int64_t value, std::uint8_t base) {
    int count = 1;
    for (; value >= base; value /= base) {
        ++count;
    }
    return count;
}

// One typed answer and what the judge must say of it. Trailing members that a row leaves out stay
// at −1 and are not compared, while a 0 is. The members are filled in order, so a row that wants
// the position without the digit writes −1 for the digit, as {"2 R 14", ..., -1, 0} does.
struct Verdict {
    const char *typed;
    AnswerVerdict verdict;
    AluDetail detail;
    int digit = -1;    // -1: not checked
    int position = -1; // -1: not checked
    // How many are missing or too many, one member for both counts; −1 is not checked.
    int missingOrExtra = -1;
};

// Judges each row on its own with EXPECT, so a wrong row does not hide the ones after it. The
// trace adds the typed text to a failure, as the failing line is the same for every row.
void expectVerdicts(const Task &task, std::initializer_list<Verdict> cases) {
    for (const Verdict &c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerJudgement j = JudgeAnswer(c.typed, task);
        EXPECT_EQ(j.verdict, c.verdict);
        EXPECT_EQ(static_cast<AluDetail>(j.detail), c.detail);
        if (c.digit >= 0) {
            EXPECT_EQ(j.digit, c.digit);
        }
        // Compared only when it is not negative: −1 turned into a std::size_t would be a huge
        // position.
        if (c.position >= 0) {
            EXPECT_EQ(j.position, std::size_t(c.position));
        }
        // The judge's own verdict picks the count: the extra ones for ExtraDigits, otherwise the
        // missing ones. "C V" for the flags V N has one of each and is a WrongDigit, so its 1 is
        // compared with the missing N.
        if (c.missingOrExtra >= 0) {
            EXPECT_EQ(j.verdict == AnswerVerdict::ExtraDigits ? j.extra : j.missing,
                      c.missingOrExtra);
        }
    }
}

// Each level's tasks in every base have the row's sizes in digits, a product within MaxZahl,
// a divisor of at least 2 below the dividend, an answer that fits its text and the sheet's
// boxes, and each level asks more than the one below.
TEST(AluTasks, LongTasksHaveTheirLevelsSizes) {
    // The second member is the basis a posed task must end up with: 0 for the systems with a base
    // of their own.
    const std::pair<NumberSystem, std::uint8_t> systems[] = {
        {NumberSystem::Binary, 0}, {NumberSystem::BaseN, 3}, {NumberSystem::BaseN, 5},
        {NumberSystem::BaseN, 8},  {NumberSystem::BaseN, 9}, {NumberSystem::Hexadecimal, 0},
    };
    for (const auto &[system, basis] : systems) {
        const std::uint8_t base = BaseOf(system, basis);
        for (int level = MinLevel; level <= MaxLevel; ++level) {
            SCOPED_TRACE(testing::Message() << "base " << int(base) << ", level " << level);
            const LongSizes product = MultiplicationSizes(level, base);
            const LongSizes quotient = DivisionSizes(level, base);
            // The lowest level has none below it to compare with. For the others, the upper limits
            // of both operands' digits are added up, so one operand may stay as long as before if
            // the other grows.
            if (level > MinLevel) {
                const LongSizes before = MultiplicationSizes(level - 1, base);
                const LongSizes divisionBefore = DivisionSizes(level - 1, base);
                EXPECT_GT(product.a.highest + product.b.highest,
                          before.a.highest + before.b.highest);
                EXPECT_GT(quotient.a.highest + quotient.b.highest,
                          divisionBefore.a.highest + divisionBefore.b.highest);
            }
            // Collects the multiplications' operand pairs, to show that different seeds do not
            // keep posing the same few tasks.
            std::set<std::pair<std::int32_t, std::int32_t>> distinct;
            for (std::uint64_t seed = 1; seed <= 400; ++seed) {
                SplitMix64 random(seed);
                Task m = written(TaskKind::ColumnMultiplication, 0, 0, system);
                // OnlyBase needs some base even where the system does not use one, so 3 fills in
                // for binary and hexadecimal. The check that follows makes sure it does not end up
                // in the task, whose basis must stay 0 there.
                PoseMultiplication(m, random, level, OnlyBase(basis ? basis : 3));
                ASSERT_EQ(m.basis, basis);
                SCOPED_TRACE(testing::Message() << m.zahl << " × " << m.second);
                ASSERT_GE(m.second, 2);
                ASSERT_GE(m.zahl, 2);
                // Widened before multiplying: a product too large for 32 bits would overflow, and
                // could then look like one within MaxZahl.
                ASSERT_LE(std::int64_t{m.zahl} * m.second, MaxZahl);
                EXPECT_GE(digitsIn(m.second, base), product.b.lowest);
                EXPECT_LE(digitsIn(m.second, base), product.b.highest);
                EXPECT_GE(digitsIn(m.zahl, base), product.a.lowest);
                EXPECT_LE(digitsIn(m.zahl, base), product.a.highest);
                // The solution is digits alone, one character each in these bases, so the length
                // of the text is the product's number of digits.
                EXPECT_LE(int(ProductSolution(m).size()), LongestProductDigits(level, base));
                distinct.insert({m.zahl, m.second});

                Task d = written(TaskKind::ColumnDivision, 0, 0, system);
                PoseDivision(d, random, level, OnlyBase(basis ? basis : 3));
                SCOPED_TRACE(testing::Message() << d.zahl << " : " << d.second);
                // These two stop the test before the division is worked out, so what follows can
                // count on a divisor of at least 2 that is smaller than the dividend.
                ASSERT_GE(d.second, 2);
                ASSERT_LT(d.second, d.zahl);
                EXPECT_GE(digitsIn(d.zahl, base), quotient.a.lowest);
                EXPECT_LE(digitsIn(d.zahl, base), quotient.a.highest);
                EXPECT_GE(digitsIn(d.second, base), quotient.b.lowest);
                EXPECT_LE(digitsIn(d.second, base), quotient.b.highest);
                const LongDivision division = DivisionOfTask(d);
                // The quotient and the remainder are compared only after the division has run to
                // its end.
                ASSERT_TRUE(division.done());
                EXPECT_LE(digitsIn(division.quotient, base), LongestQuotientDigits(level, base));
                EXPECT_LE(digitsIn(division.remainder, base), LongestRemainderDigits(level, base));
                const ShortText<24> answer = QuotientSolution(d);
                // Strictly less: a text that fills its buffer to the last character could not be
                // told from one that ran out of room.
                EXPECT_LT(answer.size(), answer.capacity) << "room for the whole answer";
                // Closes the circle: what the solution writes, the judge must accept for the same
                // task.
                EXPECT_EQ(JudgeAnswer(answer.view(), d).verdict, AnswerVerdict::Right);
            }
            // Of 400 seeds at least 20 pairs must differ. The lowest binary level has to reach
            // only 8, as its short numbers leave fewer pairs to choose from.
            EXPECT_GE(distinct.size(), level == MinLevel && base == 2 ? 8u : 20u);
        }
    }
}

// The digit counts from the left, starting at 1, and the position is an index into the typed text,
// starting at 0: "15 R 2" is wrong in digit 2 at index 1. Where something is missing at the end,
// the position is the length of the text. 13 R 9 does add up, 13 · 7 + 9 = 100, but 9 still holds
// another 7, so the remainder is at fault, not the quotient. A remainder equal to the divisor is
// too large as well: 13 R 7 for 98 : 7.
TEST(AluTasks, DivisionAnswers) {
    // 100 : 7 = 14 Rest 2.
    expectVerdicts(written(TaskKind::ColumnDivision, 100, 7),
                   {
                       {"14 R 2", AnswerVerdict::Right, AluDetail::None},
                       {"14 r 2", AnswerVerdict::Right, AluDetail::None},
                       {"14R2", AnswerVerdict::Right, AluDetail::None},
                       {"  014  R  2 ", AnswerVerdict::Right, AluDetail::None},
                       // Words are the window's: it turns "Rest" into the mark.
                       {"14 Rest 2", AnswerVerdict::Unreadable, AluDetail::None},
                       {"2 R 14", AnswerVerdict::WrongDigit, AluDetail::PartsSwapped, -1, 0},
                       {"13 R 9", AnswerVerdict::WrongDigit, AluDetail::RemainderTooLarge, -1, 5},
                       {"15 R 2", AnswerVerdict::WrongDigit, AluDetail::QuotientDigits, 2, 1},
                       {"1 R 2", AnswerVerdict::MissingDigits, AluDetail::QuotientDigits, 2, 1},
                       {"140 R 2", AnswerVerdict::ExtraDigits, AluDetail::QuotientDigits, 3, 2},
                       {"14 R 3", AnswerVerdict::WrongDigit, AluDetail::RemainderWrong, -1, 5},
                       {"14", AnswerVerdict::MissingDigits, AluDetail::RemainderMissing, 3, 2},
                       {"14 R", AnswerVerdict::MissingDigits, AluDetail::RemainderMissing, -1, 4},
                       {"0xE R 2", AnswerVerdict::OtherSystem, AluDetail::None},
                       {"R 2", AnswerVerdict::Unreadable, AluDetail::None},
                       {"14 R 2 R 1", AnswerVerdict::Unreadable, AluDetail::None, -1, 7},
                       {"", AnswerVerdict::Unreadable, AluDetail::None},
                   });
    // A remainder of 0 may be left out.
    expectVerdicts(written(TaskKind::ColumnDivision, 98, 7),
                   {
                       {"14", AnswerVerdict::Right, AluDetail::None},
                       {"14 R 0", AnswerVerdict::Right, AluDetail::None},
                       {"14 R", AnswerVerdict::MissingDigits, AluDetail::RemainderMissing},
                       {"13 R 7", AnswerVerdict::WrongDigit, AluDetail::RemainderTooLarge},
                   });
    // Hexadecimal: 5A : 7 = C Rest 6, in either case, with the row's marks.
    const Task hex = written(TaskKind::ColumnDivision, 0x5A, 7, NumberSystem::Hexadecimal);
    // 5A is 90 = 12 · 7 + 6, and 12 is the one digit C.
    EXPECT_EQ(QuotientSolution(hex), "C R 6");
    expectVerdicts(hex, {
                            {"C R 6", AnswerVerdict::Right, AluDetail::None},
                            {"c r 6", AnswerVerdict::Right, AluDetail::None},
                            {"0C R 06", AnswerVerdict::Right, AluDetail::None},
                            {"#C R 6", AnswerVerdict::Right, AluDetail::None},
                            {"D R 6", AnswerVerdict::WrongDigit, AluDetail::QuotientDigits, 1, 0},
                            {"6 R C", AnswerVerdict::WrongDigit, AluDetail::PartsSwapped},
                        });
    // 45 : 5 = 9. The solution writes out the remainder of 0 that an answer may leave off.
    EXPECT_EQ(
        QuotientSolution(written(TaskKind::ColumnDivision, 0b101101, 0b101, NumberSystem::Binary)),
        "1001 R 0");
}

// A product is compared from its units upwards, so here the digit counts from the right. 110101
// differs from 110111 in digit 2, which is index 4 of the text. 10111 agrees in five digits and
// lacks the sixth.
TEST(AluTasks, ProductAnswersFromTheRight) {
    // 1011 · 101 = 110111 in binary.
    const Task task = written(TaskKind::ColumnMultiplication, 0b1011, 0b101, NumberSystem::Binary);
    EXPECT_EQ(ProductSolution(task), "110111");
    expectVerdicts(task, {
                             {"110111", AnswerVerdict::Right, AluDetail::None},
                             {"0b11'0111", AnswerVerdict::Right, AluDetail::None},
                             {"110101", AnswerVerdict::WrongDigit, AluDetail::None, 2, 4},
                             {"10111", AnswerVerdict::MissingDigits, AluDetail::None, 6},
                         });
}

// An answer is taken as a set of flags: order, case and repeats do not matter, and a flag not
// named counts as 0. Flags that are only missing give MissingDigits, only too many give
// ExtraDigits, and some of each give WrongDigit. A flag written as 0 is the same as one left out,
// so "V N=0" lacks N.
TEST(AluTasks, FlagAnswers) {
    // 0110'0100 + 0011'0010 = 1001'0110: 100 + 50 = −106 signed. V and N.
    const Task sum = operation(TaskKind::FlagsOfOperation, 100, 50);
    // The solution has one fixed order, C V N Z, with a blank between the letters.
    EXPECT_EQ(FlagsSolution(sum), "V N");
    // For a flag too many, the digit tells which flag it is, 1 for C and 4 for Z, and the position
    // where it was typed. "Z V C N" has two too many and reports the one typed first, Z at index
    // 0.
    expectVerdicts(sum, {
                            {"V N", AnswerVerdict::Right, AluDetail::None},
                            {"N V", AnswerVerdict::Right, AluDetail::None},
                            {"nv", AnswerVerdict::Right, AluDetail::None},
                            {" V, N ", AnswerVerdict::Right, AluDetail::None},
                            {"V+N", AnswerVerdict::Right, AluDetail::None},
                            {"V N V", AnswerVerdict::Right, AluDetail::None},
                            {"C=0 V=1 N=1 Z=0", AnswerVerdict::Right, AluDetail::None},
                            {"V = 1, N = 1", AnswerVerdict::Right, AluDetail::None},
                            {"V", AnswerVerdict::MissingDigits, AluDetail::FlagsMissing, -1, 1, 1},
                            {"-", AnswerVerdict::MissingDigits, AluDetail::FlagsMissing, -1, 1, 2},
                            {"V N C", AnswerVerdict::ExtraDigits, AluDetail::FlagsExtra, 1, 4, 1},
                            {"Z V C N", AnswerVerdict::ExtraDigits, AluDetail::FlagsExtra, 4, 0, 2},
                            {"C V", AnswerVerdict::WrongDigit, AluDetail::FlagsWrong, 1, 0, 1},
                            {"V N=0", AnswerVerdict::MissingDigits, AluDetail::FlagsMissing},
                            {"V N X", AnswerVerdict::Unreadable, AluDetail::NotAFlag, -1, 4},
                            {"V=2", AnswerVerdict::Unreadable, AluDetail::NotAFlag, -1, 2},
                            {"V=", AnswerVerdict::Unreadable, AluDetail::NotAFlag},
                            {"", AnswerVerdict::Unreadable, AluDetail::None},
                        });
    // None set: a mark for none, or every flag 0.
    const Task none = operation(TaskKind::FlagsOfOperation, 1, 1);
    EXPECT_EQ(FlagsSolution(none), "-");
    // A mark for none has to stand alone: "- C" contradicts itself and is unreadable from index 0
    // on, where the mark is.
    expectVerdicts(none, {
                             {"-", AnswerVerdict::Right, AluDetail::None},
                             {"0", AnswerVerdict::Right, AluDetail::None},
                             {"\xE2\x80\x93", AnswerVerdict::Right, AluDetail::None},
                             {"C=0", AnswerVerdict::Right, AluDetail::None},
                             {"Z", AnswerVerdict::ExtraDigits, AluDetail::FlagsExtra, 4, 0, 1},
                             {"- C", AnswerVerdict::Unreadable, AluDetail::NotAFlag, -1, 0},
                         });
    // 128 + 128 = 256 carries out of 8 bits: C. Read signed, −128 − 128 = −256 is below −128: V.
    // The eight bits left are all 0: Z, and no N.
    EXPECT_EQ(FlagsSolution(operation(TaskKind::FlagsOfOperation, 0x80, 0x80)), "C V Z");
    // C means a borrow when subtracting. 5 − 5 needs none, so C stays clear; on processors that
    // set the carry when nothing is borrowed it would be set.
    EXPECT_EQ(FlagsSolution(operation(TaskKind::FlagsOfOperation, 5, 5, WrittenOp::Subtract)), "Z");
    // 3 − 5 borrows: C, and the result 1111'1110 is negative.
    EXPECT_EQ(FlagsSolution(operation(TaskKind::FlagsOfOperation, 3, 5, WrittenOp::Subtract)),
              "C N");
    // −128 − 1 leaves the signed range: V.
    EXPECT_EQ(FlagsSolution(operation(TaskKind::FlagsOfOperation, 0x80, 1, WrittenOp::Subtract)),
              "V");
}

// The solution of every pair of 8-bit operands, added and subtracted, against flags read off
// the whole numbers; each judged right, and each with one flag more judged a flag too many.
TEST(AluTasks, FlagsOfEveryPairAgainstTheirDefinition) {
    for (const WrittenOp op : {WrittenOp::Add, WrittenOp::Subtract}) {
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const bool add = op == WrittenOp::Add;
                // Not cut to 8 bits: it runs from −255 to 510, and leaving 0 to 255 is what shows
                // a carry or a borrow.
                const int exact = add ? a + b : a - b;
                // The mask wraps negative differences too: 3 − 5 = −2 becomes 254.
                const int result = exact & 0xFF;
                // The two's complement reading of a byte: 150 becomes 150 − 256 = −106, while 127
                // stays as it is.
                const auto asSigned = [](int x) { return x >= 128 ? x - 256 : x; };
                const int signedExact = add ? asSigned(a) + asSigned(b) : asSigned(a) - asSigned(b);
                std::string expected;
                // Appends a letter for each flag that is set. The calls below have to follow the
                // order C V N Z, as the finished text is compared with the solution character by
                // character.
                const auto put = [&](bool set, char letter) {
                    if (set) {
                        expected += expected.empty() ? "" : " ";
                        expected += letter;
                    }
                };
                put(exact > 255 || exact < 0, 'C');
                // Judged on the signed operands' exact result. The wrapped one would be of no use
                // here, since it always fits the signed range.
                put(signedExact > 127 || signedExact < -128, 'V');
                put(result >= 128, 'N');
                put(result == 0, 'Z');
                const Task task = operation(TaskKind::FlagsOfOperation, a, b, op);
                // The help reads C and V off the written columns' top column, carries or
                // borrows: they agree with the arithmetic unit's.
                const WrittenColumns columns = WriteColumns(a, b, op, 2, 8);
                // The columns count from the units, so with eight binary columns index 7 is the
                // sign bit.
                const WrittenColumn &top = columns.columns[7];
                const ArithmeticFlags flags = FlagsOfTask(task);
                ASSERT_EQ(top.carryOut != 0, flags.c);
                // Signed overflow shows where the carry into the sign bit differs from the one out
                // of it. In 100 + 50 the lower seven bits give 150, which carries into the top
                // column, but nothing carries out: V.
                ASSERT_EQ((top.carryIn != 0) != (top.carryOut != 0), flags.v);
                ASSERT_EQ(top.digit != 0, flags.n);
                ASSERT_EQ(FlagsSolution(task).view(), expected.empty() ? "-" : expected)
                    << a << (add ? " + " : " - ") << b;
                ASSERT_EQ(JudgeAnswer(FlagsSolution(task).view(), task).verdict,
                          AnswerVerdict::Right);
                // Z can be one too many only where the result is not 0. Added to an otherwise
                // right answer it leaves nothing missing, so the verdict has to be ExtraDigits.
                // With no flag set the text is " Z", and the blank in front must not matter.
                if (expected.find('Z') == std::string::npos) {
                    const std::string more = expected + " Z";
                    ASSERT_EQ(JudgeAnswer(more, task).verdict, AnswerVerdict::ExtraDigits);
                }
            }
        }
    }
}

// The unsigned reading comes first, then the signed one, and the position is the index where the
// reading at fault begins. In "150 150" the second is the true sum instead of the signed reading,
// which has a detail of its own; "150 106" has the right amount and lacks only the sign.
TEST(AluTasks, ReadingAnswers) {
    // 100 + 50 in 8 bits: 150 unsigned, −106 signed (the true 150 does not fit).
    const Task sum = operation(TaskKind::ReadingsOfResult, 100, 50);
    EXPECT_EQ(ReadingsSolution(sum), "150 -106");
    // In the second row the literal is split before 106 because a hexadecimal escape takes in all
    // the hexadecimal digits that follow it; unsplit, the digits of the number would become part
    // of the escape. In "150-106" the one minus both parts the two readings and belongs to the
    // second.
    expectVerdicts(sum,
                   {
                       {"150 -106", AnswerVerdict::Right, AluDetail::None},
                       {"150 \xE2\x88\x92"
                        "106",
                        AnswerVerdict::Right, AluDetail::None},
                       {"150; -106", AnswerVerdict::Right, AluDetail::None},
                       {"150, - 106", AnswerVerdict::Right, AluDetail::None},
                       {"150/-106", AnswerVerdict::Right, AluDetail::None},
                       {"150-106", AnswerVerdict::Right, AluDetail::None},
                       {"-106 150", AnswerVerdict::WrongDigit, AluDetail::ReadingsSwapped, -1, 0},
                       {"150", AnswerVerdict::MissingDigits, AluDetail::ReadingMissing, 2, 3},
                       {"150 106", AnswerVerdict::WrongSign, AluDetail::SignedSign, -1, 4},
                       {"150 150", AnswerVerdict::WrongDigit, AluDetail::SignedExact, -1, 4},
                       {"150 -105", AnswerVerdict::WrongDigit, AluDetail::SignedWrong, -1, 4},
                       {"151 -106", AnswerVerdict::WrongDigit, AluDetail::UnsignedWrong, -1, 0},
                       {"0x96 -106", AnswerVerdict::OtherSystem, AluDetail::None},
                       {"150 abc", AnswerVerdict::Unreadable, AluDetail::None, -1, 4},
                       {"", AnswerVerdict::Unreadable, AluDetail::None},
                   });
    // 200 + 100 = 300 does not fit: 44 both ways; the true sum is a near miss.
    expectVerdicts(operation(TaskKind::ReadingsOfResult, 200, 100),
                   {
                       {"44 44", AnswerVerdict::Right, AluDetail::None},
                       {"300 44", AnswerVerdict::WrongDigit, AluDetail::UnsignedExact},
                       {"300", AnswerVerdict::WrongDigit, AluDetail::UnsignedExact},
                   });
    // 50 − 100 borrows: 206 unsigned, −50 signed.
    const Task difference = operation(TaskKind::ReadingsOfResult, 50, 100, WrittenOp::Subtract);
    // −50 wraps to 256 − 50 = 206. The signed reading is here the true difference, so "-50 -50" is
    // at fault in its first part alone.
    EXPECT_EQ(ReadingsSolution(difference), "206 -50");
    expectVerdicts(difference,
                   {
                       {"206 -50", AnswerVerdict::Right, AluDetail::None},
                       {"-50 -50", AnswerVerdict::WrongDigit, AluDetail::UnsignedExact},
                       {"-50 206", AnswerVerdict::WrongDigit, AluDetail::ReadingsSwapped},
                   });
    // 16 bits, the numbers with group marks: 40'000 + 30'000 = 4'464 both ways.
    const Task wide = operation(TaskKind::ReadingsOfResult, 40000, 30000, WrittenOp::Add, 16);
    // 70'000 − 65'536 = 4'464, which is below 32'768, so the sign bit is clear and both readings
    // agree. The solution writes no group marks.
    EXPECT_EQ(ReadingsSolution(wide), "4464 4464");
    // In "4 464 4 464" the blank is both group mark and separator, and the judge has to find the
    // two numbers all the same.
    expectVerdicts(wide, {
                             {"4464 4464", AnswerVerdict::Right, AluDetail::None},
                             {"4 464 4 464", AnswerVerdict::Right, AluDetail::None},
                             {"4.464; 4.464", AnswerVerdict::Right, AluDetail::None},
                             {"70000 4464", AnswerVerdict::WrongDigit, AluDetail::UnsignedExact},
                         });
}

// The first steps: a step of the method that is not its last and states no answer.
TEST(AluTasks, FirstStepsLeaveWork) {
    // 1011 · 101: the first partial product, 1011 · 1.
    FirstStep step =
        FirstStepOf(written(TaskKind::ColumnMultiplication, 0b1011, 0b101, NumberSystem::Binary));
    // A multiplier with several rows can give away one whole partial product, as the rows still
    // have to be added.
    EXPECT_EQ(step.kind, FirstStepKind::PartialProduct);
    EXPECT_EQ(step.method, TaskMethod::LongMultiplication);
    EXPECT_EQ(step.digit, 1);
    EXPECT_EQ(step.value, 0b1011);
    // 47 · 6 (base 10): the units column 7 · 6 = 42.
    step = FirstStepOf(written(TaskKind::ColumnMultiplication, 47, 6));
    // With the single digit 6 as multiplier, the only partial product would be the answer, 282.
    // The step therefore stops at the units column: the 7 of 47, and 42 before its 4 is carried.
    EXPECT_EQ(step.kind, FirstStepKind::ProductUnits);
    EXPECT_EQ(step.digit, 7);
    EXPECT_EQ(step.value, 42);
    // 100 : 7: the first digit, 10 : 7 = 1 Rest 3, with another to follow.
    step = FirstStepOf(written(TaskKind::ColumnDivision, 100, 7));
    // The value is the leading part of the dividend that is divided first, the digit what goes
    // into the quotient, and the rest what the next digit is brought down to.
    EXPECT_EQ(step.kind, FirstStepKind::QuotientDigit);
    EXPECT_EQ(step.method, TaskMethod::LongDivision);
    EXPECT_EQ(step.value, 10);
    EXPECT_EQ(step.digit, 1);
    EXPECT_EQ(step.rest, 3);
    // 25 : 7 has one digit: 7, 14, 21, 28, the last above 25.
    step = FirstStepOf(written(TaskKind::ColumnDivision, 25, 7));
    // 25 : 7 = 3 Rest 4, so a step with the first quotient digit would be the whole answer. A list
    // of multiples is given instead, and the digit holds its length.
    EXPECT_EQ(step.kind, FirstStepKind::DivisorMultiples);
    EXPECT_EQ(step.digit, 4);
    // The flags and the readings: the result's bits.
    step = FirstStepOf(operation(TaskKind::FlagsOfOperation, 100, 50));
    EXPECT_EQ(step.kind, FirstStepKind::ResultBits);
    EXPECT_EQ(step.method, TaskMethod::ArithmeticUnit);
    EXPECT_EQ(step.value, 150);
    EXPECT_EQ(step.width, 8);
    step = FirstStepOf(operation(TaskKind::ReadingsOfResult, 50, 100, WrittenOp::Subtract, 16));
    // The value is the wrapped bit pattern, not the signed result: 65'486 stands for −50 in 16
    // bits.
    EXPECT_EQ(step.value, 65536 - 50);
    EXPECT_EQ(step.width, 16);

    // Of the tasks the generators pose at every level, none gets a step that is its answer.
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        // The seed depends on the level, so the levels do not all start from the same one.
        ColumnTaskGenerator generator(level * 31, level, AllBases);
        for (int i = 0; i < 3000; ++i) {
            const Task t = generator.next();
            const FirstStep s = FirstStepOf(t);
            SCOPED_TRACE(testing::Message() << int(t.kind) << ": " << t.zahl << ", " << t.second
                                            << " in base " << int(t.toBase()));
            if (t.kind == TaskKind::ColumnMultiplication) {
                const LongMultiplication m = MultiplicationOfTask(t);
                ASSERT_TRUE(s.kind == FirstStepKind::PartialProduct ||
                            s.kind == FirstStepKind::ProductUnits);
                // Also rules out a units column that is already the whole product, as 7 · 6 = 42
                // would be.
                ASSERT_NE(s.value, m.exact);
                // Holds both ways: one row must give the units column, and several rows must not.
                ASSERT_EQ(s.kind == FirstStepKind::ProductUnits, m.rows == 1);
            } else if (t.kind == TaskKind::ColumnDivision) {
                const LongDivision d = DivisionOfTask(t);
                if (s.kind == FirstStepKind::QuotientDigit) {
                    // The first step that writes a digit, and not the last, which ends in the
                    // remainder.
                    ASSERT_LT(d.first + 1, d.count);
                    // The step must repeat the long division's own numbers: for 100 : 7 the
                    // current value is 10, and 7 goes into it 1 time.
                    ASSERT_EQ(s.value, d.steps[d.first].current);
                    ASSERT_EQ(s.digit, d.steps[d.first].times);
                } else {
                    ASSERT_EQ(s.kind, FirstStepKind::DivisorMultiples);
                    // A quotient of one digit is at most the base less 1, and the list goes one
                    // multiple past it, so its length can reach the base but not pass it.
                    ASSERT_LE(s.digit, t.toBase());
                    // The last multiple listed has to lie above the dividend, or the list would
                    // not show where to stop: 4 · 7 = 28 for 25.
                    ASSERT_GT(std::int64_t{s.digit} * t.second, t.zahl);
                    ASSERT_LT(d.quotient, t.toBase());
                }
            }
        }
    }
}

// The flags at level 6 only, in 8 bits; the readings at 8 and then 16 bits; both operations,
// now and then a result of 0 for the flags.
TEST(AluTasks, SignedLevelsPoseBothOperations) {
    for (const int level : {SignedLevel8, SignedLevel16}) {
        int flags = 0;
        int zero = 0;
        int subtractions = 0;
        int readings = 0;
        TaskGenerator generator(level, level, AllBases);
        for (int i = 0; i < 8000; ++i) {
            const Task t = generator.next();
            // The generator mixes in other kinds of task at these levels; the counts and shares
            // below are of these two kinds alone.
            if (t.kind != TaskKind::FlagsOfOperation && t.kind != TaskKind::ReadingsOfResult) {
                continue;
            }
            ASSERT_EQ(t.width, t.kind == TaskKind::FlagsOfOperation ? 8 : LevelWidth(level));
            // No operand is 0, and each fits the width as an unsigned number: below 256 in 8 bits,
            // below 65'536 in 16.
            ASSERT_GE(t.zahl, 1);
            ASSERT_GE(t.second, 1);
            ASSERT_LT(t.zahl, 1 << t.width);
            ASSERT_LT(t.second, 1 << t.width);
            subtractions += t.op == WrittenOp::Subtract;
            if (t.kind == TaskKind::FlagsOfOperation) {
                ++flags;
                zero += FlagsOfTask(t).z;
            } else {
                ++readings;
            }
        }
        // Compares two truths, so it fails both when the 8-bit level poses no flags and when the
        // 16-bit level poses some.
        EXPECT_EQ(flags > 0, level == SignedLevel8);
        // Keeps the sample large enough for the share that follows: with 500 tasks an even split
        // strays by about 0.022 as its standard deviation, well within the 0.05 allowed.
        EXPECT_GT(readings, 500);
        EXPECT_NEAR(double(subtractions) / (flags + readings), 0.5, 0.05);
        // The 16-bit level has no flag tasks, and the share would divide by 0.
        if (flags > 0) {
            EXPECT_NEAR(double(zero) / flags, 1.0 / ZeroResultOneIn, 0.04);
        }
    }
}

} // namespace
} // namespace engine
