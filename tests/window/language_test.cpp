// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks one language at a time: German where the user's languages put German
// first or name neither, English where they put English first. Run once in each: every text a
// user reads or hears (captions, tooltips, menus, the entry box, messages, the place values,
// the screen reader's tree, the command line) and Qt's own texts must be in the run's language.

#include "engine/practice.h"
#include "test_main.h"
#include "window/digittexts.h"
#include "window/keymap.h"
#include "window/language.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/practicetexts.h"
#include "window/readnumber.h"
#include "window/startoptions.h"
#include "window/tmessagetip.h"
#include "window/trowactions.h"
#include "window/tzahlentry.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Words of the German texts that no English text has, umlauts, sharp s and the German opening
// quote.
const QRegularExpression GermanText(
    QStringLiteral("[äöüÄÖÜß„]|\\b(Zahl|Basis|Stelle\\w*|\\w*stelle|Kopieren|Einfügen|eingeben|"
                   "anzeigen|ausblenden|zeigen|Schritt|höher|tiefer|Taste|Leertaste|Strg|"
                   "Umschalt|mit|und|oder|von|mal|hoch|gleich|Stellenwerte|Nicht|Dezimal\\w*|"
                   "Binär\\w*|Hexadezimal\\w*|Ende|beenden|Anfang|Bitte|Ziffer\\w*|erlaubt|groß|"
                   "Vorzeichen\\w*|fehlen|Aufruf|Optionen|Hilfe|Feedback-Adresse|"
                   "Zweierkomplement|Aufgabe|klein|umgekehrt|Stufe)\\b"),
    QRegularExpression::UseUnicodePropertiesOption);

bool english() { return programLanguage() == Language::English; }

// Every text an accessible object and its children give a screen reader.
void collectAccessible(QAccessibleInterface *face, QStringList &texts, int depth = 0) {
    if (!face || depth > 8) {
        return;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        texts << face->text(kind);
    }
    for (int i = 0; i < face->childCount(); ++i) {
        collectAccessible(face->child(i), texts, depth + 1);
    }
}

// What a widget shows, its tooltip and what a screen reader is told of it.
void collectWidget(const QWidget *widget, QStringList &texts) {
    texts << widget->property("text").toString() << widget->toolTip() << widget->accessibleName()
          << widget->accessibleDescription() << widget->windowTitle();
    if (const auto *spin = qobject_cast<const TSpinButton *>(widget)) {
        for (const TSpinButton::Half half : {TSpinButton::Half::Up, TSpinButton::Half::Down}) {
            texts << spin->halfName(half) << spin->halfToolTip(half);
        }
    }
}

QStringList withoutAmpersands(const QList<QAction *> &actions) {
    QStringList texts;
    for (const QAction *action : actions) {
        texts << action->text().remove(u'&').section(u'\t', 0, 0); // without its key
    }
    return texts;
}

} // namespace

class LanguageTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void languageFollowsTheUsersLanguages_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << QStringList{"en-US", "en"} << true;
        QTest::newRow("British English") << QStringList{"en-GB"} << true;
        QTest::newRow("German") << QStringList{"de-DE", "de"} << false;
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << false;
        QTest::newRow("English before German") << QStringList{"fr", "en", "de"} << true;
        QTest::newRow("German before English") << QStringList{"fr", "de-CH", "en"} << false;
        QTest::newRow("neither") << QStringList{"fr-FR", "fr"} << false;
        QTest::newRow("C locale") << QStringList{"C"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("a word that starts like a code") << QStringList{"eng", "de"} << false;
    }

    void languageFollowsTheUsersLanguages() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        QCOMPARE(languageFor(uiLanguages) == Language::English, english);
    }

    // The texts of the whole window, each of its menus and boxes, and the command line: all
    // English in an English run; in a German run the same walk finds German, which shows that
    // the walk reaches the texts.
    void everyTextIsInTheRunsLanguage() {
        QStringList texts;
        for (const QWidget *widget : window_->findChildren<QWidget *>()) {
            collectWidget(widget, texts);
        }
        collectAccessible(QAccessible::queryAccessibleInterface(window_), texts);

        for (const char *row : {"BaseN", "Hex", "Bin", "Dez"}) {
            QMenu *menu = openRowMenu(QLatin1StringView(row));
            QVERIFY(menu);
            texts << withoutAmpersands(menu->actions());
            menu->close();
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }

        window_->workedSteps()->toggleMethod(label("Hex"), WorkedMethod::PlaceValues);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QSignalSpy announced(view, &TWorkedMethodsView::announced);
        window_->findChild<TTrackBar *>("TrackZahl")->setPosition(213);
        QTRY_VERIFY(announced.count() > 0);
        texts << announced.last().at(0).toString() << view->accessibleName() << view->windowTitle();

        // Every worked method, grouping either way, written and spoken.
        for (const std::uint8_t base : {2, 8, 9, 10, 16}) {
            for (const WorkedMethod method :
                 {WorkedMethod::PlaceValues, WorkedMethod::Division, WorkedMethod::Horner,
                  WorkedMethod::Grouping, WorkedMethod::GroupingToRow}) {
                texts << WorkedMethodTexts::written(method, 21, base)
                      << WorkedMethodTexts::spoken(method, 21, base);
            }
        }
        // The signed readings at each width, negative and not, with control characters, a
        // pseudotetrad and a valid BCD number; the view with its buttons and colour words.
        for (const int zahl : {0x0A'41CC, 0x12'3456, 0x7F'0020, 213}) {
            for (const engine::SignedWidth width : engine::SignedWidths) {
                for (const WorkedMethod method :
                     {WorkedMethod::TwosComplement, WorkedMethod::Readings}) {
                    texts << WorkedMethodTexts::title(method, width)
                          << WorkedMethodTexts::written(method, zahl, 2, width)
                          << WorkedMethodTexts::spoken(method, zahl, 2, width);
                }
            }
        }
        window_->workedSteps()->toggleMethod(label("Bin"), WorkedMethod::Readings);
        for (const QWidget *widget : view->findChildren<QWidget *>()) {
            collectWidget(widget, texts);
        }
        QSignalSpy widthHeard(window_->workedSteps(), &TWorkedSteps::announced);
        window_->workedSteps()->nextSignedWidth();
        window_->workedSteps()->close();
        window_->workedSteps()->nextSignedWidth();
        QCOMPARE(widthHeard.count(), 2);
        texts << widthHeard.at(0).at(0).toString() << widthHeard.at(1).at(0).toString();

        QVERIFY(!window_->rowActions()->pasteText(QStringLiteral("99999999")));
        texts << window_->rowActions()->message()->text();
        QVERIFY(!window_->rowActions()->pasteText(QStringLiteral("12 x")));
        texts << window_->rowActions()->message()->text();
        QGuiApplication::clipboard()->clear();
        QVERIFY(!window_->rowActions()->paste());
        texts << window_->rowActions()->message()->text();
        window_->rowActions()->openKeyboardMenu();
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        for (const QAction *row : QApplication::activePopupWidget()->actions()) {
            texts << row->text() << withoutAmpersands(row->menu()->actions());
        }
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        window_->rowActions()->openEntry();
        TZahlEntry *entry = window_->rowActions()->entry();
        QTRY_VERIFY(entry->isVisible());
        for (const QWidget *widget : entry->findChildren<QWidget *>()) {
            collectWidget(widget, texts);
        }
        // A negative number, as the box says it is taken, and one below the range.
        entry->line()->setText(QStringLiteral("-5"));
        texts << entry->findChild<QLabel *>(QStringLiteral("Grund"))->text();
        entry->line()->setText(QStringLiteral("-8388609"));
        texts << entry->reason();
        entry->close();
        QVERIFY(window_->rowActions()->pasteText(QStringLiteral("\u2212 200")));
        texts << window_->rowActions()->message()->text();
        QVERIFY(!window_->rowActions()->pasteText(QStringLiteral("+5")));
        texts << window_->rowActions()->message()->text();
        // Two's complement practice: a task of each kind, its first step and a wrong sign.
        for (const engine::TaskKind kind :
             {engine::TaskKind::SignedToBinary, engine::TaskKind::BinaryToSigned}) {
            engine::Task task;
            task.kind = kind;
            task.from = engine::GivenSystem(kind);
            task.to = engine::AskedSystem(kind);
            task.width = 8;
            task.zahl = 219;
            texts << PracticeTexts::task(task, 1, PracticeTexts::Form::Shown)
                  << PracticeTexts::task(task, 1, PracticeTexts::Form::Spoken)
                  << PracticeTexts::firstStep(task, PracticeTexts::Form::Spoken)
                  << PracticeTexts::solutionGiven(task, PracticeTexts::Form::Spoken);
        }
        engine::AnswerJudgement wrongSign;
        wrongSign.verdict = engine::AnswerVerdict::WrongSign;
        texts << PracticeTexts::verdict(wrongSign, engine::Task{}, "37", QStringLiteral("F1"))
              << PracticeTexts::levelReached(engine::SignedLevel16);

        for (const QStringList &arguments :
             {QStringList{"velmiro", "--help"}, QStringList{"velmiro", "--basis", "12"},
              QStringList{"velmiro", "--zahl", "0x"}, QStringList{"velmiro", "--farbe"}}) {
            texts << readStartOptions(arguments).text;
        }

        QStringList german;
        for (const QString &text : std::as_const(texts)) {
            if (text.contains(GermanText)) {
                german << text;
            }
        }
        if (english()) {
            QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        } else {
            QVERIFY(german.size() > 20);
        }
    }

    // A negative value is said with the language's word, and the colour in the language's words.
    void signedReadingsInTheRunsLanguage() {
        QVERIFY(WorkedMethodTexts::spoken(WorkedMethod::TwosComplement, 213, 2)
                    .startsWith(QStringLiteral("minus 43. ")));
        QCOMPARE(WorkedMethodTexts::colourWords(0x33'66CC),
                 english() ? QStringLiteral("Red 51, Green 102, Blue 204")
                           : QStringLiteral("Rot 51, Grün 102, Blau 204"));
        QCOMPARE(
            WorkedMethodTexts::title(WorkedMethod::TwosComplement, engine::SignedWidth::Bits16),
            english() ? QStringLiteral("Two's complement in 16 bits")
                      : QStringLiteral("Zweierkomplement mit 16 Bit"));
    }

    // Digits in texts are grouped the language's way: German as the rows (16'777'215,
    // 1101'1011), English by commas in decimal and a thin space in binary; the rows keep theirs.
    void digitGroupsOfTheLanguage() {
        const bool en = english();
        QCOMPARE(groupedDecimal(16'777'215),
                 en ? QStringLiteral("16,777,215") : QStringLiteral("16'777'215"));
        QCOMPARE(signedDecimal(-8'388'608),
                 en ? QStringLiteral("−8,388,608") : QStringLiteral("−8'388'608"));
        QCOMPARE(groupedDecimal(999), QStringLiteral("999"));
        engine::Task pattern;
        pattern.kind = engine::TaskKind::BinaryToSigned;
        pattern.from = engine::NumberSystem::Binary;
        pattern.to = engine::NumberSystem::Decimal;
        pattern.width = 8;
        pattern.zahl = 0xDB;
        QVERIFY(PracticeTexts::task(pattern, 1, PracticeTexts::Form::Shown)
                    .contains(en ? QStringLiteral("1101\u20091011") : QStringLiteral("1101'1011")));
        // No digit group of a text a user reads has an apostrophe in English.
        const QStringList texts{
            WorkedMethodTexts::written(WorkedMethod::Division, 16'777'215, 16),
            WorkedMethodTexts::written(WorkedMethod::Horner, 16'777'215, 8),
            WorkedMethodTexts::written(WorkedMethod::TwosComplement, 0xFF'7FFF, 2,
                                       engine::SignedWidth::Bits24),
            WorkedMethodTexts::written(WorkedMethod::Readings, 0x12'3456, 16),
            PracticeTexts::levelReached(5),
            PracticeTexts::task(pattern, 1, PracticeTexts::Form::Shown),
            readEntry(QStringLiteral("-8388609")).reason,
            readEntry(QStringLiteral("-200")).note,
            readNumber(QStringLiteral("16777216")).reason,
        };
        static const QRegularExpression apostrophe(QStringLiteral("[0-9A-F]'[0-9A-F]"));
        for (const QString &text : texts) {
            QVERIFY2(text.contains(apostrophe) != en, qPrintable(text));
        }
        // The rows' own digits keep the apostrophe in either language.
        window_->startWith(16'777'215, std::nullopt);
        QVERIFY(label("Dez")->text().contains(QStringLiteral("16'777'215")));
    }

    // Each language divides with its own sign, the one its schools write: 213 : 8 in German,
    // 213 ÷ 8 in English; the other never appears.
    void divisionSignOfTheLanguage() {
        const QString division = WorkedMethodTexts::written(WorkedMethod::Division, 213, 8);
        const QString sign = english() ? QStringLiteral(" ÷ ") : QStringLiteral(" : ");
        const QString other = english() ? QStringLiteral(" : ") : QStringLiteral(" ÷ ");
        QVERIFY2(division.count(sign) == 3 && !division.contains(other), qPrintable(division));
    }

    // Qt's own texts, such as the context menu of the entry box's line and the names of keys.
    void qtsOwnTextsAreInTheRunsLanguage() {
        QLineEdit line;
        line.setText(QStringLiteral("12"));
        line.selectAll();
        QMenu *menu = line.createStandardContextMenu();
        const QStringList items = withoutAmpersands(menu->actions());
        delete menu;
        const QStringList englishItems = {"Undo",  "Redo",   "Cut",       "Copy",
                                          "Paste", "Delete", "Select All"};
        for (const QString &item : englishItems) {
            QVERIFY2(items.contains(item) == english(), qPrintable(items.join(u',')));
        }
        if (!english()) {
            QVERIFY2(items.contains(QStringLiteral("Einfügen")), qPrintable(items.join(u',')));
            QVERIFY2(items.contains(QStringLiteral("Rückgängig")), qPrintable(items.join(u',')));
        }

        const ui::KeyBinding *copy = ui::bindingFor(ui::KeyCommand::CopyDecimal);
        QCOMPARE(ui::keyText(*copy),
                 english() ? QStringLiteral("Ctrl+C") : QStringLiteral("Strg+C"));
    }
};

VELMIRO_TEST_MAIN(LanguageTest)

#include "language_test.moc"
