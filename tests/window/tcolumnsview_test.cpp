// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Written arithmetic in the window: made on first use, opened and worked by keys alone, with
// the window's number as A and B typed in the chosen row's system; the columns a screen reader
// reads, from the units to the left, in the run's language; a text that is no number changes
// nothing and says why; the result goes into the window through the slider, and only where it
// is one of its numbers; the view follows the number and the base, takes the zoom, closes with
// Escape and while a row is covered, and covers none of the rows' digits.

#include "contrast.h"
#include "controls/tannouncer.h"
#include "controls/tupdown.h"
#include "test_main.h"
#include "window/columns/columntexts.h"
#include "window/columns/tadderpicture.h"
#include "window/columns/tcolumnboard.h"
#include "window/columns/tcolumns.h"
#include "window/columns/tcolumnsview.h"
#include "window/columns/tendaroundboard.h"
#include "window/language.h"
#include "window/methods/tworkedsteps.h"
#include "window/trowcover.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

#include <algorithm>
#include <map>

using engine::WrittenOp;

namespace {

bool english() { return programLanguage() == Language::English; }

// The colours of an image with how often each occurs.
std::map<QRgb, int> colourCounts(const QImage &image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000];
        }
    }
    return counts;
}

// What an image is drawn on: its most frequent colour.
QRgb faceOf(const QImage &image) {
    const std::map<QRgb, int> counts = colourCounts(image);
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The most frequent strong colour of about a hue (red 0, blue 215 degrees): a text's own
// colour rather than the fringes of its smoothing; the face where none is.
QRgb mostOfHue(const QImage &image, int hue) {
    QRgb found = faceOf(image);
    int most = 0;
    for (const auto &[colour, count] : colourCounts(image)) {
        const QColor c = QColor::fromRgb(colour);
        const int off = std::abs(c.hue() - hue);
        if (c.saturation() > 96 && std::min(off, 360 - off) < 30 && count > most) {
            most = count;
            found = colour;
        }
    }
    return found;
}

// The row chooser's places: the window's rows from the top.
enum Row { BaseNRow = 0, HexRow = 1, BinRow = 2, DecRow = 3 };

} // namespace

class ColumnsViewTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void nothingMadeBeforeFirstUse() {
        QVERIFY(!window_->columns()->view());
        QVERIFY(window_->findChildren<TColumnsView *>().isEmpty());
        pressInWindow(Qt::Key_F7);
        QVERIFY(window_->columns()->view());
    }

    // What a screen reader reads, line by line from the units, and the board's result, in the
    // run's language.
    void columnsRightToLeft_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("1021₃ + 121₃")
            << 34 << 3 << int{BaseNRow} << int(WrittenOp::Add) << QStringLiteral("121")
            << QStringList{"Einerstelle: 1 plus 1 gleich 2",
                           "3er-Stelle: 2 plus 2 gleich 4, das ist 11 zur Basis 3: schreibe 1, "
                           "Übertrag 1",
                           "9er-Stelle: 0 plus 1 plus Übertrag 1 gleich 2",
                           "27er-Stelle: 1 plus 0 gleich 1", "Ergebnis: 1212 (dezimal 50)"}
            << QStringList{"Ones place: 1 plus 1 equals 2",
                           "3s place: 2 plus 2 equals 4, which is 11 in base 3: write 1, carry 1",
                           "9s place: 0 plus 1 plus carry 1 equals 2",
                           "27s place: 1 plus 0 equals 1", "Result: 1212 (decimal 50)"};
        QTest::newRow("binary 1010 − 0111 by the complement")
            << 10 << 7 << int{BinRow} << int(WrittenOp::ComplementSubtract)
            << QStringLiteral("0111")
            << QStringList{"Zweierkomplement von 0000'0111 in 8 Bit:",
                           "invertiert 1111'1000, plus 1 gleich 1111'1001",
                           "Einerstelle: 0 plus 1 gleich 1"}
            << QStringList{"Two's complement of 0000'0111 in 8 bits:",
                           "inverted 1111'1000, plus 1 equals 1111'1001",
                           "Ones place: 0 plus 1 equals 1"};
        QTest::newRow("0 − 1 below zero")
            << 0 << 7 << int{DecRow} << int(WrittenOp::Subtract) << QStringLiteral("1")
            << QStringList{"Einerstelle: 10 minus 1 gleich 9 (1 geborgt)"}
            << QStringList{"Ones place: 10 minus 1 equals 9 (1 borrowed)"};
        QTest::newRow("7 + 5 and 3 − 6 in hexadecimal")
            << 0x73 << 7 << int{HexRow} << int(WrittenOp::Subtract) << QStringLiteral("16")
            << QStringList{"Einerstelle: 13 minus 6 gleich D (1 geborgt)",
                           "16er-Stelle: 7 minus 1 minus Übertrag 1 gleich 5"}
            << QStringList{"Ones place: 13 minus 6 equals D (1 borrowed)",
                           "16s place: 7 minus 1 minus borrow 1 equals 5"};
        QTest::newRow("decimal carry")
            << 7 << 7 << int{DecRow} << int(WrittenOp::Add) << QStringLiteral("5")
            << QStringList{"Einerstelle: 7 plus 5 gleich 12: schreibe 2, Übertrag 1"}
            << QStringList{"Ones place: 7 plus 5 equals 12: write 2, carry 1"};
        QTest::newRow("AND in 24 bits, B in hexadecimal")
            << 0xF0F0F0 << 7 << int{HexRow} << int(WrittenOp::And) << QStringLiteral("0FF00F")
            << QStringList{"Einerstelle: 0 UND 1 gleich 0"}
            << QStringList{"Ones place: 0 AND 1 equals 0"};
    }
    void columnsRightToLeft() {
        QFETCH(int, a);
        QFETCH(int, basis);
        QFETCH(int, row);
        QFETCH(int, op);
        QFETCH(QString, b);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        setBasis(basis);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(row);
        view->setOperation(static_cast<WrittenOp>(op));
        typeB(b);
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        const QStringList expected = ::english() ? english : german;
        QVERIFY2(lines.size() >= expected.size(), qPrintable(lines.join(u'|')));
        // The first lines are the first columns; a list of five ends with the outcome, which the
        // flags follow.
        const qsizetype outcome = ColumnTexts::spokenLines(view->columns()).size() - 1;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const qsizetype at = expected.size() == 5 && i == 4 ? outcome : i;
            QCOMPARE(lines[at], expected[i]);
        }
    }

    // What a screen reader hears of a whole task: each number spelled as its row spells it,
    // decimal whole and any other base digit by digit, never a base-3 "200" as two hundred.
    void spokenSummaries_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("german");
        QTest::newRow("base 3") << 34 << 16 << int(WrittenOp::Subtract) << 3
                                << QStringLiteral("1 0 2 1 minus 1 2 1 gleich 2 0 0");
        QTest::newRow("hexadecimal") << 0xF0 << 0x10 << int(WrittenOp::Add) << 16
                                     << QStringLiteral("F 0 plus 1 0 gleich 1 0 0");
        QTest::newRow("decimal") << 1000 << 1 << int(WrittenOp::Subtract) << 10
                                 << QStringLiteral("1000 minus 1 gleich 999");
        QTest::newRow("AND") << 12 << 10 << int(WrittenOp::And) << 2
                             << QStringLiteral("1 1 0 0 UND 1 0 1 0 gleich 1 0 0 0");
        QTest::newRow("shift") << 3 << 2 << int(WrittenOp::ShiftLeft) << 2
                               << QStringLiteral("1 1 um 2 nach links verschoben gleich 1 1 0 0");
        QTest::newRow("overflow")
            << engine::MaxZahl << 1 << int(WrittenOp::Add) << 10
            << QStringLiteral("16777215 plus 1 gleich Überlauf: 16'777'216 ist größer als "
                              "16'777'215");
    }
    void spokenSummaries() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, op);
        QFETCH(int, base);
        QFETCH(QString, german);
        if (::english()) {
            QSKIP("the German words are the ones compared");
        }
        QCOMPARE(ColumnTexts::spokenSummary(
                     engine::WriteColumns(a, b, WrittenOp(op), std::uint8_t(base))),
                 german);
    }

    // Every column's sentence, for many columns in every base, states a true equation: read
    // back, its numbers add up (or subtract) to what it says, the digit written and the carry
    // are the column's, and the carried sum or borrowed top digit is written in the base.
    void columnWordsAreTrue() {
        const bool en = ::english();
        // X plus|minus Y [plus|minus carry C] equals Z, then what is written and carried.
        const QString digits = QStringLiteral("[0-9A-F]+");
        const QRegularExpression sentence(
            QStringLiteral("^(%1) (plus|minus) (%1)(?: (?:plus|minus) %2 (%1))? %3 (%1)"
                           "(?:%4|%5|%6)?$")
                .arg(digits, en ? QStringLiteral("(?:carry|borrow)") : QStringLiteral("Übertrag"),
                     en ? QStringLiteral("equals") : QStringLiteral("gleich"),
                     en ? QStringLiteral(", which is (%1) in base (\\d+): write (%1), carry (%1)")
                              .arg(digits)
                        : QStringLiteral(
                              ", das ist (%1) zur Basis (\\d+): schreibe (%1), Übertrag (%1)")
                              .arg(digits),
                     en ? QStringLiteral(": write (%1), carry (%1)").arg(digits)
                        : QStringLiteral(": schreibe (%1), Übertrag (%1)").arg(digits),
                     en ? QStringLiteral(" \\((%1) borrowed\\)").arg(digits)
                        : QStringLiteral(" \\((%1) geborgt\\)").arg(digits)));
        QVERIFY(sentence.isValid());
        QRandomGenerator random(20270103);
        int carried = 0;
        int borrowed = 0;
        for (int base = 2; base <= 16; ++base) {
            for (const WrittenOp op :
                 {WrittenOp::Add, WrittenOp::Subtract, WrittenOp::ComplementSubtract}) {
                if (op == WrittenOp::ComplementSubtract && base != 2) {
                    continue;
                }
                for (int n = 0; n < 60; ++n) {
                    const int a = random.bounded(engine::MaxZahl + 1) >> random.bounded(24);
                    const int b = random.bounded(engine::MaxZahl + 1) >> random.bounded(24);
                    const engine::WrittenColumns w =
                        engine::WriteColumns(a, b, op, std::uint8_t(base));
                    for (int i = 0; i < w.count; ++i) {
                        const engine::WrittenColumn &c = w.columns[std::size_t(i)];
                        const QString line = ColumnTexts::spokenColumn(w, i);
                        const QString place = ColumnTexts::placeName(w, i) + QStringLiteral(": ");
                        QVERIFY2(line.startsWith(place), qPrintable(line));
                        if (!c.hasA && !c.hasB) {
                            continue; // a carry alone: "Übertrag 1 gleich 1"
                        }
                        const QRegularExpressionMatch m = sentence.match(line.mid(place.size()));
                        QVERIFY2(m.hasMatch(), qPrintable(line));
                        const auto in = [base](const QString &t) {
                            bool ok = false;
                            const int v = t.toInt(&ok, base);
                            return ok ? v : -1;
                        };
                        const bool add = op != WrittenOp::Subtract;
                        QCOMPARE(m.captured(2),
                                 add ? QStringLiteral("plus") : QStringLiteral("minus"));
                        const int x = in(m.captured(1));
                        const int y = in(m.captured(3));
                        const int carryIn = m.captured(4).isEmpty() ? 0 : in(m.captured(4));
                        QCOMPARE(y, int(c.b));
                        QCOMPARE(carryIn, int(c.carryIn));
                        // The digit written and the carry going out.
                        const QString written = !m.captured(8).isEmpty()    ? m.captured(8)
                                                : !m.captured(10).isEmpty() ? m.captured(10)
                                                                            : m.captured(5);
                        const QString out = !m.captured(9).isEmpty()    ? m.captured(9)
                                            : !m.captured(11).isEmpty() ? m.captured(11)
                                                                        : m.captured(12);
                        QCOMPARE(in(written), int(c.digit));
                        QCOMPARE(out.isEmpty() ? 0 : in(out), int(c.carryOut));
                        if (add) {
                            QCOMPARE(x, int(c.a));
                            const int sum = x + y + carryIn;
                            if (c.carryOut != 0) {
                                ++carried;
                                // The sum in decimal, then in the base: carry, digit.
                                QCOMPARE(m.captured(5).toInt(), sum);
                                const QString inBase = base == 10 ? m.captured(5) : m.captured(6);
                                if (base != 10) {
                                    QCOMPARE(m.captured(7).toInt(), base);
                                }
                                QCOMPARE(in(inBase), sum);
                                QCOMPARE(inBase, out + written);
                            } else {
                                QCOMPARE(in(m.captured(5)), sum);
                                QVERIFY(sum < base);
                            }
                        } else {
                            // The top digit, with the borrowed one before it in the base.
                            QCOMPARE(x, int(c.a) + base * int(c.carryOut));
                            borrowed += c.carryOut;
                            QCOMPARE(in(m.captured(5)), x - y - carryIn);
                        }
                    }
                }
            }
        }
        QVERIFY(carried > 100 && borrowed > 100);
    }

    // Each flag's line of words says what its value says, for 0 as for 1: no carry or borrow
    // leaves the top column where C = 0. Addition, subtraction and subtraction by the two's
    // complement at each width; the lines C, V, N and Z in their order.
    void flagWordsForBothValues_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        const auto row = [](const char *name, int a, int b, WrittenOp op, int width,
                            QStringList german, QStringList english) {
            QTest::newRow(name) << a << b << int(op) << width << german << english;
        };
        row("3 + 4 in 8 bits: nothing set", 3, 4, WrittenOp::Add, 8,
            {"C = 0: kein Übertrag aus der obersten Spalte, Bit 7",
             "V = 0: Übertrag in Bit 7 (0) XOR aus Bit 7 (0)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 7", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 0: no carry out of the top column, bit 7",
             "V = 0: carry into bit 7 (0) XOR out of bit 7 (0)",
             "N = 0: top bit of the result, bit 7", "Z = 0: the result is not 0"});
        row("80 + 80 in 8 bits: C, V, Z", 0x80, 0x80, WrittenOp::Add, 8,
            {"C = 1: Übertrag aus der obersten Spalte, Bit 7",
             "V = 1: Übertrag in Bit 7 (0) XOR aus Bit 7 (1)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 7",
             "Z = 1: alle 8 Bit des Ergebnisses sind 0"},
            {"C = 1: carry out of the top column, bit 7",
             "V = 1: carry into bit 7 (0) XOR out of bit 7 (1)",
             "N = 0: top bit of the result, bit 7", "Z = 1: all 8 bits of the result are 0"});
        row("7FFF + 1 in 16 bits: V, N", 0x7FFF, 1, WrittenOp::Add, 16,
            {"C = 0: kein Übertrag aus der obersten Spalte, Bit 15",
             "V = 1: Übertrag in Bit 15 (1) XOR aus Bit 15 (0)",
             "N = 1: oberstes Bit des Ergebnisses, Bit 15", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 0: no carry out of the top column, bit 15",
             "V = 1: carry into bit 15 (1) XOR out of bit 15 (0)",
             "N = 1: top bit of the result, bit 15", "Z = 0: the result is not 0"});
        row("FFFFFF + FFFFFF in 24 bits: C, N", 0xFFFFFF, 0xFFFFFF, WrittenOp::Add, 24,
            {"C = 1: Übertrag aus der obersten Spalte, Bit 23",
             "V = 0: Übertrag in Bit 23 (1) XOR aus Bit 23 (1)",
             "N = 1: oberstes Bit des Ergebnisses, Bit 23", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 1: carry out of the top column, bit 23",
             "V = 0: carry into bit 23 (1) XOR out of bit 23 (1)",
             "N = 1: top bit of the result, bit 23", "Z = 0: the result is not 0"});
        row("5 − 5 in 8 bits: Z", 5, 5, WrittenOp::Subtract, 8,
            {"C = 0: nichts über die oberste Spalte, Bit 7, hinaus geborgt",
             "V = 0: Übertrag in Bit 7 (0) XOR aus Bit 7 (0)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 7",
             "Z = 1: alle 8 Bit des Ergebnisses sind 0"},
            {"C = 0: nothing borrowed beyond the top column, bit 7",
             "V = 0: borrow into bit 7 (0) XOR out of bit 7 (0)",
             "N = 0: top bit of the result, bit 7", "Z = 1: all 8 bits of the result are 0"});
        row("0 − 1 in 8 bits: C, N", 0, 1, WrittenOp::Subtract, 8,
            {"C = 1: über die oberste Spalte, Bit 7, hinaus geborgt",
             "V = 0: Übertrag in Bit 7 (1) XOR aus Bit 7 (1)",
             "N = 1: oberstes Bit des Ergebnisses, Bit 7", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 1: borrowed beyond the top column, bit 7",
             "V = 0: borrow into bit 7 (1) XOR out of bit 7 (1)",
             "N = 1: top bit of the result, bit 7", "Z = 0: the result is not 0"});
        row("0 − 8000 in 16 bits: C, V, N", 0, 0x8000, WrittenOp::Subtract, 16,
            {"C = 1: über die oberste Spalte, Bit 15, hinaus geborgt",
             "V = 1: Übertrag in Bit 15 (0) XOR aus Bit 15 (1)",
             "N = 1: oberstes Bit des Ergebnisses, Bit 15", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 1: borrowed beyond the top column, bit 15",
             "V = 1: borrow into bit 15 (0) XOR out of bit 15 (1)",
             "N = 1: top bit of the result, bit 15", "Z = 0: the result is not 0"});
        row("800000 − 1 in 24 bits: V", 0x800000, 1, WrittenOp::Subtract, 24,
            {"C = 0: nichts über die oberste Spalte, Bit 23, hinaus geborgt",
             "V = 1: Übertrag in Bit 23 (1) XOR aus Bit 23 (0)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 23", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 0: nothing borrowed beyond the top column, bit 23",
             "V = 1: borrow into bit 23 (1) XOR out of bit 23 (0)",
             "N = 0: top bit of the result, bit 23", "Z = 0: the result is not 0"});
        // A + inverted B + 1: C is 1 minus the carry out, V the adder's carries.
        row("5 − 3 by the complement in 8 bits", 5, 3, WrittenOp::ComplementSubtract, 8,
            {"C = 0: nicht geborgt, 1 minus Übertrag 1 aus Bit 7",
             "V = 0: Übertrag in Bit 7 (1) XOR aus Bit 7 (1)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 7", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 0: nothing borrowed, 1 minus the carry 1 out of bit 7",
             "V = 0: carry into bit 7 (1) XOR out of bit 7 (1)",
             "N = 0: top bit of the result, bit 7", "Z = 0: the result is not 0"});
        row("3 − 5 by the complement in 16 bits", 3, 5, WrittenOp::ComplementSubtract, 16,
            {"C = 1: geborgt, 1 minus Übertrag 0 aus Bit 15",
             "V = 0: Übertrag in Bit 15 (0) XOR aus Bit 15 (0)",
             "N = 1: oberstes Bit des Ergebnisses, Bit 15", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 1: borrowed, 1 minus the carry 0 out of bit 15",
             "V = 0: carry into bit 15 (0) XOR out of bit 15 (0)",
             "N = 1: top bit of the result, bit 15", "Z = 0: the result is not 0"});
        row("800000 − 1 by the complement in 24 bits", 0x800000, 1, WrittenOp::ComplementSubtract,
            24,
            {"C = 0: nicht geborgt, 1 minus Übertrag 1 aus Bit 23",
             "V = 1: Übertrag in Bit 23 (0) XOR aus Bit 23 (1)",
             "N = 0: oberstes Bit des Ergebnisses, Bit 23", "Z = 0: das Ergebnis ist nicht 0"},
            {"C = 0: nothing borrowed, 1 minus the carry 1 out of bit 23",
             "V = 1: carry into bit 23 (0) XOR out of bit 23 (1)",
             "N = 0: top bit of the result, bit 23", "Z = 0: the result is not 0"});
    }
    void flagWordsForBothValues() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, op);
        QFETCH(int, width);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        const engine::ArithmeticFlags f = engine::FlagsOf(a, b, static_cast<WrittenOp>(op),
                                                          static_cast<engine::SignedWidth>(width));
        QCOMPARE(engine::BitCount(f.width), width);
        const QStringList lines = ColumnTexts::flagLines(f, a, b);
        QCOMPARE(lines.mid(1, 4), ::english() ? english : german);
    }

    // The flags at the width K sets, a line of words each, and both readings of the low bits:
    // in the words a screen reader reads, at a glance beside the board, and in binary the top
    // column of the width marked on the board where V arises. "CVNZ" as 0 and 1.
    void flagsAndReadings_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("200 + 100: unsigned overflow")
            << 200 << 100 << int(WrittenOp::Add) << QStringLiteral("1000")
            << QStringList{"C = 1: Übertrag aus der obersten Spalte, Bit 7",
                           "200 + 100 = 44 ohne Vorzeichen: Überlauf, C = 1",
                           "−56 + 100 = 44 mit Vorzeichen: stimmt, V = 0"}
            << QStringList{"C = 1: carry out of the top column, bit 7",
                           "200 + 100 = 44 unsigned: overflow, C = 1",
                           "−56 + 100 = 44 signed: correct, V = 0"};
        QTest::newRow("100 + 50: signed overflow")
            << 100 << 50 << int(WrittenOp::Add) << QStringLiteral("0110")
            << QStringList{"V = 1: Übertrag in Bit 7 (1) XOR aus Bit 7 (0)",
                           "100 + 50 = 150 ohne Vorzeichen: stimmt, C = 0",
                           "100 + 50 = −106 mit Vorzeichen: Überlauf, V = 1"}
            << QStringList{"V = 1: carry into bit 7 (1) XOR out of bit 7 (0)",
                           "100 + 50 = 150 unsigned: correct, C = 0",
                           "100 + 50 = −106 signed: overflow, V = 1"};
        QTest::newRow("0 − 1: a borrow")
            << 0 << 1 << int(WrittenOp::Subtract) << QStringLiteral("1010")
            << QStringList{"C = 1: über die oberste Spalte, Bit 7, hinaus geborgt",
                           "0 − 1 = 255 ohne Vorzeichen: Überlauf nach unten, C = 1",
                           "0 − 1 = −1 mit Vorzeichen: stimmt, V = 0"}
            << QStringList{"C = 1: borrowed beyond the top column, bit 7",
                           "0 − 1 = 255 unsigned: overflow below the range, C = 1",
                           "0 − 1 = −1 signed: correct, V = 0"};
        QTest::newRow("−128 − 1: signed overflow below")
            << 128 << 1 << int(WrittenOp::Subtract) << QStringLiteral("0100")
            << QStringList{"128 − 1 = 127 ohne Vorzeichen: stimmt, C = 0",
                           "−128 − 1 = 127 mit Vorzeichen: Überlauf nach unten, V = 1"}
            << QStringList{"128 − 1 = 127 unsigned: correct, C = 0",
                           "−128 − 1 = 127 signed: overflow below the range, V = 1"};
        QTest::newRow("−128 − 1 by the complement: C is the borrow")
            << 128 << 1 << int(WrittenOp::ComplementSubtract) << QStringLiteral("0100")
            << QStringList{"C = 0: nicht geborgt, 1 minus Übertrag 1 aus Bit 7"}
            << QStringList{"C = 0: nothing borrowed, 1 minus the carry 1 out of bit 7"};
        QTest::newRow("128 + 128: all bits 0")
            << 128 << 128 << int(WrittenOp::Add) << QStringLiteral("1101")
            << QStringList{"Z = 1: alle 8 Bit des Ergebnisses sind 0"}
            << QStringList{"Z = 1: all 8 bits of the result are 0"};
        QTest::newRow("only the low 8 bits count")
            << 0x1FF << 1 << int(WrittenOp::Add) << QStringLiteral("1001")
            << QStringList{"Es zählen die unteren 8 Bit:", "A = 1111'1111", "B = 0000'0001"}
            << QStringList{"The low 8 bits count:", "A = 1111'1111", "B = 0000'0001"};
        QTest::newRow("AND clears C and V, as x86 does")
            << 0xF0 << 0x0F << int(WrittenOp::And) << QStringLiteral("0001")
            << QStringList{"C = 0: eine Bitoperation löscht C",
                           "Flags wie bei x86: AND, OR und XOR löschen C und V,"}
            << QStringList{"C = 0: a bit operation clears C",
                           "Flags as on x86: AND, OR and XOR clear C and V,"};
        QTest::newRow("shift left by 1: C the bit out, V its XOR with N")
            << 0xC0 << 1 << int(WrittenOp::ShiftLeft) << QStringLiteral("1010")
            << QStringList{"C = 1: das zuletzt hinausgeschobene Bit",
                           "V = 0: oberstes Bit des Ergebnisses (1) XOR C (1)"}
            << QStringList{"C = 1: the last bit shifted out",
                           "V = 0: top bit of the result (1) XOR C (1)"};
    }
    void flagsAndReadings() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, op);
        QFETCH(QString, flags);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        view->setOperation(static_cast<WrittenOp>(op));
        typeB(QStringLiteral("0x%1").arg(b, 0, 16));
        QCOMPARE(view->signedWidth(), 8);
        QVERIFY(view->flags());
        const engine::ArithmeticFlags &f = *view->flags();
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(f.c).arg(f.v).arg(f.n).arg(f.z), flags);
        QCOMPARE(view->flagsLabel()->text(), QStringLiteral("C = %1   V = %2   N = %3   Z = %4")
                                                 .arg(f.c)
                                                 .arg(f.v)
                                                 .arg(f.n)
                                                 .arg(f.z));
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        for (const QString &line : ::english() ? english : german) {
            QVERIFY2(lines.contains(line), qPrintable(line + u'|' + lines.join(u'|')));
        }
        // The top column of the width is marked where carries make V, on a board in binary.
        const bool carries = op == int(WrittenOp::Add) || op == int(WrittenOp::Subtract) ||
                             op == int(WrittenOp::ComplementSubtract);
        QCOMPARE(view->board()->marksOverflow(), carries);
        view->setRow(DecRow);
        QCOMPARE(view->board()->marksOverflow(), carries && view->columns().base == 2);
        QCOMPARE(view->flags()->c, f.c); // the same patterns, whatever row B is written in
    }

    // The view follows the desktop's palette, and what the board draws in colour stands out
    // from its face under a light and a dark one, also after a switch while it is open: the
    // overflow's mark (at least 3:1 as a graphic) and a result below 0 and the reason B is
    // refused (red text, at least 4.5:1). Measured from the drawn pixels.
    void coloursStandOutOnTheFace_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(0x32, 0x32, 0x32) << QColor(0xF0, 0xF0, 0xF0);
    }
    void coloursStandOutOnTheFace() {
        QFETCH(QColor, face);
        QFETCH(QColor, text);
        track()->setPosition(200);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        view->setOperation(WrittenOp::Subtract);
        typeB(QStringLiteral("11111111"));
        QVERIFY(view->board()->marksOverflow());
        const QPalette desktop = QApplication::palette();
        QPalette themed(face, face);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            themed.setColor(role, text);
        }
        QApplication::setPalette(themed);
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(view->palette().color(QPalette::Window), face);

        const QImage board = view->board()->grab().toImage();
        QCOMPARE(faceOf(board), face.rgb());
        // The mark's words "V = 1 XOR 1 = 0" stand alone above the board's first ink.
        int band = 0;
        double mark = 1;
        for (; band < board.height(); ++band) {
            const auto inkIn = [&](int x) {
                const QRgb pixel = board.pixel(x, band);
                return QColor(pixel).saturation() < 40 && contrast(pixel, face.rgb()) >= 3;
            };
            bool ink = false;
            for (int x = 0; x < board.width() && !ink; ++x) {
                ink = inkIn(x);
            }
            if (ink) {
                break;
            }
            for (int x = 0; x < board.width(); ++x) {
                mark = std::max(mark, contrast(board.pixel(x, band), face.rgb()));
            }
        }
        QVERIFY2(band > 2 && mark >= 3,
                 qPrintable(QStringLiteral("%1 rows, %2").arg(band).arg(mark)));
        const double result = contrast(mostOfHue(board, 0), face.rgb());
        QVERIFY2(result >= 4.5, qPrintable(QString::number(result)));

        typeB(QStringLiteral("12"));
        auto *message = view->findChild<QLabel *>(QStringLiteral("SpaltenMeldung"));
        QVERIFY(message && message->isVisible());
        const QImage reason = message->grab().toImage();
        QCOMPARE(faceOf(reason), face.rgb());
        // The label holds the red text alone.
        double red = 1;
        for (const auto &entry : colourCounts(reason)) {
            red = std::max(red, contrast(entry.first, face.rgb()));
        }
        QVERIFY2(red >= 4.5, qPrintable(QString::number(red)));
    }

    // A binary addition also as the ripple-carry adder of its low 8 bits, one full adder a line
    // with its gates below, each carry the one the columns pass on.
    void rippleAdderInWords() {
        track()->setPosition(0x5A);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        typeB(QStringLiteral("0111'0011"));
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        const qsizetype first = lines.indexOf(
            ::english() ? QStringLiteral("Adder of 8 full adders, each carry passed to the left:")
                        : QStringLiteral("Addierwerk aus 8 Volladdierern, der Übertrag nach links "
                                         "weitergereicht:"));
        QVERIFY2(first >= 0, qPrintable(lines.join(u'|')));
        QCOMPARE(lines.size(), first + 17);
        // 0101'1010 + 0111'0011: column 1 is 1 + 1 with no carry in, row 6 of the table.
        QCOMPARE(lines[first + 3],
                 ::english()
                     ? QStringLiteral("Full adder 1: 1 + 1 + carry 0: sum 0, carry 1 (row 6)")
                     : QStringLiteral("Volladdierer 1: 1 + 1 + Übertrag 0: Summe 0, "
                                      "Übertrag 1 (Zeile 6)"));
        QCOMPARE(
            lines[first + 4],
            QStringLiteral("  1 XOR 1 = 0, 0 XOR 0 = 0; 1 AND 1 = 1, 0 AND 0 = 0, 1 OR 0 = 1"));
        const QRegularExpression adder(
            QStringLiteral(": (\\d) \\+ (\\d) \\+ \\D+(\\d): \\D+(\\d), \\D+(\\d) "));
        for (int i = 0; i < 8; ++i) {
            const QRegularExpressionMatch m = adder.match(lines[first + 1 + 2 * i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[first + 1 + 2 * i]));
            const engine::WrittenColumn &c = view->columns().columns[std::size_t(i)];
            QCOMPARE(m.captured(3).toInt(), int(c.carryIn));
            QCOMPARE(m.captured(4).toInt(), int(c.digit));
            QCOMPARE(m.captured(5).toInt(), int(c.carryOut));
        }
        view->setRow(DecRow); // an addition in another base has no adder
        QTRY_VERIFY(!view->textPending());
        QVERIFY(!view->spoken()->toPlainText().contains(lines[first]));
    }

    // F5 draws the adder, made then: the view goes to the addition in the binary row, B keeps its
    // number. The picture follows the slider and B live, draws the columns' carries, switches to
    // 4 bits with Umschalt+F5 (the words too), hides for another operation and for a refused B,
    // and keeps the choice while the view closes and opens again.
    void adderDrawnAndFollows() {
        track()->setPosition(0x15A);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        view->setOperation(WrittenOp::Subtract);
        typeB(QStringLiteral("115"));
        QVERIFY(!view->adderPicture());
        pressInView(Qt::Key_F5);
        QCOMPARE(view->operation(), ColumnOp::Add);
        QCOMPARE(view->row(), int{BinRow});
        QCOMPARE(view->b(), 115);
        TAdderPicture *picture = view->adderPicture();
        QVERIFY(picture);
        QTRY_VERIFY(picture->isVisible());
        QVERIFY(view->showsAdder());
        QCOMPARE(picture->adder().bits, 8);
        QCOMPARE(picture->adder().a, 0x5A); // the low 8 bits of A
        QCOMPARE(picture->adder().b, 115);
        QVERIFY2(announced().startsWith(::english() ? u"Adder of 8 full adders: "
                                                    : u"Addierwerk mit 8 Volladdierern: "),
                 qPrintable(announced()));
        QCOMPARE(view->adderChooser()->currentData().toInt(), 8);

        track()->setPosition(0x1FF);
        QCOMPARE(picture->adder().a, 0xFF);
        typeB(QStringLiteral("1011"));
        QCOMPARE(picture->adder().b, 0b1011);
        for (int i = 0; i <= 8; ++i) {
            QCOMPARE(picture->drawn(TAdderPicture::Part::Carry, i),
                     QString::number(view->columns().columns[std::size_t(i)].carryIn));
        }

        pressInView(Qt::Key_F5, Qt::ShiftModifier);
        QCOMPARE(picture->adder().bits, 4);
        QCOMPARE(picture->adder().a, 0xF);
        QCOMPARE(view->adderChooser()->currentData().toInt(), 4);
        QTRY_VERIFY(!view->textPending());
        QVERIFY(view->spoken()->toPlainText().contains(
            ::english() ? QStringLiteral("Adder of 4 full adders, each carry passed to the left:")
                        : QStringLiteral("Addierwerk aus 4 Volladdierern, der Übertrag nach links "
                                         "weitergereicht:")));

        pressInView(Qt::Key_F8);
        QVERIFY(!picture->isVisible());
        QVERIFY(view->adderChosen());
        view->setOperation(WrittenOp::Add);
        QVERIFY(picture->isVisible());
        typeB(QStringLiteral("2"));
        QVERIFY(!picture->isVisible()); // 2 is no binary number
        typeB(QStringLiteral("1"));
        QVERIFY(picture->isVisible());

        // Opened again, the view writes B in the first shown row: the adder waits for the
        // binary addition, and F5 brings it back rather than taking the choice away.
        pressInView(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(openByKey(), view);
        QCOMPARE(view->adderBits(), 4);
        QVERIFY(view->adderChosen());
        view->setRow(DecRow);
        QVERIFY(!picture->isVisible());
        pressInView(Qt::Key_F5);
        QVERIFY(picture->isVisible());
        QCOMPARE(view->row(), int{BinRow});
        QCOMPARE(view->adderPicture(), picture);
        QCOMPARE(picture->adder().bits, 4);
        pressInView(Qt::Key_F5);
        QVERIFY(!picture->isVisible());
        QVERIFY(!view->adderChosen());
        QCOMPARE(announced(), ::english() ? QStringLiteral("Adder hidden")
                                          : QStringLiteral("Addierwerk verborgen"));
        QCOMPARE(view->adderChooser()->currentData().toInt(), 0);
        // The view's list chooses as the keys do.
        view->adderChooser()->setFocus();
        QTest::keyClick(view->adderChooser(), Qt::Key_Down);
        QVERIFY(picture->isVisible());
        QCOMPARE(view->adderBits(), 4);
    }

    // One's-complement addition of the width's low bits: the columns, the end-around carry as a
    // second addition, the result read with both zeros, the flags (C the end-around carry, V
    // from the sign bits, Z also for −0) with their words and the reading; the board draws the
    // carry round into column 0, and Übernehmen takes the result's pattern.
    void onesComplementAddition_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("−1 + −1 with the end-around carry")
            << 0xFE << QStringLiteral("1111'1110") << 8 << 0xFD << QStringLiteral("1010")
            << QStringList{"Addition im Einerkomplement in 8 Bit:",
                           "A = 1111'1110, gelesen −1",
                           "Einerstelle: 0 plus 0 gleich 0",
                           "Einerrücklauf: der Übertrag 1 aus Bit 7 kommt zur Einerstelle: "
                           "1111'1100 plus 1 gleich 1111'1101",
                           "Ergebnis: 1111'1101, gelesen −2",
                           "C = 1: Übertrag aus Bit 7, als Einerrücklauf zurückaddiert",
                           "V = 0: A, B und das Ergebnis haben das Vorzeichenbit 1",
                           "−1 + −1 = −2 im Einerkomplement: stimmt, V = 0"}
            << QStringList{"Addition in one's complement in 8 bits:",
                           "A = 1111'1110, read as −1",
                           "Ones place: 0 plus 0 equals 0",
                           "End-around carry: the carry 1 out of bit 7 goes to the ones place: "
                           "1111'1100 plus 1 equals 1111'1101",
                           "Result: 1111'1101, read as −2",
                           "C = 1: carry out of bit 7, added back as the end-around carry",
                           "V = 0: A, B and the result have the sign bit 1",
                           "−1 + −1 = −2 in one's complement: correct, V = 0"};
        QTest::newRow("5 + −5 is −0")
            << 5 << QStringLiteral("1111'1010") << 8 << 0xFF << QStringLiteral("0011")
            << QStringList{"Einerrücklauf: kein Übertrag aus Bit 7, 1111'1111 plus 0 bleibt "
                           "1111'1111",
                           "Ergebnis: 1111'1111, gelesen −0",
                           "V = 0: A und B haben verschiedene Vorzeichenbits, die Summe passt "
                           "immer",
                           "Z = 1: das Ergebnis ist −0, alle 8 Bit 1",
                           "5 + −5 = −0 im Einerkomplement: stimmt, V = 0"}
            << QStringList{"End-around carry: no carry out of bit 7, 1111'1111 plus 0 stays "
                           "1111'1111",
                           "Result: 1111'1111, read as −0",
                           "V = 0: A and B have different sign bits, so the sum always fits",
                           "Z = 1: the result is −0, all 8 bits 1",
                           "5 + −5 = −0 in one's complement: correct, V = 0"};
        QTest::newRow("32767 + 1 overflows at 16 bits")
            << 0x7FFF << QStringLiteral("1") << 16 << 0x8000 << QStringLiteral("0110")
            << QStringList{"Addition im Einerkomplement in 16 Bit:",
                           "V = 1: A und B haben das Vorzeichenbit 0, das Ergebnis 1",
                           "32'767 + 1 = −32'767 im Einerkomplement: Überlauf, 32'768 liegt "
                           "außerhalb von −32'767 bis 32'767, V = 1"}
            << QStringList{"Addition in one's complement in 16 bits:",
                           "V = 1: A and B have the sign bit 0, the result 1",
                           "32,767 + 1 = −32,767 in one's complement: overflow, 32,768 lies "
                           "outside −32,767 to 32,767, V = 1"};
        QTest::newRow("the low 8 bits count")
            << 0x1234FE << QStringLiteral("1") << 8 << 0xFF << QStringLiteral("0011")
            << QStringList{"Es zählen die unteren 8 Bit:", "A = 1111'1110, gelesen −1",
                           "B = 0000'0001, gelesen 1"}
            << QStringList{"The low 8 bits count:", "A = 1111'1110, read as −1",
                           "B = 0000'0001, read as 1"};
    }
    void onesComplementAddition() {
        QFETCH(int, a);
        QFETCH(QString, b);
        QFETCH(int, width);
        QFETCH(int, result);
        QFETCH(QString, flags);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        view->setSignedWidth(width);
        view->setOperation(ColumnOp::OnesComplementAdd);
        typeB(b);
        QVERIFY(view->onesComplement());
        const engine::OnesComplementSum &s = *view->onesComplement();
        QCOMPARE(s.result, result);
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(s.c).arg(s.v).arg(s.n).arg(s.z), flags);
        QCOMPARE(view->flagsLabel()->text(), QStringLiteral("C = %1   V = %2   N = %3   Z = %4")
                                                 .arg(s.c)
                                                 .arg(s.v)
                                                 .arg(s.n)
                                                 .arg(s.z));
        QVERIFY(!view->flags());
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        for (const QString &line : ::english() ? english : german) {
            QVERIFY2(lines.contains(line), qPrintable(line + u'|' + lines.join(u'|')));
        }
        // The board: the carry's ring at the left of the sum, the arrow down from it and along
        // the second line to column 0, where the carry is added.
        TEndAroundBoard *board = view->endAroundBoard();
        QVERIFY(board && board->isVisible());
        QVERIFY(!view->board()->isVisible());
        QCOMPARE(board->sum().result, result);
        const QPolygonF arrow = board->arrow();
        QCOMPARE(arrow.front().x(), board->carryRing().center().x());
        QCOMPARE(arrow.front().y(), board->carryRing().bottom());
        QCOMPARE(arrow.back().y(), board->addedDigit().center().y());
        QVERIFY(arrow.back().x() < board->addedDigit().left() &&
                arrow.back().x() > board->addedDigit().left() - board->addedDigit().width());
        QVERIFY(board->carryRing().center().y() < board->addedDigit().top());
        QVERIFY(board->sizeHint().width() <= board->width());

        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), result);
        // A refused B: A alone on the columns' board, no sum, no flags.
        typeB(QStringLiteral("x"));
        QVERIFY(!view->onesComplement());
        QVERIFY(!board->isVisible());
        QVERIFY(view->board()->isVisible() && view->board()->withoutB());
        QVERIFY(!view->flagsLabel()->isVisible());
    }

    // The words under the board as a screen reader has them: one spoken line for each written
    // line, none with a bit group, a group mark in a number or a sign that only the eye reads
    // ("A = 1111'1110, gelesen −1" is heard "A gleich 1 1 1 1 1 1 1 0, gelesen minus 1"), for
    // every operation; the text stays written for the eye.
    void columnWordsSpoken_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("german"); // spoken lines among the others
        QTest::addColumn<QStringList>("english");
        QTest::newRow("one's complement, end-around carry")
            << 0xFE << int{BinRow} << QStringLiteral("11") << int(ColumnOp::OnesComplementAdd)
            << QStringList{"A gleich 1 1 1 1 1 1 1 0, gelesen minus 1",
                           "Einerrücklauf: der Übertrag 1 aus Bit 7 kommt zur Einerstelle: 0 0 0 "
                           "0 0 0 0 1 plus 1 gleich 0 0 0 0 0 0 1 0",
                           "Ergebnis: 0 0 0 0 0 0 1 0, gelesen 2"}
            << QStringList{"A equals 1 1 1 1 1 1 1 0, read as minus 1",
                           "End-around carry: the carry 1 out of bit 7 goes to the ones place: 0 "
                           "0 0 0 0 0 0 1 plus 1 equals 0 0 0 0 0 0 1 0",
                           "Result: 0 0 0 0 0 0 1 0, read as 2"};
        QTest::newRow("binary addition, its flags")
            << 200 << int{BinRow} << QStringLiteral("1100100") << int(ColumnOp::Add)
            << QStringList{"1024er-Stelle: 0 plus 0 gleich 0",
                           "Ergebnis: 1 0 0 1 0 1 1 0 0 (dezimal 300)",
                           "C gleich 1: Übertrag aus der obersten Spalte, Bit 7",
                           "minus 56 plus 100 gleich 44 mit Vorzeichen: stimmt, V gleich 0"}
            << QStringList{"1024s place: 0 plus 0 equals 0",
                           "Result: 1 0 0 1 0 1 1 0 0 (decimal 300)",
                           "C equals 1: carry out of the top column, bit 7"};
        QTest::newRow("long multiplication in decimal")
            << 1234 << int{DecRow} << QStringLiteral("56") << int(ColumnOp::Multiply)
            << QStringList{"Einerstelle von B: 1234 mal 6 gleich 7404"}
            << QStringList{"Ones place of B: 1234 times 6 equals 7404"};
    }
    void columnWordsSpoken() {
        QFETCH(int, a);
        QFETCH(int, row);
        QFETCH(QString, b);
        QFETCH(int, op);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(row);
        typeB(b);
        // Read where a screen reader reads it: in the text, which has the focus.
        view->spoken()->setFocus();
        QTRY_VERIFY(view->spoken()->hasFocus());
        static const QRegularExpression drawn(
            QStringLiteral("[·−↑→„“]|\\d['\\x{2009}]\\d|\\d [=+:] \\d"));
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(view->spoken())->textInterface();
        QVERIFY(text);
        for (const ColumnOp each : ColumnTexts::Operations) {
            view->setOperation(each);
            QTRY_VERIFY(!view->textPending());
            const QStringList written = view->spoken()->toPlainText().split(u'\n');
            const QStringList spoken = text->text(0, text->characterCount()).split(u'\n');
            QCOMPARE(spoken.size(), written.size());
            for (const QString &line : spoken) {
                QVERIFY2(!drawn.match(line).hasMatch(),
                         qPrintable(ColumnTexts::name(each) + QStringLiteral(": ") + line));
            }
            if (each != ColumnOp(op)) {
                continue;
            }
            for (const QString &line : ::english() ? english : german) {
                QVERIFY2(spoken.contains(line), qPrintable(line + u'|' + spoken.join(u'|')));
            }
        }
    }

    // The width is the window's (K), and the view's list sets it for the whole window; the
    // flags and readings follow either way, and a refused B has none.
    void flagsFollowTheWidth() {
        track()->setPosition(200);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        typeB(QStringLiteral("100"));
        QVERIFY(view->flags()->c);
        pressInWindowFromView(Qt::Key_K);
        QCOMPARE(window_->workedSteps()->signedWidth(), 16);
        QCOMPARE(view->signedWidth(), 16);
        QCOMPARE(view->widthChooser()->currentData().toInt(), 16);
        QVERIFY(!view->flags()->c);
        QCOMPARE(view->flags()->asSigned.result, 300);
        view->widthChooser()->setFocus();
        QTest::keyClick(view->widthChooser(), Qt::Key_Down);
        QCOMPARE(window_->workedSteps()->signedWidth(), 24);
        QCOMPARE(view->signedWidth(), 24);
        QTest::keyClick(view->widthChooser(), Qt::Key_Up);
        QTest::keyClick(view->widthChooser(), Qt::Key_Up);
        QCOMPARE(window_->workedSteps()->signedWidth(), 8);
        QCOMPARE(view->flags()->asUnsigned.result, 44);
        typeB(QStringLiteral("x"));
        QVERIFY(!view->flags());
        QVERIFY(!view->flagsLabel()->isVisible());
    }

    // Long multiplication and division, two more operations of the list: the partial products
    // each from its place (in binary shift and add with the running total) and the sum's
    // columns; each step of the division from the quotient's first digit; the board's result
    // line; and what Übernehmen puts into the window: the product where it fits, the quotient.
    void longOperations_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QString>("board"); // the board's last line
        QTest::addColumn<int>("adopted");   // -1: not adopted
        QTest::newRow("1234 · 56")
            << 1234 << int{DecRow} << int(ColumnOp::Multiply) << QStringLiteral("56")
            << QStringList{"Einerstelle von B: 1'234 mal 6 gleich 7'404",
                           "10er-Stelle von B: 1'234 mal 5 gleich 6'170, ab dieser Stelle "
                           "geschrieben: 61'700",
                           "100er-Stelle: zusammen 11: schreibe 1, Übertrag 1",
                           "Ergebnis: 69'104 (dezimal 69'104)"}
            << QStringList{"Ones place of B: 1'234 times 6 equals 7'404",
                           "10s place of B: 1'234 times 5 equals 6'170, written from that place: "
                           "61'700",
                           "100s place: together 11: write 1, carry 1",
                           "Result: 69'104 (decimal 69,104)"}
            << QStringLiteral("69104") << 69104;
        QTest::newRow("binary 1011 · 101: shift and add")
            << 11 << int{BinRow} << int(ColumnOp::Multiply) << QStringLiteral("101")
            << QStringList{"Einerstelle von B: 1, also A ab dieser Stelle: 1011; Zwischensumme "
                           "1011",
                           "2er-Stelle von B: 0, nichts dazu; Zwischensumme 1011",
                           "4er-Stelle von B: 1, also A ab dieser Stelle: 10'1100; Zwischensumme "
                           "11'0111",
                           "Ergebnis: 11'0111 (dezimal 55)"}
            << QStringList{"Ones place of B: 1, so A written from that place: 1011; running total "
                           "1011",
                           "2s place of B: 0, nothing added; running total 1011",
                           "Result: 11'0111 (decimal 55)"}
            << QStringLiteral("110111") << 55;
        QTest::newRow("a product above the window's numbers")
            << engine::MaxZahl << int{HexRow} << int(ColumnOp::Multiply) << QStringLiteral("2")
            << QStringList{"Überlauf: 33'554'430 ist größer als 16'777'215"}
            << QStringList{"Overflow: 33,554,430 is greater than 16,777,215"}
            << QStringLiteral("1FFFFFE") << -1;
        QTest::newRow("1234 : 5")
            << 1234 << int{DecRow} << int(ColumnOp::Divide) << QStringLiteral("5")
            << QStringList{"100er-Stelle: 12 durch 5 gleich 2, 2 mal 5 gleich 10, Rest 2",
                           "10er-Stelle: 3 heruntergeholt, 23 durch 5 gleich 4, 4 mal 5 gleich "
                           "20, Rest 3",
                           "Einerstelle: 4 heruntergeholt, 34 durch 5 gleich 6, 6 mal 5 gleich "
                           "30, Rest 4",
                           "Ergebnis: 246 Rest 4 (dezimal 246 Rest 4)"}
            << QStringList{"100s place: 12 divided by 5 equals 2, 2 times 5 equals 10, "
                           "remainder 2",
                           "Ones place: bring down 4, 34 divided by 5 equals 6, 6 times 5 equals "
                           "30, remainder 4",
                           "Result: 246 remainder 4 (decimal 246 remainder 4)"}
            << QStringLiteral("4") << 246;
        QTest::newRow("FF : 10 in hexadecimal")
            << 0xFF << int{HexRow} << int(ColumnOp::Divide) << QStringLiteral("10")
            << QStringList{"Einerstelle: FF durch 10 gleich F, F mal 10 gleich F0, Rest F",
                           "Ergebnis: F Rest F (dezimal 15 Rest 15)"}
            << QStringList{"Result: F remainder F (decimal 15 remainder 15)"} << QStringLiteral("F")
            << 15;
        QTest::newRow("3 : 5, A smaller than B")
            << 3 << int{DecRow} << int(ColumnOp::Divide) << QStringLiteral("5")
            << QStringList{"Einerstelle: 3 durch 5 gleich 0, 0 mal 5 gleich 0, Rest 3",
                           "Ergebnis: 0 Rest 3 (dezimal 0 Rest 3)"}
            << QStringList{"Result: 0 remainder 3 (decimal 0 remainder 3)"} << QStringLiteral("3")
            << 0;
    }
    void longOperations() {
        QFETCH(int, a);
        QFETCH(int, row);
        QFETCH(int, op);
        QFETCH(QString, b);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        QFETCH(QString, board);
        QFETCH(int, adopted);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(row);
        view->setOperation(static_cast<ColumnOp>(op));
        typeB(b);
        QSignalSpy spy(view, &TColumnsView::adopted);
        QTRY_VERIFY(!view->textPending());
        const QStringList lines = view->spoken()->toPlainText().split(u'\n');
        for (const QString &line : ::english() ? english : german) {
            QVERIFY2(lines.contains(line), qPrintable(line + u'|' + lines.join(u'|')));
        }
        QVERIFY(!view->flags()); // no flags for these
        QVERIFY(!view->flagsLabel()->isVisible());
        const QList<BoardLine> &block = view->board()->block();
        QVERIFY(!block.isEmpty());
        QCOMPARE(block.back().kind, BoardLine::Kind::Result);
        QCOMPARE(block.back().cells.join(QString()), board);
        QCOMPARE(view->adoptButton()->isEnabled(), adopted >= 0);
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(spy.count(), adopted >= 0 ? 1 : 0);
        QCOMPARE(track()->position(), adopted >= 0 ? adopted : a);
        // Back to a written operation, the columns are on the board again.
        view->setOperation(WrittenOp::Add);
        QVERIFY(view->board()->block().isEmpty());
        QVERIFY(view->flags());
    }

    // Division by zero is refused with a reason, seen beside the field, heard as B becomes 0
    // and when adopting, in the words and the board's name, with Übernehmen disabled; another
    // B ends it.
    void divisionByZeroRefused() {
        track()->setPosition(1234);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        view->setOperation(ColumnOp::Divide);
        QSignalSpy spy(view, &TColumnsView::adopted);
        typeB(QStringLiteral("0"));
        const QString reason = ColumnTexts::byZero();
        QCOMPARE(view->noResult(), reason);
        QCOMPARE(view->refusal(), QString()); // B itself is a number
        QVERIFY(view->message()->isVisible());
        QCOMPARE(view->message()->text(), reason);
        QCOMPARE(announced(), reason);
        QVERIFY(!view->adoptButton()->isEnabled());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(), reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name),
                 reason);
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(view->adoptButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(track()->position(), 1234);
        QVERIFY(announced().endsWith(reason));
        QVERIFY(announced() != reason); // "Nicht übernommen: …"
        track()->setPosition(99);       // the slider moves: still refused
        QVERIFY(!view->adoptButton()->isEnabled());

        typeB(QStringLiteral("5"));
        QCOMPARE(view->noResult(), QString());
        QVERIFY(!view->message()->isVisible());
        QVERIFY(view->adoptButton()->isEnabled());
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(track()->position(), 19);
        QCOMPARE(announced(), english() ? QStringLiteral("Adopted: 19 remainder 4")
                                        : QStringLiteral("Übernommen: 19 Rest 4"));
    }

    // F8 goes through all twelve operations, one's-complement addition after the two's
    // complement subtraction, the long ones after the written ones, and round.
    void nextOperationCyclesAll() {
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QList<ColumnOp> seen{view->operation()};
        for (int i = 0; i < int(ColumnTexts::Operations.size()); ++i) {
            pressInView(Qt::Key_F8);
            seen << view->operation();
        }
        QCOMPARE(seen.size(), 13);
        QCOMPARE(seen.front(), ColumnOp::Add);
        QCOMPARE(seen.back(), ColumnOp::Add);
        QCOMPARE(seen[3], ColumnOp::OnesComplementAdd);
        QCOMPARE(seen[10], ColumnOp::Multiply);
        QCOMPARE(seen[11], ColumnOp::Divide);
        QVERIFY2(announced().startsWith(ColumnTexts::name(ColumnOp::Add)), qPrintable(announced()));
    }

    // A closed list's choice changed by the arrow keys is heard with what it makes of the task,
    // once: the operation, the row, the flags' width (with the flags), the adder. A screen
    // reader says nothing of such a change by itself. A choice the program makes (F8, the
    // adder's operation) is said where it is made, not twice.
    void listChoicesAreHeard_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("operation") << QStringLiteral("SpaltenRechenart") << int(Qt::Key_Down)
                                   << QStringLiteral("Subtraktion: 200 minus 100 gleich 100")
                                   << QStringLiteral("Subtraction: 200 minus 100 equals 100");
        QTest::newRow("row")
            << QStringLiteral("SpaltenZeile") << int(Qt::Key_Up)
            << QStringLiteral(
                   "Binärzahl: 1 1 0 0 1 0 0 0 plus 1 1 0 0 1 0 0 gleich 1 0 0 1 0 1 1 0 0")
            << QStringLiteral(
                   "Binary: 1 1 0 0 1 0 0 0 plus 1 1 0 0 1 0 0 equals 1 0 0 1 0 1 1 0 0");
        QTest::newRow("width of the flags")
            << QStringLiteral("SpaltenBreite") << int(Qt::Key_Down)
            << QStringLiteral(
                   "Flags in 16 Bit: 200 plus 100 gleich 300. C = 0, V = 0, N = 0, Z = 0")
            << QStringLiteral(
                   "Flags in 16 bits: 200 plus 100 equals 300. C = 0, V = 0, N = 0, Z = 0");
        QTest::newRow("adder")
            << QStringLiteral("SpaltenAddierwerkWahl") << int(Qt::Key_Down)
            << QStringLiteral("Addierwerk mit 4 Volladdierern: 1 1 0 0 1 0 0 0 plus 1 1 0 0 1 0 0 "
                              "gleich 1 0 0 1 0 1 1 0 0")
            << QStringLiteral("Adder of 4 full adders: 1 1 0 0 1 0 0 0 plus 1 1 0 0 1 0 0 equals "
                              "1 0 0 1 0 1 1 0 0");
    }
    void listChoicesAreHeard() {
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, german);
        QFETCH(QString, english);
        track()->setPosition(200);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        typeB(QStringLiteral("100"));
        auto *chooser = view->findChild<QComboBox *>(list);
        QVERIFY(chooser);
        chooser->setFocus();
        QSignalSpy heard(view, &TColumnsView::announced);
        QTest::keyClick(chooser, Qt::Key(key));
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.last().first().toString(), ::english() ? english : german);
        QVERIFY(!view->typing().isActive()); // B's words do not follow after it
        // F8 says its operation once, with the list focused too.
        heard.clear();
        pressInView(Qt::Key_F8);
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.last().first().toString(), view->opening());
    }

    // Only keys: open, type B, choose the operation, adopt, close; the focus comes back.
    void keyboardOnly() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QCOMPARE(QApplication::focusWidget(), view->field());
        QTest::keyClick(view->field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view->field(), QStringLiteral("121"));
        QCOMPARE(view->b(), 16);
        QCOMPARE(view->operation(), ColumnOp::Add);
        pressInView(Qt::Key_F8);
        QCOMPARE(view->operation(), ColumnOp::Subtract);
        // Heard with the digits spelled as the base row spells them, not as decimal numbers.
        QVERIFY2(announced().contains(english() ? u"1 0 2 1 minus 1 2 1 equals 2 0 0"
                                                : u"1 0 2 1 minus 1 2 1 gleich 2 0 0"),
                 qPrintable(announced()));
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), 18); // 1021₃ − 121₃ = 200₃
        QCOMPARE(announced(), english() ? QStringLiteral("Adopted: 2 0 0")
                                        : QStringLiteral("Übernommen: 2 0 0"));
        QCOMPARE(text("BaseN").trimmed(), QStringLiteral("200"));
        QCOMPARE(view->columns().a, 18); // A follows the adopted number
        pressInView(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        QTRY_VERIFY(window_->isActiveWindow());
        // The key that opened it closes it from inside, too.
        QVERIFY(openByKey());
        pressInView(Qt::Key_F7);
        QVERIFY(!view->isVisible());
    }

    // B typed is heard once the typing rests, as what B is with the result: not after every
    // key. A refusal is heard at once, and not again when the typing rests.
    void typedBIsHeardOnceTypingRests() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QSignalSpy heard(view, &TColumnsView::announced);
        QTest::keyClick(view->field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view->field(), QStringLiteral("121"));
        QVERIFY(view->typing().isActive());
        QCOMPARE(heard.count(), 0);
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.last().at(0).toString(), ColumnTexts::spokenSummary(view->columns()));
        QCOMPARE(announced(), english() ? QStringLiteral("1 0 2 1 plus 1 2 1 equals 1 2 1 2")
                                        : QStringLiteral("1 0 2 1 plus 1 2 1 gleich 1 2 1 2"));
        // The field's description, read with it, spells the numbers too.
        QCOMPARE(view->field()->accessibleDescription(), announced());

        QTest::keyClick(view->field(), Qt::Key_5); // no digit of base 3
        QCOMPARE(heard.count(), 2);
        QCOMPARE(heard.last().at(0).toString(), view->refusal());
        QTRY_VERIFY(!view->typing().isActive());
        QCOMPARE(heard.count(), 2);

        // Adopted before the typing rests: what came of it is the last word.
        QTest::keyClick(view->field(), Qt::Key_Backspace);
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!view->typing().isActive());
        QCOMPARE(heard.count(), 3);
        QVERIFY2(announced().startsWith(english() ? u"Adopted" : u"Übernommen"),
                 qPrintable(announced()));
    }

    // The column words are read from the units: Tab into them finds the caret in the first
    // line, wherever writing them left it.
    void columnWordsReadFromTheUnits() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("121"));
        QTRY_VERIFY(!view->textPending());
        QVERIFY(view->spoken()->blockCount() > 2);
        while (QApplication::focusWidget() != view->spoken()) {
            QWidget *before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != before);
        }
        QCOMPARE(view->spoken()->textCursor().position(), 0);
        QCOMPARE(view->spoken()->textCursor().block().text(),
                 ColumnTexts::spokenLines(view->columns()).front());
    }

    // Adopted by the button; a result out of range is not adopted, and says why.
    void adoptOnlyNumbersOfTheWindow() {
        track()->setPosition(engine::MaxZahl);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(HexRow);
        typeB(QStringLiteral("1"));
        QCOMPARE(view->columns().outcome, engine::WrittenOutcome::Overflow);
        QVERIFY(!view->adoptButton()->isEnabled());
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(track()->position(), engine::MaxZahl);
        QVERIFY2(announced().contains(english() ? u"Overflow" : u"Überlauf"),
                 qPrintable(announced()));

        view->setOperation(WrittenOp::Subtract);
        typeB(QStringLiteral("FF'FF'FE"));
        QVERIFY(view->adoptButton()->isEnabled());
        QTest::mouseClick(view->adoptButton(), Qt::LeftButton);
        QCOMPARE(track()->position(), 1);
        QCOMPARE(text("Hex").trimmed(), QStringLiteral("00'00'01"));
    }

    // A text that is no number in the row's system: a message beside the field, and until B
    // is a number again no result anywhere: the board shows A and the operator alone, the
    // words and the board's name say why, Übernehmen is disabled, and Strg+Return adopts
    // nothing and says why, seen and heard. A number again brings all back. B starts as 121₃.
    void refusedSecondNumber_data() {
        QTest::addColumn<QString>("typed"); // "⌫3": three backspaces at the end
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("deleted whole") << QString() << QStringLiteral("Bitte eine Zahl eingeben.")
                                       << QStringLiteral("Please enter a number.");
        QTest::newRow("deleted digit by digit")
            << QStringLiteral("⌫3") << QStringLiteral("Bitte eine Zahl eingeben.")
            << QStringLiteral("Please enter a number.");
        QTest::newRow("no digit of base 3")
            << QStringLiteral("125") << QStringLiteral("„5“ ist keine Ziffer zur Basis 3.")
            << QStringLiteral("“5” is not a digit in base 3.");
        QTest::newRow("too large") << QStringLiteral("100000000000000000") // 3¹⁷
                                   << QStringLiteral("Zu groß") << QStringLiteral("Too large");
    }
    void refusedSecondNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, german);
        QFETCH(QString, english);
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("121"));
        QCOMPARE(view->b(), 16);
        QSignalSpy adopted(view, &TColumnsView::adopted);

        if (typed == u"⌫3") {
            QTest::keyClick(view->field(), Qt::Key_End);
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(view->field(), Qt::Key_Backspace);
            }
        } else {
            typeB(typed);
        }
        const QString reason = view->refusal();
        const QString expected = ::english() ? english : german;
        QVERIFY2(!reason.isEmpty() && reason.startsWith(expected), qPrintable(reason));
        QVERIFY(view->message()->isVisible());
        QCOMPARE(view->message()->text(), reason);
        QCOMPARE(announced(), reason);
        QVERIFY(view->board()->withoutB());
        QVERIFY(!view->adoptButton()->isEnabled());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(), reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name),
                 reason);
        pressInView(Qt::Key_F8); // another operation has no result either
        QVERIFY2(announced().endsWith(reason), qPrintable(announced()));
        QVERIFY(!view->adoptButton()->isEnabled());
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(view->adoptButton(), Qt::LeftButton);
        QCOMPARE(adopted.count(), 0);
        QCOMPARE(track()->position(), 34);
        const QString notAdopted =
            (::english() ? QStringLiteral("Not adopted: ") : QStringLiteral("Nicht übernommen: ")) +
            reason;
        QCOMPARE(announced(), notAdopted);
        QVERIFY(view->message()->isVisible());
        QCOMPARE(view->message()->text(), notAdopted);

        // A number again: the result is back, and adopted once.
        view->setOperation(WrittenOp::Add);
        typeB(QStringLiteral("2"));
        QCOMPARE(view->refusal(), QString());
        QVERIFY(!view->message()->isVisible());
        QVERIFY(!view->board()->withoutB());
        QVERIFY(view->adoptButton()->isEnabled());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(), view->lines().join(u'\n'));
        pressInView(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(adopted.count(), 1);
        QCOMPARE(adopted.at(0).at(0).toInt(), 36);
        QCOMPARE(track()->position(), 36);
    }

    // Another row writes the refused B's last number in its system: the field holds a number
    // again, and the result is back.
    void anotherRowEndsARefusal() {
        setBasis(3);
        track()->setPosition(34);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("12"));
        typeB(QStringLiteral("129"));
        QVERIFY(!view->refusal().isEmpty());
        view->setRow(DecRow);
        QCOMPARE(view->field()->text(), QStringLiteral("5"));
        QCOMPARE(view->refusal(), QString());
        QVERIFY(!view->board()->withoutB());
        QVERIFY(view->adoptButton()->isEnabled());
        QCOMPARE(view->columns().exact, 39);
    }

    // A number in any marked form is read; the message stands close to the field.
    void markedSecondNumber() {
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("0x10"));
        QVERIFY(!view->message()->isVisible());
        QCOMPARE(view->b(), 16);
        typeB(QStringLiteral(""));
        QVERIFY(view->message()->isVisible());
        QVERIFY(view->message()->geometry().top() >= view->field()->geometry().bottom());
        QVERIFY(view->message()->geometry().top() - view->field()->geometry().bottom() < 40);
    }

    // A follows the slider; the base-N row's base reads B anew; another row writes B anew.
    void followsNumberAndBase() {
        setBasis(3);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        typeB(QStringLiteral("12"));
        QCOMPARE(view->b(), 5);
        track()->setPosition(100);
        QCOMPARE(view->columns().a, 100);
        QCOMPARE(view->columns().exact, 105);
        setBasis(5);
        QCOMPARE(view->b(), 7); // 12 read in base 5
        QVERIFY(view->rowChooser()->currentText().contains(u"5"));
        view->setRow(BinRow);
        QCOMPARE(view->field()->text(), QStringLiteral("111"));
        QCOMPARE(view->b(), 7);
        // The words follow line by line through longer and shorter texts, and end up as a text
        // written whole would be.
        for (const auto &[row, op] :
             {std::pair{BinRow, WrittenOp::Xor}, std::pair{BaseNRow, WrittenOp::Add},
              std::pair{HexRow, WrittenOp::ComplementSubtract},
              std::pair{DecRow, WrittenOp::Subtract}}) {
            view->setRow(row);
            view->setOperation(op);
            track()->setPosition(track()->position() * 7 + 3);
            QTRY_VERIFY(!view->textPending());
            QCOMPARE(view->spoken()->toPlainText(), view->lines().join(u'\n'));
        }
    }

    // Closed while a row is covered, and not opened by its key then; the closed view, still in
    // the accessibility tree, keeps no word or name that tells the number.
    void withheldWhileCovered() {
        track()->setPosition(213);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(DecRow);
        QTRY_VERIFY(!view->textPending());
        QVERIFY(view->spoken()->toPlainText().contains(u"214 (dezimal 214)") ||
                view->spoken()->toPlainText().contains(u"214 (decimal 214)"));
        QVERIFY(view->board()->accessibleName().contains(u"213"));
        window_->rowCover()->coverNext();
        QVERIFY(!view->isVisible());
        QCOMPARE(view->spoken()->toPlainText(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name),
                 QString());
        QCOMPARE(view->field()->accessibleDescription(), QString());
        pressInWindow(Qt::Key_F7);
        QVERIFY(!view->isVisible());
        window_->rowCover()->uncoverAll();
        pressInWindow(Qt::Key_F7);
        QVERIFY(view->isVisible());
        QTRY_VERIFY(!view->textPending());
        QCOMPARE(view->spoken()->toPlainText(), view->lines().join(u'\n'));
        // One's-complement addition's board forgets its name as well.
        view->setOperation(ColumnOp::OnesComplementAdd);
        QVERIFY(view->endAroundBoard()->accessibleName().contains(u"1101'0101"));
        window_->rowCover()->coverNext();
        QVERIFY(!view->isVisible());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(view->endAroundBoard())->text(QAccessible::Name),
            QString());
    }

    // The zoom: the board's digits and the view's texts grow with it, and shrink back with it.
    // A view opened after the zoom changed takes it too, as far as it stands clear of the digits
    // on this screen.
    void takesTheZoom() {
        window_->columns()->setScale(2.0);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        QVERIFY(view->contentScale() <= 2.0 && view->contentScale() >= TSideView::SmallestScale);
        QCOMPARE(view->field()->font().pixelSize(),
                 qRound(view->contentScale() * TColumnsView::FontPixels));
        view->setRow(BinRow);
        QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        // Closed, the view takes the zoom whole, and gives it back whole.
        window_->columns()->setScale(1.0);
        QTRY_VERIFY(!view->textPending());
        const QSize designedList = view->operations()->minimumSizeHint();
        const QSize designedView = view->sizeHint();
        window_->columns()->setScale(2.0);
        const QSize large = view->board()->sizeHint();
        QCOMPARE(view->field()->font().pixelSize(), 2 * TColumnsView::FontPixels);
        QVERIFY(view->operations()->minimumSizeHint().width() > designedList.width() * 17 / 10);
        window_->columns()->setScale(1.0);
        const QSize small = view->board()->sizeHint();
        QVERIFY2(large.width() > small.width() * 17 / 10,
                 qPrintable(QString::number(large.width())));
        QVERIFY(large.height() > small.height() * 17 / 10);
        QCOMPARE(view->field()->font().pixelSize(), TColumnsView::FontPixels);
        QCOMPARE(view->operations()->minimumSizeHint(), designedList);
        QCOMPARE(view->sizeHint(), designedView);
    }

    // The words stand whole: every line as wide as the text box leaves room for, and no more
    // lines than it shows unless it has to scroll (a scroll bar it does not need takes the room
    // of the lines' ends, which nothing else shows).
    void wordsStandWhole_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("b");
        QTest::newRow("404₇ + 1 with its flags")
            << 200 << int{BaseNRow} << int(ColumnOp::Add) << QStringLiteral("1");
        QTest::newRow("binary 200 − 100")
            << 200 << int{BinRow} << int(ColumnOp::Subtract) << QStringLiteral("1100100");
        QTest::newRow("hexadecimal 200 · 5")
            << 200 << int{HexRow} << int(ColumnOp::Multiply) << QStringLiteral("5");
    }
    void wordsStandWhole() {
        QFETCH(int, a);
        QFETCH(int, row);
        QFETCH(int, op);
        QFETCH(QString, b);
        track()->setPosition(a);
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(row);
        view->setOperation(static_cast<ColumnOp>(op));
        typeB(b);
        QTRY_VERIFY(!view->textPending());
        QPlainTextEdit *words = view->spoken();
        QTRY_VERIFY(words->isVisible());
        const QStringList lines = words->toPlainText().split(u'\n');
        if (lines.size() <= TColumnsView::MaxShownLines) {
            QTRY_COMPARE(words->verticalScrollBar()->maximum(), 0);
        }
        const QFontMetricsF metrics(words->font());
        const qreal room = words->viewport()->width() - 2 * words->document()->documentMargin();
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room,
                     qPrintable(QStringLiteral("%1 > %2: %3")
                                    .arg(metrics.horizontalAdvance(line))
                                    .arg(room)
                                    .arg(line)));
        }
    }

    // Beside the main window: none of the rows' digits under the view.
    void coversNoDigits() {
        const QRect screen = window_->screen()->availableGeometry();
        TColumnsView *view = openByKey();
        QVERIFY(view);
        view->setRow(BinRow);
        view->setOperation(WrittenOp::Xor);
        if (view->frameGeometry().width() + window_->frameGeometry().width() > screen.width()) {
            QSKIP("the screen has no room beside the window");
        }
        for (const char *row : {"Dez", "Hex", "Bin", "BaseN"}) {
            const QRect digits(label(QString::fromLatin1(row))->mapToGlobal(QPoint(0, 0)),
                               label(QString::fromLatin1(row))->size());
            QVERIFY2(!view->frameGeometry().intersects(digits), qPrintable(row));
        }
    }

