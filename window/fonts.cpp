// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include "window/controltable.h"

#include <QFont>
#include <QStringList>

void registerFontSubstitutions() {
    static const bool registered = [] {
        QFont::insertSubstitutions(ui::FontFamily,
                                   QStringList{"Liberation Sans", "Arimo", "Arial", "Helvetica"});
        return true;
    }();
    (void)registered;
}
