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
    // Takes the last text out of the accessibility tree, where a screen reader could still
    // read it: once a row is covered, it may tell what the row hides.
    void clear();
    // The last text announced and not cleared.
    QString announced() const { return accessibleName(); }
};
