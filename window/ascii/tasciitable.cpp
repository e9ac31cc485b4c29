// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ascii/tasciitable.h"

#include "window/ascii/tasciiview.h"
#include "window/keymap.h"

#include <QMenu>

// Makes one view on demand and keeps its mark in step with a number that belongs to other code:
// state_ is a reference, read afresh by open() and follow(), and must outlive this object. A
// choice leaves as numberWanted and changes nothing here, so an open view's mark moves once
// follow() is called. Held and covered each block opening; raising either closes the view, and
// lowering it does not reopen it.
TAsciiTable::TAsciiTable(QWidget *window, const engine::CounterState &state)
    : QObject(window), window_(window), state_(state) {}

void TAsciiTable::toggle() {
    if (!close()) {
        open();
    }
}

void TAsciiTable::open() {
    if (held_ || covered_) {
        return;
    }
    if (!view_) {
        view_ = new TAsciiView(window_);
        // A factor set before the view existed was just remembered by setScale(), so it is passed
        // on here.
        if (scale_ != 1.0) {
            view_->setScale(scale_);
        }
        connect(view_, &TAsciiView::chosen, this, &TAsciiTable::numberWanted);
        emit viewMade(view_);
    }
    view_->mark(state_.Zahl);
    view_->open();
    emit announced(tr("ASCII-Tabelle: Pfeiltasten wählen, Eingabe setzt die Zahl"));
}

bool TAsciiTable::close() {
    if (!isOpen()) {
        return false;
    }
    view_->hide();
    return true;
}

bool TAsciiTable::isOpen() const { return view_ && view_->isVisible(); }

// Not while a task stands or a row is covered: the table would give the answer.
void TAsciiTable::addTo(QMenu *menu, TLabel *, bool task) {
    if (task || held_ || covered_) {
        return;
    }
    QAction *action = menu->addAction(tr("ASCII-Tabelle …"), this, &TAsciiTable::open);
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::Ascii)) {
        ui::setMenuKey(action, *key);
    }
}

void TAsciiTable::setScale(qreal factor) {
    scale_ = factor;
    if (view_) {
        view_->setScale(factor);
    }
}

void TAsciiTable::follow() {
    if (view_) {
        view_->mark(state_.Zahl);
    }
}

void TAsciiTable::setCovered(bool covered) {
    covered_ = covered;
    if (covered) {
        close();
    }
}

void TAsciiTable::setHeld(bool held) {
    held_ = held;
    if (held) {
        close();
    }
}
