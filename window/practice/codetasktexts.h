// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/code_tasks.h"
#include "window/practice/practicetexts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The words of the tasks of characters and codes (engine/code_tasks.h), which PracticeTexts
// asks for where a kind of them needs its own: the task sentences, the answer line's name, the
// first steps, the verdicts on a character, bytes, a parity bit or a position, the solution as
// heard, and what the question bank lists as right and as near misses. Shown, a character
// stands in quotation marks and bits are grouped by four; spoken, a character is said by its
// name ("Großbuchstabe P", "Pluszeichen", "Eurozeichen", else its Unicode name), bytes are
// spelled a byte at a time and bits a group of four at a time.
class CodeTaskTexts {
    Q_DECLARE_TR_FUNCTIONS(CodeTaskTexts)

public:
    using Form = PracticeTexts::Form;

    // The task sentences, one a kind.
    static QString characterToCode(const engine::Task &task, int number, Form form);
    static QString codeToCharacter(const engine::Task &task, int number, Form form);
    static QString codePointToUtf8(const engine::Task &task, int number, Form form);
    static QString utf8ToCodePoint(const engine::Task &task, int number, Form form);
    static QString parityBit(const engine::Task &task, int number, Form form);
    static QString flippedBit(const engine::Task &task, int number, Form form);
    static QString binaryToGray(const engine::Task &task, int number, Form form);
    static QString grayToBinary(const engine::Task &task, int number, Form form);

    // A printable ASCII character as a screen reader is to hear it alone: "Großbuchstabe P",
    // "Kleinbuchstabe p", "Ziffer 7", "Pluszeichen".
    static QString spokenAscii(std::int32_t code);

    // A character typed as the answer to a task that asks for one, as a screen reader is to
    // hear it: by its name; empty for another task or a text of more than one character.
    static QString spokenCharacter(const engine::Task &task, const QString &typed);

    // The answer line's name where the kind's answer is no number of the asked row; empty for
    // the others.
    static QString answerName(const engine::Task &task);
    // The first step of a code kind's task, after the method's name.
    static QString firstStep(const engine::Task &task, const engine::FirstStep &step,
                             const QString &name, Form form);
    // The verdict where the kind has words of its own for it; empty where practice's words for
    // a number's digits hold.
    static QString verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                           const QString &hintKey);
    // The solution as a screen reader says it; empty where the digits are spelled as for a
    // conversion.
    static QString spokenSolution(const engine::Task &task);

    // The forms a learner may type for the answer, before they are judged: the bytes with and
    // without blanks, the code point with and without "U+", in both cases where case does not
    // count; empty where a conversion's forms hold.
    static QStringList answerForms(const engine::Task &task);
    // Wrong answers a learner is likely to give, each with its own verdict: the letter in the
    // other case and its neighbours in the table, the other parity's bit, the position counted
    // from 0, the code point's digits taken for the bytes.
    static QStringList nearMissForms(const engine::Task &task);

    // Whether a key that types `text` writes into the answer line of the task; none where a
    // number's characters decide. A character may be any printable one, a code point starts
    // with "U+".
    static std::optional<bool> writesAnswer(const engine::Task &task, const QString &text);
};
