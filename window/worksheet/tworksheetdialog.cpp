// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/tworksheetdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The printer's margins, as the PDF's: nothing of the sheet comes near the paper's edge.
constexpr double PrintMargin = 20.0;

// A label for a field: its text with a mnemonic, its buddy the field, and the field's name for
// a screen reader the same text without the mnemonic's mark.
QLabel *labelFor(QWidget *field, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(QString(text).remove(u'&'));
    return label;
}

} // namespace

// Builds the fields from top to bottom and connects them to fieldsChanged(), which enables the
// buttons and explains a refusal. That slot uses the status label and all three sheet buttons, so
// no connected field may change before they exist: the boxes get their ticks before they are
// connected, and the seed is filled in at the very end.
TWorksheetDialog::TWorksheetDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Arbeitsblatt"));
    setObjectName(QStringLiteral("WorksheetDialog"));
    auto *layout = new QVBoxLayout(this);

    // The kinds, from the table of sheet kinds: two columns of check boxes.
    auto *kindBox = new QGroupBox(tr("Aufgabenarten"), this);
    auto *kindGrid = new QGridLayout(kindBox);
    const auto rows = sheetKinds();
    // Rounded up, so that the left column takes the odd one: 7 kinds give 4, and the box with
    // index 4 lands in row 0 of column 1.
    const int half = int(rows.size() + 1) / 2;
    for (int i = 0; i < int(rows.size()); ++i) {
        auto *kind = new QCheckBox(sheetKindName(rows[std::size_t(i)].kind), kindBox);
        kind->setChecked(true);
        // The box carries its kind itself, so settings() does not depend on the order of the
        // boxes.
        kind->setProperty("kind", int(rows[std::size_t(i)].kind));
        kindGrid->addWidget(kind, i % half, i / half);
        kinds_.append(kind);
        connect(kind, &QCheckBox::toggled, this, &TWorksheetDialog::fieldsChanged);
    }
    layout->addWidget(kindBox);

    auto *baseBox = new QGroupBox(tr("Basen für N"), this);
    auto *baseRow = new QHBoxLayout(baseBox);
    for (unsigned b = engine::MinBasis; b <= engine::MaxBasis; ++b) {
        auto *base = new QCheckBox(QString::number(b), baseBox);
        base->setAccessibleName(tr("Basis %1").arg(b));
        base->setChecked(true);
        // Stored as an unsigned number, which settings() turns into the bit for this base.
        base->setProperty("base", b);
        baseRow->addWidget(base);
        bases_.append(base);
        connect(base, &QCheckBox::toggled, this, &TWorksheetDialog::fieldsChanged);
    }
    baseRow->addStretch();
    layout->addWidget(baseBox);

    auto *form = new QFormLayout;
    level_ = new QSpinBox(this);
    level_->setRange(engine::MinLevel, engine::MaxSignedLevel);
    // The label spells out the range, so its text has to change together with these limits.
    form->addRow(labelFor(level_, tr("&Stufe (1 bis 7):"), this), level_);
    tasks_ = new QSpinBox(this);
    tasks_->setRange(MinSheetTasks, MaxSheetTasks);
    // The starting value comes from the settings' own default, which keeps the two from drifting
    // apart.
    tasks_->setValue(WorksheetSettings{}.tasks);
    form->addRow(labelFor(tasks_, tr("&Anzahl der Aufgaben:"), this), tasks_);
    seed_ = new QLineEdit(this);
    // Up to 20 decimal digits; settings() refuses what lies above the largest 64-bit number.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    draw_ = new QPushButton(tr("&Neu ziehen"), this);
    // Push buttons in a dialog are auto-default, so Enter with the focus here would draw a new
    // seed. Without that, Enter goes to the default button, which saves.
    draw_->setAutoDefault(false);
    draw_->setAccessibleDescription(tr("Einen neuen Startwert ziehen: andere Aufgaben"));
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(draw_);
    form->addRow(labelFor(seed_, tr("S&tartwert:"), this), seedRow);
    layout->addLayout(form);
    connect(level_, &QSpinBox::valueChanged, this, &TWorksheetDialog::fieldsChanged);
    connect(seed_, &QLineEdit::textChanged, this, &TWorksheetDialog::fieldsChanged);
    connect(draw_, &QPushButton::clicked, this, &TWorksheetDialog::drawSeed);

    solutions_ = new QCheckBox(tr("&Lösungsblatt anhängen"), this);
    solutions_->setChecked(true);
    methods_ = new QCheckBox(tr("Auf dem Lösungsblatt den &Rechenweg jeder Aufgabe"), this);
    layout->addWidget(solutions_);
    layout->addWidget(methods_);
    connect(solutions_, &QCheckBox::toggled, this, &TWorksheetDialog::fieldsChanged);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to follow the interaction flags, because setting those gives the label a focus policy of
    // its own. With this one the Tab key reaches the message.
    status_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(status_);

    auto *buttons = new QDialogButtonBox(this);
    preview_ = buttons->addButton(tr("&Vorschau …"), QDialogButtonBox::ActionRole);
    print_ = buttons->addButton(tr("&Drucken …"), QDialogButtonBox::ActionRole);
    // The box's accepted signal is not connected, so this role does not close the dialog.
    save_ = buttons->addButton(tr("Als &PDF speichern …"), QDialogButtonBox::AcceptRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("S&chließen"));
    save_->setDefault(true);
    layout->addWidget(buttons);
    // No button closes the dialog but Close: saving and printing leave it open for the next
    // sheet.
    connect(preview_, &QPushButton::clicked, this, &TWorksheetDialog::showPreview);
    connect(print_, &QPushButton::clicked, this, &TWorksheetDialog::printSheet);
    connect(save_, &QPushButton::clicked, this, &TWorksheetDialog::saveAsPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Setting the text emits textChanged, which runs fieldsChanged() for the first time and so
    // gives the buttons and the status their starting state.
    drawSeed();
}

