// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet dialog in the real window, by keyboard alone: made on first use by its key or
// the rows' menu, every field reached by Tab and named for a screen reader, the mnemonics, the
// seed drawn anew or typed, the fields that describe no sheet, the preview, the saving as PDF
// through the file dialog, and printing through the print dialog: to a file where no printer is
// set up, and (run by e2e/cups_print.sh) to a print server's queue; in the program's language.

#include "test_main.h"
#include "window/keymap.h"
#include "window/language.h"
#include "window/trowactions.h"
#include "window/worksheet/tworksheetdialog.h"
#include "window/worksheet/tworksheets.h"
#include "window/zoom/tcontentscale.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

QString accessibleName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

bool english() { return programLanguage() == Language::English; }

// A font's size as the zoom scales it: in points, or in pixels where it is given so.
qreal fontSize(const QFont &font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// Runs `act` on the modal dialog of type T once it is open: a modal dialog's exec() returns
// only when it is closed, so the test acts on it from the event loop that exec() runs.
template <typename T> void whenModal(std::function<void(T *)> act) {
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

// The text of each page of a PDF, as pdftotext reads it.
QStringList pageTexts(const QString &path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60'000);
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    QStringList texts;
    for (int page = 1; pages.hasMatch() && page <= pages.captured(1).toInt(); ++page) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), path, QStringLiteral("-")});
        text.waitForFinished(60'000);
        texts << QString::fromUtf8(text.readAllStandardOutput());
    }
    return texts;
}

// The print dialog's page range ("from" and "to", 0 for all pages) and copies set as a user
// sets them, and its OK button pressed.
void choosePrint(QPrintDialog *print, int from, int to, int copies, bool collate) {
    auto *range = print->findChild<QRadioButton *>(QStringLiteral("printRange"));
    auto *all = print->findChild<QRadioButton *>(QStringLiteral("printAll"));
    auto *first = print->findChild<QSpinBox *>(QStringLiteral("from"));
    auto *last = print->findChild<QSpinBox *>(QStringLiteral("to"));
    auto *count = print->findChild<QSpinBox *>(QStringLiteral("copies"));
    auto *together = print->findChild<QCheckBox *>(QStringLiteral("collate"));
    auto *buttons = print->findChild<QDialogButtonBox *>();
    if (!range || !all || !first || !last || !count || !together || !buttons) {
        qWarning("the print dialog's fields were not found");
        print->reject();
        return;
    }
    (from > 0 ? range : all)->setChecked(true);
    if (from > 0) {
        first->setValue(from);
        last->setValue(to);
    }
    count->setValue(copies);
    together->setChecked(collate);
    buttons->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class WorksheetDialogTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // Opens the dialog with its key and waits until it has the focus, which a window manager
    // gives a new dialog and the offscreen platform gives once asked again.
    TWorksheetDialog *openByKey() {
        QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
        auto *dialog = qobject_cast<TWorksheetDialog *>(window_->worksheets()->dialog());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
            return nullptr;
        }
        dialog->activateWindow();
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            return nullptr;
        }
        return dialog;
    }

    // The teacher's class set: level 3, 18 tasks of seed 555 with the solution sheet.
    TWorksheetDialog *openClassSet() {
        TWorksheetDialog *dialog = openByKey();
        if (dialog) {
            dialog->seedField()->setText(QStringLiteral("555"));
            dialog->levelField()->setValue(3);
            dialog->tasksField()->setValue(18);
            dialog->solutionsField()->setChecked(true);
        }
        return dialog;
    }

