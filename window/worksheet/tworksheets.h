// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;
class TWorksheetDialog;

// Worksheets to print: the row menus' entry and the key open the dialog, which is made on first
// use, so that nothing of printing is built while the window starts.
class TWorksheets : public QObject {
    Q_OBJECT

public:
    explicit TWorksheets(QWidget *window);

    void open();
    // Adds the entry "Arbeitsblatt …" with its key.
    void addTo(QMenu *menu);
    // The dialog, once it was opened.
    TWorksheetDialog *dialog() const;

private:
    QWidget *window_;
    QPointer<TWorksheetDialog> dialog_;
};
