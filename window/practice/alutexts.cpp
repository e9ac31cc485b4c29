// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/alutexts.h"

#include "engine/alu_tasks.h"
#include "window/columns/columntexts.h"
#include "window/digittexts.h"
#include "window/latin1.h"
#include "window/numberrows.h"
#include "window/readnumber.h"

#include <algorithm>

using engine::AluDetail;
using engine::AnswerVerdict;
using engine::FirstStepKind;
using engine::TaskKind;
using Form = PracticeTexts::Form;

namespace {

// Words the texts around the tasks on columns, flags and readings: the form of the answer, the
// verdict on a wrong one, the hints, the solution and the worked method. The methods branch on the
// task's kind through the predicates here and ask the engine anew for the worked result, so
// nothing is kept between calls. Typed text goes through forJudge(), which swaps the learner's
// words for the engine's marks, and verdict() turns an engine judgement into a sentence.
// answerForms() and nearMissForms() build on typedSolution(), so its wording reaches both.
bool isFlags(const engine::Task &task) { return task.kind == TaskKind::FlagsOfOperation; }
bool isReadings(const engine::Task &task) { return task.kind == TaskKind::ReadingsOfResult; }
bool isProduct(const engine::Task &task) { return task.kind == TaskKind::ColumnMultiplication; }
bool isQuotient(const engine::Task &task) { return task.kind == TaskKind::ColumnDivision; }

// A number of the task's base as the row writes it, or spelled for a screen reader.
QString number(std::int64_t value, std::uint8_t base, Form form) {
    return form == Form::Spoken ? ColumnTexts::spokenNumber(value, base)
                                : ColumnTexts::rowDigits(value, base, 0);
}

// A pattern with all its bits, grouped by four; spoken, every bit.
QString pattern(std::int32_t bits, int width, Form form) {
    const QString digits = ColumnTexts::rowDigits(bits, 2, width);
    if (form == Form::Shown) {
        return digits;
    }
    // The group marks are dropped, so that only bits are read out: 1010'0110 becomes "1 0 1 0 0 1
    // 1 0".
    QStringList spelled;
    for (const QChar bit : digits) {
        if (bit != u'\'') {
            spelled << QString(bit);
        }
    }
    return spelled.join(u' ');
}

// A signed decimal value as typed ("−106") or said ("minus 106").
QString signedValue(std::int64_t value, Form form) {
    if (value >= 0) {
        return QString::number(value);
    }
    // The shown sign is the true minus U+2212, not the hyphen that QString::number() writes;
    // answerForms() therefore lists negative readings with both.
    return form == Form::Spoken ? PracticeTexts::tr("minus %1").arg(-value)
                                : QChar(0x2212) + QString::number(-value);
}

// The UTF-8 character at a byte offset, for a verdict to quote.
QString characterAt(std::string_view utf8, std::size_t at) {
    // An offset at or past the end gives an empty quotation instead of a read beyond the text.
    if (at >= utf8.size()) {
        return {};
    }
    // Without the cast a signed char would make every byte from 0x80 up negative, and so pass it
    // off as a single-byte character.
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte tells the length: "ä" is C3 A4, and C3 lies below E0, so two bytes are taken.
    // This holds only when the offset is at the start of a character. The std::min below keeps a
    // text that breaks off within a character from being read past its end.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return QString::fromUtf8(utf8.data() + at,
                             static_cast<qsizetype>(std::min(length, utf8.size() - at)));
}

// The index is capped at 3, the last letter. verdict() passes digit − 1, and a digit of 0 would
// turn into a huge index here.
QString flagLetter(std::size_t index) {
    return QString(QLatin1Char(engine::FlagLetters[std::min<std::size_t>(index, 3)]));
}

// The letters of the set flags, in the order C, V, N, Z.
QStringList setFlags(const engine::Task &task) {
    const engine::FlagSet set = engine::SetFlags(engine::FlagsOfTask(task));
    QStringList letters;
    // The index f serves both the letters and the bits, so FlagLetters and FlagBit() must keep the
    // same order.
    for (std::size_t f = 0; f < engine::FlagLetters.size(); ++f) {
        if (set & engine::FlagBit(f)) {
            letters << flagLetter(f);
        }
    }
    return letters;
}

// A board of cells as text for a fixed-pitch font: every cell as wide as the widest, its
// text at the right; a rule's cells drawn through.
QString boardText(const QList<BoardLine> &lines) {
    // The cells are joined without anything between them, so the columns line up only because each
    // cell is filled up to this common width; it starts at 1 so that a rule has at least one dash.
    qsizetype width = 1;
    for (const BoardLine &line : lines) {
        for (const QString &cell : line.cells) {
            width = std::max(width, cell.size());
        }
    }
    QStringList text;
    for (const BoardLine &line : lines) {
        QString row;
        for (const QString &cell : line.cells) {
            // An empty cell in a rule's line stays blank, so the rule runs only under the columns
            // it belongs to.
            row += line.kind == BoardLine::Kind::Rule && !cell.isEmpty()
                       ? QString(width, u'-')
                       : cell.rightJustified(width, u' ');
        }
        // The carries' row is named, that it is not read as a partial product.
        const bool carries = line.kind == BoardLine::Kind::Carries &&
                             std::any_of(line.cells.cbegin(), line.cells.cend(),
                                         [](const QString &cell) { return !cell.isEmpty(); });
        text << row + line.tail +
                    (carries ? QStringLiteral("  ") + AluTexts::tr("← Überträge") : QString());
    }
    return text.join(u'\n');
}

