// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/practice/codetasktexts.h"

#include "engine/error_codes.h"
#include "engine/number_texts.h"
#include "engine/unicode_codes.h"
#include "window/digittexts.h"
#include "window/latin1.h"
#include "window/methods/characternames.h"
#include "window/methods/codetexts.h"
#include "window/numberrows.h"

using engine::AnswerVerdict;
using engine::FirstStepKind;
using engine::NumberSystem;
using engine::TaskKind;
using Form = PracticeTexts::Form;

namespace {

// `digits` is a minimum: a shorter value is filled with zeros on the left and a longer one is not
// cut, so 9 with two digits gives "09" and 0x20AC with two still gives "20AC". With 0 nothing is
// padded.
QString hexDigits(std::uint32_t value, int digits = 0) {
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

// Each character on its own, as a screen reader spells digits.
QString spelled(const QString &text) {
    QStringList each;
    for (const QChar c : text) {
        // Blanks in the text are dropped, since the join below sets its own: "10 01" becomes "1 0
        // 0 1" without a double gap.
        if (!c.isSpace()) {
            each << QString(c);
        }
    }
    return each.join(u' ');
}

// `bits` bits of a value, grouped by four from the right as the binary row groups them, or
// spoken: each bit on its own, a comma between the groups.
QString bitsOf(std::uint32_t value, int bits, Form form) {
    QString digits;
    // The test lowers i before the body runs, so i goes from bits - 1 down to 0 and the highest
    // bit comes first. `bits` may be at most 32, the width of the value; a shift by more is
    // undefined.
    for (int i = bits; i-- > 0;) {
        digits += (value >> i & 1u) != 0 ? u'1' : u'0';
    }
    QStringList groups;
    // Cutting starts at the right end, so a short group can stand only at the left: 101101 is cut
    // into 1101 and then 10, and prepending puts them back in reading order.
    for (qsizetype end = digits.size(); end > 0; end -= 4) {
        const qsizetype start = std::max<qsizetype>(0, end - 4);
        const QString group = digits.mid(start, end - start);
        groups.prepend(form == Form::Spoken ? spelled(group) : group);
    }
    return groups.join(form == Form::Spoken ? QStringLiteral(", ") : QString(groupMark(2)));
}

// A number's binary digits without leading zeros.
QString binaryOf(std::int32_t value, Form form) {
    // The bit width of 0 is 0, so the lower limit of 1 keeps a zero visible as "0"; 5 has width 3
    // and gives "101". std::bit_width takes unsigned types only, hence the casts.
    return bitsOf(static_cast<std::uint32_t>(value),
                  std::max(1, static_cast<int>(std::bit_width(static_cast<std::uint32_t>(value)))),
                  form);
}

// The UTF-8 bytes of a code point, "E2 82 AC"; spoken a byte at a time, "E 2, 8 2, A C".
QString bytesOf(const engine::Utf8Encoding &encoding, Form form) {
    QStringList bytes;
    for (std::size_t k = 0; k < encoding.count; ++k) {
        // Two digits per byte keep a leading zero, so that a byte 0x09 reads "09" and the bytes
        // stay pairs.
        const QString byte = hexDigits(encoding.bytes[k].value, 2);
        bytes << (form == Form::Spoken ? spelled(byte) : byte);
    }
    return bytes.join(form == Form::Spoken ? QStringLiteral(", ") : QStringLiteral(" "));
}

// "U+20AC", spoken "U plus 2 0 A C".
QString codePointOf(std::int32_t value, Form form) {
    // Code points are written with at least four digits: 0x41 becomes U+0041, while 0x1F600 keeps
    // its five.
    const QString digits = hexDigits(static_cast<std::uint32_t>(value), 4);
    return form == Form::Spoken ? CodeTaskTexts::tr("U plus %1").arg(spelled(digits))
                                : QStringLiteral("U+") + digits;
}

// A printable ASCII character as shown, in quotation marks ("„P“"), or as spoken.
QString asciiOf(std::int32_t code, Form form) {
    if (form == Form::Spoken) {
        return CodeTaskTexts::spokenAscii(code);
    }
    return CodeTaskTexts::tr("„%1“", "a character quoted").arg(QChar(static_cast<char16_t>(code)));
}

// A code as a row writes it, or spelled where it is no decimal number.
QString codeIn(std::int32_t code, NumberSystem system, Form form) {
    const std::uint8_t base = engine::BaseOf(system, 0);
    const QString digits = latin1(engine::NumberDigits(code, base));
    return form == Form::Spoken && system != NumberSystem::Decimal ? spokenDigits(digits) : digits;
}

// The marker patterns of a UTF-8 form of `bytes` bytes: "1110xxxx 10xxxxxx 10xxxxxx".
QString utf8Pattern(int bytes) {
    static const QString Leads[] = {QStringLiteral("0xxxxxxx"), QStringLiteral("110xxxxx"),
                                    QStringLiteral("1110xxxx"), QStringLiteral("11110xxx")};
    // The clamp keeps the table index between 0 and 3. For 3 bytes the lead is "1110xxxx" and the
    // loop adds two following bytes; the x places, 4 + 6 + 6, are the 16 bits such a form can
    // hold.
    QStringList parts{Leads[std::clamp(bytes, 1, 4) - 1]};
    for (int k = 1; k < bytes; ++k) {
        parts << QStringLiteral("10xxxxxx");
    }
    return parts.join(u' ');
}

// The first marker of a form of `bytes` bytes: "1110".
QString leadMarker(int bytes) {
    // One byte needs its own case: the rule for the rest, as many ones as bytes and then a zero,
    // would give "10", which marks a following byte and not a first one.
    return bytes <= 1 ? QStringLiteral("0") : QString(bytes, u'1') + u'0';
}

// The code points a form of `bytes` bytes writes: the first and the last.
std::pair<std::int32_t, std::int32_t> utf8Range(int bytes) {
    // Every range starts right after the one before it, because a code point takes the shortest
    // form that holds it. 0x7FF is the largest value of 5 + 6 bits, 0xFFFF that of 4 + 6 + 6.
    switch (bytes) {
    case 1:
        return {0, 0x7F};
    case 2:
        return {0x80, 0x7FF};
    case 3:
        return {0x800, 0xFFFF};
    default:
        return {0x10000, engine::MaxCodePoint};
    }
}

// A character with its name for the sheet and the panel: "Das Leerzeichen" has none to show.
QString landmarkOf(std::int32_t code, Form form) {
    // Tested ahead of asciiOf and for both forms, so the space is worded the same way on the
    // screen and for the ear.
    if (code == 0x20) {
        return CodeTaskTexts::tr("Das Leerzeichen");
    }
    return asciiOf(code, form);
}

} // namespace

// Letters are said with their case, since P (80) and p (112) sound alike but have different codes.
// The ranges come first, then the name from characterName, and CodeTexts::spokenName where that
// has none. The cast to char16_t needs a code of at most 0xFFFF.
QString CodeTaskTexts::spokenAscii(std::int32_t code) {
    const auto c = static_cast<char16_t>(code);
    if (code >= 'A' && code <= 'Z') {
        return tr("Großbuchstabe %1").arg(QChar(c));
    }
    if (code >= 'a' && code <= 'z') {
        return tr("Kleinbuchstabe %1").arg(QChar(c));
    }
    if (code >= '0' && code <= '9') {
        return tr("Ziffer %1").arg(QChar(c));
    }
    const QString named = characterName(c);
    return named.isEmpty() ? CodeTexts::spokenName(code) : named;
}

QString CodeTaskTexts::characterToCode(const engine::Task &task, int number, Form form) {
    // Each arg call fills the lowest place markers left, so the number has to go in first. The two
    // strings go in together, in one pass, so a marker inside an inserted text would not be filled
    // by mistake.
    return tr("Aufgabe %1: ASCII-Code von %2 als %3")
        .arg(number)
        .arg(asciiOf(task.zahl, form), PracticeTexts::systemName(task.to, task.basis));
}

QString CodeTaskTexts::codeToCharacter(const engine::Task &task, int number, Form form) {
    return tr("Aufgabe %1: ASCII-Code %2 (%3) als Zeichen")
        .arg(number)
        .arg(codeIn(task.zahl, task.from, form), PracticeTexts::systemName(task.from, 0));
}

QString CodeTaskTexts::codePointToUtf8(const engine::Task &task, int number, Form form) {
    if (form == Form::Spoken) {
        // The character by its name: a code point alone says little to the ear.
        return tr("Aufgabe %1: %2, %3, als UTF-8-Bytes, hexadezimal")
            .arg(number)
            .arg(codePointOf(task.zahl, form), CodeTexts::spokenName(task.zahl));
    }
    return tr("Aufgabe %1: %2 als UTF-8-Bytes (hexadezimal)")
        .arg(number)
        .arg(codePointOf(task.zahl, form));
}

QString CodeTaskTexts::utf8ToCodePoint(const engine::Task &task, int number, Form form) {
    // The bytes in the question are encoded afresh from TaskCodePoint, the same value
    // spokenSolution and answerForms start from, so the question and its answer cannot drift
    // apart.
    const QString bytes = bytesOf(engine::EncodeUtf8(engine::TaskCodePoint(task)), form);
    if (form == Form::Spoken) {
        return tr("Aufgabe %1: UTF-8-Bytes %2, als Codepunkt").arg(number).arg(bytes);
    }
    return tr("Aufgabe %1: UTF-8-Bytes %2 als Codepunkt (U+…)").arg(number).arg(bytes);
}

QString CodeTaskTexts::parityBit(const engine::Task &task, int number, Form form) {
    // The bits are written at the full width of the task, leading zeros included: 5 with 7 data
    // bits reads as 000 and 0101. The number of data bits in the sentence must match what is
    // shown.
    const QString bits = bitsOf(static_cast<std::uint32_t>(task.zahl), task.width, form);
    return (engine::TaskOddParity(task)
                ? tr("Aufgabe %1: Paritätsbit für ungerade Parität zu %2 (%3 Datenbits)")
                : tr("Aufgabe %1: Paritätsbit für gerade Parität zu %2 (%3 Datenbits)"))
        .arg(number)
        .arg(bits)
        .arg(task.width);
}

QString CodeTaskTexts::flippedBit(const engine::Task &task, int number, Form form) {
    // Two sizes are in play: task.width counts the data bits, TaskWordBits the whole word with its
    // check bits. The word is written at the larger one, which is also the position of the overall
    // parity bit, the last.
    const int bits = engine::TaskWordBits(task);
    return tr("Aufgabe %1: Hamming-Wort %2 (%3 Datenbits, Gesamtparität an Position %4): "
              "Position des gekippten Bits")
        .arg(number)
        .arg(bitsOf(static_cast<std::uint32_t>(task.zahl), bits, form))
        .arg(task.width)
        .arg(bits);
}

QString CodeTaskTexts::binaryToGray(const engine::Task &task, int number, Form form) {
    return tr("Aufgabe %1: %2 (binär) als Gray-Code").arg(number).arg(binaryOf(task.zahl, form));
}

QString CodeTaskTexts::grayToBinary(const engine::Task &task, int number, Form form) {
    // The question shows TaskGray(task), not task.zahl as binaryToGray does.
    return tr("Aufgabe %1: %2 (Gray-Code) als Binärzahl")
        .arg(number)
        .arg(binaryOf(engine::TaskGray(task), form));
}

QString CodeTaskTexts::spokenCharacter(const engine::Task &task, const QString &typed) {
    // Counting code points and not UTF-16 units lets a character beyond U+FFFF, two units long,
    // pass as one. Empty input, a lone blank (trimmed away) and longer texts give an empty string.
    const QList<uint> characters = typed.trimmed().toUcs4();
    if (task.kind != TaskKind::CodeToCharacter || characters.size() != 1) {
        return {};
    }
    const auto code = static_cast<std::int32_t>(characters.front());
    // A learner may type a character that is no ASCII at all, such as ä; it is then said by its
    // Unicode name instead of through spokenAscii.
    const bool ascii = code >= engine::FirstPrintableAscii && code <= engine::LastPrintableAscii;
    return ascii ? spokenAscii(code) : CodeTexts::spokenName(code);
}

QString CodeTaskTexts::answerName(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::CodeToCharacter:
        return tr("Antwort: ein Zeichen");
    case TaskKind::CodePointToUtf8:
        return tr("Antwort: UTF-8-Bytes, hexadezimal");
    case TaskKind::Utf8ToCodePoint:
        return tr("Antwort: Codepunkt, hexadezimal");
    case TaskKind::ParityBitOfWord:
        return tr("Antwort: Paritätsbit, 0 oder 1");
    case TaskKind::FlippedHammingBit:
        return tr("Antwort: Position des gekippten Bits");
    case TaskKind::BinaryToGray:
        return tr("Antwort als Gray-Code");
    default:
        return {};
    }
}

