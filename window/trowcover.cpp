// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/trowcover.h"

#include "controls/tlabel.h"

#include <QMenu>

#include <algorithm>

// Hides and shows the digits of number rows through the cover of each row's label. The labels hold
// the covered state and nothing is cached here, so every query asks the rows. Each public change
// ends in report(), which emits the signal even when no row's state differs from before.
TRowCover::TRowCover(QObject *parent, const NumberRows &rows) : QObject(parent), rows_(rows) {}

void TRowCover::addTo(QMenu *menu, TLabel *row, bool task) {
    if (task) {
        return;
    }
    QAction *cover = menu->addAction(tr("Abdecken"), this, [this, row] { toggle(row); });
    cover->setCheckable(true);
    // setChecked does not emit triggered, so showing the current state here does not toggle the
    // row.
    cover->setChecked(isCovered(row));
}

void TRowCover::setCovered(TLabel *row, bool covered) {
    if (covered) {
        cover(row);
    } else {
        row->uncover();
    }
    report();
}

// Question marks with the rows' trailing blank: no digit, and no hint of how many.
void TRowCover::cover(TLabel *row) { row->setCover(QStringLiteral("??? "), tr("abgedeckt")); }

void TRowCover::coverNext() {
    const auto last = std::find_if(std::make_reverse_iterator(rows_.end()),
                                   std::make_reverse_iterator(rows_.begin()),
                                   [](const NumberRow &row) { return row.covered(); });
    // base() of a reverse iterator points one past its element: with the second row covered it
    // gives the third, with none covered the first. It must be taken before uncoverAll erases that
    // state.
    auto next = last.base();
    uncoverAll();
    // Hidden rows are skipped; if no shown row follows, everything stays uncovered.
    next = std::find_if(next, rows_.end(), [](const NumberRow &row) { return row.shown(); });
    if (next != rows_.end()) {
        setCovered(next->number, true);
    }
}

void TRowCover::uncoverAll() {
    for (const NumberRow &row : rows_) {
        row.number->uncover();
    }
    report();
}

bool TRowCover::isCovered(const TLabel *row) const { return row && row->isCovered(); }

bool TRowCover::anyCovered() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const NumberRow &row) { return row.covered(); });
}

TRowCover::Covers TRowCover::covers() const {
    Covers covers{};
    for (std::size_t i = 0; i < NumberRows::Count; ++i) {
        covers[i] = rows_[i].covered();
    }
    return covers;
}

void TRowCover::restore(const Covers &covers) {
    for (std::size_t i = 0; i < NumberRows::Count; ++i) {
        if (covers[i]) {
            // Calls cover() rather than setCovered(), so listeners get one report after the last
            // row, not one for each half-restored state.
            cover(rows_[i].number);
        } else {
            rows_[i].number->uncover();
        }
    }
    report();
}

void TRowCover::report() { emit changed(anyCovered()); }
