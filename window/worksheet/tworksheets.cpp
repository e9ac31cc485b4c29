// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/tworksheets.h"

#include "window/keymap.h"
#include "window/worksheet/tworksheetdialog.h"

#include <QMenu>

TWorksheets::TWorksheets(QWidget *window) : QObject(window), window_(window) {}

void TWorksheets::open() {
    if (!dialog_) {
        dialog_ = new TWorksheetDialog(window_);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void TWorksheets::addTo(QMenu *menu) {
    QAction *entry = menu->addAction(tr("Arbeitsblatt …"), this, &TWorksheets::open);
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::Worksheet)) {
        ui::setMenuKey(entry, *key);
    }
}

TWorksheetDialog *TWorksheets::dialog() const { return dialog_; }