// Reads the fields afresh on each call and is the one test of whether a sheet can be made: the
// buttons' state, preview, printing and saving all rest on it. Empty when the seed is not a 64-bit
// number, when no kind or no base is ticked, or when the ticked kinds and bases do not go
// together.
std::optional<WorksheetSettings> TWorksheetDialog::settings() const {
    WorksheetSettings settings;
    bool read = false;
    // Fails on an empty field and on overflow: 20 nines pass the validator but exceed
    // 18446744073709551615, so read becomes false.
    settings.seed = seed_->text().toULongLong(&read);
    if (!read) {
        return std::nullopt;
    }
    settings.level = level_->value();
    settings.tasks = tasks_->value();
    // Cleared first, so that the mask holds the ticked bases and nothing from the struct's
    // default.
    settings.bases = 0;
    for (const QCheckBox *base : bases_) {
        if (base->isChecked()) {
            settings.bases |= engine::OnlyBase(base->property("base").toUInt());
        }
    }
    for (const QCheckBox *kind : kinds_) {
        if (kind->isChecked()) {
            settings.kinds.append(static_cast<engine::TaskKind>(kind->property("kind").toInt()));
        }
    }
    // Every kind checked: the sheet draws as practice does, without skipping.
    if (settings.kinds.size() == kinds_.size()) {
        // An empty list therefore stands for all kinds, not for none.
        settings.kinds.clear();
    }
    settings.solutions = solutions_->isChecked();
    // The methods box keeps its tick while it is disabled, so the tick counts only together with
    // the solutions.
    settings.methods = settings.solutions && methods_->isChecked();
    // Asked of the boxes, because settings.kinds is empty both when all are ticked and when none
    // is. Without this test, a dialog with no kind ticked would pass for one with every kind.
    const bool someKind = std::any_of(kinds_.cbegin(), kinds_.cend(),
                                      [](const QCheckBox *kind) { return kind->isChecked(); });
    if (!someKind || settings.bases == 0 || !worksheetPossible(settings)) {
        return std::nullopt;
    }
    return settings;
}