QString CodeTaskTexts::firstStep(const engine::Task & /*task*/, const engine::FirstStep &step,
                                 const QString &name, Form form) {
    const bool spoken = form == Form::Spoken;
    // The fields of a step change their meaning with its kind. `width` is a number of bytes for
    // the UTF-8 steps but of bits for parity and Gray code; `magnitude` is a number of payload
    // bits, a count of ones or the shifted value itself. Read them only inside the matching case.
    switch (step.kind) {
    case FirstStepKind::AsciiLandmark: {
        // step.code is the landmark's code and step.offset the distance from it: from A (65,
        // hexadecimal 41) it is 15 places to P (80).
        const QString landmark = landmarkOf(step.code, form);
        const QString hex = spoken ? spelled(hexDigits(std::uint32_t(step.code)))
                                   : hexDigits(std::uint32_t(step.code));
        // One place is said in the singular, which has no number to fill in.
        if (step.offset == 1) {
            return tr("%1: %2 hat den Code %3 (hexadezimal %4); von dort ist es ein Platz.")
                .arg(name, landmark)
                .arg(step.code)
                .arg(hex);
        }
        return tr("%1: %2 hat den Code %3 (hexadezimal %4); von dort sind es %5 Plätze.")
            .arg(name, landmark)
            .arg(step.code)
            .arg(hex)
            .arg(step.offset);
    }
    case FirstStepKind::Utf8Form: {
        // For U+20AC with a width of 3 the range reads U+0800 to U+FFFF and the pattern 1110xxxx
        // 10xxxxxx 10xxxxxx.
        const auto [first, last] = utf8Range(step.width);
        // The seventh place takes different things: the spoken sentence gets the lead marker
        // alone, "1 1 1 0", the shown one the whole pattern. The sentence and its last argument
        // must therefore be chosen by the same flag.
        return (spoken ? tr("%1: %2 liegt zwischen %3 und %4: %5 Byte für %6 Bit des Codepunkts; "
                            "das erste Byte beginnt mit %7, jedes weitere mit 1 0.")
                       : tr("%1: %2 liegt zwischen %3 und %4: %5 Byte für %6 Bit des Codepunkts, "
                            "%7."))
            .arg(name, codePointOf(step.code, form), codePointOf(first, form),
                 codePointOf(last, form))
            .arg(step.width)
            .arg(step.magnitude)
            .arg(spoken ? spelled(leadMarker(step.width)) : utf8Pattern(step.width));
    }
    case FirstStepKind::Utf8Lead: {
        // step.code is the first byte here, not a code point. E2 is 1110 0010: the marker 1110
        // announces three bytes and leaves 4 bits for the code point.
        const auto lead = static_cast<std::uint32_t>(step.code);
        const QString marker = leadMarker(step.width);
        return tr("%1: Das erste Byte %2 = %3 beginnt mit %4: ein Zeichen aus %5 Byte. Es trägt "
                  "%6 Bit des Codepunkts, jedes weitere Byte nach seinem 10 noch 6.")
            .arg(name, spoken ? spelled(hexDigits(lead, 2)) : hexDigits(lead, 2),
                 bitsOf(lead, 8, form), spoken ? spelled(marker) : marker)
            .arg(step.width)
            .arg(step.magnitude);
    }
    case FirstStepKind::ParityOnes:
        // No ones at all takes the plural sentence with a 0. The singular has no third marker, so
        // it must not be given the count.
        return step.magnitude == 1
                   ? tr("%1: Die %2 Datenbits haben eine Eins.").arg(name).arg(step.width)
                   : tr("%1: Die %2 Datenbits haben %3 Einsen.")
                         .arg(name)
                         .arg(step.width)
                         .arg(step.magnitude);
    case FirstStepKind::HammingCheck: {
        QStringList positions;
        // Bit p - 1 of `covers` stands for position p, as positions count from 1: a mask of
        // 1010101 in binary lists 1, 3, 5 and 7.
        for (int p = 1; p <= 32; ++p) {
            if ((step.covers >> (p - 1) & 1u) != 0) {
                positions << QString::number(p);
            }
        }
        // step.offset serves as a flag here: not zero means an odd number of ones, so the check
        // fails. The number of the check stands twice in each sentence, and a single arg fills
        // both places.
        return (step.offset != 0
                    ? tr("%1: P%2 prüft die Positionen %3: %4 Einsen, ungerade, also schlägt P%2 "
                         "an.")
                    : tr("%1: P%2 prüft die Positionen %3: %4 Einsen, gerade, also stimmt P%2."))
            .arg(name)
            .arg(step.code)
            .arg(positions.join(spoken ? QStringLiteral(", ") : QStringLiteral(" ")))
            .arg(step.magnitude);
    }
    case FirstStepKind::GrayShift:
        // step.magnitude is already b >> 1 and is written at the full width, so its leading zero
        // stays and the digits line up with b: 1011 gives 0101, and the two combined give the Gray
        // code 1110.
        return (spoken ? tr("%1: b um eine Stelle nach rechts geschoben: %2. Nun Bit für Bit b "
                            "exklusiv-oder das Geschobene.")
                       : tr("%1: b >> 1 = %2; nun Bit für Bit b XOR (b >> 1)."))
            .arg(name, bitsOf(static_cast<std::uint32_t>(step.magnitude), step.width, form));
    case FirstStepKind::GrayTopBits: {
        // step.offset packs the two highest binary digits, the top one in bit 1 and the next in
        // bit 0; the lowest bit of step.code is the Gray digit below the top. With an offset of 2
        // and a Gray digit of 1 the sentence says 1 XOR 1 = 0.
        const int top = (step.offset >> 1) & 1;
        const int gray = step.code & 1;
        const int next = step.offset & 1;
        return (spoken ? tr("%1: Das oberste Bit bleibt %2. Das nächste ist %2 exklusiv-oder %3, "
                            "also %4; so weiter nach rechts.")
                       : tr("%1: Das oberste Bit bleibt %2; das nächste ist %2 XOR %3 = %4, und so "
                            "weiter nach rechts."))
            .arg(name)
            .arg(top)
            .arg(gray)
            .arg(next);
    }
    default:
        break;
    }
    // A step of a kind not worded above yields the bare name.
    return name;
}

