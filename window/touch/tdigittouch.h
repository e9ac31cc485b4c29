// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "window/numberrows.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <string_view>

class QMenu;
class TLabel;

// Single digits of the rows, touched: a click on a binary digit switches that bit, the wheel
// over any digit steps that digit alone (no carry), and the digit cursor does both from the
// keyboard. The number it makes is asked for through `numberWanted`, which the window puts on
// the slider, as every change of the number goes. After each change the digits that changed
// are marked in every row until the next change (a setting of the row menu turns the marks
// off); a binary digit's tooltip names its bit and value (bitLine).
//
// The cursor (TLabel::setCursorGlyph) is moved from row to row by keys of the key map: into a
// row and on (nextRow), and while it is in a row, its own keys (the arrows move it and step its
// digit, Space switches a bit) and Escape, which ends it. It leaves the keyboard focus where it
// is: a screen reader follows it as the row's one child.
class TDigitTouch : public QObject {
    Q_OBJECT

public:
    TDigitTouch(QWidget *window, const NumberRows &rows, const engine::CounterState &state);

    // The number or the base changed: the marks and the cursor follow the rows' new texts.
    void follow();
    // A practice task holds the number (true): the digits are not touched and the cursor
    // leaves; or practice ended.
    void setHeld(bool held);

    // The row menu's setting "Änderungen markieren", outside a practice task.
    void addTo(QMenu *menu, TLabel *row, bool task);
    void setMarksShown(bool shown);
    bool marksShown() const { return marksShown_; }

    // The cursor into the first shown row, then each next one, then away.
    void nextRow();
    // The cursor leaves its row; false when it was in none.
    bool leave();
    // A row was covered or uncovered: the cursor leaves a covered row, whose marks go.
    void coversChanged();
    TLabel *cursorRow() const { return cursorRow_; }
    int cursorPlace() const { return cursorPlace_; }
    // The cursor's keys. Whether the cursor takes a key: it is in a row that is shown and may be
    // touched; where its row no longer is, it leaves, and false.
    bool cursorTakesKeys();
    // One place to the left (higher) or right, within the row's digits.
    void moveCursor(bool left);
    // The digit under the cursor one up or down, alone (no carry).
    void stepCursorDigit(bool up);
    // The bit under the cursor switched, in the binary row.
    void switchCursorBit();

    // What a screen reader says of place k of a row ("Bit 7 von Binärzahl: 1").
    QString spokenPlace(const TLabel *row, int place) const;
    // The line a binary digit adds to its row's tooltip ("Bit 7: 128"); empty elsewhere and
    // where the row's digits may not be touched.
    QString bitLine(const TLabel *row, QPoint at) const;

signals:
    // A digit touched: the window moves the slider to the number.
    void numberWanted(int zahl);
    // The cursor needs every place of a row: the rows are to show their full forms, as after
    // any change, also where they still show the laid-out "0 " of the start.
    void fullFormsWanted();
    // The cursor came into a row (true) or left the rows: its keys act only while it is in one.
    void cursorShown(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool touchable(const TLabel *row) const;
    void clicked(TLabel *row, int index);
    void wheeled(TLabel *row, int index, int steps);
    void hovered(TLabel *row, int index);
    void placeCursor();
    int placeAt(const TLabel *row, int index) const;

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    // The rows' texts at the last change, top to bottom, as the engine reads them.
    struct Shown {
        std::array<char, 32> chars{};
        std::size_t size = 0;
        std::string_view view() const { return {chars.data(), size}; }
    };
    std::array<Shown, NumberRows::Count> shown_;
    std::uint8_t shownBasis_;
    bool marksShown_ = true;
    bool held_ = false;
    TLabel *cursorRow_ = nullptr;
    int cursorPlace_ = 0;
};
