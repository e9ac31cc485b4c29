// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet/tworksheetdialog.h"

#include "engine/task_kinds.h"
#include "window/practice/practicetexts.h"
#include "window/scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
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
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include <cups/cups.h>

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

// A count typed above the spin box's largest is taken as the largest ("61" becomes 60), instead
// of refusing the digit that went above it and leaving the first ("6").
class CountBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // The field typed in: its edits tell of a count still being typed.
    QLineEdit *editor() const { return lineEdit(); }

    // Whether the text is a whole number above the largest.
    bool above(const QString &text) const {
        bool number = false;
        const qlonglong typed = text.trimmed().toLongLong(&number);
        return number && typed > maximum();
    }

protected:
    QValidator::State validate(QString &text, int &pos) const override {
        const QValidator::State state = QSpinBox::validate(text, pos);
        return state == QValidator::Invalid && above(text) ? QValidator::Intermediate : state;
    }
    void fixup(QString &text) const override {
        if (above(text)) {
            text = QString::number(maximum());
            return;
        }
        QSpinBox::fixup(text);
    }
};

// The pages and copies the printer is set up for. A printer that makes copies itself (any of
// the print system's) is sent one; for a file, the copies are drawn.
SheetPrint printOf(const QPrinter &printer) {
    SheetPrint print;
    print.pages = printer.pageRanges();
    print.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    print.collate = printer.collateCopies();
    return print;
}

// The name of a print job and of the file that the print dialog proposes: the sheet's title
// without the marks that a file name shuns ("Arbeitsblatt – Zahlensysteme").
QString documentName() {
    QString name = WorksheetTexts::title();
    name.replace(QStringLiteral(": "), QStringLiteral(" – "));
    static const QRegularExpression shunned(QStringLiteral("[/\\\\:*?\"<>|]"));
    return name.remove(shunned);
}

// The preview's size at a zoom: it takes the size it would open at times the zoom, at most the
// screen's, as it opens. Only then does it know that size: it fits itself to the pages it drew.
// It fits the page into its view, so the page grows with it and stays whole on the screen.
class PreviewZoom : public QObject {
public:
    PreviewZoom(QWidget *preview, qreal factor, QSize frame)
        : QObject(preview), factor_(factor), frame_(frame) {
        preview->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *preview = static_cast<QWidget *>(watched);
            const QRect area = preview->screen()->availableGeometry();
            const QSize size = (preview->size() * factor_).boundedTo(area.size() - frame_);
            preview->resize(size);
            const QSize framed = size + frame_;
            preview->move(area.left() + (area.width() - framed.width()) / 2,
                          area.top() + (area.height() - framed.height()) / 2);
            preview->removeEventFilter(this);
        }
        return false;
    }

private:
    qreal factor_;
    QSize frame_;
};

} // namespace

