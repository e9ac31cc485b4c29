// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/readnumber.h"

#include "engine/character_entry.h"
#include "engine/parse_number.h"
#include "engine/signed_numbers.h"
#include "window/digittexts.h"
#include "window/keymap.h"
#include "window/language.h"
#include "window/methods/codetexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A code point as it is written in character tables: "U+00A0", "U+1F600".
QString codePoint(char32_t code) {
    // The width 4 is a minimum filled with zeros, so 0xA0 becomes "00a0" while 0x1F600 keeps its
    // five digits; arg writes hexadecimal letters small, hence toUpper at the end.
    return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
}

// The reasons are read on the command line too, before the application object exists: in the
// user's language either way.
QString say(const char *text) { return translated("ReadNumber", text); }

// The text of the key bound to a command, looked up at each call so that a message names what the
// key map holds. A command without a binding gives an empty text, which the caller's sentence then
// shows between its parentheses.
QString keyOf(ui::KeyCommand command) {
    const ui::KeyBinding *key = ui::bindingFor(command);
    return key ? ui::keyText(*key) : QString();
}

// A sign other than the minus an entry takes, by its name and, where it looks like a minus,
// its code point.
QString signName(char32_t code, bool afterMinus) {
    // The signs listed here go before afterMinus: in "-+5" the plus is named as a plus, not as a
    // second minus.
    switch (code) {
    case U'+':
        return say(QT_TRANSLATE_NOOP("ReadNumber", "ein Plus"));
    case U'\uFF0B':
        return say(QT_TRANSLATE_NOOP("ReadNumber", "ein breites Plus (U+FF0B)"));
    case U'\uFF0D':
        return say(QT_TRANSLATE_NOOP("ReadNumber", "ein breites Minus (U+FF0D)"));
    case U'\uFE63':
        return say(QT_TRANSLATE_NOOP("ReadNumber", "ein kleines Minus (U+FE63)"));
    case U'\u2012':
        return say(QT_TRANSLATE_NOOP("ReadNumber", "ein Ziffernstrich (U+2012)"));
    default:
        break;
    }
    // Any other sign that follows a leading minus counts as the second one. Without a minus before
    // it, the sign is quoted with its code point, since its look alone may not tell it apart.
    return afterMinus
               ? say(QT_TRANSLATE_NOOP("ReadNumber", "ein zweites Minus"))
               : QStringLiteral("„%1“ (%2)").arg(QString::fromUcs4(&code, 1), codePoint(code));
}

} // namespace

// Turns a failed result into one sentence for the user. The bytes must be the very ones that were
// parsed: the fault's position and length count bytes in them, and substr throws if the position
// lies past their end.
QString parseReason(const engine::ParseResult &result, std::string_view utf8) {
    using engine::ParseReason;
    const engine::ParseFault fault = engine::DescribeFault(result, utf8);
    const std::string_view bytes = utf8.substr(fault.position, fault.length);
    // The slice has no terminating zero, so its size is passed along with the pointer.
    const QString quoted = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // There is no default, so a compiler that warns of unhandled enumerators points here when
    // ParseReason grows. A reason without a case would end in the empty text below the switch.
    switch (fault.reason) {
    case ParseReason::None:
        break;
    case ParseReason::Empty:
        return say(QT_TRANSLATE_NOOP("ReadNumber", "Bitte eine Zahl eingeben."));
    case ParseReason::Sign:
        return say(
            QT_TRANSLATE_NOOP("ReadNumber", "Ohne Vorzeichen: nur Zahlen von 0 bis 16'777'215."));
    case ParseReason::PrefixWithoutDigits:
        return say(QT_TRANSLATE_NOOP("ReadNumber", "Nach „%1“ fehlen die Ziffern.")).arg(quoted);
    case ParseReason::SuffixWithoutDigits:
        return say(QT_TRANSLATE_NOOP("ReadNumber", "Vor „%1“ fehlen die Ziffern.")).arg(quoted);
    case ParseReason::BadDigit:
        // A negative value means that there is no hexadecimal reading to offer, and the shorter
        // sentence is used.
        if (fault.hexadecimal >= 0) {
            const auto digits = engine::NumberDigits(fault.hexadecimal, 16);
            const QString hex = QLatin1Char('#') +
                                QString::fromLatin1(digits.view().data(), qsizetype(digits.size()));
            // One arg call with all three texts fills the markers in a single pass, so nothing
            // within the quoted input can be taken for a marker.
            return say(QT_TRANSLATE_NOOP(
                           "ReadNumber",
                           "„%1“ ist keine Ziffer zur Basis %2 – als Hexadezimalzahl: %3"))
                .arg(quoted, QString::number(fault.base), hex);
        }
        return say(QT_TRANSLATE_NOOP("ReadNumber", "„%1“ ist keine Ziffer zur Basis %2."))
            .arg(quoted, QString::number(fault.base));
    case ParseReason::BadCharacter:
        return say(QT_TRANSLATE_NOOP("ReadNumber", "„%1“ ist hier nicht erlaubt.")).arg(quoted);
    case ParseReason::MisplacedSeparator:
        return say(QT_TRANSLATE_NOOP(
            "ReadNumber", "Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen."));
    case ParseReason::ControlCharacter:
        // Here and in the next two cases the character is given by its code point, as quoting it
        // would show nothing or would alter the quotation mark beside it.
        return say(QT_TRANSLATE_NOOP("ReadNumber",
                                     "Ein Steuerzeichen (%1) ist hier nicht erlaubt."))
            .arg(codePoint(fault.code));
    case ParseReason::InvisibleCharacter:
        return say(QT_TRANSLATE_NOOP("ReadNumber",
                                     "Ein unsichtbares Zeichen (%1) ist hier nicht erlaubt."))
            .arg(codePoint(fault.code));
    case ParseReason::CombiningCharacter:
        return say(QT_TRANSLATE_NOOP("ReadNumber",
                                     "Ein Akzent oder Zusatzzeichen (%1) ist hier nicht erlaubt."))
            .arg(codePoint(fault.code));
    case ParseReason::SeveralNumbers:
        return say(
            QT_TRANSLATE_NOOP("ReadNumber", "Das sieht nach mehreren Zahlen aus: bitte nur eine."));
    case ParseReason::Fraction:
        return say(QT_TRANSLATE_NOOP("ReadNumber",
                                     "Nur ganze Zahlen: Kommastellen werden nicht gelesen."));
    case ParseReason::NotUtf8:
        return say(
            QT_TRANSLATE_NOOP("ReadNumber", "Ein ungültiges Zeichen ist hier nicht erlaubt."));
    case ParseReason::TooLarge:
        return say(QT_TRANSLATE_NOOP("ReadNumber", "Zu groß: höchstens 16'777'215 (#FFFFFF)."));
    // The bound is computed from the width: with 24 bits it is -2^23, that is -8388608.
    case ParseReason::BelowMinimum:
        return say(QT_TRANSLATE_NOOP("ReadNumber",
                                     "Zu klein: mindestens %1 (Zweierkomplement mit 24 Bit)."))
            .arg(signedDecimal(engine::MinSigned(engine::SignedWidth::Bits24)));
    }
    // Reached for None; the readers here ask for a reason only after a failed parse.
    return {};
}

