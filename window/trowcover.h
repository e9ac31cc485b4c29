// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/numberrows.h"

#include <QObject>

#include <array>

class QMenu;

// The cover of number rows: a covered row keeps its caption but shows no digits, to the eye,
// to a screen reader and in its tooltip, so that a teacher can ask the class before showing
// the answer, and practice can hide the answer of its task.
class TRowCover : public QObject {
    Q_OBJECT

public:
    TRowCover(QObject *parent, const NumberRows &rows);

    // The row menu's entry "Abdecken", outside a practice task (whose covers are practice's).
    void addTo(QMenu *menu, TLabel *row, bool task);
    void setCovered(TLabel *row, bool covered);
    void toggle(TLabel *row) { setCovered(row, !isCovered(row)); }
    // From the keyboard: the cover moves to the next shown row from top to bottom; after the
    // last one every row is uncovered.
    void coverNext();
    void uncoverAll();
    bool isCovered(const TLabel *row) const;
    bool anyCovered() const;

    // Which rows are covered, top to bottom, to be put back later.
    using Covers = std::array<bool, NumberRows::Count>;
    Covers covers() const;
    void restore(const Covers &covers);

signals:
    // A row was covered or uncovered; whether any row is covered now. While one is, the worked
    // steps are withheld: each of them writes the number in other digits too.
    void changed(bool anyCovered);

private:
    void cover(TLabel *row);
    void report();

    NumberRows rows_;
};
