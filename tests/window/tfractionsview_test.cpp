// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The fractions view: what its input line accepts and refuses and why, the multiplication
// method with its period overlined and in words, the cut with its exact error, the way back as
// a sum of powers; opened by its key and by a row's menu, typed into by keyboard, closed by
// Escape and its key, the window's number untouched. A decimal to its nearest fixed-point
// pattern and float, with the steps and the exact rounding error, refused outside the range;
// the formats shared with the worked methods, the pattern adopted as the window's number by
// its key.

#include "test_main.h"
#include "window/fractions/fractiontexts.h"
#include "window/fractions/tfractions.h"
#include "window/fractions/tfractionsview.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/tpractice.h"
#include "window/readnumber.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

// After Qt's headers, which moc reads first for the standard library's macros.
#include "engine/fixed_point.h"
#include "engine/float_formats.h"

namespace {

// The characters drawn with an overline in a text edit's document.
QString overlinedOf(const QTextEdit *edit) {
    // A fragment is a run of text with one character format, so each stretch of overline arrives
    // whole. The bar put after it keeps neighbouring stretches apart: for 1/3 the result is
    // "01|3|" and not "013".
    QString marked;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontOverline()) {
                marked += it.fragment().text() + u'|';
            }
        }
    }
    return marked;
}

using engine::FloatFormatId;
// Q4.4 in 8 bits without a sign: the pattern is k and its value k/16, so it reaches from 0 to
// 255/16 = 15,9375 in steps of 0,0625.
constexpr engine::FixedFormat Q44{engine::SignedWidth::Bits8, 4, false};
// The same 8 bits read as two's complement: k runs from -128 to 127, the value from -8 to 7,9375.
constexpr engine::FixedFormat Q44Signed{engine::SignedWidth::Bits8, 4, true};
// 16 bits with 8 after the point, so k counts 256ths. A third lands between 85 and 86 there.
constexpr engine::FixedFormat Q88Signed{engine::SignedWidth::Bits16, 8, true};

// Each of `lines` is a line of `written`.
bool hasLines(const FractionShown &shown, const QStringList &lines) {
    // Split into whole lines, so that an expected line must match one completely, with its leading
    // spaces. A mere piece of a longer line does not count.
    const QStringList have = shown.written.split(u'\n');
    for (const QString &line : lines) {
        // The search stops at the first line that is absent and prints it with the whole text,
        // since the caller's QVERIFY would report no more than a false.
        if (!have.contains(line)) {
            qWarning().noquote() << "missing:" << line << "\n---\n" << shown.written;
            return false;
        }
    }
    return true;
}

} // namespace

// The tables below keep these two engine types in their cells, which Qt Test stores and fetches by
// meta type. The declarations stand outside the unnamed namespace and ahead of the first column
// that uses them.
Q_DECLARE_METATYPE(engine::FixedFormat)
Q_DECLARE_METATYPE(engine::FloatFormatId)

class FractionsViewTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and again for every row of a table, so no test
    // sees the state left by another. If the window does not open, the function or row is not run.
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // Every form a learner types, into a base, with the lines a teacher looks for.
    void acceptedIntoABase_data() {
        // The columns feed two kinds of check: "lines" must be found as complete lines of the
        // written text, "spoken" as a part of the spoken one.
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("places");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("spoken");
        // The remainders of 1/10 doubled go 2, 4, 8, 6 and back to 2. The digits after the first 0
        // therefore repeat as 0011. Cut after 8 places, 0,00011001 is 16/256 + 8/256 + 1/256 =
        // 25/256, and 1/10 - 25/256 = 3/1280 is the error, exact value minus cut.
        const QStringList tenth{"Als Bruch: 1/10",
                                "  1/10 · 2 = 0 + 2/10",
                                "  8/10 · 2 = 1 + 6/10",
                                "  6/10 · 2 = 1 + 2/10",
                                "  2/10 kam schon vor: ab da wiederholen sich die Ziffern.",
                                "Ergebnis: 0,00011",
                                "Periode 0011, Länge 4",
                                "Vor der Periode: 1 Stelle",
                                "Abgeschnitten nach 8 Stellen: 0,00011001 = 25/256 = 0,09765625",
                                "Fehler: 3/1'280 = 0,00234375"};
        // The spoken result names its digits singly and says the period in words, because the
        // overline cannot be heard.
        const QString tenthSaid = QStringLiteral(
            "Ergebnis null Komma null null null eins eins, Periode null null eins eins, Länge 4");
        // Comma and point share one expectation, so both separators must give the same text to the
        // letter.
        QTest::newRow("comma") << "0,1" << 2 << 8 << tenth << tenthSaid;
        QTest::newRow("point") << "0.1" << 2 << 8 << tenth << tenthSaid;
        // The whole part is divided and its remainders read upwards, the part after the comma is
        // multiplied. Remainder 0 ends it after 2 digits, fewer than the 4 places asked for, so
        // nothing is cut off and the error is 0. The fractions keep the denominator 4: 2/4 is not
        // shortened to 1/2.
        QTest::newRow("ends") << "3,75" << 2 << 4
                              << QStringList{"  3 : 2 = 1  Rest 1",
                                             "  1 : 2 = 0  Rest 1",
                                             "  Die Reste von unten nach oben: 11",
                                             "  2/4 · 2 = 1 + 0/4",
                                             "  Rest 0: die Darstellung endet.",
                                             "Ergebnis: 11,11",
                                             "Keine Periode: endet nach 2 Stellen",
                                             "Fehler: 0"}
                              << QString("Ergebnis eins eins Komma eins eins");
        // Eight places of 0,01010101 are 85/256, and 1/3 - 85/256 = 1/768. The decimal of that
        // error has a period itself, of which the plain text shows a single 3.
        QTest::newRow("quotient") << "1/3" << 2 << 8
                                  << QStringList{"Ergebnis: 0,01", "Periode 01, Länge 2",
                                                 "Fehler: 1/768 = 0,001302083"}
                                  << QString("Ergebnis null Komma null eins, Periode null eins, "
                                             "Länge 2");
        // The input has the hyphen of the keyboard, the output the true minus sign, so the two
        // characters must not be exchanged in the expected lines.
        QTest::newRow("negative") << "-2,5" << 2 << 8
                                  << QStringList{"Als Bruch: −5/2", "Ergebnis: −10,1"}
                                  << QString("Ergebnis minus eins null Komma eins");
        // The blanks around the input are part of the case: they must not lead to a refusal. One
        // step already returns the remainder 1/3, hence a period of length 1.
        QTest::newRow("hexadecimal") << " 1/3 " << 16 << 4
                                     << QStringList{"  1/3 · 16 = 5 + 1/3", "Ergebnis: 0,5",
                                                    "Abgeschnitten nach 4 Stellen: 0,5555 = "
                                                    "21'845/65'536 = 0,3333282470703125"}
                                     << QString("Ergebnis null Komma fünf, Periode fünf, Länge 1");
        // 0,6875 is 11/16, and times 16 gives the digit 11. The step shows it as a number with its
        // letter beside it, the result shows the letter alone.
        QTest::newRow("digit above 9")
            << "0,6875" << 16 << 2 << QStringList{"  11/16 · 16 = 11 (B) + 0/16", "Ergebnis: 0,B"}
            << QString("Ergebnis null Komma B");
    }
    void acceptedIntoABase() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(int, places);
        QFETCH(QStringList, lines);
        QFETCH(QString, spoken);
        // The texts are worked out by static calls with plain arguments, without the view. These
        // tables therefore test the arithmetic and the wording apart from the widgets.
        const FractionShown shown = FractionTexts::toBase(input, base, places);
        // Checked first, because a refused input has no written text, and every line would then be
        // reported missing instead of the reason.
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        const QStringList have = shown.written.split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(have.contains(line),
                     qPrintable(line + QStringLiteral("\n---\n") + shown.written));
        }
        QVERIFY2(shown.spoken.contains(spoken), qPrintable(shown.spoken));
    }

    // A base-B fraction back to its value, exactly.
    void fromABase_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<QStringList>("lines");
        // The powers are summed as fractions: 1/2 + 0 + 1/8 = 5/8. A digit 0 keeps its place in
        // the sum as a plain 0.
        QTest::newRow("binary") << "0,101" << 2
                                << QStringList{"Nach dem Komma: 1·2⁻¹ + 0·2⁻² + 1·2⁻³",
                                               "  = 1/2 + 0 + 1/8", "  = 5/8", "Wert: 5/8 = 0,625"};
        QTest::newRow("hexadecimal")
            << "0,4" << 16 << QStringList{"Nach dem Komma: 4·16⁻¹", "Wert: 1/4 = 0,25"};
        // Base 3 gives a value whose decimal does not end. The text has one 3 for it, as the
        // period is marked by position and not by a character in the string.
        QTest::newRow("periodic decimal") << "0.1" << 3 << QStringList{"Wert: 1/3 = 0,3"};
        // The sign is set aside while the parts are worked out: the whole part of -10,1 is given
        // as 2, and the minus comes back with the value -5/2.
        QTest::newRow("with a whole part")
            << "-10,1" << 2 << QStringList{"Ganzer Teil: 2", "Wert: −5/2 = −2,5"};
    }
    void fromABase() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(QStringList, lines);
        // No number of places is passed in this direction: the digits typed are finite, so there
        // is nothing to cut.
        const FractionShown shown = FractionTexts::fromBase(input, base);
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        const QStringList have = shown.written.split(u'\n');
        for (const QString &line : lines) {
            QVERIFY2(have.contains(line),
                     qPrintable(line + QStringLiteral("\n---\n") + shown.written));
        }
    }

    // What is refused, and that the reason names the fault; nothing is worked out then.
    void refused_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("fromBase");
        QTest::addColumn<QString>("reason");
        // Two blanks count as no input at all, and the reason gives examples instead of naming a
        // character.
        QTest::newRow("empty") << "  " << 2 << false
                               << "Bitte einen Bruch eingeben, etwa 0,1, 3,75, 1/3 oder -2,5.";
        // A character that belongs to no fraction gets another reason than a letter, which could
        // be a digit in some base and is refused for the base being read.
        QTest::newRow("sign") << "0,1#" << 2 << false
                              << "„#“ ist keine Ziffer, kein Komma oder Punkt und kein "
                                 "Bruchstrich.";
        QTest::newRow("letter in base 10")
            << "0,1x" << 2 << false << "„x“ ist keine Ziffer zur Basis 10.";
        // Here the typed digits belong to base 2. In the row before, the 2 is the base to convert
        // into while the digits are read in base 10, so "base" has two meanings depending on
        // "fromBase".
        QTest::newRow("digit of another base")
            << "0,12" << 2 << true << "„2“ ist keine Ziffer zur Basis 2.";
        QTest::newRow("two commas") << "1,2,3" << 10 << false
                                    << "„,“ ist einmal zu viel: ein Komma oder ein Bruchstrich, "
                                       "nicht beides und nicht zweimal.";
        QTest::newRow("division by zero")
            << "1/0" << 2 << false << "Durch 0 kann man nicht teilen.";
        // The limit 16'777'215 is 2^24 - 1, and this whole part is the first one beyond it.
        QTest::newRow("too large")
            << "16777216,5" << 2 << false << "Zu groß: der ganze Teil höchstens 16'777'215.";
        // Ten decimal places make the denominator 10^10, and this fraction cannot be shortened.
        // The reason speaks of places, as that is what was typed.
        QTest::newRow("too many places")
            << "0,1234567891" << 2 << false << "Zu viele Stellen nach dem Komma für die Basis 10.";
        // One more than 2^32, the greatest denominator named in the reason, so the row stands
        // right at the edge.
        QTest::newRow("large denominator")
            << "1/4294967297" << 2 << false << "Der Nenner ist zu groß: höchstens 4'294'967'296.";
    }
    void refused() {
        QFETCH(QString, input);
        QFETCH(int, base);
        QFETCH(bool, fromBase);
        QFETCH(QString, reason);
        const FractionShown shown =
            fromBase ? FractionTexts::fromBase(input, base) : FractionTexts::toBase(input, base, 8);
        // The whole sentence is compared, so a change of wording in the refusals has to be made
        // here as well.
        QCOMPARE(shown.refusal, reason);
        QVERIFY(shown.written.isEmpty());
    }

    // A decimal to its nearest Qm.n pattern: x · 2^n, the integer between, the pattern, the
    // value and the error exactly; halfway to the even k, two's complement below 0.
    void toFixedPoint_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<engine::FixedFormat>("format");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("spoken");
        // 0,1 · 16 = 1,6 lies nearer to 2, and 2/16 = 0,125. The error is value minus x, 1/8 -
        // 1/10 = 1/40, positive when rounded up. That is the opposite sense to the cut in the
        // conversion to a base.
        QTest::newRow("a tenth") << "0,1" << Q44 << 0x02
                                 << QStringList{"0,1 als Festkomma Q4.4 ohne Vorzeichen, 8 Bit",
                                                "x = 1/10 = 0,1",
                                                "x · 2⁴ = 8/5 = 1,6",
                                                "Zwischen 1 und 2, näher an 2: k = 2",
                                                "Muster: 0000,0010 (hex 02)",
                                                "Wert: k / 2⁴ = 1/8 = 0,125",
                                                "Rundungsfehler: Wert − x = 1/40 = 0,025",
                                                "Bereich: 0 … 15,9375, Schritt 0,0625"}
                                 << "Muster null null null null Komma null null eins null. Wert 0 "
                                    "Komma eins zwei fünf. Rundungsfehler 0 Komma null zwei fünf";
        // -2,375 · 16 = -38 is whole, so nothing is rounded. The pattern is 256 - 38 = 218 = DA in
        // hex, and the comma stands before the last 4 bits.
        QTest::newRow("negative, exact")
            << "-2,375" << Q44Signed << 0xDA
            << QStringList{"x · 2⁴ = −38",
                           "Ganz: k = −38",
                           "Im Zweierkomplement mit 8 Bit: 2⁸ − 38 = 218",
                           "Muster: 1101,1010 (hex DA)",
                           "Wert: k / 2⁴ = −19/8 = −2,375",
                           "Kein Rundungsfehler: der Wert ist genau x"}
            << "kein Rundungsfehler";
        // 256/3 is rounded down to 85, which leaves 85/256 - 1/3 = -1/768. The spoken error has to
        // say its period, since the digits alone would claim an exact decimal.
        QTest::newRow("a third, its error with a period")
            << "1/3" << Q88Signed << 0x0055
            << QStringList{"x = 1/3 = 0,3", "x · 2⁸ = 256/3 = 85,3",
                           "Zwischen 85 und 86, näher an 85: k = 85",
                           "Muster: 00000000,01010101 (hex 0055)",
                           "Rundungsfehler: Wert − x = −1/768 = −0,001302083"}
            << "Rundungsfehler minus 0 Komma null null eins drei null zwei null acht drei, "
               "Periode drei";
        // 0,15625 · 16 = 2,5 is as far from 2 as from 3. The even one is taken, so k is 2 and the
        // error is 0,125 - 0,15625 = -0,03125.
        QTest::newRow("halfway, the even k")
            << "0.15625" << Q44 << 0x02
            << QStringList{"Genau in der Mitte zwischen 2 und 3: zur geraden Zahl, k = 2",
                           "Rundungsfehler: Wert − x = −1/32 = −0,03125"}
            << "genau in der Mitte, zur geraden Zahl gerundet";
        // With no fraction bits the value is k itself: the pattern has no comma, the division by a
        // power of 2 is left out and the step is 1.
        QTest::newRow("no places after the point")
            << "7" << engine::FixedFormat{engine::SignedWidth::Bits8, 0, false} << 0x07
            << QStringList{"Muster: 00000111 (hex 07)", "Wert: k = 7",
                           "Bereich: 0 … 255, Schritt 1"}
            << "Wert 7";
    }
    void toFixedPoint() {
        QFETCH(QString, input);
        QFETCH(engine::FixedFormat, format);
        QFETCH(int, pattern);
        QFETCH(QStringList, lines);
        QFETCH(QString, spoken);
        const FractionShown shown = FractionTexts::toFixed(input, format);
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        // The pattern is compared as the unsigned content of the bits. For -2,375 it is 218 and
        // not -38.
        QCOMPARE(shown.pattern, pattern);
        QVERIFY(hasLines(shown, lines));
        QVERIFY2(shown.spoken.contains(spoken), qPrintable(shown.spoken));
        // The sentence for adopting comes with the result and is there before anybody adopts. The
        // view shows and says it later.
        QVERIFY(shown.adopted.startsWith(QStringLiteral("Übernommen: das Muster ")));
    }

    // A decimal to its nearest float, step by step: to binary with the period (overlined),
    // normalised, rounded, packed; ∞ beyond the largest, subnormal numbers and zero below.
    void toFloatingPoint_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<engine::FloatFormatId>("format");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("overlined");
        // The leading 1 is not stored: 0 | 01011 | 1001100110 gives 2E66. The bar in step 3 parts
        // the 10 places kept from the rest, whose first bit 0 means rounding down, so the error is
        // negative.
        QTest::newRow("a tenth in half")
            << "0,1" << FloatFormatId::Half << 0x2E66
            << QStringList{"1. Ins Binäre: 0,00011₂",
                           "   Periode 0011, Länge 4",
                           "2. Normalisieren: 1,100110011001… · 2⁻⁴",
                           "3. Runden nach 10 Stellen: 1,1001100110|011… · 2⁻⁴",
                           "   Erstes weggelassenes Bit 0: abgerundet",
                           "4. Packen:",
                           "   Vorzeichen 0",
                           "   Exponent −4 + Bias 15 = 11 = 01011₂",
                           "   Mantisse ohne die führende 1: 1001100110",
                           "  V | Exponent | Mantisse",
                           "  0 | 01011    | 1001100110",
                           "Muster: 0010 1110 0110 0110 (hex 2E66)",
                           "Wert: 0,0999755859375 (normale Zahl)",
                           "Rundungsfehler: Wert − x = −1/40'960 = −0,0000244140625"}
            << "0011|";
        // The exponent cannot go below -2, so 0,1 is written as 0,4 · 2^-2 and the leading 1 moves
        // behind the comma. Four places of 0,4 are 0110, which is 6/16, and 6/16 · 1/4 = 0,09375.
        QTest::newRow("a tenth in 1-3-4: subnormal")
            << "0,1" << FloatFormatId::Model134 << 0x06
            << QStringList{"   2⁻⁴ liegt unter dem kleinsten Exponenten −2: subnormal",
                           "3. Runden nach 4 Stellen: 0,0110|011… · 2⁻²",
                           "   Exponentfeld 0: subnormal",
                           "   Mantisse ohne verborgenes Bit: 0110",
                           "Wert: 0,09375 (subnormale Zahl)",
                           "Unterlauf in die subnormalen Zahlen: weniger gültige Stellen"}
            << "0011|";
        // 65520 is midway between 65504, the largest half, and 65536. The mantissa of all ones is
        // odd, so it is rounded up. The carry makes 2^16, and the overflow shows after the
        // rounding, not before.
        QTest::newRow("halfway to the even mantissa, carried into infinity")
            << "65520" << FloatFormatId::Half << 0x7C00
            << QStringList{"   Genau in der Mitte: zur geraden Mantisse aufgerundet",
                           "   Übertrag in die nächste Zweierpotenz: 2¹⁶",
                           "   2¹⁶ liegt über dem größten Exponenten 15: Überlauf",
                           "   Exponent alle Einsen, Mantisse 0: +∞",
                           "Wert: +∞",
                           "Überlauf: jenseits des größten Werts 65'504, also +∞"}
            << "";
        // 1/33554432 is 2^-25, half of the least subnormal 2^-24. The choice is between the
        // mantissas 0 and 1, and 0 is the even one.
        QTest::newRow("halfway to the least subnormal: zero")
            << "1/33554432" << FloatFormatId::Half << 0x0000
            << QStringList{"   Genau in der Mitte: zur geraden Mantisse abgerundet",
                           "Unterlauf: x wird 0 (die kleinste positive Zahl ist 2⁻²⁴)"}
            << "";
        // Zero has no leading 1 to normalise, yet its sign must survive: the pattern is the sign
        // bit alone.
        QTest::newRow("minus zero") << "-0" << FloatFormatId::BFloat16 << 0x8000
                                    << QStringList{"Vorzeichen 1", "Exponent und Mantisse 0: −0",
                                                   "Muster: 1000 0000 0000 0000 (hex 8000)"}
                                    << "";
        // This format puts the mantissa first and both parts in two's complement. 0,8 · 128 =
        // 102,4 becomes 102, then 256 - 102 = 154 = 9A in hex. The exponent -3 is 1101 = D,
        // together 9AD.
        QTest::newRow("exam format, negative")
            << "-0,1" << FloatFormatId::Exam8x4 << 0x9AD
            << QStringList{"2. Normalisieren: −0,110011001… · 2⁻³",
                           "   Der Betrag der Mantisse liegt zwischen 1/2 und 1",
                           "   Mantisse −102/2⁷ im Zweierkomplement: 1,0011010",
                           "   Exponent −3 im Zweierkomplement: 1101",
                           "  Mantisse  | Exponent",
                           "  1,0011010 | 1101",
                           "Muster: 1001 1010 1101 (hex 9AD)"}
            << "0011|";
        // 129 = 64,5/128 · 2^8 is rounded to the even 64, giving -1/2 · 2^8. That is written as -1
        // · 2^7, so the result -128 is still inside the range although the input was not. The
        // error is -128 + 129 = 1.
        QTest::newRow("exam format, just beyond its least value")
            << "-129" << FloatFormatId::Exam8x4 << 0x807
            << QStringList{"   Genau in der Mitte: zur geraden Mantisse abgerundet",
                           "   = −1 · 2⁷, im Zweierkomplement normalisiert: 1,0000000",
                           "Wert: −128 (normale Zahl)", "Rundungsfehler: Wert − x = 1"}
            << "";
    }
    void toFloatingPoint() {
        QFETCH(QString, input);
        QFETCH(engine::FloatFormatId, format);
        QFETCH(int, pattern);
        QFETCH(QStringList, lines);
        QFETCH(QString, overlined);
        const FractionShown shown = FractionTexts::toFloat(input, format);
        QVERIFY2(!shown.refused(), qPrintable(shown.refusal));
        QCOMPARE(shown.pattern, pattern);
        QVERIFY(hasLines(shown, lines));
        QString marked;
        // The ranges are positions in the written text, so cutting them out shows that they cover
        // just the period. An empty expectation demands that nothing is overlined.
        for (const FractionShown::Range &range : shown.overlined) {
            marked += shown.written.mid(range.start, range.length) + u'|';
        }
        QCOMPARE(marked, overlined);
    }

    // Outside the range of fixed point, and beyond an exam format, which has no ∞: refused with
    // the range, nothing to adopt; a text that is no fraction, with the reader's reason.
    void pointRefused() {
        // 16 · 16 = 256 is one more than the greatest 8-bit pattern. Fixed point has no infinity
        // to take it up.
        QCOMPARE(FractionTexts::toFixed(QStringLiteral("16"), Q44).refusal,
                 QStringLiteral("16 liegt außerhalb von Q4.4 ohne Vorzeichen mit 8 Bit: der "
                                "Bereich ist 0 … 15,9375."));
        // -8,05 · 16 = -128,8 would round to -129, one below the least k. The reason repeats the
        // input as typed, with its hyphen.
        QCOMPARE(FractionTexts::toFixed(QStringLiteral("-8,05"), Q44Signed).refusal,
                 QStringLiteral("-8,05 liegt außerhalb von Q4.4 im Zweierkomplement mit 8 Bit: "
                                "der Bereich ist −8 … 7,9375."));
        // 127,5 is midway between 127 and 128 and would go to the even 128, which the format
        // lacks. At the lower end -129 is accepted, because its rounding ends on -128.
        QCOMPARE(FractionTexts::toFloat(QStringLiteral("127,5"), FloatFormatId::Exam8x4).refusal,
                 QStringLiteral("127,5 liegt außerhalb von Prüfungsformat 8 + 4, das kein ∞ hat: "
                                "der Bereich ist −128 … 127."));
        QCOMPARE(FractionTexts::toFloat(QStringLiteral("0,1#"), FloatFormatId::Half).refusal,
                 QStringLiteral("„#“ ist keine Ziffer, kein Komma oder Punkt und kein "
                                "Bruchstrich."));
        // A refusal carries the pattern -1. It cannot be 0, which is a real pattern, as the row
        // for the least subnormal shows.
        for (const FractionShown &shown :
             {FractionTexts::toFixed(QStringLiteral("16"), Q44),
              FractionTexts::toFloat(QStringLiteral("200"), FloatFormatId::Exam8x4)}) {
            QVERIFY(shown.written.isEmpty());
            QCOMPARE(shown.pattern, -1);
        }
    }

    // By keyboard: the way chosen, a decimal typed, Strg+Return makes the pattern the window's
    // number and says so; a refused one, or a way without a pattern, leaves the number. The
    // formats are the worked methods': L, I and K set them for the view, its fields set them
    // for Festkomma, which then reads the adopted pattern back.
    void adoptedAsTheNumber() {
        // A number that none of the patterns below produces, so that any change by the view would
        // be noticed.
        window_->startWith(1000, std::nullopt);
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        TFractionsView *view = window_->fractions()->view();
        QVERIFY(view);
        // The focus moves through the event loop and may come later than the key, so the check
        // waits for it. The keys that follow are sent to the field itself.
        QTRY_COMPARE(QApplication::focusWidget(), view->input());
        // Set up after the view has opened, so that what is heard from here on comes from the
        // steps of this test.
        QSignalSpy heard(window_->fractions(), &TFractions::announced);
        // A way without a pattern adopts nothing.
        QTest::keyClick(view->input(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window_->state().Zahl, 1000);
        QVERIFY(heard.last().at(0).toString().startsWith(QStringLiteral("Nicht übernommen")));

        // isVisibleTo asks whether the field would show along with the view, so it tells a field
        // hidden for this way from one whose parents are not shown.
        QVERIFY(!view->widthBox()->isVisibleTo(view));
        QTest::keyClick(view->input(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), view->way());
        // Down on the closed list moves the choice by one each time: two presses reach index 2,
        // the way to fixed point.
        QTest::keyClick(view->way(), Qt::Key_Down);
        QTest::keyClick(view->way(), Qt::Key_Down);
        QCOMPARE(view->way()->currentIndex(), int(TFractionsView::Way::ToFixed));
        // Heard, as a closed list's choice is not by itself.
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Weg: Dezimalbruch als Festkomma-Muster"));
        // The fields follow the way: width and the button to adopt appear, the base goes, since a
        // fixed-point format has none.
        QVERIFY(view->widthBox()->isVisibleTo(view));
        QVERIFY(!view->base()->isVisibleTo(view));
        QVERIFY(view->adoptButton()->isVisibleTo(view));
        view->input()->setFocus();
        view->input()->setText(QStringLiteral("0,1"));
        QTest::keyClick(view->input(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window_->state().Zahl, 2); // 0000,0010 in Q4.4
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Übernommen: das Muster null null null null Komma null null eins "
                                "null ist die Zahl des Fensters, als Q 4 Punkt 4 ohne Vorzeichen 0 "
                                "Komma eins zwei fünf"));
        QVERIFY(view->message()->isVisibleTo(view));
        // What is shown must be the sentence made with the result, so the eye and the screen
        // reader get notice of the same adoption.
        QCOMPARE(view->message()->text(), view->shown().adopted);
        // Return alone says the result and adopts nothing.
        view->input()->setText(QStringLiteral("0,5"));
        // New input takes the old message away. It speaks of 0,1 and would be read as the outcome
        // for 0,5.
        QVERIFY(!view->message()->isVisibleTo(view));
        QTest::keyClick(view->input(), Qt::Key_Return);
        QCOMPARE(heard.last().at(0).toString(), view->shown().spoken);
        // 0,5 would be the pattern 8 in Q4.4, so a 2 here proves that Return without Strg leaves
        // the number alone.
        QCOMPARE(window_->state().Zahl, 2);

        // The window's keys set the format the view takes: L moves the point, K widens.
        TWorkedSteps *steps = window_->workedSteps();
        QTest::keyClick(window_->windowHandle(), Qt::Key_L);
        QTest::keyClick(window_->windowHandle(), Qt::Key_K);
        // L has moved the point from 4 to 5 places and K has widened 8 to 16 bits, which leaves 11
        // before the point: Q11.5. The text is worked out anew without any typing.
        QCOMPARE(view->pointPlaces()->value(), 5);
        QCOMPARE(view->widthBox()->currentText(), QStringLiteral("16 Bit"));
        QVERIFY(view->text().startsWith(QStringLiteral("0,5 als Festkomma Q11.5 ohne Vorzeichen")));
        // And the view's fields set it for the worked methods: two's complement, 8 bits.
        view->fixedSign()->click();
        view->widthBox()->setCurrentIndex(0);
        // Setting the index from code does not send activated, the signal of a user's choice, so
        // the test sends it to stand for one.
        emit view->widthBox()->activated(0);
        // From here on the format is Q3.5 in two's complement, with the 5 places kept from the key
        // L. The values below depend on it.
        QCOMPARE(steps->signedWidth(), 8);
        QCOMPARE(steps->pointReading().twosComplement, true);
        QCOMPARE(int(steps->pointReading().fractionBits), 5);
        view->input()->setText(QStringLiteral("-2,375"));
        // -2,375 · 32 = -76, and 256 - 76 = 180 = B4 in hex. The comma now stands before the last
        // 5 bits.
        QVERIFY(view->text().contains(QStringLiteral("Muster: 101,10100 (hex B4)")));
        view->adoptButton()->click();
        QCOMPARE(window_->state().Zahl, 0xB4);
        // The worked method starts from the window's number, 180. It comes back to -2,375 just
        // when it reads the bits with the same sign, width and point as the view did.
        steps->toggleMethod(label(QStringLiteral("Bin")), WorkedMethod::FixedPoint);
        QVERIFY(steps->view()->text().contains(QStringLiteral("Muster: 101,10100")));
        QVERIFY(steps->view()->text().contains(QStringLiteral("= −2,375")));

        // Out of range: refused, said why, the number stays.
        view->input()->setText(QStringLiteral("4"));
        // 4 · 32 = 128 is one above the greatest k of 127, so 4 is the first whole number beyond
        // 3,96875.
        QVERIFY(view->refusal()->isVisibleTo(view));
        QVERIFY(!view->adoptButton()->isEnabled());
        view->input()->setFocus();
        QTest::keyClick(view->input(), Qt::Key_Return, Qt::ControlModifier);
        // The key is tried as well as the button, because a disabled button does not stop a key
        // pressed in the input line.
        QCOMPARE(window_->state().Zahl, 0xB4);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Nicht übernommen: 4 liegt außerhalb von Q3.5 im Zweierkomplement "
                                "mit 8 Bit: der Bereich ist −4 … 3,96875."));

        // A float in the format of O.
        view->way()->setCurrentIndex(int(TFractionsView::Way::ToFloat));
        // Changing the way exchanges the fields of the fixed-point format for the list of floats.
        // The two groups are not offered together.
        QVERIFY(view->formatBox()->isVisibleTo(view));
        QVERIFY(!view->widthBox()->isVisibleTo(view));
        QCOMPARE(view->formatBox()->currentText(), QStringLiteral("Modellformat 1-3-4"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_O, Qt::ShiftModifier); // to bfloat16
        QCOMPARE(view->formatBox()->currentText(), QStringLiteral("bfloat16 (1-8-7)"));
        view->input()->setText(QStringLiteral("1/3"));
        QTest::keyClick(view->input(), Qt::Key_Return, Qt::ControlModifier);
        // 1/3 is 1,0101010|1010… · 2^-2. The first bit left out is 1 with more behind it, so the
        // mantissa becomes 0101011. With the exponent field 125 the bits are 0 01111101 0101011,
        // 3EAB in hex.
        QCOMPARE(window_->state().Zahl, 0x3EAB);
        QVERIFY(heard.last().at(0).toString().startsWith(
            QStringLiteral("Übernommen: das Muster hex drei E A B ist die Zahl des Fensters")));
        // The view's list sets the format for Gleitkomma.
        view->formatBox()->setCurrentIndex(int(FloatFormatId::Exam8x4));
        // Sent by hand for the same reason as with the width. The list's index is taken as the
        // format's own number, so the order of the entries must follow the enumeration.
        emit view->formatBox()->activated(int(FloatFormatId::Exam8x4));
        QCOMPARE(steps->pointReading().format, FloatFormatId::Exam8x4);
        view->input()->setText(QStringLiteral("200"));
        view->adoptButton()->click(); // disabled: nothing
        // 200 is beyond 127, the greatest value of this format. A click on a disabled button has
        // no effect, and the number is still the one from 1/3.
        QCOMPARE(window_->state().Zahl, 0x3EAB);
        QTest::keyClick(view->input(), Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        // Closed, Strg+Return reaches no view.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window_->state().Zahl, 0x3EAB);
    }

    // F9 opens the view with the focus in its input line; typing works it out at once, the
    // period overlined; a refusal shows and clears; Enter says the result; Escape closes and
    // hands the focus back; the window's number stays.
    void byKeyboard() {
        window_->startWith(213, std::nullopt);
        // A known field of the window gets the focus before the view opens. Without it there would
        // be nothing definite to compare with when Escape hands the focus back.
        QWidget *focused = find("CheckHex");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        TFractionsView *view = window_->fractions()->view();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), view->input());
        // Typed character by character, so the view passes through 1 and 1/ before the fraction is
        // complete.
        QTest::keyClicks(view->input(), QStringLiteral("1/3"));
        QCOMPARE(view->input()->text(), QStringLiteral("1/3"));
        QVERIFY(view->text().contains(QStringLiteral("Periode 01, Länge 2")));
        // Two stretches are marked: 01 in the result and the last 3 of the error 0,001302083. This
        // looks at the drawn document, where the table tests look at the ranges.
        QCOMPARE(overlinedOf(view->steps()), QStringLiteral("01|3|"));
        QCOMPARE(view->steps()->accessibleDescription(), view->shown().spoken);

        QTest::keyClick(view->input(), Qt::Key_X);
        QVERIFY(view->refusal()->isVisible());
        // The steps for 1/3 must go when an x makes the input unreadable, or they would stand
        // beside a refusal that does not belong to them.
        QVERIFY(view->text().isEmpty());
        // The reason is put on the input line, which has the focus, so that a screen reader finds
        // it where the user is typing.
        QCOMPARE(view->input()->accessibleDescription(), view->refusal()->text());
        QTest::keyClick(view->input(), Qt::Key_Backspace);
        QVERIFY(!view->refusal()->isVisible());

        QSignalSpy heard(window_->fractions(), &TFractions::announced);
        QTest::keyClick(view->input(), Qt::Key_Return);
        // The spy starts after the typing, so one press of Return must give exactly one
        // announcement, not one for the result and another for the key.
        QCOMPARE(heard.count(), 1);
        QVERIFY(heard.last().at(0).toString().startsWith(QStringLiteral("1/3 zur Basis 2. ")));

        // The way back, the base and the places by Tab and the arrows.
        view->way()->setCurrentIndex(1);
        // The base is still 2 at this moment, and 4 is no digit of it. The next line makes the
        // same text valid, so the view must read the input again when the base changes.
        view->input()->setText(QStringLiteral("0,4"));
        view->base()->setValue(16);
        QVERIFY(view->text().contains(QStringLiteral("Wert: 1/4 = 0,25")));
        // The places say where to cut an expansion. The way back has none, so the field is
        // disabled.
        QVERIFY(!view->places()->isEnabled());

        QTest::keyClick(view->input(), Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        // 213 from the start: typing, changing the way and closing have not touched it, as nothing
        // was adopted.
        QCOMPARE(window_->state().Zahl, 213);
        // Opened again it keeps what was typed.
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->input()->text(), QStringLiteral("0,4"));
        QTRY_COMPARE(QApplication::focusWidget(), view->input());
        // The same key closes the view, and here it is pressed in the input line, which must let
        // it through instead of keeping it.
        QTest::keyClick(view->input(), Qt::Key_F9);
        QTRY_VERIFY(!view->isVisible());
    }

    // The window's own entry keeps its number whole and says where fractions are read.
    void entryPointsToTheView() {
        // Both separators are tried, so that neither slips through the window's own reader as a
        // whole number.
        for (const char *text : {"3,14", "0.5"}) {
            const ReadNumber read = readEntry(QString::fromUtf8(text));
            // No value is given back, not even the 3 of 3,14. A number cut short would look like a
            // correct entry.
            QVERIFY(!read.value);
            QCOMPARE(read.reason,
                     QStringLiteral("Nur ganze Zahlen: Kommastellen werden nicht gelesen. Brüche "
                                    "liest die Ansicht Brüche (F9). Dort wird ein Dezimalbruch "
                                    "auch zum Muster in Festkomma oder Gleitkomma, das "
                                    "Strg+Return als Zahl übernimmt."));
        }
    }

    // Every row's menu has the entry, with its key; it opens the view.
    void fromTheRowMenu() {
        QMenu *menu = openRowMenu(QStringLiteral("Hex"));
        QVERIFY(menu);
        QAction *entry = nullptr;
        // The entry is found by the start of its text, so its place in the menu does not matter.
        // If it is absent the pointer stays null and the check after the loop fails.
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("Brüche in jeder Basis"))) {
                entry = action;
            }
        }
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F9));
        // The menu is closed first and the action triggered directly, which tests what the entry
        // does without depending on mouse positions.
        menu->close();
        entry->trigger();
        QTRY_VERIFY(window_->fractions()->isOpen());
    }

    // It would convert a task's number: a practice task closes it, and neither the key nor a
    // row menu offers it until practice ends.
    void notDuringATask() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(window_->fractions()->isOpen());
        // The view is left open on purpose: starting practice has to close it, and blocking later
        // openings would not be enough.
        QTest::keyClick(window_->windowHandle(), Qt::Key_U);
        TPractice *practice = window_->practice();
        QVERIFY(practice->active());
        QTRY_VERIFY(!window_->fractions()->isOpen());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QVERIFY(!window_->fractions()->isOpen());
        // Called directly as well, past the key, so the refusal has to lie in opening itself and
        // holds for whatever else calls it.
        window_->fractions()->open();
        QVERIFY(!window_->fractions()->isOpen());
        // The key goes to the answer field this time. It must end practice there and not be taken
        // as an answer.
        QTest::keyClick(practice->answer(), Qt::Key_U);
        QVERIFY(!practice->active());
        // The block ends with practice: the same key that did nothing above opens the view again.
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(window_->fractions()->isOpen());
    }
};

// Expands to the main function, which sets the application up before it builds the test object.
// The moc file follows because the class with Q_OBJECT is defined in this source file, and its
// generated code needs the full definition above it.
VELMIRO_TEST_MAIN(FractionsViewTest)
#include "tfractionsview_test.moc"
