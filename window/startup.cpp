// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup.h"

#include "controls/accessibility.h"
#include "window/fonts.h"
#include "window/language.h"

#include <QApplication>

void setUpApplication(QApplication &application) {
    registerFontSubstitutions();
    installAccessibility();
    // Must run before any widget sets its texts, because tr() looks a translation up only at the
    // moment it is called.
    installTranslations(application);
}
