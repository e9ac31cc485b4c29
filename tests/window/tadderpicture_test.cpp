// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawn ripple-carry adder, read from the pieces it paints: for sums worked by hand, each
// full adder's marked truth-table row, the carry drawn into each column and the sum; the mark
// framing exactly the cells of its row with the pointer beside it; each full adder's gates and
// the carry it passes to the left; wires drawn thick only where they carry 1; and a picture
// that takes the zoom without growing past the screen.

#include "test_main.h"
#include "window/columns/tadderpicture.h"

#include <QScreen>

using Part = TAdderPicture::Part;

namespace {

// The digits drawn for one part in every column from 0 up, as one string.
QString drawnDigits(const TAdderPicture &picture, Part part, int columns) {
    QString digits;
    for (int column = 0; column < columns; ++column) {
        digits += picture.drawn(part, column);
    }
    return digits;
}

} // namespace

class AdderPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each column's row is 4·a + 2·b + carry in; the carries string is the carry into columns
    // 0, 1, … and, last, the one out of the top full adder.
    void drawsTheSum_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("carries");
        QTest::addColumn<QString>("sums");
        // 0101'1010 + 0111'0011 = 1100'1101, digits from column 0.
        QTest::newRow("90 + 115") << 0x5A << 0x73 << 8 << "26146371"
                                  << "001001110"
                                  << "10110011";
        QTest::newRow("15 + 1 at 4 bits, a carry through all") << 0xF << 1 << 4 << "6555"
                                                               << "01111"
                                                               << "0000";
        QTest::newRow("the low 4 bits of 0x1F + 0x2A") << 0x1F << 0x2A << 4 << "4657"
                                                       << "00111"
                                                       << "1001";
        QTest::newRow("0 + 0") << 0 << 0 << 8 << "00000000"
                               << "000000000"
                               << "00000000";
        QTest::newRow("255 + 255") << 0xFF << 0xFF << 8 << "67777777"
                                   << "011111111"
                                   << "01111111";
    }
    void drawsTheSum() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, bits);
        QFETCH(QString, rows);
        QFETCH(QString, carries);
        QFETCH(QString, sums);
        TAdderPicture picture(nullptr);
        picture.setAdder(engine::RippleAdd(a, b, static_cast<std::uint8_t>(bits)));
        QString marked;
        for (int column = 0; column < bits; ++column) {
            marked += QString::number(picture.markedRow(column));
        }
        QCOMPARE(marked, rows);
        QCOMPARE(drawnDigits(picture, Part::Carry, bits + 1), carries);
        QCOMPARE(drawnDigits(picture, Part::Sum, bits), sums);
        QCOMPARE(picture.markedRow(bits), -1);
        int titles = 0;
        for (const TAdderPicture::Piece &piece : picture.pieces()) {
            titles += piece.part == Part::Title ? 1 : 0;
        }
        QCOMPARE(titles, bits);
        QCOMPARE(picture.drawn(Part::Title, bits - 1),
                 QCoreApplication::translate("TAdderPicture", "Volladdierer %1").arg(bits - 1));
    }

    // The mark frames the five cells of its row and no others, they alone in bold, the pointer
    // at its left; each full adder's sum is its second XOR's value, its carry out the OR's,
    // which is the carry drawn into the next column.
    void markAndGates() {
        TAdderPicture picture(nullptr);
        picture.setAdder(engine::RippleAdd(0x5A, 0x73, 8));
        for (int column = 0; column < 8; ++column) {
            QRectF mark;
            QRectF pointer;
            QList<QRectF> inRow;
            int rowCells = 0;
            for (const TAdderPicture::Piece &piece : picture.pieces()) {
                if (piece.column != column) {
                    continue;
                }
                if (piece.part == Part::RowMark) {
                    QVERIFY(mark.isNull());
                    mark = piece.box;
                } else if (piece.part == Part::Pointer) {
                    pointer = piece.box;
                } else if (piece.part == Part::TableCell) {
                    ++rowCells;
                    if (piece.on) {
                        QCOMPARE(piece.index / 5, picture.markedRow(column));
                        inRow << piece.box;
                    }
                }
            }
            QCOMPARE(rowCells, 40);
            QCOMPARE(inRow.size(), 5);
            for (const QRectF &cell : inRow) {
                QVERIFY(mark.contains(cell));
            }
            QVERIFY(pointer.right() <= mark.left());
            QVERIFY(pointer.top() >= mark.top() && pointer.bottom() <= mark.bottom());
            QCOMPARE(picture.drawn(Part::GateValue, column, TAdderPicture::XorCarry),
                     picture.drawn(Part::Sum, column));
            QCOMPARE(picture.drawn(Part::GateValue, column, TAdderPicture::OrCarries),
                     picture.drawn(Part::Carry, column + 1));
            const QStringList names{QStringLiteral("XOR"), QStringLiteral("AND"),
                                    QStringLiteral("XOR"), QStringLiteral("AND"),
                                    QStringLiteral("OR")};
            for (int gate = 0; gate < 5; ++gate) {
                QCOMPARE(picture.drawn(Part::Gate, column, gate), names[gate]);
            }
        }
        // The marked cells' digits are the row's, read back from the table: row 6 is 1 1 0 | 0 1.
        QString row;
        for (int cell = 0; cell < 5; ++cell) {
            row += picture.drawn(Part::TableCell, 1, 6 * 5 + cell);
        }
        QCOMPARE(row, QStringLiteral("11001"));
    }

    // A wire is thick where it carries 1: none for 0 + 0; for 255 + 255 every carry between two
    // full adders, and the carry into column 0 stays thin.
    void wiresCarryTheirValues() {
        TAdderPicture picture(nullptr);
        picture.setAdder(engine::RippleAdd(0, 0, 8));
        for (const TAdderPicture::Piece &piece : picture.pieces()) {
            QVERIFY(!piece.on || piece.part == Part::RowMark || piece.part == Part::Pointer ||
                    piece.part == Part::TableCell);
        }
        picture.setAdder(engine::RippleAdd(0xFF, 0xFF, 8));
        int thick = 0;
        int thin = 0;
        for (const TAdderPicture::Piece &piece : picture.pieces()) {
            if (piece.part == Part::Wire) {
                (piece.on ? thick : thin) += 1;
            }
            if (piece.part == Part::Carry) {
                QCOMPARE(piece.on, piece.column != 0);
            }
        }
        QVERIFY(thick > 0 && thin > 0);
    }

    // The zoom makes it larger, but never wider than the screen (the test's screen is a small
    // one); 4 bits are about half as wide as 8.
    void takesTheZoomWithinTheScreen() {
        TAdderPicture picture(nullptr);
        picture.setScale(0.5);
        picture.setAdder(engine::RippleAdd(1, 2, 4));
        const QSize four = picture.sizeHint();
        picture.setAdder(engine::RippleAdd(1, 2, 8));
        const QSize eight = picture.sizeHint();
        QVERIFY(four.width() < eight.width() * 6 / 10);
        QCOMPARE(four.height(), eight.height());
        const int room = picture.screen()->availableGeometry().width();
        for (const qreal zoom : {1.0, 2.0, 3.0}) {
            picture.setScale(zoom);
            QVERIFY2(picture.sizeHint().width() <= room, qPrintable(QString::number(zoom)));
        }
        picture.setAdder(engine::RippleAdd(1, 2, 4));
        picture.setScale(1.0);
        const QSize small = picture.sizeHint();
        picture.setScale(1.5);
        if (small.width() * 3 / 2 <= room - 64) {
            QVERIFY(picture.sizeHint().width() >= small.width() * 14 / 10);
            QVERIFY(picture.sizeHint().height() >= small.height() * 14 / 10);
        }
    }
};

VELMIRO_TEST_MAIN(AdderPictureTest)
#include "tadderpicture_test.moc"