// The columns of the W bits as written on a board: the carries above their columns, A, the
// operator with B, a rule and the result.
QString bitColumns(const engine::Task &task) {
    const engine::WrittenColumns w =
        engine::WriteColumns(task.zahl, task.second, task.op, 2, task.width);
    // Each line has n + 2 characters: the operator at 0, a blank at 1, then the bits with the
    // highest first.
    const int n = task.width;
    QString carries(n + 2, u' ');
    QString a(n + 2, u' ');
    QString b(n + 2, u' ');
    QString result(n + 2, u' ');
    for (int i = 0; i < n; ++i) {
        const engine::WrittenColumn &column = w.columns[static_cast<std::size_t>(i)];
        // Column 0 is the lowest bit and goes to the far right: with 8 bits, bit 0 stands at 9 and
        // bit 7 at 2.
        const qsizetype at = n + 1 - i;
        // A carry of 0 is left blank, as it is on paper.
        if (column.carryIn != 0) {
            carries[at] = digitChar(column.carryIn);
        }
        a[at] = digitChar(column.a);
        b[at] = digitChar(column.b);
        result[at] = digitChar(column.digit);
    }
    const engine::WrittenColumn &top = w.columns[static_cast<std::size_t>(n - 1)];
    if (top.carryOut != 0) {
        carries[0] = digitChar(top.carryOut);
    }
    b[0] = task.op == engine::WrittenOp::Subtract ? u'−' : u'+';
    return QStringList{carries, a, b, QString(n + 2, u'-'), result}.join(u'\n');
}

// A word made of letters only, case aside, among the words.
bool among(QStringView word, const QStringList &words) {
    return std::any_of(words.cbegin(), words.cend(), [word](const QString &w) {
        return word.compare(w, Qt::CaseInsensitive) == 0;
    });
}

// Only ASCII letters count. The bytes of a longer UTF-8 character are never among them, so such a
// character ends a run of letters and a run can be read as Latin-1.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

// The kinds whose texts are worded here. wholeMethod() and methodText() treat whatever is neither
// a product nor a quotient as a task with flags, so they must be called for these kinds only.
bool AluTexts::owns(TaskKind kind) {
    return kind == TaskKind::ColumnMultiplication || kind == TaskKind::ColumnDivision ||
           kind == TaskKind::FlagsOfOperation || kind == TaskKind::ReadingsOfResult;
}

QStringList AluTexts::remainderWords(bool german) {
    // The translation holds several words in one string, apart by |. Empty parts are skipped, so
    // that a stray | cannot add an empty word, which would match an empty text.
    QStringList words =
        tr("Rest|R", "the words for the remainder a learner may type between quotient and "
                     "remainder, apart by |")
            .split(u'|', Qt::SkipEmptyParts);
    // The German words stay understood in any language, as a sheet of either may be typed.
    if (german) {
        words << QStringLiteral("Rest") << QStringLiteral("R");
    }
    return words;
}

QStringList AluTexts::noFlagWords(bool german) {
    // The translated words stand before the German ones, and this order matters: the solutions
    // take front() as the word to show.
    QStringList words =
        tr("keine|keins", "the words a learner may type for no flag set, apart by |")
            .split(u'|', Qt::SkipEmptyParts);
    if (german) {
        words << QStringLiteral("keine") << QStringLiteral("keins");
    }
    return words;
}

// Empty for a multiplication, whose answer is one plain number and needs no explanation of its
// form.
QString AluTexts::answerForm(const engine::Task &task) {
    if (isFlags(task)) {
        return tr(
            "Antwort: die Buchstaben der gesetzten Flags (C, V, N, Z) in beliebiger Reihenfolge, "
            "oder „keine“.");
    }
    if (isReadings(task)) {
        return tr("Antwort: erst ohne, dann mit Vorzeichen, durch ein Leerzeichen getrennt.");
    }
    if (isQuotient(task)) {
        return tr("Antwort: der Quotient, dann „Rest“ oder „R“ und der Rest.");
    }
    return {};
}

QString AluTexts::answerName(const engine::Task &task) {
    if (isFlags(task)) {
        return tr("Antwort: die Buchstaben der gesetzten Flags");
    }
    if (isReadings(task)) {
        return tr("Antwort: das Ergebnis ohne und mit Vorzeichen, dezimal");
    }
    // Only the quotient and its remainder are written in the task's system, so only here is the
    // system named; the readings are decimal.
    if (isQuotient(task)) {
        return tr("Antwort: Quotient und Rest als %1")
            .arg(PracticeTexts::systemName(task.to, task.basis));
    }
    return {};
}

