// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fractions/tfractions.h"

#include "window/fractions/tfractionsview.h"
#include "window/keymap.h"

#include <QMenu>

// Keeps the scale, the formats and the hold of the fractions view, which is made at the first
// open() and later hidden and shown again with its input. What is set before then waits here and
// is handed over when the view is made; what is set later reaches the view at once. The view's
// signals are passed on to the window from here.
TFractions::TFractions(QWidget *window) : QObject(window), window_(window) {}

// close() tells whether there was an open view to hide; only its false leads on to open().
void TFractions::toggle() {
    if (!close()) {
        open();
    }
}

void TFractions::open() {
    if (held_) {
        return;
    }
    if (!view_) {
        view_ = new TFractionsView(window_);
        if (scale_ != 1.0) {
            view_->setScale(scale_);
        }
        view_->setPointFormats(formats_);
        connect(view_, &TFractionsView::announced, this, &TFractions::announced);
        connect(view_, &TFractionsView::adopted, this, &TFractions::numberWanted);
        // The copy here follows the user's choice before the window hears of it, so the two agree
        // when a receiver answers with setPointFormats().
        connect(view_, &TFractionsView::formatsChosen, this, [this](const PointFormats &chosen) {
            formats_ = chosen;
            emit pointFormatsWanted(chosen);
        });
        emit viewMade(view_);
    }
    view_->open();
    emit announced(tr("Brüche: Bruch eingeben, Basis wählen"));
}

bool TFractions::close() {
    if (!isOpen()) {
        return false;
    }
    view_->hide();
    return true;
}

bool TFractions::isOpen() const { return view_ && view_->isVisible(); }

// In every row's menu, but while a task stands.
void TFractions::addTo(QMenu *menu, TLabel *, bool task) {
    if (task || held_) {
        return;
    }
    QAction *action = menu->addAction(tr("Brüche in jeder Basis …"), this, &TFractions::open);
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::Fractions)) {
        ui::setMenuKey(action, *key);
    }
}

void TFractions::setScale(qreal factor) {
    scale_ = factor;
    if (view_) {
        view_->setScale(factor);
    }
}

void TFractions::setHeld(bool held) {
    // Ending the hold does not bring a closed view back; it only lets open() and addTo() work
    // again.
    held_ = held;
    if (held) {
        close();
    }
}

void TFractions::setPointFormats(const PointFormats &formats) {
    formats_ = formats;
    if (view_) {
        view_->setPointFormats(formats);
    }
}

void TFractions::adopt() {
    if (isOpen()) {
        view_->adopt();
    }
}
