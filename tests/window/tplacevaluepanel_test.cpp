// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the digits are what they are, in the window: each number row's tooltip and its panel
// "Stellenwerte" show the row's place-value expansion of the current number and follow every
// change; the panel takes neither the focus nor anything of the state, keeps clear of the
// controls that move the number, closes with Esc, a second click or its row's check box, and
// a screen reader hears it once the number rests, not on every step of a held button.

#include "contrast.h"
#include "place_values.h"
#include "test_main.h"
#include "tplacevaluepanel.h"
#include "tupdown.h"
#include "window_fixture.h"
#include "workedsteps.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString expansion(int zahl, int base) {
    return utf8(zaehlen::PlaceValues(zahl, static_cast<std::uint8_t>(base)).text());
}

// The text a rich-text label or tooltip shows, its raised digits written back as the
// superscripts the engine wrote. Any part that names a font of its own, or a superscript
// character left to be drawn by whichever font has it, is listed in `mixed`.
QString shownText(const QString &html, QStringList &mixed) {
    static const char16_t Superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QTextDocument document;
    document.setHtml(html);
    QString shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            shown += u'\n';
        }
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QString text = fragment.text();
            if (format.hasProperty(QTextFormat::FontFamilies)) {
                mixed << text;
            }
            for (const char16_t c : Superscripts) {
                if (c && text.contains(QChar(c))) {
                    mixed << text;
                }
            }
            if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
                for (QChar &c : text) {
                    c = QChar(Superscripts[c.digitValue()]);
                }
            }
            shown += text;
        }
    }
    return shown.replace(QChar::LineSeparator, u'\n');
}

// What a screen reader hears, in the window's words.
QString spoken(int zahl, int base) {
    constexpr zaehlen::PlaceValueWords words{"mal", "hoch", "plus", "gleich"};
    return utf8(zaehlen::SpokenPlaceValues(zahl, static_cast<std::uint8_t>(base), words).view());
}

} // namespace

class PlaceValuePanelTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(openActiveWindow());
        QToolTip::hideText();
    }
    void cleanup() { closeWindow(); }

    void tooltipFollowsTheNumber_data() { changes(); }
    void tooltipFollowsTheNumber() {
        QFETCH(QString, row);
        QFETCH(int, base);
        QFETCH(QString, change);
        QFETCH(int, zahl);
        QFETCH(int, basis);
        window_->startWith(213, 8);
        QCOMPARE(tooltipOf(row), expansion(213, base ? base : 8));
        QToolTip::hideText();
        makeChange(change);
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(tooltipOf(row), expansion(zahl, base ? base : basis));
    }

    void panelFollowsTheNumber_data() { changes(); }
    void panelFollowsTheNumber() {
        QFETCH(QString, row);
        QFETCH(int, base);
        QFETCH(QString, change);
        QFETCH(int, zahl);
        QFETCH(int, basis);
        window_->startWith(213, 8);
        TPlaceValuePanel *panel = openPanel(row);
        QVERIFY(panel);
        QCOMPARE(panel->row(), label(row));
        QCOMPARE(panel->text(), expansion(213, base ? base : 8));
        makeChange(change);
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(panel->text(), expansion(zahl, base ? base : basis));
        QVERIFY(panel->isVisible());
        // Measured again before the next paint: the longer text is not cut off.
        QTRY_VERIFY(panel->label()->width() >= panel->label()->sizeHint().width() &&
                    panel->label()->height() >= panel->label()->sizeHint().height());
        expectRowsShowTheState();
    }

    // The text as a learner reads it, from the panel as the window shows it.
    void panelShowsTheWrittenForm() {
        window_->startWith(213, 8);
        TPlaceValuePanel *panel = openPanel("Hex");
        QVERIFY(panel);
        QCOMPARE(panel->text(),
                 QStringLiteral("D5 = 13·16¹ + 5·16⁰\n= 13·16 + 5·1\n= 208 + 5 = 213"));
        QVERIFY(openPanel("BaseN"));
        QCOMPARE(
            panel->text(),
            QStringLiteral("325 = 3·8² + 2·8¹ + 5·8⁰\n= 3·64 + 2·8 + 5·1\n= 192 + 16 + 5 = 213"));
        QCOMPARE(panel->row(), label("BaseN"));
    }

    // Every exponent is drawn from the panel's own font, as a raised digit: no superscript
    // character is left to a fallback font (the window's font has no ⁰), at every zoom.
    void exponentsAreRaisedDigitsOfOneFont_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("row");
        QTest::newRow("hex, 16⁰") << 213 << 16 << "Hex";
        QTest::newRow("binary, two-digit exponents") << 0xFFFFFF << 2 << "Bin";
        QTest::newRow("decimal, 10⁷ .. 10⁰") << 12345678 << 10 << "Dez";
        QTest::newRow("base 9") << 80 << 9 << "BaseN";
    }
    void exponentsAreRaisedDigitsOfOneFont() {
        QFETCH(int, zahl);
        QFETCH(int, base);
        QFETCH(QString, row);
        window_->startWith(zahl, base == 16 || base == 2 || base == 10 ? 7 : base);
        TPlaceValuePanel *panel = openPanel(row);
        QVERIFY(panel);
        QStringList mixed;
        QCOMPARE(shownText(panel->label()->text(), mixed), expansion(zahl, base));
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(u' ')));
        QCOMPARE(panel->text(), expansion(zahl, base));
    }

    // Opening, moving to another row and closing by the menu entry: it is checked on the row
    // whose panel is open, and a second click closes it. Nothing else changes on the way, and
    // the focus stays where it was.
    void menuEntryOpensAndCloses() {
        track()->setPosition(4711);
        QWidget *focused = find("TrackZahl");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const QStringList shown = rows();
        const QString d = digits();
        QSignalSpy change(track(), &TTrackBar::change);

        QCOMPARE(entryChecked("Bin"), false);
        TPlaceValuePanel *panel = openPanel("Bin");
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(entryChecked("Bin"), true);
        QCOMPARE(entryChecked("Dez"), false);
        QVERIFY(openPanel("Dez")); // the same panel moves to the other row
        QCOMPARE(panel->row(), label("Dez"));
        QCOMPARE(panel->text(), expansion(4711, 10));
        QVERIFY(!openPanel("Dez")); // the second click closes it
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->row(), nullptr);

        QCOMPARE(rows(), shown);
        QCOMPARE(digits(), d);
        QCOMPARE(window_->state().Zahl, 4711);
        QCOMPARE(change.count(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    }

    // Esc closes the panel from whatever control has the focus, which keeps it; with no
    // panel open, Esc does nothing.
    void escapeCloses_data() {
        QTest::addColumn<QString>("focus");
        for (const char *name : {"TrackZahl", "CheckDez", "SpinButton1", "UpDownN", "Reset"}) {
            QTest::newRow(name) << name;
        }
    }

    void escapeCloses() {
        QFETCH(QString, focus);
        track()->setPosition(99);
        QWidget *focused = find(focus);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        TPlaceValuePanel *panel = openPanel("Hex");
        QVERIFY(panel);
        QTRY_COMPARE(QApplication::focusWidget(), focused);

        // Keys still act with the panel open: + steps the number, and the panel follows.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Plus);
        QTRY_COMPARE(window_->state().Zahl, 100);
        QCOMPARE(panel->text(), expansion(100, 16));
        QCOMPARE(QApplication::focusWidget(), focused);

        const QStringList shown = rows();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(rows(), shown);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QCOMPARE(rows(), shown);
        QCOMPARE(window_->state().Zahl, 100);
        QVERIFY(window_->isVisible());
    }

    // A row hidden by its check box takes its panel with it.
    void hidingTheRowCloses() {
        TPlaceValuePanel *panel = openPanel("Hex");
        QVERIFY(panel);
        QTest::mouseClick(find<QCheckBox>("CheckHex"), Qt::LeftButton);
        QVERIFY(!label("Hex")->isVisible());
        QVERIFY(!panel->isVisible());
    }

    // The largest panels stay within the window and off the step buttons, the slider and the
    // push buttons; they are not among the window's 30 controls; the mouse goes through them
    // to the rows; black text on the row's colour reads at 4.5:1 or better.
    void panelKeepsClearAndReadable_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("basis");
        for (const char *row : {"Dez", "Hex", "Bin", "BaseN"}) {
            QTest::addRow("%s, 0", row) << row << 0 << 7;
            QTest::addRow("%s, all bits", row) << row << zaehlen::MaxZahl << 3;
            QTest::addRow("%s, 2^23 - 1", row) << row << 8388607 << 9;
        }
    }

    void panelKeepsClearAndReadable() {
        QFETCH(QString, row);
        QFETCH(int, zahl);
        QFETCH(int, basis);
        window_->startWith(zahl, basis);
        TPlaceValuePanel *panel = openPanel(row);
        QVERIFY(panel);
        const QRect box = panel->geometry();
        QVERIFY2(window_->rect().contains(box), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                               .arg(box.x())
                                                               .arg(box.y())
                                                               .arg(box.width())
                                                               .arg(box.height())));
        for (QWidget *control : controls()) {
            if (control->focusPolicy() != Qt::NoFocus && control->objectName() != u"UpDownN" &&
                !control->objectName().startsWith(u"Check")) {
                QVERIFY2(!box.intersects(control->geometry()), qPrintable(control->objectName()));
            }
        }
        QCOMPARE(controls().size(), 30);
        QVERIFY(!controls().contains(panel));
        QVERIFY(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(panel->label()->sizeHint().width() <= panel->label()->width(), true);

        const QColor background = panel->palette().color(QPalette::Window);
        QCOMPARE(background, label(row)->palette().color(QPalette::Window));
        QCOMPARE(panel->label()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(contrast(background.rgb(), qRgb(0, 0, 0)) >= 4.5);
        QCOMPARE(panel->font().family(), window_->font().family());
    }

    // Opened, the panel is heard at once. Then a held step button changes the number every
    // 100 ms: nothing is heard while it runs, and once the number has rested for about half a
    // second, the expansion of the last number is heard, once. (The name change event that
    // carries it reaches a screen reader only through an active platform bridge, which the
    // offscreen platform has not; the panel's announced signal stands for it.)
    void announcedOnceAfterTheNumberRests() {
        track()->setPosition(1000);
        TPlaceValuePanel *panel = openPanel("Dez");
        QVERIFY(panel);
        QCOMPARE(panel->label()->accessibleName(), spoken(1000, 10));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel->label());
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), spoken(1000, 10));
        QVERIFY(QAccessible::queryAccessibleInterface(panel)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Stellenwerte – Dezimalzahl")));

        QSignalSpy announced(panel, &TPlaceValuePanel::announced);
        TSpinButton *spin = spinButton("SpinButton1");
        QTest::mousePress(spin, Qt::LeftButton, {}, UpperHalf);
        QTRY_VERIFY_WITH_TIMEOUT(window_->state().Zahl >= 1010, 10000); // over a second
        QCOMPARE(announced.count(), 0);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, UpperHalf);
        QElapsedTimer rest;
        rest.start();
        const int last = window_->state().Zahl;
        QCOMPARE(panel->text(), expansion(last, 10));

        QTRY_COMPARE(announced.count(), 1);
        const qint64 waited = rest.elapsed();
        QVERIFY2(waited >= TPlaceValuePanel::AnnounceAfter.count() -
                               TSpinButton::DefaultRepeatInterval - 20,
                 qPrintable(QString::number(waited)));
        QVERIFY(!panel->announcement().isActive()); // nothing more to come
        QCOMPARE(face->text(QAccessible::Name), spoken(last, 10));
        QCOMPARE(announced.at(0).at(0).toString(), spoken(last, 10));

        // Closed, it has nothing to say: a change right before Esc is never announced.
        track()->setPosition(5);
        QVERIFY(panel->announcement().isActive());
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(!panel->announcement().isActive());
        QCOMPARE(announced.count(), 1);
    }