TWorksheetDialog::TWorksheetDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Arbeitsblatt"));
    setObjectName(QStringLiteral("WorksheetDialog"));
    auto *layout = new QVBoxLayout(this);

    // The kinds, from the table of sheet kinds: two columns of check boxes.
    auto *kindBox = new QGroupBox(tr("Aufgabenarten"), this);
    auto *kindGrid = new QGridLayout(kindBox);
    const auto rows = sheetKinds();
    const int half = int(rows.size() + 1) / 2;
    for (int i = 0; i < int(rows.size()); ++i) {
        auto *kind = new QCheckBox(sheetKindName(rows[std::size_t(i)].kind), kindBox);
        kind->setChecked(true);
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
        base->setProperty("base", b);
        baseRow->addWidget(base);
        bases_.append(base);
        connect(base, &QCheckBox::toggled, this, &TWorksheetDialog::fieldsChanged);
    }
    baseRow->addStretch();
    layout->addWidget(baseBox);

    auto *form = new QFormLayout;
    level_ = new QSpinBox(this);
    level_->setRange(engine::MinLevel, engine::MaxAnyLevel());
    form->addRow(labelFor(level_, tr("&Stufe (1 bis %1):").arg(engine::MaxAnyLevel()), this),
                 level_);
    auto *tasks = new CountBox(this);
    tasks_ = tasks;
    tasks_->setRange(MinSheetTasks, MaxSheetTasks);
    tasks_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    tasks_->setValue(WorksheetSettings{}.tasks);
    form->addRow(labelFor(tasks_, tr("&Anzahl der Aufgaben:"), this), tasks_);
    seed_ = new QLineEdit(this);
    // Up to 20 decimal digits; settings() refuses what lies above the largest 64-bit number.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    draw_ = new QPushButton(tr("&Neu ziehen"), this);
    draw_->setAutoDefault(false);
    draw_->setAccessibleDescription(tr("Einen neuen Startwert ziehen: andere Aufgaben"));
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(draw_);
    form->addRow(labelFor(seed_, tr("S&tartwert:"), this), seedRow);
    layout->addLayout(form);
    connect(level_, &QSpinBox::valueChanged, this, &TWorksheetDialog::fieldsChanged);
    connect(tasks->editor(), &QLineEdit::textChanged, this, &TWorksheetDialog::fieldsChanged);
    connect(seed_, &QLineEdit::textChanged, this, &TWorksheetDialog::fieldsChanged);
    connect(draw_, &QPushButton::clicked, this, &TWorksheetDialog::drawSeed);

    solutions_ = new QCheckBox(tr("&Lösungsblatt anhängen"), this);
    solutions_->setChecked(true);
    methods_ = new QCheckBox(tr("Auf dem Lösungsblatt den &Rechenweg jeder Aufgabe"), this);
    // The solution sheet alone, for the teacher's key; the tasks for the class without it.
    solutionsOnly_ = new QCheckBox(tr("N&ur das Lösungsblatt, ohne die Aufgaben"), this);
    groups_ = new QCheckBox(tr("Zwei &Gruppen, A und B, mit einem Lösungsblatt"), this);
    layout->addWidget(solutions_);
    layout->addWidget(solutionsOnly_);
    layout->addWidget(methods_);
    layout->addWidget(groups_);
    connect(solutions_, &QCheckBox::toggled, this, &TWorksheetDialog::fieldsChanged);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    status_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(status_);

    auto *buttons = new QDialogButtonBox(this);
    preview_ = buttons->addButton(tr("&Vorschau …"), QDialogButtonBox::ActionRole);
    print_ = buttons->addButton(tr("&Drucken …"), QDialogButtonBox::ActionRole);
    save_ = buttons->addButton(tr("Als &PDF speichern …"), QDialogButtonBox::AcceptRole);
    export_ =
        buttons->addButton(tr("&Für Lernplattform exportieren …"), QDialogButtonBox::ActionRole);
    export_->setAccessibleDescription(
        tr("Dieselben Aufgaben als Fragensammlung für Moodle und andere Lernplattformen"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("S&chließen"));
    save_->setDefault(true);
    layout->addWidget(buttons);
    // No button closes the dialog but Close: saving and printing leave it open for the next
    // sheet.
    connect(preview_, &QPushButton::clicked, this, &TWorksheetDialog::showPreview);
    connect(print_, &QPushButton::clicked, this, &TWorksheetDialog::printSheet);
    connect(save_, &QPushButton::clicked, this, &TWorksheetDialog::saveAsPdf);
    connect(export_, &QPushButton::clicked, this, &TWorksheetDialog::exportForPlatform);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    drawSeed();
}

std::optional<WorksheetSettings> TWorksheetDialog::settings() const {
    WorksheetSettings settings;
    bool read = false;
    settings.seed = seed_->text().toULongLong(&read);
    if (!read) {
        return std::nullopt;
    }
    settings.level = level_->value();
    // A count still being typed counts as it will stand: "61" as 60.
    settings.tasks = static_cast<const CountBox *>(tasks_)->above(tasks_->text())
                         ? tasks_->maximum()
                         : tasks_->value();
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
        settings.kinds.clear();
    }
    settings.solutions = solutions_->isChecked();
    settings.solutionsOnly = settings.solutions && solutionsOnly_->isChecked();
    settings.methods = settings.solutions && methods_->isChecked();
    settings.groups = groups_->isChecked();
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
    solutionsOnly_->setEnabled(solutions_->isChecked());
    const bool possible = settings().has_value();
    for (QPushButton *button : {preview_, print_, save_, export_}) {
        button->setEnabled(possible);
    }
    if (possible) {
        say(static_cast<const CountBox *>(tasks_)->above(tasks_->text())
                ? tr("Höchstens %1 Aufgaben passen auf ein Blatt: Es werden %1.")
                      .arg(tasks_->maximum())
                : QString());
        return;
    }
    bool read = false;
    seed_->text().toULongLong(&read);
    // Each kind is posed at the levels of its row alone.
    const int level = level_->value();
    QList<int> kindLevels;
    bool kindOfLevel = false;
    for (const QCheckBox *kind : kinds_) {
        if (!kind->isChecked()) {
            continue;
        }
        const auto &row =
            engine::KindRow(static_cast<engine::TaskKind>(kind->property("kind").toInt()));
        kindOfLevel = kindOfLevel || (level >= row.lowestLevel && level <= row.highestLevel);
        for (int posed = row.lowestLevel; posed <= row.highestLevel; ++posed) {
            if (!kindLevels.contains(posed)) {
                kindLevels << posed;
            }
        }
    }
    std::sort(kindLevels.begin(), kindLevels.end());
    const bool someKind = std::any_of(kinds_.cbegin(), kinds_.cend(),
                                      [](const QCheckBox *kind) { return kind->isChecked(); });
    const bool someBase = std::any_of(bases_.cbegin(), bases_.cend(),
                                      [](const QCheckBox *base) { return base->isChecked(); });
    if (!read) {
        say(tr("Der Startwert muss eine ganze Zahl von 0 bis 18'446'744'073'709'551'615 sein."));
    } else if (!someKind) {
        say(tr("Keine Aufgabenart gewählt: mindestens eine wählen."));
    } else if (!someBase) {
        say(tr("Keine Basis für N gewählt: mindestens eine wählen."));
    } else if (!kindOfLevel) {
        say(tr("Die gewählten Aufgabenarten gibt es auf Stufe %1 nicht, nur auf %2: eine "
               "andere Art oder eine andere Stufe wählen.")
                .arg(level)
                .arg(kindLevels.size() == 1
                         ? tr("Stufe %1").arg(kindLevels.front())
                         : tr("den Stufen %1").arg(PracticeTexts::levelList(kindLevels))));
    } else {
        say(tr("Keine der gewählten Aufgabenarten geht mit den gewählten Basen: "
               "eine Art oder eine Basis mehr wählen."));
    }
}

