// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The bits read with a point as the worked methods write and speak them, through the methods'
// table: Qm.n unsigned and in two's complement at each width, and patterns of every floating
// point format with its derivation, special values, normal form and neighbours.

#include "window/methods/methodtexts.h"
#include "window/methods/pointtexts.h"

#include <QTest>
#include <QTranslator>

using engine::FloatFormatId;
using Width = engine::SignedWidth;

// Registers the enum with Qt's meta-type system, so that addColumn and QFETCH can carry it through
// the data tables as its own type. The macro has to stand outside any namespace and ahead of the
// first use as a column.
Q_DECLARE_METATYPE(FloatFormatId)
Q_DECLARE_METATYPE(engine::SignedWidth)

namespace {

// The braces fill the reading in order: first the places after the point, then the sign. The cast
// is needed because an int variable does not narrow to a byte inside braces. The 2 is the base of
// the row the way is written for.
QString fixedWritten(int zahl, Width width, int n, bool twos) {
    return WorkedMethodTexts::written(WorkedMethod::FixedPoint, zahl, 2, width,
                                      {static_cast<std::uint8_t>(n), twos});
}

// Starts from a default reading and changes the format alone. The width passed stays at 8 bits
// even for the 16- and 24-bit formats: the expected first lines, such as "die unteren 16 Bit" for
// Half, show that the format and not this argument decides how many bits are read.
QString floatWritten(int zahl, FloatFormatId format) {
    PointReading point;
    point.format = format;
    return WorkedMethodTexts::written(WorkedMethod::FloatingPoint, zahl, 2, Width::Bits8, point);
}

// Takes the same arguments as floatWritten, so that a pattern can be tested in both forms under
// equal conditions.
QString spokenFloat(int zahl, FloatFormatId format) {
    PointReading point;
    point.format = format;
    return WorkedMethodTexts::spoken(WorkedMethod::FloatingPoint, zahl, 2, Width::Bits8, point);
}

// The lines of `text` that are missing from it, to show what differs.
QStringList missing(const QString &text, const QStringList &lines) {
    // Splitting first makes the comparison one of whole lines: "Auflösung: 1" is not found in
    // "Auflösung: 1/16". An expected line must therefore be complete, with any leading spaces.
    // Neither the order of the lines nor extra lines in the text matter.
    const QStringList have = text.split(u'\n');
    QStringList absent;
    for (const QString &line : lines) {
        if (!have.contains(line)) {
            absent << line;
        }
    }
    return absent;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without the ending. The two must keep the same column names and types,
// since QFETCH looks a column up by its name.
class PointTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The whole way for one pattern, as a teacher checks it on the board.
    void fixedPointAsOnTheBoard() {
        // 0xB6 is 1011 0110, thus 182 unsigned; 182/16 shortens to 91/8 = 11,375. The range ends
        // at 255/16 = 15,9375. The text is compared as a whole, so an added, missing or reordered
        // line fails here, which the tables below would let pass.
        QCOMPARE(fixedWritten(0xB6, Width::Bits8, 4, false),
                 QStringLiteral("Q4.4 ohne Vorzeichen, die unteren 8 Bit\n"
                                "4 Stellen vor dem Komma, 4 danach\n"
                                "Muster: 1011,0110\n"
                                "Ganze Zahl k: 182\n"
                                "Wert: k / 2⁴ = 182/2⁴ = 91/8 = 11,375\n"
                                "Auflösung: 2⁻⁴ = 1/16 = 0,0625\n"
                                "Bereich: 0 … 15,9375"));
        // The same bits with the sign: 182 − 256 = −74, and −74/16 = −4,625. The range runs from
        // −128/16 = −8 to 127/16 = 7,9375. Speech leaves out the shortened fraction −37/8 and says
        // minus and powers in words.
        QCOMPARE(
            WorkedMethodTexts::spoken(WorkedMethod::FixedPoint, 0xB6, 2, Width::Bits8, {4, true}),
            QStringLiteral("Q 4 Punkt 4 im Zweierkomplement, 8 Bit. "
                           "Muster 1 0 1 1 Komma 0 1 1 0. ganze Zahl minus 74. "
                           "Wert minus 74 durch 2 hoch 4 gleich minus 4,625. "
                           "Auflösung 2 hoch minus 4 gleich 0,0625. "
                           "Bereich minus 8 bis 7,9375"));
    }

    // English writes a decimal point and says "point"; German a comma.
    void decimalMarkOfTheLanguage() {
        // The translator must outlive its installation, so it is a local object that lasts until
        // the test returns. A failed load ends the test before anything is installed.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/velmiro_en.qm")));
        QCoreApplication::installTranslator(&english);
        // All three texts are made while English is installed. They are finished strings, so they
        // can be checked after the translator has gone.
        const QString written = fixedWritten(0xB6, Width::Bits8, 4, true);
        const QString spoken =
            WorkedMethodTexts::spoken(WorkedMethod::FixedPoint, 0xB6, 2, Width::Bits8, {4, true});
        // 0x3C01 is one step above 1 in Half: 1 + 1/1024 = 1.0009765625, long enough to show the
        // decimal mark in a float's value too.
        const QString half = floatWritten(0x3C01, FloatFormatId::Half);
        // Removed before the checks, because the last of them needs German again: it writes the
        // same pattern anew and expects the comma back, which fails if a text or mark from the
        // English run is kept.
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(written.contains(QStringLiteral("Pattern: 1011.0110")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("= −37/8 = −4.625")), qPrintable(written));
        QVERIFY2(spoken.contains(QStringLiteral("pattern 1 0 1 1 point 0 1 1 0")),
                 qPrintable(spoken));
        QVERIFY2(half.contains(QStringLiteral("= 1.0009765625")), qPrintable(half));
        QVERIFY(fixedWritten(0xB6, Width::Bits8, 4, true).contains(QStringLiteral("−4,625")));
    }

    // Qm.n at every width, unsigned and signed, the point at either end and past the width
    // (brought to the width, as the engine does); the bits above the width are not read.
    void fixedPointCases_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<Width>("width");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("twos");
        // Only the lines a row is about are listed; the rest of the text is not compared in that
        // row.
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Q4.4 signed")
            << 0xB6 << Width::Bits8 << 4 << true
            << QStringList{"Q4.4 im Zweierkomplement, die unteren 8 Bit",
                           "Ganze Zahl k im Zweierkomplement: −74",
                           "Wert: k / 2⁴ = −74/2⁴ = −37/8 = −4,625", "Bereich: −8 … 7,9375"};
        // The FF above bit 15 must drop out. What stays is 0x8000, the least 16-bit number:
        // −32'768/256 = −128, which is also the lower end of the range.
        QTest::newRow("Q8.8 least")
            << 0xFF'8000 << Width::Bits16 << 8 << true
            << QStringList{"Muster: 10000000,00000000", "Ganze Zahl k im Zweierkomplement: −32'768",
                           "Wert: k / 2⁸ = −32'768/2⁸ = −128",
                           "Auflösung: 2⁻⁸ = 1/256 = 0,00390625", "Bereich: −128 … 127,99609375"};
        // With all 8 bits after the point nothing stands before the comma, not even a 0. 255/256
        // cannot be shortened, so no middle fraction is written between the division and the
        // decimal.
        QTest::newRow("Q0.8 all ones")
            << 0xFF << Width::Bits8 << 8 << false
            << QStringList{"Muster: ,11111111", "Wert: k / 2⁸ = 255/2⁸ = 0,99609375",
                           "Bereich: 0 … 0,99609375"};
        QTest::newRow("point past the width") << 0xFF << Width::Bits8 << 12 << false
                                              << QStringList{"Q0.8 ohne Vorzeichen, die unteren "
                                                             "8 Bit"};
        // With no places after the point the comma goes, and the value is k itself, without a
        // division by 2⁰.
        QTest::newRow("Q8.0 whole")
            << 0xFF << Width::Bits8 << 0 << false
            << QStringList{"Muster: 11111111", "Wert: k = 255", "Auflösung: 1", "Bereich: 0 … 255"};
        // 0x80'0001 is 8'388'609, less 2²⁴ gives −8'388'607. Divided by 4'096 that is one step of
        // 1/4'096 above the least value −2'048, so the row shows that the last place is not
        // rounded away.
        QTest::newRow("Q12.12 signed") << 0x80'0001 << Width::Bits24 << 12 << true
                                       << QStringList{"Muster: 100000000000,000000000001",
                                                      "Ganze Zahl k im Zweierkomplement: "
                                                      "−8'388'607",
                                                      "Wert: k / 2¹² = −8'388'607/2¹² = "
                                                      "−2'047,999755859375",
                                                      "Bereich: −2'048 … 2'047,999755859375"};
    }
    void fixedPointCases() {
        QFETCH(int, zahl);
        QFETCH(Width, width);
        QFETCH(int, n);
        QFETCH(bool, twos);
        QFETCH(QStringList, lines);
        const QString text = fixedWritten(zahl, width, n, twos);
        // Prints the whole text on failure, since a wrong digit in one line is easiest to find
        // beside the others.
        QVERIFY2(missing(text, lines).isEmpty(), qPrintable(text));
    }