private Q_SLOTS:
    // No print server of the machine's answers here, unless a test's own is named: "no printer
    // set up" is the same on every machine.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
            qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath(
                                       QStringLiteral("velmiro-no-print-server/cups.sock"))));
        }
    }
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // Nothing of the dialog exists until it is asked for; Ctrl+P and the rows' menu open it,
    // and it is in the program's language.
    void madeOnFirstUse() {
        QVERIFY(!window_->worksheets()->dialog());
        QVERIFY(!window_->findChild<TWorksheetDialog *>());
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(),
                 english() ? QStringLiteral("Worksheet") : QStringLiteral("Arbeitsblatt"));
        QCOMPARE(dialog->saveButton()->text(), english() ? QStringLiteral("Save as &PDF …")
                                                         : QStringLiteral("Als &PDF speichern …"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());

        QMenu menu;
        window_->rowActions()->fillRowMenu(&menu, label(QStringLiteral("Dez")));
        const QString name =
            english() ? QStringLiteral("Worksheet …") : QStringLiteral("Arbeitsblatt …");
        QAction *entry = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->text() == name) {
                entry = action;
            }
        }
        QVERIFY2(entry, "no worksheet entry in the row menu");
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_P));
        entry->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(window_->worksheets()->dialog(), static_cast<QDialog *>(dialog)); // fields kept
    }

    // Tab reaches every field and button, each with a name a screen reader says.
    void everyFieldByTab() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QList<QWidget *> expected = {
            dialog->levelField(),    dialog->tasksField(),     dialog->seedField(),
            dialog->drawButton(),    dialog->solutionsField(), dialog->methodsField(),
            dialog->previewButton(), dialog->printButton(),    dialog->saveButton()};
        for (QCheckBox *box : dialog->kindFields() + dialog->baseFields()) {
            expected << box;
        }
        dialog->methodsField()->setEnabled(true); // reached only with a solution sheet
        dialog->solutionsField()->setChecked(true);
        QSet<QWidget *> reached;
        QWidget *first = QApplication::focusWidget();
        QVERIFY(first);
        for (int i = 0; i < 60; ++i) {
            QWidget *focused = QApplication::focusWidget();
            reached.insert(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            if (QApplication::focusWidget() == first) {
                break;
            }
        }
        for (QWidget *field : expected) {
            QVERIFY2(reached.contains(field), qPrintable(accessibleName(field)));
            QVERIFY2(!accessibleName(field).isEmpty(), field->metaObject()->className());
            QVERIFY(!accessibleName(field).contains(u'&'));
        }
        QCOMPARE(dialog->kindFields().size(), qsizetype(engine::AllTaskKindCount));
    }

    // The mnemonics reach the fields; the seed is drawn anew or typed, and a sheet follows it.
    void seedAndLevelByKeys() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QTest::keyClick(dialog, english() ? Qt::Key_L : Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->levelField());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(dialog->levelField()->value(), 3);

        const QString drawn = dialog->seedField()->text();
        QVERIFY(!drawn.isEmpty());
        QTest::keyClick(dialog, english() ? Qt::Key_D : Qt::Key_N, Qt::AltModifier);
        // A mnemonic clicks its button as a click by mouse looks, a moment later.
        QTRY_VERIFY(dialog->seedField()->text() != drawn);

        QTest::keyClick(dialog, english() ? Qt::Key_E : Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->seedField());
        dialog->seedField()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("18446744073709551615"));
        std::optional<WorksheetSettings> settings = dialog->settings();
        QVERIFY(settings);
        QCOMPARE(settings->seed, Q_UINT64_C(18446744073709551615));
        QCOMPARE(settings->level, 3);
        QVERIFY(settings->kinds.isEmpty()); // all kinds: drawn as practice draws
        QCOMPARE(settings->bases, engine::AllBases);
        QVERIFY(settings->solutions);

        // One more is above the largest seed: nothing to print, and the dialog says why.
        dialog->seedField()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("18446744073709551616"));
        QVERIFY(!dialog->settings());
        QVERIFY(!dialog->saveButton()->isEnabled());
        QVERIFY(dialog->status().contains(english() ? QStringLiteral("seed")
                                                    : QStringLiteral("Startwert")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QVERIFY(dialog->saveButton()->isEnabled());
        QVERIFY(dialog->status().isEmpty());
    }

    // A count typed above 60 stands as 60, with a word, instead of losing its last digit.
    void tasksTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("said"); // the dialog says that the count was lowered
        QTest::newRow("61") << "61" << 60 << true;
        QTest::newRow("999") << "999" << 60 << true;
        QTest::newRow("60") << "60" << 60 << false;
        QTest::newRow("25") << "25" << 25 << false;
        QTest::newRow("0") << "0" << 1 << false;
    }

    void tasksTyped() {
        QFETCH(QString, typed);
        QFETCH(int, tasks);
        QFETCH(bool, said);
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QTest::keyClick(dialog, english() ? Qt::Key_N : Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->tasksField());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (tasks > 1) { // while typed, the sheet has the count it will have
            QCOMPARE(dialog->settings()->tasks, tasks);
        }
        const QString lowered = english() ? QStringLiteral("At most 60 tasks fit on a sheet")
                                          : QStringLiteral("Höchstens 60 Aufgaben passen");
        QCOMPARE(dialog->status().contains(lowered), said);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->tasksField()->value(), tasks);
        QCOMPARE(dialog->tasksField()->text(), QString::number(tasks));
        QCOMPARE(dialog->settings()->tasks, tasks);
    }

    // What describes no sheet is named for what it is: the level, the kinds, the bases.
    void noSheetSaysWhy_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("kinds"); // those checked
        QTest::addColumn<QList<int>>("bases");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        using K = engine::TaskKind;
        const QList<int> all{3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("written arithmetic at level 6")
            << 6 << QList<int>{int(K::ColumnAddition), int(K::ColumnSubtraction)} << all
            << "gibt es auf Stufe 6 nicht, nur auf den Stufen 1 bis 5"
            << "are not set at level 6, only at levels 1 to 5";
        QTest::newRow("two's complement at level 2")
            << 2 << QList<int>{int(K::SignedToBinary)} << all
            << "gibt es auf Stufe 2 nicht, nur auf den Stufen 6 und 7"
            << "are not set at level 2, only at levels 6 and 7";
        QTest::newRow("no kind") << 1 << QList<int>{} << all << "Keine Aufgabenart gewählt"
                                 << "No kind of task chosen";
        QTest::newRow("no base") << 1 << QList<int>{int(K::DecimalToBinary)} << QList<int>{}
                                 << "Keine Basis für N gewählt"
                                 << "No base for N chosen";
        QTest::newRow("bases") << 1 << QList<int>{int(K::BinaryToBaseN)} << QList<int>{3, 5}
                               << "Keine der gewählten Aufgabenarten geht mit den gewählten Basen"
                               << "bases";
    }

    void noSheetSaysWhy() {
        QFETCH(int, level);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<int>, bases);
        QFETCH(QString, german);
        QFETCH(QString, english);
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        dialog->levelField()->setValue(level);
        for (QCheckBox *kind : dialog->kindFields()) {
            kind->setChecked(kinds.contains(kind->property("kind").toInt()));
        }
        for (QCheckBox *base : dialog->baseFields()) {
            base->setChecked(bases.contains(base->property("base").toInt()));
        }
        QVERIFY(!dialog->settings());
        QVERIFY(!dialog->printButton()->isEnabled());
        const QString said = dialog->status();
        QVERIFY2(said.contains(::english() ? english : german), qPrintable(said));
        if (level == 6) {
            QVERIFY2(
                !said.contains(::english() ? QStringLiteral("bases") : QStringLiteral("Basen")),
                qPrintable(said));
        }
        for (QCheckBox *box : dialog->kindFields() + dialog->baseFields()) {
            box->setChecked(true); // as the next test expects the dialog
        }
        dialog->levelField()->setValue(1);
    }

    // Kinds that the chosen bases cannot pose describe no sheet; one kind more does.
    void kindsAndBases() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        for (QCheckBox *kind : dialog->kindFields()) {
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Space);
        }
        QVERIFY(!dialog->settings());
        QVERIFY(!dialog->previewButton()->isEnabled());
        // Binary to base 4 or 8, with only the bases 3 and 5.
        for (QCheckBox *base : dialog->baseFields()) {
            const int b = base->property("base").toInt();
            base->setChecked(b == 3 || b == 5);
        }
        QCheckBox *grouping = nullptr;
        QCheckBox *decimal = nullptr;
        for (QCheckBox *kind : dialog->kindFields()) {
            const auto which = engine::TaskKind(kind->property("kind").toInt());
            if (which == engine::TaskKind::BinaryToBaseN) {
                grouping = kind;
            } else if (which == engine::TaskKind::DecimalToBaseN) {
                decimal = kind;
            }
        }
        QVERIFY(grouping && decimal);
        grouping->setChecked(true);
        QVERIFY(!dialog->settings());
        QVERIFY(!dialog->status().isEmpty());
        decimal->setChecked(true);
        const std::optional<WorksheetSettings> settings = dialog->settings();
        QVERIFY(settings);
        for (const engine::Task &task : worksheetTasks(*settings)) {
            QCOMPARE(task.kind, engine::TaskKind::DecimalToBaseN);
            QVERIFY(task.basis == 3 || task.basis == 5);
        }
    }

    // The preview shows the sheet's pages; saving goes through the file dialog and writes the
    // sheet the fields describe.
    void previewAndSave() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        dialog->seedField()->setText(QStringLiteral("4711"));
        dialog->tasksField()->setValue(30);

        int pages = 0;
        whenModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog *preview) {
            auto *view = preview->findChild<QPrintPreviewWidget *>();
            pages = view ? view->pageCount() : -1;
            preview->reject();
        });
        QTest::keyClick(dialog, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(pages != 0);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages))); // 30 tasks and solutions
        // Back in the dialog, as a window manager puts the focus back where it was.
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("klasse7b.pdf"));
        whenModal<QFileDialog>([&path](QFileDialog *files) {
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept(); // as its Save button does
        });
        QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(isOwnPdf(path));
        QVERIFY(dialog->status().contains(path));
        QVERIFY(dialog->isVisible()); // open for the next sheet

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60'000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(read.contains(english() ? QStringLiteral("seed 4711")
                                        : QStringLiteral("Startwert 4711")));
        QVERIFY(
            read.contains(english() ? QStringLiteral("Task 30:") : QStringLiteral("Aufgabe 30:")));
    }
    // The dialog follows the window's zoom, made before it and open or made after it: its font,
    // its check boxes' indicators and its size; back at factor 1 it is as it was built. Where the
    // screen does not hold it at the zoom, it takes the largest zoom the screen holds.
    void followsTheZoom() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        const QFont base = QApplication::font(dialog);
        QCOMPARE(dialog->font(), base);
        QCheckBox *box = dialog->kindFields().constFirst();
        QStyle *designedStyle = box->style();
        const int indicator = designedStyle->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        const QSize designed = dialog->size();

        // As the zoom tells every feature, through the window's wiring.
        emit window_->contentScale()->zoomed(2.0, window_->contentScale()->contentRect());
        QCOMPARE(dialog->scale(), 2.0);
        QCOMPARE(fontSize(dialog->font()), 2 * fontSize(base));
        QCOMPARE(fontSize(box->font()), 2 * fontSize(base));
        QCOMPARE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), 2 * indicator);
        QVERIFY2(dialog->width() > designed.width() * 1.3 &&
                     dialog->height() > designed.height() * 1.3,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));
        QVERIFY(dialog->isVisible());

        // Larger than the screen holds: the largest zoom that it does, wholly on the screen.
        window_->worksheets()->setScale(TContentScale::MaxFactor);
        QVERIFY(dialog->scale() > 2.0 && dialog->scale() < TContentScale::MaxFactor);
        QCOMPARE(fontSize(dialog->font()), fontSize(base) * dialog->scale());
        QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));

        window_->worksheets()->setScale(1.0);
        QCOMPARE(dialog->scale(), 1.0);
        QCOMPARE(fontSize(dialog->font()), fontSize(base));
        QCOMPARE(box->style(), designedStyle);
        QCOMPARE(dialog->size(), designed);

        // Closed while the zoom changes: opened again, at the new zoom.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        window_->worksheets()->setScale(2.0);
        QCOMPARE(openByKey(), dialog);
        QCOMPARE(fontSize(dialog->font()), 2 * fontSize(base));
    }
    // A dialog made at a zoom takes it at once.
    void madeAtTheZoom() {
        window_->worksheets()->setScale(2.0);
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QCOMPARE(dialog->scale(), 2.0);
        QCOMPARE(fontSize(dialog->font()), 2 * fontSize(QApplication::font(dialog)));
    }

    // The preview at the zoom: its font, and its page larger than at factor 1 (the preview
    // fits the page into its view, and is as large as the screen holds), wholly on the screen.
    void previewFollowsTheZoom() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        struct Shown {
            qreal zoom = 0;
            qreal font = 0;
            QRect frame;
        };
        const auto preview = [dialog](Shown &shown) {
            whenModal<QPrintPreviewDialog>([&shown](QPrintPreviewDialog *opened) {
                auto *view = opened->findChild<QPrintPreviewWidget *>();
                // The view fits the page once it has its size, as it is shown.
                if (!QTest::qWaitFor([view] { return view && view->isVisible(); })) {
                    opened->reject();
                    return;
                }
                QCoreApplication::sendPostedEvents();
                shown = {view->zoomFactor(), fontSize(opened->font()), opened->frameGeometry()};
                opened->reject();
            });
            QTest::keyClick(dialog, Qt::Key_V, Qt::AltModifier);
        };
        Shown designed;
        preview(designed);
        QTRY_VERIFY(designed.zoom != 0);
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);

        window_->worksheets()->setScale(2.0);
        Shown zoomed;
        preview(zoomed);
        QTRY_VERIFY(zoomed.zoom != 0);
        QCOMPARE(zoomed.font, 2 * designed.font);
        QVERIFY2(zoomed.zoom > designed.zoom * 1.2,
                 qPrintable(QStringLiteral("%1 %2").arg(designed.zoom).arg(zoomed.zoom)));
        QVERIFY(dialog->screen()->availableGeometry().contains(zoomed.frame));
    }

    // The solution sheet alone goes with the solution sheet: unticked, the tasks come alone
    // whatever it says. Groups put A and B on the sheet and both in the one table.
    void partsAndGroups() {
        TWorksheetDialog *dialog = openClassSet();
        QVERIFY(dialog);
        dialog->solutionsOnlyField()->setChecked(true);
        dialog->groupsField()->setChecked(true);
        QVERIFY(dialog->settings()->solutionsOnly);
        QVERIFY(dialog->settings()->groups);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString key = dir.filePath(QStringLiteral("key.pdf"));
        QVERIFY(dialog->saveTo(key));
        const QString keyText = pageTexts(key).join(u'\n');
        QVERIFY(!keyText.contains(QStringLiteral("Name:")));
        QVERIFY(
            keyText.contains(english() ? QStringLiteral("Group B") : QStringLiteral("Gruppe B")));
        QVERIFY(keyText.contains(english() ? QStringLiteral("Solution sheet")
                                           : QStringLiteral("Lösungsblatt")));
        dialog->solutionsField()->setChecked(false);
        QVERIFY(!dialog->solutionsOnlyField()->isEnabled());
        QVERIFY(!dialog->settings()->solutionsOnly);
        const QString tasks = dir.filePath(QStringLiteral("tasks.pdf"));
        QVERIFY(dialog->saveTo(tasks));
        const QString taskText = pageTexts(tasks).join(u'\n');
        QVERIFY(
            taskText.contains(english() ? QStringLiteral("Group B") : QStringLiteral("Gruppe B")));
        QVERIFY(!taskText.contains(english() ? QStringLiteral("Solution sheet")
                                             : QStringLiteral("Lösungsblatt")));
    }

    // The export for a learning platform writes the sheet's own tasks: GIFT where its file type
    // is chosen, Moodle XML otherwise; the dialog says how to import the file.
    void exportForPlatform() {
        TWorksheetDialog *dialog = openClassSet();
        QVERIFY(dialog);
        const std::optional<WorksheetSettings> settings = dialog->settings();
        QVERIFY(settings);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString gift = dir.filePath(QStringLiteral("klasse7b.txt"));
        whenModal<QFileDialog>([&gift](QFileDialog *files) {
            QCOMPARE(files->nameFilters().size(), 3); // Moodle XML, GIFT, QTI
            QVERIFY(files->nameFilters()[1].startsWith(QStringLiteral("GIFT")));
            files->selectNameFilter(files->nameFilters()[1]);
            files->selectFile(gift);
            static_cast<QDialog *>(files)->accept();
        });
        QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(gift));
        const auto content = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(content(gift), giftText(questionBank(*settings)));
        QVERIFY2(dialog->status().contains(gift) && dialog->status().contains(u"GIFT"),
                 qPrintable(dialog->status()));
        const QString xml = dir.filePath(QStringLiteral("klasse7b.xml"));
        QVERIFY(dialog->exportTo(xml, BankFormat::MoodleXml));
        const QByteArray written = content(xml);
        QCOMPARE(written, moodleXml(questionBank(*settings)));
        const engine::Task first = worksheetTasks(*settings).front();
        QVERIFY(written.contains(
            PracticeTexts::task(first, 1, PracticeTexts::Form::Shown).toHtmlEscaped().toUtf8()));
        const QString zip = dir.filePath(QStringLiteral("klasse7b.zip"));
        QVERIFY(dialog->exportTo(zip, BankFormat::Qti));
        QCOMPARE(content(zip), qtiPackage(questionBank(*settings)));
        QVERIFY(!dialog->exportTo(dir.path(), BankFormat::MoodleXml));
        QVERIFY(dialog->status().contains(dir.path()));
    }

    // Saving says why a path is not written: a folder is no file, a missing folder is named.
    void saveSaysWhy() {
        TWorksheetDialog *dialog = openByKey();
        QVERIFY(dialog);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(!dialog->saveTo(dir.path()));
        QVERIFY(QFileInfo(dir.path()).isDir());
        QVERIFY2(dialog->status().startsWith(
                     (english() ? QStringLiteral("Not saved: %1: This is not a regular file but a "
                                                 "folder")
                                : QStringLiteral("Nicht gespeichert: %1: Das ist keine gewöhnliche "
                                                 "Datei, sondern ein Ordner"))
                         .arg(dir.path())),
                 qPrintable(dialog->status()));
        const QString missing = dir.filePath(QStringLiteral("fehlt"));
        QVERIFY(!dialog->saveTo(missing + QStringLiteral("/blatt.pdf")));
        QVERIFY2(
            dialog->status().endsWith((english() ? QStringLiteral("The folder %1 does not exist.")
                                                 : QStringLiteral("Den Ordner %1 gibt es nicht."))
                                          .arg(missing)),
            qPrintable(dialog->status()));
    }

    // Without a printer the print dialog offers only a file: the dialog says so, the file it
    // proposes has no colon in its name, and the file written has the pages of the range, in
    // the copies asked, and is said to be saved, not printed.
    void printToFile_data() {
        QTest::addColumn<int>("from"); // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages"); // the sheet's pages, in the order written
        QTest::newRow("all pages") << 0 << 0 << 1 << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("pages 1 to 2") << 1 << 2 << 1 << true << QList<int>{1, 2};
        QTest::newRow("3 copies collated") << 1 << 2 << 3 << true << QList<int>{1, 2, 1, 2, 1, 2};
        QTest::newRow("2 copies uncollated") << 3 << 4 << 2 << false << QList<int>{3, 3, 4, 4};
        QTest::newRow("the last page") << 4 << 4 << 1 << true << QList<int>{4};
    }

    void printToFile() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        TWorksheetDialog *dialog = openClassSet();
        QVERIFY(dialog);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(dialog->saveTo(whole));
        const QStringList sheet = pageTexts(whole);
        QCOMPARE(sheet.size(), 4); // the tasks on three pages, the table of solutions on one
        QVERIFY(sheet[3].contains(english() ? QStringLiteral("Solution sheet")
                                            : QStringLiteral("Lösungsblatt")));

        const QString path = dir.filePath(QStringLiteral("klasse 7b.pdf"));
        QString proposed;
        int printers = -1;
        QString saidBefore;
        whenModal<QPrintDialog>([&](QPrintDialog *print) {
            saidBefore = dialog->status();
            auto *file = print->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *queues = print->findChild<QComboBox *>(QStringLiteral("printers"));
            proposed = file ? file->text() : QStringLiteral("?");
            printers = queues ? queues->count() : -1;
            if (file) {
                file->setText(path);
            }
            choosePrint(print, from, to, copies, collate);
        });
        dialog->printButton()->click();
        QCOMPARE(printers, 1); // the file alone
        QVERIFY2(saidBefore.contains(english() ? QStringLiteral("No printer set up")
                                               : QStringLiteral("Kein Drucker eingerichtet")),
                 qPrintable(saidBefore));
        QVERIFY2(!QFileInfo(proposed).fileName().contains(u':'), qPrintable(proposed));
        QVERIFY2(proposed.endsWith(QStringLiteral(".pdf")), qPrintable(proposed));
        QCOMPARE(dialog->status(), (english() ? QStringLiteral("Saved as PDF: %1")
                                              : QStringLiteral("Als PDF gespeichert: %1"))
                                       .arg(path));
        QVERIFY(isOwnPdf(path));
        const QStringList printed = pageTexts(path);
        QStringList expected;
        for (int page : pages) {
            expected << sheet[page - 1];
        }
        QCOMPARE(printed, expected);
    }

    // A print server's queue, set up by e2e/cups_print.sh, which then reads the pages that
    // reached the printer: pages 1 to 2 of the class set, three copies.
    void printToQueue() {
        const QString queue = qEnvironmentVariable("VELMIRO_TEST_QUEUE");
        if (queue.isEmpty()) {
            QSKIP("needs a print server's queue: e2e/cups_print.sh runs this");
        }
        TWorksheetDialog *dialog = openClassSet();
        QVERIFY(dialog);
        int chosen = -1;
        whenModal<QPrintDialog>([&](QPrintDialog *print) {
            auto *queues = print->findChild<QComboBox *>(QStringLiteral("printers"));
            chosen = queues ? queues->findText(queue) : -1;
            if (chosen < 0) {
                print->reject();
                return;
            }
            queues->setCurrentIndex(chosen);
            choosePrint(print, 1, 2, 3, true);
        });
        dialog->printButton()->click();
        QVERIFY2(chosen >= 0, "the queue is not offered");
        // The same queue refuses jobs where the script has told it to (cupsreject): then the
        // dialog says so, and nothing claims a print.
        const bool refusing = qEnvironmentVariableIsSet("VELMIRO_TEST_QUEUE_REFUSES");
        QCOMPARE(dialog->status().section(u'(', 0, 0),
                 (refusing ? (english() ? QStringLiteral("Not printed: the print service refused "
                                                         "the job for “%1” ")
                                        : QStringLiteral("Nicht gedruckt: Der Druckdienst hat den "
                                                         "Auftrag für „%1“ abgelehnt "))
                           : (english() ? QStringLiteral("Sent to “%1”: the print service "
                                                         "accepted the job.")
                                        : QStringLiteral("An „%1“ gesendet: Der Druckdienst hat "
                                                         "den Auftrag angenommen.")))
                     .arg(queue));
    }
};

VELMIRO_TEST_MAIN(WorksheetDialogTest)

#include "worksheetdialog_test.moc"