void TWorksheetDialog::say(const QString &text) {
    status_->setText(text);
    status_->setAccessibleName(text);
    // An empty label is hidden, so it takes no room and is no stop for the Tab key.
    status_->setVisible(!text.isEmpty());
}

void TWorksheetDialog::setScale(qreal factor) {
    if (!indicators_ && std::abs(factor - 1.0) < 1e-6) {
        return; // at the designed size the dialog is as it was built
    }
    // Where the screen does not hold the dialog at the zoom, the largest zoom it holds. The
    // dialog's size grows more slowly than its fonts (its margins stay), so that a few steps
    // find it.
    const QRect area = screen()->availableGeometry();
    qreal scale = factor;
    for (int step = 0; step < 8; ++step) {
        applyScale(scale);
        const QSize wanted = sizeHint() + frameRoom();
        const qreal room =
            std::min(qreal(area.width()) / wanted.width(), qreal(area.height()) / wanted.height());
        if (room >= 1.0) {
            break;
        }
        scale *= std::min(room, 0.98);
    }
    if (isVisible()) {
        // Open: grown or shrunk with the zoom and kept whole on the screen (a window's position
        // is its frame's).
        resize(sizeHint());
        const QSize framed = size() + frameRoom();
        const QPoint corner = frameGeometry().topLeft();
        move(std::clamp(corner.x(), area.left(),
                        std::max(area.left(), area.right() + 1 - framed.width())),
             std::clamp(corner.y(), area.top(),
                        std::max(area.top(), area.bottom() + 1 - framed.height())));
    }
}

void TWorksheetDialog::applyScale(qreal factor) {
    shown_ = factor;
    setFont(zoomedFont(QApplication::font(this), factor));
    if (!indicators_) {
        indicators_ = new TIndicatorStyle(this);
    }
    indicators_->scale(this, factor);
    layout()->activate(); // the least size too, which would keep the dialog from shrinking
}

// What the window manager's frame adds to a window: the dialog's once shown, else the window's.
QSize TWorksheetDialog::frameRoom() const {
    const QWidget *framed = isVisible() || !parentWidget() ? this : parentWidget()->window();
    return framed->frameGeometry().size() - framed->size();
}

// The preview at the dialog's zoom: its fonts, its tools' icons and its size.
void TWorksheetDialog::scalePreview(QDialog &preview) const {
    if (std::abs(shown_ - 1.0) < 1e-6) {
        return;
    }
    preview.setFont(zoomedFont(QApplication::font(&preview), shown_));
    for (QToolBar *tools : preview.findChildren<QToolBar *>()) {
        tools->setIconSize(tools->iconSize() * shown_);
    }
    new PreviewZoom(&preview, shown_, frameRoom());
}

void TWorksheetDialog::setUpPrinter(QPrinter &printer) const {
    printer.setPageLayout(QPageLayout(QPageSize(localePaper()), QPageLayout::Portrait,
                                      QMarginsF(PrintMargin, PrintMargin, PrintMargin, PrintMargin),
                                      QPageLayout::Millimeter));
    printer.setDocName(documentName());
    printer.setCreator(worksheetCreator());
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
    scalePreview(preview);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter *target) { paintWorksheet(*target, *sheet, printOf(*target)); });
    preview.exec();
}

