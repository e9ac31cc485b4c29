// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/touch/tdigittouch.h"

#include "controls/tlabel.h"
#include "engine/digit_places.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>

using engine::NumberSystem;

namespace {

// A row's text in a buffer of the engine's characters, without allocating: a row shows only
// ASCII digits, apostrophes and blanks.
void readInto(const QString &text, std::array<char, 32> &chars, std::size_t &size) {
    // A text beyond 32 characters is cut. Each UTF-16 unit gives one character, '?' outside ASCII,
    // so that positions here are also positions in the label's text.
    size = std::min<std::size_t>(static_cast<std::size_t>(text.size()), chars.size());
    const ushort *from = text.utf16();
    for (std::size_t i = 0; i < size; ++i) {
        chars[i] = from[i] < 0x80 ? static_cast<char>(from[i]) : '?';
    }
}

QByteArray latin1(const TLabel *row) { return row->text().toLatin1(); }

// The view only borrows the bytes: the QByteArray must outlive it. A temporary passed within one
// call, as in placeAt(), lasts until that call returns.
std::string_view view(const QByteArray &text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// The decimal places by their names, from the ones up.
const char *const DecimalPlaces[] = {
    QT_TRANSLATE_NOOP("TDigitTouch", "Einerstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Zehnerstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Hunderterstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Tausenderstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Zehntausenderstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Hunderttausenderstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Millionenstelle"),
    QT_TRANSLATE_NOOP("TDigitTouch", "Zehnmillionenstelle"),
};

} // namespace

// The texts and the base at the start are kept, so that the first follow() has something to
// compare with. The row is captured in each connection, because the glyph signals carry only a
// position.
TDigitTouch::TDigitTouch(QWidget *window, const NumberRows &rows, const engine::CounterState &state)
    : QObject(window), window_(window), rows_(rows), state_(state), shownBasis_(state.Basis) {
    for (std::size_t i = 0; i < NumberRows::Count; ++i) {
        TLabel *row = rows_[i].number;
        readInto(row->text(), shown_[i].chars, shown_[i].size);
        row->setGlyphTouch(true);
        row->installEventFilter(this);
        connect(row, &TLabel::glyphClicked, this, [this, row](int at) { clicked(row, at); });
        connect(row, &TLabel::glyphWheeled, this,
                [this, row](int at, int steps) { wheeled(row, at, steps); });
        connect(row, &TLabel::glyphHovered, this, [this, row](int at) { hovered(row, at); });
    }
}

// Places count from the right, 0 being the ones; the callers take a negative result as no digit at
// that position.
int TDigitTouch::placeAt(const TLabel *row, int index) const {
    return engine::PlaceOfIndex(view(latin1(row)), index);
}

// A row's digits may be touched while they are shown and the number may be moved: not under a
// cover, and not while practice holds the number.
bool TDigitTouch::touchable(const TLabel *row) const { return row && !row->isCovered() && !held_; }

// The flag is set before the cursor leaves, so that a slot of cursorShown() already finds the rows
// untouchable.
void TDigitTouch::setHeld(bool held) {
    held_ = held;
    if (held) {
        leave();
    }
}

// Only the binary row answers a click. The new number is asked for by numberWanted() and state_ is
// left as it is, as in the other methods that move the number.
void TDigitTouch::clicked(TLabel *row, int index) {
    if (!touchable(row)) {
        return;
    }
    const int place = placeAt(row, index);
    if (row == rows_.number(NumberSystem::Binary) && place >= 0) {
        emit numberWanted(engine::ToggleBit(state_.Zahl, place));
    }
}

void TDigitTouch::wheeled(TLabel *row, int index, int steps) {
    if (!touchable(row)) {
        return;
    }
    const int place = placeAt(row, index);
    if (place < 0) {
        return;
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    // The steps add up on a local copy, so that a turn of three steps asks for one number and not
    // for three in a row.
    std::int32_t zahl = state_.Zahl;
    for (int i = 0; i < std::abs(steps); ++i) {
        zahl = engine::StepPlace(zahl, base, place, steps > 0);
    }
    emit numberWanted(zahl);
}

// -1 takes the highlight away, over a separator as well as in a row that may not be touched.
void TDigitTouch::hovered(TLabel *row, int index) {
    row->setHoveredGlyph(touchable(row) && placeAt(row, index) >= 0 ? index : -1);
}

// Compares each row with the text it showed last, so it has to run after the rows have their new
// texts. The base is compared before shownBasis_ is overwritten.
void TDigitTouch::follow() {
    const bool baseChanged = shownBasis_ != state_.Basis;
    shownBasis_ = state_.Basis;
    for (std::size_t i = 0; i < NumberRows::Count; ++i) {
        TLabel *row = rows_[i].number;
        if (row->isCovered()) {
            // shown_ is not updated here: after uncovering, the next comparison is with the text
            // from before the cover.
            row->setMarkedGlyphs(0); // where a covered row changed would tell of its digits
            continue;
        }
        Shown now;
        readInto(row->text(), now.chars, now.size);
        if (now.view() == shown_[i].view()) {
            continue; // the number did not move: the marks of the last change stay
        }
        // A new base rewrites the base-N row even for the same number: 10 reads 13 in base 7 and
        // 12 in base 8. Such a difference is no change of the number and is not marked.
        const bool marked = marksShown_ && !(baseChanged && rows_[i].system == NumberSystem::BaseN);
        row->setMarkedGlyphs(marked ? engine::ChangedCharacters(shown_[i].view(), now.view()) : 0);
        // Stored with the marks off too, so that marks switched on later show only the change that
        // follows.
        shown_[i] = now;
    }
    if (cursorRow_) {
        placeCursor();
    }
}

void TDigitTouch::addTo(QMenu *menu, TLabel * /*row*/, bool task) {
    if (task) {
        return;
    }
    menu->addSeparator();
    QAction *marks = menu->addAction(tr("Änderungen markieren"));
    marks->setCheckable(true);
    // Set before the connection is made, so that filling the menu does not itself call
    // setMarksShown().
    marks->setChecked(marksShown_);
    connect(marks, &QAction::toggled, this, &TDigitTouch::setMarksShown);
}

// Switching off clears the marks at once; switching on shows none until a row's text next changes.
void TDigitTouch::setMarksShown(bool shown) {
    marksShown_ = shown;
    if (!shown) {
        for (const NumberRow &row : rows_) {
            row.number->setMarkedGlyphs(0);
        }
    }
}

// Searches from the row after the cursor's, or from the first without a cursor, and skips rows
// that are hidden or may not be touched. Past the last one the cursor leaves, and the next call
// starts at the top again.
void TDigitTouch::nextRow() {
    auto next = cursorRow_
                    ? rows_.begin() + static_cast<std::ptrdiff_t>(rows_.indexOf(cursorRow_)) + 1
                    : rows_.begin();
    next = std::find_if(next, rows_.end(), [this](const NumberRow &row) {
        return row.number->isVisible() && touchable(row.number);
    });
    if (next == rows_.end()) {
        leave();
        return;
    }
    const bool entering = !cursorRow_;
    if (cursorRow_) {
        cursorRow_->setCursorGlyph(-1, {});
    }
    cursorRow_ = next->number;
    cursorPlace_ = 0;
    // Emitted before placeCursor(), so that a text changed by a directly connected slot is the one
    // in which the cursor is placed.
    emit fullFormsWanted();
    placeCursor();
    // Going from row to row stays silent, so that each cursorShown(true) is matched by one
    // cursorShown(false) from leave().
    if (entering) {
        emit cursorShown(true);
    }
}

void TDigitTouch::coversChanged() {
    for (const NumberRow &row : rows_) {
        if (row.covered()) {
            row.number->setMarkedGlyphs(0);
            row.number->setHoveredGlyph(-1);
        }
    }
    if (cursorRow_ && cursorRow_->isCovered()) {
        leave();
    }
}

// The result tells whether there was a cursor to close; Escape in TKeyRouter goes on to the worked
// steps only on false.
bool TDigitTouch::leave() {
    if (!cursorRow_) {
        return false;
    }
    cursorRow_->setCursorGlyph(-1, {});
    // Cleared before the signal, so that a slot calling leave() again finds nothing to do.
    cursorRow_ = nullptr;
    emit cursorShown(false);
    // The screen reader's focus goes back to the control that has the keyboard's.
    if (QWidget *focused = QApplication::focusWidget(); focused && QAccessible::isActive()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

// The cursor stays on its place while the number changes; a base-N row that lost that place
// takes its leftmost digit.
void TDigitTouch::placeCursor() {
    const QByteArray text = latin1(cursorRow_);
    // A cursor on place 4 of five digits goes to place 2 when three remain. The inner max keeps
    // the upper bound at 0 for a row without digits, as std::clamp needs it not below the lower
    // one.
    cursorPlace_ = std::clamp(cursorPlace_, 0, std::max(0, engine::PlaceCount(view(text)) - 1));
    cursorRow_->setCursorGlyph(engine::IndexOfPlace(view(text), cursorPlace_),
                               spokenPlace(cursorRow_, cursorPlace_));
}

// The text a screen reader gets for the cursor: the bit's number in base 2, the place's name in
// base 10, otherwise the place's value. A place that the text does not have is read as 0.
QString TDigitTouch::spokenPlace(const TLabel *row, int place) const {
    const QByteArray text = latin1(row);
    const int index = engine::IndexOfPlace(view(text), place);
    const QString digit =
        index >= 0 ? QString(QChar::fromLatin1(text[index])) : QStringLiteral("0");
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    const QString caption = rows_.titleOf(row, state_.Basis);
    if (base == 2) {
        return tr("Bit %1 von %2: %3").arg(place).arg(caption, digit);
    }
    if (base == 10 && place < static_cast<int>(std::size(DecimalPlaces))) {
        return tr("%1 von %2: %3").arg(tr(DecimalPlaces[place]), caption, digit);
    }
    // The ones have the same name in every base, so "1er-Stelle" is not spoken.
    if (place == 0) {
        return tr("%1 von %2: %3").arg(tr(DecimalPlaces[0]), caption, digit);
    }
    // The base to the power of the place: place 2 in base 16 gives 256, spoken as "256er-Stelle".
    std::int64_t value = 1;
    for (int i = 0; i < place; ++i) {
        value *= base;
    }
    return tr("%1er-Stelle von %2: %3").arg(value).arg(caption, digit);
}

// Asked before a key is run at the cursor. It may itself end the cursor, when the row was hidden,
// covered or held meanwhile; the key then goes to the focused control.
bool TDigitTouch::cursorTakesKeys() {
    if (!cursorRow_) {
        return false;
    }
    if (!cursorRow_->isVisible() || !touchable(cursorRow_)) {
        leave();
        return false;
    }
    return true;
}

// Left means a higher place, as places count from the right. At either end the cursor stays: in a
// row of eight digits, place 7 is the last to the left.
void TDigitTouch::moveCursor(bool left) {
    if (!cursorRow_) {
        return;
    }
    if (left && cursorPlace_ + 1 < engine::PlaceCount(view(latin1(cursorRow_)))) {
        ++cursorPlace_;
        placeCursor();
    } else if (!left && cursorPlace_ > 0) {
        --cursorPlace_;
        placeCursor();
    }
}

void TDigitTouch::stepCursorDigit(bool up) {
    if (!cursorRow_) {
        return;
    }
    // The base is the row's own, so the same key moves the number by a different amount in each
    // row.
    const std::uint8_t base = rows_.baseOf(cursorRow_, state_.Basis);
    emit numberWanted(engine::StepPlace(state_.Zahl, base, cursorPlace_, up));
}

void TDigitTouch::switchCursorBit() {
    // In another row nothing changes, yet TKeyRouter still counts the key as used.
    if (cursorRow_ == rows_.number(NumberSystem::Binary)) {
        emit numberWanted(engine::ToggleBit(state_.Zahl, cursorPlace_));
    }
}

// The cursor's row hidden (its check box, practice): the cursor leaves.
bool TDigitTouch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Hide && watched == cursorRow_) {
        leave();
    }
    return QObject::eventFilter(watched, event);
}

// The text for a point over the binary row, such as "Bit 5: 32"; it is empty between digits, in
// other rows and where touching is not allowed, so that a covered digit's place is not told.
QString TDigitTouch::bitLine(const TLabel *row, QPoint at) const {
    if (row != rows_.number(NumberSystem::Binary) || !touchable(row)) {
        return {};
    }
    const int place = placeAt(row, row->glyphAt(at));
    return place < 0 ? QString() : tr("Bit %1: %2").arg(place).arg(1 << place);
}