// An empty result means that there is no wording here for this pair of kind and verdict. Replies
// to an answer of the wrong form say what is asked and leave out both "Falsch" and the help key.
QString CodeTaskTexts::verdict(const engine::AnswerJudgement &judgement, const engine::Task &task,
                               const QString &hintKey) {
    const AnswerVerdict verdict = judgement.verdict;
    switch (task.kind) {
    case TaskKind::CodeToCharacter:
        if (verdict == AnswerVerdict::WrongCase) {
            // One comparison tells the case: this verdict concerns letters, and the capitals (65
            // to 90) all lie below 'a' (97).
            return (task.zahl >= 'a' ? tr("Falsch: Gefragt ist der Kleinbuchstabe; Groß- und "
                                          "Kleinbuchstaben haben verschiedene Codes. Hilfe: %1")
                                     : tr("Falsch: Gefragt ist der Großbuchstabe; Groß- und "
                                          "Kleinbuchstaben haben verschiedene Codes. Hilfe: %1"))
                .arg(hintKey);
        }
        if (verdict == AnswerVerdict::WrongAnswer) {
            return tr("Falsch: Dieses Zeichen hat einen anderen Code. Hilfe: %1").arg(hintKey);
        }
        if (verdict == AnswerVerdict::NotOfForm) {
            return tr("Gefragt ist ein einziges Zeichen, zum Beispiel A oder +.");
        }
        break;
    case TaskKind::CodePointToUtf8:
        // For this kind the judgement's digit, missing and extra count whole bytes, not
        // hexadecimal digits. The singular sentences have no place for a number, so they take the
        // help key as their first argument.
        switch (verdict) {
        case AnswerVerdict::WrongDigit:
            return tr("Falsch: Das %1. Byte stimmt nicht. Hilfe: %2")
                .arg(judgement.digit)
                .arg(hintKey);
        case AnswerVerdict::MissingDigits:
            return judgement.missing == 1 ? tr("Falsch: Ein Byte fehlt. Hilfe: %1").arg(hintKey)
                                          : tr("Falsch: %1 Bytes fehlen. Hilfe: %2")
                                                .arg(judgement.missing)
                                                .arg(hintKey);
        case AnswerVerdict::ExtraDigits:
            return judgement.extra == 1 ? tr("Falsch: ein Byte zu viel. Hilfe: %1").arg(hintKey)
                                        : tr("Falsch: %1 Bytes zu viel. Hilfe: %2")
                                              .arg(judgement.extra)
                                              .arg(hintKey);
        case AnswerVerdict::NotOfForm:
            return tr("Gefragt sind ganze Bytes, je zwei Hexadezimalziffern, zum Beispiel C3 A4.");
        default:
            break;
        }
        break;
    case TaskKind::ParityBitOfWord:
        if (verdict == AnswerVerdict::WrongAnswer) {
            // With two possible bits, a wrong one always gives the opposite parity, so nothing has
            // to be counted. For 1011, three ones, odd parity needs 0; a typed 1 makes four ones,
            // which is even.
            return (engine::TaskOddParity(task)
                        ? tr("Falsch: Mit diesem Bit wäre die Zahl der Einsen gerade; gefragt ist "
                             "ungerade Parität. Hilfe: %1")
                        : tr("Falsch: Mit diesem Bit wäre die Zahl der Einsen ungerade; gefragt "
                             "ist gerade Parität. Hilfe: %1"))
                .arg(hintKey);
        }
        if (verdict == AnswerVerdict::NotOfForm) {
            return tr("Ein Paritätsbit ist 0 oder 1.");
        }
        break;
    case TaskKind::FlippedHammingBit:
        if (verdict == AnswerVerdict::WrongAnswer) {
            // judgement.parse.value is the position the learner typed; the sentence repeats it and
            // does not give the right one away.
            return tr("Falsch: Das Bit an Position %1 ist nicht das gekippte. Hilfe: %2")
                .arg(judgement.parse.value)
                .arg(hintKey);
        }
        // This is the slip that nearMissForms offers for the kind: the position less one, such as
        // 4 for position 5.
        if (verdict == AnswerVerdict::CountedFromZero) {
            return tr("Falsch: Die Positionen zählen ab 1, nicht ab 0 wie die Bits der "
                      "Binärzeile. Hilfe: %1")
                .arg(hintKey);
        }
        if (verdict == AnswerVerdict::NotOfForm) {
            return tr("Das Wort hat die Positionen 1 bis %1.").arg(engine::TaskWordBits(task));
        }
        break;
    default:
        break;
    }
    return {};
}

