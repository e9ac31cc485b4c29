// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/practicetexts.h"

#include "engine/column_tasks.h"
#include "window/columns/columntexts.h"
#include "window/digittexts.h"
#include "window/latin1.h"
#include "window/numberrows.h"
#include "window/readnumber.h"

#include <QStringList>

using engine::AnswerVerdict;
using engine::FirstStepKind;
using engine::NumberSystem;
using engine::ScoreGroup;

namespace {

// What was typed, character by character, as a screen reader spells a row; a minus as the
// entry takes it (hyphen-minus, minus sign, en dash) is said as the solution says it.
QString spelled(const QString &typed) {
    QString spaced;
    for (const QChar c : typed.trimmed()) {
        if (c.isSpace()) {
            continue;
        }
        const bool minus = c == u'-' || c == QChar(0x2212) || c == QChar(0x2013);
        const QString said = minus ? PracticeTexts::tr("minus") : QString(c);
        spaced += spaced.isEmpty() ? said : QStringLiteral(" ") + said;
    }
    return spaced;
}

// A number's digits in a system as a row writes them without padding, or as a screen reader
// reads them: a decimal number whole, any other digit by digit.
QString digitsOf(std::int32_t zahl, std::uint8_t base, NumberSystem system,
                 PracticeTexts::Form form) {
    const QString digits = latin1(engine::NumberDigits(zahl, base));
    return form == PracticeTexts::Form::Spoken && system != NumberSystem::Decimal
               ? spokenDigits(digits)
               : digits;
}

// A two's complement pattern with all its bits, grouped by four as the binary row groups them
// ("1101'1011", in English with a thin space); spoken, bit by bit, all of them.
QString bitsOf(std::int32_t pattern, int bits, PracticeTexts::Form form) {
    QString digits = QString::number(pattern, 2).rightJustified(bits, u'0');
    if (form == PracticeTexts::Form::Spoken) {
        // Every bit of the width, the leading zeros too: they are part of the pattern.
        QStringList spelled;
        for (const QChar bit : std::as_const(digits)) {
            spelled << QString(bit);
        }
        return spelled.join(u' ');
    }
    for (qsizetype at = digits.size() - 4; at > 0; at -= 4) {
        digits.insert(at, groupMark(2));
    }
    return digits;
}

// A signed value as written ("−37", digits plain as the tasks write them) or, for a screen
// reader, said ("minus 37").
QString signedOf(std::int32_t value, PracticeTexts::Form form) {
    const QString digits = QString::number(value < 0 ? -qint64{value} : qint64{value});
    if (value >= 0) {
        return digits;
    }
    return form == PracticeTexts::Form::Spoken ? PracticeTexts::tr("minus %1").arg(digits)
                                               : QChar(0x2212) + digits;
}

QString methodName(const engine::Task &task) {
    if (engine::IsColumnTask(task.kind)) {
        return task.kind == engine::TaskKind::ColumnAddition
                   ? PracticeTexts::tr("Schriftliche Addition")
                   : PracticeTexts::tr("Schriftliche Subtraktion");
    }
    return WorkedMethodTexts::name(workedMethodFor(task));
}

// A column task's number with its base below it, as a board writes it: 1021₃.
QString withBase(std::int32_t zahl, std::uint8_t base) {
    static const QChar lowered[10] = {u'₀', u'₁', u'₂', u'₃', u'₄', u'₅', u'₆', u'₇', u'₈', u'₉'};
    QString index;
    for (const QChar digit : QString::number(base)) {
        index += lowered[digit.digitValue()];
    }
    return latin1(engine::NumberDigits(zahl, base)) + index;
}

// What a task's answer is: the number asked for, or a column task's result.
std::int32_t answerOf(const engine::Task &task) {
    return engine::IsColumnTask(task.kind) ? engine::ColumnResult(task) : task.zahl;
}

// The counts of the score's groups, "name: count" each, in the groups' order.
QStringList groupCounts(const engine::SittingScore &score, QString (*name)(ScoreGroup)) {
    QStringList counts;
    for (const ScoreGroup group : {ScoreGroup::FirstTry, ScoreGroup::AfterTries,
                                   ScoreGroup::WithHint, ScoreGroup::Revealed}) {
        counts << PracticeTexts::tr("%1: %2").arg(name(group)).arg(score.of(group));
    }
    return counts;
}

} // namespace

WorkedMethod workedMethodFor(const engine::Task &task) {
    switch (engine::WayOf(task).method) {
    case engine::TaskMethod::Division:
        return WorkedMethod::Division;
    case engine::TaskMethod::Horner:
        return WorkedMethod::Horner;
    case engine::TaskMethod::TwosComplement:
        return WorkedMethod::TwosComplement;
    case engine::TaskMethod::Columns:
        // Written arithmetic has no method of a row: its help is its columns (firstStep and
        // wholeMethodGiven); the place values are the nearest of the methods.
        return WorkedMethod::PlaceValues;
    case engine::TaskMethod::Grouping:
        break;
    }
    // The grouping stands on the row that is not binary: from binary it ends with that row's
    // digits, towards binary it starts from them.
    return task.from == engine::NumberSystem::Binary ? WorkedMethod::GroupingToRow
                                                     : WorkedMethod::Grouping;
}

