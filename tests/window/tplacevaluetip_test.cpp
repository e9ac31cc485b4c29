// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the digits are what they are, at a glance: each number row's tooltip shows the row's
// place-value expansion of the current number, follows every change, and draws its exponents
// as raised digits of its own font.

#include "controls/tupdown.h"
#include "engine/place_values.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString expansion(int zahl, int base) {
    return utf8(engine::PlaceValues(zahl, static_cast<std::uint8_t>(base)).text());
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

} // namespace

class PlaceValueTipTest : public QObject, public WindowFixture {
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

    // Every exponent is drawn from the tooltip's own font, as a raised digit: no superscript
    // character is left to a fallback font (the window's font has no ⁰).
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
        QCOMPARE(tooltipOf(row), expansion(zahl, base));
    }

    // A screen reader hears the tooltip's powers spoken: its raised exponents would reach it as
    // plain digits run together with their base, 2⁷ as "27". Once the pointer leaves the row,
    // the label, which another widget's tooltip may take over, is heard with its own text again.
    void screenReaderHearsThePowers() {
        window_->startWith(213, 8);
        QCOMPARE(tooltipOf(QStringLiteral("Bin")), expansion(213, 2));
        QWidget *tip = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowType() == Qt::ToolTip && widget->isVisible()) {
                tip = widget;
            }
        }
        QVERIFY(tip);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tip);
        QVERIFY(face);
        const QString spoken = QStringLiteral(
            "1 1 0 1 0 1 0 1, gleich 2 hoch 7 plus 2 hoch 6 plus 2 hoch 4 plus 2 hoch 2 plus 2 "
            "hoch 0, gleich 128 plus 64 plus 16 plus 4 plus 1, gleich 213");
        QCOMPARE(face->text(QAccessible::Name), spoken);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label("Bin"), &leave);
        QVERIFY(face->text(QAccessible::Name) != spoken);
    }

private:
    // The changes that the tooltip follows: a step, the slider, the base (which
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
            track()->setPosition(engine::MaxZahl);
        } else if (change == u"base") {
            QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, UpArrow);
        } else {
            QTest::mouseClick(find<TUpDown>("UpDownN"), Qt::LeftButton, {}, DownArrow);
        }
    }
};

VELMIRO_TEST_MAIN(PlaceValueTipTest)
#include "tplacevaluetip_test.moc"