// Decides on a single typed character, so a word is let through letter by letter: "Rest" passes
// because R, e, s and t each occur in one of the words. It does not check their order. Digits are
// not in the lists for readings, nor are they letters for a quotient, so they give false there.
bool AluTexts::writesAnswer(const QString &text, const engine::Task &task) {
    if (text.size() != 1) {
        return false;
    }
    const QChar c = text.front();
    const auto inWords = [c](const QStringList &words) {
        return std::any_of(words.cbegin(), words.cend(),
                           [c](const QString &w) { return w.contains(c, Qt::CaseInsensitive); });
    };
    if (isFlags(task)) {
        // Beside the letters in both cases, the marks let a learner write states such as C=1 or
        // part the flags by commas and the like.
        return QStringLiteral("CVNZcvnz=,;+/&").contains(c) || inWords(noFlagWords());
    }
    if (isReadings(task)) {
        return QStringLiteral(",;/|").contains(c);
    }
    return isQuotient(task) && c.isLetter() && inWords(remainderWords());
}

// Compares the whole word, case aside, while writesAnswer() looks at one character. Each word
// counts only for its own kind of task: "keine" means nothing in a division.
bool AluTexts::isOwnWord(QStringView word, const engine::Task &task) {
    return (isQuotient(task) && among(word, remainderWords())) ||
           (isFlags(task) && among(word, noFlagWords()));
}

// Replaces words by single marks and fills the rest of each word with blanks. The byte length
// stays as typed, so a byte position found in the result also fits the typed text.
QByteArray AluTexts::forJudge(const QString &typed, const engine::Task &task) {
    QByteArray utf8 = typed.toUtf8();
    if (isFlags(task)) {
        const QString trimmed = typed.trimmed();
        // For flags the word must be the whole answer but for blanks around it; "C keine" is
        // passed on as typed.
        if (among(trimmed, noFlagWords())) {
            // Always found: the trimmed text is part of what was typed, and it is not empty, since
            // no word in the list is.
            const qsizetype at = utf8.indexOf(trimmed.toUtf8());
            utf8[at] = engine::NoFlagMark;
            // The count is in bytes, not characters, as a translated word may hold letters that
            // take more than one byte.
            for (qsizetype i = at + 1; i < at + trimmed.toUtf8().size(); ++i) {
                utf8[i] = ' ';
            }
        }
        return utf8;
    }
    // Products and readings have no words of their own and go on unchanged.
    if (!isQuotient(task)) {
        return utf8;
    }
    // Each word of letters that is a word for the remainder: its mark, then blanks.
    for (qsizetype i = 0; i < utf8.size();) {
        if (!isAsciiLetter(utf8[i])) {
            ++i;
            continue;
        }
        // The whole run of letters is compared, not its parts. In "12 Rest 3" the run "Rest"
        // becomes the mark and three blanks; a run such as "AC", digits of base 16, matches no
        // word and stays.
        qsizetype end = i;
        while (end < utf8.size() && isAsciiLetter(utf8[end])) {
            ++end;
        }
        if (among(QString::fromLatin1(utf8.mid(i, end - i)), remainderWords())) {
            utf8[i] = engine::RemainderMark;
            for (qsizetype k = i + 1; k < end; ++k) {
                utf8[k] = ' ';
            }
        }
        i = end;
    }
    return utf8;
}

