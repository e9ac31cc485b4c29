// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's words for what the engine reports as structure: why a typed or pasted text is no
// number, and the base row's caption. Byte for byte, as the user reads them.

#include "engine/parse_number.h"
#include "window/numberrows.h"
#include "window/practice/practicetexts.h"
#include "window/readnumber.h"

#include <QtTest>

#include <string_view>

using namespace std::string_view_literals;

namespace {

// The base column: read from the text, or given.
constexpr int Auto = -1;

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view view(const QByteArray &text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// Bytes outside printable ASCII as \xNN, so that every row has a name of its own.
QByteArray visible(const QByteArray &text) {
    QByteArray out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        out += b >= 0x20 && b < 0x7F ? QByteArray(1, c)
                                     : "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
    }
    return out;
}

} // namespace

class WordingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseReasons_data() {
        QTest::addColumn<QByteArray>("text"); // UTF-8, or bytes that are none
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("reason");

        const auto row = [](std::string_view text, int base, const char *reason) {
            const QByteArray utf8 = bytes(text);
            QTest::addRow("\"%s\" base %d", visible(utf8).constData(), base)
                << utf8 << base << QString::fromUtf8(reason);
        };
        const char *notUtf8 = "Ein ungültiges Zeichen ist hier nicht erlaubt.";
        row("213", Auto, "");
        row("", Auto, "Bitte eine Zahl eingeben.");
        row("-5", Auto, "Ohne Vorzeichen: nur Zahlen von 0 bis 16'777'215.");
        row("0x", Auto, "Nach „0x“ fehlen die Ziffern.");
        row(" 0X ", 16, "Nach „0X“ fehlen die Ziffern.");
        row("0b", Auto, "Nach „0b“ fehlen die Ziffern.");
        row("#", Auto, "Nach „#“ fehlen die Ziffern.");
        row("H", Auto, "Vor „H“ fehlen die Ziffern.");
        row("9", 8, "„9“ ist keine Ziffer zur Basis 8.");
        row("0x1G", Auto, "„G“ ist keine Ziffer zur Basis 16.");
        row("12%", Auto, "„%“ ist hier nicht erlaubt.");
        // Signs as text processors and East Asian fonts write them.
        row("\xE2\x80\x93"
            "5",
            Auto, "Ohne Vorzeichen: nur Zahlen von 0 bis 16'777'215.");
        row("\xEF\xBC\x8D"
            "5",
            Auto, "Ohne Vorzeichen: nur Zahlen von 0 bis 16'777'215.");
        // A hexadecimal number without its mark is shown with it.
        row("FFFFFF", Auto, "„F“ ist keine Ziffer zur Basis 10 – als Hexadezimalzahl: #FFFFFF");
        row("c0ffee", 8, "„c“ ist keine Ziffer zur Basis 8 – als Hexadezimalzahl: #C0FFEE");
        row("00'00'D5", 2, "„D“ ist keine Ziffer zur Basis 2 – als Hexadezimalzahl: #D5");
        row("FFG", Auto, "„F“ ist keine Ziffer zur Basis 10.");
        // Marked texts in a row of another base are read by their marks.
        row("0b1101", 16, "");
        row("0xD5", 10, "");
        row("#D5", 2, "");
        // Group marks that make no groups; fractions.
        row("12 34", Auto, "Das sieht nach mehreren Zahlen aus: bitte nur eine.");
        row("1 2 3 4", Auto, "Das sieht nach mehreren Zahlen aus: bitte nur eine.");
        row("1\xC2\xA0"
            "0",
            Auto, "Das sieht nach mehreren Zahlen aus: bitte nur eine.");
        row("1,5", Auto, "Nur ganze Zahlen: Kommastellen werden nicht gelesen.");
        row("3.14", Auto, "Nur ganze Zahlen: Kommastellen werden nicht gelesen.");
        row("1.000.000", Auto, "");
        row("1\xC2\xA0"
            "000\xE2\x80\xAF"
            "000",
            Auto, "");
        row("16\xE2\x80\x89"
            "777\xE2\x80\x89"
            "215",
            Auto, "");
        row("16777216", Auto, "Zu groß: höchstens 16'777'215 (#FFFFFF).");
        row("0x1000000", 16, "Zu groß: höchstens 16'777'215 (#FFFFFF).");
        // Separators out of place.
        row("1''000", Auto, "Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen.");
        row("1  000", Auto, "Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen.");
        row("0x_FF", Auto, "Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen.");
        // A character of several bytes is quoted whole.
        row("5\xE2\x82\xAC", Auto, "„€“ ist hier nicht erlaubt.");
        row("\xEF\xBC\x91", Auto, "„１“ ist hier nicht erlaubt.");
        row("\xD9\xA1", Auto, "„١“ ist hier nicht erlaubt.");
        row("7\xF0\x9F\x98\x80", Auto, "„😀“ ist hier nicht erlaubt.");
        row("\xC3\xA4", 16, "„ä“ ist hier nicht erlaubt.");
        // Characters that cannot be shown between quotes are named.
        row("1\t2", Auto, "Ein Steuerzeichen (U+0009) ist hier nicht erlaubt.");
        row("1\0002"sv, Auto, "Ein Steuerzeichen (U+0000) ist hier nicht erlaubt.");
        row("\x1B[0m", Auto, "Ein Steuerzeichen (U+001B) ist hier nicht erlaubt.");
        row("1\x7F", Auto, "Ein Steuerzeichen (U+007F) ist hier nicht erlaubt.");
        row("1\xC2\x85", Auto, "Ein Steuerzeichen (U+0085) ist hier nicht erlaubt.");
        row("1\xC2\xA0\xC2\xA0"
            "000",
            Auto, "Trennzeichen dürfen nur einzeln zwischen zwei Ziffern stehen.");
        row("1\xE2\x80\x8A"
            "000",
            Auto, "Ein unsichtbares Zeichen (U+200A) ist hier nicht erlaubt.");
        row("5\xCC\x81", Auto, "Ein Akzent oder Zusatzzeichen (U+0301) ist hier nicht erlaubt.");
        row("\xEF\xBB\xBF"
            "12",
            Auto, "Ein unsichtbares Zeichen (U+FEFF) ist hier nicht erlaubt.");
        row("1\xE2\x80\x8B", Auto, "Ein unsichtbares Zeichen (U+200B) ist hier nicht erlaubt.");
        row("1\xF3\xA0\x80\x81", Auto,
            "Ein unsichtbares Zeichen (U+E0001) ist hier nicht erlaubt.");
        // Bytes that are no UTF-8 character are never copied into the message.
        row("\x80", Auto, notUtf8);
        row("1\xBF", Auto, notUtf8);
        row("1\xE2\x82", Auto, notUtf8); // cut short
        row("1\xE2\x82"
            "5",
            Auto, notUtf8);                         // cut short, a digit follows
        row("\xC0\xB1", Auto, notUtf8);             // overlong '1'
        row("\xE0\x80\xB1", Auto, notUtf8);         // overlong '1'
        row("\xED\xA0\x80", Auto, notUtf8);         // a surrogate
        row("\xF4\x90\x80\x80", Auto, notUtf8);     // above U+10FFFF
        row("\xF8\x88\x80\x80\x80", Auto, notUtf8); // five bytes
        row("\xFE\xFF", Auto, notUtf8);
    }

    // The reason for the bytes as the parser read them; and, where they are UTF-8, the same
    // reason from readNumber, which pasting, the entry box and the command line call.
    void parseReasons() {
        QFETCH(QByteArray, text);
        QFETCH(int, base);
        QFETCH(QString, reason);
        const engine::ParseResult result =
            base == Auto ? engine::ParseNumber(view(text))
                         : engine::ParseNumber(view(text), static_cast<std::uint8_t>(base));
        QCOMPARE(parseReason(result, view(text)), reason);

        const QString typed = QString::fromUtf8(text);
        if (typed.toUtf8() == text) {
            const ReadNumber read = base == Auto
                                        ? readNumber(typed)
                                        : readNumber(typed, static_cast<std::uint8_t>(base));
            QCOMPARE(read.reason, reason);
            QCOMPARE(read.value.has_value(), reason.isEmpty());
        }
    }

    // An entry: a sign that is no minus is named, also where it looks like one; a negative
    // number says what it became and the number the rows show.
    void entryWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zahl"); // -1: refused
        QTest::addColumn<QString>("says");
        const QString only =
            QStringLiteral("Als Vorzeichen gilt nur ein Minus vor der Zahl, nicht ");
        QTest::newRow("plus") << QStringLiteral("+5") << -1 << only + QStringLiteral("ein Plus.");
        QTest::newRow("full-width plus") << QStringLiteral("\uFF0B5") << -1
                                         << only + QStringLiteral("ein breites Plus (U+FF0B).");
        QTest::newRow("full-width minus") << QStringLiteral("\uFF0D5") << -1
                                          << only + QStringLiteral("ein breites Minus (U+FF0D).");
        QTest::newRow("small minus") << QStringLiteral("\uFE635") << -1
                                     << only + QStringLiteral("ein kleines Minus (U+FE63).");
        QTest::newRow("figure dash") << QStringLiteral(" \u20125") << -1
                                     << only + QStringLiteral("ein Ziffernstrich (U+2012).");
        QTest::newRow("two minus")
            << QStringLiteral("--5") << -1 << only + QStringLiteral("ein zweites Minus.");
        QTest::newRow("minus, then minus sign")
            << QStringLiteral("- \u22125") << -1 << only + QStringLiteral("ein zweites Minus.");
        QTest::newRow("minus, then plus")
            << QStringLiteral("-+5") << -1 << only + QStringLiteral("ein Plus.");
        QTest::newRow("-5") << QStringLiteral("-5") << 251
                            << QStringLiteral("−5 im Zweierkomplement mit 8 Bit: 251");
        QTest::newRow("-200") << QStringLiteral("\u2212200") << 65336
                              << QStringLiteral("−200 im Zweierkomplement mit 16 Bit: 65'336");
        QTest::newRow("5") << QStringLiteral("5") << 5 << QString();
    }
    void entryWords() {
        QFETCH(QString, typed);
        QFETCH(int, zahl);
        QFETCH(QString, says);
        const ReadNumber read = readEntry(typed);
        QCOMPARE(read.value.value_or(-1), zahl);
        QCOMPARE(zahl < 0 ? read.reason : read.note, says);
    }

    void reasonForAResultThatDoesNotFitTheText_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");

        const auto row = [](const char *name, engine::ParseError error, int base, int position,
                            std::string_view text, const char *reason) {
            QTest::newRow(name) << int(error) << base << position << bytes(text)
                                << QString::fromUtf8(reason);
        };
        using engine::ParseError;
        row("inside a character", ParseError::BadDigit, 8, 2, "1\xE2\x82\xAC",
            "Ein ungültiges Zeichen ist hier nicht erlaubt.");
        row("a control character", ParseError::BadDigit, 8, 1, "1\x01",
            "Ein Steuerzeichen (U+0001) ist hier nicht erlaubt.");
        row("past the end", ParseError::BadDigit, 8, 99, "1",
            "Ein ungültiges Zeichen ist hier nicht erlaubt.");
        row("base 0", ParseError::BadDigit, 0, 0, "9", "„9“ ist keine Ziffer zur Basis 2.");
        row("no prefix", ParseError::NoDigits, 0, 0, "0\xC3\xA4", "Nach „0“ fehlen die Ziffern.");
        row("no error known", ParseError(200), 0, 0, "9", "");
    }

    // The window keeps its texts and results apart; a result that does not belong to the text
    // still gives a well-formed reason and never reads past the text.
    void reasonForAResultThatDoesNotFitTheText() {
        QFETCH(int, error);
        QFETCH(int, base);
        QFETCH(int, position);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        engine::ParseResult result;
        result.error = static_cast<engine::ParseError>(error);
        result.base = static_cast<std::uint8_t>(base);
        result.position = static_cast<std::size_t>(position);
        QCOMPARE(parseReason(result, view(text)), reason);
    }

    // The blanks before the numeral leave room for the base selector's arrows.
    void basisCaptions_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("caption");
        QTest::newRow("3") << 3 << QStringLiteral("Basis (3..9):      3");
        QTest::newRow("7") << 7 << QStringLiteral("Basis (3..9):      7");
        QTest::newRow("9") << 9 << QStringLiteral("Basis (3..9):      9");
        QTest::newRow("255") << 255 << QStringLiteral("Basis (3..9):      255");
    }

    void basisCaptions() {
        QFETCH(int, base);
        QFETCH(QString, caption);
        QCOMPARE(basisCaption(base), caption);
    }

    // A level's highest number is written as the decimal row writes it, with its group marks.
    void levelReached_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("said");
        QTest::newRow("2") << 2 << QStringLiteral("Stufe 2 erreicht: Zahlen bis 255.");
        QTest::newRow("3") << 3 << QStringLiteral("Stufe 3 erreicht: Zahlen bis 4'095.");
        QTest::newRow("5") << 5 << QStringLiteral("Stufe 5 erreicht: Zahlen bis 16'777'215.");
        QTest::newRow("7") << 7
                           << QStringLiteral("Stufe 7 erreicht: Zahlen mit Vorzeichen in 16 Bit.");
    }

    void levelReached() {
        QFETCH(int, level);
        QFETCH(QString, said);
        QCOMPARE(PracticeTexts::levelReached(level), said);
    }
};

QTEST_GUILESS_MAIN(WordingTest)
#include "wording_test.moc"
