// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/numberrows.h"

#include "controls/tlabel.h"
#include "engine/number_texts.h"

#include <QCoreApplication>

#include <algorithm>

using engine::NumberSystem;

namespace {

// Answers what a number row is called, which base it writes in and how its text is spoken.
// Questions asked of a label go through indexOf() and find(), which compare pointers, and then to
// the NumberRow found; a label of no row gets a fallback value instead of an error. Spoken texts
// pass as Latin-1 through engine::SpokenNumber, with a flag that tells the decimal row from the
// others.
QString spoken(const QString &shown, bool decimal) {
    const QByteArray text = shown.toLatin1();
    const engine::SpokenNumberT said =
        engine::SpokenNumber({text.constData(), static_cast<std::size_t>(text.size())}, decimal);
    return QString::fromLatin1(said.view().data(), static_cast<qsizetype>(said.size()));
}

} // namespace

std::uint8_t NumberRow::base(std::uint8_t basis) const { return engine::BaseOf(system, basis); }

// Read from the label's palette at each call, so it follows a later change of that palette.
QColor NumberRow::colour() const { return number->palette().color(QPalette::Window); }

// Empty when the number has no describing label; otherwise "Binärzahl:" becomes "Binärzahl".
QString NumberRow::spokenCaption() const {
    QString spoken = number->describedBy() ? number->describedBy()->spokenText() : QString();
    if (spoken.endsWith(u':')) {
        spoken.chop(1);
    }
    return spoken;
}

QString NumberRow::title(std::uint8_t basis) const {
    return system == NumberSystem::BaseN
               ? QCoreApplication::translate("NumberRows", "Zahl zur Basis %1").arg(basis)
               : spokenCaption();
}

// isHidden() asks about the label's own state, so a row counts as shown even while its window is
// not on the screen; isVisible() would say no then.
bool NumberRow::shown() const { return !number->isHidden(); }

bool NumberRow::covered() const { return number->isCovered(); }

// Requires a row of that system in the array: the result of the search is dereferenced unchecked.
const NumberRow &NumberRows::of(NumberSystem system) const {
    return *std::find_if(rows_.begin(), rows_.end(),
                         [system](const NumberRow &row) { return row.system == system; });
}

// The pointer leads into this object's own array, so it must not outlive this NumberRows.
const NumberRow *NumberRows::find(const QWidget *number) const {
    const std::size_t at = indexOf(number);
    return at < Count ? &rows_[at] : nullptr;
}

// Without a match the search stops at end(), and end() minus begin() is 4, the Count that find()
// tests for.
std::size_t NumberRows::indexOf(const QWidget *number) const {
    return static_cast<std::size_t>(
        std::find_if(rows_.begin(), rows_.end(),
                     [number](const NumberRow &row) { return row.number == number; }) -
        rows_.begin());
}

std::uint8_t NumberRows::baseOf(const QWidget *number, std::uint8_t basis) const {
    const NumberRow *row = find(number);
    // A label of no row is taken as decimal.
    return row ? row->base(basis) : 10;
}

QString NumberRows::captionOf(const TLabel *number) const {
    const NumberRow *row = find(number);
    return row ? row->spokenCaption() : QString();
}

QString NumberRows::titleOf(const TLabel *number, std::uint8_t basis) const {
    const NumberRow *row = find(number);
    return row ? row->title(basis) : QString();
}

QString spokenDecimal(const QString &shown) { return spoken(shown, true); }
QString spokenDigits(const QString &shown) { return spoken(shown, false); }

QString basisCaption(int base) {
    // The blanks make room for the arrows drawn over the caption: each language has as many as
    // its words need to end before the arrows and its numeral to start after them.
    return QCoreApplication::translate("NumberRows", "Basis (3..9):      %1").arg(base);
}