std::optional<QString> AluTexts::verdict(const engine::AnswerJudgement &judgement,
                                         const engine::Task &task, std::string_view utf8,
                                         const QString &hintKey) {
    // The engine hands the detail over as a plain value. One that matches no case leaves the
    // switch and gives no text, like None, so the caller needs a wording of its own for both.
    const auto detail = static_cast<AluDetail>(judgement.detail);
    const int bits = task.width;
    switch (detail) {
    case AluDetail::None:
        return std::nullopt;
    case AluDetail::FlagsMissing:
        return judgement.missing == 1
                   ? tr("Falsch: Ein gesetztes Flag fehlt. Hilfe: %1").arg(hintKey)
                   : tr("Falsch: %1 gesetzte Flags fehlen. Hilfe: %2")
                         .arg(judgement.missing)
                         .arg(hintKey);
    case AluDetail::FlagsExtra:
        // The judgement counts the flags from 1, so digit 1 is index 0, the letter C. Chained
        // arg() calls fill the lowest marker left: the number takes %1, then the letter and the
        // key take %2 and %3.
        return judgement.extra == 1 ? tr("Falsch: %1 ist nicht gesetzt. Hilfe: %2")
                                          .arg(flagLetter(judgement.digit - 1), hintKey)
                                    : tr("Falsch: %1 Flags zu viel, darunter %2. Hilfe: %3")
                                          .arg(judgement.extra)
                                          .arg(flagLetter(judgement.digit - 1), hintKey);
    // Both faults at once: the wrong letter is named, but of the missing flags only how many, so
    // that the verdict does not give the answer away.
    case AluDetail::FlagsWrong:
        return judgement.missing == 1
                   ? tr("Falsch: %1 ist nicht gesetzt, und ein gesetztes Flag fehlt. Hilfe: %2")
                         .arg(flagLetter(judgement.digit - 1), hintKey)
                   : tr("Falsch: %1 ist nicht gesetzt, und %2 gesetzte Flags fehlen. Hilfe: %3")
                         .arg(flagLetter(judgement.digit - 1))
                         .arg(judgement.missing)
                         .arg(hintKey);
    case AluDetail::NotAFlag:
        return tr("Nicht gelesen: „%1“. Gefragt sind die Buchstaben der gesetzten Flags C, V, N "
                  "und Z, oder „keine“.")
            .arg(characterAt(utf8, judgement.position));
    case AluDetail::UnsignedWrong:
        return tr("Falsch: Die erste Zahl, das Ergebnis ohne Vorzeichen, stimmt nicht. Hilfe: %1")
            .arg(hintKey);
    case AluDetail::UnsignedExact: {
        const engine::WidthReading r = engine::FlagsOfTask(task).asUnsigned;
        // A negative exact result comes from a borrow past the top bit: in 8 bits, 3 − 5 is −2,
        // and the text names bit 7. Otherwise the result is too long: 200 + 100 is 300, of which
        // the lower 8 bits keep 44.
        return r.exact < 0
                   ? tr("Falsch: %1 ist das genaue Ergebnis, doch ohne Vorzeichen ist keins "
                        "negativ: Das Rechenwerk borgt über Bit %2 hinaus. Hilfe: %3")
                         .arg(signedDecimal(r.exact))
                         .arg(bits - 1)
                         .arg(hintKey)
                   : tr("Falsch: %1 ist das genaue Ergebnis, doch es hat mehr als %2 Bit: Das "
                        "Rechenwerk behält nur die unteren %2. Hilfe: %3")
                         .arg(signedDecimal(r.exact))
                         .arg(bits)
                         .arg(hintKey);
    }
    case AluDetail::SignedWrong:
        return tr("Falsch: Die zweite Zahl, das Ergebnis mit Vorzeichen, stimmt nicht. Hilfe: %1")
            .arg(hintKey);
    case AluDetail::SignedExact: {
        const engine::WidthReading r = engine::FlagsOfTask(task).asSigned;
        // The task's width must be one of the values of SignedWidth, as the limits are taken from
        // it. With 8 bits they are −128 and 127, so 100 + 100 = 200 is exact and yet out of range.
        const auto width = static_cast<engine::SignedWidth>(task.width);
        return tr("Falsch: %1 ist das genaue Ergebnis, doch mit Vorzeichen reichen %2 Bit nur "
                  "von %3 bis %4. Hilfe: %5")
            .arg(signedDecimal(r.exact))
            .arg(bits)
            .arg(signedDecimal(engine::MinSigned(width)), signedDecimal(engine::MaxSigned(width)),
                 hintKey);
    }
    case AluDetail::SignedSign:
        return tr("Falsch: Die Ziffern der zweiten Zahl stimmen, ihr Vorzeichen nicht. Hilfe: %1")
            .arg(hintKey);
    case AluDetail::ReadingsSwapped:
        return tr("Falsch: Beide Zahlen stimmen, doch erst kommt das Ergebnis ohne Vorzeichen, "
                  "dann das mit Vorzeichen. Hilfe: %1")
            .arg(hintKey);
    case AluDetail::ReadingMissing:
        return tr("Falsch: Das Ergebnis ohne Vorzeichen stimmt, das mit Vorzeichen fehlt. Hilfe: "
                  "%1")
            .arg(hintKey);
    case AluDetail::QuotientDigits:
        // The detail only says that the quotient is wrong; the general verdict tells how. Each
        // branch returns, so none runs on into the remainder's cases.
        switch (judgement.verdict) {
        case AnswerVerdict::MissingDigits:
            return tr("Falsch: Dem Quotienten fehlen Ziffern, ab der %1. Hilfe: %2")
                .arg(judgement.digit)
                .arg(hintKey);
        case AnswerVerdict::ExtraDigits:
            return judgement.extra == 1
                       ? tr("Falsch: Der Quotient hat eine Ziffer zu viel. Hilfe: %1").arg(hintKey)
                       : tr("Falsch: Der Quotient hat %1 Ziffern zu viel. Hilfe: %2")
                             .arg(judgement.extra)
                             .arg(hintKey);
        default:
            return tr("Falsch: Im Quotienten stimmt die %1. Ziffer von links nicht. Hilfe: %2")
                .arg(judgement.digit)
                .arg(hintKey);
        }
    case AluDetail::RemainderWrong:
        return tr("Falsch: Der Quotient stimmt, der Rest nicht. Hilfe: %1").arg(hintKey);
    case AluDetail::RemainderMissing:
        return tr("Falsch: Der Quotient stimmt, doch der Rest fehlt. Hilfe: %1").arg(hintKey);
    case AluDetail::RemainderTooLarge:
        // The number named is the divisor, in the task's base. For 17 : 5 answered as 2 Rest 7,
        // the text says that 7 is not less than 5, so 5 goes in once more.
        return tr("Falsch: Der Rest ist nicht kleiner als %1, also geht %1 noch einmal hinein. "
                  "Hilfe: %2")
            .arg(number(task.second, task.toBase(), Form::Shown), hintKey);
    case AluDetail::PartsSwapped:
        return tr("Falsch: Erst kommt der Quotient, dann der Rest. Hilfe: %1").arg(hintKey);
    }
    return std::nullopt;
}