QString CodeTaskTexts::spokenSolution(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::CodeToCharacter:
        return spokenAscii(task.zahl);
    case TaskKind::CodePointToUtf8:
        return bytesOf(engine::EncodeUtf8(task.zahl), Form::Spoken);
    case TaskKind::Utf8ToCodePoint: {
        // The code point comes from TaskCodePoint for this kind, whereas CodePointToUtf8 above has
        // it in task.zahl directly.
        const std::int32_t value = engine::TaskCodePoint(task);
        return tr("%1, %2").arg(codePointOf(value, Form::Spoken), CodeTexts::spokenName(value));
    }
    default:
        return {};
    }
}

QStringList CodeTaskTexts::answerForms(const engine::Task &task) {
    const QString solution = latin1(engine::Solution(task));
    switch (task.kind) {
    case TaskKind::CodeToCharacter:
        return {solution};
    case TaskKind::CodePointToUtf8: {
        // remove changes a string in place, so it works on a copy; the spaced form is still
        // needed. For the euro sign the list holds "E2 82 AC", "E282AC" and both in small letters.
        const QString joined = QString(solution).remove(u' ');
        return {solution, joined, solution.toLower(), joined.toLower()};
    }
    case TaskKind::Utf8ToCodePoint: {
        // Dropping the two characters "U+" leaves the padded digits. For ä that is "00E4", while
        // NumberDigits gives "E4"; both are accepted with "U+", bare and with "0x".
        const QString padded = solution.mid(2);
        const QString digits = latin1(engine::NumberDigits(engine::TaskCodePoint(task), 16));
        QStringList forms;
        for (const QString &d : {padded, digits}) {
            forms << QStringLiteral("U+") + d << d << QStringLiteral("0x") + d;
        }
        // The loop reads from this copy because it appends to `forms`, and growing a list while
        // walking through it would invalidate the iterators.
        const QStringList capitals = forms;
        for (const QString &form : capitals) {
            forms << form.toLower();
        }
        // Duplicates arise where padding adds nothing or no letter changes case. U+20AC has four
        // digits already, so its twelve entries shrink to six.
        forms.removeDuplicates();
        return forms;
    }
    default:
        return {};
    }
}

