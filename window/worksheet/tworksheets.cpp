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
using ScaleDialog = void (*)(QDialog *dialog, qreal factor);

// One entry of the module: where a test program linked the module, it is loaded already;
// installed, the module stands in the program's library folder, and in the build beside the
// program.
QFunctionPointer moduleEntry(const char *name) {
    // RTLD_DEFAULT searches what the process has already loaded, so a linked module is found here
    // and no file is looked for.
    if (void *linked = dlsym(RTLD_DEFAULT, name)) {
        return reinterpret_cast<QFunctionPointer>(linked);
    }
    const QDir program(QCoreApplication::applicationDirPath());
    // QDir::filePath joins a relative name to the program's folder and leaves an absolute one as
    // it is.
    for (const QString &path : {program.filePath(QStringLiteral(VELMIRO_PRINT_INSTALLED)),
                                program.filePath(QStringLiteral("velmiro_print.so"))}) {
        // A file that cannot be loaded or lacks the entry gives null, and the next path is tried.
        if (const QFunctionPointer entry = QLibrary::resolve(path, name)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

TWorksheets::TWorksheets(QWidget *window) : QObject(window), window_(window) {}

void TWorksheets::open() {
    // The QPointer turns null if the dialog is destroyed, so the next call makes a new one; a
    // closed dialog that still exists is shown again.
    if (!dialog_) {
        const auto make = reinterpret_cast<MakeDialog>(moduleEntry("velmiroWorksheetDialog"));
        scaleDialog_ = moduleEntry("velmiroScaleWorksheetDialog");
        // Both entries are required before a dialog is made, so setScale can call scaleDialog_
        // unchecked whenever dialog_ is set. After a failure the next call tries again.
        if (!make || !scaleDialog_) {
            emit announced(tr("Das Arbeitsblatt fehlt in dieser Installation: velmiro_print.so "
                              "wurde nicht gefunden."));
            return;
        }
        dialog_ = make(window_);
        // Passes on a zoom stored before the dialog existed; dialog_ must be assigned first.
        setScale(factor_);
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

void TWorksheets::setScale(qreal factor) {
    factor_ = factor;
    if (dialog_) {
        reinterpret_cast<ScaleDialog>(scaleDialog_)(dialog_, factor);
    }
}

QDialog *TWorksheets::dialog() const { return dialog_; }
