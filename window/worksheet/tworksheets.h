// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QMenu;
class QWidget;
class TLabel;

// Worksheets to print: the row menus' entry and the key open the dialog. The dialog and all of
// printing live in a module of their own (velmiro_print), loaded when the dialog is first
// asked for, so that the program starts without Qt Print Support.
class TWorksheets : public QObject {
    Q_OBJECT

public:
    explicit TWorksheets(QWidget *window);

    void open();
    // Adds the row menu's entry "Arbeitsblatt …" with its key, outside a practice task.
    void addTo(QMenu *menu, TLabel *row, bool task);
    // The window's zoom: the dialog takes it when made and while it is open.
    void setScale(qreal factor);
    // The dialog (a TWorksheetDialog), once it was opened.
    QDialog *dialog() const;

Q_SIGNALS:
    // Something for a screen reader to say: the module could not be loaded.
    void announced(const QString &spoken);

private:
    QWidget *window_;
    QPointer<QDialog> dialog_;
    QFunctionPointer scaleDialog_ = nullptr; // the module's entry that scales the dialog
    qreal factor_ = 1.0;
};
