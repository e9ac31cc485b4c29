// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include "window/controltable.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void registerFontSubstitutions() {
    static const bool registered = [] {
        QFont::insertSubstitutions(ui::FontFamily,
                                   QStringList{"Liberation Sans", "Arimo", "Arial", "Helvetica"});
        return true;
    }();
    (void)registered;
}

std::thread readFontsAhead() {
    // Qt's font database serialises its use: whichever thread comes first reads the fonts, and
    // the other waits for it and then finds them read.
    return std::thread([] { (void)QFontDatabase::families(); });
}
