// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/practicetexts.h"

#include "engine/alu_tasks.h"
#include "engine/column_tasks.h"
#include "engine/fractions.h"
#include "engine/point_tasks.h"
#include "window/columns/columntexts.h"
#include "window/digittexts.h"
#include "window/latin1.h"
#include "window/numberrows.h"
#include "window/practice/alutexts.h"
#include "window/practice/codetasktexts.h"
#include "window/practice/pointtasktexts.h"
#include "window/readnumber.h"

#include <QStringList>
#include <array>

using engine::AnswerVerdict;
using engine::FirstStepKind;
using engine::NumberSystem;
using engine::ScoreGroup;
using engine::TaskKind;

namespace {

// What was typed, character by character, as a screen reader spells a row; a minus as the
// entry takes it (hyphen-minus, minus sign, en dash) is said as the solution says it.
QString spelled(const QString &typed) {
    // The result grows with one space between characters, so "-3 7" becomes "minus 3 7"; blank
    // input gives an empty string.
    QString spaced;
    for (const QChar c : typed.trimmed()) {
        // Spaces typed between groups are dropped, since the loop sets its own separators and a
        // kept one would be spelled as a character.
        if (c.isSpace()) {
            continue;
        }
        // The three signs look alike but are different characters: hyphen-minus, U+2212 and
        // U+2013. Left as they are, a screen reader might skip them, and a negative answer would
        // be heard as a positive one.
        const bool minus = c == u'-' || c == QChar(0x2212) || c == QChar(0x2013);
        const QString said = minus ? PracticeTexts::tr("minus") : QString(c);
        // The separator goes before every piece but the first, so the text neither starts nor ends
        // with a space.
        spaced += spaced.isEmpty() ? said : QStringLiteral(" ") + said;
    }
    return spaced;
}

// A number's digits in a system as a row writes them without padding, binary grouped by four
// as the binary row groups them (1'0110'1011, in English with a thin space), or as a screen
// reader reads them: a decimal number whole, any other digit by digit.
QString digitsOf(std::int32_t zahl, std::uint8_t base, NumberSystem system,
                 PracticeTexts::Form form) {
    // These are the bare digits, before any group mark. The spoken branch returns first, so a mark
    // never reaches the screen reader.
    QString digits = latin1(engine::NumberDigits(zahl, base));
    if (form == PracticeTexts::Form::Spoken) {
        return system != NumberSystem::Decimal ? spokenDigits(digits) : digits;
    }
    // Marks are inserted from the right, so each one shifts only digits already dealt with and the
    // next position still fits. For 101101011 (nine digits) they go in at 5 and then at 1, giving
    // 1'0110'1011. The test at > 0 keeps a mark from standing in front of the first digit, as with
    // exactly four or eight digits. For any other base the loop ends at once.
    for (qsizetype at = digits.size() - 4; base == 2 && at > 0; at -= 4) {
        digits.insert(at, groupMark(2));
    }
    return digits;
}

// A two's complement pattern with all its bits, grouped by four as the binary row groups them
// ("1101'1011", in English with a thin space); spoken, bit by bit, all of them.
QString bitsOf(std::int32_t pattern, int bits, PracticeTexts::Form form) {
    // Padding with zeros makes the width visible: 5 in 8 bits becomes 00000101. rightJustified
    // does not shorten here, so a pattern longer than the width would appear with all its digits;
    // the caller's pattern has to fit.
    QString digits = QString::number(pattern, 2).rightJustified(bits, u'0');
    if (form == PracticeTexts::Form::Spoken) {
        // Every bit of the width, the leading zeros too: they are part of the pattern.
        QStringList spelled;
        // as_const keeps the range-for from calling the non-const begin(), which could detach the
        // string and copy it for nothing.
        for (const QChar bit : std::as_const(digits)) {
            spelled << QString(bit);
        }
        return spelled.join(u' ');
    }
    // The grouping counts from the right, so a width that is no multiple of four has its short
    // group on the left: seven bits read 010'0101.
    for (qsizetype at = digits.size() - 4; at > 0; at -= 4) {
        digits.insert(at, groupMark(2));
    }
    return digits;
}

// A signed value as written ("−37", digits plain as the tasks write them) or, for a screen
// reader, said ("minus 37").
QString signedOf(std::int32_t value, PracticeTexts::Form form) {
    // The value is widened to 64 bits before it is negated, because the smallest 32-bit number has
    // no positive counterpart in 32 bits. For -37 this leaves "37", and the sign is added below.
    const QString digits = QString::number(value < 0 ? -qint64{value} : qint64{value});
    // Zero counts as not negative here, so it never gets a sign.
    if (value >= 0) {
        return digits;
    }
    // The shown form puts the real minus sign U+2212 before the digits, the spoken form the
    // translated word, so that it does not depend on how a reader treats the character.
    return form == PracticeTexts::Form::Spoken ? PracticeTexts::tr("minus %1").arg(digits)
                                               : QChar(0x2212) + digits;
}

// A column task's number with its base below it, as a board writes it: 1021₃.
QString withBase(std::int32_t zahl, std::uint8_t base) {
    // Indexed by a decimal digit from 0 to 9. The base is itself written in decimal, so each of
    // its digits finds an entry and base 16 becomes two subscripts, ₁₆.
    static const QChar lowered[10] = {u'₀', u'₁', u'₂', u'₃', u'₄', u'₅', u'₆', u'₇', u'₈', u'₉'};
    QString index;
    for (const QChar digit : QString::number(base)) {
        index += lowered[digit.digitValue()];
    }
    return latin1(engine::NumberDigits(zahl, base)) + index;
}

// The counts of the score's groups, "name: count" each, in the groups' order.
QStringList groupCounts(const engine::SittingScore &score, QString (*name)(ScoreGroup)) {
    // The caller passes the function that names a group, so the line during a sitting can use the
    // short names and the closing summary the long ones with the same counting.
    QStringList counts;
    // The list is written out because it fixes the order in both texts. A group with a count of
    // zero is listed too, so the line keeps its shape from task to task.
    for (const ScoreGroup group : {ScoreGroup::FirstTry, ScoreGroup::AfterTries,
                                   ScoreGroup::WithHint, ScoreGroup::Revealed}) {
        counts << PracticeTexts::tr("%1: %2").arg(name(group)).arg(score.of(group));
    }
    return counts;
}

// The task sentences, one for each sort of kind; a kind's row names its own.
QString conversionTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    // The base goes to systemName for both sides, but it shows up only on the side that is a base
    // N number. The three-argument arg fills %2 to %4 in one pass, after the task's number has
    // taken %1.
    return PracticeTexts::tr("Aufgabe %1: %2 (%3) als %4")
        .arg(number)
        .arg(digitsOf(task.zahl, task.fromBase(), task.from, form),
             PracticeTexts::systemName(task.from, task.basis),
             PracticeTexts::systemName(task.to, task.basis));
}