// The first hint, led by the name given. Spoken texts have strings of their own, with "mal" and
// "geteilt durch" in place of the signs, and their numbers are spelled by number(). A kind of step
// not handled here gives the name alone.
QString AluTexts::firstStep(const engine::Task &task, const engine::FirstStep &step,
                            const QString &name, Form form) {
    const std::uint8_t base = task.toBase();
    const bool spoken = form == Form::Spoken;
    switch (step.kind) {
    case FirstStepKind::ResultBits:
        return tr("%1: Das Ergebnis in %2 Bit ist %3.")
            .arg(name)
            .arg(step.width)
            .arg(pattern(step.value, step.width, form));
    case FirstStepKind::PartialProduct:
        return (spoken ? tr("%1: erstes Teilprodukt %2 mal %3 gleich %4")
                       : tr("%1: erstes Teilprodukt %2 · %3 = %4"))
            .arg(name, number(task.zahl, base, form), QString(digitChar(step.digit)),
                 number(step.value, base, form));
    case FirstStepKind::ProductUnits: {
        // The product of the two digits written in the base: 5 · C = 3C.
        const engine::LongMultiplication m = engine::MultiplicationOfTask(task);
        // For 5 · C = 3C the units' digit C is written and 3 is carried: digits[0] is the digit
        // written, carries[1] the carry into the next column.
        const engine::PartialProduct &p = m.partials[0];
        return (spoken ? tr("%1: Einerstelle %2 mal %3 gleich %4: schreibe %5, Übertrag %6")
                       : tr("%1: Einerstelle %2 · %3 = %4: schreibe %5, Übertrag %6"))
            .arg(name, QString(digitChar(step.digit)), number(task.second, base, form),
                 number(step.value, base, form), QString(digitChar(p.digits[0])),
                 QString(digitChar(p.carries[1])));
    }
    case FirstStepKind::QuotientDigit:
        return (spoken ? tr("%1: %2 geteilt durch %3 gleich %4 Rest %5")
                       : tr("%1: %2 : %3 = %4 Rest %5"))
            .arg(name, number(step.value, base, form), number(task.second, base, form),
                 QString(digitChar(step.digit)), number(step.rest, base, form));
    case FirstStepKind::DivisorMultiples: {
        // Up to the first above A; of a long row (hexadecimal) the last four, for the panel.
        QStringList multiples;
        // Here step.digit is how many multiples there are, not a digit to write. Up to 6 all are
        // listed; with 9 the list is "…" and the multiples 6, 7, 8 and 9.
        const int from = step.digit > 6 ? step.digit - 3 : 1;
        if (from > 1) {
            multiples << QStringLiteral("…");
        }
        for (int k = from; k <= step.digit; ++k) {
            // Multiplied in 64 bits, so that a multiple of a large divisor cannot overflow an int.
            multiples << number(std::int64_t{k} * task.second, base, form);
        }
        return tr("%1: Wie oft geht %2 in %3? Die Vielfachen von %2: %4")
            .arg(name, number(task.second, base, form), number(task.zahl, base, form),
                 multiples.join(QStringLiteral(", ")));
    }
    default:
        break;
    }
    return name;
}

