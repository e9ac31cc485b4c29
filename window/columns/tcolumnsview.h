// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flags.h"
#include "engine/long_arithmetic.h"
#include "engine/ripple_adder.h"
#include "engine/sign_codes.h"
#include "engine/written_columns.h"
#include "window/columns/columntexts.h"
#include "window/sideview/tsideview.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAdderPicture;
class TColumnBoard;
class TEndAroundBoard;

// Written arithmetic in a side view (TSideView) beside the main window, which the user works
// in: opened, it has the focus in B's field. The window's number is A, live; B is typed in the
// chosen row's system (or in any form the reader takes, "0x…", "0b…"); the operation and the row
// are chosen from lists. The board shows the columns at once; a read-only text with a caret
// holds the same columns in words, one line each from the units to the left, for a screen
// reader to read line by line, written once per turn of the event loop. A text that is no number
// says why beside the field; until B is a number again, the board, the words and Übernehmen have
// no result. One's-complement addition has a board of its own (TEndAroundBoard), and a binary
// addition may have its ripple-carry adder drawn under the board (TAdderPicture); each is made
// when first needed.
class TColumnsView : public TSideView {
    Q_OBJECT

public:
    static constexpr int FontPixels = 20;
    // The lines of words shown at once; more scroll. Fewer while the adder is drawn above them,
    // which says the most of them.
    static constexpr int MaxShownLines = 16;
    static constexpr int ShownLinesBesideAdder = 6;
    // Once B's typing has rested this long, a screen reader hears the task with its result:
    // not on every key, which would cut off the echo of the next one.
    static constexpr std::chrono::milliseconds SpeakTypedAfter{800};

    // `rows` names the rows B may be written in, top to bottom, with their bases.
    struct RowChoice {
        QString title;
        std::uint8_t base;
    };
    explicit TColumnsView(QWidget *window);

    void setRows(const QList<RowChoice> &rows);
    void setRow(int index);
    int row() const;
    void setOperation(ColumnOp op);
    void setOperation(engine::WrittenOp op) { setOperation(columnOp(op)); }
    ColumnOp operation() const;
    // The next operation in the list, after the last the first.
    void nextOperation();
    // A, as the window's number changed; also the rows' bases (the base-N row's).
    void follow(std::int32_t a, const QList<RowChoice> &rows);

    // The width of the flags and readings, 8, 16 or 24 bits (the window's key K); the two's
    // complement is written in that many bits at least.
    void setSignedWidth(int bits);
    int signedWidth() const { return engine::BitCount(width_); }
    // The flags of the operation at that width; none while B's text is refused, and none for
    // one's-complement addition, which has its own.
    const std::optional<engine::ArithmeticFlags> &flags() const { return flags_; }
    // One's-complement addition of the low W bits, while it is the operation and B a number.
    const std::optional<engine::OnesComplementSum> &onesComplement() const { return ones_; }

    // The ripple-carry adder of a binary addition, drawn above the words: shown or hidden, and
    // at 4 or 8 bits, chosen by key or the view's list and kept while the program runs. Chosen
    // while another operation or row is, the view goes to the addition in the binary row (B
    // keeps its number); the picture is made when first shown. toggleAdder() hides a shown
    // adder and shows one that is not (also one chosen that waits for a binary addition).
    void toggleAdder();
    void nextAdderWidth();
    // 0 for hidden, else 4 or 8.
    void chooseAdder(int bits);
    bool adderChosen() const { return adderOn_; }
    int adderBits() const { return adderBits_; }
    // Whether the picture stands in the view now: chosen, for a binary addition with a B.
    bool showsAdder() const;
    TAdderPicture *adderPicture() const { return adder_; }
    QComboBox *adderChooser() const { return adderList_; }
    // One's-complement addition's board, made when that operation is first chosen.
    TEndAroundBoard *endAroundBoard() const { return endAround_; }
    // What the text holds, line by line, once written.
    QStringList lines() const;

    // The columns of the last B that was a number; while B's text is refused, none is shown,
    // said or adopted.
    const engine::WrittenColumns &columns() const { return columns_; }
    // Long multiplication and division, while one of them is the operation.
    const engine::LongMultiplication &multiplication() const { return multiplication_; }
    const engine::LongDivision &division() const { return division_; }
    // A, the window's number.
    std::int32_t a() const { return a_; }
    // Why there is no result: B's text is refused, or B is 0 in a division; empty otherwise.
    QString noResult() const;
    std::int32_t b() const { return b_; }
    // Why B's text is no number, or empty while it is one.
    const QString &refusal() const { return refusal_; }
    QLineEdit *field() const { return field_; }
    QComboBox *operations() const { return operations_; }
    QComboBox *rowChooser() const { return rows_; }
    QPushButton *adoptButton() const { return adopt_; }
    QPlainTextEdit *spoken() const { return spoken_; }
    // Whether the text waits for the next turn of the event loop to follow the columns.
    bool textPending() const { return textPending_; }
    // Runs while B's typing has not yet rested.
    const QTimer &typing() const { return typed_; }
    QLabel *message() const { return message_; }
    QLabel *flagsLabel() const { return flagsLabel_; }
    QComboBox *widthChooser() const { return widths_; }
    TColumnBoard *board() const { return board_; }
    // What a screen reader hears when the view opens or its operation changes by key.
    QString opening() const;
    // The task with its result as a screen reader hears it, the digits spelled as the rows'.
    QString spokenTask() const;

    // Shows the view beside the main window, activated, the focus in B's field.
    void open();
    // Empties the closed view's words and names: a hidden window stays in the accessibility
    // tree, and they would tell the number that a covered row hides. open() writes them anew.
    void forget();
    // Puts the result into the window where it is one of its numbers.
    void adopt();

signals:
    void adopted(int result);
    // The user chose another width in the view.
    void widthChosen(int bits);
    void announced(const QString &spoken);

protected:
    void scaleContents(qreal factor) override;
    void sizeToContents() override;
    QSize contentsSize() override;
    QWidget *focusTarget() const override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void colourMessage();
    void readB();
    void recompute();
    void writeText();
    void fitText();
    void speakLines();
    std::uint8_t rowBase() const;
    void followAdder();
    // Says a list's new choice with the task it makes.
    void sayChoice(const QComboBox *list);
    void showOnesComplement();
    int shownLines() const;

    QLabel *title_;
    QComboBox *operations_;
    QComboBox *rows_;
    QLabel *fieldLabel_;
    QLineEdit *field_;
    QLabel *message_;
    QPushButton *adopt_;
    TColumnBoard *board_;
    QLabel *flagsLabel_;
    QComboBox *widths_;
    QComboBox *adderList_;
    TAdderPicture *adder_ = nullptr;
    TEndAroundBoard *endAround_ = nullptr;
    QPlainTextEdit *spoken_;
    QList<RowChoice> choices_;
    engine::WrittenColumns columns_;
    engine::LongMultiplication multiplication_;
    engine::LongDivision division_;
    bool byZero_ = false;
    std::optional<engine::ArithmeticFlags> flags_;
    std::optional<engine::OnesComplementSum> ones_;
    bool adderOn_ = false;
    int adderBits_ = 8;
    engine::SignedWidth width_ = engine::SignedWidth::Bits8;
    QString refusal_;
    std::int32_t a_ = 0;
    std::int32_t b_ = 1;
    bool textPending_ = false;
    QTimer typed_;
};