// Reads a number without a sign. The outcome is either a value or a reason, and the third field
// stays empty. Without a base the parser is called without one.
ReadNumber readNumber(const QString &text, std::optional<std::uint8_t> base) {
    const QByteArray utf8 = text.toUtf8();
    // The view owns nothing: utf8 has to live until parseReason has cut its quotation from it.
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const engine::ParseResult result =
        base ? engine::ParseNumber(view, *base) : engine::ParseNumber(view);
    if (!result.ok()) {
        return {std::nullopt, parseReason(result, view), {}};
    }
    return {result.value, {}, {}};
}

// Like readNumber, but a leading minus is taken too, and a negative entry comes back with a note
// in the third field. Two faults get a wording of their own here, the sign and the fraction; the
// others share parseReason.
ReadNumber readEntry(const QString &text, std::optional<std::uint8_t> base) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const engine::EntryResult result =
        base ? engine::ParseEntry(view, *base) : engine::ParseEntry(view);
    if (!result.ok()) {
        // A sign where a minus may stand: the plus, a second minus, a dash that is none. It is
        // named, as a full-width minus or a figure dash looks like the minus it is not.
        const engine::ParseFault fault = engine::DescribeFault(result.number, view);
        // parseReason would say that no sign is allowed at all, which does not hold for an entry.
        if (fault.reason == engine::ParseReason::Sign) {
            // AfterLeadingMinus gives 0 where no minus leads, and every position is at least 0, so
            // the second test is needed. For "--5" it gives 1 and the fault lies at byte 1: a
            // second minus. For "+5" it gives 0, so afterMinus is false.
            return {
                std::nullopt,
                say(QT_TRANSLATE_NOOP("ReadNumber",
                                      "Als Vorzeichen gilt nur ein Minus vor der Zahl, nicht %1."))
                    .arg(signName(fault.code, fault.position >= engine::AfterLeadingMinus(view) &&
                                                  engine::AfterLeadingMinus(view) != 0)),
                {}};
        }
        // The window's number stays whole; fractions have a view of their own, which also
        // makes a decimal a pattern of fixed or floating point for the window.
        if (fault.reason == engine::ParseReason::Fraction) {
            return {
                std::nullopt,
                parseReason(result.number, view) + u' ' +
                    say(QT_TRANSLATE_NOOP("ReadNumber", "Brüche liest die Ansicht Brüche (%1)."))
                        .arg(keyOf(ui::KeyCommand::Fractions)) +
                    u' ' +
                    say(QT_TRANSLATE_NOOP("ReadNumber",
                                          "Dort wird ein Dezimalbruch auch zum Muster in Festkomma "
                                          "oder Gleitkomma, das %1 als Zahl übernimmt."))
                        .arg(keyOf(ui::KeyCommand::FractionsAdopt)),
                {}};
        }
        return {std::nullopt, parseReason(result.number, view), {}};
    }
    // A number without a minus is shown as it was typed and needs no note. For a negative one the
    // value is its bit pattern: at a width of 8 bits, -5 becomes 251, and the note names both.
    if (!result.negative()) {
        return {result.number.value, {}, {}};
    }
    // What it became, and the number the rows then show.
    return {result.number.value,
            {},
            say(QT_TRANSLATE_NOOP("ReadNumber", "%1: %2"))
                .arg(say(QT_TRANSLATE_NOOP("ReadNumber", "%1 im Zweierkomplement mit %2 Bit"))
                         .arg(signedDecimal(result.typed))
                         .arg(engine::BitCount(result.width)),
                     groupedDecimal(result.number.value))};
}