// The second hint: it gives the intermediate results and leaves the last step to the learner. The
// branches for product and quotient return; everything after them works on the flags' result.
QString AluTexts::wholeMethod(const engine::Task &task, Form form) {
    // Short enough for the panel's line: what is left is to add, to read or to write down.
    const std::uint8_t base = task.toBase();
    if (isProduct(task)) {
        const engine::LongMultiplication m = engine::MultiplicationOfTask(task);
        // With a single row the partial product would be the answer itself, so the carries are
        // told instead.
        if (m.rows == 1) {
            // The carries into each column from the tens' place on, from the right.
            QStringList carries;
            bool any = false;
            const engine::PartialProduct &p = m.partials[0];
            // Starts at 1, since nothing is carried into the units' column.
            for (int i = 1; i < p.count; ++i) {
                const std::uint8_t carry = p.carries[static_cast<std::size_t>(i)];
                any = any || carry != 0;
                // A carry is written as a digit of the base, so above 9 it is a letter.
                carries << QString(digitChar(carry));
            }
            return any ? tr("Hilfe 2 von 3: die Überträge von rechts %1.")
                             .arg(carries.join(QStringLiteral(", ")))
                       : tr("Hilfe 2 von 3: Es gibt keine Überträge.");
        }
        QStringList rows;
        for (int r = 0; r < m.rows; ++r) {
            rows << number(m.partials[static_cast<std::size_t>(r)].value, base, form);
        }
        return tr("Hilfe 2 von 3: die Teilprodukte %1.").arg(rows.join(QStringLiteral(", ")));
    }
    if (isQuotient(task)) {
        const engine::LongDivision d = engine::DivisionOfTask(task);
        QStringList steps;
        // Steps before d.first are left out of the hint.
        for (int i = d.first; i < d.count; ++i) {
            const engine::LongDivisionStep &s = d.steps[static_cast<std::size_t>(i)];
            steps << (form == Form::Spoken ? tr("%1 geteilt durch %2 gleich %3 Rest %4")
                                           : tr("%1 : %2 = %3 Rest %4"))
                         .arg(number(s.current, base, form), number(task.second, base, form),
                              QString(digitChar(s.times)), number(s.remainder, base, form));
        }
        return tr("Hilfe 2 von 3: %1.").arg(steps.join(QStringLiteral("; ")));
    }
    const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
    const QString result = pattern(f.result, task.width, form);
    const int top = task.width - 1;
    if (isFlags(task)) {
        // The carries (borrows) into and out of the top column, as the columns write them.
        const engine::WrittenColumns columns =
            engine::WriteColumns(task.zahl, task.second, task.op, 2, task.width);
        // The top column's two carries decide V: it is set when they differ. In 8 bits, 100 + 100
        // carries into bit 7 but not out of it, so V is 1.
        const engine::WrittenColumn &column = columns.columns[static_cast<std::size_t>(top)];
        return (task.op == engine::WrittenOp::Subtract
                    ? tr("Hilfe 2 von 3: Ergebnis %1, geborgt in Bit %2: %3, aus Bit %2: %4.")
                    : tr("Hilfe 2 von 3: Ergebnis %1, Übertrag in Bit %2: %3, aus Bit %2: %4."))
            .arg(result)
            .arg(top)
            .arg(int{column.carryIn})
            .arg(int{column.carryOut});
    }
    // With the sign bit at 0 no weight is negative, so there is no second value to work out.
    if (!f.n) {
        return tr("Hilfe 2 von 3: Ergebnis %1, Vorzeichenbit 0: Beide Deutungen sind gleich.")
            .arg(result);
    }
    // The weight of the top bit. In 8 bits it is 128, and signed it counts −128: the pattern
    // 11001000 is 128 + 72 = 200 without a sign and −128 + 72 = −56 with one.
    const std::int64_t weight = std::int64_t{1} << top;
    return tr("Hilfe 2 von 3: Ergebnis %1, Vorzeichenbit 1: Es zählt mit Vorzeichen %2 statt %3.")
        .arg(result, form == Form::Spoken ? signedValue(-weight, form) : signedDecimal(-weight),
             form == Form::Spoken ? signedValue(weight, form) : signedDecimal(weight));
}

// The solution as a learner would type it. Results without a branch here, the product among them,
// come from the engine's own solution text.
QString AluTexts::typedSolution(const engine::Task &task) {
    const std::uint8_t base = task.toBase();
    if (isQuotient(task)) {
        const engine::LongDivision d = engine::DivisionOfTask(task);
        // nearMissForms() takes the second part between blanks as the remainder's word, so a
        // translation must keep quotient, one single word and remainder in this order, apart by
        // single blanks.
        return tr("%1 Rest %2")
            .arg(latin1(engine::NumberDigits(d.quotient, base)),
                 latin1(engine::NumberDigits(d.remainder, base)));
    }
    if (isFlags(task)) {
        const QStringList letters = setFlags(task);
        return letters.isEmpty() ? noFlagWords().front() : letters.join(u' ');
    }
    if (isReadings(task)) {
        const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
        // Unsigned first, then signed, the order that answerForm() asks for: for 3 − 5 in 8 bits,
        // "254 −2".
        return QStringLiteral("%1 %2").arg(QString::number(f.asUnsigned.result),
                                           signedValue(f.asSigned.result, Form::Shown));
    }
    return latin1(engine::Solution(task));
}

// Says the same values as typedSolution(), but spelled for listening. The readings are named by
// their kind, since their order alone is hard to follow by ear.
QString AluTexts::spokenSolution(const engine::Task &task) {
    const std::uint8_t base = task.toBase();
    if (isQuotient(task)) {
        const engine::LongDivision d = engine::DivisionOfTask(task);
        return tr("%1 Rest %2")
            .arg(number(d.quotient, base, Form::Spoken), number(d.remainder, base, Form::Spoken));
    }
    if (isFlags(task)) {
        const QStringList letters = setFlags(task);
        return letters.isEmpty() ? noFlagWords().front() : letters.join(QStringLiteral(", "));
    }
    if (isReadings(task)) {
        const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
        return tr("%1 ohne Vorzeichen, %2 mit Vorzeichen")
            .arg(QString::number(f.asUnsigned.result),
                 signedValue(f.asSigned.result, Form::Spoken));
    }
    return spokenDigits(latin1(engine::Solution(task)));
}