    // A few patterns of every format: normal, subnormal, the special values, the largest, the
    // exam formats normalised and not (positive and negative), the bits above the format
    // ignored.
    void floatCases_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<FloatFormatId>("format");
        QTest::addColumn<QStringList>("lines");
        // The 12 above bit 15 is ignored. 1 is a power of two, so its neighbours are unequally
        // far: below it the exponent is one less and the step is 2⁻¹¹, above it the step is 2⁻¹⁰.
        // A single distance for both sides would fail here.
        QTest::newRow("half 1") << 0x12'3C00 << FloatFormatId::Half
                                << QStringList{"Half (IEEE 754, 1-5-10), die unteren 16 Bit",
                                               "  V | Exponent | Mantisse",
                                               "  0 | 01111    | 0000000000",
                                               "Exponent 01111₂ = 15, minus Bias 15: e = 0",
                                               "Mantisse mit verborgenem Bit 1: 1,0000000000₂ "
                                               "= 1'024/2¹⁰",
                                               "Wert: 1'024/2¹⁰ · 2⁰ = 1",
                                               "normale Zahl",
                                               "Nächstkleinerer Wert: 0,99951171875 (Muster "
                                               "3BFF hex), Abstand 0,00048828125",
                                               "Nächstgrößerer Wert: 1,0009765625 (Muster 3C01 "
                                               "hex), Abstand 0,0009765625"};
        // An exponent field of 0 uses e = 1 − 15, not 0 − 15, and a hidden bit 0. The value is
        // 2⁻¹⁰ · 2⁻¹⁴ = 2⁻²⁴, still written out as a decimal, and the step down ends at 0.
        QTest::newRow("half least subnormal")
            << 0x0001 << FloatFormatId::Half
            << QStringList{"Exponent 00000₂ = 0: Null oder subnormal, e = 1 − 15 = −14",
                           "Mantisse mit verborgenem Bit 0: 0,0000000001₂ = 1/2¹⁰",
                           "Wert: 1/2¹⁰ · 2⁻¹⁴ = 0,000000059604644775390625", "subnormale Zahl",
                           "Nächstkleinerer Wert: 0 (Muster 0000 hex), Abstand "
                           "0,000000059604644775390625"};
        QTest::newRow("half -0") << 0x8000 << FloatFormatId::Half
                                 << QStringList{"Vorzeichen 1: negativ", "Wert: −0, negative Null"};
        // Infinity has no neighbour on either side: the largest finite value is not named as the
        // next smaller one.
        QTest::newRow("half +inf")
            << 0x7C00 << FloatFormatId::Half
            << QStringList{"Exponent 11111₂: alle Einsen, besonderer Wert", "Mantisse 0: unendlich",
                           "Wert: +∞, plus unendlich", "Kein kleinerer Wert im Format",
                           "Kein größerer Wert im Format"};
        QTest::newRow("half -inf")
            << 0xFC00 << FloatFormatId::Half << QStringList{"Wert: −∞, minus unendlich"};
        // Mantissa 10 0000 0000: the top mantissa bit is set, which makes the NaN a quiet one.
        QTest::newRow("half quiet NaN") << 0x7E00 << FloatFormatId::Half
                                        << QStringList{"Mantisse nicht 0: NaN, keine Zahl",
                                                       "Wert: NaN, NaN (keine Zahl), still"};
        // Mantissa 01 0000 0000: the top bit is clear and another is set, so it is signalling.
        // With no bit set at all the pattern would be infinity.
        QTest::newRow("half signalling NaN")
            << 0x7D00 << FloatFormatId::Half
            << QStringList{"Wert: NaN, NaN (keine Zahl), signalisierend"};
        // Exponent field 30 gives e = 15, and 2'047/1'024 · 32'768 = 65'504. The pattern after it
        // is infinity, which does not count as a greater value.
        QTest::newRow("half largest")
            << 0x7BFF << FloatFormatId::Half
            << QStringList{"Wert: 2'047/2¹⁰ · 2¹⁵ = 65'504", "Kein größerer Wert im Format"};
        // 2⁻⁷ · 2⁻¹²⁶ = 2⁻¹³³ is written as a power, where the least value of Half still gets its
        // decimal.
        QTest::newRow("bfloat16 least subnormal")
            << 0x0001 << FloatFormatId::BFloat16
            << QStringList{"Exponent 00000000₂ = 0: Null oder subnormal, e = 1 − 127 = −126",
                           "Wert: 1/2⁷ · 2⁻¹²⁶ = 1 · 2⁻¹³³"};
        // The large end differs from the small one: 255 · 2¹²⁰ is a whole number and is written
        // with all its digits.
        QTest::newRow("bfloat16 largest")
            << 0x7F7F << FloatFormatId::BFloat16
            << QStringList{"Wert: 255/2⁷ · 2¹²⁷ = "
                           "338'953'138'925'153'547'590'470'800'371'487'866'880",
                           "Kein größerer Wert im Format"};
        QTest::newRow("1-3-4") << 0x3A << FloatFormatId::Model134
                               << QStringList{"Modellformat 1-3-4, die unteren 8 Bit",
                                              "3 Exponentbits mit Bias 3, 4 Mantissenbits",
                                              "  0 | 011      | 1010", "Wert: 26/2⁴ · 2⁰ = 1,625",
                                              "Nächstkleinerer Wert: 1,5625 (Muster 39 hex), "
                                              "Abstand 0,0625"};
        // Bits 1 0000 001: with bias 7 the exponent is 1 − 7 = −6, so the value is −1/8 · 1/64 =
        // −1/512.
        QTest::newRow("1-4-3 subnormal")
            << 0x81 << FloatFormatId::Model143
            << QStringList{"Wert: −1/2³ · 2⁻⁶ = −0,001953125", "subnormale Zahl"};
        QTest::newRow("8+4 normalised")
            << 0x603 << FloatFormatId::Exam8x4
            << QStringList{"Prüfungsformat 8 + 4, die unteren 12 Bit",
                           "  Mantisse  | Exponent",
                           "  0,1100000 | 0011",
                           "Mantisse im Zweierkomplement: 0,1100000₂ = 96/2⁷",
                           "Exponent im Zweierkomplement: 0011₂ = 3",
                           "Wert: 96/2⁷ · 2³ = 6",
                           "Normalisiert: die ersten beiden Mantissenbits sind verschieden"};
        // Mantissa 0001 1000 is 24. Two places to the left give 0110 0000 = 96, whose first two
        // bits differ, and the exponent falls from 3 to 1. The value stays 1,5, as 96/128 · 2
        // shows.
        QTest::newRow("8+4 not normalised")
            << 0x183 << FloatFormatId::Exam8x4
            << QStringList{"Wert: 24/2⁷ · 2³ = 1,5",
                           "Nicht normalisiert: die ersten beiden Mantissenbits sind gleich",
                           "Normalform: Mantisse 2 Stellen nach links, Exponent 2 kleiner:",
                           "  0,1100000 | 0001 = 96/2⁷ · 2¹"};
        // For a negative mantissa the leading ones are shifted out: 1110 0000 becomes 1000 0000,
        // −32 becomes −128. The exponent goes from 1 to −1, below zero, and −128/128 · 2⁻¹ is
        // still −0,5.
        QTest::newRow("8+4 negative not normalised")
            << 0xE01 << FloatFormatId::Exam8x4
            << QStringList{"Mantisse im Zweierkomplement: 1,1100000₂ = −32/2⁷",
                           "Wert: −32/2⁷ · 2¹ = −0,5", "  1,0000000 | 1111 = −128/2⁷ · 2⁻¹"};
        // The exponent is 5 here, yet the value is 0: a zero mantissa decides alone.
        QTest::newRow("8+4 zero") << 0x005 << FloatFormatId::Exam8x4
                                  << QStringList{"Wert: Mantisse 0, also 0"};
        QTest::newRow("10+6 -1") << 0x8000 << FloatFormatId::Exam10x6
                                 << QStringList{"  1,000000000 | 000000", "Wert: −512/2⁹ · 2⁰ = −1",
                                                "Normalisiert: die ersten beiden Mantissenbits "
                                                "sind verschieden"};
        QTest::newRow("10+6 1/2") << 0x4000 << FloatFormatId::Exam10x6
                                  << QStringList{"  0,100000000 | 000000",
                                                 "Wert: 256/2⁹ · 2⁰ = 0,5"};
        // The exponent field takes the low 8 bits, FF = −1, and the mantissa the 16 above them:
        // 16'384/32'768 · 1/2 = 0,25.
        QTest::newRow("16+8 negative exponent")
            << 0x40'00FF << FloatFormatId::Exam16x8
            << QStringList{"Exponent im Zweierkomplement: 11111111₂ = −1",
                           "Wert: 16'384/2¹⁵ · 2⁻¹ = 0,25"};
    }
    void floatCases() {
        QFETCH(int, zahl);
        QFETCH(FloatFormatId, format);
        QFETCH(QStringList, lines);
        const QString text = floatWritten(zahl, format);
        // The missing lines come first and the full text after the rule, so that the expected and
        // the written line can be compared directly.
        QVERIFY2(missing(text, lines).isEmpty(),
                 qPrintable(missing(text, lines).join(u'\n') + QStringLiteral("\n---\n") + text));
    }

    // The fields by their names, the derivation and the neighbours in words; powers beyond a
    // decimal said as powers, never with raised digits or group marks.
    void floatSpoken_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<FloatFormatId>("format");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("1-3-4") << 0x3A << FloatFormatId::Model134
                               << QStringLiteral(
                                      "Modellformat 1-3-4, 8 Bit. Vorzeichen 0, Exponent 0 1 1, "
                                      "Mantisse 1 0 1 0. Exponent 3 minus Bias 3 gleich 0. "
                                      "Mantisse mit verborgenem Bit 1 Komma 1 0 1 0. Wert 1,625, "
                                      "normale Zahl. nächstkleiner 1,5625, Abstand 0,0625. "
                                      "nächstgrößer 1,6875, Abstand 0,0625");
        // The step up leads from 2⁻¹³³ to 2 · 2⁻¹³³ = 2⁻¹³², so value and distance carry different
        // powers.
        QTest::newRow("bfloat16 subnormal")
            << 0x0001 << FloatFormatId::BFloat16
            << QStringLiteral("bfloat16 (1-8-7), 16 Bit. Vorzeichen 0, Exponent 0 0 0 0 0 0 0 0, "
                              "Mantisse 0 0 0 0 0 0 1. Exponentfeld 0: subnormal, Exponent minus "
                              "126. Wert 1 mal 2 hoch minus 133, subnormale Zahl. nächstkleiner "
                              "0, Abstand 1 mal 2 hoch minus 133. nächstgrößer 1 mal 2 hoch "
                              "minus 132, Abstand 1 mal 2 hoch minus 133");
        // The neighbours are those among all values of the format, not one mantissa step at the
        // pattern's own exponent, which would be 1/64. Normalised, −0,5 is −128/128 · 2⁻¹: towards
        // zero follows −127/128 · 2⁻¹, 1/256 away, and downwards −65/128 · 2⁰, 1/128 away.
        QTest::newRow("8+4 not normalised")
            << 0xE01 << FloatFormatId::Exam8x4
            << QStringLiteral("Prüfungsformat 8 + 4, 12 Bit. Mantisse 1 Komma 1 1 0 0 0 0 0, "
                              "Exponent 0 0 0 1. Mantisse minus 32 durch 2 hoch 7, Exponent 1. "
                              "Wert minus 0,5, nicht normalisiert. normalisiert: Mantisse 2 "
                              "Stellen nach links. nächstkleiner minus 0,5078125, Abstand "
                              "0,0078125. nächstgrößer minus 0,49609375, Abstand 0,00390625");
        // The exponent's derivation is left out for a special value; the value follows the fields
        // at once.
        QTest::newRow("half -inf")
            << 0xFC00 << FloatFormatId::Half
            << QStringLiteral("Half (IEEE 754, 1-5-10), 16 Bit. Vorzeichen 1, "
                              "Exponent 1 1 1 1 1, Mantisse 0 0 0 0 0 0 0 0 0 0. "
                              "Wert minus unendlich. kein kleinerer Wert. "
                              "kein größerer Wert");
    }
    void floatSpoken() {
        QFETCH(int, zahl);
        QFETCH(FloatFormatId, format);
        QFETCH(QString, spoken);
        // The whole sentence is compared, unlike the written lines, because a screen reader says
        // it from start to end and order and pauses count.
        QCOMPARE(spokenFloat(zahl, format), spoken);
    }
};

// No widget is needed, but an application object is: installing the translator goes through
// QCoreApplication, which this main creates.
QTEST_GUILESS_MAIN(PointTextsTest)
#include "pointtexts_test.moc"
