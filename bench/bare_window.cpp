// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up figures: a bare Qt Widgets window with one label, of the program's
// window size, and nothing else.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Velmiro"));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(769, 573);
    window.show();
    return QApplication::exec();
}