private:
    // The changes that the tooltip and the panel follow: a step, the slider, the base (which
    // only the base-N row shows), each on every row.
    static void changes() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("base"); // 0: the base selector's
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("zahl");  // after the change
        QTest::addColumn<int>("basis"); // after the change
        const struct {
            const char *row;
            int base;
        } rowsAndBases[] = {{"Dez", 10}, {"Hex", 16}, {"Bin", 2}, {"BaseN", 0}};
        for (const auto &row : rowsAndBases) {
            QTest::addRow("%s, step", row.row) << row.row << row.base << "step" << 214 << 8;
            QTest::addRow("%s, slider", row.row)
                << row.row << row.base << "slider" << 16777215 << 8;
            QTest::addRow("%s, base", row.row) << row.row << row.base << "base" << 213 << 9;
        }
        QTest::newRow("BaseN, base down") << "BaseN" << 0 << "base down" << 213 << 7; // from 8
    }

    // A right click on a row opens its menu; "Stellenwerte" in its "Rechenweg" is clicked. Returns
    // the panel when it is open afterwards.
    TPlaceValuePanel *openPanel(const QString &row) {
        QAction *entry = placeValuesEntry(row);
        if (!entry) {
            return nullptr;
        }
        QApplication::activePopupWidget()->close();
        entry->trigger();
        TPlaceValuePanel *panel = window_->workedSteps()->panel();
        return panel && panel->isVisible() ? panel : nullptr;
    }

    bool entryChecked(const QString &row) {
        QAction *entry = placeValuesEntry(row);
        const bool checked = entry && entry->isChecked();
        if (QApplication::activePopupWidget()) {
            QApplication::activePopupWidget()->close();
        }
        return checked;
    }

    QAction *placeValuesEntry(const QString &row) {
        QMenu *menu = openRowMenu(row);
        if (!menu || menu->actions().isEmpty()) {
            return nullptr;
        }
        QMenu *methods = menu->actions().last()->menu();
        if (!methods || methods->actions().isEmpty()) {
            return nullptr;
        }
        QAction *first = methods->actions().first();
        return first->text() == u"Stellenwerte" && first->isCheckable() ? first : nullptr;
    }

    // The row's tooltip on its trailing blank: over a binary digit the tooltip names its bit
    // first.
    QString tooltipOf(const QString &row) {
        TLabel *target = label(row);
        const QPoint at(target->width() - 3, 20);
        QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &help);
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); })) {
            return QStringLiteral("(no tooltip)");
        }
        QStringList mixed;
        const QString shown = shownText(QToolTip::text(), mixed);
        return mixed.isEmpty() ? shown : QStringLiteral("(other fonts: %1)").arg(mixed.join(u' '));
    }

    void makeChange(const QString &change) {
        if (change == u"step") {
            QTest::mouseClick(spinButton("SpinButton1"), Qt::LeftButton, {}, UpperHalf);
        } else if (change == u"slider") {
            track()->setPosition(zaehlen::MaxZahl);
        } else if (change == u"base") {
            QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, UpArrow);
        } else {
            QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, DownArrow);
        }
    }
};

VELMIRO_TEST_MAIN(PlaceValuePanelTest)
#include "tplacevaluepanel_test.moc"