// Reads a number first and a character only if that fails. The failed reading is kept in read, so
// its reason stands unless a case below replaces or extends it.
ReadNumber readEntryOrCharacter(const QString &text, std::optional<std::uint8_t> base) {
    ReadNumber read = readEntry(text, base);
    // The number wins where both readings are possible: "7" is the number 7, not the character
    // U+0037.
    if (read.value) {
        return read;
    }
    // A character typed in parts (a letter and its combining accent) is read composed.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    // An "e" followed by U+0301 arrives here as the single U+00E9; uncomposed it would be two code
    // points. The number reading above still saw the text as typed.
    const QByteArray utf8 = composed.toUtf8();
    const engine::CharacterEntry entry = engine::ReadCharacterEntry(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    using engine::CharacterEntryError;
    // For the messages and the checks below; ReadCharacterEntry was given the untrimmed text.
    const QString trimmed = composed.trimmed();
    switch (entry.error) {
    case CharacterEntryError::None: {
        const QString name = CodeTexts::unicodeName(entry.codePoint);
        const QString number = groupedDecimal(entry.codePoint);
        // Typed as "U+20AC", the entry already is the code point, so the note does not quote it
        // again. Typed as "€", it is quoted beside its code point; the value is 8364 either way.
        const QString character =
            entry.notation
                ? say(QT_TRANSLATE_NOOP("ReadNumber", "Zeichen %1 (%2): %3"))
                      .arg(codePoint(static_cast<char32_t>(entry.codePoint)), name, number)
                : say(QT_TRANSLATE_NOOP("ReadNumber", "„%1“ ist das Zeichen %2 (%3): %4"))
                      .arg(trimmed, codePoint(static_cast<char32_t>(entry.codePoint)), name,
                           number);
        // A fresh result instead of read, so that the reason of the failed number reading is
        // dropped.
        return {entry.codePoint, {}, character};
    }
    case CharacterEntryError::NotationWithoutDigits:
        read.reason = say(QT_TRANSLATE_NOOP("ReadNumber", "Nach „U+“ fehlen die Ziffern."));
        break;
    case CharacterEntryError::NotationBadDigit:
        read.reason = say(QT_TRANSLATE_NOOP(
            "ReadNumber", "Nach „U+“ stehen 1 bis 6 Hexadezimalziffern, etwa U+20AC."));
        break;
    case CharacterEntryError::AboveUnicode:
        // mid(2) cuts off the "U+": "U+110000" is above the last code point, and the message
        // offers #110000 as the number to enter.
        read.reason =
            say(QT_TRANSLATE_NOOP("ReadNumber",
                                  "Kein Codepunkt: höchstens U+10FFFF (als Zahl #%1 eingeben)."))
                .arg(trimmed.mid(2).toUpper());
        break;
    case CharacterEntryError::SeveralCharacters:
        // A text that looks like characters rather than a mistyped number: one without a
        // digit or a Latin letter, whose number reading's reason would miss the point.
        if (!entry.ascii && std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) {
                // Only ASCII letters and digits count. "€5" therefore keeps the number's reason,
                // while "€€" gets the one about characters.
                return c.unicode() < 0x80 && c.isLetterOrNumber();
            })) {
            QStringList points;
            // toUcs4 yields whole code points; going through the QChars would list an emoji such
            // as U+1F600 as its two surrogates.
            for (const char32_t c : trimmed.toUcs4()) {
                points << codePoint(c);
            }
            read.reason =
                say(QT_TRANSLATE_NOOP("ReadNumber",
                                      "„%1“ sind %2 Zeichen (%3): als Zeichen bitte nur eines."))
                    .arg(trimmed)
                    .arg(entry.count)
                    .arg(points.join(u' '));
        }
        break;
    case CharacterEntryError::NoCharacter:
        // A letter that is a digit of base 16 stays a digit; as a character it has its form.
        if (trimmed.size() == 1 && trimmed[0].isLetter() && trimmed[0].unicode() < 0x80) {
            // Added behind the number's reason, not in its place: a lone "A" that is no digit of
            // the base also gets U+0041, the form in which it can be entered as a character.
            read.reason += u' ' + say(QT_TRANSLATE_NOOP("ReadNumber", "(als Zeichen: %1)"))
                                      .arg(codePoint(trimmed[0].unicode()));
        }
        break;
    case CharacterEntryError::NotUtf8:
        // The number reading's reason stays as it is.
        break;
    }
    // No value in any case that gets here, only the reason.
    return read;
}
