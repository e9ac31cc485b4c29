// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsteps.h"

#include "tlabel.h"
#include "tplacevaluepanel.h"
#include "tplacevaluetip.h"

#include <algorithm>

TWorkedSteps::TWorkedSteps(QWidget *window, const NumberRows &rows,
                           const zaehlen::CounterState &state, const QRect &area)
    : QObject(window), window_(window), rows_(rows), state_(state), area_(area) {
    auto *tips = new TPlaceValueTip(this, [this](const QWidget *row) {
        return std::pair{state_.Zahl, rows_.baseOf(row, state_.Basis)};
    });
    for (TLabel *row : rows_.topToBottom()) {
        tips->watch(row);
    }
}

void TWorkedSteps::toggle(TLabel *row) {
    if (!panel_) {
        panel_ = new TPlaceValuePanel(window_);
        panel_->setArea(area_);
    }
    if (panel_->row() == row) {
        panel_->hide();
        return;
    }
    panel_->setAccessibleName(tr("Stellenwerte – %1").arg(rows_.captionOf(row)));
    panel_->open(row, state_.Zahl, rows_.baseOf(row, state_.Basis));
}

void TWorkedSteps::next() {
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    const QWidget *open = panel_ ? panel_->row() : nullptr;
    auto next = open ? std::find(rows.begin(), rows.end(), open) + 1 : rows.begin();
    next = std::find_if(next, rows.end(), [](const TLabel *row) { return row->isVisible(); });
    if (next != rows.end()) {
        toggle(*next);
    } else if (open) {
        panel_->hide();
    }
}

bool TWorkedSteps::close() {
    if (!panel_ || !panel_->row()) {
        return false;
    }
    panel_->hide();
    return true;
}

void TWorkedSteps::follow() {
    if (panel_ && panel_->row()) {
        panel_->follow(state_.Zahl, rows_.baseOf(panel_->row(), state_.Basis));
    }
}

bool TWorkedSteps::isShowing(const TLabel *row) const { return panel_ && panel_->row() == row; }