QString TWorksheetDialog::status() const { return status_->text(); }

void TWorksheetDialog::drawSeed() {
    // Any 64-bit value has at most 20 digits and can be read back by settings(), so a drawn seed
    // is never the reason for a refusal.
    seed_->setText(QString::number(QRandomGenerator::system()->generate64()));
}

void TWorksheetDialog::fieldsChanged() {
    methods_->setEnabled(solutions_->isChecked());
    const bool possible = settings().has_value();
    for (QPushButton *button : {preview_, print_, save_}) {
        button->setEnabled(possible);
    }
    if (possible) {
        // This also removes the message of an earlier save or print once a field changes, as it no
        // longer describes the sheet now set up.
        say(QString());
        return;
    }
    // settings() does not say why it refused, so the seed is read again to choose the message. If
    // the seed and the choice of boxes are both wrong, the seed is reported first.
    bool read = false;
    seed_->text().toULongLong(&read);
    say(!read ? tr("Der Startwert muss eine ganze Zahl von 0 bis "
                   "18'446'744'073'709'551'615 sein.")
              : tr("Keine der gewählten Aufgabenarten geht mit den gewählten Basen: "
                   "eine Art oder eine Basis mehr wählen."));
}

void TWorksheetDialog::say(const QString &text) {
    status_->setText(text);
    status_->setAccessibleName(text);
    // An empty label is hidden, so it takes no room and is no stop for the Tab key.
    status_->setVisible(!text.isEmpty());
}

// Shared by preview and printing, so that both start from the same paper, margins and document
// name. It runs before their dialogs are opened.
void TWorksheetDialog::setUpPrinter(QPrinter &printer) const {
    printer.setPageLayout(QPageLayout(QPageSize(localePaper()), QPageLayout::Portrait,
                                      QMarginsF(PrintMargin, PrintMargin, PrintMargin, PrintMargin),
                                      QPageLayout::Millimeter));
    printer.setDocName(WorksheetTexts::title());
    printer.setCreator(worksheetCreator()); // a printed file is ours to replace as well
}

void TWorksheetDialog::showPreview() {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Vorschau: %1").arg(WorksheetTexts::title()));
    // The preview asks for painting whenever it needs the pages, possibly several times. The
    // settings were taken once above, so each pass paints the same sheet, and the captured
    // reference stays valid because exec() returns before sheet goes out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter *target) { paintWorksheet(*target, *sheet); });
    preview.exec();
}

void TWorksheetDialog::printSheet() {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Arbeitsblatt drucken"));
    // Cancelling leaves the status as it was.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    say(paintWorksheet(printer, *sheet) ? tr("Gedruckt.")
                                        : tr("Nicht gedruckt: Der Drucker nimmt das Blatt nicht "
                                             "an."));
}

void TWorksheetDialog::saveAsPdf() {
    // Only keeps the file dialog from opening in vain; saveTo() reads the settings again for the
    // sheet itself.
    if (!settings()) {
        return;
    }
    QFileDialog dialog(this, tr("Arbeitsblatt als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF-Dateien (*.pdf)"));
    // Added when the user types a name without an ending: "blatt" becomes "blatt.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(tr("arbeitsblatt.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    saveTo(dialog.selectedFiles().constFirst());
}

// Writes the sheet without asking anything, and returns true only if the file was written. The
// outcome goes to the status line, except when the fields allow no sheet: then the reason set by
// fieldsChanged() stays there.
bool TWorksheetDialog::saveTo(const QString &path) {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return false;
    }
    const bool written = writeWorksheetPdf(path, *sheet, true) == WriteResult::Written;
    // Native separators are for the message alone; the file is written under the path as given.
    say(written ? tr("Gespeichert: %1").arg(QDir::toNativeSeparators(path))
                : tr("Nicht gespeichert: %1 kann nicht geschrieben werden.")
                      .arg(QDir::toNativeSeparators(path)));
    return written;
}