QStringList CodeTaskTexts::nearMissForms(const engine::Task &task) {
    switch (task.kind) {
    case TaskKind::CodeToCharacter: {
        QStringList forms;
        const auto add = [&forms](std::int32_t code) {
            // Neighbours outside the printable range are left out, so the space gets no wrong
            // answer from the code below it and the list may be shorter.
            if (code >= engine::FirstPrintableAscii && code <= engine::LastPrintableAscii) {
                forms << QString(QChar(static_cast<char16_t>(code)));
            }
        };
        const QChar c(static_cast<char16_t>(task.zahl));
        // Signs and digits have no other case; changing it would return the character itself,
        // which is the right answer. For A the near misses are a, @ and B.
        if (c.isLetter()) {
            add((c.isUpper() ? c.toLower() : c.toUpper()).unicode());
        }
        add(task.zahl - 1);
        add(task.zahl + 1);
        return forms;
    }
    case TaskKind::CodePointToUtf8: {
        // The code point's own digits, taken for the bytes.
        QString digits = hexDigits(static_cast<std::uint32_t>(task.zahl));
        // An odd number of digits gets a leading zero so that the pairs come out whole: 1F600
        // becomes "01 F6 00", and 20AC simply "20 AC".
        if (digits.size() % 2 != 0) {
            digits.prepend(u'0');
        }
        QStringList bytes;
        for (qsizetype i = 0; i < digits.size(); i += 2) {
            bytes << digits.mid(i, 2);
        }
        return {bytes.join(u' ')};
    }
    case TaskKind::ParityBitOfWord:
        // Subtracting from 1 swaps 0 and 1, which leaves the single wrong bit there is.
        return {QString::number(1 - engine::TaskParityBit(task))};
    case TaskKind::FlippedHammingBit:
        return {QString::number(engine::TaskFlippedPosition(task) - 1)};
    default:
        return {};
    }
}

std::optional<bool> CodeTaskTexts::writesAnswer(const engine::Task &task, const QString &text) {
    // There are three outcomes: true and false settle whether the character belongs to the answer,
    // while nullopt decides nothing, as for hexadecimal digits in a code point.
    switch (task.kind) {
    case TaskKind::CodeToCharacter:
        // The size counts UTF-16 units, so a character beyond U+FFFF, which takes two, is refused,
        // as are control characters.
        return text.size() == 1 && text.front().isPrint();
    case TaskKind::Utf8ToCodePoint:
        if (text == u"U" || text == u"u" || text == u"+") {
            return true;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
