// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsteps.h"

#include "tlabel.h"
#include "tplacevaluepanel.h"
#include "tplacevaluetip.h"
#include "tworkedmethodsview.h"

#include <QLabel>
#include <QMenu>

#include <algorithm>

// Shows how a row's digits make its number in three places: a tooltip on each row, a panel for one
// row's place values, and a separate view for one row's worked method. Panel and view are created
// on first use and then reused; one counts as open while its row() is not null, and toggling,
// cycling and closing all go by that. The number and base are read from the referenced state at
// each call, so the state must outlive this object, and follow() has to run after a change for an
// open panel or view to catch up.
TWorkedSteps::TWorkedSteps(QWidget *window, const NumberRows &rows,
                           const zaehlen::CounterState &state, const QRect &area)
    : QObject(window), window_(window), rows_(rows), state_(state), area_(area) {
    // The tip receives a callback rather than values, so each call reads the number and base as
    // they stand at that moment.
    tips_ = new TPlaceValueTip(this, [this](const QWidget *row) {
        return std::pair{state_.Zahl, rows_.baseOf(row, state_.Basis)};
    });
    for (TLabel *row : rows_.topToBottom()) {
        tips_->watch(row);
    }
}

namespace {

// The size is worked out from the unscaled pixel size, not from the font's present one, so
// repeated zooming does not add up: 20 pixels at 1.5 give 30, and back at 1.0 give 20 again. The
// floor of 1 is there because Qt rejects a pixel size of 0.
QFont scaledFont(QFont font, int pixels, qreal factor) {
    font.setPixelSize(std::max(1, qRound(pixels * factor)));
    return font;
}

void scalePanel(TPlaceValuePanel *panel, qreal factor) {
    panel->setFont(scaledFont(panel->font(), TPlaceValuePanel::FontPixels, factor));
}

void scaleView(TWorkedMethodsView *view, qreal factor) {
    for (QLabel *label : {view->title(), view->label()}) {
        label->setFont(scaledFont(label->font(), TWorkedMethodsView::FontPixels, factor));
    }
    // A hidden view needs no new size here: its open() adjusts the size before showing it.
    if (view->isVisible()) {
        view->adjustSize();
    }
}

} // namespace

void TWorkedSteps::setScale(qreal factor, const QRect &area) {
    // Kept for a panel or view that does not exist yet: toggle() and makeView() apply them on
    // creation.
    scale_ = factor;
    area_ = area;
    tips_->setScale(factor);
    if (panel_) {
        panel_->setArea(area);
        scalePanel(panel_, factor);
    }
    if (view_) {
        scaleView(view_, factor);
    }
}