void TWorksheetDialog::printSheet() {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The dialog offers the file alone; it is proposed as Qt proposes one on X, in the
        // working folder if that lies in the home folder, else in the home folder.
        say(tr("Kein Drucker eingerichtet: Drucken kann das Blatt nur als PDF-Datei speichern."));
        const QString home = QDir::homePath();
        const QString here = QDir::currentPath();
        const QDir folder(here == home || here.startsWith(home + u'/') ? here : home);
        printer.setOutputFileName(folder.filePath(documentName() + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Arbeitsblatt drucken"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(
        1, std::max(1, worksheetPageCount(*sheet, printer.pageLayout(), printer.resolution())));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printTo(printer, *sheet);
}

void TWorksheetDialog::printTo(QPrinter &printer, const WorksheetSettings &sheet) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // To a file: written as saving writes it (never into a device, a FIFO or a folder), on
        // the paper and with the pages and copies the dialog chose. The dialog asked before it
        // let an existing file be replaced.
        const QString path = QDir::toNativeSeparators(printer.outputFileName());
        QString reason;
        const PdfOutput output{printer.pageLayout(), printOf(printer)};
        const bool written = writeWorksheetPdf(printer.outputFileName(), sheet, true, &reason,
                                               output) == WriteResult::Written;
        say(written ? tr("Als PDF gespeichert: %1").arg(path)
                    : tr("Nicht gespeichert: %1: %2").arg(path, reason));
        return;
    }
    const int pages = worksheetPageCount(sheet, printer.pageLayout(), printer.resolution());
    if (!printer.pageRanges().isEmpty() && printer.pageRanges().firstPage() > pages) {
        say(tr("Nicht gedruckt: Die gewählten Seiten gibt es nicht; das Blatt endet mit "
               "Seite %1.")
                .arg(pages));
        return;
    }
    const QString name = printer.printerName();
    if (name.isEmpty() || !paintWorksheet(printer, sheet, printOf(printer))) {
        say(tr("Nicht gedruckt: Der Drucker nimmt das Blatt nicht an."));
        return;
    }
    // Qt's print engine hands the job to the print system as the painter ends, in this thread,
    // and keeps the answer to itself: the last answer of the print system tells it.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        say(tr("Nicht gedruckt: Der Druckdienst hat den Auftrag für „%1“ abgelehnt (%2).")
                .arg(name, QString::fromUtf8(cupsLastErrorString())));
        return;
    }
    say(tr("An „%1“ gesendet: Der Druckdienst hat den Auftrag angenommen.").arg(name));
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

bool TWorksheetDialog::saveTo(const QString &path) {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return false;
    }
    QString reason;
    const bool written = writeWorksheetPdf(path, *sheet, true, &reason) == WriteResult::Written;
    const QString shown = QDir::toNativeSeparators(path);
    say(written ? tr("Gespeichert: %1").arg(shown)
                : tr("Nicht gespeichert: %1: %2").arg(shown, reason));
    return written;
}

void TWorksheetDialog::exportForPlatform() {
    if (!settings()) {
        return;
    }
    const QString moodle = tr("Moodle XML, mit den Hilfen als Hinweisen (*.xml)");
    const QString gift = tr("GIFT, ohne Hinweise: die behält nur Moodle XML (*.txt)");
    const QString qti = tr("QTI 2.1 für OPAL, ohne Hinweise (*.zip)");
    QFileDialog dialog(this, tr("Für Lernplattform exportieren"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({moodle, gift, qti});
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.selectFile(tr("fragen.xml"));
    connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &moodle](const QString &type) {
            dialog.setDefaultSuffix(type == moodle ? QStringLiteral("xml") : QStringLiteral("txt"));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString type = dialog.selectedNameFilter();
    exportTo(dialog.selectedFiles().constFirst(), type == gift  ? BankFormat::Gift
                                                  : type == qti ? BankFormat::Qti
                                                                : BankFormat::MoodleXml);
}

bool TWorksheetDialog::exportTo(const QString &path, BankFormat format) {
    const std::optional<WorksheetSettings> sheet = settings();
    if (!sheet) {
        return false;
    }
    QString reason;
    const bool written =
        writeQuestionBank(path, format, *sheet, true, &reason) == WriteResult::Written;
    const QString shown = QDir::toNativeSeparators(path);
    say(written ? tr("Exportiert: %1. In der Lernplattform: Fragensammlung → Import, Format %2, "
                     "mit der Kategorie aus der Datei.")
                      .arg(shown, format == BankFormat::Gift  ? QStringLiteral("GIFT")
                                  : format == BankFormat::Qti ? QStringLiteral("QTI 2.1")
                                                              : QStringLiteral("Moodle XML"))
                : tr("Nicht exportiert: %1: %2").arg(shown, reason));
    return written;
}
