// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/counter_state.h"
#include "window/numberrows.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <string_view>

class QKeyEvent;
class QMenu;
class TLabel;
class TTrackBar;

// Single digits of the rows, touched: a click on a binary digit switches that bit, the wheel
// over any digit steps that digit alone (no carry), and the digit cursor does both from the
// keyboard. Every change of the number goes through the slider. After each change the digits
// that changed are marked in every row until the next change (a setting of the row menu turns
// the marks off); a binary digit's tooltip names its bit and value (bitLine).
//
// The cursor (TLabel::setCursorGlyph) is moved from row to row by a key of the key map; while it
// is in a row, the arrows move it and step its digit, Space switches a bit, Escape ends it. It
// takes those keys from the whole window only while it is there (Escape, which ends it, is the
// key router's), and leaves the keyboard focus
// where it is: a screen reader follows it as the row's one child.
class TDigitTouch : public QObject {
    Q_OBJECT

public:
    TDigitTouch(QWidget *window, const NumberRows &rows, const engine::CounterState &state,
                TTrackBar *track);

    // The number or the base changed: the marks and the cursor follow the rows' new texts.
    void follow();

    // The row menu's setting "Änderungen markieren".
    void addTo(QMenu *menu);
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

    // What a screen reader says of place k of a row ("Bit 7 von Binärzahl: 1").
    QString spokenPlace(const TLabel *row, int place) const;
    // The line a binary digit adds to its row's tooltip ("Bit 7: 128"); empty elsewhere and
    // where the row's digits may not be touched.
    QString bitLine(const TLabel *row, QPoint at) const;

signals:
    // The cursor needs every place of a row: the rows are to show their full forms, as after
    // any change, also where they still show the laid-out "0 " of the start.
    void fullFormsWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool touchable(const TLabel *row) const;
    void clicked(TLabel *row, int index);
    void wheeled(TLabel *row, int index, int steps);
    void hovered(TLabel *row, int index);
    bool cursorKey(const QKeyEvent &event);
    void stepCursorDigit(bool up);
    void placeCursor();
    int placeAt(const TLabel *row, int index) const;

    QWidget *window_;
    NumberRows rows_;
    const engine::CounterState &state_;
    TTrackBar *track_;
    // The rows' texts at the last change, top to bottom, as the engine reads them.
    struct Shown {
        std::array<char, 32> chars{};
        std::size_t size = 0;
        std::string_view view() const { return {chars.data(), size}; }
    };
    std::array<Shown, NumberRows::Count> shown_;
    std::uint8_t shownBasis_;
    bool marksShown_ = true;
    TLabel *cursorRow_ = nullptr;
    int cursorPlace_ = 0;
};
