// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/export/questionbank.h"
#include "window/worksheet/worksheet.h"

#include <QDialog>
#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class TIndicatorStyle;

// The dialog "Arbeitsblatt …": the kinds of task (one check box per row of the sheet kinds'
// table), the level, the bases, the number of tasks and the seed, which is shown, can be typed
// and can be drawn anew; a solution sheet (after the tasks or alone) and on it the worked
// methods; two groups A and B; and preview, print and save as PDF. Every field has a label with a
// mnemonic, which is also its name for a screen reader, and the dialog keeps its settings from one
// opening to the next.
class TWorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit TWorksheetDialog(QWidget *parent = nullptr);

    // The sheet the fields describe; nothing where they describe none (no kind, no base, no
    // seed, or kinds that the bases cannot pose).
    std::optional<WorksheetSettings> settings() const;
    // Writes the sheet as a PDF to the path, replacing what is there (the file dialog asked).
    bool saveTo(const QString &path);
    // Writes the sheet's tasks as a question bank for a learning platform, replacing what is
    // there (the file dialog asked).
    bool exportTo(const QString &path, BankFormat format);

    // The buttons and fields, for the tests.
    QPushButton *previewButton() const { return preview_; }
    QPushButton *printButton() const { return print_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *exportButton() const { return export_; }
    QPushButton *drawButton() const { return draw_; }
    QLineEdit *seedField() const { return seed_; }
    QSpinBox *levelField() const { return level_; }
    QSpinBox *tasksField() const { return tasks_; }
    QCheckBox *solutionsField() const { return solutions_; }
    QCheckBox *methodsField() const { return methods_; }
    QCheckBox *solutionsOnlyField() const { return solutionsOnly_; }
    QCheckBox *groupsField() const { return groups_; }
    const QList<QCheckBox *> &kindFields() const { return kinds_; }
    const QList<QCheckBox *> &baseFields() const { return bases_; }
    // What the dialog says of the fields or the last saving.
    QString status() const;

    // The window's zoom: the fonts, the check boxes and the preview take it, at most as large as
    // the screen holds the dialog. While the dialog is open, it takes its size at the new zoom.
    void setScale(qreal factor);
    // The zoom as the dialog shows it: the window's, or less where the screen holds no more.
    qreal scale() const { return shown_; }

public Q_SLOTS:
    void drawSeed();
    void showPreview();
    void printSheet();
    void saveAsPdf();
    // Asks for the file, and by its type for the format: Moodle XML with the hints, or GIFT.
    void exportForPlatform();

private:
    void fieldsChanged();
    void setUpPrinter(QPrinter &printer) const;
    // Prints or, where the print dialog chose a file, saves the sheet as the printer is set up.
    void printTo(QPrinter &printer, const WorksheetSettings &sheet);
    void say(const QString &text);
    void applyScale(qreal factor);
    void scalePreview(QDialog &preview) const;
    QSize frameRoom() const;

    QList<QCheckBox *> kinds_;
    QList<QCheckBox *> bases_;
    QSpinBox *level_;
    QSpinBox *tasks_;
    QLineEdit *seed_;
    QPushButton *draw_;
    QCheckBox *solutions_;
    QCheckBox *methods_;
    QCheckBox *solutionsOnly_;
    QCheckBox *groups_;
    QLabel *status_;
    QPushButton *preview_;
    QPushButton *print_;
    QPushButton *save_;
    QPushButton *export_;
    qreal shown_ = 1.0;
    TIndicatorStyle *indicators_ = nullptr; // made on the first zoom away from 1
};