// The value comes from SignedValueOf and not from task.zahl, which the opposite direction prints
// as the bit pattern. Printing zahl here would show the pattern's number instead of, say, −37.
QString signedToPatternTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 als %3-Bit-Zweierkomplement (binär)")
        .arg(number)
        .arg(signedOf(engine::SignedValueOf(task), form))
        .arg(task.width);
}

// The pattern is written with its full width, because the leading bit carries the sign: 1101'1011
// in 8 bits is −37, while the same digits read as a plain binary number are 219.
QString patternToSignedTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 (%3 Bit, Zweierkomplement) als Dezimalzahl")
        .arg(number)
        .arg(bitsOf(task.zahl, task.width, form))
        .arg(task.width);
}

// The wording has to name the representation, because the width alone does not settle the answer:
// −37 in 8 bits is 1010'0101 as sign and magnitude, but 1101'1011 in two's complement.
QString signedToSignMagnitudeTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 in %3 Bit als Vorzeichen und Betrag (binär)")
        .arg(number)
        .arg(signedOf(engine::SignedValueOf(task), form))
        .arg(task.width);
}

// The reading in parentheses decides the answer. The pattern 1101'1011 is −91 here, where the
// seven bits after the sign are the magnitude, and −37 as two's complement.
QString signMagnitudeToSignedTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 (%3 Bit, Vorzeichen und Betrag) als Dezimalzahl")
        .arg(number)
        .arg(bitsOf(task.zahl, task.width, form))
        .arg(task.width);
}

// As in the other tasks that start from a signed value, the sentence shows the value and keeps the
// pattern back: −37 in 8 bits asks for 1101'1010, which is 37 with every bit inverted.
QString signedToOnesComplementTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 als %3-Bit-Einerkomplement (binär)")
        .arg(number)
        .arg(signedOf(engine::SignedValueOf(task), form))
        .arg(task.width);
}

// The pattern 1101'1011 stands for −36 in this reading, one away from its two's complement value,
// so the sentence must not leave the representation out.
QString onesComplementToSignedTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return PracticeTexts::tr("Aufgabe %1: %2 (%3 Bit, Einerkomplement) als Dezimalzahl")
        .arg(number)
        .arg(bitsOf(task.zahl, task.width, form))
        .arg(task.width);
}

// Written arithmetic: shown as the board writes it ("1021₃ + 121₃"), spoken with its operation
// in words.
QString columnTask(const engine::Task &task, int number, PracticeTexts::Form form,
                   const QString &sign, const QString &spoken) {
    // Both operands are written in this one base, the base of the given side.
    const std::uint8_t base = task.fromBase();
    // The shown sentence is the same for all four operations and differs only in the sign. The
    // subscripts carry the base, so the asked system is not named there, while the spoken sentence
    // names it.
    if (form == PracticeTexts::Form::Shown) {
        return PracticeTexts::tr("Aufgabe %1: %2 %3 %4")
            .arg(number)
            .arg(withBase(task.zahl, base), sign, withBase(task.second, base));
    }
    // `spoken` is a template already translated by the caller, and it must hold %1 to %4: the
    // number, both operands and the asked system. Keeping one whole sentence for each operation
    // lets a translation order its words freely.
    return spoken.arg(number).arg(digitsOf(task.zahl, base, task.from, form),
                                  digitsOf(task.second, base, task.from, form),
                                  PracticeTexts::systemName(task.to, task.basis));
}
// The function pointers in KindTexts pass only the task, its number and the form. Each operation
// therefore has a small function of its own that adds its sign and its spoken sentence.
QString additionTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return columnTask(task, number, form, QStringLiteral("+"),
                      PracticeTexts::tr("Aufgabe %1: %2 plus %3, als %4"));
}
// The sign is the typographic minus, as signedOf writes it, not the hyphen of the keyboard.
QString subtractionTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return columnTask(task, number, form, QStringLiteral("−"),
                      PracticeTexts::tr("Aufgabe %1: %2 minus %3, als %4"));
}
QString multiplicationTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return columnTask(task, number, form, QStringLiteral("·"),
                      PracticeTexts::tr("Aufgabe %1: %2 mal %3, als %4"));
}
// The spoken sentence mentions the remainder; the shown one consists of the two numbers with the
// colon between them.
QString divisionTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return columnTask(task, number, form, QStringLiteral(":"),
                      PracticeTexts::tr("Aufgabe %1: %2 geteilt durch %3, als %4 mit Rest"));
}

// The arithmetic unit's: two patterns of the task's width and their operation, shown with its
// sign, spoken with its word.
QString operationOf(const engine::Task &task, int number, PracticeTexts::Form form,
                    const QString &shown, const QString &spokenAdd, const QString &spokenSub) {
    // Any operation other than Subtract is worded as an addition, in the sign as well as in the
    // spoken sentence.
    const bool subtract = task.op == engine::WrittenOp::Subtract;
    const QString a = bitsOf(task.zahl, task.width, form);
    const QString b = bitsOf(task.second, task.width, form);
    // The templates are not interchangeable. The shown one has five markers, with the sign as %3
    // and the width as %5; the spoken ones have four, because the operation is already in their
    // words and the width is %4.
    if (form == PracticeTexts::Form::Shown) {
        return QString(shown)
            .arg(number)
            .arg(a, subtract ? QStringLiteral("−") : QStringLiteral("+"), b)
            .arg(task.width);
    }
    // Chained arg calls fill the lowest marker still left, so the order number, operands, width
    // has to match the numbering in the template.
    return QString(subtract ? spokenSub : spokenAdd).arg(number).arg(a, b).arg(task.width);
}
// Both spoken sentences are translated and handed over, and operationOf picks one by the task's
// operation. Their markers must stay in the order it fills them.
QString flagsTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return operationOf(
        task, number, form,
        PracticeTexts::tr("Aufgabe %1: %2 %3 %4 in %5 Bit: Welche Flags sind gesetzt?"),
        PracticeTexts::tr("Aufgabe %1: %2 plus %3 in %4 Bit: Welche Flags sind gesetzt?"),
        PracticeTexts::tr("Aufgabe %1: %2 minus %3 in %4 Bit: Welche Flags sind gesetzt?"));
}
// It differs from the flags' task only in the question, so a change to how operands are written
// belongs in operationOf, where both kinds get it.
QString readingsTask(const engine::Task &task, int number, PracticeTexts::Form form) {
    return operationOf(
        task, number, form,
        PracticeTexts::tr("Aufgabe %1: %2 %3 %4 in %5 Bit: ohne und mit Vorzeichen?"),
        PracticeTexts::tr("Aufgabe %1: %2 plus %3 in %4 Bit: ohne und mit Vorzeichen?"),
        PracticeTexts::tr("Aufgabe %1: %2 minus %3 in %4 Bit: ohne und mit Vorzeichen?"));
}

