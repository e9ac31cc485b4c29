// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The entries of the printing module, which the window loads on first use (TWorksheets): the
// dialog and its zoom. The module alone links Qt Print Support, so that the program starts
// without it.

#include "window/worksheet/tworksheetdialog.h"

extern "C" Q_DECL_EXPORT QDialog *velmiroWorksheetDialog(QWidget *parent) {
    return new TWorksheetDialog(parent);
}

extern "C" Q_DECL_EXPORT void velmiroScaleWorksheetDialog(QDialog *dialog, qreal factor) {
    static_cast<TWorksheetDialog *>(dialog)->setScale(factor);
}