QString AluTexts::sheetSolution(const engine::Task &task) {
    if (isFlags(task)) {
        const engine::FlagSet set = engine::SetFlags(engine::FlagsOfTask(task));
        QStringList flags;
        // Lists every flag with its state, not only the set ones, as in "C = 1, V = 0, N = 1, Z =
        // 0"; with no flag set there is then no need for a word.
        for (std::size_t f = 0; f < engine::FlagLetters.size(); ++f) {
            flags << QStringLiteral("%1 = %2")
                         .arg(flagLetter(f))
                         .arg(set & engine::FlagBit(f) ? 1 : 0);
        }
        return flags.join(QStringLiteral(", "));
    }
    if (isQuotient(task)) {
        // Uses rowDigits(), as the number rows do, where typedSolution() takes the plain digits.
        const engine::LongDivision d = engine::DivisionOfTask(task);
        return tr("%1 Rest %2")
            .arg(ColumnTexts::rowDigits(d.quotient, task.toBase(), 0),
                 ColumnTexts::rowDigits(d.remainder, task.toBase(), 0));
    }
    if (isProduct(task)) {
        return ColumnTexts::rowDigits(engine::MultiplicationOfTask(task).exact, task.toBase(), 0);
    }
    return typedSolution(task); // the readings in the order of their boxes
}

QString AluTexts::methodText(const engine::Task &task) {
    if (isProduct(task)) {
        // The board is set out by padding with blanks, so this text needs a fixed-pitch font, as
        // bitColumns() does too.
        return boardText(ColumnTexts::board(engine::MultiplicationOfTask(task)));
    }
    if (isQuotient(task)) {
        return boardText(ColumnTexts::board(engine::DivisionOfTask(task)));
    }
    const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
    const QStringList lines = ColumnTexts::flagLines(f, f.a, f.b);
    // The flags with why, or both readings. V of a subtraction is read off the borrows that
    // the columns above write (the same V as the processor's carries give).
    QStringList said = isFlags(task) ? lines.mid(1, 4) : lines.mid(5, 2);
    if (isFlags(task) && task.op == engine::WrittenOp::Subtract) {
        const engine::WrittenColumns w =
            engine::WriteColumns(task.zahl, task.second, task.op, 2, task.width);
        const engine::WrittenColumn &top = w.columns[static_cast<std::size_t>(task.width - 1)];
        // Index 1 is the line of V, second after C. In 8 bits, −128 − 1 borrows from bit 7 but not
        // beyond it: 1 XOR 0 gives V = 1, as −129 does not fit. For 3 − 5 both are 1, so V is 0.
        said[1] = tr("V = %1: geborgt in Bit %2 (%3) XOR aus Bit %2 (%4)")
                      .arg(int{f.v})
                      .arg(task.width - 1)
                      .arg(int{top.carryIn})
                      .arg(int{top.carryOut});
    }
    return bitColumns(task) + u'\n' + said.join(u'\n');
}

// Lists ways to write the right answer, the typed solution first. The list may hold a form more
// than once: with a single flag set, the separators make no difference.
QStringList AluTexts::answerForms(const engine::Task &task) {
    if (!owns(task.kind) || isProduct(task)) {
        return {}; // the forms of any number in its base
    }
    // The solution as the answer line shows it first.
    QStringList forms{typedSolution(task)};
    const std::uint8_t base = task.toBase();
    if (isFlags(task)) {
        QStringList letters = setFlags(task);
        // std::next_permutation() goes on from the order given and stops after the last one.
        // setFlags() gives V before N; unsorted, this pair would already be the last order, and "N
        // V" would be missing.
        std::sort(letters.begin(), letters.end());
        if (letters.isEmpty()) {
            // This language's words for none, as a platform of this language is read.
            return forms << noFlagWords(false) << QStringLiteral("-") << QStringLiteral("0")
                         << QStringLiteral("C=0 V=0 N=0 Z=0");
        }
        // Every order, apart by blanks, commas or nothing, in both cases.
        do {
            // Three set flags have 6 orders, each with 3 separators and in 2 cases, which makes 36
            // forms.
            for (const QString &apart : {QStringLiteral(" "), QStringLiteral(", "), QString()}) {
                const QString form = letters.join(apart);
                forms << form << form.toLower();
            }
        } while (std::next_permutation(letters.begin(), letters.end()));
        const engine::FlagSet set = engine::SetFlags(engine::FlagsOfTask(task));
        QStringList states;
        // The states are written for all flags, set or not, in the order of FlagLetters.
        for (std::size_t f = 0; f < engine::FlagLetters.size(); ++f) {
            states
                << QStringLiteral("%1=%2").arg(flagLetter(f)).arg(set & engine::FlagBit(f) ? 1 : 0);
        }
        forms << states.join(u' ');
        return forms;
    }
    if (isReadings(task)) {
        const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
        const QString u = QString::number(f.asUnsigned.result);
        const QString s = QString::number(f.asSigned.result);
        for (const QString &apart :
             {QStringLiteral(" "), QStringLiteral("; "), QStringLiteral(", ")}) {
            forms << u + apart + s;
            // A negative value comes with the hyphen, as s holds it, and again with the true
            // minus; for other values both would be the same text.
            if (f.asSigned.result < 0) {
                forms << u + apart + signedValue(f.asSigned.result, Form::Shown);
            }
        }
        return forms;
    }
    if (isQuotient(task)) {
        const engine::LongDivision d = engine::DivisionOfTask(task);
        // The translated words, with R and r added in any language. removeDuplicates() compares
        // with case, so a second R goes but r stays.
        QStringList words = remainderWords(false);
        words << QStringLiteral("R") << QStringLiteral("r");
        words.removeDuplicates();
        const auto add = [&](const QString &q, const QString &r) {
            for (const QString &word : std::as_const(words)) {
                forms << QStringLiteral("%1 %2 %3").arg(q, word, r);
            }
            forms << q + u'R' + r;
            // Without a remainder the quotient alone is an answer too. nearMissForms() lists it as
            // wrong on the opposite condition, so the two must change together.
            if (d.remainder == 0) {
                forms << q;
            }
        };
        const QString q = latin1(engine::NumberDigits(d.quotient, base));
        const QString r = latin1(engine::NumberDigits(d.remainder, base));
        add(q, r);
        // Only bases above 10 have letters as digits; below that the small forms would repeat the
        // first ones.
        if (base > 10) {
            add(q.toLower(), r.toLower()); // the digits in small letters too
        }
        return forms;
    }
    return forms;
}

