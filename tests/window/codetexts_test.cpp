// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters and codes as worked methods: the number as a code point (its name and category
// from ICU, UTF-8 with marker and payload apart, UTF-16 by the surrogate method, UTF-32), the
// bits read as UTF-8, parity and Hamming, and the Gray code, written and spoken; and the
// character drawn large only where an installed font has its glyph.

#include "test_main.h"
#include "window/methods/codetexts.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window_fixture.h"

#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>

// Checks the texts that CodeTexts builds for a number and the way the window shows them. The text
// tests call the written and spoken functions directly and look for expected lines or fragments,
// so text beyond those may change without a failure. The glyph tests run through the real window:
// they switch a method on in a row, then read the view's label and note. Their outcome depends on
// the fonts installed on the machine, so they compare what is drawn with what the font files
// themselves report. Each window test opens the window first, sets the number, and closes the
// window at the end.
Q_DECLARE_METATYPE(WorkedMethod)

namespace {

// Whether any installed font has a glyph of its own for the character, read from each font
// file itself rather than through Qt's fallback.
bool someFontHas(char32_t c) {
    // Stops at the first family that has the glyph, while a character without one costs a look at
    // every installed family.
    for (const QString &family : QFontDatabase::families()) {
        // A request for a family can be answered with a substitute font, so the result has to be
        // checked before its glyphs count for this family.
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        // The name comparison drops substitutes: without it, a family that resolves to another
        // font would be credited with that font's glyphs. Families whose font reports a different
        // name are passed over.
        if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

// QObject has to stay the first base, because moc requires it when a class inherits from several.
// Qt Test runs each private slot as a test, once for each row of the slot that has the same name
// with _data at its end.
class CodeTextsTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // A code point of each kind: the lines a teacher checks by hand, in order.
    void writtenCharacter_data() {
        // Name and type of a column must match the QFETCH in the test slot, which looks the value
        // up by this name at run time.
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QStringList>("lines");
        // Seven bits fit into one byte with the marker 0, so the UTF-8 byte 41 equals the code
        // point. The list may leave out lines of the text, since the test asks for order and not
        // for adjacency.
        QTest::newRow("ASCII A") << 0x41
                                 << QStringList{"U+0041  LATIN CAPITAL LETTER A",
                                                "Kategorie: Großbuchstabe (Lu)",
                                                "  [0]1000001",
                                                "  = 41",
                                                "UTF-16: 0041 (unter 10000: der "
                                                "Codepunkt selbst)",
                                                "UTF-32: 00000041"};
        // The smallest multi-byte form: E4 is 11100100, padded to 11 bits and cut into 00011 and
        // 100100. With the markers 110 and 10 in front this gives 11000011 10100100, which is C3
        // A4.
        QTest::newRow("Latin-1 ä") << 0xE4
                                   << QStringList{"U+00E4  LATIN SMALL LETTER A WITH DIAERESIS",
                                                  "Kategorie: Kleinbuchstabe (Ll)",
                                                  "UTF-8, 2 Byte (11 Bit des Codepunkts):",
                                                  "  00011 100100",
                                                  "  [110]00011 [10]100100",
                                                  "  = C3 A4"};
        // Sixteen bits are cut from the right into groups of six, which leaves four for the lead
        // byte: 0010, 000010, 101100. UTF-16 and UTF-32 then hold the number unchanged, at four
        // and eight hex digits.
        QTest::newRow("euro") << 0x20AC
                              << QStringList{"U+20AC  EURO SIGN",
                                             "Kategorie: Währungssymbol (Sc)",
                                             "UTF-8, 3 Byte (16 Bit des Codepunkts):",
                                             "  0010 000010 101100",
                                             "  [1110]0010 [10]000010 [10]101100",
                                             "  = E2 82 AC",
                                             "UTF-16: 20AC (unter 10000: der Codepunkt selbst)",
                                             "UTF-32: 000020AC"};
        // A name that Unicode derives from the number instead of listing it. The bits 0100 111000
        // 101101 give E4 B8 AD.
        QTest::newRow("CJK") << 0x4E2D
                             << QStringList{"U+4E2D  CJK UNIFIED IDEOGRAPH-4E2D",
                                            "Kategorie: anderer Buchstabe (Lo)", "  = E4 B8 AD"};
        // Above FFFF: four bytes, and the surrogate pair step by step.
        QTest::newRow("emoji") << 0x1F600
                               << QStringList{"U+1F600  GRINNING FACE",
                                              "Kategorie: anderes Symbol (So)",
                                              "Ebene 1",
                                              "  [11110]000 [10]011111 [10]011000 [10]000000",
                                              "  = F0 9F 98 80",
                                              "UTF-16, Ersatzpaar:",
                                              "  1F600 − 10000 = 0F600",
                                              "  = 0000111101 1000000000 (oben, unten je 10 Bit)",
                                              "  D800 + 03D = D83D",
                                              "  DC00 + 200 = DE00",
                                              "  = D83D DE00",
                                              "UTF-32: 0001F600"};
        // The upper limit of every form. 10FFFF − 10000 = FFFFF fills both halves with 3FF, so the
        // pair is D800 + 3FF = DBFF and DC00 + 3FF = DFFF. The plane is 10 in hexadecimal, written
        // as 16.
        QTest::newRow("last code point")
            << 0x10FFFF
            << QStringList{"U+10FFFF  <noncharacter-10FFFF>", "Ebene 16", "  = F4 8F BF BF",
                           "  = DBFF DFFF"};
        // No character: named with the reason, no encoding.
        QTest::newRow("high surrogate")
            << 0xD800
            << QStringList{"U+D800  <lead surrogate-D800>", "Kategorie: Ersatzzeichen (Cs)",
                           "Kein Zeichen: hohes Ersatzzeichen (D800–DBFF),",
                           "  die erste Hälfte eines UTF-16-Paars",
                           "UTF-8, UTF-16 und UTF-32 schreiben es nicht."};
        // DFFF is the last surrogate and D800 in the row above the first, so the two rows fix both
        // outer ends of the range.
        QTest::newRow("low surrogate")
            << 0xDFFF
            << QStringList{"Kein Zeichen: tiefes Ersatzzeichen (DC00–DFFF),",
                           "  die zweite Hälfte eines UTF-16-Paars",
                           "UTF-8, UTF-16 und UTF-32 schreiben es nicht."};
        // Unlike a surrogate, a noncharacter can be encoded: FFFE is 1111 111111 111110 and
        // becomes EF BF BE. The text explains its status and still writes the bytes.
        QTest::newRow("noncharacter FFFE")
            << 0xFFFE
            << QStringList{"U+FFFE  <noncharacter-FFFE>",
                           "Nichtzeichen: FDD0–FDEF und die letzten zwei jeder Ebene",
                           "  (xxFFFE, xxFFFF) sind nie ein Zeichen, sie bleiben Programmen "
                           "vorbehalten",
                           "  = EF BF BE"};
        // The start of the block FDD0–FDEF, which the rule about the last two code points of a
        // plane does not cover.
        QTest::newRow("noncharacter FDD0") << 0xFDD0 << QStringList{"U+FDD0  <noncharacter-FDD0>"};
        // The first number past the limit. It gets no U+ notation, since that would present it as
        // a code point.
        QTest::newRow("above 10FFFF")
            << 0x110000
            << QStringList{"110000 (hexadezimal)", "Kein Codepunkt: über 10FFFF,",
                           "  dem höchsten Codepunkt"};
        // Zero still counts as a code point with one byte, 00, and must not come out as empty
        // text.
        QTest::newRow("control NUL")
            << 0
            << QStringList{"U+0000  <control-0000>", "Kategorie: Steuerzeichen (Cc)",
                           "Steuerzeichen NUL:", "  steuert ein Gerät, wird nicht gezeichnet",
                           "  = 00"};
        // DEL stands at 7F, apart from the controls below 20, so a check for small numbers alone
        // would miss it.
        QTest::newRow("control DEL")
            << 0x7F
            << QStringList{"Steuerzeichen DEL:", "  steuert ein Gerät, wird nicht gezeichnet"};
        // Controls from 80 on need two bytes in UTF-8: 85 is 00010 000101, hence C2 85.
        QTest::newRow("C1 control")
            << 0x85
            << QStringList{"Steuerzeichen NEL:", "  steuert ein Gerät, wird nicht gezeichnet",
                           "  = C2 85"};
    }
    void writtenCharacter() {
        QFETCH(int, zahl);
        QFETCH(QStringList, lines);
        // Splitting into lines makes each comparison cover a whole line, leading spaces included.
        // An expected "  = 41" therefore does not match a longer line that merely contains it.
        const QStringList written = CodeTexts::writtenCharacter(zahl).split(u'\n');
        qsizetype at = 0;
        for (const QString &line : lines) {
            // The search starts where the previous line was found, which enforces the order. A
            // line that exists only further up yields -1 and fails, and the message then shows the
            // whole text.
            at = written.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n---\n") + written.join(u'\n')));
        }
        // Where there is no character, no byte of any encoding is written.
        if (zahl > 0x10FFFF || (zahl >= 0xD800 && zahl <= 0xDFFF)) {
            // The colon matters: the explanation for surrogates mentions UTF-32 in a sentence,
            // while "UTF-32:" with a colon opens the line that gives an encoding.
            QVERIFY(!written.join(u'\n').contains(u"UTF-32:"));
        }
    }

    // Hex digits of the code point and its bytes are separated by spaces so that they are heard
    // one at a time: 20AC becomes 2 0 A C.
    void spokenCharacter_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("spoken");
        // Our word where we have one, the bytes in groups, each with its marker and payload.
        QTest::newRow("euro")
            << 0x20AC
            << QStringLiteral("U plus 2 0 A C: Eurozeichen. Kategorie Währungssymbol (Sc). "
                              "UTF-8, 3 Byte: E 2: Markierung 1 1 1 0, Nutzbits 0 0 1 0; 8 2: "
                              "Markierung 1 0, Nutzbits 0 0 0 0 1 0; A C: Markierung 1 0, "
                              "Nutzbits 1 0 1 1 0 0. UTF-16: 2 0 A C. UTF-32: 0 0 0 0 2 0 A C");
        QTest::newRow("comma, a word of ours") << 0x2C << QStringLiteral("U plus 0 0 2 C: Komma");
        // Here the Unicode name stands in, in contrast to the comma above, which has a German
        // word.
        QTest::newRow("letter by its Unicode name")
            << 0xE4 << QStringLiteral("U plus 0 0 E 4: LATIN SMALL LETTER A WITH DIAERESIS");
        // The halves 0 3 D and 2 0 0 are the upper and lower ten bits of 0F600. Added to D800 and
        // DC00 they give D83D and DE00, the same pair as in the written form.
        QTest::newRow("emoji with its pair")
            << 0x1F600
            << QStringLiteral("UTF-16, Ersatzpaar: minus 10000 gleich 0 F 6 0 0, oben 0 3 D plus "
                              "D800 gleich D 8 3 D, unten 2 0 0 plus DC00 gleich D E 0 0");
        QTest::newRow("surrogate")
            << 0xDC00
            << QStringLiteral("Kein Zeichen: tiefes Ersatzzeichen (DC00–DFFF), die zweite Hälfte "
                              "eines UTF-16-Paars. UTF-8, UTF-16 und UTF-32 schreiben es nicht");
        // The largest number of 24 bits, far above the limit, gets the same reason as 110000 does
        // in writing.
        QTest::newRow("above") << 0xFFFFFF
                               << QStringLiteral("Kein Codepunkt: über 10FFFF, dem höchsten "
                                                 "Codepunkt");
        QTest::newRow("control") << 0x0A << QStringLiteral("Steuerzeichen LF");
    }
    void spokenCharacter() {
        QFETCH(int, zahl);
        QFETCH(QString, spoken);
        // Only a fragment is required, so a row can pin down one part of a long sentence without
        // repeating the rest.
        const QString heard = CodeTexts::spokenCharacter(zahl);
        QVERIFY2(heard.contains(spoken), qPrintable(heard));
    }

    // The 24 bits as UTF-8: each piece its character or why it is none.
    void utf8Reading_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("euro")
            << 0xE282AC
            << QStringLiteral("Bytes: E2 82 AC\n  [1110]0010 [10]000010 [10]101100\n"
                              "  [ ] Markierung, dahinter die Nutzbits\n"
                              "E2 82 AC: U+20AC  EURO SIGN\nGültiges UTF-8")
            << QStringLiteral("Bytes: E 2, 8 2, A C. E 2, 8 2, A C: Eurozeichen. gültiges UTF-8");
        // Two bytes that form one character: 00011 from C3 and 100100 from A4 join to E4.
        QTest::newRow("two characters")
            << 0xC3A4 << QStringLiteral("C3 A4: U+00E4  LATIN SMALL LETTER A WITH DIAERESIS")
            << QStringLiteral("C 3, A 4: LATIN SMALL LETTER A WITH DIAERESIS");
        // 82 is 10000010, a continuation byte with no lead byte before it. Reading goes on after
        // it, so 41 is still recognised as A, but one bad piece makes the verdict for the whole
        // number negative.
        QTest::newRow("unexpected continuation")
            << 0x8241
            << QStringLiteral("82: ungültig,\n  unerwartetes Folgebyte: 10xxxxxx, wo ein Zeichen "
                              "beginnt\n41: U+0041  LATIN CAPITAL LETTER A\nKein gültiges UTF-8")
            << QStringLiteral("8 2: ungültig, unerwartetes Folgebyte");
        // E2 begins with 1110 and asks for two continuation bytes, but just one follows. Both
        // bytes are reported together as one incomplete piece.
        QTest::newRow("missing continuation")
            << 0xE282
            << QStringLiteral("E2 82: ungültig,\n  fehlendes Folgebyte: das Startbyte verlangt "
                              "mehr Bytes 10xxxxxx")
            << QStringLiteral("E 2, 8 2: ungültig, fehlendes Folgebyte");
        // The payload bits are all zero, a value that fits into one byte. UTF-8 permits only the
        // shortest form, so the three bytes are rejected although their markers are right.
        QTest::newRow("overlong") << 0xE08080
                                  << QStringLiteral("E0 80 80: ungültig,\n  überlange Form")
                                  << QStringLiteral("überlange Form");
        // The markers are correct here too: 1101 100000 000000 is D800. The value itself is what
        // rules the sequence out.
        QTest::newRow("surrogate")
            << 0xEDA080
            << QStringLiteral(
                   "ED A0 80: ungültig,\n  Ersatzzeichen (D800–DFFF): UTF-8 schreibt sie nie")
            << QStringLiteral("Ersatzzeichen");
        // FF is 11111111, a pattern that neither a lead byte nor a continuation byte has.
        QTest::newRow("invalid lead")
            << 0xFF << QStringLiteral("FF: ungültig,\n  ungültiges Startbyte")
            << QStringLiteral("ungültiges Startbyte");
    }
    void utf8Reading() {
        QFETCH(int, zahl);
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        // Written and spoken forms come from the same number but are checked apart, so they may
        // word a finding differently as long as both report it.
        const QString text = CodeTexts::writtenUtf8Reading(zahl);
        QVERIFY2(text.contains(written), qPrintable(text));
        const QString heard = CodeTexts::spokenUtf8Reading(zahl);
        QVERIFY2(heard.contains(spoken), qPrintable(heard));
    }