private:
    void pressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    void pressInView(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == window_->columns()->view());
        QTest::keyClick(focus, key, modifiers);
    }
    // A key of the main window, pressed there while the view stays open.
    void pressInWindowFromView(Qt::Key key) {
        window_->activateWindow();
        QTRY_VERIFY(window_->isActiveWindow());
        pressInWindow(key);
    }
    TColumnsView *openByKey() {
        pressInWindow(Qt::Key_F7);
        TColumnsView *view = window_->columns()->view();
        return view && QTest::qWaitFor([view] { return view->isActiveWindow(); }) ? view : nullptr;
    }
    void typeB(const QString &b) {
        TColumnsView *view = window_->columns()->view();
        view->field()->selectAll();
        if (b.isEmpty()) {
            QTest::keyClick(view->field(), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(view->field(), b);
        }
    }
    void setBasis(int basis) {
        auto *arrows = find<TUpDown>(QStringLiteral("UpDownN"));
        arrows->setPosition(basis);
        emit arrows->click(); // as a click on the arrows: the window and its features follow
    }
    QString announced() const {
        auto *announcer = window_->findChild<TAnnouncer *>(QStringLiteral("Ansage"));
        return announcer ? announcer->announced() : QString();
    }
};

VELMIRO_TEST_MAIN(ColumnsViewTest)
#include "tcolumnsview_test.moc"
