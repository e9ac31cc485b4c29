// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as PNG files for the icon theme, drawn by the same code as the
// window's icon. Usage: render_icon OUTPUT_FOLDER SIZE...  (writes OUTPUT_FOLDER/SIZE.png)

#include "window/appicon.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_icon OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QIcon icon = appIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString file =
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (size <= 0 || !icon.pixmap(QSize(size, size)).save(file)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
