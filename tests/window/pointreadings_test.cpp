// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Festkomma and Gleitkomma in the window: the binary point, the sign and the format set by key
// (heard at once, the view's steps and what a screen reader reads following) and by the view's
// controls, each kept while the program runs; the view follows the slider; the controls stand
// only with the method that reads them.

#include "test_main.h"
#include "window/methods/methodtexts.h"
#include "window/methods/pointtexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using engine::FloatFormatId;

class PointReadingsTest : public QObject, public WindowFixture {
    Q_OBJECT

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    QString firstLine() const {
        return window_->workedSteps()->view()->text().section(u'\n', 0, 0);
    }

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // With the view closed a key says the new setting alone; with the view open it is heard as
    // the view's opening, and the steps and their words follow.
    void binaryPointBySignAndKey() {
        window_->startWith(0xB6, std::nullopt);
        TWorkedSteps *steps = window_->workedSteps();
        QSignalSpy heard(steps, &TWorkedSteps::announced);
        press(Qt::Key_L);
        QCOMPARE(heard.last().at(0).toString(), QStringLiteral("Festkomma Q3.5"));
        press(Qt::Key_L, Qt::ShiftModifier);
        QCOMPARE(heard.last().at(0).toString(), QStringLiteral("Festkomma Q4.4"));

        steps->openMethod(label(QStringLiteral("Bin")), WorkedMethod::FixedPoint);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(view && view->isVisible());
        QCOMPARE(firstLine(), QStringLiteral("Q4.4 ohne Vorzeichen, die unteren 8 Bit"));
        QVERIFY(view->pointButton(true)->isVisible() && view->fixedSignBox()->isVisible());
        QVERIFY(!view->formatBox()->isVisible());

        press(Qt::Key_I);
        QCOMPARE(firstLine(), QStringLiteral("Q4.4 im Zweierkomplement, die unteren 8 Bit"));
        QVERIFY(view->fixedSignBox()->isChecked());
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Festkomma mit 8 Bit – Binärzahl: Q 4 Punkt 4 im "
                                "Zweierkomplement, 8 Bit"));
        QCOMPARE(view->steps()->accessibleDescription(),
                 WorkedMethodTexts::spoken(WorkedMethod::FixedPoint, 0xB6, 2,
                                           engine::SignedWidth::Bits8, {4, true}));
        QVERIFY(view->text().contains(QStringLiteral("Wert: k / 2⁴ = −74/2⁴ = −37/8 = −4,625")));

        // The point stops at either end of the width.
        for (int i = 0; i < 10; ++i) {
            press(Qt::Key_L);
        }
        QCOMPARE(firstLine(), QStringLiteral("Q0.8 im Zweierkomplement, die unteren 8 Bit"));
        for (int i = 0; i < 10; ++i) {
            press(Qt::Key_L, Qt::ShiftModifier);
        }
        QCOMPARE(firstLine(), QStringLiteral("Q8.0 im Zweierkomplement, die unteren 8 Bit"));

        // By mouse: the buttons and the check box.
        QTest::mouseClick(view->pointButton(true), Qt::LeftButton);
        QCOMPARE(firstLine(), QStringLiteral("Q7.1 im Zweierkomplement, die unteren 8 Bit"));
        QTest::mouseClick(view->pointButton(false), Qt::LeftButton);
        QTest::mouseClick(view->fixedSignBox(), Qt::LeftButton);
        QCOMPARE(firstLine(), QStringLiteral("Q8.0 ohne Vorzeichen, die unteren 8 Bit"));
        QCOMPARE(steps->pointReading().twosComplement, false);

        // The width key widens the reading; the slider moves the pattern.
        press(Qt::Key_K);
        QCOMPARE(firstLine(), QStringLiteral("Q16.0 ohne Vorzeichen, die unteren 16 Bit"));
        track()->setPosition(0x1'0000 + 0x8000);
        QTRY_VERIFY(view->text().contains(QStringLiteral("Ganze Zahl k: 32'768")));
    }

    // O and Umschalt+O walk the formats round, the box shows the one chosen and chooses one by
    // mouse; the format is kept when the view closes and opens again.
    void formatByKeyAndBoxKept() {
        window_->startWith(0x3C00, std::nullopt);
        TWorkedSteps *steps = window_->workedSteps();
        QSignalSpy heard(steps, &TWorkedSteps::announced);
        steps->openMethod(label(QStringLiteral("Bin")), WorkedMethod::FloatingPoint);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(view->formatBox()->isVisible() && !view->pointButton(true)->isVisible());
        QCOMPARE(firstLine(), QStringLiteral("Modellformat 1-3-4, die unteren 8 Bit"));
        press(Qt::Key_O, Qt::ShiftModifier);
        press(Qt::Key_O, Qt::ShiftModifier);
        QCOMPARE(firstLine(), QStringLiteral("Half (IEEE 754, 1-5-10), die unteren 16 Bit"));
        QVERIFY(view->text().contains(QStringLiteral("Wert: 1'024/2¹⁰ · 2⁰ = 1")));
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Gleitkomma – Binärzahl: Half (IEEE 754, 1-5-10), 16 Bit"));
        press(Qt::Key_O, Qt::ShiftModifier);
        QCOMPARE(steps->pointReading().format, FloatFormatId::Exam16x8);
        press(Qt::Key_O);
        QCOMPARE(steps->pointReading().format, FloatFormatId::Half);
        QCOMPARE(view->formatBox()->currentText(), PointTexts::formatName(FloatFormatId::Half));

        const int exam = view->formatBox()->findData(static_cast<int>(FloatFormatId::Exam8x4));
        view->formatBox()->setCurrentIndex(exam);
        emit view->formatBox()->activated(exam);
        QCOMPARE(firstLine(), QStringLiteral("Prüfungsformat 8 + 4, die unteren 12 Bit"));

        QVERIFY(steps->close());
        steps->openMethod(label(QStringLiteral("Dez")), WorkedMethod::FloatingPoint);
        QCOMPARE(firstLine(), QStringLiteral("Prüfungsformat 8 + 4, die unteren 12 Bit"));
    }
};

VELMIRO_TEST_MAIN(PointReadingsTest)
#include "pointreadings_test.moc"
