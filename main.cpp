// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the application, shows the window and runs until the window is closed.

#include "build_settings.h"
#include "zaehlen1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmiro"));
    QApplication::setApplicationVersion(QStringLiteral(VELMIRO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMIRO_APP_ID));
    TZaehlen Zaehlen;
    Zaehlen.show();
    return QApplication::exec();
}