QString PracticeTexts::systemName(NumberSystem system, int basis) {
    switch (system) {
    case NumberSystem::BaseN:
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
    if (task.kind == engine::TaskKind::SignedToBinary) {
        return tr("Aufgabe %1: %2 als %3-Bit-Zweierkomplement (binär)")
            .arg(number)
            .arg(signedOf(engine::SignedValueOf(task), form))
            .arg(task.width);
    }
    if (task.kind == engine::TaskKind::BinaryToSigned) {
        return tr("Aufgabe %1: %2 (%3 Bit, Zweierkomplement) als Dezimalzahl")
            .arg(number)
            .arg(bitsOf(task.zahl, task.width, form))
            .arg(task.width);
    }
    if (engine::IsColumnTask(task.kind)) {
        const bool add = task.kind == engine::TaskKind::ColumnAddition;
        const std::uint8_t base = task.fromBase();
        if (form == Form::Shown) {
            return tr("Aufgabe %1: %2 %3 %4")
                .arg(number)
                .arg(withBase(task.zahl, base), add ? QStringLiteral("+") : QStringLiteral("−"),
                     withBase(task.second, base));
        }
        return (add ? tr("Aufgabe %1: %2 plus %3, als %4") : tr("Aufgabe %1: %2 minus %3, als %4"))
            .arg(number)
            .arg(digitsOf(task.zahl, base, task.from, form),
                 digitsOf(task.second, base, task.from, form), systemName(task.to, task.basis));
    }
    return tr("Aufgabe %1: %2 (%3) als %4")
        .arg(number)
        .arg(digitsOf(task.zahl, task.fromBase(), task.from, form),
             systemName(task.from, task.basis), systemName(task.to, task.basis));
}

QString PracticeTexts::answerName(const engine::Task &task) {
    return tr("Antwort als %1").arg(systemName(task.to, task.basis));
}

QString PracticeTexts::keys(const QString &hintKey) {
    return tr("Enter prüft, %1 hilft.").arg(hintKey);
}

// The step as the worked method writes it or, for a screen reader, says it. None of them
// states the answer: the engine's first step leaves work to do.
QString PracticeTexts::firstStep(const engine::Task &task, Form form) {
    const engine::FirstStep step = engine::FirstStepOf(task);
    const QString name = methodName(task);
    const bool spoken = form == Form::Spoken;
    switch (step.kind) {
    case FirstStepKind::DivisionLine:
        return (spoken ? tr("%1: %2 geteilt durch %3 gleich %4 Rest %5")
                       : tr("%1: %2 : %3 = %4 Rest %5"))
            .arg(name)
            .arg(step.division.dividend)
            .arg(step.base)
            .arg(step.division.quotient)
            .arg(digitValue(step.division.remainder));
    case FirstStepKind::HornerLine:
        if (step.line == 0) {
            return tr("%1: Beginne mit der ersten Ziffer von links: %2")
                .arg(name, digitValue(step.horner.digit));
        }
        return (spoken ? tr("%1: %2 mal %3 plus %4 gleich %5") : tr("%1: %2·%3 + %4 = %5"))
            .arg(name)
            .arg(step.horner.carried)
            .arg(step.base)
            .arg(digitValue(step.horner.digit))
            .arg(step.horner.value);
    case FirstStepKind::Group: {
        QString small;
        for (std::size_t d = 0; d < step.width; ++d) {
            small += spoken && d != 0 ? QStringLiteral(" ") : QString();
            small += digitChar(step.group.digits[d]);
        }
        const QString large(digitChar(step.group.value));
        // Binary is always the smaller base: the step reads in the task's direction.
        const bool fromSmall = task.from == NumberSystem::Binary;
        return (spoken ? tr("%1: Ganz rechts wird %2 zu %3.") : tr("%1: ganz rechts %2 → %3"))
            .arg(name, fromSmall ? small : large, fromSmall ? large : small);
    }
    case FirstStepKind::FirstColumn:
        return tr("%1: %2").arg(name, ColumnTexts::spokenColumn(engine::ColumnsOfTask(task), 0));
    case FirstStepKind::OneDigit:
        if (step.method == engine::TaskMethod::Columns) {
            return tr("%1: Das Ergebnis hat eine einzige Ziffer zur Basis %2.")
                .arg(name)
                .arg(step.base);
        }
        if (step.method == engine::TaskMethod::Division) {
            return tr("%1: %2 ist kleiner als %3, also eine einzige Ziffer zur Basis %3.")
                .arg(name)
                .arg(task.zahl)
                .arg(step.base);
        }
        return tr("%1: Eine einzige Ziffer: Ihr Wert ist schon die Dezimalzahl.").arg(name);
    case FirstStepKind::Magnitude:
        return tr("%1: %2 in %3 Bit: %4")
            .arg(name)
            .arg(step.magnitude)
            .arg(step.width)
            .arg(bitsOf(step.magnitude, step.width, form));
    case FirstStepKind::Inverted:
        return tr("%1: %2 in %3 Bit, jedes Bit umgekehrt: %4")
            .arg(name)
            .arg(step.magnitude)
            .arg(step.width)
            .arg(bitsOf(step.inverted, step.width, form));
    case FirstStepKind::SignBit:
        return tr("%1: Vorzeichenbit 1, also negativ. Jedes Bit umgekehrt: %2")
            .arg(name, bitsOf(step.inverted, step.width, form));
    case FirstStepKind::GroupWidth:
        break;
    }
    return tr("%1: Je %2 Ziffern zur Basis %3 ergeben eine Ziffer zur Basis %4, von rechts "
              "gezählt.")
        .arg(name)
        .arg(step.width)
        .arg(step.small)
        .arg(step.large);
}

QString PracticeTexts::typed(const QString &typed) {
    return tr("Eingegeben: %1.").arg(spelled(typed));
}

QString PracticeTexts::emptyAnswer() { return tr("Erst die Antwort eintippen, dann Enter."); }

QString PracticeTexts::right(ScoreGroup group) {
    return group == ScoreGroup::Revealed
               ? tr("Richtig! Die Aufgabe zählt als gezeigt. Weiter mit Enter.")
               : tr("Richtig! Weiter mit Enter.");
}

QString PracticeTexts::verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                               std::string_view utf8, const QString &hintKey) {
    switch (judgement.verdict) {
    case AnswerVerdict::Right:
        return right(ScoreGroup::FirstTry);
    case AnswerVerdict::WrongDigit:
        if (engine::IsColumnTask(task.kind)) {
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
        if (engine::IsColumnTask(task.kind)) {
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
        return tr("Falsch: Ab der %1. Ziffer fehlen Ziffern. Hilfe: %2")
            .arg(judgement.digit)
            .arg(hintKey);
    case AnswerVerdict::ExtraDigits:
        // German and English both have one form for one and one for more.
        return judgement.extra == 1
                   ? tr("Falsch: eine Ziffer zu viel. Hilfe: %1").arg(hintKey)
                   : tr("Falsch: %1 Ziffern zu viel. Hilfe: %2").arg(judgement.extra).arg(hintKey);
    case AnswerVerdict::OtherSystem:
        return tr("Das ist eine Zahl eines anderen Systems: gefragt ist die %1.")
            .arg(systemName(task.to, task.basis));
    case AnswerVerdict::Unreadable:
        break;
    }
    return tr("Nicht gelesen: %1").arg(parseReason(judgement.parse, utf8));
}

QString PracticeTexts::firstStepGiven() { return tr("Hilfe 1 von 3: erster Schritt."); }

QString PracticeTexts::wholeMethodGiven(const engine::Task &task) {
    if (engine::IsColumnTask(task.kind)) {
        // The second stage of written arithmetic: the carries, column by column.
        const engine::WrittenColumns columns = engine::ColumnsOfTask(task);
        QStringList carries;
        for (int i = 0; i < columns.count; ++i) {
            const std::uint8_t carry = columns.columns[static_cast<std::size_t>(i)].carryIn;
            if (carry != 0) {
                carries << tr("Übertrag %1 in die %2")
                               .arg(carry)
                               .arg(ColumnTexts::placeName(columns, i));
            }
        }
        return carries.isEmpty() ? tr("Hilfe 2 von 3: Es gibt keine Überträge.")
                                 : tr("Hilfe 2 von 3: %1.").arg(carries.join(QStringLiteral(", ")));
    }
    return tr("Hilfe 2 von 3: %1 ganz, im Fenster daneben.").arg(methodName(task));
}

QString PracticeTexts::countsAsShown() { return tr("Die Aufgabe zählt jetzt als gezeigt."); }

// Shown, the answer line holds the solution; spoken, the words say it.
QString PracticeTexts::solutionGiven(const engine::Task &task, Form form) {
    if (form == Form::Shown) {
        return tr("Lösung in der Zeile. Die Aufgabe zählt als gezeigt. Weiter mit Enter.");
    }
    const QString solution = task.kind == engine::TaskKind::BinaryToSigned
                                 ? signedOf(engine::SignedValueOf(task), form)
                                 : digitsOf(answerOf(task), task.toBase(), task.to, form);
    return tr("Lösung: %1. Die Aufgabe zählt als gezeigt. Weiter mit Enter.").arg(solution);
}

QString PracticeTexts::levelReached(int level) {
    if (engine::IsSignedLevel(level)) {
        return tr("Stufe %1 erreicht: Zweierkomplement mit %2 Bit.")
            .arg(level)
            .arg(engine::LevelWidth(level));
    }
    return tr("Stufe %1 erreicht: Zahlen bis %2.")
        .arg(level)
        .arg(groupedDecimal(engine::LevelHighest(level)));
}

QString PracticeTexts::groupName(ScoreGroup group) {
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
    return tr("Stufe %1 · %2")
        .arg(level)
        .arg(groupCounts(score, &groupShortName).join(QStringLiteral(" · ")));
}

QString PracticeTexts::summary(const engine::SittingScore &score) {
    return tr("Üben beendet: %1.").arg(groupCounts(score, &groupName).join(QStringLiteral(", ")));
}