// clang-format off
const TaskKindText KindTexts[] = {
    {TaskKind::DecimalToBinary,      QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → binär"),                conversionTask,      nullptr},
    {TaskKind::DecimalToHexadecimal, QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → hexadezimal"),          conversionTask,      nullptr},
    {TaskKind::DecimalToBaseN,       QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Basis N"),              conversionTask,      nullptr},
    {TaskKind::BinaryToDecimal,      QT_TRANSLATE_NOOP("WorksheetTexts", "Binär → dezimal"),                conversionTask,      nullptr},
    {TaskKind::HexadecimalToDecimal, QT_TRANSLATE_NOOP("WorksheetTexts", "Hexadezimal → dezimal"),          conversionTask,      nullptr},
    {TaskKind::BaseNToDecimal,       QT_TRANSLATE_NOOP("WorksheetTexts", "Basis N → dezimal"),              conversionTask,      nullptr},
    {TaskKind::BinaryToHexadecimal,  QT_TRANSLATE_NOOP("WorksheetTexts", "Binär → hexadezimal"),            conversionTask,      nullptr},
    {TaskKind::HexadecimalToBinary,  QT_TRANSLATE_NOOP("WorksheetTexts", "Hexadezimal → binär"),            conversionTask,      nullptr},
    {TaskKind::BinaryToBaseN,        QT_TRANSLATE_NOOP("WorksheetTexts", "Binär → Basis 4 oder 8"),         conversionTask,      nullptr},
    {TaskKind::BaseNToBinary,        QT_TRANSLATE_NOOP("WorksheetTexts", "Basis 4 oder 8 → binär"),         conversionTask,      nullptr},
    {TaskKind::SignedToBinary,       QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Zweierkomplement"),     signedToPatternTask, nullptr},
    {TaskKind::BinaryToSigned,       QT_TRANSLATE_NOOP("WorksheetTexts", "Zweierkomplement → dezimal"),     patternToSignedTask, nullptr},
    {TaskKind::ColumnAddition,       QT_TRANSLATE_NOOP("WorksheetTexts", "Schriftliche Addition"),          additionTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Schriftliche Addition")},
    {TaskKind::ColumnSubtraction,    QT_TRANSLATE_NOOP("WorksheetTexts", "Schriftliche Subtraktion"),       subtractionTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Schriftliche Subtraktion")},
    {TaskKind::SignedToSignMagnitude,  QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Vorzeichen und Betrag"), signedToSignMagnitudeTask,  nullptr},
    {TaskKind::SignMagnitudeToSigned,  QT_TRANSLATE_NOOP("WorksheetTexts", "Vorzeichen und Betrag → dezimal"), signMagnitudeToSignedTask,  nullptr},
    {TaskKind::SignedToOnesComplement, QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Einerkomplement"),       signedToOnesComplementTask, nullptr},
    {TaskKind::OnesComplementToSigned, QT_TRANSLATE_NOOP("WorksheetTexts", "Einerkomplement → dezimal"),       onesComplementToSignedTask, nullptr},
    {TaskKind::CharacterToCode,   QT_TRANSLATE_NOOP("WorksheetTexts", "Zeichen → ASCII-Code"),        CodeTaskTexts::characterToCode, nullptr},
    {TaskKind::CodeToCharacter,   QT_TRANSLATE_NOOP("WorksheetTexts", "ASCII-Code → Zeichen"),        CodeTaskTexts::codeToCharacter, nullptr},
    {TaskKind::CodePointToUtf8,   QT_TRANSLATE_NOOP("WorksheetTexts", "Codepunkt → UTF-8"),           CodeTaskTexts::codePointToUtf8, nullptr},
    {TaskKind::Utf8ToCodePoint,   QT_TRANSLATE_NOOP("WorksheetTexts", "UTF-8 → Codepunkt"),           CodeTaskTexts::utf8ToCodePoint, nullptr},
    {TaskKind::ParityBitOfWord,   QT_TRANSLATE_NOOP("WorksheetTexts", "Paritätsbit"),                 CodeTaskTexts::parityBit,       nullptr},
    {TaskKind::FlippedHammingBit, QT_TRANSLATE_NOOP("WorksheetTexts", "Hamming: gekipptes Bit"),      CodeTaskTexts::flippedBit,      nullptr},
    {TaskKind::BinaryToGray,      QT_TRANSLATE_NOOP("WorksheetTexts", "Binär → Gray-Code"),           CodeTaskTexts::binaryToGray,    nullptr},
    {TaskKind::GrayToBinary,      QT_TRANSLATE_NOOP("WorksheetTexts", "Gray-Code → binär"),           CodeTaskTexts::grayToBinary,    nullptr},
    {TaskKind::DecimalToBinaryFraction, QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimalbruch → binär"),   PointTaskTexts::task,
                                        QT_TRANSLATE_NOOP("PracticeTexts", "Multiplikationsverfahren")},
    {TaskKind::BinaryFractionToDecimal, QT_TRANSLATE_NOOP("WorksheetTexts", "Binärbruch → dezimal"),   PointTaskTexts::task,
                                        QT_TRANSLATE_NOOP("PracticeTexts", "Summe der Zweierpotenzen")},
    {TaskKind::FractionPeriod,          QT_TRANSLATE_NOOP("WorksheetTexts", "Periode eines Bruchs"),   PointTaskTexts::task,
                                        QT_TRANSLATE_NOOP("PracticeTexts", "Multiplikationsverfahren")},
    {TaskKind::FixedToDecimal,          QT_TRANSLATE_NOOP("WorksheetTexts", "Festkomma → dezimal"),    PointTaskTexts::task, nullptr},
    {TaskKind::DecimalToFixed,          QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Festkomma"),    PointTaskTexts::task, nullptr},
    {TaskKind::FloatToDecimal,          QT_TRANSLATE_NOOP("WorksheetTexts", "Gleitkomma → dezimal"),   PointTaskTexts::task, nullptr},
    {TaskKind::DecimalToFloat,          QT_TRANSLATE_NOOP("WorksheetTexts", "Dezimal → Gleitkomma"),   PointTaskTexts::task, nullptr},
    {TaskKind::NormaliseMantissa,       QT_TRANSLATE_NOOP("WorksheetTexts", "Mantisse normalisieren"), PointTaskTexts::task, nullptr},
    {TaskKind::ColumnMultiplication, QT_TRANSLATE_NOOP("WorksheetTexts", "Schriftliche Multiplikation"),      multiplicationTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Schriftliche Multiplikation")},
    {TaskKind::ColumnDivision,       QT_TRANSLATE_NOOP("WorksheetTexts", "Schriftliche Division mit Rest"),   divisionTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Schriftliche Division")},
    {TaskKind::FlagsOfOperation,     QT_TRANSLATE_NOOP("WorksheetTexts", "Flags einer 8-Bit-Rechnung"),       flagsTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Flags")},
    {TaskKind::ReadingsOfResult,     QT_TRANSLATE_NOOP("WorksheetTexts", "Ergebnis ohne und mit Vorzeichen"), readingsTask,
                                     QT_TRANSLATE_NOOP("PracticeTexts", "Ohne und mit Vorzeichen")},
};
// clang-format on

// The first step of a number of one digit, as each method words it.
QString oneDigitOfDivision(const engine::Task &task, const engine::FirstStep &step,
                           const QString &name) {
    // The marker %3 stands twice in the sentence and one arg call fills both places. For the
    // number 2 and base 3 it says that 2 is smaller than 3 and so is a single digit to base 3. The
    // number itself is printed in decimal.
    return PracticeTexts::tr("%1: %2 ist kleiner als %3, also eine einzige Ziffer zur Basis %3.")
        .arg(name)
        .arg(task.zahl)
        .arg(step.base);
}
// The task and the step are unnamed because this wording needs neither; they stay in the signature
// so that the function fits the pointer in TaskMethodWords.
QString oneDigitOfValue(const engine::Task &, const engine::FirstStep &, const QString &name) {
    return PracticeTexts::tr("%1: Eine einzige Ziffer: Ihr Wert ist schon die Dezimalzahl.")
        .arg(name);
}
QString oneDigitOfColumns(const engine::Task &, const engine::FirstStep &step,
                          const QString &name) {
    // The wording speaks of the result rather than the given number, since written arithmetic
    // starts from two numbers.
    return PracticeTexts::tr("%1: Das Ergebnis hat eine einzige Ziffer zur Basis %2.")
        .arg(name)
        .arg(step.base);
}

// The second stage of help: the whole method, which opens beside the rows ...
QString methodBeside(const engine::Task &, const QString &name, PracticeTexts::Form) {
    // The words only point to the worked method and are the same shown or spoken, so neither the
    // task nor the form is used.
    return PracticeTexts::tr("Hilfe 2 von 3: %1 ganz, im Fenster daneben.").arg(name);
}
// ... or for written arithmetic, the carries, column by column.
QString carriesOf(const engine::Task &task, const QString &, PracticeTexts::Form) {
    // The columns are computed afresh from the task, so nothing has to be kept between the first
    // and the second stage of help.
    const engine::WrittenColumns columns = engine::ColumnsOfTask(task);
    QStringList carries;
    for (int i = 0; i < columns.count; ++i) {
        const std::uint8_t carry = columns.columns[static_cast<std::size_t>(i)].carryIn;
        // Columns without an incoming carry are left out. If that leaves nothing, the learner is
        // told that there are no carries, instead of getting an empty list.
        if (carry != 0) {
            carries << PracticeTexts::tr("Übertrag %1 in die %2")
                           .arg(carry)
                           .arg(ColumnTexts::placeName(columns, i));
        }
    }
    // The carries stand in the order of the column index, separated by commas, in a single
    // sentence.
    return carries.isEmpty()
               ? PracticeTexts::tr("Hilfe 2 von 3: Es gibt keine Überträge.")
               : PracticeTexts::tr("Hilfe 2 von 3: %1.").arg(carries.join(QStringLiteral(", ")));
}

// ... or for the arithmetic unit's kinds, their own words (alutexts).
QString inWords(const engine::Task &task, const QString &, PracticeTexts::Form form) {
    // The method's name is not passed on, as the whole sentence comes from AluTexts. This is also
    // the one entry among the three that uses the form.
    return AluTexts::wholeMethod(task, form);
}

// The words of the engine's task methods, and the worked method of the window that shows each:
// on the given row or on the asked one. The grouping stands on the row that is not binary:
// from binary it ends with that row's digits, towards binary it starts from them. Written
// arithmetic has no method of a row: its help is its columns; the place values are the
// nearest of the methods.
struct TaskMethodWords {
    // The key by which wordsOf finds the row; the first match counts, so a method should appear
    // once.
    engine::TaskMethod method;
    // Taken by workedMethodFor when the way stands on the row of the given number.
    WorkedMethod onGiven;
    // Taken when the way stands on another row than the given one. It differs from onGiven only
    // for the grouping.
    WorkedMethod onAsked;
    // The words for a step of kind OneDigit. firstStep calls it without a test, so each row needs
    // a function here, even if its method rarely leads to that step.
    QString (*oneDigit)(const engine::Task &, const engine::FirstStep &, const QString &name);
    // The words of the second stage of help, called by wholeMethodGiven, again without a test for
    // null.
    QString (*whole)(const engine::Task &, const QString &name, PracticeTexts::Form);
};

// clang-format off
constexpr TaskMethodWords MethodWords[] = {
    {engine::TaskMethod::Division,       WorkedMethod::Division,       WorkedMethod::Division,       oneDigitOfDivision, methodBeside},
    {engine::TaskMethod::Horner,         WorkedMethod::Horner,         WorkedMethod::Horner,         oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::Grouping,       WorkedMethod::Grouping,       WorkedMethod::GroupingToRow,  oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::TwosComplement, WorkedMethod::TwosComplement, WorkedMethod::TwosComplement, oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::Columns,        WorkedMethod::PlaceValues,    WorkedMethod::PlaceValues,    oneDigitOfColumns,  carriesOf},
    {engine::TaskMethod::SignMagnitude,  WorkedMethod::SignMagnitude,  WorkedMethod::SignMagnitude,  oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::OnesComplement, WorkedMethod::OnesComplement, WorkedMethod::OnesComplement, oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::Character,      WorkedMethod::Character,      WorkedMethod::Character,      oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::Utf8Reading,    WorkedMethod::Utf8Reading,    WorkedMethod::Utf8Reading,    oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::ParityHamming,  WorkedMethod::ParityHamming,  WorkedMethod::ParityHamming,  oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::Gray,           WorkedMethod::Gray,           WorkedMethod::Gray,           oneDigitOfValue,    methodBeside},
    // A fraction's way is the fractions' method, given whole to the worked methods' view.
    {engine::TaskMethod::Multiplication, WorkedMethod::PlaceValues,    WorkedMethod::PlaceValues,    oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::PowerSum,       WorkedMethod::PlaceValues,    WorkedMethod::PlaceValues,    oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::FixedPoint,     WorkedMethod::FixedPoint,     WorkedMethod::FixedPoint,     oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::FloatingPoint,  WorkedMethod::FloatingPoint,  WorkedMethod::FloatingPoint,  oneDigitOfValue,    methodBeside},
    {engine::TaskMethod::LongMultiplication, WorkedMethod::PlaceValues, WorkedMethod::PlaceValues, oneDigitOfColumns, inWords},
    {engine::TaskMethod::LongDivision,       WorkedMethod::PlaceValues, WorkedMethod::PlaceValues, oneDigitOfColumns, inWords},
    {engine::TaskMethod::ArithmeticUnit,     WorkedMethod::PlaceValues, WorkedMethod::PlaceValues, oneDigitOfColumns, inWords},
};
// clang-format on

const TaskMethodWords &wordsOf(engine::TaskMethod method) {
    // The table is short, so a linear search will do, and the order of its rows carries no meaning
    // apart from the first, which is the fallback.
    for (const TaskMethodWords &row : MethodWords) {
        if (row.method == method) {
            return row;
        }
    }
    // A method without a row gets the words of the division. Callers can therefore use the
    // reference without a check, but a new method needs its own row, or its help would name the
    // wrong way.
    return MethodWords[0];
}

QString methodName(const engine::Task &task) {
    // A kind may bring a name of its own where the window's method would mislead: a fraction's way
    // is mapped to the place values, yet is called "Multiplikationsverfahren". That text is looked
    // up in the PracticeTexts context, which is why the table marks it with this context and the
    // kind's title with another.
    const char *own = taskKindText(task.kind).methodName;
    return own ? PracticeTexts::tr(own) : WorkedMethodTexts::name(workedMethodFor(task));
}

// The solution as a screen reader says it: a decimal number whole, with "minus" for its sign;
// any other digit by digit; a character by its name, bytes a byte at a time.
QString spokenSolution(const engine::Task &task) {
    // The code tasks are asked first and answer with an empty string when the task is not theirs.
    // The point tasks and the arithmetic unit's are told by their kind, and what is left is a
    // plain number.
    const QString own = CodeTaskTexts::spokenSolution(task);
    if (!own.isEmpty()) {
        return own;
    }
    if (engine::IsPointKind(task.kind)) {
        return PointTaskTexts::spokenSolution(task);
    }
    if (AluTexts::owns(task.kind)) {
        return AluTexts::spokenSolution(task);
    }
    const QString solution = latin1(engine::Solution(task));
    // Read as a whole number, 1011 would be heard as one thousand and eleven, so digits of any
    // system but the decimal one are said singly.
    if (task.to != NumberSystem::Decimal) {
        return spokenDigits(solution);
    }
    // The engine writes the sign as a hyphen-minus. It is cut off and replaced by the word, so
    // "-37" becomes "minus 37".
    return solution.startsWith(u'-') ? PracticeTexts::tr("minus %1").arg(solution.mid(1))
                                     : solution;
}

} // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const TaskKindText> taskKindTexts() { return KindTexts; }

// This looks up a kind's row for its sentence, title and method name. The result is a reference
// into the static table and stays valid.
const TaskKindText &taskKindText(engine::TaskKind kind) {
    for (const TaskKindText &row : KindTexts) {
        if (row.kind == kind) {
            return row;
        }
    }
    // A kind without a row falls back to the first one, decimal to binary. A new kind must
    // therefore be entered in KindTexts, or its tasks would be worded as conversions.
    return KindTexts[0];
}

WorkedMethod workedMethodFor(const engine::Task &task) {
    const engine::TaskWay way = engine::WayOf(task);
    const TaskMethodWords &words = wordsOf(way.method);
    // The row on which the engine's way stands is compared with the given system. For hexadecimal
    // to binary the grouping stands on the given row and yields Grouping; for binary to
    // hexadecimal it stands on the asked row and yields GroupingToRow.
    return way.row == task.from ? words.onGiven : words.onAsked;
}

QString PracticeTexts::systemName(NumberSystem system, int basis) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point to
    // a new system. The decimal case leaves it for the common return below.
    switch (system) {
    case NumberSystem::BaseN:
        // Only this name needs the base, so `basis` is ignored for the other systems.
        return tr("Zahl zur Basis %1").arg(basis);
    case NumberSystem::Hexadecimal:
        return tr("Hexadezimalzahl");
    case NumberSystem::Binary:
        return tr("Binärzahl");
    case NumberSystem::Decimal:
        break;
    }
    return tr("Dezimalzahl");
}

QString PracticeTexts::task(const engine::Task &task, int number, Form form) {
    // The sentence is chosen by the kind alone, through the function in its row; the kind's title
    // from the same row plays no part.
    return taskKindText(task.kind).task(task, number, form);
}

QString PracticeTexts::answerName(const engine::Task &task) {
    // An empty string means that the task is not of this family, and the next one is asked. The
    // general name from the asked system is used only when neither has words of its own.
    if (const QString own = CodeTaskTexts::answerName(task); !own.isEmpty()) {
        return own;
    }
    if (const QString own = AluTexts::answerName(task); !own.isEmpty()) {
        return own;
    }
    return tr("Antwort als %1").arg(systemName(task.to, task.basis));
}

QString PracticeTexts::keys(const QString &hintKey) {
    // The name of the help key comes from the caller, here as in the verdicts, so the texts do not
    // fix a key themselves.
    return tr("Enter prüft, %1 hilft.").arg(hintKey);
}

// The step as the worked method writes it or, for a screen reader, says it. None of them
// states the answer: the engine's first step leaves work to do.
QString PracticeTexts::firstStep(const engine::Task &task, Form form) {
    // The engine decides on the step and its kind, and this function only words it. The kind tells
    // which members of the step are read, so a case should not touch members that belong to
    // another kind.
    const engine::FirstStep step = engine::FirstStepOf(task);
    const QString name = methodName(task);
    const bool spoken = form == Form::Spoken;
    switch (step.kind) {
    case FirstStepKind::DivisionLine:
        // The shown and the spoken template have the same markers in the same order, so one chain
        // of arguments serves both. The number 37 with base 2 reads "37 : 2 = 18 Rest 1".
        return (spoken ? tr("%1: %2 geteilt durch %3 gleich %4 Rest %5")
                       : tr("%1: %2 : %3 = %4 Rest %5"))
            .arg(name)
            .arg(step.division.dividend)
            .arg(step.base)
            .arg(step.division.quotient)
            .arg(digitValue(step.division.remainder));
    case FirstStepKind::HornerLine:
        // In the first line nothing has been carried yet, so there is no product to write and the
        // digit is simply named.
        if (step.line == 0) {
            return tr("%1: Beginne mit der ersten Ziffer von links: %2")
                .arg(name, digitValue(step.horner.digit));
        }
        // A line with 2 carried, base 3 and digit 1 reads "2·3 + 1 = 7". The last number is what
        // the next line would carry.
        return (spoken ? tr("%1: %2 mal %3 plus %4 gleich %5") : tr("%1: %2·%3 + %4 = %5"))
            .arg(name)
            .arg(step.horner.carried)
            .arg(step.base)
            .arg(digitValue(step.horner.digit))
            .arg(step.horner.value);
    // One group of small digits is set beside the one large digit it stands for. The braces keep
    // the local variables out of the cases that follow.
    case FirstStepKind::Group: {
        QString small;
        for (std::size_t d = 0; d < step.width; ++d) {
            // Spoken, the digits are kept apart by spaces so that 1011 is not read as one number;
            // shown, they stand close together.
            small += spoken && d != 0 ? QStringLiteral(" ") : QString();
            small += digitChar(step.group.digits[d]);
        }
        const QString large(digitChar(step.group.value));
        // Binary is always the smaller base: the step reads in the task's direction.
        const bool fromSmall = task.from == NumberSystem::Binary;
        // The pair is turned round with the direction of the task: from binary the step reads
        // "1011 → B", towards binary "B → 1011".
        return (spoken ? tr("%1: Ganz rechts wird %2 zu %3.") : tr("%1: ganz rechts %2 → %3"))
            .arg(name, fromSmall ? small : large, fromSmall ? large : small);
    }
    case FirstStepKind::FirstColumn:
        // The first column is given in words in both forms, since spokenColumn is used whatever
        // `form` says.
        return tr("%1: %2").arg(name, ColumnTexts::spokenColumn(engine::ColumnsOfTask(task), 0));
    case FirstStepKind::OneDigit:
        // The words are looked up by the method that the step carries, so that they fit the way
        // the engine took for this number.
        return wordsOf(step.method).oneDigit(task, step, name);
    // The magnitude appears twice, first in decimal and then as a pattern of full width. For −37
    // in 8 bits that is 37 and 0010'0101; forming the negative is left to the learner.
    case FirstStepKind::Magnitude:
        return tr("%1: %2 in %3 Bit: %4")
            .arg(name)
            .arg(step.magnitude)
            .arg(step.width)
            .arg(bitsOf(step.magnitude, step.width, form));
    // The first number is the magnitude in decimal, the last the pattern after inverting: 37 in 8
    // bits, each bit turned over, gives 1101'1010. For two's complement the 1 still has to be
    // added.
    case FirstStepKind::Inverted:
        return tr("%1: %2 in %3 Bit, jedes Bit umgekehrt: %4")
            .arg(name)
            .arg(step.magnitude)
            .arg(step.width)
            .arg(bitsOf(step.inverted, step.width, form));
    // The magnitude fills both places of %2 with one call, and here it equals the value. Only the
    // padding to the width remains to be done, so no pattern is shown.
    case FirstStepKind::NotNegative:
        return tr("%1: %2 ist nicht negativ: Das Muster ist %2 als Binärzahl, vorn mit Nullen "
                  "auf %3 Bit aufgefüllt.")
            .arg(name)
            .arg(step.magnitude)
            .arg(step.width);
    // For the pattern 1101'1011 the inverted bits are 0010'0100. They are printed in full width,
    // since the leading zero shows that the sign bit was inverted too.
    case FirstStepKind::SignBit:
        return tr("%1: Vorzeichenbit 1, also negativ. Jedes Bit umgekehrt: %2")
            .arg(name, bitsOf(step.inverted, step.width, form));
    // The width of this step is the number of bits behind the sign bit, not that of the whole
    // pattern. For 1010'0101 it is 7, and the magnitude appears as 010'0101.
    case FirstStepKind::SignBitMagnitude:
        return tr("%1: Vorzeichenbit 1, also negativ. Der Betrag in den %2 Bit dahinter: %3")
            .arg(name)
            .arg(step.width)
            .arg(bitsOf(step.magnitude, step.width, form));
    // No number is filled in here: the pattern can be read as an ordinary binary number, and
    // printing its value would give the answer away.
    case FirstStepKind::SignBitZero:
        return tr("%1: Vorzeichenbit 0, also nicht negativ: Der Wert ist das Muster als "
                  "Binärzahl gelesen.")
            .arg(name);
    // The steps of the code tasks are worded by their own class. The method's name goes along, so
    // that every first step starts with it in the same way.
    case FirstStepKind::AsciiLandmark:
    case FirstStepKind::Utf8Form:
    case FirstStepKind::Utf8Lead:
    case FirstStepKind::ParityOnes:
    case FirstStepKind::HammingCheck:
    case FirstStepKind::GrayShift:
    case FirstStepKind::GrayTopBits:
        return CodeTaskTexts::firstStep(task, step, name, form);
    // The same handing over for numbers with a point, whose digits need the decimal mark of the
    // language.
    case FirstStepKind::MultiplicationLine:
    case FirstStepKind::PowerTerm:
    case FirstStepKind::FixedInteger:
    case FirstStepKind::ScaledInteger:
    case FirstStepKind::FloatFields:
    case FirstStepKind::Normalised:
    case FirstStepKind::MantissaShift:
        return PointTaskTexts::firstStep(task, step, name, form);
    // The same for flags, products and quotients. A new step kind has to join one of these groups
    // or get its own case; otherwise it would end in the sentence about groups below.
    case FirstStepKind::ResultBits:
    case FirstStepKind::PartialProduct:
    case FirstStepKind::ProductUnits:
    case FirstStepKind::QuotientDigit:
    case FirstStepKind::DivisorMultiples:
        return AluTexts::firstStep(task, step, name, form);
    // This kind leaves the switch for the sentence at the end, which also gives the function a
    // return on every path.
    case FirstStepKind::GroupWidth:
        break;
    }
    // The step states the rule without using digits of the task: with a width of 4 and the bases 2
    // and 16 it says that four digits to base 2 make one digit to base 16. Counting from the right
    // matters, because a short group may only stand at the left end.
    return tr("%1: Je %2 Ziffern zur Basis %3 ergeben eine Ziffer zur Basis %4, von rechts "
              "gezählt.")
        .arg(name)
        .arg(step.width)
        .arg(step.small)
        .arg(step.large);
}

// The question goes to AluTexts for every kind of task, so it is decided there whether a hint
// about the form is given.
QString PracticeTexts::answerForm(const engine::Task &task) { return AluTexts::answerForm(task); }

QString PracticeTexts::solutionText(const engine::Task &task) {
    // This is the text for the answer line, unlike spokenSolution above, which words the same
    // answer for a screen reader. Only the arithmetic unit's kinds replace the engine's notation.
    return AluTexts::owns(task.kind) ? AluTexts::typedSolution(task)
                                     : latin1(engine::Solution(task));
}

QByteArray PracticeTexts::judgedText(const QString &typed, const engine::Task &task) {
    // The typed text passes through AluTexts for every kind before it is judged, so callers need
    // not tell the kinds apart.
    return AluTexts::forJudge(typed, task);
}

bool PracticeTexts::writesAnswer(const QString &text, const engine::Task &task) {
    return AluTexts::writesAnswer(text, task);
}

QString PracticeTexts::typed(const QString &typed) {
    // The text is inserted with a single arg call, so a percent sign with a digit typed by the
    // learner is not taken for another marker.
    return tr("Eingegeben: %1.").arg(spelled(typed));
}

QString PracticeTexts::typed(const QString &typed, const engine::Task &task) {
    if (AluTexts::owns(task.kind)) {
        // Its parts apart, as typed: the two readings, or a quotient and its remainder, are
        // not heard as one number ("2 2 3, minus 3 3"), and a word is said, not spelled.
        QStringList parts;
        // simplified() trims the ends and turns every run of white space into one blank, so
        // several spaces or a tab between the parts do not produce empty ones.
        for (const QString &part : typed.simplified().split(u' ', Qt::SkipEmptyParts)) {
            // A part that AluTexts knows as a word of the task is said as it stands; any other is
            // spelled, with its sign as a word.
            parts << (AluTexts::isOwnWord(part, task) ? part : spelled(part));
        }
        return tr("Eingegeben: %1.").arg(parts.join(QStringLiteral(", ")));
    }
    // A typed character may have a name that says more than the character itself. An empty name
    // means there is none, and the text is spelled like any other.
    const QString named = CodeTaskTexts::spokenCharacter(task, typed);
    // The class name is needed here, because the parameter `typed` hides the function of the same
    // name.
    return named.isEmpty() ? PracticeTexts::typed(typed) : tr("Eingegeben: %1.").arg(named);
}

QString PracticeTexts::emptyAnswer() { return tr("Erst die Antwort eintippen, dann Enter."); }

QString PracticeTexts::right(ScoreGroup group) {
    // Of the groups only Revealed changes the sentence: a right answer after the solution was
    // shown does not alter how the task counts.
    return group == ScoreGroup::Revealed
               ? tr("Richtig! Die Aufgabe zählt als gezeigt. Weiter mit Enter.")
               : tr("Richtig! Weiter mit Enter.");
}

QString PracticeTexts::verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                               std::string_view utf8, const QString &hintKey) {
    // The families with verdicts of their own come before the general switch, so they can reword
    // verdicts that it would handle too. Here an empty string stands for "no words of my own".
    const QString own = CodeTaskTexts::verdict(judgement, task, hintKey);
    if (!own.isEmpty()) {
        return own;
    }
    // This family reports the same with an empty optional. The inner `own` hides the outer one,
    // which is known to be empty at this point.
    if (const std::optional<QString> own = AluTexts::verdict(judgement, task, utf8, hintKey)) {
        return *own;
    }
    switch (judgement.verdict) {
    case AnswerVerdict::Right:
        // The judgement does not say how the task counts, so FirstTry stands here merely for the
        // sentence without the remark about the shown solution.
        return right(ScoreGroup::FirstTry);
    case AnswerVerdict::WrongDigit:
        // The kind's row says from which end its digits are counted. The verdict must name the
        // same end, or judgement.digit would send the learner to the wrong place.
        if (engine::KindRow(task.kind).fromRight) {
            return tr("Falsch: Die %1. Ziffer von rechts stimmt nicht. Hilfe: %2")
                .arg(judgement.digit)
                .arg(hintKey);
        }
        return tr("Falsch: Die %1. Ziffer von links stimmt nicht. Hilfe: %2")
            .arg(judgement.digit)
            .arg(hintKey);
    case AnswerVerdict::WrongSign:
        return tr("Falsch: Die Ziffern stimmen, das Vorzeichen nicht. Hilfe: %1").arg(hintKey);
    case AnswerVerdict::MissingDigits:
        // Counted from the right, the missing digits are at the left end: the position named is
        // the first that has no digit.
        if (engine::KindRow(task.kind).fromRight) {
            return tr("Falsch: Links fehlen Ziffern, ab der %1. von rechts. Hilfe: %2")
                .arg(judgement.digit)
                .arg(hintKey);
        }
        if (judgement.missing != 0) {
            // A pattern of a fixed width: the count is wrong, wherever the gap is.
            return judgement.missing == 1
                       ? tr("Falsch: Eine Ziffer fehlt, das Muster hat %1 Bit. Hilfe: %2")
                             .arg(task.width)
                             .arg(hintKey)
                       : tr("Falsch: %1 Ziffern fehlen, das Muster hat %2 Bit. Hilfe: %3")
                             .arg(judgement.missing)
                             .arg(task.width)
                             .arg(hintKey);
        }
        // Without a fixed width the position is all that is named, here counted from the left.
        return tr("Falsch: Ab der %1. Ziffer fehlen Ziffern. Hilfe: %2")
            .arg(judgement.digit)
            .arg(hintKey);
    case AnswerVerdict::ExtraDigits:
        // German and English both have one form for one and one for more.
        return judgement.extra == 1
                   ? tr("Falsch: eine Ziffer zu viel. Hilfe: %1").arg(hintKey)
                   : tr("Falsch: %1 Ziffern zu viel. Hilfe: %2").arg(judgement.extra).arg(hintKey);
    case AnswerVerdict::OtherSystem:
        // This verdict names the system asked for and leaves out the help key, as the learner has
        // mixed up the system rather than the method.
        return tr("Das ist eine Zahl eines anderen Systems: gefragt ist die %1.")
            .arg(systemName(task.to, task.basis));
    // These verdicts are worded with the point tasks. The typed text goes along for the case
    // further down, where the same function explains why a text was not read.
    case AnswerVerdict::WrongPoint:
    case AnswerVerdict::WrongValue:
    case AnswerVerdict::PeriodShifted:
    case AnswerVerdict::OtherForm:
        return PointTaskTexts::verdict(judgement, task, utf8, hintKey);
    case AnswerVerdict::WrongAnswer:
    case AnswerVerdict::WrongCase:
    case AnswerVerdict::CountedFromZero:
        // Every kind that judges so words it (CodeTaskTexts); in case, the plain verdict.
        return tr("Falsch. Hilfe: %1").arg(hintKey);
    // Both verdicts mean that there was no answer to compare, so the text says "Nicht gelesen"
    // rather than "Falsch" and gives a reason: the fractions' reader's if it recorded an error,
    // otherwise that of the ordinary number parser.
    case AnswerVerdict::NotOfForm:
    case AnswerVerdict::Unreadable:
        break;
    }
    // A text with a point is read by the fractions' reader, which names its own reasons.
    return tr("Nicht gelesen: %1")
        .arg(judgement.fraction != engine::FractionError::None
                 ? PointTaskTexts::verdict(judgement, task, utf8, hintKey)
                 : parseReason(judgement.parse, utf8));
}

QString PracticeTexts::firstStepGiven() { return tr("Hilfe 1 von 3: erster Schritt."); }

QString PracticeTexts::wholeMethodGiven(const engine::Task &task, Form form) {
    // The method comes from the engine's way for this task, and its row supplies the function: a
    // pointer to the window beside, the list of carries, or the words of AluTexts.
    return wordsOf(engine::WayOf(task).method).whole(task, methodName(task), form);
}

QString PracticeTexts::countsAsShown() { return tr("Die Aufgabe zählt jetzt als gezeigt."); }

// Shown, the answer line holds the solution; spoken, the words say it.
QString PracticeTexts::solutionGiven(const engine::Task &task, Form form) {
    // The shown message does not repeat the solution, so the caller has to put it into the answer
    // line; the spoken one contains it.
    if (form == Form::Shown) {
        return tr("Lösung in der Zeile. Die Aufgabe zählt als gezeigt. Weiter mit Enter.");
    }
    return tr("Lösung: %1. Die Aufgabe zählt als gezeigt. Weiter mit Enter.")
        .arg(spokenSolution(task));
}

QString PracticeTexts::levelReached(int level) {
    // The level's number fills the first marker and its description the second, so a
    // congratulation also says what the new level asks.
    return tr("Stufe %1 erreicht: %2.").arg(level).arg(levelRange(level));
}

namespace {

// The names of the units of levels, in LevelUnit's order.
struct LevelUnitText {
    // Repeats the row's position as an enumerator, so that the check below can compare the two.
    engine::LevelUnit unit;
    // Source text only, marked for translation but not translated. unitName passes it to tr when
    // it is needed, so the language in force at that moment counts.
    const char *name;
};
constexpr std::array<LevelUnitText, engine::LevelUnitCount> LevelUnitTexts = {{
    {engine::LevelUnit::Conversions, QT_TRANSLATE_NOOP("PracticeTexts", "Umwandeln")},
    {engine::LevelUnit::Signed, QT_TRANSLATE_NOOP("PracticeTexts", "Zahlen mit Vorzeichen")},
    {engine::LevelUnit::Codes, QT_TRANSLATE_NOOP("PracticeTexts", "Zeichen und Codes")},
    {engine::LevelUnit::Points, QT_TRANSLATE_NOOP("PracticeTexts", "Kommazahlen")},
}};
// unitName uses the unit as an index without a search, so row i must belong to the unit with the
// value i. The check runs while compiling: two rows swapped, or a new unit without a row, whose
// place would be filled with zeros, stop the build.
static_assert([] {
    for (std::size_t i = 0; i < LevelUnitTexts.size(); ++i) {
        if (static_cast<std::size_t>(LevelUnitTexts[i].unit) != i) {
            return false;
        }
    }
    return true;
}());

} // namespace

QString PracticeTexts::unitName(engine::LevelUnit unit) {
    // The index is not checked at run time, so `unit` must be one of the real units and not the
    // count.
    return tr(LevelUnitTexts[static_cast<std::size_t>(unit)].name);
}

QString PracticeTexts::unitEntry(engine::LevelUnit unit) {
    const int first = engine::FirstLevelOf(unit);
    const int last = engine::LastLevelOf(unit);
    // A unit of a single level gets the singular "Stufe"; without this case it would read "Stufen"
    // with one number.
    if (first == last) {
        return tr("%1 (Stufe %2)").arg(unitName(unit)).arg(first);
    }
    QList<int> levels;
    // Both ends belong to the unit. levelList then shortens the run: levels 1 to 5 become "1 bis
    // 5", while two levels are joined with "und".
    for (int level = first; level <= last; ++level) {
        levels << level;
    }
    return tr("%1 (Stufen %2)").arg(unitName(unit), levelList(levels));
}

QString PracticeTexts::levelRange(int level) {
    // What describes a level depends on its unit: the highest number for conversions, the width in
    // bits for signed numbers, and just the subject for the other two.
    switch (engine::UnitOf(level)) {
    case engine::LevelUnit::Conversions:
        return tr("Zahlen bis %1").arg(groupedDecimal(engine::LevelHighest(level)));
    case engine::LevelUnit::Signed:
        return tr("Zahlen mit Vorzeichen in %1 Bit").arg(engine::LevelWidth(level));
    case engine::LevelUnit::Codes:
        // The second argument tells translators apart this text and the unit's name, which has the
        // same German words, so the two can be translated differently.
        return tr("Zeichen und Codes", "what a level asks");
    case engine::LevelUnit::Points:
        break;
    }
    return tr("Kommazahlen", "what a level asks");
}

QString PracticeTexts::levelList(const QList<int> &levels) {
    // Three levels or more in a row as a range: "1 bis 5".
    QStringList words;
    // The loop header has no increment, because each pass takes a whole run and sets i behind it.
    for (qsizetype i = 0; i < levels.size();) {
        qsizetype end = i;
        // The bound is tested before the next level is read. A run grows only while each level is
        // one more than the last, so the list should come in ascending order; it is not sorted
        // here.
        while (end + 1 < levels.size() && levels[end + 1] == levels[end] + 1) {
            ++end;
        }
        // The difference 2 means three levels. For 1, 2, 3, 5, 6 the first run becomes "1 bis 3",
        // and the second, with a difference of 1, stays as the two words "5" and "6".
        if (end - i >= 2) {
            words << tr("%1 bis %2", "a range of levels").arg(levels[i]).arg(levels[end]);
        } else {
            for (qsizetype j = i; j <= end; ++j) {
                words << QString::number(levels[j]);
            }
        }
        // end is the last level of the run, so the next pass starts one behind it; this also
        // guarantees progress when the run is a single level.
        i = end + 1;
    }
    // An empty list gives an empty text and a single word stands alone. The return also protects
    // takeLast below, which must not be called on an empty list.
    if (words.size() < 2) {
        return words.join(QString());
    }
    const QString last = words.takeLast();
    // The last word is joined with "und" and those before it with commas: 1, 2, 3, 5, 6 reads "1
    // bis 3, 5 und 6".
    return tr("%1 und %2", "the last two of a list of levels")
        .arg(words.join(QStringLiteral(", ")), last);
}

QString PracticeTexts::groupName(ScoreGroup group) {
    // The long names include "richtig", as they stand in a sentence at the end of practice. Their
    // cases must match those of groupShortName, since groupCounts can be given either.
    switch (group) {
    case ScoreGroup::FirstTry:
        return tr("auf Anhieb richtig");
    case ScoreGroup::AfterTries:
        return tr("nach Fehlversuchen richtig");
    case ScoreGroup::WithHint:
        return tr("mit Hinweis richtig");
    case ScoreGroup::Revealed:
        break;
    }
    return tr("Lösung gezeigt");
}

QString PracticeTexts::groupShortName(ScoreGroup group) {
    // Shorter wording for the line with the level, where all four counts stand side by side.
    switch (group) {
    case ScoreGroup::FirstTry:
        return tr("auf Anhieb");
    case ScoreGroup::AfterTries:
        return tr("nach Fehlversuchen");
    case ScoreGroup::WithHint:
        return tr("mit Hinweis");
    case ScoreGroup::Revealed:
        break;
    }
    return tr("gezeigt");
}

QString PracticeTexts::scoreLine(const engine::SittingScore &score, int level) {
    // With three tasks right at once and one after tries, level 2 reads "Stufe 2 · auf Anhieb: 3 ·
    // nach Fehlversuchen: 1 · mit Hinweis: 0 · gezeigt: 0".
    return tr("Stufe %1 · %2")
        .arg(level)
        .arg(groupCounts(score, &groupShortName).join(QStringLiteral(" · ")));
}

QString PracticeTexts::summary(const engine::SittingScore &score) {
    // Commas separate the groups here, because the counts form one sentence that ends with a full
    // stop. The level is not mentioned.
    return tr("Üben beendet: %1.").arg(groupCounts(score, &groupName).join(QStringLiteral(", ")));
}
