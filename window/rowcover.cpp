// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowcover.h"

#include "tlabel.h"
#include "workedsteps.h"

#include <algorithm>

TRowCover::TRowCover(QObject *parent, const NumberRows &rows, TWorkedSteps *steps)
    : QObject(parent), rows_(rows), steps_(steps) {}

// Covering or uncovering a row by itself does not touch the worked steps, so every change made
// here ends in withholdSteps.
void TRowCover::setCovered(TLabel *row, bool covered) {
    if (covered) {
        cover(row);
    } else {
        row->uncover();
    }
    withholdSteps();
}

// Question marks with the rows' trailing blank: no digit, and no hint of how many.
void TRowCover::cover(TLabel *row) { row->setCover(QStringLiteral("??? "), tr("abgedeckt")); }

// Moves the cover one visible row down, and after the lowest row to none at all. With the second
// row covered and the third hidden, the fourth is covered; the next call uncovers it, and the one
// after starts at the top.
void TRowCover::coverNext() {
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    auto last = std::find_if(rows.rbegin(), rows.rend(),
                             [](const TLabel *row) { return row->isCovered(); });
    // base() of a reverse iterator points one element past the one found, which is already the row
    // below; for the bottom row that is end().
    auto next = last == rows.rend() ? rows.begin() : last.base();
    // Must come after the search, which needs the old covers.
    uncoverAll();
    next = std::find_if(next, rows.end(), [](const TLabel *row) { return !row->isHidden(); });
    if (next != rows.end()) {
        setCovered(*next, true);
    }
}

void TRowCover::uncoverAll() {
    for (TLabel *row : rows_.topToBottom()) {
        row->uncover();
    }
    withholdSteps();
}

bool TRowCover::isCovered(const TLabel *row) const { return row && row->isCovered(); }

bool TRowCover::anyCovered() const {
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    return std::any_of(rows.begin(), rows.end(),
                       [](const TLabel *row) { return row->isCovered(); });
}

TRowCover::Covers TRowCover::covers() const {
    Covers covers{};
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        covers[i] = rows[i]->isCovered();
    }
    return covers;
}

// Relies on covers() having used the same top-to-bottom order.
void TRowCover::restore(const Covers &covers) {
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (covers[i]) {
            cover(rows[i]);
        } else {
            rows[i]->uncover();
        }
    }
    withholdSteps();
}

// The steps are set before the signal, so listeners find them already up to date.
void TRowCover::withholdSteps() {
    steps_->setWithheld(anyCovered());
    emit changed();
}
