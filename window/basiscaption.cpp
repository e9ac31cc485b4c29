// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "basiscaption.h"

#include <QCoreApplication>

// Builds the base row's caption, keeping its blanks outside the translated text so that
// translations cannot alter them.
QString basisCaption(int base) {
    return QCoreApplication::translate("BasisCaption", "Basis (3..9):") + QStringLiteral("      ") +
           QString::number(base);
}
