// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked methods in the window: each opens from its row's menu "Rechenweg" and from the
// keys, is written as on a board, follows every change of the number and the base, takes
// neither the focus nor anything of the state, stands beside the window without covering a
// row and shows its whole text, and is heard by a screen reader when it opens and once the
// number rests.

#include "controls/tupdown.h"
#include "engine/worked_methods.h"
#include "test_main.h"
#include "window/methods/codetexts.h"
#include "window/methods/methodtexts.h"
#include "window/methods/spokensteps.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/tpractice.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>

Q_DECLARE_METATYPE(WorkedMethod)

namespace {

QString methodName(WorkedMethod method) {
    switch (method) {
    case WorkedMethod::PlaceValues:
        return QStringLiteral("Stellenwerte");
    case WorkedMethod::Division:
        return QStringLiteral("Divisionsrestverfahren");
    case WorkedMethod::Horner:
        return QStringLiteral("Horner-Schema");
    case WorkedMethod::Grouping:
    case WorkedMethod::GroupingToRow:
        return QStringLiteral("Gruppieren");
    case WorkedMethod::TwosComplement:
        return QStringLiteral("Zweierkomplement");
    case WorkedMethod::Readings:
        return QStringLiteral("Deutungen");
    case WorkedMethod::Character:
        return QStringLiteral("Zeichen (Unicode)");
    case WorkedMethod::Utf8Reading:
        return QStringLiteral("UTF-8 lesen");
    case WorkedMethod::ParityHamming:
        return QStringLiteral("Parität und Hamming");
    case WorkedMethod::Gray:
        return QStringLiteral("Gray-Code");
    case WorkedMethod::SignMagnitude:
        return QStringLiteral("Vorzeichen und Betrag");
    case WorkedMethod::OnesComplement:
        return QStringLiteral("Einerkomplement");
    case WorkedMethod::FixedPoint:
        return QStringLiteral("Festkomma");
    case WorkedMethod::FloatingPoint:
        return QStringLiteral("Gleitkomma");
    }
    return {};
}

QString baseWord(int base) {
    return base == 2    ? QStringLiteral("Binär")
           : base == 16 ? QStringLiteral("Hexadezimal")
                        : QStringLiteral("Basis %1").arg(base);
}

QString spelled(const QString &digits) {
    QStringList each;
    for (const QChar c : digits) {
        each << QString(c);
    }
    return each.join(u' ');
}

} // namespace

class WorkedMethodsViewTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // The texts a learner reads, in German, with the columns a fixed-pitch font keeps.
    void writtenAsOnTheBoard_data() {
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        using M = WorkedMethod;
        QTest::newRow("division 213 in base 8")
            << M::Division << 213 << 8
            << QStringLiteral("213 : 8 = 26  Rest 5  ↑\n"
                              " 26 : 8 =  3  Rest 2  ↑\n"
                              "  3 : 8 =  0  Rest 3  ↑\n"
                              "Die Reste von unten nach oben gelesen:\n"
                              "  325\n"
                              "Probe: 3·8² + 2·8¹ + 5·8⁰ = 213");
        // A remainder above 9 with its letter; the remainders keep one column.
        QTest::newRow("division 213 in base 16")
            << M::Division << 213 << 16
            << QStringLiteral("213 : 16 = 13  Rest 5       ↑\n"
                              " 13 : 16 =  0  Rest 13 (D)  ↑\n"
                              "Die Reste von unten nach oben gelesen:\n"
                              "  D5\n"
                              "Probe: 13·16¹ + 5·16⁰ = 213");
        QTest::newRow("division 0") << M::Division << 0 << 7
                                    << QStringLiteral("0 : 7 = 0  Rest 0  ↑\n"
                                                      "Die Reste von unten nach oben gelesen:\n"
                                                      "  0\n"
                                                      "Probe: 0·7⁰ = 0");
        // Binary lists its set bits in the check, eight a line; big numbers are grouped.
        QTest::newRow("division 1000 in base 2, check")
            << M::Division << 1000 << 2
            << QStringLiteral("1'000 : 2 = 500  Rest 0  ↑\n"
                              "  500 : 2 = 250  Rest 0  ↑\n"
                              "  250 : 2 = 125  Rest 0  ↑\n"
                              "  125 : 2 =  62  Rest 1  ↑\n"
                              "   62 : 2 =  31  Rest 0  ↑\n"
                              "   31 : 2 =  15  Rest 1  ↑\n"
                              "   15 : 2 =   7  Rest 1  ↑\n"
                              "    7 : 2 =   3  Rest 1  ↑\n"
                              "    3 : 2 =   1  Rest 1  ↑\n"
                              "    1 : 2 =   0  Rest 1  ↑\n"
                              "Die Reste von unten nach oben gelesen:\n"
                              "  11'1110'1000\n"
                              "Probe: 2⁹ + 2⁸ + 2⁷ + 2⁶\n"
                              "  + 2⁵ + 2³ = 1'000");
        QTest::newRow("Horner 325 in base 8")
            << M::Horner << 213 << 8
            << QStringLiteral("Ziffern von links: 325\n"
                              "       3 = 3\n"
                              " 3·8 + 2 = 26\n"
                              "26·8 + 5 = 213\n"
                              "Dieselben Zahlen wie bei der Division,\n"
                              "dort von unten nach oben.");
        QTest::newRow("Horner D5") << M::Horner << 213 << 16
                                   << QStringLiteral("Ziffern von links: D5\n"
                                                     "   13 (D) = 13\n"
                                                     "13·16 + 5 = 213\n"
                                                     "Dieselben Zahlen wie bei der Division,\n"
                                                     "dort von unten nach oben.");
        // Groups from the right, the leftmost padded, each digit under its group; or each digit
        // given above the group it becomes. The row's digits are given (Grouping) or the
        // result (GroupingToRow).
        QTest::newRow("grouping binary row") << M::Grouping << 213 << 2
                                             << QStringLiteral("Binär → Hexadezimal:\n"
                                                               "Gruppen zu je 4 Binärziffern, "
                                                               "von rechts\n"
                                                               "1101  0101\n"
                                                               "   D     5\n"
                                                               "Ergebnis: D5");
        QTest::newRow("grouping binary row, padded")
            << M::Grouping << 21 << 2
            << QStringLiteral("Binär → Hexadezimal:\n"
                              "Gruppen zu je 4 Binärziffern, von rechts\n"
                              "0001  0101\n"
                              "   1     5\n"
                              "Links aufgefüllte Nullen: 3\n"
                              "Ergebnis: 15");
        QTest::newRow("grouping hexadecimal row")
            << M::Grouping << 21 << 16
            << QStringLiteral("Hexadezimal → Binär:\n"
                              "Jede Ziffer wird eine Gruppe aus 4 Binärziffern\n"
                              "   1     5\n"
                              "0001  0101\n"
                              "Führende Nullen entfallen: 3\n"
                              "Ergebnis: 1'0101");
        QTest::newRow("grouping into the hexadecimal row")
            << M::GroupingToRow << 0xCB2 << 16
            << QStringLiteral("Binär → Hexadezimal:\n"
                              "Gruppen zu je 4 Binärziffern, von rechts\n"
                              "1100  1011  0010\n"
                              "   C     B     2\n"
                              "Ergebnis: CB2");
        QTest::newRow("grouping into the binary row")
            << M::GroupingToRow << 0xCB2 << 2
            << QStringLiteral("Hexadezimal → Binär:\n"
                              "Jede Ziffer wird eine Gruppe aus 4 Binärziffern\n"
                              "   C     B     2\n"
                              "1100  1011  0010\n"
                              "Ergebnis: 1100'1011'0010");
        QTest::newRow("grouping base 8") << M::Grouping << 213 << 8
                                         << QStringLiteral("Basis 8 → Binär:\n"
                                                           "Jede Ziffer wird eine Gruppe aus 3 "
                                                           "Binärziffern\n"
                                                           "  3    2    5\n"
                                                           "011  010  101\n"
                                                           "Führende Nullen entfallen: 1\n"
                                                           "Ergebnis: 1101'0101");
        QTest::newRow("grouping into base 8")
            << M::GroupingToRow << 213 << 8
            << QStringLiteral("Binär → Basis 8:\n"
                              "Gruppen zu je 3 Binärziffern, von rechts\n"
                              "011  010  101\n"
                              "  3    2    5\n"
                              "Links aufgefüllte Nullen: 1\n"
                              "Ergebnis: 325");
        QTest::newRow("grouping base 9") << M::Grouping << 213 << 9
                                         << QStringLiteral("Basis 9 → Basis 3:\n"
                                                           "Jede Ziffer wird eine Gruppe aus 2 "
                                                           "Ziffern zur Basis 3\n"
                                                           " 2   5   6\n"
                                                           "02  12  20\n"
                                                           "Führende Nullen entfallen: 1\n"
                                                           "Ergebnis: 21220");
        QTest::newRow("grouping into base 9")
            << M::GroupingToRow << 213 << 9
            << QStringLiteral("Basis 3 → Basis 9:\n"
                              "Gruppen zu je 2 Ziffern zur Basis 3, von rechts\n"
                              "02  12  20\n"
                              " 2   5   6\n"
                              "Links aufgefüllte Nullen: 1\n"
                              "Ergebnis: 256");
        QTest::newRow("grouping does not apply") << M::Grouping << 213 << 7 << QString();
        QTest::newRow("grouping into the row does not apply")
            << M::GroupingToRow << 213 << 10 << QString();
        QTest::newRow("place values 325 in base 8")
            << M::PlaceValues << 213 << 8
            << QStringLiteral("325 = 3·8² + 2·8¹ + 5·8⁰\n= 3·64 + 2·8 + 5·1\n= 192 + 16 + 5 = 213");
        QTest::newRow("place values D5")
            << M::PlaceValues << 213 << 16
            << QStringLiteral("D5 = 13·16¹ + 5·16⁰\n= 13·16 + 5·1\n= 208 + 5 = 213");
    }
    void writtenAsOnTheBoard() {
        QFETCH(WorkedMethod, method);
        QFETCH(int, zahl);
        QFETCH(int, base);
        QFETCH(QString, text);
        QCOMPARE(WorkedMethodTexts::written(method, zahl, static_cast<std::uint8_t>(base)), text);
    }

    // Each method that applies to a row is in its menu and opens from there; it follows a
    // step, the slider and the base; the focus and the state stay; a second click closes it.
    void opensFromTheMenuAndFollows_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<QStringList>("entries");
        const QStringList all = {"Stellenwerte", "Divisionsrestverfahren", "Horner-Schema",
                                 "Gruppieren"};
        const QStringList noGrouping = all.mid(0, 3);
        struct Row {
            const char *row;
            QStringList entries;
        };
        const QStringList codes{"Vorzeichen und Betrag", "Einerkomplement"};
        const QStringList point = {"Festkomma", "Gleitkomma"};
        const Row rows[] = {
            {"BaseN", all},
            {"Hex", all + QStringList{"Deutungen", "Zeichen (Unicode)", "UTF-8 lesen"} + point},
            {"Bin", all +
                        QStringList{"Zweierkomplement", "Deutungen", "Zeichen (Unicode)",
                                    "UTF-8 lesen", "Parität und Hamming", "Gray-Code"} +
                        codes + point},
            {"Dez", noGrouping + QStringList{"Zweierkomplement", "Deutungen", "Zeichen (Unicode)"} +
                        codes + point}};
        for (const auto &row : rows) {
            for (const WorkedMethod method : offeredWorkedMethods()) {
                if (row.entries.contains(methodName(method))) {
                    QTest::addRow("%s, %s", row.row, qPrintable(methodName(method)))
                        << row.row << method << row.entries;
                }
            }
        }
    }
    void opensFromTheMenuAndFollows() {
        QFETCH(QString, row);
        QFETCH(WorkedMethod, method);
        QFETCH(QStringList, entries);
        window_->startWith(213, 8);
        QWidget *focused = find("CheckDez");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        QAction *entry = methodEntry(row, methodName(method), entries);
        QVERIFY(entry);
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        entry->trigger();
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->row(), label(row));
        QCOMPARE(view->method(), method);
        const auto base = [&] {
            return static_cast<std::uint8_t>(row == u"Dez"   ? 10
                                             : row == u"Hex" ? 16
                                             : row == u"Bin" ? 2
                                                             : window_->state().Basis);
        };
        QCOMPARE(view->text(), WorkedMethodTexts::written(method, 213, base()));
        QVERIFY(view->title()->text().startsWith(methodName(method)));
        QCOMPARE(window_->state().Zahl, 213);
        QCOMPARE(QApplication::focusWidget(), focused);

        QTest::mouseClick(spinButton("SpinButton1"), Qt::LeftButton, {}, UpperHalf);
        QCOMPARE(view->text(), WorkedMethodTexts::written(method, 214, base()));
        track()->setPosition(engine::MaxZahl);
        QCOMPARE(view->text(), WorkedMethodTexts::written(method, engine::MaxZahl, base()));
        QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, UpArrow); // 8 → 9
        QCOMPARE(window_->state().Basis, 9);
        QCOMPARE(view->text(), WorkedMethodTexts::written(view->method(), engine::MaxZahl, base()));
        QCOMPARE(view->title()->text().endsWith(u'8'), false); // the base-N row names its base
        QVERIFY(view->isVisible());
        focused->setFocus(); // the step button took it with the click
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        entry = methodEntry(row, methodName(view->method()), {});
        QVERIFY(entry && entry->isChecked());
        entry->trigger();
        QVERIFY(!view->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(window_->state().Zahl, engine::MaxZahl);
    }

    // The grouping of the base-N row goes with a base that groups; at 7 the division is shown.
    void baseNRowLeavesTheGrouping() {
        window_->startWith(213, 8);
        QAction *entry = methodEntry("BaseN", "Gruppieren", {});
        QVERIFY(entry);
        entry->trigger();
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QCOMPARE(view->method(), WorkedMethod::Grouping);
        QCOMPARE(view->title()->text(), QStringLiteral("Gruppieren – Zahl zur Basis 8"));
        QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, DownArrow); // 8 → 7
        QVERIFY(view->isVisible());
        QCOMPARE(view->method(), WorkedMethod::Division);
        QCOMPARE(view->text(), WorkedMethodTexts::written(WorkedMethod::Division, 213, 7));
        // The title names the row's base, not the selector's caption, and follows it.
        QCOMPARE(view->title()->text(),
                 QStringLiteral("Divisionsrestverfahren – Zahl zur Basis 7"));
        QCOMPARE(view->windowTitle(),
                 QStringLiteral("Rechenweg – Divisionsrestverfahren – Zahl zur Basis 7"));
        QCOMPARE(view->accessibleName(), view->title()->text());
    }

    // Esc closes the view from whatever control has the focus, which keeps it; while the view
    // is open, the keys still act and it follows them; with nothing open, Esc does nothing.
    void escapeClosesFromEveryFocus_data() {
        QTest::addColumn<QString>("focus");
        for (const char *name : {"TrackZahl", "CheckDez", "SpinButton1", "UpDownN", "Reset"}) {
            QTest::newRow(name) << name;
        }
    }
    void escapeClosesFromEveryFocus() {
        QFETCH(QString, focus);
        track()->setPosition(99);
        QWidget *focused = find(focus);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window_->windowHandle(), Qt::Key_S);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->row(), label("BaseN"));
        QCOMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(window_->windowHandle(), Qt::Key_Plus);
        QTRY_COMPARE(window_->state().Zahl, 100);
        QCOMPARE(view->text(), WorkedMethodTexts::written(WorkedMethod::PlaceValues, 100, 7));
        QCOMPARE(QApplication::focusWidget(), focused);

        const QStringList shown = rows();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QCOMPARE(rows(), shown);
        QCOMPARE(window_->state().Zahl, 100);
        QVERIFY(window_->isVisible());
    }

    // The view grows with a longer text at once and, once the number rests, shrinks back to a
    // shorter one; a view the user has enlarged keeps its size.
    void fitsItsTextOnceTheNumberRests() {
        window_->startWith(engine::MaxZahl, 7);
        window_->workedSteps()->toggleMethod(label("Bin"), WorkedMethod::Division);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QSize longest = view->size();
        QVERIFY(longest.height() >= view->steps()->minimumSize().height());

        QSignalSpy announced(view, &TWorkedMethodsView::announced);
        track()->setPosition(5); // three steps
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(view->size(), view->minimumSize());
        const QSize shortest = view->size();
        QVERIFY2(shortest.height() < longest.height() / 2,
                 qPrintable(QString::number(shortest.height())));

        track()->setPosition(engine::MaxZahl); // grows before the next paint, not at the rest
        QTRY_COMPARE(view->size(), longest);
        QVERIFY(view->announcement().isActive());
        QTRY_COMPARE(announced.count(), 2);
        QCOMPARE(view->size(), longest);

        const QSize enlarged = longest + QSize(120, 40);
        view->resize(enlarged);
        QTRY_COMPARE(view->size(), enlarged);
        track()->setPosition(5);
        QTRY_COMPARE(announced.count(), 3);
        QCOMPARE(view->size(), enlarged);

        // Closed and opened again, it fits its text afresh.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        window_->workedSteps()->toggleMethod(label("Bin"), WorkedMethod::Division);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->size(), shortest);
    }

    // Zoomed beyond the room beside the digits, the view's text shrinks until the view stands
    // clear of them, never below the smallest scale, and its raised exponents stay larger than
    // the font's superscripts; where the view has room, it keeps the zoom's scale.
    void shrinksOnlyWhereItWouldCoverDigits() {
        window_->startWith(engine::MaxZahl, 7);
        TWorkedSteps *steps = window_->workedSteps();
        // Eight times the designed size: taller than any screen the tests run on.
        steps->setScale(8.0);
        steps->toggleMethod(label("Bin"), WorkedMethod::Division);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->contentScale() < 8.0);
        QVERIFY(view->contentScale() >= TSideView::SmallestScale);
        const int pixels = qRound(view->contentScale() * TWorkedMethodsView::FontPixels);
        QCOMPARE(view->steps()->font().pixelSize(), pixels);
        QCOMPARE(view->title()->font().pixelSize(), pixels);
        const QRect box = view->frameGeometry();
        for (const char *name : {"BaseN", "Hex", "Bin", "Dez"}) {
            const TLabel *digits = label(name);
            QVERIFY2(!box.intersects(QRect(digits->mapToGlobal(QPoint(0, 0)), digits->size())),
                     name);
        }
        // The check's exponents (2²³ ...) are drawn at 1.4 times the text's size.
        bool raised = false;
        for (QTextBlock block = view->steps()->document()->begin(); block.isValid();
             block = block.next()) {
            for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
                QCOMPARE(block.text().at(range.start).category(), QChar::Number_Other);
                QCOMPARE(range.format.font().pixelSize(), qRound(pixels * 1.4));
                raised = true;
            }
        }
        QVERIFY(raised);
        // Half the designed size: room enough, the zoom's own scale.
        steps->setScale(0.5);
        QCOMPARE(view->contentScale(), 0.5);
        QCOMPARE(view->steps()->font().pixelSize(), TWorkedMethodsView::FontPixels / 2);
    }

    // Another method takes its own size at once, smaller as well as larger. A size the view
    // gave itself before and a window manager confirms late is no resize by the user: the
    // next method still fits its text. A size of the user's is kept.
    void fitsEachMethodAtOnce() {
        window_->startWith(engine::MaxZahl, 7);
        TWorkedSteps *steps = window_->workedSteps();
        steps->toggleMethod(label("Bin"), WorkedMethod::Division);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QSize division = view->size();
        steps->toggleMethod(label("Bin"), WorkedMethod::Grouping);
        QCOMPARE(view->size(), view->minimumSize());
        const QSize grouping = view->size();
        QVERIFY2(grouping.height() < division.height() / 2,
                 qPrintable(
                     QStringLiteral("%1 after %2").arg(grouping.height()).arg(division.height())));

        view->resize(division); // the division's size, confirmed late
        steps->toggleMethod(label("Bin"), WorkedMethod::Horner);
        QCOMPARE(view->size(), view->minimumSize());
        steps->toggleMethod(label("Bin"), WorkedMethod::Grouping);
        QCOMPARE(view->size(), grouping);

        const QSize enlarged = grouping + QSize(60, 30);
        view->resize(enlarged);
        steps->toggleMethod(label("Bin"), WorkedMethod::Horner);
        QCOMPARE(view->size(), view->minimumSize().expandedTo(enlarged));
    }

    // Every character of every method's text, the place values' raised exponents among them,
    // is drawn from the view's own font: none is left to a fallback font, whose other widths
    // would break the columns.
    void everyCharacterInTheViewsFont_data() {
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("base");
        for (const WorkedMethod method : offeredWorkedMethods()) {
            for (const int base : {2, 3, 8, 9, 10, 16}) {
                if (WorkedMethodTexts::applies(method, static_cast<std::uint8_t>(base))) {
                    QTest::addRow("%s, base %d", qPrintable(methodName(method)), base)
                        << method << engine::MaxZahl << base;
                }
            }
        }
    }
    void everyCharacterInTheViewsFont() {
        QFETCH(WorkedMethod, method);
        QFETCH(int, zahl);
        QFETCH(int, base);
        window_->workedSteps()->toggleMethod(label("Dez"), WorkedMethod::Division);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view);
        const QFontMetrics metrics(view->steps()->font());
        const QString text =
            WorkedMethodTexts::written(method, zahl, static_cast<std::uint8_t>(base));
        QString missing;
        for (const char32_t c : text.toUcs4()) {
            if (c != U'\n' && !metrics.inFontUcs4(c)) {
                missing += QString::fromUcs4(&c, 1);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // W shows the current method for each shown row from the top, then closes; Shift+W goes
    // through the methods that apply to the row; Esc closes. The focus stays where it was.
    void keysOpenAndSwitch() {
        window_->startWith(213, 7);
        find<QCheckBox>("CheckBin")->click(); // the binary row is hidden: it is left out
        QWidget *focused = find("CheckDez");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const auto shown = [this]() -> QString {
            const TWorkedMethodsView *view = window_->workedSteps()->view();
            return view && view->row()
                       ? view->row()->objectName() + u' ' + methodName(view->method())
                       : QString();
        };
        const auto press = [this](Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_W, modifiers);
        };
        for (const char *expected : {"BaseN Divisionsrestverfahren", "Hex Divisionsrestverfahren",
                                     "Dez Divisionsrestverfahren", ""}) {
            press(Qt::NoModifier);
            QCOMPARE(shown(), QString::fromUtf8(expected));
            QCOMPARE(QApplication::focusWidget(), focused);
        }
        press(Qt::ShiftModifier); // closed: opens the first row
        QCOMPARE(shown(), QStringLiteral("BaseN Divisionsrestverfahren"));
        // Base 7 does not group: Horner, place values, division again.
        for (const char *expected :
             {"BaseN Horner-Schema", "BaseN Stellenwerte", "BaseN Divisionsrestverfahren"}) {
            press(Qt::ShiftModifier);
            QCOMPARE(shown(), QString::fromUtf8(expected));
        }
        press(Qt::NoModifier);
        press(Qt::ShiftModifier);
        press(Qt::ShiftModifier);
        QCOMPARE(shown(), QStringLiteral("Hex Gruppieren"));
        // The method chosen goes with W to the next row where it applies, else the division.
        press(Qt::NoModifier);
        QCOMPARE(shown(), QStringLiteral("Dez Divisionsrestverfahren"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QCOMPARE(shown(), QString());
        QCOMPARE(window_->state().Zahl, 213);
        QCOMPARE(window_->state().Basis, 7);
        QCOMPARE(QApplication::focusWidget(), focused);
        // A row hidden by its check box takes the view with it.
        press(Qt::NoModifier);
        QCOMPARE(shown(), QStringLiteral("BaseN Divisionsrestverfahren"));
        find<QCheckBox>("CheckBaseN")->click();
        QCOMPARE(shown(), QString());
    }

    // D steps the Hamming code's data bits 4, 8, 11, 16 and round, from 11 at the start: with
    // the view closed the count is heard; with "Parität und Hamming" open, the view follows at
    // once and its code at the new count is heard, also with the focus in the view after F6.
    // The count is kept while the view is closed; a standing task leaves it.
    void hammingDataBitsByKey() {
        window_->startWith(0x41, std::nullopt);
        TWorkedSteps *steps = window_->workedSteps();
        QSignalSpy heard(steps, &TWorkedSteps::announced);
        QCOMPARE(steps->hammingBits(), 11);
        QTest::keyClick(window_->windowHandle(), Qt::Key_D);
        QCOMPARE(steps->hammingBits(), 16);
        QCOMPARE(heard.last().at(0).toString(), QStringLiteral("Hamming-Code über 16 Datenbits"));

        steps->openMethod(label("Bin"), WorkedMethod::ParityHamming);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(view && view->isVisible());
        QVERIFY2(
            view->text().contains(QStringLiteral("Hamming-Code über 16 Datenbits")) &&
                view->text().contains(QStringLiteral("Prüfbits an den Positionen 1, 2, 4, 8, 16; "
                                                     "Gesamtparität an 22")),
            qPrintable(view->text()));
        QTest::keyClick(window_->windowHandle(), Qt::Key_D);
        QCOMPARE(steps->hammingBits(), 4);
        QVERIFY2(view->text().contains(QStringLiteral("Prüfbits an den Positionen 1, 2, 4; "
                                                      "Gesamtparität an 8")) &&
                     view->text().contains(QStringLiteral("Empfangen (untere 8 Bit): 0100'0001")),
                 qPrintable(view->text()));
        QCOMPARE(heard.last().at(0).toString(), CodeTexts::spokenHamming(0x41, 4));
        QVERIFY(heard.last().at(0).toString().startsWith(
            QStringLiteral("Hamming-Code über 4 Datenbits: ")));
        QCOMPARE(view->steps()->accessibleDescription(),
                 WorkedMethodTexts::spoken(WorkedMethod::ParityHamming, 0x41, 2,
                                           engine::SignedWidth::Bits8, {}, 4));

        // Inside the view, reading its steps: the key acts there and the focus stays.
        QTest::keyClick(window_->windowHandle(), Qt::Key_F6);
        QWidget *inside = QApplication::focusWidget();
        QVERIFY(inside && inside->window() == view);
        QTest::keyClick(inside, Qt::Key_D);
        QCOMPARE(steps->hammingBits(), 8);
        QVERIFY(view->text().contains(QStringLiteral("Hamming-Code über 8 Datenbits")));
        QCOMPARE(QApplication::focusWidget(), inside);
        QTest::keyClick(inside, Qt::Key_Escape);
        QVERIFY(!view->isVisible());

        // Kept while closed, and for the next opening.
        QTest::keyClick(window_->windowHandle(), Qt::Key_D);
        QCOMPARE(steps->hammingBits(), 11);
        steps->openMethod(label("Bin"), WorkedMethod::ParityHamming);
        QVERIFY(view->text().contains(QStringLiteral("Hamming-Code über 11 Datenbits")));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);

        // A standing task takes no key that it does not use.
        window_->practice()->start(1, 3);
        QTest::keyClick(window_->windowHandle(), Qt::Key_D);
        QCOMPARE(steps->hammingBits(), 11);
        window_->practice()->stop();
    }

    // The largest texts are shown whole, and the view covers none of the rows: it stands
    // beside the window.
    void wholeAndBesideTheRows_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("basis");
        for (const char *row : {"BaseN", "Hex", "Bin", "Dez"}) {
            for (const WorkedMethod method : offeredWorkedMethods()) {
                for (const int zahl : {0, 213, 1000, engine::MaxZahl}) {
                    // Base 3 has the longest division of the base-N row, 9 its grouping.
                    const int basis = method == WorkedMethod::Grouping ? 9 : 3;
                    if (method == WorkedMethod::Grouping && row == QLatin1String("Dez")) {
                        continue;
                    }
                    QTest::addRow("%s, %s, %d", row, qPrintable(methodName(method)), zahl)
                        << row << method << zahl << basis;
                }
            }
        }
    }
    void wholeAndBesideTheRows() {
        QFETCH(QString, row);
        QFETCH(WorkedMethod, method);
        QFETCH(int, zahl);
        QFETCH(int, basis);
        window_->startWith(zahl, basis);
        const QRect before = window_->geometry();
        window_->workedSteps()->toggleMethod(label(row), method);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->method(), method);
        QTRY_VERIFY(view->steps()->width() >= view->steps()->minimumSize().width() &&
                    view->steps()->height() >= view->steps()->minimumSize().height());
        // Every line whole, measured in the label's font.
        const QFontMetrics metrics(view->steps()->font());
        const QStringList lines = view->text().split(u'\n');
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= view->steps()->contentsRect().width(),
                     qPrintable(line));
        }
        QVERIFY(lines.size() * metrics.lineSpacing() <=
                view->steps()->contentsRect().height() + metrics.leading());
        // No row's digits under the view.
        const QRect box = view->frameGeometry();
        for (const char *name : {"BaseN", "Hex", "Bin", "Dez"}) {
            const TLabel *digits = label(name);
            const QRect rowBox(digits->mapToGlobal(QPoint(0, 0)), digits->size());
            QVERIFY2(!box.intersects(rowBox),
                     qPrintable(QStringLiteral("%1: view %2,%3 %4x%5, window %6,%7 %8x%9")
                                    .arg(QLatin1StringView(name))
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(window_->frameGeometry().x())
                                    .arg(window_->frameGeometry().y())
                                    .arg(window_->frameGeometry().width())
                                    .arg(window_->frameGeometry().height())));
        }
        // The main window may have moved aside to make room; it keeps its size and stays whole
        // on the screen.
        QCOMPARE(window_->geometry().size(), before.size());
        QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
        QCOMPARE(controls().size(), 30);
        QVERIFY(view->isWindow() && !view->isActiveWindow());
        QCOMPARE(view->steps()->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(view->palette().color(QPalette::Window),
                 label(row)->palette().color(QPalette::Window));
    }

    // Opened, the method is heard at once, its steps one by one; while a held button runs,
    // nothing; once the number rests, the last number's steps, once.
    void heardWhenOpenedAndOnceTheNumberRests() {
        window_->startWith(213, 8);
        window_->workedSteps()->toggleMethod(label("BaseN"), WorkedMethod::Division);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY(window_->isActiveWindow()); // the main window keeps the activation
        const QString opened = QStringLiteral(
            "213 geteilt durch 8 gleich 26 Rest 5. 26 geteilt durch 8 gleich 3 Rest 2. "
            "3 geteilt durch 8 gleich 0 Rest 3. die Reste von unten nach oben gelesen: 3 2 5");
        QCOMPARE(view->steps()->accessibleDescription(), opened);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view->steps());
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Description), opened);

        QSignalSpy announced(view, &TWorkedMethodsView::announced);
        TSpinButton *spin = spinButton("SpinButton1");
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        QTRY_VERIFY_WITH_TIMEOUT(window_->state().Zahl >= 223, 10000); // over a second
        QCOMPARE(announced.count(), 0);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        const int last = window_->state().Zahl;
        QTRY_COMPARE(announced.count(), 1);
        QVERIFY(!view->announcement().isActive());
        QCOMPARE(announced.at(0).at(0).toString(),
                 WorkedMethodTexts::spoken(WorkedMethod::Division, last, 8));
        QCOMPARE(face->text(QAccessible::Description),
                 WorkedMethodTexts::spoken(WorkedMethod::Division, last, 8));
    }

    // W, Umschalt+W and S are heard at once with the view's title and first step; W after the
    // last row says that it closed. The number moving while the view is open is not announced
    // (the focused control speaks for itself), nor is F6, whose focus change is heard.
    void keysAnnounceTheView() {
        window_->startWith(213, 8);
        QSignalSpy heard(window_->workedSteps(), &TWorkedSteps::announced);
        const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window_->windowHandle(), key, modifiers);
        };
        const auto last = [&heard] { return heard.last().at(0).toString(); };
        press(Qt::Key_W);
        QCOMPARE(heard.count(), 1);
        QCOMPARE(last(), QStringLiteral("Divisionsrestverfahren – Zahl zur Basis 8: "
                                        "213 geteilt durch 8 gleich 26 Rest 5"));
        press(Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(heard.count(), 2);
        QCOMPARE(last(), QStringLiteral("Horner-Schema – Zahl zur Basis 8: 3"));
        press(Qt::Key_S);
        QCOMPARE(heard.count(), 3);
        QVERIFY2(last().startsWith(QStringLiteral("Stellenwerte – Zahl zur Basis 8: 3 2 5")),
                 qPrintable(last()));

        TWorkedMethodsView *view = window_->workedSteps()->view();
        QSignalSpy rested(view, &TWorkedMethodsView::announced);
        track()->setPosition(214);
        QTRY_COMPARE(rested.count(), 1);
        QCOMPARE(heard.count(), 3);

        press(Qt::Key_F6);
        QTRY_VERIFY(view->steps()->hasFocus());
        QCOMPARE(heard.count(), 3);
        QTest::keyClick(view->windowHandle(), Qt::Key_F6);
        QTRY_VERIFY(!view->hasFocusInside());

        for (const char *row : {"Hex", "Bin", "Dez"}) {
            press(Qt::Key_W);
            QCOMPARE(view->row(), label(row));
        }
        QCOMPARE(heard.count(), 6);
        press(Qt::Key_W);
        QVERIFY(!view->isVisible());
        QCOMPARE(heard.count(), 7);
        QCOMPARE(last(), QStringLiteral("Rechenweg geschlossen"));
        press(Qt::Key_Escape); // nothing open: nothing heard
        QCOMPARE(heard.count(), 7);
    }

    // F6 takes the focus into the view's steps, whose caret the arrows move line by line; the
    // view shows what it showed, and opens first where none was open. Esc closes the view and
    // F6 leaves it open; either way the focus goes back to the control that had it.
    void readLineByLine_data() {
        QTest::addColumn<Qt::Key>("back");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Esc") << Qt::Key_Escape << false;
        QTest::newRow("F6") << Qt::Key_F6 << true;
    }
    void readLineByLine() {
        QFETCH(Qt::Key, back);
        QFETCH(bool, staysOpen);
        window_->startWith(213, 8);
        QWidget *focused = find("CheckHex");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(window_->windowHandle(), Qt::Key_F6);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->row(), label("BaseN"));
        QPlainTextEdit *steps = view->steps();
        QTRY_COMPARE(QApplication::focusWidget(), steps);
        QTRY_VERIFY(view->isActiveWindow());
        QCOMPARE(steps->textCursor().blockNumber(), 0);
        QCOMPARE(view->text(), WorkedMethodTexts::written(WorkedMethod::Division, 213, 8));
        QCOMPARE(steps->accessibleName(),
                 QStringLiteral("Divisionsrestverfahren – Zahl zur Basis 8"));

        QTest::keyClick(view->windowHandle(), Qt::Key_Down);
        QCOMPARE(steps->textCursor().blockNumber(), 1);
        QCOMPARE(steps->textCursor().block().text(), QStringLiteral(" 26 : 8 =  3  Rest 2  ↑"));
        QTest::keyClick(view->windowHandle(), Qt::Key_W); // the window's keys stay in the window
        QCOMPARE(view->row(), label("BaseN"));
        QCOMPARE(view->text(), WorkedMethodTexts::written(WorkedMethod::Division, 213, 8));
        QCOMPARE(window_->state().Zahl, 213);

        QTest::keyClick(view->windowHandle(), back);
        QCOMPARE(view->isVisible(), staysOpen);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTRY_VERIFY(window_->isActiveWindow());
        QCOMPARE(view->row() != nullptr, staysOpen);
    }

    // The spoken forms: decimal numbers as numbers, the row's digits spelled one by one, a
    // remainder above 9 with its letter.
    void spokenForms_data() {
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("division D5")
            << WorkedMethod::Division << 213 << 16
            << QStringLiteral("213 geteilt durch 16 gleich 13 Rest 5. 13 geteilt durch 16 "
                              "gleich 0 Rest 13, D. die Reste von unten nach oben gelesen: D 5");
        QTest::newRow("Horner 325")
            << WorkedMethod::Horner << 213 << 8
            << QStringLiteral("3. 3 mal 8 plus 2 gleich 26. 26 mal 8 plus 5 gleich 213");
        // The given digits first, what they become after them, the result last.
        QTest::newRow("grouping binary row")
            << WorkedMethod::Grouping << 21 << 2
            << QStringLiteral("Binär nach Hexadezimal. 0 0 0 1 wird 1. 0 1 0 1 wird 5. "
                              "Ergebnis: 1 5");
        QTest::newRow("grouping hexadecimal row")
            << WorkedMethod::Grouping << 0xB << 16
            << QStringLiteral("Hexadezimal nach Binär. B wird 1 0 1 1. Ergebnis: 1 0 1 1");
        QTest::newRow("grouping base 8")
            << WorkedMethod::Grouping << 213 << 8
            << QStringLiteral("Basis 8 nach Binär. 3 wird 0 1 1. 2 wird 0 1 0. 5 wird 1 0 1. "
                              "Ergebnis: 1 1 0 1 0 1 0 1");
        QTest::newRow("grouping into the hexadecimal row")
            << WorkedMethod::GroupingToRow << 0xCB2 << 16
            << QStringLiteral("Binär nach Hexadezimal. 1 1 0 0 wird C. 1 0 1 1 wird B. "
                              "0 0 1 0 wird 2. Ergebnis: C B 2");
        QTest::newRow("place values 5")
            << WorkedMethod::PlaceValues << 5 << 10
            << QStringLiteral("5, gleich 5 mal 10 hoch 0, gleich 5 mal 1, gleich 5");
    }
    void spokenForms() {
        QFETCH(WorkedMethod, method);
        QFETCH(int, zahl);
        QFETCH(int, base);
        QFETCH(QString, spoken);
        QCOMPARE(WorkedMethodTexts::spoken(method, zahl, static_cast<std::uint8_t>(base)), spoken);
    }

    // Each drawn line has its spoken line: raised exponents as powers, the signs in words,
    // decimal numbers whole, and what is no decimal number spelled as the rows spell it.
    void spokenLines_data() {
        QTest::addColumn<WorkedMethod>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("spoken");
        const struct {
            const char *name;
            WorkedMethod method;
            int zahl;
            int base;
            int line;
            const char *spoken;
        } cases[] = {
            {"a division step", WorkedMethod::Division, 213, 8, 0,
             "213 geteilt durch 8 gleich 26 Rest 5"},
            {"the row's digits read upwards", WorkedMethod::Division, 213, 8, 4, "3 2 5"},
            {"short bits read upwards", WorkedMethod::Division, 5, 2, 4, "1 0 1"},
            {"bit groups read upwards", WorkedMethod::Division, 213, 2, 9, "1 1 0 1 0 1 0 1"},
            {"the check's powers", WorkedMethod::Division, 213, 8, 5,
             "Probe: 3 mal 8 hoch 2 plus 2 mal 8 hoch 1 plus 5 mal 8 hoch 0 gleich 213"},
            {"a remainder's letter", WorkedMethod::Division, 219, 16, 3, "D B"},
            {"place values of the base-8 row", WorkedMethod::PlaceValues, 213, 8, 0,
             "3 2 5 gleich 3 mal 8 hoch 2 plus 2 mal 8 hoch 1 plus 5 mal 8 hoch 0"},
            {"grouped decimals whole", WorkedMethod::PlaceValues, engine::MaxZahl, 10, 3,
             "gleich 1 mal 10000000 plus 6 mal 1000000"},
            {"Horner's digits", WorkedMethod::Horner, 213, 8, 0, "Ziffern von links: 3 2 5"},
            {"Horner's step", WorkedMethod::Horner, 213, 8, 3, "26 mal 8 plus 5 gleich 213"},
            {"grouping's direction", WorkedMethod::Grouping, 213, 8, 0, "Basis 8 nach Binär:"},
            {"groups of three bits", WorkedMethod::Grouping, 213, 8, 3, "0 1 1, 0 1 0, 1 0 1"},
            {"the octal digits above them", WorkedMethod::Grouping, 213, 8, 2, "3, 2, 5"},
            {"grouping's result in base 8", WorkedMethod::GroupingToRow, 213, 8, 5,
             "Ergebnis: 3 2 5"},
            {"a negative value", WorkedMethod::TwosComplement, 219, 2, 0, "Wert: minus 37"},
            {"plus one beside the bits", WorkedMethod::TwosComplement, 219, 2, 7,
             "plus 1, 0 0 0 0 0 0 0 1"},
            {"the signed check", WorkedMethod::TwosComplement, 219, 2, 15,
             "Probe: minus 2 hoch 7 mal 1 plus 2 hoch 6 plus 2 hoch 4 plus 2 hoch 3 plus 2 hoch "
             "1 plus 2 hoch 0 gleich minus 37"},
            {"a mark by its name", WorkedMethod::Readings, 0x412C41, 16, 7, "2 C: Komma"},
        };
        for (const auto &c : cases) {
            QTest::newRow(c.name) << c.method << c.zahl << c.base << c.line
                                  << QString::fromUtf8(c.spoken);
        }
    }
    void spokenLines() {
        QFETCH(WorkedMethod, method);
        QFETCH(int, zahl);
        QFETCH(int, base);
        QFETCH(int, line);
        QFETCH(QString, spoken);
        const auto b = static_cast<std::uint8_t>(base);
        const QStringList lines =
            spokenStepLines(WorkedMethodTexts::written(method, zahl, b), zahl, b);
        QVERIFY(line < lines.size());
        QCOMPARE(lines[line], spoken);
    }

    // Every method in every base it applies to: one spoken line per drawn line, and none with
    // a sign or a mark that only the eye reads.
    void spokenLinesLeaveNothingDrawn() {
        static const QRegularExpression drawn(QStringLiteral("[⁰¹²³⁴⁵⁶⁷⁸⁹·−↑→„“]|\\d'\\d"));
        for (const WorkedMethodRow &row : workedMethods()) {
            for (const int base : {2, 3, 4, 7, 8, 9, 10, 16}) {
                const auto b = static_cast<std::uint8_t>(base);
                if (!row.applies(b)) {
                    continue;
                }
                for (const int zahl : {0, 5, 213, 0xCB2, engine::MaxZahl}) {
                    const QString written = WorkedMethodTexts::written(row.method, zahl, b);
                    const QStringList spoken = spokenStepLines(written, zahl, b);
                    QCOMPARE(spoken.size(), written.split(u'\n').size());
                    for (const QString &line : spoken) {
                        QVERIFY2(!drawn.match(line).hasMatch(),
                                 qPrintable(QStringLiteral("%1 %2 base %3: %4")
                                                .arg(methodName(row.method))
                                                .arg(zahl)
                                                .arg(base)
                                                .arg(line)));
                    }
                }
            }
        }
    }

    // What a screen reader reads in the steps: the spoken lines as the text, and the line at
    // the caret is the spoken form of the line the caret stands in; the caret set through the
    // interface lands in the same line of the drawn text.
    void stepsSpeakEachLine() {
        window_->startWith(213, 8);
        window_->workedSteps()->toggleMethod(label("Bin"), WorkedMethod::Division);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view);
        QPlainTextEdit *steps = view->steps();
        const QStringList spoken =
            spokenStepLines(WorkedMethodTexts::written(WorkedMethod::Division, 213, 2), 213, 2);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(steps);
        QVERIFY(face);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), spoken.join(u'\n'));
        QVERIFY(face->state().readOnly);
        QCOMPARE(face->text(QAccessible::Name), view->title()->text());
        for (const int line : {0, 9, 10, static_cast<int>(spoken.size()) - 1}) {
            QTextCursor cursor(steps->document()->findBlockByNumber(line));
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
            steps->setTextCursor(cursor);
            int start = 0;
            int end = 0;
            QCOMPARE(
                text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                    .remove(u'\n'),
                spoken[line]);
        }
        int start = 0;
        int end = 0;
        text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        text->setCursorPosition(end + 1); // the second line's second character
        QCOMPARE(steps->textCursor().blockNumber(), 1);
        QCOMPARE(steps->textCursor().positionInBlock(), 1);
        // Closed and forgotten: nothing of the number is left to read.
        view->forget();
        QCOMPARE(text->characterCount(), 0);
    }

    // Either way, the grouping ends with the number in the base it goes to, written as that
    // row writes it and spoken digit by digit, and names its bases in the order it goes.
    void groupingEndsInTheBaseItGoesTo() {
        for (const int base : {2, 4, 8, 9, 16}) {
            const auto rowBase = static_cast<std::uint8_t>(base);
            const engine::GroupBases bases = engine::GroupingFor(rowBase);
            const int partner = base == bases.small ? bases.large : bases.small;
            for (const WorkedMethod method :
                 {WorkedMethod::Grouping, WorkedMethod::GroupingToRow}) {
                const bool toRow = method == WorkedMethod::GroupingToRow;
                const int from = toRow ? partner : base;
                const int to = toRow ? base : partner;
                for (const int zahl : {0, 1, 21, 213, 0xCB2, engine::MaxZahl}) {
                    const QString context =
                        QStringLiteral("%1 from %2 to %3").arg(zahl).arg(from).arg(to);
                    const QStringList written =
                        WorkedMethodTexts::written(method, zahl, rowBase).split(u'\n');
                    const QString digits = QString::number(zahl, to).toUpper();
                    QString shown = digits;
                    for (qsizetype at = shown.size() - 4; to == 2 && at > 0; at -= 4) {
                        shown.insert(at, u'\'');
                    }
                    QVERIFY2(written.last() == QStringLiteral("Ergebnis: ") + shown,
                             qPrintable(context + u' ' + written.last()));
                    QVERIFY2(written.first().startsWith(baseWord(from) + QStringLiteral(" → ") +
                                                        baseWord(to)),
                             qPrintable(context + u' ' + written.first()));
                    const QString spoken = WorkedMethodTexts::spoken(method, zahl, rowBase);
                    QVERIFY2(
                        spoken.startsWith(baseWord(from) + QStringLiteral(" nach ") + baseWord(to)),
                        qPrintable(context + u' ' + spoken));
                    QVERIFY2(spoken.endsWith(QStringLiteral("Ergebnis: ") + spelled(digits)),
                             qPrintable(context + u' ' + spoken));
                }
            }
        }
    }

private:
    // A right click on the row opens its menu; the entry of "Rechenweg" with this text, when
    // the submenu holds `entries` (unless empty) in that order. The menu is closed.
    QAction *methodEntry(const QString &row, const QString &text, const QStringList &entries) {
        QMenu *menu = openRowMenu(row);
        if (!menu || menu->actions().isEmpty()) {
            return nullptr;
        }
        QMenu *methods = menu->actions().last()->menu();
        QApplication::activePopupWidget()->close();
        if (!methods || menu->actions().last()->text() != u"Rechenweg") {
            return nullptr;
        }
        QStringList found;
        QAction *entry = nullptr;
        for (QAction *action : methods->actions()) {
            found << action->text();
            if (action->text() == text) {
                entry = action;
            }
        }
        if (!entries.isEmpty() && found != entries) {
            qWarning() << "menu" << found;
            return nullptr;
        }
        return entry;
    }
};

VELMIRO_TEST_MAIN(WorkedMethodsViewTest)
#include "tworkedmethodsview_test.moc"