void TWorkedSteps::toggle(TLabel *row) {
    if (!panel_) {
        panel_ = new TPlaceValuePanel(window_);
        panel_->setArea(area_);
        if (scale_ != 1.0) {
            scalePanel(panel_, scale_);
        }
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
    // Starts one past the open row, which must be one of the four for that step to be valid. With
    // the second row open the search begins at the third; rows that are not visible are passed
    // over.
    auto next = open ? std::find(rows.begin(), rows.end(), open) + 1 : rows.begin();
    next = std::find_if(next, rows.end(), [](const TLabel *row) { return row->isVisible(); });
    if (next != rows.end()) {
        // The row found is never the open one, so toggle() opens it here and does not close the
        // panel.
        toggle(*next);
    } else if (open) {
        panel_->hide();
    }
}

void TWorkedSteps::addTo(QMenu *menu, TLabel *row) {
    QMenu *methods = menu->addMenu(tr("Rechenweg"));
    QAction *placeValues =
        methods->addAction(tr("Stellenwerte"), this, [this, row] { toggle(row); });
    placeValues->setCheckable(true);
    placeValues->setChecked(isShowing(row));
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    for (const WorkedMethod method : AllWorkedMethods) {
        // Place values already have their entry above, which opens the panel. The view can still
        // show them through nextMethod().
        if (method == WorkedMethod::PlaceValues || !WorkedMethodTexts::applies(method, base)) {
            continue;
        }
        QAction *action = methods->addAction(WorkedMethodTexts::name(method), this,
                                             [this, row, method] { toggleMethod(row, method); });
        action->setCheckable(true);
        action->setChecked(view_ && view_->row() == row && view_->method() == method);
    }
}

void TWorkedSteps::toggleMethod(TLabel *row, WorkedMethod method) {
    makeView();
    if (view_->row() == row && view_->method() == method) {
        view_->hide();
        return;
    }
    // Remembered for nextMethodRow(), so that moving to another row keeps the method chosen last.
    // Closing the view leaves it as it was.
    method_ = method;
    view_->open(row, rows_.captionOf(row), method, state_.Zahl, rows_.baseOf(row, state_.Basis));
}

void TWorkedSteps::makeView() {
    if (!view_) {
        view_ = new TWorkedMethodsView(window_);
        if (scale_ != 1.0) {
            scaleView(view_, scale_);
        }
    }
}

void TWorkedSteps::nextMethodRow() {
    const std::array<TLabel *, 4> rows = rows_.topToBottom();
    const QWidget *open = view_ ? view_->row() : nullptr;
    auto next = open ? std::find(rows.begin(), rows.end(), open) + 1 : rows.begin();
    next = std::find_if(next, rows.end(), [](const TLabel *row) { return row->isVisible(); });
    if (next == rows.end()) {
        if (open) {
            view_->hide();
        }
        return;
    }
    // A row where the current method does not apply shows the division.
    const WorkedMethod method =
        WorkedMethodTexts::applies(method_, rows_.baseOf(*next, state_.Basis))
            ? method_
            : WorkedMethod::Division;
    makeView();
    view_->open(*next, rows_.captionOf(*next), method, state_.Zahl,
                rows_.baseOf(*next, state_.Basis));
}

void TWorkedSteps::nextMethod() {
    // The cast holds because the view is opened here only with TLabel rows.
    TLabel *row = view_ ? static_cast<TLabel *>(view_->row()) : nullptr;
    if (!row) {
        nextMethodRow();
        return;
    }
    const std::uint8_t base = rows_.baseOf(row, state_.Basis);
    // Starts from the method on display, not from method_, since the two differ while the division
    // stands in for a method that does not apply.
    auto at = std::find(AllWorkedMethods.begin(), AllWorkedMethods.end(), view_->method());
    // Steps at least once and wraps from the last method to the first. It ends only because some
    // method applies to the base; if just the shown one does, the loop comes back to it.
    do {
        at = std::next(at) == AllWorkedMethods.end() ? AllWorkedMethods.begin() : std::next(at);
    } while (!WorkedMethodTexts::applies(*at, base));
    method_ = *at;
    view_->open(row, rows_.captionOf(row), method_, state_.Zahl, base);
}

bool TWorkedSteps::close() {
    // Both are read before anything is hidden, since the result tells what was open at the time of
    // the call.
    const bool panelOpen = panel_ && panel_->row();
    const bool viewOpen = view_ && view_->row();
    if (panelOpen) {
        panel_->hide();
    }
    if (viewOpen) {
        view_->hide();
    }
    return panelOpen || viewOpen;
}

void TWorkedSteps::follow() {
    if (panel_ && panel_->row()) {
        panel_->follow(state_.Zahl, rows_.baseOf(panel_->row(), state_.Basis));
    }
    if (view_ && view_->row()) {
        const std::uint8_t base = rows_.baseOf(view_->row(), state_.Basis);
        // The base-N row may leave the grouping's bases: it then shows the division.
        if (!WorkedMethodTexts::applies(view_->method(), base)) {
            // Opened anew because follow() of the view cannot change its method. Caption and text
            // are then up to date, so nothing further is done; method_ keeps the user's choice.
            view_->open(view_->row(), rows_.captionOf(static_cast<TLabel *>(view_->row())),
                        WorkedMethod::Division, state_.Zahl, base);
            return;
        }
        // The view's follow() rewrites only the steps, and nothing at all when number and base are
        // unchanged, so the caption is set separately.
        view_->setCaption(rows_.captionOf(static_cast<TLabel *>(view_->row())));
        view_->follow(state_.Zahl, base);
    }
}

bool TWorkedSteps::isShowing(const TLabel *row) const { return panel_ && panel_->row() == row; }