// Lists wrong answers that lie close to the right one. Each is added only under a condition that
// keeps it from being the right answer. A product has none here and gives an empty list.
QStringList AluTexts::nearMissForms(const engine::Task &task) {
    QStringList forms;
    const std::uint8_t base = task.toBase();
    if (isFlags(task)) {
        const QStringList letters = setFlags(task);
        // One set flag left out, and one that is not set typed too.
        for (qsizetype i = 0; i < letters.size(); ++i) {
            QStringList fewer = letters;
            fewer.removeAt(i);
            // With only one flag set, leaving it out means that no flag is set, so the word for
            // that is written.
            forms << (fewer.isEmpty() ? noFlagWords().front() : fewer.join(u' '));
        }
        // Adds just the first flag that is not set; with all of them set there is none to add. For
        // C and N the forms are "N", "C" and "C N V".
        for (std::size_t f = 0; f < engine::FlagLetters.size(); ++f) {
            if (!letters.contains(flagLetter(f))) {
                forms << (QStringList(letters) << flagLetter(f)).join(u' ');
                break;
            }
        }
        return forms;
    }
    if (isReadings(task)) {
        // The readings swapped, the true results that the bits do not hold, the sign turned;
        // each only where it is not the answer itself.
        const engine::ArithmeticFlags f = engine::FlagsOfTask(task);
        const QString u = QString::number(f.asUnsigned.result);
        const QString s = QString::number(f.asSigned.result);
        // Equal readings, as with a sign bit of 0, look the same when swapped, and that would be
        // the right answer.
        if (f.asUnsigned.result != f.asSigned.result) {
            forms << s + u' ' + u;
        }
        // The exact result stands in for the reading that overflowed, the other stays right: 200 +
        // 100 in 8 bits gives "300 44".
        if (f.asUnsigned.overflows()) {
            forms << QString::number(f.asUnsigned.exact) + u' ' + s;
        }
        if (f.asSigned.overflows()) {
            forms << u + u' ' + QString::number(f.asSigned.exact);
        }
        // Zero has no sign to turn. The value is widened before it is negated.
        if (f.asSigned.result != 0) {
            forms << u + u' ' + QString::number(-std::int64_t{f.asSigned.result});
        }
        return forms;
    }
    if (isQuotient(task)) {
        const engine::LongDivision d = engine::DivisionOfTask(task);
        const auto digits = [base](std::int64_t v) {
            return latin1(engine::NumberDigits(static_cast<std::int32_t>(v), base));
        };
        // Takes the middle part of "3 Rest 2", so the wrong answers use the same word as the
        // solution.
        const QString word = typedSolution(task).section(u' ', 1, 1);
        if (d.remainder != d.quotient) {
            forms << QStringLiteral("%1 %2 %3").arg(digits(d.remainder), word, digits(d.quotient));
        }
        // One too few in the quotient and one divisor too many in the remainder: 17 : 5 gives "2
        // Rest 7". The sum still comes out, 2 · 5 + 7 = 17, but the remainder is not less than the
        // divisor. A quotient of 0 is left out, as it would turn negative.
        if (d.quotient > 0) {
            forms << QStringLiteral("%1 %2 %3")
                         .arg(digits(d.quotient - 1), word, digits(d.remainder + d.b));
        }
        if (d.remainder != 0) {
            forms << digits(d.quotient);
        }
    }
    return forms;
}

QString AluTexts::quotientLabel() { return tr("Quotient"); }
QString AluTexts::remainderLabel() { return tr("Rest"); }
QString AluTexts::unsignedLabel() { return tr("ohne Vorzeichen"); }
QString AluTexts::signedLabel() { return tr("mit Vorzeichen"); }
QString AluTexts::flagBoxesNote() { return tr("1 gesetzt, 0 nicht gesetzt"); }
