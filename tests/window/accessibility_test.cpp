// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window, through Qt's accessibility interfaces: a name for
// every control, the number rows' texts as names and values with their captions as
// descriptions, the slider's value and range, a press action on every half of every spin
// button, and the base selector's value and actions. (Change events reach a screen reader only
// through an active platform bridge; the AT-SPI test covers them.)

#include "tspinbutton.h"
#include "ttrackbar.h"
#include "zaehlen1.h"

#include <QAccessible>
#include <QtTest>

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        window_ = new TZaehlen;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() { delete window_; }

    void everyControlHasAName() {
        const QList<QWidget *> controls =
            window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 30);
        for (QWidget *control : controls) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(face, qPrintable(control->objectName()));
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    void rowsHaveTheirTextAsValueAndCaptionAsDescription_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("value");
        QTest::newRow("Dez") << "Dez"
                             << "Dezimalzahl:"
                             << "00'000'255 ";
        QTest::newRow("Hex") << "Hex"
                             << "Hexadezimalzahl:"
                             << "00'00'FF  ";
        QTest::newRow("Bin") << "Bin"
                             << "Binärzahl:"
                             << "0000'0000'0000'0000'1111'1111 ";
        QTest::newRow("BaseN") << "BaseN"
                               << "Basis (3..9):      7"
                               << "513 ";
    }

    void rowsHaveTheirTextAsValueAndCaptionAsDescription() {
        QFETCH(QString, row);
        QFETCH(QString, description);
        QFETCH(QString, value);
        QWidget *label = window_->findChild<QWidget *>(row);
        window_->findChild<TTrackBar *>("TrackZahl")->setPosition(255);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), value);
        QCOMPARE(face->text(QAccessible::Description), description);
        QCOMPARE(face->text(QAccessible::Value), value);
    }

    void sliderHasValueAndRange() {
        auto *track = window_->findChild<TTrackBar *>("TrackZahl");
        track->setPosition(1234);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(track);
        QCOMPARE(face->role(), QAccessible::Slider);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zahl"));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 1234);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 16777215);
    }

    void everySpinHalfIsAButtonThatPresses_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("half");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("d");
        QTest::newRow("+1") << "SpinButton1" << 0 << "Zahl plus 1" << 1 << 0;
        QTest::newRow("-1") << "SpinButton1" << 1 << "Zahl minus 1" << 0 << 0;
        QTest::newRow("+d") << "SpinButton2" << 0 << "Zahl plus d" << 0 << 0;
        QTest::newRow("-d") << "SpinButton2" << 1 << "Zahl minus d" << 0 << 0;
        QTest::newRow("T+") << "SpinT" << 0 << "Tausenderstelle höher" << 0 << 1000;
        QTest::newRow("T-") << "SpinT" << 1 << "Tausenderstelle tiefer" << 0 << 0;
        QTest::newRow("H+") << "SpinH" << 0 << "Hunderterstelle höher" << 0 << 100;
        QTest::newRow("Z+") << "SpinZ" << 0 << "Zehnerstelle höher" << 0 << 10;
        QTest::newRow("E+") << "SpinE" << 0 << "Einerstelle höher" << 0 << 1;
        QTest::newRow("E-") << "SpinE" << 1 << "Einerstelle tiefer" << 0 << 0;
    }

    void everySpinHalfIsAButtonThatPresses() {
        QFETCH(QString, spin);
        QFETCH(int, half);
        QFETCH(QString, name);
        QFETCH(int, zahl);
        QFETCH(int, d);
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(window_->findChild<TSpinButton *>(spin));
        QCOMPARE(face->childCount(), 2);
        QAccessibleInterface *button = face->child(half);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), name);
        QCOMPARE(button->parent(), face);
        QCOMPARE(face->indexOfChild(button), half);
        QVERIFY(!button->rect().isEmpty());
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(window_->state().d, d);
    }

    void digitsAreNamedByTheirPlace() {
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(window_->findChild<QWidget *>("LabelT"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Tausenderstelle von d"));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("0"));
    }

    void baseSelectorHasValueAndActions() {
        QWidget *upDown = window_->findChild<QWidget *>("UpDownN");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(upDown);
        QCOMPARE(face->role(), QAccessible::SpinBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Basis"));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 7);
        QCOMPARE(value->minimumValue().toInt(), 3);
        QCOMPARE(value->maximumValue().toInt(), 9);
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(value->currentValue().toInt(), 8);
        QCOMPARE(window_->findChild<QWidget *>("LBaseN")->property("text").toString(),
                 QStringLiteral("Basis (3..9):      8"));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        actions->doAction(QAccessibleActionInterface::increaseAction()); // stops at 9
        QCOMPARE(value->currentValue().toInt(), 9);
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Basis höher"));
    }

private:
    TZaehlen *window_ = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
