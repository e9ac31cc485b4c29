// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/tworksheets.h"

#include "window/keymap.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QMenu>

#include <dlfcn.h>

namespace {

using MakeDialog = QDialog *(*)(QWidget *parent);

// The module's entry: where a test program linked the module, it is loaded already; installed,
// the module stands in the program's library folder, and in the build beside the program.
MakeDialog loadDialogMaker() {
    if (void *linked = dlsym(RTLD_DEFAULT, "velmiroWorksheetDialog")) {
        return reinterpret_cast<MakeDialog>(linked);
    }
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString &path : {program.filePath(QStringLiteral(VELMIRO_PRINT_INSTALLED)),
                                program.filePath(QStringLiteral("velmiro_print.so"))}) {
        if (const QFunctionPointer entry = QLibrary::resolve(path, "velmiroWorksheetDialog")) {
            return reinterpret_cast<MakeDialog>(entry);
        }
    }
    return nullptr;
}

} // namespace

TWorksheets::TWorksheets(QWidget *window) : QObject(window), window_(window) {}

void TWorksheets::open() {
    if (!dialog_) {
        const MakeDialog make = loadDialogMaker();
        if (!make) {
            emit announced(tr("Das Arbeitsblatt fehlt in dieser Installation: velmiro_print.so "
                              "wurde nicht gefunden."));
            return;
        }
        dialog_ = make(window_);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void TWorksheets::addTo(QMenu *menu, TLabel * /*row*/, bool task) {
    if (task) {
        return;
    }
    QAction *entry = menu->addAction(tr("Arbeitsblatt …"), this, &TWorksheets::open);
    if (const ui::KeyBinding *key = ui::bindingFor(ui::KeyCommand::Worksheet)) {
        ui::setMenuKey(entry, *key);
    }
}

QDialog *TWorksheets::dialog() const { return dialog_; }
