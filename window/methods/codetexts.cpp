// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/codetexts.h"

#include "engine/error_codes.h"
#include "engine/unicode_codes.h"
#include "window/digittexts.h"
#include "window/methods/characternames.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

namespace {

using engine::CodePointKind;

// Turns a number into the written lines and spoken sentences about its character, its UTF-8 bytes,
// parity, Hamming code and Gray code, and into the text to draw with a check of the fonts. The
// engine calculates, ICU supplies names and categories, and the code here formats; no result is
// kept between calls. Small helpers build zero-padded hex and bit strings, which are grouped for
// the eye or spelled digit by digit for the ear. Written texts are joined with line breaks, spoken
// ones with full stops. A number that is no scalar value leaves early, before its encodings are
// asked for.
QString hex(std::uint32_t value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

// Two digits even for small values, so that 0A does not shrink to A among the other bytes.
QString hexByte(std::uint32_t byte) { return hex(byte, 2); }

// The lowest bits of the value, highest first, leading zeros included: 5 in 4 bits gives 0101.
// Bits above the asked width are dropped without notice, so the caller must choose a width that
// holds the value.
QString bitDigits(std::uint32_t value, int bits) {
    QString digits;
    // The test comes before the decrement, so i runs from bits - 1 down to 0, and a width of 0
    // gives an empty string.
    for (int i = bits; i-- > 0;) {
        digits += (value >> i & 1u) != 0 ? u'1' : u'0';
    }
    return digits;
}

// Grouped by four from the right, as the binary row groups them.
QString grouped(std::uint32_t value, int bits) {
    QString digits = bitDigits(value, bits);
    // Going from right to left keeps the places still to come valid, as an insertion shifts only
    // what stands behind it. Seven digits get one mark, at 3: 100 and 0001. Stopping above 0 keeps
    // a mark from standing before the first digit.
    for (qsizetype at = digits.size() - 4; at > 0; at -= 4) {
        digits.insert(at, groupMark(2));
    }
    return digits;
}

// Spoken: each bit on its own, a comma between groups of four from the right.
QString spokenBits(std::uint32_t value, int bits) {
    QStringList groups;
    const QString digits = bitDigits(value, bits);
    qsizetype end = digits.size();
    while (end > 0) {
        // The leftmost group may be shorter than four: 1000001 is cut into 0001 and then 100, and
        // is spoken as "1 0 0, 0 0 0 1".
        const qsizetype start = std::max<qsizetype>(0, end - 4);
        QStringList each;
        for (qsizetype i = start; i < end; ++i) {
            each << QString(digits[i]);
        }
        // The groups are found from the right but spoken from the left, so each goes in front of
        // those before it.
        groups.prepend(each.join(u' '));
        end = start;
    }
    return groups.join(QStringLiteral(", "));
}

// Puts a space between the characters, so that E2 is read as "E 2" and not as a word or a number.
// It splits by UTF-16 unit, which is enough for the hex and binary digits it is given here.
QString spelled(const QString &text) {
    QStringList each;
    for (const QChar c : text) {
        each << QString(c);
    }
    return each.join(u' ');
}

// The bits a code point needs, rounded up to whole groups of four (at least 4).
int significantBits(std::uint32_t value) {
    int bits = 4;
    // 20AC needs 14 bits and gets 16; 0 keeps the 4 it starts with. The limit of 24 is enough for
    // the highest code point, 10FFFF, which needs 21.
    while (bits < 24 && (value >> bits) != 0) {
        bits += 4;
    }
    return bits;
}

// A UTF-8 byte with its marker in brackets before its payload: [1110]0010. The brackets tell
// the marker from the payload without colour.
QString markedByte(const engine::Utf8Byte &b) {
    return QStringLiteral("[%1]%2").arg(bitDigits(b.markerBits, b.markerLength),
                                        bitDigits(b.payload, b.payloadLength));
}

// The spoken counterpart of markedByte: brackets may go unheard, so marker and payload are named
// in words. The byte E2 gives "E 2", marker "1 1 1 0" and payload "0 0 1 0".
QString spokenByte(const engine::Utf8Byte &b) {
    return CodeTexts::tr("%1: Markierung %2, Nutzbits %3")
        .arg(spelled(hexByte(b.value)), spelled(bitDigits(b.markerBits, b.markerLength)),
             spelled(bitDigits(b.payload, b.payloadLength)));
}

// Our own words for characters a class meets often beyond Latin-1's punctuation.
struct OwnWord {
    // A full code point and not a UTF-16 unit, so that characters above FFFF could be entered as
    // well.
    char32_t character;
    const char *word;
};
// Searched from front to back, so it needs no order, unlike the table of Latin-1 names.
constexpr std::array<OwnWord, 2> OwnWords{{
    {0x20AC, QT_TRANSLATE_NOOP("CodeTexts", "Eurozeichen")},
    {0xFEFF, QT_TRANSLATE_NOOP("CodeTexts", "Byte-Reihenfolge-Marke")},
}};

// The German or translated word for a character, or empty where there is none; spokenName then
// falls back on the Unicode name. The table here is asked first, then the names of Latin-1.
QString ownWord(std::int32_t value) {
    for (const OwnWord &own : OwnWords) {
        if (static_cast<std::int32_t>(own.character) == value) {
            return QCoreApplication::translate("CodeTexts", own.word);
        }
    }
    // The lookups below take 16 bits. Without this limit a higher value would be cut and could hit
    // a wrong name: 10021 would become 21, the exclamation mark.
    if (value > 0xFF) {
        return {};
    }
    const QString blank = blankName(static_cast<char16_t>(value));
    return blank.isEmpty() ? characterName(static_cast<char16_t>(value)) : blank;
}

// Why a number is no character, or what kind of one it is where that matters, in two parts: the
// written steps put each on a line of its own, so that the view stays narrow. Empty for a
// character of its own.
QStringList kindReason(const engine::CodePoint &c) {
    // There is no default, so that a compiler which checks switches over enums can report a kind
    // that was added and not handled here. Callers test the list for being empty, so an unhandled
    // kind would pass as an ordinary character.
    switch (c.kind) {
    case CodePointKind::Control:
        // The abbreviation is passed with its length, so it need not end in a null character.
        return {CodeTexts::tr("Steuerzeichen %1:")
                    .arg(QString::fromLatin1(c.abbreviation.data(),
                                             static_cast<qsizetype>(c.abbreviation.size()))),
                CodeTexts::tr("steuert ein Gerät, wird nicht gezeichnet")};
    case CodePointKind::Noncharacter:
        return {CodeTexts::tr("Nichtzeichen: FDD0–FDEF und die letzten zwei jeder Ebene"),
                CodeTexts::tr("(xxFFFE, xxFFFF) sind nie ein Zeichen, sie bleiben Programmen "
                              "vorbehalten")};
    case CodePointKind::HighSurrogate:
        return {CodeTexts::tr("Kein Zeichen: hohes Ersatzzeichen (D800–DBFF),"),
                CodeTexts::tr("die erste Hälfte eines UTF-16-Paars")};
    case CodePointKind::LowSurrogate:
        return {CodeTexts::tr("Kein Zeichen: tiefes Ersatzzeichen (DC00–DFFF),"),
                CodeTexts::tr("die zweite Hälfte eines UTF-16-Paars")};
    case CodePointKind::AboveUnicode:
        return {CodeTexts::tr("Kein Codepunkt: über 10FFFF,"),
                CodeTexts::tr("dem höchsten Codepunkt")};
    case CodePointKind::Character:
        break;
    }
    return {};
}

// What the view says in place of a character that it does not draw: short, as the steps give
// the reason.
QString notDrawn(const engine::CodePoint &c) {
    // The same kinds as in kindReason, but one short line each. Both surrogates and the
    // noncharacters share a text, since the view only has to say that there is nothing to draw.
    switch (c.kind) {
    case CodePointKind::Control:
        return CodeTexts::tr("Steuerzeichen: nicht gezeichnet");
    case CodePointKind::Noncharacter:
    case CodePointKind::HighSurrogate:
    case CodePointKind::LowSurrogate:
        return CodeTexts::tr("Kein Zeichen: nicht gezeichnet");
    case CodePointKind::AboveUnicode:
        return CodeTexts::tr("Kein Codepunkt: nicht gezeichnet");
    case CodePointKind::Character:
        break;
    }
    return {};
}

// Why nothing of a character is seen, by its category; empty where it has a shape.
QString invisibleReason(std::int32_t value) {
    // Unicode also marks some unassigned code points as ignorable, in reserve for later
    // characters. They are left out here, so that the switch below calls them unassigned and not
    // invisible. The soft hyphen (AD) is assigned and ignorable and ends here.
    if (u_hasBinaryProperty(value, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
        u_charType(value) != U_UNASSIGNED) {
        return CodeTexts::tr("Unsichtbares Zeichen: zeigt nichts");
    }
    // Reached by characters that are not ignorable, such as the space (20) and the no-break space
    // (A0), which take up room but draw nothing.
    switch (u_charType(value)) {
    case U_UNASSIGNED:
        return CodeTexts::tr("Noch nicht vergeben: ohne Zeichen");
    case U_SPACE_SEPARATOR:
        return CodeTexts::tr("Leerraum: zeigt nichts");
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_FORMAT_CHAR:
        return CodeTexts::tr("Formatzeichen: zeigt nichts");
    default:
        return {};
    }
}

QString utf8Reason(engine::Utf8Error error) {
    // The texts tell two near cases apart: C0 and C1, which could only begin overlong forms, are
    // named as invalid lead bytes, while the text for an overlong form is about a sequence such as
    // E0 80 80, whose lead byte is allowed.
    switch (error) {
    case engine::Utf8Error::UnexpectedContinuation:
        return CodeTexts::tr("unerwartetes Folgebyte: 10xxxxxx, wo ein Zeichen beginnt");
    case engine::Utf8Error::MissingContinuation:
        return CodeTexts::tr("fehlendes Folgebyte: das Startbyte verlangt mehr Bytes 10xxxxxx");
    case engine::Utf8Error::Overlong:
        return CodeTexts::tr("überlange Form: der Codepunkt passt in weniger Bytes");
    case engine::Utf8Error::Surrogate:
        return CodeTexts::tr("Ersatzzeichen (D800–DFFF): UTF-8 schreibt sie nie");
    case engine::Utf8Error::AboveUnicode:
        return CodeTexts::tr("über 10FFFF: kein Codepunkt");
    case engine::Utf8Error::InvalidLeadByte:
        return CodeTexts::tr("ungültiges Startbyte: C0, C1 und F5–FF beginnen kein Zeichen");
    case engine::Utf8Error::None:
        break;
    }
    return {};
}

// The code point's bits split as the bytes carry them, leading zeros included: 0010 000010 101100.
QString payloadGroups(const engine::Utf8Encoding &e) {
    QStringList groups;
    // Only the first count entries belong to the encoding; the same holds for every loop over
    // e.bytes here.
    for (std::size_t k = 0; k < e.count; ++k) {
        groups << bitDigits(e.bytes[k].payload, e.bytes[k].payloadLength);
    }
    return groups.join(u' ');
}

QString bytesOf(const engine::Utf8Encoding &e) {
    QStringList bytes;
    for (std::size_t k = 0; k < e.count; ++k) {
        bytes << hexByte(e.bytes[k].value);
    }
    return bytes.join(u' ');
}

QString markedBytesOf(const engine::Utf8Encoding &e) {
    QStringList bytes;
    for (std::size_t k = 0; k < e.count; ++k) {
        bytes << markedByte(e.bytes[k]);
    }
    return bytes.join(u' ');
}

// Appends to the caller's lines and does not clear them. The value must be a scalar value:
// writtenCharacter returns before this call for the others, which the encodings cannot write.
void writtenEncodings(QStringList &lines, std::int32_t value) {
    const engine::Utf8Encoding u8 = engine::EncodeUtf8(value);
    lines
        << CodeTexts::tr("UTF-8, %1 Byte (%2 Bit des Codepunkts):").arg(u8.count).arg(u8.bitCount);
    // The three lines show the way from code point to bytes: the bits split, the markers put
    // before them, the result in hex. For 20AC they are 0010 000010 101100, then [1110]0010
    // [10]000010 [10]101100, then E2 82 AC.
    lines << QStringLiteral("  %1").arg(payloadGroups(u8));
    lines << QStringLiteral("  %1").arg(markedBytesOf(u8));
    lines << QStringLiteral("  = %1").arg(bytesOf(u8));
    lines << CodeTexts::tr("  [ ] Markierung, dahinter die Nutzbits");
    const engine::Utf16Encoding u16 = engine::EncodeUtf16(value);
    // One unit means a code point below 10000, which stands for itself. Two units are a surrogate
    // pair, whose calculation is written out step by step.
    if (u16.count == 1) {
        lines << CodeTexts::tr("UTF-16: %1 (unter 10000: der Codepunkt selbst)")
                     .arg(hex(u16.units[0], 4));
    } else {
        lines << CodeTexts::tr("UTF-16, Ersatzpaar:");
        // Five digits hold the offset, which has 20 bits. For 1F600 it is 0F600; its upper ten
        // bits are 03D and its lower ten 200, so the pair is D800 + 03D = D83D and DC00 + 200 =
        // DE00.
        lines << QStringLiteral("  %1 − 10000 = %2")
                     .arg(hex(static_cast<std::uint32_t>(value), 5),
                          hex(static_cast<std::uint32_t>(u16.offset), 5));
        lines << CodeTexts::tr("  = %1 %2 (oben, unten je 10 Bit)")
                     .arg(bitDigits(u16.high10, 10), bitDigits(u16.low10, 10));
        // Three hex digits hold ten bits, whose highest value is 3FF.
        lines << QStringLiteral("  D800 + %1 = %2").arg(hex(u16.high10, 3), hex(u16.units[0], 4));
        lines << QStringLiteral("  DC00 + %1 = %2").arg(hex(u16.low10, 3), hex(u16.units[1], 4));
        lines << QStringLiteral("  = %1 %2").arg(hex(u16.units[0], 4), hex(u16.units[1], 4));
    }
    const engine::Utf32Encoding u32 = engine::EncodeUtf32(value);
    lines << CodeTexts::tr("UTF-32: %1").arg(hex(u32.unit, 8));
}

// The same facts as writtenEncodings, as parts of a sentence. The split of the payload bits has no
// part of its own, since spokenByte already gives each byte's marker and payload.
void spokenEncodings(QStringList &parts, std::int32_t value) {
    const engine::Utf8Encoding u8 = engine::EncodeUtf8(value);
    QStringList bytes;
    for (std::size_t k = 0; k < u8.count; ++k) {
        // Joined with semicolons below, because the text of one byte already holds commas.
        bytes << spokenByte(u8.bytes[k]);
    }
    parts
        << CodeTexts::tr("UTF-8, %1 Byte: %2").arg(u8.count).arg(bytes.join(QStringLiteral("; ")));
    const engine::Utf16Encoding u16 = engine::EncodeUtf16(value);
    if (u16.count == 1) {
        parts << CodeTexts::tr("UTF-16: %1").arg(spelled(hex(u16.units[0], 4)));
    } else {
        parts << CodeTexts::tr("UTF-16, Ersatzpaar: minus 10000 gleich %1, oben %2 plus D800 "
                               "gleich %3, unten %4 plus DC00 gleich %5")
                     .arg(spelled(hex(static_cast<std::uint32_t>(u16.offset), 5)),
                          spelled(hex(u16.high10, 3)), spelled(hex(u16.units[0], 4)),
                          spelled(hex(u16.low10, 3)), spelled(hex(u16.units[1], 4)));
    }
    const engine::Utf32Encoding u32 = engine::EncodeUtf32(value);
    parts << CodeTexts::tr("UTF-32: %1").arg(spelled(hex(u32.unit, 8)));
}

// A Hamming position list: "1 3 5 7".
QString positionsOf(std::uint32_t covers) {
    QStringList positions;
    for (int p = 1; p <= 32; ++p) {
        // Positions count from 1 and bits from 0, so position p is bit p - 1. The mask 1010101
        // gives "1 3 5 7". The cast of the mask to unsigned is not needed, as it comes as 32
        // unsigned bits, and p stays at 32 or below to keep the shift in range.
        if ((covers >> (p - 1) & 1u) != 0) {
            positions << QString::number(p);
        }
    }
    return positions.join(u' ');
}

// Puts the verdict into words from two signs: the syndrome, which adds up the positions of the
// failing checks, and the overall parity, which tells an odd number of flipped bits from an even
// one.
QString verdictText(const engine::HammingReading &r) {
    switch (r.verdict) {
    case engine::HammingVerdict::NoError:
        return CodeTexts::tr("Syndrom 0: kein Fehler");
    case engine::HammingVerdict::Corrected:
        // One argument fills both places marked %1: the syndrome is itself the position of the
        // flipped bit. Failing checks 1 and 4 give 5.
        return CodeTexts::tr("Syndrom %1: Bit an Position %1 gekippt, berichtigt").arg(r.syndrome);
    case engine::HammingVerdict::OverallBit:
        // The syndrome is 0 and so names no position; the place of the overall bit is taken from
        // flipped instead.
        return CodeTexts::tr("Syndrom 0, Gesamtparität falsch: das Paritätsbit (Position %1) "
                             "gekippt, berichtigt")
            .arg(r.flipped);
    case engine::HammingVerdict::Uncorrectable:
        return CodeTexts::tr("Syndrom %1, Gesamtparität stimmt: zwei Bit gekippt, nicht "
                             "berichtigbar")
            .arg(r.syndrome);
    case engine::HammingVerdict::NoPosition:
        // With 8 data bits there are 4 check bits and 12 positions, but a syndrome can reach 15:
        // 13, 14 and 15 point at nothing.
        return CodeTexts::tr("Syndrom %1 nennt keine Position: mehr als ein Bit gekippt")
            .arg(r.syndrome);
    }
    return {};
}

} // namespace

QString CodeTexts::codePointName(std::int32_t value) {
    // At least four digits, and more where needed: U+0041, but U+1F600.
    return QStringLiteral("U+%1").arg(hex(static_cast<std::uint32_t>(value), 4));
}

QString CodeTexts::unicodeName(std::int32_t value) {
    // Keeps numbers that are no code points away from ICU; an empty name is the answer for them.
    if (value < 0 || value > engine::MaxCodePoint) {
        return {};
    }
    std::array<char, 128> name{};
    // The plain name comes first. Characters without one, such as the control characters, get
    // ICU's extended form, which puts a label in angle brackets.
    for (const UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_EXTENDED_CHAR_NAME}) {
        // Set anew for each attempt: ICU functions return at once when they are handed a code that
        // already reports a failure, so the second attempt would never run.
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = u_charName(value, choice, name.data(), name.size(), &error);
        // A name longer than the buffer reports a failure and is passed over, so a cut name is
        // never returned. A length of 0 means that there is no name of this kind.
        if (U_SUCCESS(error) && length > 0) {
            return QString::fromLatin1(name.data(), length);
        }
    }
    return {};
}

// ICU's category number is the index into the table, so the order of the entries carries the
// meaning: one moved entry would mislabel whole categories. The result joins words and
// abbreviation, as in "Großbuchstabe (Lu)".
QString CodeTexts::category(std::int32_t value) {
    struct Named {
        const char *abbreviation;
        const char *words;
    };
    // In the order of ICU's UCharCategory.
    static constexpr std::array<Named, U_CHAR_CATEGORY_COUNT> Categories{{
        {"Cn", QT_TRANSLATE_NOOP("CodeTexts", "nicht vergeben")},
        {"Lu", QT_TRANSLATE_NOOP("CodeTexts", "Großbuchstabe")},
        {"Ll", QT_TRANSLATE_NOOP("CodeTexts", "Kleinbuchstabe")},
        {"Lt", QT_TRANSLATE_NOOP("CodeTexts", "Buchstabe für Wortanfänge")},
        {"Lm", QT_TRANSLATE_NOOP("CodeTexts", "Modifikatorbuchstabe")},
        {"Lo", QT_TRANSLATE_NOOP("CodeTexts", "anderer Buchstabe")},
        {"Mn", QT_TRANSLATE_NOOP("CodeTexts", "kombinierendes Zeichen ohne eigene Breite")},
        {"Me", QT_TRANSLATE_NOOP("CodeTexts", "umschließendes Zeichen")},
        {"Mc", QT_TRANSLATE_NOOP("CodeTexts", "kombinierendes Zeichen mit eigener Breite")},
        {"Nd", QT_TRANSLATE_NOOP("CodeTexts", "Dezimalziffer")},
        {"Nl", QT_TRANSLATE_NOOP("CodeTexts", "Zahlbuchstabe")},
        {"No", QT_TRANSLATE_NOOP("CodeTexts", "andere Zahl")},
        {"Zs", QT_TRANSLATE_NOOP("CodeTexts", "Leerraum")},
        {"Zl", QT_TRANSLATE_NOOP("CodeTexts", "Zeilentrenner")},
        {"Zp", QT_TRANSLATE_NOOP("CodeTexts", "Absatztrenner")},
        {"Cc", QT_TRANSLATE_NOOP("CodeTexts", "Steuerzeichen")},
        {"Cf", QT_TRANSLATE_NOOP("CodeTexts", "Formatzeichen")},
        {"Co", QT_TRANSLATE_NOOP("CodeTexts", "privat nutzbar")},
        {"Cs", QT_TRANSLATE_NOOP("CodeTexts", "Ersatzzeichen")},
        {"Pd", QT_TRANSLATE_NOOP("CodeTexts", "Strich")},
        {"Ps", QT_TRANSLATE_NOOP("CodeTexts", "öffnende Klammer")},
        {"Pe", QT_TRANSLATE_NOOP("CodeTexts", "schließende Klammer")},
        {"Pc", QT_TRANSLATE_NOOP("CodeTexts", "Verbindungszeichen")},
        {"Po", QT_TRANSLATE_NOOP("CodeTexts", "anderes Satzzeichen")},
        {"Sm", QT_TRANSLATE_NOOP("CodeTexts", "mathematisches Zeichen")},
        {"Sc", QT_TRANSLATE_NOOP("CodeTexts", "Währungssymbol")},
        {"Sk", QT_TRANSLATE_NOOP("CodeTexts", "Modifikatorsymbol")},
        {"So", QT_TRANSLATE_NOOP("CodeTexts", "anderes Symbol")},
        {"Pi", QT_TRANSLATE_NOOP("CodeTexts", "öffnendes Anführungszeichen")},
        {"Pf", QT_TRANSLATE_NOOP("CodeTexts", "schließendes Anführungszeichen")},
    }};
    const auto type = static_cast<std::size_t>(u_charType(value));
    // The cast to unsigned turns a negative type into a huge one, so this one test covers both
    // ends. It also covers a category that a newer ICU library may return beyond those known when
    // this was built.
    if (type >= Categories.size()) {
        return {};
    }
    return QStringLiteral("%1 (%2)").arg(
        QCoreApplication::translate("CodeTexts", Categories[type].words),
        QLatin1String(Categories[type].abbreviation));
}

// Prefers the short word in the user's language to the Unicode name, which is English:
// "Eurozeichen" rather than "EURO SIGN". The written text shows the Unicode name instead.
QString CodeTexts::spokenName(std::int32_t value) {
    const QString own = ownWord(value);
    return own.isEmpty() ? unicodeName(value) : own;
}

QString CodeTexts::writtenCharacter(std::int32_t zahl) {
    const engine::CodePoint c = engine::ReadCodePoint(zahl);
    QStringList lines;
    // Beyond Unicode there is no name, category or plane to show, so only the number and the
    // reason are given, before ICU is asked.
    if (c.kind == CodePointKind::AboveUnicode) {
        lines << tr("%1 (hexadezimal)").arg(hex(static_cast<std::uint32_t>(c.value), 6));
        // The break and the two spaces put the second half of the reason on an indented line of
        // its own.
        lines << kindReason(c).join(QStringLiteral("\n  "));
        return lines.join(u'\n');
    }
    lines << QStringLiteral("%1  %2").arg(codePointName(c.value), unicodeName(c.value));
    lines << tr("Kategorie: %1").arg(category(c.value));
    lines << (c.plane == 0 ? tr("Ebene 0 (Grundebene, BMP)") : tr("Ebene %1").arg(c.plane));
    const QStringList reason = kindReason(c);
    if (!reason.isEmpty()) {
        lines << reason.join(QStringLiteral("\n  "));
    }
    // By Unicode's definition only surrogates are code points without being scalar values. They
    // keep their name, category and plane above, but no encoding form writes them alone.
    if (!c.scalar) {
        lines << tr("UTF-8, UTF-16 und UTF-32 schreiben es nicht.");
        return lines.join(u'\n');
    }
    // The width follows the value: 41 is shown in 8 bits, 20AC in 16 and 1F600 in 20.
    lines << tr("Bits: %1")
                 .arg(grouped(static_cast<std::uint32_t>(c.value),
                              significantBits(static_cast<std::uint32_t>(c.value))));
    writtenEncodings(lines, c.value);
    return lines.join(u'\n');
}

// Takes the same branches as writtenCharacter, so both tell the same story, but leaves out the
// plane and the row of bits, which are long to listen to.
QString CodeTexts::spokenCharacter(std::int32_t zahl) {
    const engine::CodePoint c = engine::ReadCodePoint(zahl);
    QStringList parts;
    if (c.kind == CodePointKind::AboveUnicode) {
        parts << kindReason(c).join(u' ');
        return parts.join(QStringLiteral(". "));
    }
    const QString name = spokenName(c.value);
    // The hex digits are spelled one by one, and the plus sign is written as a word, so that it is
    // not passed over.
    parts << tr("U plus %1: %2").arg(spelled(hex(static_cast<std::uint32_t>(c.value), 4)), name);
    parts << tr("Kategorie %1").arg(category(c.value));
    const QStringList reason = kindReason(c);
    if (!reason.isEmpty()) {
        parts << reason.join(u' ');
    }
    if (!c.scalar) {
        parts << tr("UTF-8, UTF-16 und UTF-32 schreiben es nicht");
        return parts.join(QStringLiteral(". "));
    }
    spokenEncodings(parts, c.value);
    return parts.join(QStringLiteral(". "));
}

// Reads the number as a row of bytes and lists what each piece of it means. The engine has already
// cut the bytes into pieces, each either one character or one error, so a fault in one piece does
// not hide the others.
QString CodeTexts::writtenUtf8Reading(std::int32_t zahl) {
    const engine::Utf8Reading r = engine::ReadUtf8(zahl);
    QStringList lines;
    QStringList bytes;
    QStringList marked;
    for (std::size_t i = 0; i < r.byteCount; ++i) {
        bytes << hexByte(r.bytes[i].value);
        marked << markedByte(r.bytes[i]);
    }
    lines << tr("Bytes: %1").arg(bytes.join(u' '));
    lines << QStringLiteral("  %1").arg(marked.join(u' '));
    lines << tr("  [ ] Markierung, dahinter die Nutzbits");
    for (std::size_t p = 0; p < r.count; ++p) {
        const engine::Utf8Piece &piece = r.pieces[p];
        QStringList own;
        for (std::size_t k = 0; k < piece.length; ++k) {
            // A piece holds no bytes itself, only its start and length within r.bytes: first 1 and
            // length 2 stand for the bytes 1 and 2.
            own << hexByte(r.bytes[piece.first + k].value);
        }
        // The code point is used only for a piece without an error; otherwise the reason takes its
        // place.
        if (piece.error == engine::Utf8Error::None) {
            lines << QStringLiteral("%1: %2  %3")
                         .arg(own.join(u' '), codePointName(piece.codePoint),
                              unicodeName(piece.codePoint));
        } else {
            // The reason on a line of its own, so that the view stays narrow.
            lines << tr("%1: ungültig,").arg(own.join(u' '))
                  << QStringLiteral("  %1").arg(utf8Reason(piece.error));
        }
    }
    lines << (r.valid() ? tr("Gültiges UTF-8") : tr("Kein gültiges UTF-8"));
    return lines.join(u'\n');
}

// Follows writtenUtf8Reading piece by piece, without the markers. Bytes are spelled and parted by
// commas, so "E 2, 8 2, A C" is heard as three bytes.
QString CodeTexts::spokenUtf8Reading(std::int32_t zahl) {
    const engine::Utf8Reading r = engine::ReadUtf8(zahl);
    QStringList parts;
    QStringList bytes;
    for (std::size_t i = 0; i < r.byteCount; ++i) {
        bytes << spelled(hexByte(r.bytes[i].value));
    }
    parts << tr("Bytes: %1").arg(bytes.join(QStringLiteral(", ")));
    for (std::size_t p = 0; p < r.count; ++p) {
        const engine::Utf8Piece &piece = r.pieces[p];
        QStringList own;
        for (std::size_t k = 0; k < piece.length; ++k) {
            own << spelled(hexByte(r.bytes[piece.first + k].value));
        }
        parts << (piece.error == engine::Utf8Error::None
                      ? tr("%1: %2").arg(own.join(QStringLiteral(", ")),
                                         spokenName(piece.codePoint))
                      : tr("%1: ungültig, %2")
                            .arg(own.join(QStringLiteral(", ")), utf8Reason(piece.error)));
    }
    parts << (r.valid() ? tr("gültiges UTF-8") : tr("kein gültiges UTF-8"));
    return parts.join(QStringLiteral(". "));
}

QString CodeTexts::writtenParityHamming(std::int32_t zahl, std::uint8_t dataBits) {
    QStringList lines;
    // Seven bits are the width of ASCII and eight a whole byte. For 41 in 7 bits, 1000001, there
    // are two ones, so the even parity bit is 0 and the odd one is 1.
    for (const std::uint8_t bits : {std::uint8_t{7}, std::uint8_t{8}}) {
        const engine::ParityBit p = engine::ParityOf(zahl, bits);
        lines << tr("Parität der unteren %1 Bit: %2 – Einsen: %3")
                     .arg(bits)
                     .arg(grouped(p.data, bits))
                     .arg(p.ones);
        lines << tr("  gerade: %1 → %2   ungerade: %3 → %4")
                     .arg(p.even)
                     .arg(grouped(p.evenWord, bits + 1))
                     .arg(p.odd)
                     .arg(grouped(p.oddWord, bits + 1));
    }
    // The flag asks for the overall parity bit. ReadHamming below must get the same flag and the
    // same count of data bits, or the two halves of the text would speak of different codes.
    const engine::HammingCode code = engine::EncodeHamming(zahl, dataBits, true);
    lines << tr("Hamming-Code über %1 Datenbits mit Gesamtparität:").arg(code.layout.dataBits);
    lines << tr("  Daten: %1").arg(grouped(code.data, code.layout.dataBits));
    QStringList checkPositions;
    for (std::size_t i = 0; i < code.count; ++i) {
        checkPositions << QString::number(code.checks[i].position);
    }
    // The overall bit stands just behind the Hamming positions. With 4 data bits these are 1 to 7,
    // with check bits at 1, 2 and 4, and the overall bit is at 8.
    lines << tr("  Prüfbits an den Positionen %1; Gesamtparität an %2")
                 .arg(checkPositions.join(QStringLiteral(", ")))
                 .arg(code.layout.length + 1);
    for (std::size_t i = 0; i < code.count; ++i) {
        const engine::HammingCheck &check = code.checks[i];
        // With 4 data bits P1 covers 1 3 5 7. The covered positions include the check bit's own.
        lines << tr("  P%1 deckt %2 – Einsen: %3 → %4")
                     .arg(check.position)
                     .arg(positionsOf(check.covers))
                     .arg(check.ones)
                     .arg(check.bit);
    }
    lines << tr("  Gesamtparität: %1").arg(code.overallBit);
    lines << tr("  Codewort: %1").arg(grouped(code.word, code.layout.wordBits()));
    // Set as the number, the code word is the received word below; a click on a bit flips it.
    lines << tr("  als Zahl: %1").arg(groupedDecimal(code.word));
    // The same number is now read as a received word and no longer as data. The verdict therefore
    // says nothing about the code word above, unless the number is set to that word.
    const engine::HammingReading r = engine::ReadHamming(zahl, dataBits, true);
    lines << tr("Empfangen (untere %1 Bit): %2")
                 .arg(r.layout.wordBits())
                 .arg(grouped(r.received, r.layout.wordBits()));
    for (std::size_t i = 0; i < r.count; ++i) {
        const engine::HammingRecheck &check = r.checks[i];
        lines << tr("  P%1 – Einsen: %2 → %3")
                     .arg(check.position)
                     .arg(check.ones)
                     .arg(check.fails ? tr("falsch") : tr("stimmt"));
    }
    lines << tr("  Gesamtparität %1").arg(r.overallFails ? tr("falsch") : tr("stimmt"));
    lines << QStringLiteral("  %1").arg(verdictText(r));
    // A corrected word is shown only where the verdict can name it, which includes the word
    // without an error. After two or more flipped bits the original is not known, and a line here
    // would present a guess as the result.
    if (r.verdict != engine::HammingVerdict::Uncorrectable &&
        r.verdict != engine::HammingVerdict::NoPosition) {
        lines << tr("  Berichtigt: %1, Daten %2")
                     .arg(grouped(r.corrected, r.layout.wordBits()),
                          grouped(r.data, r.layout.dataBits));
    }
    return lines.join(u'\n');
}

// The spoken form keeps the counts and parity bits but leaves out the finished words. The Hamming
// part comes from spokenHamming, which can also be called alone.
QString CodeTexts::spokenParityHamming(std::int32_t zahl, std::uint8_t dataBits) {
    QStringList parts;
    for (const std::uint8_t bits : {std::uint8_t{7}, std::uint8_t{8}}) {
        const engine::ParityBit p = engine::ParityOf(zahl, bits);
        parts << tr("Parität der unteren %1 Bit: Einsen %2, gerade %3, ungerade %4")
                     .arg(bits)
                     .arg(p.ones)
                     .arg(p.even)
                     .arg(p.odd);
    }
    parts << spokenHamming(zahl, dataBits);
    return parts.join(QStringLiteral(". "));
}

// Encodes and reads with the same arguments as writtenParityHamming, so the spoken verdict matches
// the written one. The list of covered positions and the separate rechecks are left out; the
// verdict sums them up.
QString CodeTexts::spokenHamming(std::int32_t zahl, std::uint8_t dataBits) {
    const engine::HammingCode code = engine::EncodeHamming(zahl, dataBits, true);
    QStringList checks;
    for (std::size_t i = 0; i < code.count; ++i) {
        checks << tr("P%1 gleich %2").arg(code.checks[i].position).arg(code.checks[i].bit);
    }
    QStringList parts;
    parts << tr("Hamming-Code über %1 Datenbits: %2, Gesamtparität %3. Codewort: %4")
                 .arg(code.layout.dataBits)
                 .arg(checks.join(QStringLiteral(", ")))
                 .arg(code.overallBit)
                 .arg(spokenBits(code.word, code.layout.wordBits()));
    const engine::HammingReading r = engine::ReadHamming(zahl, dataBits, true);
    parts << tr("Empfangen: %1").arg(spokenBits(r.received, r.layout.wordBits()));
    parts << verdictText(r);
    return parts.join(QStringLiteral(". "));
}

// Shows both directions and the step to the next number. For 6 the rows are 0110, shifted 0011 and
// Gray 0101; the next number, 7, has Gray 0100, so only bit 0 changes.
QString CodeTexts::writtenGray(std::int32_t zahl) {
    const engine::GrayCode to = engine::ToGray(zahl);
    // The way back starts from the Gray code just made, so its last row must show the first number
    // again.
    const engine::GrayBack back = engine::FromGray(to.gray);
    const engine::GrayStep step = engine::GrayNeighbour(zahl);
    // One width for all rows, taken from the larger of the two numbers: 15 alone fits into 4 bits,
    // but the next number, 16, needs 5 and so brings every row to 8.
    const int bits = significantBits(static_cast<std::uint32_t>(std::max(to.binary, step.next)));
    const auto row = [bits](std::int32_t v) {
        return grouped(static_cast<std::uint32_t>(v), bits);
    };
    // The labels padded to one width, so that the bits stand in columns.
    const QStringList labels{tr("binär"), tr("b >> 1"), tr("Gray (XOR)"), tr("Bit darüber")};
    // Measured at run time, because the translated labels have other lengths than the German ones.
    qsizetype width = 0;
    for (const QString &label : labels) {
        width = std::max(width, label.size());
    }
    const auto line = [&](const QString &label, std::int32_t v) {
        // A negative field width makes QString pad on the right, so the labels stay flush left.
        return QStringLiteral("  %1 %2").arg(label, static_cast<int>(-width)).arg(row(v));
    };
    QStringList lines;
    lines << tr("Binär → Gray: b XOR (b >> 1)");
    lines << line(labels[0], to.binary) << line(labels[1], to.shifted) << line(labels[2], to.gray);
    lines << tr("Gray → binär: laufendes XOR von links");
    // This shorter label is not among those measured; the columns hold as long as it is no longer
    // than the longest of them.
    lines << line(tr("Gray"), back.gray) << line(labels[3], back.above)
          << line(labels[0], back.binary);
    lines << tr("Nächste Zahl %1: Gray %2").arg(groupedDecimal(step.next), row(step.nextGray));
    lines << tr("  es ändert sich nur Bit %1").arg(step.changedBit);
    return lines.join(u'\n');
}

// Uses the same common width as writtenGray, so that the spoken numbers have equally many digits
// and can be compared place by place.
QString CodeTexts::spokenGray(std::int32_t zahl) {
    const engine::GrayCode to = engine::ToGray(zahl);
    const engine::GrayStep step = engine::GrayNeighbour(zahl);
    const int bits = significantBits(static_cast<std::uint32_t>(std::max(to.binary, step.next)));
    QStringList parts;
    parts << tr("binär %1, verschoben %2, Gray %3")
                 .arg(spokenBits(static_cast<std::uint32_t>(to.binary), bits),
                      spokenBits(static_cast<std::uint32_t>(to.shifted), bits),
                      spokenBits(static_cast<std::uint32_t>(to.gray), bits));
    parts << tr("zurück durch laufendes XOR: %1")
                 .arg(spokenBits(static_cast<std::uint32_t>(engine::FromGray(to.gray).binary),
                                 bits));
    parts << tr("zur nächsten Zahl %1 ändert sich nur Bit %2").arg(step.next).arg(step.changedBit);
    return parts.join(QStringLiteral(". "));
}

// Returns either the text to draw or the reason why there is none. The kind is tested first, so
// the test by category sees only real characters.
CodeTexts::Glyph CodeTexts::characterGlyph(std::int32_t zahl) {
    const engine::CodePoint c = engine::ReadCodePoint(zahl);
    if (c.kind != CodePointKind::Character) {
        return {QString(), notDrawn(c)};
    }
    const QString invisible = invisibleReason(c.value);
    if (!invisible.isEmpty()) {
        return {QString(), invisible};
    }
    const auto ucs4 = static_cast<char32_t>(c.value);
    // Built from the whole code point, so that one above FFFF becomes a surrogate pair in the
    // string.
    return {QString::fromUcs4(&ucs4, 1), QString()};
}

CodeTexts::Glyph CodeTexts::utf8Glyph(std::int32_t zahl) {
    const engine::Utf8Reading r = engine::ReadUtf8(zahl);
    // One invalid piece is enough to draw nothing, even where other pieces are good characters.
    if (!r.valid()) {
        return {QString(), tr("Kein gültiges UTF-8")};
    }
    QString text;
    for (std::size_t p = 0; p < r.count; ++p) {
        const Glyph one = characterGlyph(r.pieces[p].codePoint);
        // The first character that cannot be shown ends the loop, and its reason stands for the
        // whole text; characters already collected are dropped.
        if (one.text.isEmpty()) {
            return one;
        }
        text += one.text;
    }
    return {text, QString()};
}

// Lays the text out as it would be drawn, then looks at which fonts Qt really chose, since a
// character missing from the asked font may come from another. The result names those families and
// tells whether every character has a real glyph.
CodeTexts::GlyphCheck CodeTexts::checkGlyphs(const QString &text, const QFont &font) {
    GlyphCheck check;
    if (text.isEmpty()) {
        return check;
    }
    QTextLayout layout(text, font);
    // The glyph runs exist only after a line has been laid out between these two calls.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    check.drawable = true;
    // There is one run or more for each font used, so a text of mixed scripts can bring several.
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // A run that no font could take is drawn by Qt's box engine, which has no font file
        // (and no family): its glyphs are the boxes of missing characters.
        const QRawFont raw = run.rawFont();
        if (!raw.isValid() || raw.fontTable("cmap").isEmpty()) {
            check.drawable = false;
            // Skipped before the family is noted, so that the box engine does not appear among the
            // fonts.
            continue;
        }
        for (const quint32 index : run.glyphIndexes()) {
            // Glyph 0 is a font's box for a character it lacks.
            if (index == 0) {
                check.drawable = false;
            }
        }
        const QString family = raw.familyName();
        // Several runs may share a font; each family is listed once, in the order of its first
        // use.
        if (!check.families.contains(family)) {
            check.families << family;
        }
    }
    // Shaping may put a space glyph where a font lacks an ignorable character: each character
    // must be in one of the fonts that draw the text.
    for (const char32_t c : text.toUcs4()) {
        bool held = false;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            held = held || (raw.isValid() && raw.supportsCharacter(c));
        }
        check.drawable = check.drawable && held;
    }
    // Without a single real font the text does not count as drawable.
    check.drawable = check.drawable && !check.families.isEmpty();
    return check;
}
