// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the printing module, which the window loads on first use (TWorksheets): the
// module alone links Qt Print Support, so that the program starts without it.

#include "window/worksheet/tworksheetdialog.h"

extern "C" Q_DECL_EXPORT QDialog *velmiroWorksheetDialog(QWidget *parent) {
    return new TWorksheetDialog(parent);
}
