// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "accessibility.h"
#include "fonts.h"
#include "language.h"

#include <QApplication>

void setUpApplication(QApplication &application) {
    registerFontSubstitutions();
    installAccessibility();
    installTranslations(application);
}
