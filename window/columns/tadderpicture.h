// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ripple_adder.h"

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QPainter;

// The ripple-carry adder drawn: one full adder per column, the top column at the left and
// column 0 at the right as on the board, each carry passed to the left on a wire between them.
// Each full adder shows its inputs a, b and the carry in, its five gates (a XOR b, a AND b,
// that XOR the carry in, AND the carry in, the two ANDs ORed) with the value each gives, the sum
// below it, and under that its truth table with the row in use framed, pointed at and in bold.
// A wire carrying 1 is drawn thicker than one carrying 0.
//
// What it draws is a list of pieces (pieces()), laid out once per change of the sum or the
// scale, in units of the designed size; the painting only walks the list at the scale. Only
// drawn: a screen reader reads the same adder from the view's text.
class TAdderPicture : public QWidget {
    Q_OBJECT

public:
    // The size of its labels at the designed size; the values are larger, the table smaller.
    static constexpr int FontPixels = 13;

    enum class Part : std::uint8_t {
        Title,     // "Volladdierer 3"
        Name,      // a signal's name: "a", "b", "s", "Übertrag"
        Input,     // the digit of a or b
        Carry,     // the digit of the carry into a column: from the right into column 0,
                   // between two full adders, and as column `bits` out of the top one
        Sum,       // the digit of the sum
        Frame,     // a full adder's frame
        Gate,      // a gate's box with its name; index 0 .. 4, as in Gates
        GateValue, // the digit a gate gives
        Wire,      // a wire's segment; index: the signal it carries, as in Signal
        Junction,  // where a wire branches; index: its signal
        TableHead, // the truth table's heading cell
        TableCell, // one digit of the truth table; index: the row · 8 + the column 0 .. 4
        RowMark,   // the frame round the row in use; index: the row
        Pointer,   // the triangle pointing at that row
    };
    // The gates of a full adder, in their index order.
    enum Gate : std::uint8_t { XorAB, AndAB, XorCarry, AndCarry, OrCarries };
    // The signals of a full adder: its inputs, a XOR b, a AND b, the carry in, that AND x, the
    // sum and the carry out (also on the wire to the next full adder).
    enum Signal : std::uint8_t { A, B, X, G, CarryInto, P, Sum, CarryOutOf };

    struct Piece {
        Part part = Part::Wire;
        int column = -1; // the full adder; `bits` for the top one's carry out, its digit and name
        int index = 0;
        QRectF box;      // a text's, gate's or frame's box; in units of the designed size
        QLineF line;     // a wire's segment
        QString text;    // a text's, or a gate's name
        bool on = false; // the wire or digit carries 1; the table's cell lies in the row in use
    };

    explicit TAdderPicture(QWidget *parent);

    void setAdder(const engine::RippleAdder &adder);
    const engine::RippleAdder &adder() const { return adder_; }
    // The window's zoom: the picture that much larger.
    void setScale(qreal factor);
    qreal scale() const { return factor_; }

    const QList<Piece> &pieces() const { return pieces_; }
    // The truth-table row marked in a full adder, or −1 where none is.
    int markedRow(int column) const;
    // The text drawn for a full adder's part (its index where it has several), or empty.
    QString drawn(Part part, int column, int index = 0) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();
    void layOutAdder(int column, qreal left);
    void fill();
    void addWire(int column, Signal signal, const QList<QPointF> &path);
    void addText(Part part, int column, const QRectF &box, const QString &text, int index = 0);
    QFont font(qreal pixels, bool bold = false) const;
    // The faces of its texts.
    enum class Face : std::uint8_t { Label, Small, Value, Table, TableBold, Subscript };
    QFont fontOf(Face face) const;
    const QStaticText &staticText(Face face, const QString &text) const;
    // The pieces of the background (frames, gates, names, the tables), or the others over it.
    void paintPieces(QPainter &painter, bool background) const;

    engine::RippleAdder adder_;
    qreal factor_ = 1.0;
    QSizeF size_; // the designed size
    QList<Piece> pieces_;
    // The names the painting needs, translated once per layout.
    QString carryName_;
    QString carryInName_;
    QString carryOutName_;
    mutable std::array<QHash<QString, QStaticText>, 6> texts_;
    QPixmap background_;
    qreal backgroundScale_ = 0;
    qint64 backgroundColours_ = 0;
};