    // The parity bits of A (1000001), its Hamming code word, and received words with none, one
    // and two flipped bits.
    void parityAndHamming_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QStringList>("lines");
        // The data bits of A land on positions 3 and 11. P1 covers both and becomes 0, P8 covers
        // only 11 and becomes 1. Positions 3, 8 and 11 are then three ones, so the overall parity
        // at position 16 is 1. Bits 2, 7, 10 and 15 make 8484, or 33'924.
        QTest::newRow("A") << 0x41
                           << QStringList{"Parität der unteren 7 Bit: 100'0001 – Einsen: 2",
                                          "  gerade: 0 → 0100'0001   ungerade: 1 → 1100'0001",
                                          "  P1 deckt 1 3 5 7 9 11 13 15 – Einsen: 2 → 0",
                                          "  P8 deckt 8 9 10 11 12 13 14 15 – Einsen: 1 → 1",
                                          "  Gesamtparität: 1",
                                          "  Codewort: 1000'0100'1000'0100",
                                          "  als Zahl: 33'924"};
        // The code word itself comes back without an error.
        QTest::newRow("code word of A received")
            << 0x8484 << QStringList{"  Syndrom 0: kein Fehler"};
        // Position 5 (bit 4) flipped.
        QTest::newRow("one bit flipped")
            << (0x8484 ^ 0x10)
            << QStringList{"  Syndrom 5: Bit an Position 5 gekippt, berichtigt",
                           "  Berichtigt: 1000'0100'1000'0100, Daten 000'0100'0001"};
        // Bit 15 is position 16, which no check group covers: the syndrome stays 0 and only the
        // overall parity shows the error. The eleven data bits are unaffected.
        QTest::newRow("overall bit flipped")
            << (0x8484 ^ 0x8000)
            << QStringList{"  Syndrom 0, Gesamtparität falsch: das Paritätsbit (Position 16) "
                           "gekippt, berichtigt"};
        // Flipping bits 0 and 4 hits positions 1 and 5, and 1 XOR 5 gives syndrome 4, a position
        // that was not flipped. The overall parity still holds after two flips, which is how this
        // case is told apart from a single error.
        QTest::newRow("two bits flipped")
            << (0x8484 ^ 0x11)
            << QStringList{"  Gesamtparität stimmt",
                           "  Syndrom 4, Gesamtparität stimmt: zwei Bit gekippt, nicht "
                           "berichtigbar"};
    }
    void parityAndHamming() {
        QFETCH(int, zahl);
        QFETCH(QStringList, lines);
        const QStringList written = CodeTexts::writtenParityHamming(zahl).split(u'\n');
        qsizetype at = 0;
        for (const QString &line : lines) {
            at = written.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n---\n") + written.join(u'\n')));
        }
        // A correction offered here would alter a third bit. The search is case-sensitive, so the
        // word "berichtigbar" in the expected line does not trip it.
        if (zahl == (0x8484 ^ 0x11)) {
            QVERIFY(!written.join(u'\n').contains(u"Berichtigt"));
        }
    }

    void gray_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        // 1101 XOR 0110 = 1011. Back again, each binary bit is the Gray bit XOR the binary bit to
        // its left: 1, then 0 XOR 1 = 1, 1 XOR 1 = 0, 1 XOR 0 = 1. The codes 1011 and 1001 for 13
        // and 14 differ in bit 1 alone.
        QTest::newRow("13") << 13
                            << QStringLiteral("Binär → Gray: b XOR (b >> 1)\n"
                                              "  binär       1101\n"
                                              "  b >> 1      0110\n"
                                              "  Gray (XOR)  1011\n"
                                              "Gray → binär: laufendes XOR von links\n"
                                              "  Gray        1011\n"
                                              "  Bit darüber 0110\n"
                                              "  binär       1101\n"
                                              "Nächste Zahl 14: Gray 1001\n"
                                              "  es ändert sich nur Bit 1")
                            << QStringLiteral("binär 1 1 0 1, verschoben 0 1 1 0, Gray 1 0 1 1. "
                                              "zurück durch laufendes XOR: 1 1 0 1. zur nächsten "
                                              "Zahl 14 ändert sich nur Bit 1");
        // 15 → 16 carries into bit 4: the width grows with the next number.
        QTest::newRow("15") << 15 << QStringLiteral("Nächste Zahl 16: Gray 0001'1000")
                            << QStringLiteral("ändert sich nur Bit 4");
        // The numbers have 24 bits, so 0 follows FFFFFF. The Gray code of FFFFFF is 800000 and
        // that of 0 is 0, so the single-bit rule holds across the wrap, at bit 23.
        QTest::newRow("last number wraps") << 0xFFFFFF << QStringLiteral("Nächste Zahl 0: Gray")
                                           << QStringLiteral("ändert sich nur Bit 23");
    }
    void gray() {
        QFETCH(int, zahl);
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        const QString text = CodeTexts::writtenGray(zahl);
        QVERIFY2(text.contains(written), qPrintable(text));
        const QString heard = CodeTexts::spokenGray(zahl);
        QVERIFY2(heard.contains(spoken), qPrintable(heard));
    }

    // The methods stand in the row menus of the rows they apply to.
    void rowsTheyApplyTo() {
        // Takes the base as int so that the loop and the literals below need no cast at each call.
        const auto applies = [](WorkedMethod m, int base) {
            return WorkedMethodTexts::applies(m, static_cast<std::uint8_t>(base));
        };
        for (const int base : {2, 10, 16}) {
            QVERIFY(applies(WorkedMethod::Character, base));
        }
        QVERIFY(!applies(WorkedMethod::Character, 8));
        // Each method is tested on a row that has it and on one that lacks it, so a method offered
        // everywhere would fail as well.
        QVERIFY(applies(WorkedMethod::Utf8Reading, 16) && !applies(WorkedMethod::Utf8Reading, 10));
        QVERIFY(applies(WorkedMethod::ParityHamming, 2) &&
                !applies(WorkedMethod::ParityHamming, 16));
        QVERIFY(applies(WorkedMethod::Gray, 2) && !applies(WorkedMethod::Gray, 10));
        for (const WorkedMethod m : {WorkedMethod::Character, WorkedMethod::Utf8Reading,
                                     WorkedMethod::ParityHamming, WorkedMethod::Gray}) {
            // Applying to a row is not enough: a method must also be in the offered list.
            QVERIFY(offeredWorkedMethods().contains(m));
        }
    }

    // The character large beside the steps: drawn only where an installed font has its glyph,
    // never a box in its place; where none has it, the view says so; a control character, a
    // surrogate, a noncharacter and a number above 10FFFF are never drawn, with their reason.
    void glyphOnlyWhereAFontHasIt_data() {
        QTest::addColumn<int>("zahl");
        // True means the character may be drawn if a font allows it, not that it must appear.
        // False means it stays undrawn whatever fonts are installed.
        QTest::addColumn<bool>("character");
        QTest::newRow("A") << 0x41 << true;
        QTest::newRow("ä") << 0xE4 << true;
        QTest::newRow("euro") << 0x20AC << true;
        QTest::newRow("CJK") << 0x4E2D << true;
        QTest::newRow("emoji") << 0x1F600 << true;
        // A code point above FFFF that many systems have no font for. Either outcome passes,
        // provided the note matches it.
        QTest::newRow("ancient script") << 0x10900 << true;
        QTest::newRow("surrogate") << 0xD800 << false;
        QTest::newRow("noncharacter") << 0xFFFF << false;
        QTest::newRow("above") << 0x110000 << false;
        QTest::newRow("NUL") << 0 << false;
        QTest::newRow("BEL") << 7 << false;
        QTest::newRow("C1") << 0x9F << false;
        // Space is an assigned character, yet it has nothing visible to show, so it belongs with
        // the undrawn ones.
        QTest::newRow("space") << 0x20 << false;
        QTest::newRow("unassigned") << 0x378 << false;
    }
    void glyphOnlyWhereAFontHasIt() {
        QFETCH(int, zahl);
        QFETCH(bool, character);
        QVERIFY(openActiveWindow());
        window_->startWith(zahl, std::nullopt);
        window_->workedSteps()->toggleMethod(label("Hex"), WorkedMethod::Character);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        // The pointer is tested before its use, so a view that was not created fails here instead
        // of crashing the lines below.
        QVERIFY(view && view->isVisible());
        QLabel *glyph = view->glyph();
        QVERIFY(view->glyphNote()->isVisible());
        const QString note = view->glyphNote()->text();
        if (!character) {
            QVERIFY(!glyph->isVisible());
            QVERIFY(glyph->text().isEmpty());
            // The view must pass on the reason from CodeTexts word for word; the next check makes
            // sure that two empty strings cannot pass as equal.
            QCOMPARE(note, CodeTexts::characterGlyph(zahl).reason);
            QVERIFY(!note.isEmpty());
        } else if (glyph->isVisible()) {
            const auto c = static_cast<char32_t>(zahl);
            // fromUcs4 turns a code point above FFFF into its surrogate pair, so 1F600 compares
            // correctly with the label's UTF-16 text.
            QCOMPARE(glyph->text(), QString::fromUcs4(&c, 1));
            // An independent look into the font files, so that the view's own claim is not the
            // only evidence for the glyph.
            QVERIFY2(someFontHas(c), qPrintable(note));
            QVERIFY(note.startsWith(u"Schrift: "));
            // Each font named draws it from a glyph of its own.
            bool named = false;
            // The prefix "Schrift: " is nine characters long; what follows is a list of families
            // separated by a comma and a space. Changing the note's wording means changing this
            // offset too. One family with the glyph is enough for the check.
            for (const QString &family : note.mid(9).split(QStringLiteral(", "))) {
                named = named || QRawFont::fromFont(QFont(family)).supportsCharacter(c);
            }
            QVERIFY2(named, qPrintable(note));
            QVERIFY(!glyph->accessibleName().isEmpty());
        } else {
            QCOMPARE(note, QStringLiteral("Keine installierte Schrift hat dieses Zeichen: es "
                                          "wird nicht gezeichnet"));
        }
        // A character that no installed font has is never drawn.
        if (character && !someFontHas(static_cast<char32_t>(zahl))) {
            // Catches a label showing a replacement box, which would otherwise look like a drawn
            // character.
            QVERIFY(!glyph->isVisible());
        }
        // Another method shows no character.
        window_->workedSteps()->toggleMethod(label("Hex"), WorkedMethod::Division);
        // The view stays open for the other method, so label and note have to be hidden explicitly
        // and not just along with the view.
        QVERIFY(!view->glyph()->isVisible() && !view->glyphNote()->isVisible());
        closeWindow();
    }

    // Over the whole range of code points, a script at a time: the check never fails to answer
    // (a run that no font takes has no font to ask), and whatever it calls drawable is drawn by
    // fonts that have the glyph.
    void glyphCheckOverTheCodePoints() {
        const QFont font;
        // A step of 63 instead of 64 moves the sample back by one place in each block of 64: 20,
        // 5F, 9E, DD. The samples thus do not keep hitting the same offset, and the loop stays
        // short enough to ask for fonts each time.
        for (std::int32_t cp = 0x20; cp <= 0x10FFFF; cp += 0x3F) {
            const CodeTexts::Glyph glyph = CodeTexts::characterGlyph(cp);
            if (glyph.text.isEmpty()) {
                // Empty text is the sign that nothing is to be drawn, and it must come with a
                // reason. Surrogates and numbers without a character take this path and never
                // reach the font check.
                QVERIFY(!glyph.reason.isEmpty());
                continue;
            }
            const CodeTexts::GlyphCheck check = CodeTexts::checkGlyphs(glyph.text, font);
            // A negative answer is accepted as it is, since the installed fonts decide it. Only a
            // positive one has to be backed by a family that has the glyph.
            if (check.drawable) {
                bool named = false;
                for (const QString &family : check.families) {
                    named = named || QRawFont::fromFont(QFont(family))
                                         .supportsCharacter(static_cast<char32_t>(cp));
                }
                QVERIFY2(named, qPrintable(CodeTexts::codePointName(cp)));
            }
        }
    }

    // The character follows the slider: drawn, then no longer drawn with its reason.
    void glyphFollowsTheNumber() {
        QVERIFY(openActiveWindow());
        // The window starts with a character that is drawn, so the later changes are seen on a
        // view that is already open, without toggling the method again.
        window_->startWith(0x41, std::nullopt);
        window_->workedSteps()->toggleMethod(label("Dez"), WorkedMethod::Character);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view->glyph()->isVisible());
        QCOMPARE(view->glyph()->text(), QStringLiteral("A"));
        QCOMPARE(view->glyph()->accessibleName(), QStringLiteral("LATIN CAPITAL LETTER A"));
        // The slider's position is the number itself, so this moves straight to a surrogate.
        // Label, note and worked text must all change with it, or the view would mix two numbers.
        track()->setPosition(0xD800);
        QVERIFY(!view->glyph()->isVisible());
        QVERIFY(view->glyphNote()->text().startsWith(u"Kein Zeichen"));
        QVERIFY(view->text().startsWith(u"U+D800"));
        track()->setPosition(0x20AC);
        QCOMPARE(view->glyph()->text(), QStringLiteral("€"));
        // Screen readers get the German word used in the spoken text where there is one, and
        // otherwise the Unicode name, as with A above. The name must be renewed with every number.
        QCOMPARE(view->glyph()->accessibleName(), QStringLiteral("Eurozeichen"));
        closeWindow();
    }
};

VELMIRO_TEST_MAIN(CodeTextsTest)
#include "codetexts_test.moc"
