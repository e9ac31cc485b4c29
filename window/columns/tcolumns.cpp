// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/columns/tcolumns.h"

#include "controls/tlabel.h"
#include "window/columns/tcolumnsview.h"
#include "window/keymap.h"

#include <QMenu>

// Stands between the window and the view of written arithmetic: passes the number, the rows, the
// scale and the flags' width down to the view, and relays its signals upward. The state is held by
// reference and read at each opening and each change followed, so it must outlive this object.
// Scale and width are kept here as well, since they can be set before there is a view. Covered and
// held are separate switches: either one closes the view and blocks its opening, and both must be
// off again.
TColumns::TColumns(QWidget *window, const NumberRows &rows, const engine::CounterState &state)
    : QObject(window), window_(window), rows_(rows), state_(state) {}

namespace {

QList<TColumnsView::RowChoice> choicesOf(const NumberRows &rows, std::uint8_t basis) {
    QList<TColumnsView::RowChoice> choices;
    for (const NumberRow &row : rows) {
        choices.append({row.title(basis), row.base(basis)});
    }
    return choices;
}

} // namespace

void TColumns::toggle() {
    // The order matters: an open view is closed and the call ends there, while a closed one stays
    // closed if withheld.
    if (close() || withheld()) {
        return;
    }
    const auto shown =
        std::find_if(rows_.begin(), rows_.end(), [](const NumberRow &row) { return row.shown(); });
    open(shown == rows_.end() ? 0 : static_cast<int>(shown - rows_.begin()));
}

void TColumns::openFor(const TLabel *row) {
    // A label that belongs to no row gives an index not below Count and falls back to the first
    // row.
    const std::size_t index = rows_.indexOf(row);
    if (!withheld()) {
        open(index < NumberRows::Count ? static_cast<int>(index) : 0);
    }
}

void TColumns::open(int row) {
    if (!view_) {
        view_ = new TColumnsView(window_);
        // A scale set before the view was made reaches it here, as the width does below.
        if (scale_ != 1.0) {
            view_->setScale(scale_);
        }
        connect(view_, &TColumnsView::adopted, this, &TColumns::numberWanted);
        connect(view_, &TColumnsView::announced, this, &TColumns::announced);
        connect(view_, &TColumnsView::widthChosen, this, &TColumns::signedWidthWanted);
        view_->setSignedWidth(signedWidth_);
        view_->setRows(choicesOf(rows_, state_.Basis));
        QList<QWidget *> digits;
        for (const NumberRow &row : rows_) {
            digits << row.number;
        }
        view_->setDigitRows(digits);
        emit viewMade(view_);
    }
    // While the view is closed, follow() passes nothing on, so number and rows are brought up to
    // date before the row is chosen and the view shown.
    view_->follow(state_.Zahl, choicesOf(rows_, state_.Basis));
    view_->setRow(row);
    view_->open();
}

bool TColumns::close() {
    if (!isOpen()) {
        return false;
    }
    view_->hide();
    return true;
}

bool TColumns::isOpen() const { return view_ && view_->isVisible(); }

void TColumns::nextOperation() {
    if (isOpen()) {
        view_->nextOperation();
    }
}

void TColumns::adopt() {
    if (isOpen()) {
        view_->adopt();
    }
}

void TColumns::toggleAdder() {
    if (isOpen()) {
        view_->toggleAdder();
    }
}

void TColumns::nextAdderWidth() {
    if (isOpen()) {
        view_->nextAdderWidth();
    }
}

void TColumns::addTo(QMenu *menu, TLabel *row) {
    if (withheld()) {
        return;
    }
    QAction *action =
        menu->addAction(tr("Schriftlich rechnen …"), this, [this, row] { openFor(row); });
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::Columns)) {
        ui::setMenuKey(action, *key);
    }
}

void TColumns::follow() {
    if (isOpen()) {
        view_->follow(state_.Zahl, choicesOf(rows_, state_.Basis));
    }
}

// The zoom reaches here also where it only centred the content anew: the view keeps its size.
void TColumns::setScale(qreal factor) {
    if (factor == scale_) {
        return;
    }
    scale_ = factor;
    if (view_) {
        view_->setScale(factor);
    }
}

void TColumns::setCovered(bool covered) {
    covered_ = covered;
    if (withheld()) {
        close();
    }
    // Hiding leaves the number in the view's texts, so covering empties them too; the view writes
    // them anew when it opens. Holding only closes it.
    if (covered && view_) {
        view_->forget();
    }
}

void TColumns::setHeld(bool held) {
    held_ = held;
    if (withheld()) {
        close();
    }
}

void TColumns::setSignedWidth(int bits) {
    signedWidth_ = bits;
    if (view_) {
        view_->setSignedWidth(bits);
    }
}
