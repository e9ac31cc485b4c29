// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// What a screen reader is to say of a change away from the focus (a checked answer, a hint, a
// message): a widget of no size whose accessible role is a notification, which a screen reader
// speaks each time it is shown. docs/screen_reader.md tells why a changed name or description
// of a label is not enough.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    // Says `text` now, cutting off what was being said; an empty text says nothing.
    void announce(const QString &text);
    // The last text announced.
    QString announced() const { return accessibleName(); }
};
