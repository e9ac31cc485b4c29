// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tannouncer.h"

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void TAnnouncer::announce(const QString &text) {
    if (text.isEmpty()) {
        return;
    }
    setAccessibleName(text);
    // The screen reader speaks a notification when it is shown, each time anew.
    hide();
    show();
}

void TAnnouncer::clear() {
    hide();
    setAccessibleName(QString());
}
